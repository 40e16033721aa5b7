// The service, debug and battle inputs in the record log's stored form:
// each written as the log writes it, read back and written again to the
// same text; a few pinned to their exact form; an entry written from its
// parts as the entry itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugSettings.hpp"
#include "vavuzav/scene/battle/viewInput/dispatcher/BattleViewInput.hpp"
#include "vavuzav/common/data/tutorial/TutorialBattleResultKind.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using vavuzav::context::HookDispatcherIndex;
using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::reproduce::LogPartStruct;
using vavuzav::context::reproduce::LogPartStructCodec;

// Cuts the command out of a stored input entry:
// {"f":3,"k":["Instant",{"c":["BackButton",0],"i":-1}],"p":0} gives ["BackButton",0]. The entry
// must hold both keys, so a snapshot entry does not fit.
std::string commandText(const std::string& entry) {
  const auto from = entry.find("\"c\":") + 4;
  // The end is searched from the back, so a key "i" inside the command's own values does not cut
  // it short.
  return entry.substr(from, entry.rfind(",\"i\":") - from);
}

// Wraps a command as an instant input of the root entrance at frame 3, with the phase left at its
// default. The tests that use it look at the command's part or at the round trip, so the frame is
// arbitrary.
std::string stored(const SectionCommand& c) {
  LogPartStruct e{};
  e.f = 3;
  e.k = LogwayKind::Instant{SectionCommandRecord{c, HookDispatcherIndex{-1}}};
  return LogPartStructCodec::encode(e);
}

