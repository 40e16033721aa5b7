// The JSON and MessagePack writers walk a value straight into their own
// output; the general walk over the abstract sink (a value tree, then that
// tree's text) stays the reference. Both must give the same bytes for every
// value in every writing mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "jp/tenu/kabo/reproduce/ReproducePhase.hpp"
#include "lang/Bytes.hpp"
#include "lang/Option.hpp"
#include "sample/action/Program.hpp"
#include "sample/data/Everything.hpp"
#include "sample/data/Reply.hpp"
#include "sample/data/Serials.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/context/HookDispatcherIndex.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/attention/data/AttentionLogList.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"

namespace {

using vavuzav::registry::OptionForm;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

// Bits of a mode: 1 enumerations by index, 2 options in the plain form,
// 4 credentials in the clear, 8 byte strings as bytes (MessagePack only).
constexpr int kWriteModes = 16;
SerializerSettings writeSettingsFor(int mode, bool sample) {
  SerializerSettings s;
  s.enumByIndex = mode & 1;
  if (mode & 2) s.options = OptionForm::Plain;
  s.secretsInClear = mode & 4;
  s.bytesAsBase64 = !(mode & 8);
  if (sample) s.lookup = &sample::registry::registry();
  return s;
}

// The outcome of a write: its text (bytes as hexadecimal), or its failure.
template <class Write>
std::string writeOutcome(Write&& write) {
  try {
    return write();
  } catch (const vavuzav::registry::SerialError& e) {
    return std::string("SerialError ") + e.what();
  }
}

std::string hex(const lang::Bytes& b) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (auto c : b) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

struct Sample {
  std::string key;
  bool sample;
  std::function<void(const TypedSerializer&, const vavuzav::registry::TypeDescriptor&, int)> check;
};

// `jsonFails`: the JSON writer refuses the value (both ways alike).
template <class T>
Sample sampleOf(std::string key, bool sample, T value, bool jsonFails = false) {
  return {key, sample, [value, jsonFails](const TypedSerializer& s, const vavuzav::registry::TypeDescriptor& d, int mode) {
            if (!(mode & 8)) {
              const std::string direct = writeOutcome([&] { return s.toJsonText(d, value); });
              const std::string general =
                  writeOutcome([&] { return vavuzav::registry::toJson(s.writeValue(d, value)); });
              EXPECT_EQ(direct, general) << "JSON, mode " << mode;
              EXPECT_EQ(direct.starts_with("SerialError"), jsonFails) << direct;
            }
            const std::string direct = writeOutcome([&] { return hex(s.toMessagePack(d, value)); });
            const std::string general =
                writeOutcome([&] { return hex(vavuzav::registry::toMessagePack(s.writeValue(d, value))); });
            EXPECT_EQ(direct, general) << "MessagePack, mode " << mode;
          }};
}

std::vector<Sample> samples() {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const TypedSerializer reader(writeSettingsFor(0, true));
  const auto* program = sample::registry::registry().lookup("sample.action.Program");
  const auto* everythingKey = sample::registry::registry().lookup("sample.data.Everything");
  const auto* replyKey = sample::registry::registry().lookup("sample.data.Reply");

  std::vector<Sample> out;
  // A recursive enumeration: options, nested constructors, floats.
  out.push_back(sampleOf("sample.action.Program", true,
                         reader.fromJsonText<sample::action::Program>(
                             *program, R"(["Program",5,true,false,["Block",[["Num",1.5],["Ref","x \"q\""],)"
                                       R"(["If",["Nop"],["Num",-2e-300],["None"]],["Num",123456789.25]]]])")));
  // A record of every kind, read, then with what JSON cannot read: NaN and
  // the infinities, texts that need escaping, an empty record in an option.
  auto everything = reader.fromJsonText<sample::data::Everything>(
      *everythingKey,
      R"({"anyName":"sample.data.Thing","bits":[true,false],"blob":"AAEC","colour":["Green"],"counts":{"1":2,"-3":4},)"
      R"("either":["Right","n"],"exprKind":"sample.action.Expr","id":7,"linked":[1,2],"names":{"a":1.5},"nullId":null,)"
      R"("nullName":"x","nullPoint":{"x":1,"y":2},"objects":{"k":2.5},"option":["Some",3],"stamp":9.5,)"
      R"("wide":{"high":1,"low":2},"word":3})");
  out.push_back(sampleOf("sample.data.Everything", true, everything));
  everything.objects = {{"nan", kNaN}, {"inf", kInf}, {"-inf", -kInf}, {"tab\tquote\"back\\", 0.1},
                        {"\x01\x1f\x7f", -0.0}, {"日本語", 1e21}};
  everything.nullName = sample::data::Name{"line\nfeed\rreturn\b\f and é, 中文, and \"quotes\""};
  everything.names = {{sample::data::Name{""}, sample::data::Stamp{kNaN}},
                      {sample::data::Name{"long key past eight bytes \\"}, sample::data::Stamp{-kInf}}};
  everything.stamp = sample::data::Stamp{kInf};
  everything.nullPoint = sample::data::Point{kNaN, 5e-324};
  everything.option = lang::None;
  everything.bits = {};
  everything.linked = {};
  out.push_back(sampleOf("sample.data.Everything", true, everything));
  // Text that is not UTF-8 fails the JSON writer both ways.
  everything.nullName = sample::data::Name{"\xff\xfe"};
  out.push_back(sampleOf("sample.data.Everything", true, everything, true));
  out.push_back(sampleOf("sample.data.Everything", true, sample::data::Everything{}));
  out.push_back(sampleOf("sample.data.Reply", true,
                         reader.fromJsonText<sample::data::Reply>(
                             *replyKey, R"({"code":1,"items":[{"x":1,"y":0.5},{"x":-2,"y":3}],"note":["Some","n"],"ratio":0.25,)"
                                        R"("sub":["Some",{"x":1,"y":2}],"table":{"1":true,"-7":false},"title":"t","yes":true})")));

  // Value types written as the value they hold, wherever they are held,
  // and where they are absent or empty.
  const auto* serialsKey = sample::registry::registry().lookup("sample.data.Serials");
  out.push_back(sampleOf("sample.data.Serials", true,
                         reader.fromJsonText<sample::data::Serials>(
                             *serialsKey, R"({"byName":{"a":1,"b \"q\"":-2},"either":["Left",7],"ids":[1,-2,3],)"
                                          R"("linked":[0.5,-1e300,2],"maybe":["Some","n\tm"]})")));
  auto serials = reader.fromJsonText<sample::data::Serials>(
      *serialsKey, R"({"byName":{},"either":["Right",1.25],"ids":[],"linked":[],"maybe":["None"]})");
  out.push_back(sampleOf("sample.data.Serials", true, serials));
  serials.linked = {sample::data::Stamp{kNaN}, sample::data::Stamp{-kInf}, sample::data::Stamp{kInf}};
  out.push_back(sampleOf("sample.data.Serials", true, serials));

  // The client's own: an invitation as it is recorded, a credential in an
  // input, and the log entry around them.
  vavuzav::context::attention::AttentionInput::ReceiveMulti in;
  in.p0 = {"attention_0123456"};
  in.p1.establisherFollowState = {2};
  in.p1.multiQuestId = vavuzav::common::data::quest::id::MultiQuestIdKind::Normal{{4101}};
  in.p1.roomNumber = {"500001"};
  in.p1.roomUrl = lang::Some(std::string("wss://room.invalid/500001"));
  in.p2.playerName = "Host \"2\"\n";
  in.p3 = {1700000000.5};
  using jp::tenu::kabo::reproduce::LogwayKind;
  using vavuzav::context::SectionCommand;
  const auto entry = [](SectionCommand c) {
    return vavuzav::context::reproduce::LogPartStruct{
        215, LogwayKind::Instant{vavuzav::context::SectionCommandRecord{std::move(c), vavuzav::context::HookDispatcherIndex{-1}}},
        jp::tenu::kabo::reproduce::ReproducePhase{3}};
  };
  out.push_back(sampleOf("vavuzav.context.reproduce.LogPartStruct", false,
                         entry(SectionCommand::Attention{vavuzav::context::attention::AttentionInput{in}})));
  out.push_back(sampleOf("vavuzav.context.reproduce.LogPartStruct", false,
                         entry(SectionCommand::GetIdToken{
                             vavuzav::context::achievement::GetIdTokenInput::Completed{"id-token-7f3a"}})));
  out.push_back(sampleOf("vavuzav.context.reproduce.LogPartStruct", false, vavuzav::context::reproduce::LogPartStruct{}));
  return out;
}

