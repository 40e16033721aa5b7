// The room and battle connections' vocabulary: constructor indexes pinned
// by hand-written JSON (the stored form peers and logs depend on), each
// value read back from JSON by name, by index and from MessagePack, the
// socket inputs inside a stored log entry, and the handshake's room number
// as plain text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/common/data/cooperation/RoomNumber.hpp"
#include "vavuzav/common/ds/EmptyEnum.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/online/HandshakeResult.hpp"
#include "vavuzav/online/battle/message/BattleClient2Server.hpp"
#include "vavuzav/online/battle/message/BattleNotifyMessage.hpp"
#include "vavuzav/online/battle/message/BattleRoomHandshakeCommand.hpp"
#include "vavuzav/online/battle/message/BattleServer2Client.hpp"
#include "vavuzav/online/battle/message/BattleSocketInput.hpp"
#include "vavuzav/online/meeting/message/MeetingClient2Server.hpp"
#include "vavuzav/online/meeting/message/MeetingNotifyMessage.hpp"
#include "vavuzav/online/meeting/message/MeetingRoomHandshakeCommand.hpp"
#include "vavuzav/online/meeting/message/MeetingServer2Client.hpp"
#include "vavuzav/online/protocol/ServerErrorMessage.hpp"
#include "vavuzav/online/room/CooperationRoomSocketInput.hpp"
#include "vavuzav/online/socket/SocketErrorKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::online;
using battle::message::BattleClient2Server;
using battle::message::BattleNotifyMessage;
using battle::message::BattleSendMessage;
using battle::message::BattleServer2Client;
using battle::message::BattleServerMessage;
using battle::message::BattleSocketInput;
using meeting::message::MeetingClient2Server;
using meeting::message::MeetingNotifyMessage;
using meeting::message::MeetingServer2Client;
using meeting::message::MeetingServerMessage;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

// Checks one value against its registered type in four ways. The hand-written text is both what
// the writer must give and what the reader must take. T has to be the type the key names, since
// the descriptor and the value go into the serializer separately. An unregistered key ends only
// this call, because a fatal assertion returns just from the function it stands in, and the
// caller's later pins still run.
template <class T>
void pin(std::string_view key, const T& value, const std::string& byIndex) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  ASSERT_NE(d, nullptr) << key;
  SerializerSettings indexes;
  // With this set a constructor is written as its number, so BattleNotifyMessage's Heartbeat
  // becomes [4]; byName below keeps the default settings.
  indexes.enumByIndex = true;
  const TypedSerializer byIdx(indexes);
  const TypedSerializer byName;
  // The whole text is compared, so the order of arguments and members and the lack of spaces are
  // pinned along with the index.
  EXPECT_EQ(byIdx.toJsonText(*d, value), byIndex) << key;
  // Reading starts from the literal, not from the text just written, so a writer and a reader that
  // are wrong in the same way cannot cancel out.
  EXPECT_TRUE(byIdx.fromJsonText<T>(*d, byIndex) == value) << key;
  // By name only the round trip is checked: a renamed constructor would still pass here, since the
  // expected text spells out no constructor name.
  EXPECT_TRUE(byName.fromJsonText<T>(*d, byName.toJsonText(*d, value)) == value) << key;
  // The MessagePack bytes are not pinned either, only that they lead back to an equal value.
  EXPECT_TRUE(byIdx.fromMessagePack<T>(*d, byIdx.toMessagePack(*d, value)) == value) << key;
}

// By index this is [0,[18]]: ForceUserCommand is constructor 0, and its single argument Nop is
// constructor 18 with no arguments. The pins that carry this message fix those two numbers as
// well.
const BattleSendMessage kForceNop{BattleSendMessage::ForceUserCommand{{BattleUserCommand::Nop{}}}};

