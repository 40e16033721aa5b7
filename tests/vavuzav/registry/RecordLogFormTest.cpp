// Entries of the record/replay log in the client's registry: the back key
// pressed after step 120, by constructor name and by index, in JSON and in
// MessagePack, and a socket input of the battle connection.
#include <gtest/gtest.h>

#include <string>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogConfig.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/online/ConnectionId.hpp"
#include "vavuzav/online/battle/message/BattleSocketInput.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using vavuzav::context::SectionCommand;
using vavuzav::online::battle::message::BattleSocketInput;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::reproduce::LogPartStruct;
using vavuzav::registry::SerialError;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

const vavuzav::registry::TypeDescriptor& entry(std::string_view key) { return *SerializedTypeRegistry::lookup(key); }

LogPartStruct backKeyEntry() {
  SectionCommandRecord rec{SectionCommand::BackButton{{0}}, {-1}};
  return LogPartStruct{120, LogwayKind::Instant{rec}, {0}};
}

TEST(RecordLogForm, BackKeyEntryByNameAndByIndex) {
  const auto& d = entry("vavuzav.context.reproduce.LogPartStruct");
  const std::string byName = R"({"f":120,"k":["Instant",{"c":["BackButton",0],"i":-1}],"p":0})";
  const std::string byIndex = R"({"f":120,"k":[0,{"c":[123,0],"i":-1}],"p":0})";
  const TypedSerializer names;
  SerializerSettings s;
  s.enumByIndex = true;
  const TypedSerializer indexes(s);
  EXPECT_EQ(names.toJsonText(d, backKeyEntry()), byName);
  EXPECT_EQ(indexes.toJsonText(d, backKeyEntry()), byIndex);
  EXPECT_EQ(names.fromJsonText<LogPartStruct>(d, byName), backKeyEntry());
  EXPECT_EQ(indexes.fromJsonText<LogPartStruct>(d, byIndex), backKeyEntry());
  EXPECT_THROW(indexes.fromJsonText<LogPartStruct>(d, byName), SerialError);
  // The same entry through MessagePack, and its structural twin key.
  EXPECT_EQ(names.fromMessagePack<LogPartStruct>(d, names.toMessagePack(d, backKeyEntry())), backKeyEntry());
  const auto& twin = entry("{ p : jp.tenu.kabo.reproduce.ReproducePhase, k : jp.tenu.kabo.reproduce.LogwayKind, f : Int }");
  EXPECT_EQ(names.toJsonText(twin, backKeyEntry()), byName);
  // A socket input of the battle connection, by name: its constructor and
  // the connection id.
  LogPartStruct socket = backKeyEntry();
  socket.k = LogwayKind::Instant{SectionCommandRecord{
      SectionCommand::BattleSocket{BattleSocketInput::Connected{vavuzav::online::ConnectionId{"c-7"}}}, {-1}}};
  const std::string socketText = R"({"f":120,"k":["Instant",{"c":["BattleSocket",["Connected","c-7"]],"i":-1}],"p":0})";
  EXPECT_EQ(names.toJsonText(d, socket), socketText);
  EXPECT_EQ(names.fromJsonText<LogPartStruct>(d, socketText), socket);
}

TEST(RecordLogForm, ReplayConfigAndStoredLogs) {
  // An anonymous record in ascending name order, also under its structural key.
  vavuzav::common::data::battle::restore::BattleLogConfig c;
  c.ball = {0.5, -1, 540, 1600.25};
  c.end_frame = 900;
  c.hp_ratio = 1;
  c.power_flip_level = 2;
  c.skill_gauge_ratio = 0.75;
  c.start_frame = 30;
  const std::string json = R"({"ball":{"vx":0.5,"vy":-1,"x":540,"y":1600.25},"end_frame":900,"hp_ratio":1,)"
                           R"("power_flip_level":2,"skill_gauge_ratio":0.75,"start_frame":30})";
  const TypedSerializer s;
  EXPECT_EQ(s.toJsonText(entry("vavuzav.common.data.battle.restore.BattleLogConfig"), c), json);
  const auto& twin =
      entry("{ start_frame : Int, skill_gauge_ratio : Float, power_flip_level : Int, hp_ratio : Float, "
            "end_frame : Int, ball : vavuzav.online.battle.squad.ball.BallPosition }");
  EXPECT_EQ(s.fromJsonText<decltype(c)>(twin, json), c);

  // A stored battle log with its bytes in Base64.
  using vavuzav::context::reproduce::ReproduceLogEntry;
  const ReproduceLogEntry log = ReproduceLogEntry::BattleLog{"a", "b", "c", lang::Some(lang::Bytes{1, 2})};
  const auto& ld = entry("vavuzav.context.reproduce.ReproduceLogEntry");
  EXPECT_EQ(s.toJsonText(ld, log), R"(["BattleLog","a","b","c",["Some","AQI"]])");
  EXPECT_EQ(s.fromJsonText<ReproduceLogEntry>(ld, s.toJsonText(ld, log)), log);

  // A snapshot without its status: the status is a shared object, null here.
  vavuzav::context::reproduce::SnapshotImpl snap;
  EXPECT_EQ(s.toJsonText(entry("vavuzav.context.reproduce.SnapshotImpl"), snap),
            R"({"kind":["Initialize"],"logicStatus":null})");
}

}  // namespace
