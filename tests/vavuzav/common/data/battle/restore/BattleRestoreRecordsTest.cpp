// The restore records and replay logs: one reading view over single and
// co-op records with every index checked, and the serialized forms that
// replay files (enumerations by index) and stored records rely on.
#include <gtest/gtest.h>

#include <string>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogPartsWithConfig.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreData.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreMode.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleRestoreData.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::common::data::battle::restore;
using vavuzav::online::BattleUserCommand;
using vavuzav::online::MultiBattleCommand;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

// `byIndex` selects numbers instead of names for constructors. `nulls` is switched on for reading
// the replay texts, some of which carry a null config.
TypedSerializer serializer(bool byIndex, bool nulls = false) {
  SerializerSettings s;
  s.enumByIndex = byIndex;
  s.nullAlwaysAllowed = nulls;
  return TypedSerializer(s);
}

// Throws with the key in the message when the type is not registered, so a test stops with a named
// cause instead of dereferencing null.
const vavuzav::registry::TypeDescriptor& descriptor(const char* key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (!d) throw lang::TextError(std::string("not registered: ") + key);
  return *d;
}

BattleLogPart part(lang::Int f, BattleUserCommand c) {
  BattleLogPart p;
  p.f = f;
  p.c = std::move(c);
  return p;
}

// Both record types are read through IBattleRestoreData, so the reader need not know which one it
// holds. Frames and parts are both checked for indexes outside the log.
TEST(BattleRestoreData, BothRecordsReadThroughOneViewAndRefuseIndexesOutsideTheLog) {
  // The frames 3 and 9 differ from the positions 0 and 1, so a getFrame that returned the index
  // would be noticed.
  const BattleRestoreData single(BattleSnapshotKind::Initial,
                                 {part(3, BattleUserCommand::Nop{}), part(9, BattleUserCommand::SpeedRateLimit{4})},
                                 lang::None, lang::Some(2));
  MultiBattleLogPart m;
  m.f = 5;
  // A co-op log stores its commands already wrapped in User, while the single log stores the bare
  // user command.
  m.c = MultiBattleCommand::User{BattleUserCommand::Withdraw{}};
  const MultiBattleRestoreData multi(BattleSnapshotKind::Initial, {m}, lang::None);

  const IBattleRestoreData& a = single;
  ASSERT_EQ(a.getLength(), 2);
  EXPECT_EQ(a.getFrame(1), 9);
  // The view wraps the single record's command in User, which gives both records the same command
  // type. The co-op record below returns its stored command as it is.
  EXPECT_EQ(a.getPart(1), MultiBattleCommand(MultiBattleCommand::User{BattleUserCommand::SpeedRateLimit{4}}));
  // Two calls give equal values, each a new User.
  EXPECT_EQ(a.getPart(0), a.getPart(0));
  const IBattleRestoreData& b = multi;
  EXPECT_EQ(b.getLength(), 1);
  EXPECT_EQ(b.getFrame(0), 5);
  EXPECT_EQ(b.getPart(0), m.c);
  // This constructor takes no continue count and leaves it at None; a stored count can still
  // arrive by reading, as the last test shows.
  EXPECT_EQ(multi.actualContinueCount, lang::None);

  const BattleRestoreData empty(BattleSnapshotKind::Initial, {}, lang::None, lang::None);
  EXPECT_EQ(empty.getLength(), 0);
  // The casts give the three pointers one common type, which the braced list needs in order to be
  // deduced.
  for (const IBattleRestoreData* r : {static_cast<const IBattleRestoreData*>(&single),
                                      static_cast<const IBattleRestoreData*>(&multi),
                                      static_cast<const IBattleRestoreData*>(&empty)}) {
    // getLength() is the first index past the end. For the empty record that is 0, so even the
    // first index is refused.
    for (lang::Int bad : {-1, r->getLength(), 1000000}) {
      EXPECT_TRUE(vztest::raised<lang::TextError>([&] { (void)r->getFrame(bad); })) << bad;
      EXPECT_TRUE(vztest::raised<lang::TextError>([&] { (void)r->getPart(bad); })) << bad;
    }
  }
}

