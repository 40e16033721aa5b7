// The rules the dialogs' kinds keep.
#include <gtest/gtest.h>

#include <set>

#include "vavuzav/dialog/battlePauseMenu/BattlePauseMenuButtonKind.hpp"
#include "vavuzav/dialog/roomNumber/RoomNumberDigit.hpp"
#include "vavuzav/dialog/stoneBuy/MallTabKind.hpp"

namespace {

// Each value is a step number shifted left by 16, so step 3 is 196608. Comparing sets shows that
// steps 0 to 9 all occur, in whatever order they are listed.
TEST(DialogKinds, PauseMenuKindsLeaveTheLow16BitsFree) {
  using vavuzav::dialog::battlePauseMenu::BattlePauseMenuButtonKind;
  std::set<int> steps;
  for (int v : BattlePauseMenuButtonKind::kConstantValues) {
    EXPECT_EQ(v & 0xFFFF, 0) << v;
    steps.insert(v >> 16);
  }
  EXPECT_EQ(steps, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DialogKinds, DigitKeysAndMallTabs) {
  using vavuzav::dialog::roomNumber::RoomNumberDigit;
  // Names and values are paired by index: a value of 5 must stand beside "Digit5".
  for (std::size_t i = 0; i < RoomNumberDigit::kConstantNames.size(); ++i) {
    EXPECT_EQ(RoomNumberDigit::kConstantNames[i], "Digit" + std::to_string(RoomNumberDigit::kConstantValues[i]));
  }
  using vavuzav::dialog::stoneBuy::MallTabKind;
  for (int v : MallTabKind::kConstantValues) EXPECT_GE(v, 1);
}

}  // namespace
