// The out-of-battle scenes' computed constants: password patterns, the
// minigame box's states, the title's pieces.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vavuzav/scene/expod/state/ExpodSceneStateRemoveKey.hpp"
#include "vavuzav/scene/minigame/MinigameBox.hpp"
#include "vavuzav/scene/takeOver/TakeOverConstants.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace {

TEST(TakeOverPassword, EachPatternCatchesItsFault) {
  using vavuzav::scene::takeOver::TakeOverConstants;
  struct Case {
    const char* text;
    int failed;  // the first pattern the text fails, -1 for none
  };
  const Case cases[] = {
      {"Abc123", -1},
      {"aB3", -1},
      {"abc123", 1},    // no upper-case letter
      {"ABC123", 2},    // no lower-case letter
      {"Abcdef", 3},    // no digit
      {"Abc-123", 0},   // a hyphen
      {"Abc 123", 0},   // a blank
      {"Äbc123", 0},    // a letter outside Latin A to Z
      {"", 1},          // empty: only letters and digits, but none of each
  };
  for (const auto& c : cases) EXPECT_EQ(TakeOverConstants::firstFailedPattern(c.text), c.failed) << c.text;
}

TEST(MinigameBox, OneMovingStatePerFrame) {
  using vavuzav::scene::minigame::MinigameBox;
  using vavuzav::scene::minigame::MinigameBoxState;
  const auto& moving = MinigameBox::Moving();
  ASSERT_EQ(moving.size(), static_cast<std::size_t>(MinigameBox::MOVING_FRAME) + 1);
  for (std::size_t i = 0; i < moving.size(); ++i) {
    EXPECT_EQ(moving[i], MinigameBoxState(MinigameBoxState::Moving{static_cast<int>(i)}));
  }
  EXPECT_TRUE(MinigameBox::Stopped().is<MinigameBoxState::Stopped>());
}

TEST(TitleImageProvider, SixteenDistinctPieces) {
  using vavuzav::scene::title::TitleImageProvider;
  const auto& paths = TitleImageProvider::SEPARATED_IMAGE_PATH();
  ASSERT_EQ(paths.size(), 16u);
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 16u);
  EXPECT_EQ(paths.front(), "scene/title_bundled/key_visual/separate/key_visual/p");
  EXPECT_EQ(paths.back(), "scene/title_bundled/key_visual/separate/key_visual/f");
}

TEST(ExpodSceneStateRemoveKey, LaterKeysDifferFromNone) {
  using vavuzav::scene::expod::state::ExpodSceneStateRemoveKey;
  const auto a = ExpodSceneStateRemoveKey::next();
  EXPECT_NE(a, ExpodSceneStateRemoveKey::none());
  EXPECT_NE(ExpodSceneStateRemoveKey::next(), a);
}

}  // namespace