TEST(BattleLogPartsWithConfig, ReplayFilesWriteCommandsByIndexAndConfigKeysSorted) {
  const auto& d = descriptor("vavuzav.common.data.battle.restore.BattleLogPartsWithConfig");
  // The numbers at the head of each "c" are command indexes: 18 reads as Nop, 3 as Ball and 19 as
  // ChangeAutoSpeed, as the checks below confirm. Any shift in the command list would change what
  // an existing replay does.
  const std::string file =
      R"({"log_parts":[{"f":0,"c":[18]},{"f":12,"c":[3,{"vx":1.5,"vy":-2,"x":10,"y":20}]},)"
      R"({"f":30,"c":[19,2]}],)"
      R"("config":{"ball":{"vx":0,"vy":0,"x":1,"y":2},"end_frame":600,"hp_ratio":0.5,)"
      R"("power_flip_level":2,"skill_gauge_ratio":1,"start_frame":60}})";
  const auto log = serializer(true, true).fromJsonText<BattleLogPartsWithConfig>(d, file);
  ASSERT_EQ(log.log_parts.size(), 3u);
  EXPECT_TRUE(log.log_parts[0].c.is<BattleUserCommand::Nop>());
  const auto& ball = log.log_parts[1].c.as<BattleUserCommand::Ball>().value;
  EXPECT_EQ(ball.vx, 1.5);
  EXPECT_EQ(ball.vy, -2);
  EXPECT_EQ(ball.x, 10);
  EXPECT_EQ(ball.y, 20);
  // The first `value` is the constructor's parameter and the second is the number inside it. That
  // wrapper leaves no trace in the text, where the command is just [19,2].
  EXPECT_EQ(log.log_parts[2].c.as<BattleUserCommand::ChangeAutoSpeed>().value.value, 2);
  EXPECT_EQ(log.config.end_frame, 600);
  EXPECT_EQ(log.config.start_frame, 60);
  // Written back it is the same text: the config's keys in alphabetical order.
  EXPECT_EQ(serializer(true).toJsonText(d, log), file);

  // A name where an index is expected, a command index past the last
  // constructor and a Ball without its record all fail while reading.
  for (const char* bad : {R"({"log_parts":[{"f":0,"c":["Nop"]}],"config":null})",
                          R"({"log_parts":[{"f":0,"c":[21]}],"config":null})",
                          R"({"log_parts":[{"f":0,"c":[3]}],"config":null})"}) {
    // The config is null in all three texts and the reader is set to allow nulls, so the expected
    // failure comes from the command.
    EXPECT_TRUE(vztest::raised<vavuzav::registry::SerialError>(
        [&] { (void)serializer(true, true).fromJsonText<BattleLogPartsWithConfig>(d, bad); }))
        << bad;
  }
}

// Constructors nest as arrays inside arrays, including the optional values, which are written as
// "Some" or "None" and not as a bare value or null.
TEST(BattleRestoreMode, WrittenAsArraysOfTheConstructorAndItsParameters) {
  const auto& d = descriptor("vavuzav.common.data.battle.restore.BattleRestoreMode");
  EXPECT_EQ(serializer(false).toJsonText(d, BattleRestoreMode(BattleRestoreMode::None{})), R"(["None"])");
  const BattleRestoreData record(BattleSnapshotKind::Initial, {part(7, BattleUserCommand::TryAgain{})}, lang::None,
                                 lang::Some(1));
  const BattleRestoreMode restore = BattleRestoreMode::Restore{BattleRestoreKind::Single{record}, true};
  const std::string byName = serializer(false).toJsonText(d, restore);
  EXPECT_EQ(byName,
            R"(["Restore",["Single",{"snapshot":["Initial"],"logParts":[{"f":7,"c":["TryAgain"]}],)"
            R"("config":["None"],"actualContinueCount":["Some",1]}],true])");
  // Read from the outside in: Restore is 1, Single is 0, the Initial snapshot is 0 and TryAgain is
  // 0. In the options Some is 0 and None is 1, so config [1] is empty while [0,1] is a continue
  // count of 1. The closing `true` is a plain parameter and does not change.
  EXPECT_EQ(serializer(true).toJsonText(d, restore),
            R"([1,[0,{"snapshot":[0],"logParts":[{"f":7,"c":[0]}],"config":[1],"actualContinueCount":[0,1]}],true])");
  EXPECT_EQ(serializer(false).fromJsonText<BattleRestoreMode>(d, byName), restore);

  // A stored co-op record keeps the continue count it was stored with.
  const auto& multi = descriptor("vavuzav.common.data.battle.restore.MultiBattleRestoreData");
  // The constructor would leave the count at None, so a 3 here can only have come from the text.
  const auto back = serializer(false).fromJsonText<MultiBattleRestoreData>(
      multi, R"({"snapshot":["Initial"],"logParts":[],"config":["None"],"actualContinueCount":["Some",3]})");
  EXPECT_EQ(back.actualContinueCount, lang::Some(3));
}

}  // namespace