TEST(InputSchema, InputsAreStoredAndReadBackInTheirForm) {
  using namespace vavuzav;
  // internalMessage and paymentFinish are left unset on purpose: the expected text shows them
  // written as "" and false, so a field at its default is not skipped.
  context::remote::RemoteError error;
  error.description = "网络连接超时";
  error.kind = context::remote::RemoteErrorKind::Timeout{};
  error.errorCode = "R2";
  error.causeUrl = "https://example.invalid/api";
  const scene::battle::viewInput::Touch touch{1, 2.5, 3, -1, 0};
  struct Case {
    SectionCommand command;
    std::string text;  // empty: round trip only
  };
  // The pinned texts show the form's rules. A constructor is an array led by its name, a record an
  // object with named fields, and a value type such as UiAssetPath its bare value. Whole doubles
  // carry no fraction or exponent: 1.5e12 becomes 1500000000000.
  const std::vector<Case> cases{
      {SectionCommand::Clock{context::clock::ClockInput::Initialize{common::time::AppTime::make(1.5e12), 16.5}},
       R"(["Clock",["Initialize",1500000000000,16.5]])"},
      {SectionCommand::Activity{context::activity::ActivityInput::Deactivate}, R"(["Activity",["Deactivate"]])"},
      {SectionCommand::RemoteCommon{context::remote::RemoteCommonInput::Error{std::make_shared<context::remote::RemoteError>(error)}},
       R"(["RemoteCommon",["Error",{"description":"网络连接超时","internalMessage":"","paymentFinish":false,)"
       R"("kind":["Timeout"],"errorCode":"R2","causeUrl":"https://example.invalid/api"}]])"},
      {SectionCommand::UiDataLoad{asset::logic::UiDataLoadInput::Complete{asset::path::UiAssetPath{"ui/home"}}},
       R"(["UiDataLoad",["Complete","ui/home"]])"},
      {SectionCommand::BattleView{scene::battle::viewInput::dispatcher::BattleViewInput::TouchBegin{
           scene::battle::viewInput::dispatcher::touch::TouchRegionKind::FlipButtonBoth, touch}},
       R"(["BattleView",["TouchBegin",["FlipButtonBoth"],{"id":1,"x":2.5,"y":3,"dx":-1,"dy":0}]])"},
      {SectionCommand::GlobalDebug{context::debug::GlobalDebugInput::Reboot{lang::Option<context::reproduce::ReproduceLogEntry>::some(
           context::reproduce::ReproduceLogEntry::ReproduceLog{"label", "log"})}},
       ""},
      {SectionCommand::GlobalDebug{context::debug::GlobalDebugInput::UserManipulate{
           context::debug::UserManipulateDebugInput::ChangeUserRankByFloat{12.5}}},
       R"(["GlobalDebug",["UserManipulate",["ChangeUserRankByFloat",12.5]]])"},
      {SectionCommand::FpsMeasuring{context::debug::fpsCounter::FpsMeasuringInput::Start{"fps"}}, ""},
      {SectionCommand::Battery{context::battery::BatteryInput::UpdateBatteryInfo{0.5, context::battery::BatteryState{2}}},
       R"(["Battery",["UpdateBatteryInfo",0.5,2]])"},
      {SectionCommand::Attention{context::attention::AttentionInput::Note{"note"}}, ""},
      {SectionCommand::BattleReadRestore{scene::battle::restore::BattleReadRestoreInput::Failed{"broken"}}, ""},
      {SectionCommand::AssetDelete{context::assetDownloader::AssetDeleteInput::Complete}, ""},
  };
  for (const auto& c : cases) {
    const std::string text = stored(c.command);
    if (!c.text.empty()) {
      EXPECT_EQ(commandText(text), c.text);
    }
    // The round trip is judged by text and not by comparing commands. Records are equal by
    // identity only, so a RemoteError that has been read back would not equal the one that was
    // written, even with the same fields.
    const LogPartStruct back = LogPartStructCodec::decode(text);
    EXPECT_EQ(LogPartStructCodec::encode(back), text);
  }
}

// Recording writes an entry from the logged part's pieces: the same text as
// the entry itself, for inputs of both kinds, a snapshot and either phase.
TEST(InputSchema, AnEntryWrittenFromItsPartsIsTheEntrysText) {
  using namespace vavuzav;
  const SectionCommandRecord back{SectionCommand{SectionCommand::BackButton{context::BackButtonInput{0}}}, HookDispatcherIndex{-1}};
  // The arguments are the frame, the logged part and the phase, and they come out as "f", "k" and
  // "p". The literal fixes the form itself; the loop below only shows that the ways of writing
  // agree.
  EXPECT_EQ(LogPartStructCodec::encode(7, LogwayKind::Instant{back}, 1),
            R"({"f":7,"k":["Instant",{"c":["BackButton",0],"i":-1}],"p":1})");
  auto snapshotStatus = std::make_shared<context::reproduce::LogicStatus>();
  // The order matters for the shared room: the snapshot sits in the middle, so there are entries
  // before it and shorter ones after it. The note brings quotes, a line break and text beyond
  // ASCII.
  const std::vector<LogPartStruct> entries{
      {0, LogwayKind::Instant{back}, {0}},
      {215962, LogwayKind::Ready{SectionCommandRecord{SectionCommand{SectionCommand::BackButton{context::BackButtonInput{1}}}, HookDispatcherIndex{4}}}, {1}},
      {3, LogwayKind::Instant{SectionCommandRecord{
              SectionCommand{SectionCommand::Attention{context::attention::AttentionInput::Note{"通知 \"x\"\n"}}},
              HookDispatcherIndex{-1}}},
       {0}},
      {0, LogwayKind::Snapshot{context::reproduce::SnapshotImpl{context::reproduce::SnapshotKind::Blank{}, snapshotStatus}}, {0}},
      // The widest frames and phases the entry's numbers take.
      {std::numeric_limits<lang::Int>::min(), LogwayKind::Instant{back}, {std::numeric_limits<lang::Int>::max()}},
      {std::numeric_limits<lang::Int>::max(), LogwayKind::Instant{back}, {std::numeric_limits<lang::Int>::min()}},
      {-1, LogwayKind::Instant{back}, {-1}},
  };
  // Written over one room, as the recorder writes them: the snapshot's
  // text leaves the room longer than the inputs after it.
  std::string room;
  for (const auto& e : entries) {
    // The text of the whole entry is the measure. The other two calls get the same frame, part and
    // phase one by one, once into a new string and once over the room.
    const std::string text = LogPartStructCodec::encode(e);
    EXPECT_EQ(LogPartStructCodec::encode(e.f, e.k, e.p.value), text);
    // The result must be this entry alone. Anything left over from a longer entry written before
    // it would show here as extra text at the end.
    EXPECT_EQ(LogPartStructCodec::encodeInRoom(room, e.f, e.k, e.p.value), text);
  }
}

// An invitation as the recorder stores it, every byte pinned: the entry
// written from its parts, and its line in the in-memory log (index,
// CRC-32 of the payload, payload), also when the recorder's string is
// reused and was holding text before.
TEST(InputSchema, AnInvitationIsStoredInItsExactForm) {
  using namespace vavuzav;
  // The values differ from field to field, so two fields written in each other's place would
  // change the payload.
  context::attention::AttentionInput::ReceiveMulti in;
  in.p0 = {"attention_0123456"};
  in.p1.establisherFollowState = {2};
  in.p1.multiQuestId = common::data::quest::id::MultiQuestIdKind::Normal{{4101}};
  in.p1.roomNumber = {"500001"};
  // The address is optional and comes out as ["Some", ...], so a reader can tell an empty address
  // from none.
  in.p1.roomUrl = lang::Some(std::string("wss://room.invalid/500001"));
  in.p2.characterEvolutionLevel = {1};
  in.p2.characterId = {1001};
  in.p2.playerName = "Host \"2\"";
  in.p2.playerRank = {30};
  in.p3 = {1700000000.5};
  // The invitation is copied into the logged part here. The changes made to it further down do not
  // reach this entry.
  const LogwayKind logged = LogwayKind::Instant{SectionCommandRecord{
      SectionCommand{SectionCommand::Attention{context::attention::AttentionInput{in}}}, HookDispatcherIndex{-1}}};
  // The quotes in the player's name are escaped in the payload, and the time keeps its half
  // second.
  const std::string payload =
      R"({"f":215,"k":["Instant",{"c":["Attention",["ReceiveMulti","attention_0123456",)"
      R"({"establisherFollowState":2,"multiQuestId":["Normal",4101],"roomNumber":"500001",)"
      R"("roomUrl":["Some","wss://room.invalid/500001"]},)"
      R"({"characterEvolutionLevel":1,"characterId":1001,"playerName":"Host \"2\"","playerRank":30},)"
      R"(1700000000.5]],"i":-1}],"p":0})";
  EXPECT_EQ(LogPartStructCodec::encode(215, logged, 0), payload);
  // Appending must keep what the string already holds. The reserved space is far more than the
  // payload needs, so the entry can be written behind the text without moving the string.
  std::string reused = "kept ";
  reused.reserve(4096);
  LogPartStructCodec::appendEncoded(reused, 215, logged, 0);
  EXPECT_EQ(reused, "kept " + payload);
  // Here the old text must go, unlike with appendEncoded. The thousand characters are more than
  // the payload is long, so a missing cut would leave some of them at the end.
  std::string room(1000, 'x');
  EXPECT_EQ(LogPartStructCodec::encodeInRoom(room, 215, logged, 0), payload);

  auto sink = std::make_shared<context::reproduce::StringReproduceLogSink>();
  context::reproduce::ReproduceLogWriter writer(sink);
  // The log's first line, its name and version, comes from begin, so it has to be called before
  // the first append.
  writer.begin();
  writer.append(payload);
  // The same payload is written twice on purpose. The checksum is the same on both lines while the
  // index goes from 0 to 1, which shows that the index is not part of what is summed.
  writer.append(payload);
  EXPECT_EQ(sink->text(), "vavuzav-reproduce-log 1\n0 b93fb4e5 " + payload + "\n1 b93fb4e5 " + payload + "\n");

  // Texts with nothing to escape and a whole time, from a ready input, as
  // the polling brings them: written at once, in the same form.
  in.p2.playerName = "Host 2";
  in.p3 = {1700000000};
  // This one is a ready input from dispatcher 12, so both the "Ready" name and an index other than
  // -1 are covered.
  const LogwayKind plain = LogwayKind::Ready{SectionCommandRecord{
      SectionCommand{SectionCommand::Attention{context::attention::AttentionInput{in}}}, HookDispatcherIndex{12}}};
  const std::string plainPayload =
      R"({"f":1234567,"k":["Ready",{"c":["Attention",["ReceiveMulti","attention_0123456",)"
      R"({"establisherFollowState":2,"multiQuestId":["Normal",4101],"roomNumber":"500001",)"
      R"("roomUrl":["Some","wss://room.invalid/500001"]},)"
      R"({"characterEvolutionLevel":1,"characterId":1001,"playerName":"Host 2","playerRank":30},)"
      R"(1700000000]],"i":12}],"p":1})";
  EXPECT_EQ(LogPartStructCodec::encode(1234567, plain, 1), plainPayload);
  // The room still holds the first invitation's text from above, so this also writes over a real
  // entry and not just over filler.
  EXPECT_EQ(LogPartStructCodec::encodeInRoom(room, 1234567, plain, 1), plainPayload);
  EXPECT_EQ(LogPartStructCodec::encode(LogPartStruct{1234567, plain, {1}}), plainPayload);
}

