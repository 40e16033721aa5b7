// Text references keep their context: copies compare equal field by field
// and a different context makes a different reference; through the
// registry a context is its fields in order, each value tagged, and comes
// back whole.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/ui/UiStringKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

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

TEST(UiStringKind, TheRegistryCarriesTheContextInItsOrder) {
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup("vavuzav.common.data.ui.UiStringKind");
  ASSERT_NE(d, nullptr);
  const vavuzav::registry::TypedSerializer s;
  // Set out of name order, "count" given twice: its first place, its last value.
  UiStringContext context{{"name", std::string("Aki")}, {"count", 2.0}, {"shown", true}};
  context.set("count", 2.5);
  const UiStringKind withContext = UiStringKind::KeyWithContext{"greeting", context};
  const std::string json =
      R"(["KeyWithContext","greeting",[{"name":"name","value":["Text","Aki"]},)"
      R"({"name":"count","value":["Number",2.5]},{"name":"shown","value":["Flag",true]}]])";
  EXPECT_EQ(s.toJsonText(*d, withContext), json);
  const auto back = s.fromJsonText<UiStringKind>(*d, json);
  EXPECT_TRUE(back == withContext);
  ASSERT_EQ(back.as<UiStringKind::KeyWithContext>().context.fields().size(), 3U);
  EXPECT_EQ(back.as<UiStringKind::KeyWithContext>().context.fields()[1].first, "count");
  // An empty context is an empty list; the other kinds carry their text.
  EXPECT_EQ(s.toJsonText(*d, UiStringKind(UiStringKind::KeyWithContext{"k", {}})), R"(["KeyWithContext","k",[]])");
  EXPECT_EQ(s.toJsonText(*d, UiStringKind(UiStringKind::Dynamic{"hello"})), R"(["Dynamic","hello"])");
  EXPECT_TRUE(s.fromJsonText<UiStringKind>(*d, R"(["Key","title"])") == UiStringKind(UiStringKind::Key{"title"}));
}

}  // namespace
