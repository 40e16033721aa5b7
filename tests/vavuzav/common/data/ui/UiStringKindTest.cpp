// Text references keep their context: copies compare equal field by field
// and a different context makes a different reference.
#include <gtest/gtest.h>

#include "vavuzav/common/data/ui/UiStringKind.hpp"

namespace {

using vavuzav::common::data::ui::UiStringKind;
using vavuzav::common::tools::UiStringContext;

TEST(UiStringKind, AKeyWithContextCarriesItsContext) {
  const UiStringKind withContext = UiStringKind::KeyWithContext{"greeting", UiStringContext{{"name", std::string("Aki")}, {"count", 2.0}}};
  const UiStringKind copy = withContext;
  EXPECT_TRUE(copy == withContext);
  const auto& held = copy.as<UiStringKind::KeyWithContext>().context;
  ASSERT_NE(held.get("name"), nullptr);
  EXPECT_EQ(std::get<std::string>(*held.get("name")), "Aki");
  EXPECT_FALSE(copy == UiStringKind(UiStringKind::KeyWithContext{"greeting", UiStringContext{{"name", std::string("Ren")}}}));
  EXPECT_FALSE(UiStringKind(UiStringKind::Key{"greeting"}) == UiStringKind(UiStringKind::Dynamic{"greeting"}));
  EXPECT_EQ(UiStringKind(UiStringKind::Dynamic{"x"}).index(), 2u);
}

}  // namespace