TEST(DirectWriting, JsonAndMessagePackAgreeWithTheGeneralWalkInEveryMode) {
  for (const auto& s : samples()) {
    for (int mode = 0; mode < kWriteModes; ++mode) {
      SCOPED_TRACE(s.key + " mode " + std::to_string(mode));
      const TypedSerializer w(writeSettingsFor(mode, s.sample));
      const auto* d = s.sample ? sample::registry::registry().lookup(s.key) : SerializedTypeRegistry::lookup(s.key);
      ASSERT_NE(d, nullptr);
      s.check(w, *d, mode);
    }
  }
}

// Integers at every width the JSON writer writes apart (one digit, a
// negative one, two digits, and the general conversion on either side of
// them), against their text by hand: read, then written back the same.
TEST(DirectWriting, IntegersAreWrittenInTheirDecimalDigits) {
  const TypedSerializer s(writeSettingsFor(0, true));
  const auto* d = sample::registry::registry().lookup("sample.data.Serials");
  ASSERT_NE(d, nullptr);
  const std::string text =
      R"({"byName":{},"either":["Left",-1],"ids":[0,9,10,42,99,100,-1,-9,-10,-99,12345,-2147483648,2147483647],)"
      R"("linked":[],"maybe":["None"]})";
  EXPECT_EQ(s.toJsonText(*d, s.fromJsonText<sample::data::Serials>(*d, text)), text);
}

}  // namespace

