// The fake server's wire: a request framed as the real client frames it
// (bytes and PARAM worked out by hand), a reply framed as a server's and
// read back, a bad PARAM answered 209 and surfacing as the client's error;
// and the fake server over it, whose answers reach the logic as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HookHarness.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaCloseRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaExecRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaGetBoxListRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaResetRemote.hpp"
#include "vavuzav/context/SectionCommand_/CharacterOverLimitRemote.hpp"
#include "vavuzav/context/SectionCommand_/EquipmentUpgrade.hpp"
#include "vavuzav/context/SectionCommand_/GachaRemote.hpp"
#include "vavuzav/context/SectionCommand_/ItemSellRemote.hpp"
#include "vavuzav/context/SectionCommand_/ItemUseItemRemote.hpp"
#include "vavuzav/context/SectionCommand_/LoadRemote.hpp"
#include "vavuzav/context/SectionCommand_/MailRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestFinishRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestStartRemote.hpp"
#include "vavuzav/context/SectionCommand_/ShopBuyRemote.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/request/AgreementKind.hpp"
#include "vavuzav/remote/request/DebugSetStaminaRequest.hpp"
#include "vavuzav/remote/request/MissionProgressUpdate.hpp"
#include "vavuzav/remote/request/OptionUpdateRequestBody.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameter.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterConfig.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKind.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

using registry::ValueTree;
namespace SC = SectionCommand_;

// Ends the request address and is part of the text hashed for PARAM, so changing it also changes
// the expected hashes and the expected address in the framing test below.
constexpr std::string_view kEndpoint = "debug/set_stamina";

// Built from the typed request record, so the member names come from its serializer and not from
// the test. The viewer id is left out here because the exchange adds it: staminaBody(50) is
// {"stamina": 50}, and the server half then sees two members.
ValueTree staminaBody(lang::Int stamina) {
  ::vavuzav::remote::request::DebugSetStaminaRequest r;
  r.stamina = stamina;
  return DummyRemoteWire::body(r);
}

// The exchange runs both halves within the call and needs no harness or frame, so the checks can
// follow it directly. The expected texts are fixed bytes: a different member order, integer width
// or hash input shows up here even if both halves still understand each other.
TEST(DummyRemoteWire, FramesTheRequestAsTheRealClientAndTheReplyAsTheServer) {
  DummyRemoteWire wire;
  std::vector<ValueTree> served;
  lang::Option<ResponseData> read;
  // The callbacks are, in order, the server half, the reader of a successful reply and the
  // receiver of an error. The error callback fails the test at once, so a refused request is
  // reported with its own text and not just as an empty result further down.
  wire.exchange(
      kEndpoint, staminaBody(50),
      [&](const ValueTree& body) {
        // Keeps a copy of the decoded body so it can be checked after the exchange has returned.
        served.push_back(body);
        // The three parts are the result code (1 is success), the data and the server time. The
        // time is given as a double, but being whole it is framed as an unsigned 32-bit integer,
        // ce 65 53 f1 00, and the client half turns it back into 1700000000.0.
        return DummyRemoteWire::Answer{1, ValueTree::object({{"x", ValueTree::integer(7)}}), lang::Some(1700000000.0)};
      },
      [&](const ResponseData& r) { read = lang::Some(r); }, [](const RemoteErrorPtr& e) { FAIL() << e->toString(); });

  ASSERT_EQ(wire.requests().size(), 1u);
  // The body is MessagePack carried as Base64 text. The 25 bytes are 1 for the map head, 8 and 1
  // for the first member and 10 and 5 for the second, which makes 36 characters ending in two
  // padding signs.
  const auto& sent = wire.requests()[0];
  EXPECT_EQ(sent.method, "POST");
  // The host is under the reserved top-level name "invalid", which never resolves, so the request
  // could not reach a real server even if it were sent.
  EXPECT_EQ(sent.url, "https://offline.invalid/api/index.php/debug/set_stamina");
  // {"stamina": 50, "viewer_id": 100000001}: 82 a7 "stamina" 32 a9 "viewer_id" ce 05 f5 e1 01.
  EXPECT_EQ(sent.data, "gqdzdGFtaW5hMql2aWV3ZXJfaWTOBfXhAQ==");
  // SHA-1 of UDID + "100000001" + "/api/index.php/debug/set_stamina" + the body text.
  EXPECT_EQ(RemoteUtil::headerValue(sent.headers, "PARAM"), "3570ac1d25275b6632047836e4dd0164cfd90fd1");
  // The header has to carry the same UDID that went into the PARAM hash, or a receiver working out
  // the hash from the headers would get another value.
  EXPECT_EQ(RemoteUtil::headerValue(sent.headers, "UDID"), DummyRemoteWire::kUdid);
  EXPECT_EQ(RemoteUtil::headerValue(sent.headers, "DEVICE"), "2");

  // The server half decoded what the client half wrote.
  ASSERT_EQ(served.size(), 1u);
  // A member that is absent comes back as a null pointer, so this has to stop the test before the
  // next line reads through it.
  ASSERT_NE(served[0].member("stamina"), nullptr);
  EXPECT_EQ(served[0].member("stamina")->asInt(), 50);
  // Shows that the id was added on the client half, since staminaBody never writes it.
  EXPECT_EQ(served[0].member("viewer_id")->asInt(), DummyRemoteWire::kViewerId);

  // {"data_headers": {"result_code": 1, "servertime": 1700000000, "viewer_id": 100000001}, "data": {"x": 7}}
  // and its signature, SHA-1 of UDID + "100000001" + the path + the reply text.
  EXPECT_EQ(wire.lastReply().body,
            "gqxkYXRhX2hlYWRlcnODq3Jlc3VsdF9jb2RlAapzZXJ2ZXJ0aW1lzmVT8QCpdmlld2VyX2lkzgX14QGkZGF0YYGheAc=");
  // The hash is taken over the reply's Base64 text, so it changes with any change to the reply,
  // including the order of its members. The viewer id in it is the one the request carried.
  EXPECT_EQ(RemoteUtil::headerValue(wire.lastReply().headers, "param"), "a807b395b9993651a00408261f7207317cf3f5cd");
  // The type names MessagePack although the body is the Base64 text of it, so a reader has to
  // decode the text before parsing.
  EXPECT_EQ(RemoteUtil::headerValue(wire.lastReply().headers, "Content-Type"), "application/x-msgpack");

  // Stays empty if the success callback never ran; stopping here keeps the get() calls below from
  // reading an empty option.
  ASSERT_TRUE(read.isSome());
  EXPECT_EQ(read.get().header.result_code, lang::Some(lang::Int{1}));
  EXPECT_EQ(read.get().header.servertime, lang::Some(1700000000.0));
  // rawData is the whole reply, with the headers' member next to "data", so the payload is one
  // level down.
  EXPECT_EQ(read.get().rawData.member("data")->member("x")->asInt(), 7);
}

