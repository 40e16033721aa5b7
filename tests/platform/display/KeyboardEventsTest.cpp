/*
 * Dispatches key events by hand on a headless keyboard and checks what its listeners receive and
 * what the dispatch returns. One listener copies the code and modifier states of each key going
 * down, the other prevents the default of each key going up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/KeyboardEvents.hpp"

namespace {

using platform::display::HeadlessKeyboard;
using platform::display::KeyEvent;
using platform::display::KeyEventKind;

TEST(HeadlessKeyboard, AKeyEventCarriesTheControlAndAltStates) {
  HeadlessKeyboard keys;
  struct Heard {
    std::uint32_t code;
    bool ctrl, alt;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> downs;
  keys.addKeyListener(KeyEventKind::Down, [&](KeyEvent& e) { downs.push_back({e.keyCode, e.ctrlKey, e.altKey}); });
  const auto up = keys.addKeyListener(KeyEventKind::Up, [&](KeyEvent& e) { e.preventDefault(); });
  keys.dispatch(KeyEventKind::Down, 65);
  // The flags are control, then alt; left out, both are false.
  keys.dispatch(KeyEventKind::Down, 66, true, false);
  keys.dispatch(KeyEventKind::Down, 67, false, true);
  keys.dispatch(KeyEventKind::Down, 68, true, true);
  EXPECT_EQ(downs, (std::vector<Heard>{{65, false, false}, {66, true, false}, {67, false, true}, {68, true, true}}));
  // The result is true when a listener prevented the default, so it turns false once that listener
  // is removed.
  EXPECT_TRUE(keys.dispatch(KeyEventKind::Up, 65, true, true));
  keys.removeKeyListener(up);
  EXPECT_FALSE(keys.dispatch(KeyEventKind::Up, 65));
  EXPECT_EQ(downs.size(), 4u);
}

}  // namespace
