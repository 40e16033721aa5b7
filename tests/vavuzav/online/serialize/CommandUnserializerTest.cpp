/*
 * Checks a reader that turns JSON text into typed values. Each reader is made for one type key and
 * one enumeration form, names or indexes, and can then read several texts. The tests take it
 * through an enumeration, a record and a text wrapper, covering what it tolerates (extra
 * arguments, undeclared, absent or null members) and what it refuses with a SerialError.
 */
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/asset/path/ActionDslAssetPath.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogConfig.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/online/serialize/CommandUnserializer.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace {

using vavuzav::common::data::battle::restore::BattleLogConfig;
using vavuzav::context::reproduce::ReproduceLogEntry;
using vavuzav::online::serialize::CommandUnserializer;
using vavuzav::registry::SerialError;

// The type argument given to unserialize has to match this key.
const auto kEntry = "vavuzav.context.reproduce.ReproduceLogEntry";

// Returns the failure's text, or "" when nothing is thrown; a find in "" gives npos, so a missing
// failure fails those checks too. Other exception types pass through and fail the test.
std::string failure(const std::function<void()>& f) {
  try {
    f();
  } catch (const SerialError& e) {
    return e.what();
  }
  return "";
}

TEST(CommandUnserializer, EnumerationsByNameOrByIndexAsChosen) {
  auto byName = CommandUnserializer::forType(kEntry, false);
  auto byIndex = CommandUnserializer::forType(kEntry, true);
  ReproduceLogEntry expected = ReproduceLogEntry::BattleLog{"a", "b", "c", lang::Some(std::vector<std::uint8_t>{1, 2})};
  // "AQI" is the bytes 1 and 2 in Base64, without the closing "=".
  EXPECT_EQ(byName.unserialize<ReproduceLogEntry>(R"(["BattleLog","a","b","c",["Some","AQI"]])"), expected);
  // The option is an enumeration too, so Some also turns into its index, 0.
  EXPECT_EQ(byIndex.unserialize<ReproduceLogEntry>(R"([1,"a","b","c",[0,"AQI"]])"), expected);
  // Each reader refuses the other form.
  EXPECT_NE(failure([&] { byIndex.unserialize<ReproduceLogEntry>(R"(["ReproduceLog","x","y"])"); }).find("must be int"),
            std::string::npos);
  EXPECT_NE(failure([&] { byName.unserialize<ReproduceLogEntry>(R"([0,"x","y"])"); }).find("must be string"),
            std::string::npos);
}

TEST(CommandUnserializer, ArgumentsBeyondTheConstructorsAreIgnoredFewerFail) {
  auto reader = CommandUnserializer::forType(kEntry, false);
  EXPECT_EQ(reader.unserialize<ReproduceLogEntry>(R"(["ReproduceLog","x","y","extra",7])"),
            ReproduceLogEntry(ReproduceLogEntry::ReproduceLog{"x", "y"}));
  EXPECT_FALSE(failure([&] { reader.unserialize<ReproduceLogEntry>(R"(["ReproduceLog","x"])"); }).empty());
  // An object is not taken as an enumeration, even with the constructor's name as its key.
  EXPECT_FALSE(failure([&] { reader.unserialize<ReproduceLogEntry>(R"({"ReproduceLog":1})"); }).empty());
}

TEST(CommandUnserializer, AbsentOrNullFieldsReadAsNullWhateverTheirType) {
  auto reader = CommandUnserializer::forType("vavuzav.common.data.battle.restore.BattleLogConfig", true);
  // Covers three cases at once: end_frame is null, hp_ratio is absent and "undeclared" is no
  // member of the record.
  auto config = reader.unserialize<BattleLogConfig>(R"({"end_frame":null,"start_frame":12,"undeclared":"x"})");
  EXPECT_EQ(config.start_frame, 12);
  EXPECT_EQ(config.end_frame, 0);
  EXPECT_EQ(config.hp_ratio, 0.0);
  // A value of the wrong kind names the kind expected.
  EXPECT_NE(failure([&] { reader.unserialize<BattleLogConfig>(R"({"start_frame":"12"})"); }).find("Int"),
            std::string::npos);
  // A fraction is refused, not cut down to 1.
  EXPECT_FALSE(failure([&] { reader.unserialize<BattleLogConfig>(R"({"start_frame":1.5})"); }).empty());
}

TEST(CommandUnserializer, WrapperValuesAreTheirPlainText) {
  auto reader = CommandUnserializer::forType("vavuzav.asset.path.ActionDslAssetPath", false);
  EXPECT_EQ(reader.unserialize<vavuzav::asset::path::ActionDslAssetPath>(R"("battle/enemy/boss_a")").value,
            "battle/enemy/boss_a");
  // An unknown key fails when the reader is made, before there is any text to read.
  EXPECT_THROW(CommandUnserializer::forType("vavuzav.nothing.Here", false), SerialError);
}

}  // namespace