// What the client half makes of replies that are no success: the real
// client's errors, and the server half never asked for a request it refused.
TEST(DummyRemoteWire, RefusedAndFailedRequestsSurfaceAsTheClientsErrors) {
  // Each row sets what goes wrong and what must be seen. The first row would answer 1, a success,
  // if its server half were asked; getting 209 instead shows that the refusal came before the
  // operation. The second row's 4001 passes through unchanged, and the third row's 101 becomes an
  // error kind of its own.
  const struct {
    const char* name;
    bool corruptParam;
    lang::Int resultCode;  // what the server half answers when asked
    // Whether the server half's callback is expected to run. It is false just for the spoiled
    // PARAM, because the hash is tested before the body is handed on.
    bool served;
    lang::Int failureCode;  // 0: maintenance
  } cases[] = {
      {"a PARAM spoiled on the way is answered 209", true, 1, false, 209},
      {"a failure of the operation", false, 4001, true, 4001},
      {"maintenance", false, 101, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wire for each row keeps a spoiled PARAM or a recorded request from carrying over to
    // the next one.
    DummyRemoteWire wire;
    // Has to come before the exchange, as it acts on the next request to be framed.
    if (c.corruptParam) wire.corruptNextParam();
    bool served = false, received = false;
    RemoteErrorPtr error;
    wire.exchange(
        kEndpoint, staminaBody(1),
        [&](const ValueTree&) {
          served = true;
          // A failing answer here carries empty data and no server time, and the client half must
          // still find the result code in it.
          return DummyRemoteWire::Answer{c.resultCode, ValueTree::object(), lang::None};
        },
        [&](const ResponseData&) { received = true; }, [&](const RemoteErrorPtr& e) { error = e; });
    EXPECT_EQ(served, c.served);
    EXPECT_FALSE(received);
    // The pointer is empty until the error callback sets it. With the check above, this means the
    // failure arrived through the error callback and nothing arrived as a success.
    ASSERT_TRUE(error);
    // Maintenance has no result code to compare, so the row's 0 selects a check of the error's
    // kind alone.
    if (c.failureCode == 0) {
      EXPECT_TRUE(error->kind.is<RemoteErrorKind::WholeMaintenanceError>());
    } else {
      const auto* failure = error->kind.getIf<RemoteErrorKind::FailureResult>();
      // getIf gives null when the error is of another kind, so a wrong kind ends the test here
      // instead of being read as a failure code.
      ASSERT_NE(failure, nullptr);
      EXPECT_EQ(failure->code.value, c.failureCode);
    }
  }
}

// The fake server with the wire on, in a small tree with the real gateway;
// its entrances' outcomes are delivered (and so seen) after a frame.
struct FramedFixture : vztest::DummyServer {
  // The flag is put into the configuration through the function handed to the base.
  // FramedFixture(false) therefore gives a twin that differs just in how its answers travel, which
  // the comparisons below rely on.
  explicit FramedFixture(bool framed = true) : DummyServer([framed](DummyRemoteConfig& c) { c.framed = framed; }) {}
};

TEST(DummyRemoteWire, TheFakeServerAnswersOverTheWireAsInProcess) {
  FramedFixture f;
  // The rest of the test reads through this pointer, so a fake built without its wire must stop
  // here.
  ASSERT_NE(f.remote->wire(), nullptr);
  f.remote->debugSetStamina(37);
  // Answers reach the logic during a frame, so the harness has to run before the delivered kinds
  // are read.
  f.h->frames(2);
  ASSERT_EQ(f.remote->wire()->requests().size(), 1u);
  EXPECT_EQ(f.remote->wire()->requests()[0].url, "https://offline.invalid/api/index.php/debug/set_stamina");
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, 37);
  // The news flag, then the common block read back from the reply.
  ASSERT_EQ(f.kinds, (std::vector<std::string>{"NewsInterruptFlag", "ReceiveCommonResponse"}));
  // The index counts deliveries, not blocks: 0 is the news flag and 1 is the common block, as the
  // line above has just established.
  const auto& block = *f.blockAt(1);
  // Both levels are optional, because a block holds just what changed. Each has to be tested
  // before the get() that goes through it.
  ASSERT_TRUE(block.user_info.isSome());
  ASSERT_TRUE(block.user_info.get().stamina.isSome());
  EXPECT_EQ(block.user_info.get().stamina.get().value, 37);

  // The load's reply is the loaded data record itself: the client gets the
  // fake's player.
  std::vector<::vavuzav::remote::initialize::LoadRemoteInput> loaded;
  // The callback keeps a reference to the vector above, which therefore has to live at least as
  // long as the frames that deliver the outcome.
  auto entrance = f.entrance<SC::LoadRemote>([&](const auto& v) { loaded.push_back(v); });
  f.remote->load(entrance);
  f.h->frames(2);
  ASSERT_EQ(loaded.size(), 1u);
  const auto* l = loaded[0].getIf<::vavuzav::remote::initialize::LoadRemoteInput::Loaded>();
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(l->value.player);
  // An empty difference means that the player survived being written, framed, parsed and read back
  // without losing a field that the comparison looks at.
  EXPECT_TRUE(DummyPlayerChanges::between(*l->value.player, f.remote->player()).empty());
  EXPECT_NE(l->value.player.get(), &f.remote->player()) << "a copy, as a reply is";
  // The load carries the fake's current state, including the 37 set by the earlier request, and
  // not a fresh player.
  EXPECT_EQ(l->value.player->userInfo.stamina.value, 37);
  {
    // On the wire the reply's data is the loaded data record, no outcome.
    const auto bytes = WireBase64::decode(f.remote->wire()->lastReply().body);
    ASSERT_TRUE(bytes);
    // Undoes the framing by hand, Base64 first and MessagePack second, to look at the reply itself
    // and not at what the client half made of it. The last reply is the load's, since no request
    // has followed it.
    const auto reply = vavuzav::registry::parseMessagePack(*bytes);
    const auto* data = reply.member("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->member("outcome"), nullptr);
    EXPECT_NE(data->member("abortedQuests"), nullptr);
    EXPECT_NE(data->member("player"), nullptr);
  }

  // A request spoiled on the way changes nothing and reaches the logic as
  // the client's failure.
  f.clearDelivered();
  // Armed after the load is finished and directly before the call it is meant for, because it
  // spoils whichever request comes next.
  f.remote->wire()->corruptNextParam();
  f.remote->debugSetStamina(5);
  f.h->frames(2);
  // Still 37 and not 5: the request was refused before the operation could touch the player.
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, 37);
  // The failure comes alone, with neither a news flag nor a common block ahead of it.
  ASSERT_EQ(f.kinds, (std::vector<std::string>{"RemoteCommon"}));
  const auto error = f.errors().at(0);
  ASSERT_TRUE(error->kind.is<RemoteErrorKind::FailureResult>());
  EXPECT_EQ(error->kind.getIf<RemoteErrorKind::FailureResult>()->code.value, 209);
}