// The invitation log list at its cap is a ring whose oldest entry need not
// lie first; the writers read the entries where they lie, in their two
// runs, and write what the general walk writes after putting them in
// order, and what a list that never held the dropped ones gives.
TEST(DirectWriting, TheInvitationLogListIsWrittenWithoutItsDroppedEntries) {
  using vavuzav::context::attention::data::AttentionLogList;
  const auto* d = SerializedTypeRegistry::lookup(AttentionLogList::kTypeName);
  ASSERT_NE(d, nullptr);
  const auto entry = [](int i) {
    vavuzav::remote::attention::logger::AttentionLog e;
    e.log_type = i % 2 ? "Open" : "Decline";
    e.attention_key = {"attention_" + std::to_string(i)};
    e.room_number = {std::to_string(500000 + i)};
    e.timestamp = {1.7e9 + i};
    return e;
  };
  for (int mode = 0; mode < kWriteModes; mode += 2) {
    SCOPED_TRACE(mode);
    const TypedSerializer w(writeSettingsFor(mode, false));
    AttentionLogList dropped;
    AttentionLogList live;
    for (int i = 0; i < 9; ++i) dropped.push_back(entry(i));
    for (int i = 1; i < 10; ++i) live.push_back(entry(i));
    dropped.pushOverOldest() = entry(9);  // over the oldest, the first in storage: the ring wraps
    const std::string pack = hex(w.toMessagePack(*d, dropped));
    EXPECT_EQ(pack, hex(vavuzav::registry::toMessagePack(w.writeValue(*d, live))));
    if (!(mode & 8)) {
      const std::string json = w.toJsonText(*d, dropped);
      EXPECT_EQ(json, vavuzav::registry::toJson(w.writeValue(*d, live)));
      EXPECT_EQ(json.find("attention_0\""), std::string::npos) << json;
      EXPECT_NE(json.find("attention_9\""), std::string::npos) << json;
    }
    EXPECT_EQ(pack, hex(vavuzav::registry::toMessagePack(w.writeValue(*d, dropped))));
  }
}