TEST(ConnectionMessages, ConstructorIndexesAndRoundTrips) {
  // The index comes first and the arguments follow it in the same array. The values in inner
  // braces are written as bare text, with no object around them.
  pin("vavuzav.online.HandshakeResult", HandshakeResult{HandshakeResult::Accept{{"c1"}, {"R7"}}}, R"([0,"c1","R7"])");
  // A constructor without arguments is still an array, of one element, and not a bare number.
  pin("vavuzav.online.HandshakeResult", HandshakeResult{HandshakeResult::Complete{}}, "[4]");
  pin("vavuzav.online.protocol.ServerErrorMessage",
      protocol::ServerErrorMessage{protocol::ServerErrorMessage::Timeout{"t"}}, R"([3,"t"])");
  // The first flag sits in a wrapper and the second is a plain bool, yet both are written alike.
  pin("vavuzav.online.meeting.message.MeetingNotifyMessage",
      MeetingNotifyMessage{MeetingNotifyMessage::ChangeAutoplayMode{{true}, false}}, "[7,true,false]");
  pin("vavuzav.online.meeting.message.MeetingNotifyMessage", MeetingNotifyMessage{MeetingNotifyMessage::Heartbeat{}},
      "[4]");
  pin("vavuzav.online.meeting.message.MeetingServerMessage",
      MeetingServerMessage{MeetingServerMessage::StartRemainingTime{3}}, "[8,3]");
  pin("vavuzav.online.battle.message.BattleNotifyMessage", BattleNotifyMessage{BattleNotifyMessage::Heartbeat{}}, "[4]");
  // A time span is written as its bare number, so make(250) gives [3,250].
  pin("vavuzav.online.battle.message.BattleNotifyMessage",
      BattleNotifyMessage{BattleNotifyMessage::LineSpeedWarning{vavuzav::common::time::TimeSpan::make(250)}}, "[3,250]");
  // LineSpeedWarning is 3 in BattleNotifyMessage but 4 here, where a text also precedes the time
  // span. Indexes belong to one enumeration and cannot be carried over to another.
  pin("vavuzav.online.battle.message.BattleServerMessage",
      BattleServerMessage{BattleServerMessage::LineSpeedWarning{{"c2"}, vavuzav::common::time::TimeSpan::make(9)}},
      R"([4,"c2",9])");
  pin("vavuzav.online.socket.SocketErrorKind", socket::SocketErrorKind{socket::SocketErrorKind::NotSupported{"x"}},
      R"([8,"x"])");
  // The empty message list keeps its place as [], so the argument count stays the same whether or
  // not there are messages.
  pin("vavuzav.online.room.CooperationRoomSocketInput",
      room::CooperationRoomSocketInput{room::CooperationRoomSocketInput::Messages{{"c3"}, {}}}, R"([4,"c3",[]])");
  // Three enumerations nest here: 5 is SendMessage, 0 the message inside it and 18 the command
  // inside that, each numbered by its own type.
  pin("vavuzav.online.battle.message.BattleSocketInput",
      BattleSocketInput{BattleSocketInput::SendMessage{{"c4"}, kForceNop}}, R"([5,"c4",[0,[18]]])");
  pin("vavuzav.online.battle.message.BattleServer2Client",
      BattleServer2Client{BattleServer2Client::Send{{"c5"}, kForceNop}}, R"([3,"c5",[0,[18]]])");
  pin("vavuzav.online.meeting.message.MeetingServer2Client",
      MeetingServer2Client{MeetingServer2Client::Messages{{"c6"}, {}}}, R"([2,"c6",[]])");
}

TEST(ConnectionMessages, TheEnvelopeOfBothConnections) {
  // The outer 0 is Notify and the inner [1] is Bye, counted in MeetingNotifyMessage's own
  // numbering.
  pin("vavuzav.online.meeting.message.MeetingClient2Server",
      MeetingClient2Server{MeetingClient2Server::Notify{MeetingNotifyMessage{MeetingNotifyMessage::Bye{}}}}, "[0,[1]]");
  // An empty list of broadcast messages is a value of its own.
  pin("vavuzav.online.meeting.message.MeetingClient2Server", MeetingClient2Server{MeetingClient2Server::Broadcast{}},
      "[1,[]]");
  // The room has nothing to send to chosen members: its Send carries null.
  pin("vavuzav.online.meeting.message.MeetingClient2Server",
      MeetingClient2Server{MeetingClient2Server::Send{{"a"}, vavuzav::common::ds::EmptyEnum{}}}, R"([2,["a"],null])");
  pin("vavuzav.online.battle.message.BattleClient2Server",
      BattleClient2Server{BattleClient2Server::Notify{BattleNotifyMessage{BattleNotifyMessage::SceneReady{}}}}, "[0,[0]]");
  // The recipients form one array argument and the message the next, so two recipients do not
  // lengthen the outer array.
  pin("vavuzav.online.battle.message.BattleClient2Server",
      BattleClient2Server{BattleClient2Server::Send{{"a", "b"}, kForceNop}}, R"([2,["a","b"],[0,[18]]])");
}