// Recording writes an invitation without the registry's walk: the same text
// as the whole entry written by the walk, for texts that need escaping or
// are beyond ASCII, every kind of quest id, a room address or none, the
// widest numbers, a time with a fraction or none that JSON can carry, and
// both kinds of logged record. A text that is not UTF-8 fails as the walk
// does and leaves the recorder's string as it was.
TEST(InputSchema, AnInvitationRecordedWithoutTheWalkIsTheWalksText) {
  using namespace vavuzav;
  using common::data::quest::id::MultiQuestIdKind;
  using Invitation = context::attention::AttentionInput::ReceiveMulti;
  // One number fills the follow state, the evolution level and the rank, and its negative the
  // character id. A single argument so brings both signs: 9 is written as 9 three times and as -9
  // once.
  const auto invitation = [](std::string key, MultiQuestIdKind quest, std::string room, lang::Option<std::string> url,
                             std::string host, lang::Int number, double time) {
    Invitation in;
    in.p0 = {std::move(key)};
    in.p1.establisherFollowState = {number};
    in.p1.multiQuestId = std::move(quest);
    in.p1.roomNumber = {std::move(room)};
    in.p1.roomUrl = std::move(url);
    in.p2.characterEvolutionLevel = {number};
    // Plain negation of kMin would overflow a signed lang::Int, so the sign is changed with
    // lang::wrapNeg.
    in.p2.characterId = {lang::wrapNeg(number)};
    in.p2.playerName = std::move(host);
    in.p2.playerRank = {number};
    in.p3 = {time};
    return context::attention::AttentionInput{in};
  };
  const auto record = [](context::attention::AttentionInput in, lang::Int entrance) {
    return SectionCommandRecord{SectionCommand{SectionCommand::Attention{std::move(in)}}, HookDispatcherIndex{entrance}};
  };
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  // Empty texts come with an address of Some(""), which must not turn into None. NaN and infinity
  // have no JSON number, so the two ways must agree on what replaces them. 9007199254740993 lies
  // just past what a double can hold exactly and is kept as 9007199254740992.
  const std::vector<context::attention::AttentionInput> invitations{
      invitation("attention_0123456", MultiQuestIdKind::Normal{{4101}}, "500001", lang::None, "Host 1", 0, 1700000000),
      invitation("", MultiQuestIdKind::AdventEvent{{kMax}}, "", lang::Some(std::string()), "", kMax, 0.1),
      invitation("k\"\\\n\t\x01", MultiQuestIdKind::WorldStoryEventBossBattle{{kMin}}, "房间 7",
                 lang::Some(std::string("wss://room.invalid/a\"b")), "ホスト \"2\"", kMin, -1e21),
      invitation("attention_9", MultiQuestIdKind::Normal{{7}}, "12", lang::None, "Host", 9, std::nan("")),
      invitation("attention_9", MultiQuestIdKind::Normal{{7}}, "12", lang::None, "Host", 10,
                 std::numeric_limits<double>::infinity()),
      invitation("attention_9", MultiQuestIdKind::Normal{{7}}, "12", lang::None, "Host", -10, 9007199254740993.0),
  };
  std::string room;
  for (const auto& in : invitations) {
    // Each invitation is logged once as an instant input of the root and once as a ready input of
    // dispatcher 12. Six invitations give twelve entries, all written over the same room.
    for (const LogwayKind& logged : {LogwayKind{LogwayKind::Instant{record(in, -1)}}, LogwayKind{LogwayKind::Ready{record(in, 12)}}}) {
      // Encoding the whole struct gives the walk's text, against which both shorter ways are
      // compared. No literal is needed, since the walk's own form is pinned in the tests above.
      const std::string text = LogPartStructCodec::encode(LogPartStruct{40, logged, {1}});
      EXPECT_EQ(LogPartStructCodec::encode(40, logged, 1), text);
      EXPECT_EQ(LogPartStructCodec::encodeInRoom(room, 40, logged, 1), text);
    }
  }

  // The bytes FF and FE do not occur in UTF-8 at all, so the host's name cannot be written as
  // text. The rest of the invitation is valid, which leaves the name as the only cause of the
  // error.
  const LogwayKind broken = LogwayKind::Instant{record(
      invitation("attention_1", MultiQuestIdKind::Normal{{1}}, "1", lang::None, "\xff\xfe", 1, 1), -1)};
  EXPECT_THROW(LogPartStructCodec::encode(LogPartStruct{40, broken, {1}}), registry::SerialError);
  std::string kept = "kept";
  // By the time the name is reached, the entry's beginning may already stand behind "kept". The
  // string must be put back before the error leaves, or half an entry would precede the next one.
  EXPECT_THROW(LogPartStructCodec::appendEncoded(kept, 40, broken, 1), registry::SerialError);
  EXPECT_EQ(kept, "kept");
}