// What reached the logic, failures by their code.
std::vector<std::string> seen(const FramedFixture& f) {
  // One text for each delivery, in order. The loop drops a news flag that stands directly before a
  // failure: flag, "failure 2366", X becomes "failure 2366", X. After the erase, i moves past the
  // failure, which is no flag itself, so nothing is missed. The bound i + 1 < size also covers an
  // empty list, where size - 1 would wrap around.
  std::vector<std::string> out = f.texts();
  // The in-process fake sends the news flag before it knows the answer
  // failed; a failed reply brings the real reader none.
  for (std::size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i].starts_with("NewsInterruptFlag") && out[i + 1].starts_with("failure ")) out.erase(out.begin() + i);
  return out;
}

// Each operation over the wire reaches the logic exactly as when answered in
// process: the same inputs with the same values, in the same order (a
// failure: the same result code).
TEST(DummyRemoteWire, OperationsOverTheWireDeliverWhatTheyDeliverInProcess) {
  using World = DummyRemoteWorld;
  using P = common::data::shop::ProductIdKind;
  const struct {
    const char* name;
    // A plain function pointer, so the rows' lambdas can capture nothing. Whatever a row needs it
    // makes itself, which lets the same row run unchanged on both fixtures.
    void (*call)(FramedFixture&);
    // How many requests the wire must have recorded, one for each operation the row calls, whether
    // it succeeds or fails.
    std::size_t requests;
  } cases[] = {
      {"quest start and finish",
       [](FramedFixture& f) {
         auto start = f.entrance<SC::QuestStartRemote>();
         auto finish = f.entrance<SC::QuestFinishRemote>();
         // The entrances have to be running before outcomes can be delivered to them, so a frame
         // passes between making them and the first call.
         f.h->frame();
         f.remote->questStart(start, {}, 1, lang::None, false, false);
         f.remote->questFinish(finish, {}, {});
       },
       2},
      {"ten gacha draws",
       [](FramedFixture& f) {
         auto d = f.entrance<SC::GachaRemote>();
         f.h->frame();
         // The draws are random, yet both fixtures must draw the same. They differ just in the
         // framed flag, so they share the seed; an extra use of the random source on one path
         // would make this row fail.
         f.remote->gachaExec(d, 1, World::kGachaTenDrawKind, 0);
       },
       1},
      {"a purchase and a sale",
       [](FramedFixture& f) {
         auto buy = f.entrance<SC::ShopBuyRemote>();
         auto sell = f.entrance<SC::ItemSellRemote>();
         f.h->frame();
         f.remote->shopBuy(buy, P{P::GeneralShopProduct{}}, 3);
         // Depends on the purchase before it: three of item 0 are bought and two sold, which
         // leaves one for the comparison of the players.
         f.remote->itemSell(sell, 0, 2);
       },
       2},
      {"a sale of an item not held fails", [](FramedFixture& f) { f.remote->itemSell(nullptr, 42, 1); }, 1},
      {"the mailbox and a present",
       [](FramedFixture& f) {
         auto d = f.entrance<SC::MailRemote>();
         f.h->frame();
         f.remote->mailIndex(d);
         f.remote->mailReceive(d, 2);
       },
       2},
      {"a box gacha's boxes, a draw, a reset and a close",
       [](FramedFixture& f) {
         auto list = f.entrance<SC::BoxGachaGetBoxListRemote>();
         auto exec = f.entrance<SC::BoxGachaExecRemote>();
         auto reset = f.entrance<SC::BoxGachaResetRemote>();
         auto close = f.entrance<SC::BoxGachaCloseRemote>();
         f.h->frame();
         f.remote->boxGachaGetBoxList(list, 7);
         f.remote->boxGachaExec(exec, 7, 1, 1);
         f.remote->boxGachaReset(reset, 7, 1);
         f.remote->boxGachaClose(close, 7, 1);
       },
       4},
      {"presents received all, items used, an over-limit refused",
       [](FramedFixture& f) {
         auto mail = f.entrance<SC::MailRemote>();
         auto use = f.entrance<SC::ItemUseItemRemote>();
         auto over = f.entrance<SC::CharacterOverLimitRemote>();
         f.h->frame();
         // Comes first because present 2 holds the three of item 11 of which the next call uses
         // two. Without it that call would fail for want of items, and the row would no longer
         // cover a successful use.
         f.remote->mailReceiveAll(mail, {1, 2});
         f.remote->itemUseItem(use, {{11, 2}}, {});
         // The fresh player has no stack of this character and no item is offered, so the call is
         // refused. The row thus covers successes and a failure in one sequence.
         f.remote->characterOverLimit(over, 1001, false, 1, lang::None);
       },
       3},
      {"an upgrade of equipment not held, a co-op quest finished",
       [](FramedFixture& f) {
         auto upgrade = f.entrance<SC::EquipmentUpgrade>();
         auto finish = f.entrance<SC::QuestFinishRemote>();
         f.h->frame();
         f.remote->equipmentUpgrade(upgrade, 7, true, lang::None, 1);
         // The co-op finish reports through the same kind of entrance as the ordinary quest
         // finish.
         f.remote->multiBattleQuestFinish(finish, {}, {});
       },
       2},
      {"the debug operations and the header call",
       [](FramedFixture& f) {
         f.remote->debugAddItem(1001, 5);
         f.remote->debugSetStamina(9);
         f.remote->toolGetHeaderResponse();
         // Takes part in the request count although the fake offers no served operation for its
         // endpoint, as the last test shows.
         f.remote->gameActiveState(false);
       },
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two fresh fakes for each row, so both start from the same player and the same random state.
    FramedFixture framed, inProcess(false);
    c.call(framed);
    c.call(inProcess);
    framed.h->frames(3);
    inProcess.h->frames(3);
    EXPECT_EQ(framed.remote->wire()->requests().size(), c.requests);
    // Two lists that are both empty would compare equal; this makes sure that there was something
    // to compare.
    EXPECT_NE(inProcess.deliveredCount(), 0u);
    EXPECT_EQ(seen(framed), seen(inProcess));
    // Compares the players as well, since a request read wrongly could change the record without
    // showing in the deliveries.
    EXPECT_TRUE(DummyPlayerChanges::between(framed.remote->player(), inProcess.remote->player()).empty());
  }
}

// Every neutral answer over the wire: its request reaches the server half
// and its reply reads back into what the in-process answer delivers (the
// outcomes too: an entrance-less call still reads the reply's outcome).
TEST(DummyRemoteWire, EveryNeutralAnswerReadsBackAsInProcess) {
  // The arguments are empty values and the entrances null, so the rows test that each request can
  // be written and its reply read, not what an operation does with real input. An operation added
  // with a neutral answer needs a row here to be covered.
  const struct {
    const char* name;
    void (*call)(DummyRemote&);
  } cases[] = {
      {"multiBattleQuestShareRoom", [](DummyRemote& r) { r.multiBattleQuestShareRoom({}, {}, {}); }},
      {"attentionLogger", [](DummyRemote& r) { r.attentionLogger({}); }},
      {"bonusShown", [](DummyRemote& r) { r.bonusShown(); }},
      {"agreementAgree", [](DummyRemote& r) { r.agreementAgree(nullptr, {}); }},
      {"toolAgreement", [](DummyRemote& r) { r.toolAgreement(nullptr); }},
      {"toolUserReset", [](DummyRemote& r) { r.toolUserReset(nullptr); }},
      {"tutorialFinishTrigger", [](DummyRemote& r) { r.tutorialFinishTrigger({}); }},
      {"questPlayContinue", [](DummyRemote& r) { r.questPlayContinue(nullptr, {}); }},
      {"questAbort", [](DummyRemote& r) { r.questAbort(nullptr, {}); }},
      {"storyQuestFinish", [](DummyRemote& r) { r.storyQuestFinish(nullptr, {}, {}); }},
      {"storyQuestFinishWithSkip", [](DummyRemote& r) { r.storyQuestFinishWithSkip({}, {}); }},
      {"rankingEventGetSummary", [](DummyRemote& r) { r.rankingEventGetSummary(nullptr, {}, {}); }},
      {"rankingEventReceiveReward", [](DummyRemote& r) { r.rankingEventReceiveReward(nullptr, {}); }},
      {"multiBattleQuestCreateRoom", [](DummyRemote& r) { r.multiBattleQuestCreateRoom(nullptr, {}, {}); }},
      {"multiBattleQuestGetRooms", [](DummyRemote& r) { r.multiBattleQuestGetRooms(nullptr, {}, {}, {}); }},
      {"multiBattleQuestSearchRoom", [](DummyRemote& r) { r.multiBattleQuestSearchRoom(nullptr, {}); }},
      {"multiBattleQuestVerifyAccessToken", [](DummyRemote& r) { r.multiBattleQuestVerifyAccessToken(nullptr, {}); }},
      {"multiBattleQuestRestoreRoom", [](DummyRemote& r) { r.multiBattleQuestRestoreRoom(nullptr, {}, {}); }},
      {"multiBattleQuestDisbandRoom", [](DummyRemote& r) { r.multiBattleQuestDisbandRoom({}); }},
      {"multiBattleQuestPrepare", [](DummyRemote& r) { r.multiBattleQuestPrepare(nullptr, {}, {}, {}, {}); }},
      {"multiBattleQuestSelectRoom", [](DummyRemote& r) { r.multiBattleQuestSelectRoom(nullptr, {}, {}, {}, {}); }},
      {"multiBattleQuestStart", [](DummyRemote& r) { r.multiBattleQuestStart(nullptr, {}, {}, {}, {}, {}, {}, {}); }},
      {"tutorialUpdateStep", [](DummyRemote& r) { r.tutorialUpdateStep(nullptr, {}); }},
      {"trialReadingFinish", [](DummyRemote& r) { r.trialReadingFinish(nullptr, {}, {}); }},
      {"optionUpdate", [](DummyRemote& r) { r.optionUpdate({}); }},
      {"characterAddCharacterFromTown", [](DummyRemote& r) { r.characterAddCharacterFromTown(nullptr, {}); }},
      {"characterBulkOverLimit", [](DummyRemote& r) { r.characterBulkOverLimit(nullptr); }},
      {"characterLearnManaNode", [](DummyRemote& r) { r.characterLearnManaNode(nullptr, {}); }},
      {"characterOpenManaBoard", [](DummyRemote& r) { r.characterOpenManaBoard(nullptr, {}, {}); }},
      {"characterReceiveBondToken", [](DummyRemote& r) { r.characterReceiveBondToken(nullptr, {}, {}); }},
      {"characterSetAbilitySoul", [](DummyRemote& r) { r.characterSetAbilitySoul(nullptr, {}, {}, {}); }},
      {"characterRemoveAbilitySoul", [](DummyRemote& r) { r.characterRemoveAbilitySoul(nullptr, {}, {}); }},
      {"characterSetProtection", [](DummyRemote& r) { r.characterSetProtection({}, {}); }},
      {"expodCharacterToExp", [](DummyRemote& r) { r.expodCharacterToExp(nullptr, {}); }},
      {"expodInjectExp", [](DummyRemote& r) { r.expodInjectExp(nullptr, {}, {}); }},
      {"expodStackToExp", [](DummyRemote& r) { r.expodStackToExp(nullptr, {}, {}); }},
      {"equipmentSetProtection", [](DummyRemote& r) { r.equipmentSetProtection({}, {}); }},
      {"crazyGachaResultSaveRealRemote", [](DummyRemote& r) { r.crazyGachaResultSaveRealRemote(nullptr, {}); }},
      {"crazyGachaResultSelectRealRemote", [](DummyRemote& r) { r.crazyGachaResultSelectRealRemote(nullptr, {}, {}); }},
      {"shopGetSalesList", [](DummyRemote& r) { r.shopGetSalesList(nullptr, {}, {}); }},
      {"shopRecoverStamina", [](DummyRemote& r) { r.shopRecoverStamina(nullptr); }},
      {"exchangeStarCrumb", [](DummyRemote& r) { r.exchangeStarCrumb(nullptr, {}); }},
      {"exchangeRecuritMedal", [](DummyRemote& r) { r.exchangeRecuritMedal(nullptr, {}); }},
      {"exchangeBondToken", [](DummyRemote& r) { r.exchangeBondToken(nullptr, {}); }},
      {"exchangeGetBondTokenExchangeList", [](DummyRemote& r) { r.exchangeGetBondTokenExchangeList(nullptr); }},
      {"specialExchangeBuyTicket", [](DummyRemote& r) { r.specialExchangeBuyTicket(nullptr, {}); }},
      {"specialExchangeExchangeCharacter", [](DummyRemote& r) { r.specialExchangeExchangeCharacter(nullptr, {}, {}); }},
      {"specialExchangeExchangeEquipment", [](DummyRemote& r) { r.specialExchangeExchangeEquipment(nullptr, {}, {}); }},
      {"paymentItemList", [](DummyRemote& r) { r.paymentItemList(nullptr); }},
      {"paymentDetailItems", [](DummyRemote& r) { r.paymentDetailItems(nullptr); }},
      {"paymentUpdateBirthDay", [](DummyRemote& r) { r.paymentUpdateBirthDay(nullptr, {}); }},
      {"growthFundReceiveBonus", [](DummyRemote& r) { r.growthFundReceiveBonus(nullptr, {}); }},
      {"getPayRebate", [](DummyRemote& r) { r.getPayRebate(nullptr); }},
      {"getGift", [](DummyRemote& r) { r.getGift(nullptr, {}); }},
      {"missionGetMissionProgress", [](DummyRemote& r) { r.missionGetMissionProgress(nullptr, {}); }},
      {"historyReceive", [](DummyRemote& r) { r.historyReceive(nullptr, {}); }},
      {"newsIndex", [](DummyRemote& r) { r.newsIndex(nullptr, {}, {}, {}); }},
      {"newsGetInfo", [](DummyRemote& r) { r.newsGetInfo(nullptr, {}, {}); }},
      {"newsLatestForced", [](DummyRemote& r) { r.newsLatestForced(nullptr); }},
      {"comicGetList", [](DummyRemote& r) { r.comicGetList(nullptr, {}, {}); }},
      {"profileGetProfile", [](DummyRemote& r) { r.profileGetProfile(nullptr, {}); }},
      {"profileRename", [](DummyRemote& r) { r.profileRename(nullptr, {}); }},
      {"profileUpdateComment", [](DummyRemote& r) { r.profileUpdateComment(nullptr, {}); }},
      {"profileUpdateDegree", [](DummyRemote& r) { r.profileUpdateDegree(nullptr, {}); }},
      {"profileGetDegreeList", [](DummyRemote& r) { r.profileGetDegreeList(nullptr); }},
      {"followLists", [](DummyRemote& r) { r.followLists(nullptr); }},
      {"followAdd", [](DummyRemote& r) { r.followAdd(nullptr, {}); }},
      {"followDelete", [](DummyRemote& r) { r.followDelete(nullptr, {}); }},
      {"followSearchId", [](DummyRemote& r) { r.followSearchId(nullptr, {}); }},
      {"followSearchTwitter", [](DummyRemote& r) { r.followSearchTwitter(nullptr, {}); }},
      {"takeOverRegisterGetTakeOverSetting", [](DummyRemote& r) { r.takeOverRegisterGetTakeOverSetting(nullptr); }},
      {"takeOverRegisterRegisterTakeOverData",
       [](DummyRemote& r) { r.takeOverRegisterRegisterTakeOverData(nullptr, {}); }},
      {"takeOverGetUserDataByTakeOverData",
       [](DummyRemote& r) { r.takeOverGetUserDataByTakeOverData(nullptr, {}, {}); }},
      {"takeOverTakeOverByTakeOverData", [](DummyRemote& r) { r.takeOverTakeOverByTakeOverData(nullptr, {}, {}); }},
      {"oAuthRequestToken", [](DummyRemote& r) { r.oAuthRequestToken(nullptr, {}); }},
      {"oAuthAccessToken", [](DummyRemote& r) { r.oAuthAccessToken(nullptr, {}, {}); }},
      {"twitterOAuthAuthenticate", [](DummyRemote& r) { r.twitterOAuthAuthenticate({}, {}); }},
      {"usersShow", [](DummyRemote& r) { r.usersShow(nullptr, {}); }},
      {"friendsIds", [](DummyRemote& r) { r.friendsIds(nullptr, {}, {}); }},
      {"followersIds", [](DummyRemote& r) { r.followersIds(nullptr, {}, {}); }},
      {"snsGet", [](DummyRemote& r) { r.snsGet(nullptr, {}); }},
      {"feedbackSuggest", [](DummyRemote& r) { r.feedbackSuggest(nullptr, {}); }},
      {"feedbackFinish", [](DummyRemote& r) { r.feedbackFinish(nullptr); }},
      {"partyEdit", [](DummyRemote& r) { r.partyEdit({}); }},
      {"equipmentSellEquipment", [](DummyRemote& r) { r.equipmentSellEquipment(nullptr, {}); }},
      {"equipmentSellStack", [](DummyRemote& r) { r.equipmentSellStack(nullptr, {}, {}); }},
      {"missionUpdateMissionProgress", [](DummyRemote& r) { r.missionUpdateMissionProgress({}); }},
      {"takeOverRegisterRegisterSocialAccount",
       [](DummyRemote& r) { r.takeOverRegisterRegisterSocialAccount(nullptr, {}); }},
      {"takeOverRegisterDisableSocialAccount",
       [](DummyRemote& r) { r.takeOverRegisterDisableSocialAccount(nullptr, {}); }},
      {"takeOverGetUserDataBySocialAccount", [](DummyRemote& r) { r.takeOverGetUserDataBySocialAccount(nullptr, {}); }},
      {"takeOverTakeOverBySocialAccount", [](DummyRemote& r) { r.takeOverTakeOverBySocialAccount(nullptr, {}); }},
      {"snsUpdateTwitter", [](DummyRemote& r) { r.snsUpdateTwitter(nullptr, {}); }},
      {"paymentStart", [](DummyRemote& r) { r.paymentStart(nullptr, {}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FramedFixture framed, inProcess(false);
    c.call(*framed.remote);
    c.call(*inProcess.remote);
    framed.h->frames(2);
    inProcess.h->frames(2);
    // Must hold before the last reply is read: with no request recorded there would be no reply to
    // look at.
    ASSERT_EQ(framed.remote->wire()->requests().size(), 1u);
    // This is the HTTP status of the transport, separate from the result code inside the reply.
    EXPECT_EQ(framed.remote->wire()->lastReply().status, 200);
    EXPECT_EQ(seen(framed), seen(inProcess));
  }
}

// Behind a server that decoded the request: the fake's own operation for
// the endpoint answers the record, with what its wire's server half would
// frame, and nothing reaches the logic (the server frames the reply).
TEST(DummyRemoteWire, ServesADecodedRequestByTheFakesOwnOperation) {
  FramedFixture f;
  // Receives the reason when serve gives back nothing; it is streamed into the assertions so that
  // a refusal explains itself.
  std::string why;
  // A body as a client writes it, with the viewer id a client adds.
  ValueTree body = staminaBody(42);
  // The id is deliberately unlike the wire's own, and the request is served all the same: the
  // extra member does not stop the record from being read.
  body.asObject().emplace_back("viewer_id", ValueTree::integer(5));
  // Answers within the call, with no frame in between, which is why the player can be checked
  // right below.
  const auto served = f.remote->serve("debug/set_stamina", body, why);
  ASSERT_TRUE(served.isSome()) << why;
  EXPECT_EQ(served.get().resultCode, 1);
  EXPECT_FALSE(served.get().stall);
  EXPECT_TRUE(served.get().servertime.isSome());
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, 42);
  // The data is what would stand under "data" in a framed reply, so the common block's members are
  // found at its top level.
  const ValueTree* user = served.get().data.member("user_info");
  ASSERT_NE(user, nullptr);
  ASSERT_NE(user->member("stamina"), nullptr);
  // Gives anything still waiting the time to arrive; without these frames the empty list below
  // would prove nothing.
  f.h->frames(2);
  EXPECT_TRUE(f.kinds.empty());
  // serve goes past the fake's own wire even when that is switched on, so its request log stays
  // empty.
  EXPECT_TRUE(f.remote->wire()->requests().empty());

  // The sign-up and the load, by the same rules as in process.
  ASSERT_TRUE(f.remote->serve("tool/signup", ValueTree::object(), why).isSome()) << why;
  const auto loaded = f.remote->serve("load/index", ValueTree::object(), why);
  ASSERT_TRUE(loaded.isSome()) << why;
  EXPECT_NE(loaded.get().data.member("player"), nullptr);
}

TEST(DummyRemoteWire, ServesFaultsAndSaysWhatItDoesNotServe) {
  FramedFixture f;
  std::string why;
  // Faults are named by operation while requests come by endpoint: "initialize" is reached through
  // tool/signup and "load" through load/index. A fault without a code stands for a time-out, one
  // with a code for a reply of that code.
  f.remote->injectFault({"initialize", lang::None});
  f.remote->injectFault({"load", lang::Some<lang::Int>(101)});
  const auto held = f.remote->serve("tool/signup", ValueTree::object(), why);
  ASSERT_TRUE(held.isSome()) << why;
  // The time-out is a present answer marked as stalled, not an empty one, so the caller can tell a
  // reply to be held back from a request that was not served.
  EXPECT_TRUE(held.get().stall);
  const auto maintenance = f.remote->serve("load/index", ValueTree::object(), why);
  ASSERT_TRUE(maintenance.isSome()) << why;
  EXPECT_EQ(maintenance.get().resultCode, 101);
  // The next ones are answered.
  EXPECT_EQ(f.remote->serve("load/index", ValueTree::object(), why).get().resultCode, 1);

  // Nothing comes back in two different cases, told apart by the reason: an endpoint that no
  // operation has, and one whose operation is known but not served.
  EXPECT_TRUE(f.remote->serve("no/such_endpoint", ValueTree::object(), why).isNone());
  EXPECT_EQ(why, "no operation has the endpoint no/such_endpoint");
  EXPECT_TRUE(f.remote->serve("tool/game_active_state", ValueTree::object(), why).isNone());
  EXPECT_EQ(why, "the fake server does not serve gameActiveState (tool/game_active_state)");
  // A request whose record does not read changes nothing.
  const ValueTree bad = ValueTree::object({{"stamina", ValueTree::text("many")}});
  // The member has the right name but holds text where the record has an integer, so reading fails
  // before the operation runs.
  EXPECT_TRUE(f.remote->serve("debug/set_stamina", bad, why).isNone());
  // Looks for the leading part alone, because the reader's own explanation follows it.
  EXPECT_NE(why.find("debugSetStamina: the request does not read: "), std::string::npos) << why;
  // 100 is the stamina this fake started with; neither the faults nor the refused requests above
  // have moved it.
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, 100);
}

}  // namespace
}  // namespace vavuzav::context::remote::dummy
