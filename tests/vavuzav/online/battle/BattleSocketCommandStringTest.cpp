// The text form of battle socket commands: packed, Base64 without padding,
// read back; a text that is not Base64 is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/online/battle/message/BattleSocketCommandString.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace {

using vavuzav::online::battle::message::BattleSocketCommand;
using vavuzav::online::battle::message::BattleSocketCommandString;

TEST(BattleSocketCommandString, RoundTripsWithoutPadding) {
  // The values include an empty id, a negative number and a zero, and the packed lengths differ,
  // so the character count is tried on more than one size.
  const BattleSocketCommand commands[] = {
      BattleSocketCommand::Heartbeat{},
      BattleSocketCommand::Speed{{"xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"}, 2, 120},
      BattleSocketCommand::Speed{{""}, -1, 0},
  };
  for (const auto& c : commands) {
    const auto text = BattleSocketCommandString::fromCommand(c);
    EXPECT_EQ(text.value.find('='), std::string::npos) << text.value;
    // n packed bytes take ceil(8n / 6) characters.
    const auto packed = vavuzav::registry::base64Decode(text.value);
    ASSERT_TRUE(packed.has_value());
    // Adding 5 before the integer division rounds up: 1 byte gives 13 / 6 = 2 characters, and 3
    // bytes give 29 / 6 = 4.
    EXPECT_EQ(text.value.size(), (8 * packed->size() + 5) / 6);
    EXPECT_EQ(BattleSocketCommandString::toCommand(text), c) << text.value;
  }
}

TEST(BattleSocketCommandString, RefusesTextOutsideTheAlphabet) {
  const auto good = BattleSocketCommandString::fromCommand(BattleSocketCommand::Heartbeat{});
  // Padding is refused even after an otherwise valid text, so a command has no second, padded
  // spelling.
  EXPECT_THROW(BattleSocketCommandString::toCommand({good.value + "="}), vavuzav::registry::SerialError);
  EXPECT_THROW(BattleSocketCommandString::toCommand({"kg.A"}), vavuzav::registry::SerialError);
  // Base64 of bytes that are no command.
  EXPECT_THROW(BattleSocketCommandString::toCommand({"/w"}), vavuzav::registry::SerialError);
}

TEST(BattleSocketCommandString, APeersBadTextIsDroppedWithALogLine) {
  std::vector<std::string> lines;
  // The callback stores lines in the vector by reference, so the test can count what each call
  // logged.
  const auto log = [&](const std::string& line) { lines.push_back(line); };
  const auto good = BattleSocketCommandString::fromCommand(BattleSocketCommand::Heartbeat{});
  // fromPeer wraps the result in an Option: a good text gives Some and logs nothing.
  EXPECT_EQ(BattleSocketCommandString::fromPeer(good, log), lang::Some(BattleSocketCommand{BattleSocketCommand::Heartbeat{}}));
  EXPECT_TRUE(lines.empty());
  // These fail at different stages: "kg.A" and "=" are not accepted as Base64, while "/w" decodes
  // but is no command. fromPeer answers None to all three, where toCommand throws.
  for (const char* bad : {"kg.A", "/w", "="}) {
    EXPECT_TRUE(BattleSocketCommandString::fromPeer({bad}, log).isNone()) << bad;
  }
  // One line for each refused text, and none left over from the good one.
  EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