TEST(InputSchema, CredentialsInInputsReachNeitherTheStoredLogNorTheTextForm) {
  using namespace vavuzav;
  struct Case {
    SectionCommand command;
    std::string stored;  // the command in the stored entry
    std::string text;    // its text form
  };
  // Only the credential is taken out, and its place stays: "" in the stored form and (secret) in
  // the text form. The key's address, the salt and the time are kept. The time is a 64-bit value,
  // stored in two halves, with high 0 for 1700000000.
  const std::vector<Case> cases{
      {SectionCommand::GetIdToken{context::achievement::GetIdTokenInput::Completed{"id-token-7f3a"}},
       R"(["GetIdToken",["Completed",""]])", "GetIdToken(Completed((secret)))"},
      {SectionCommand::Invoke{context::invokeObserver::InvokeInput::OpenUrl{
           common::data::invoke::InvokeUrl::TwitterOauthCallback{"oauth-token-51c", "oauth-verifier-9d2"}}},
       R"(["Invoke",["OpenUrl",["TwitterOauthCallback","",""]]])",
       "Invoke(OpenUrl(TwitterOauthCallback((secret),(secret))))"},
      {SectionCommand::SignatureGenerator{authentication::signatureGenerator::SignatureGeneratorInput::Finished{
           "https://example.invalid/key", "signature-e0b", "salt-1", 1700000000}},
       R"(["SignatureGenerator",["Finished","https://example.invalid/key","","salt-1",{"high":0,"low":1700000000}]])",
       "SignatureGenerator(Finished(https://example.invalid/key,(secret),salt-1,1700000000))"},
      {SectionCommand::Lumora{context::lumora::LumoraInput::ReceivedToken{"push-token-88e"}},
       R"(["Lumora",["ReceivedToken",""]])", "Lumora(ReceivedToken((secret)))"},
  };
  for (const auto& c : cases) {
    const std::string entry = stored(c.command);
    EXPECT_EQ(commandText(entry), c.stored);
    const std::string text = context::SectionCommandRecordTools::toString(SectionCommandRecord{c.command, HookDispatcherIndex{-1}});
    EXPECT_EQ(text, "[SectionCommandRecord index: -1, command: " + c.text + "]");
    // The hyphen in each search makes it match the sample credentials only. Constructor names such
    // as GetIdToken and SignatureGenerator also appear in both texts and must not count as a find.
    for (const std::string& s : {entry, text}) {
      EXPECT_EQ(s.find("token-"), std::string::npos) << s;
      EXPECT_EQ(s.find("verifier-"), std::string::npos) << s;
      EXPECT_EQ(s.find("signature-"), std::string::npos) << s;
    }
    // The stored entry reads back (with the credentials empty).
    EXPECT_EQ(LogPartStructCodec::encode(LogPartStructCodec::decode(entry)), entry);
  }
}

