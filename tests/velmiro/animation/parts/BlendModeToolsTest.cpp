// The custom blend mode in the display framework's table.
#include <gtest/gtest.h>

#include "platform/display/BlendModes.hpp"
#include "velmiro/animation/parts/BlendModeTools.hpp"

namespace velmiro::animation::parts {
namespace {

using platform::display::BlendFactor;
using platform::display::BlendModes;

// Nothing in this test registers the mode, so a found entry shows that registration had already
// happened before the test body ran.
TEST(BlendModeTools, OverlayLikeIsRegisteredAtStartUp) {
  const auto* mode = BlendModes::find("overlay_like");
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->source, BlendFactor::DestinationColor);
  EXPECT_EQ(mode->destination, BlendFactor::DestinationAlpha);
}

TEST(BlendModeTools, RegisterRecordsAndReplacesANamedMode) {
  // The name is read through the returned reference before the same name is registered again
  // below.
  const auto& entry = BlendModeTools::register_("test_mode", BlendFactor::One, BlendFactor::Zero);
  EXPECT_EQ(entry.name, "test_mode");
  // The second call uses the same name with two other factors, so finding the old pair would mean
  // the first entry still answers.
  BlendModeTools::register_("test_mode", BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
  const auto* found = BlendModes::find("test_mode");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->source, BlendFactor::SourceAlpha);
  EXPECT_EQ(found->destination, BlendFactor::OneMinusSourceAlpha);
  EXPECT_EQ(BlendModes::find("no_such_mode"), nullptr);
}

}  // namespace
}  // namespace velmiro::animation::parts