TEST(ConnectionMessages, SocketInputsThroughAStoredLog) {
  using jp::tenu::kabo::reproduce::LogwayKind;
  using vavuzav::context::SectionCommand;
  using vavuzav::context::SectionCommandRecord;
  using vavuzav::context::reproduce::LogPartStruct;
  // Only the outermost type is looked up; the socket inputs below are reached through its
  // descriptor, which is what a stored entry relies on.
  const auto* d = SerializedTypeRegistry::lookup("vavuzav.context.reproduce.LogPartStruct");
  ASSERT_NE(d, nullptr);
  // The inputs cover both connections and go several enumerations deep, down to a server error
  // inside a socket error inside a room input. No text is pinned here; the loop checks only that
  // each comes back equal.
  const SectionCommand inputs[] = {
      SectionCommand::CooperationRoomSocket{room::CooperationRoomSocketInput::Message{
          MeetingServerMessage{MeetingServerMessage::StartRemainingTime{3}}}},
      SectionCommand::CooperationRoomSocket{room::CooperationRoomSocketInput::Error{
          socket::SocketErrorKind{socket::SocketErrorKind::Server{
              protocol::ServerErrorMessage{protocol::ServerErrorMessage::Fatal{"f"}}}}}},
      SectionCommand::BattleSocket{BattleSocketInput::BroadcastMessage{
          {"c1"}, battle::message::BattleBroadcastMessage{
                      battle::message::BattleBroadcastMessage::Command{{1}, {2}, {3}, {40}, {"QQ"}, "t"}}}},
      SectionCommand::BattleSocket{BattleSocketInput::Error{socket::SocketErrorKind{socket::SocketErrorKind::Closed{}}}},
  };
  SerializerSettings indexes;
  indexes.enumByIndex = true;
  // The first serializer writes constructors by name and the second by index, so each input makes
  // four round trips in all: two settings, each through JSON and MessagePack.
  for (const TypedSerializer& s : {TypedSerializer{}, TypedSerializer{indexes}}) {
    for (const auto& input : inputs) {
      // Everything around the input stays the same in each round, so a failure points at the input
      // itself.
      const LogPartStruct entry{7, LogwayKind::Instant{SectionCommandRecord{input, {-1}}}, {0}};
      EXPECT_EQ(s.fromJsonText<LogPartStruct>(*d, s.toJsonText(*d, entry)), entry) << s.toJsonText(*d, entry);
      EXPECT_EQ(s.fromMessagePack<LogPartStruct>(*d, s.toMessagePack(*d, entry)), entry) << s.toJsonText(*d, entry);
    }
  }
}

TEST(ConnectionMessages, HandshakeRecordsCarryTheRoomNumberAsText) {
  // reconnected and socklet are left unset in both handshakes, yet the expected texts hold them as
  // 0 and "": a default value is written, not left out.
  meeting::message::MeetingRoomHandshakeCommand room;
  room.roomNumber = "R7";
  room.questCategory = {2};
  room.questId = {5};
  room.viewerId = {123};
  // A record is written as an object with its members in alphabetical order, not in the order they
  // were assigned above. With no enumeration inside, its text is the same by name and by index.
  pin("vavuzav.online.meeting.message.MeetingRoomHandshakeCommand", room,
      R"({"questCategory":2,"questId":5,"reconnected":0,"roomNumber":"R7","socklet":"","viewerId":123})");
  battle::message::BattleRoomHandshakeCommand battleHandshake;
  battleHandshake.connectionId = {"c1"};
  battleHandshake.roomNumber = "R7";
  pin("vavuzav.online.battle.message.BattleRoomHandshakeCommand", battleHandshake,
      R"({"connectionId":"c1","reconnected":0,"roomNumber":"R7","socklet":""})");
  // The connection settings hold it as a RoomNumber, written as the same text.
  const auto* number = SerializedTypeRegistry::lookup("vavuzav.common.data.cooperation.RoomNumber");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(TypedSerializer{}.toJsonText(*number, vavuzav::common::data::cooperation::RoomNumber{"R7"}), R"("R7")");
}

}  // namespace