TEST(InputSchema, APushTokenIsWrittenEmptyInTheSnapshotsForm) {
  // A snapshot writes its values by constructor index, not by name.
  using vavuzav::registry::SerializedTypeRegistry;
  using vavuzav::registry::SerializerSettings;
  using vavuzav::registry::TypedSerializer;
  SerializerSettings settings;
  // With this set, a constructor is written as its number, so a rule tied to constructor names in
  // the log's form would not be enough to keep the token out.
  settings.enumByIndex = true;
  TypedSerializer s{settings};
  const auto* type = SerializedTypeRegistry::lookup(SectionCommand::kTypeName);
  // The type is looked up by name and is null if it was not registered. The test stops here, since
  // the next step dereferences it.
  ASSERT_NE(type, nullptr);
  const SectionCommand c{SectionCommand::Lumora{vavuzav::context::lumora::LumoraInput::ReceivedToken{"push-token-88e"}}};
  const std::string json = s.toJsonText(*type, c);
  EXPECT_EQ(json.find("push-token"), std::string::npos) << json;
  // ReceivedToken is written as index 0 with an empty text. This shows that the input itself is
  // still there, so the check before it cannot pass merely because nothing was written.
  EXPECT_NE(json.find(R"([0,""])"), std::string::npos) << json;
}

TEST(InputSchema, BattleDebugSettingsAndEmptyRecordsKeepTheirForm) {
  using vavuzav::registry::SerializedTypeRegistry;
  using vavuzav::registry::SerializerSettings;
  using vavuzav::registry::TypedSerializer;
  TypedSerializer s{SerializerSettings{}};
  const auto* settingsType = SerializedTypeRegistry::lookup("vavuzav.scene.battle.battle.debug.BattleDebugSettings");
  ASSERT_NE(settingsType, nullptr);
  vavuzav::scene::battle::battle::debug::BattleDebugSettings settings{};
  // One option is set and the others stay empty, so the text shows both forms side by side:
  // ["Some",40] and ["None"].
  settings.overrideQuestLevel = lang::Option<lang::Int>::some(40);
  const std::string json = s.toJsonText(*settingsType, settings);
  // Only the beginning is compared, which fixes the order and form of the first fields without
  // tying the test to the whole list of settings.
  EXPECT_TRUE(json.starts_with(R"({"enableKeyboardEventListener":false,"overrideQuestLevel":["Some",40],)"
                               R"("overrideRecommendedElement":["None"],)"))
      << json;
  const auto back = s.fromJsonText<vavuzav::scene::battle::battle::debug::BattleDebugSettings>(*settingsType, json);
  // Both states of an option must survive the reading: 40 comes back as a value, and a field that
  // was not set comes back as none.
  EXPECT_EQ(back.overrideQuestLevel.get(), 40);
  EXPECT_TRUE(back.overrideMaxOfFeverGauge.isNone());

  const auto* kind = SerializedTypeRegistry::lookup("vavuzav.common.data.tutorial.TutorialBattleResultKind");
  ASSERT_NE(kind, nullptr);
  const vavuzav::common::data::tutorial::TutorialBattleResultKind skip{
      vavuzav::common::data::tutorial::TutorialBattleResultKind::Skip{}};
  // Skip holds a record without fields, which is still written as {}. That differs from a
  // constructor without arguments, such as Deactivate, which is stored as its name alone.
  EXPECT_EQ(s.toJsonText(*kind, skip), R"(["Skip",{}])");
}

}  // namespace
