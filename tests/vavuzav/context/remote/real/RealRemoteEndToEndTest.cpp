// The real server client end to end, one family of operations each: the
// operation's request goes through the real transport, the framing and the
// integrity hash, the queue, to the loopback game server on 127.0.0.1,
// which answers by the API table's endpoint; the answer is checked, read
// into its typed record, its common block sent to the root entrance and the
// outcome to the caller's entrance, in call order. A failure cancels what is
// queued behind it, so a call after an expected failure waits for it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lang/Enum.hpp"
#include "platform/http/CurlTransport.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "support/testserver/LoopbackServer.hpp"
#include "vavuzav/common/data/cooperation/RoomEstablisherInfo.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/config/kind/PublishTargetKind.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/support/RootRecorder.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/SelectedRoom.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverBySocialAccount/TakeOverTakeOverBySocialAccountRemoteInput.hpp"

namespace {

using namespace vavuzav::context::remote;
using vavuzav::registry::ValueTree;
using vztest::LoopbackReply;
using vztest::LoopbackRequest;

// Together with kPause this bounds waitFor: 4000 frames with 1 ms pauses, so about four seconds of
// pausing before a wait counts as failed.
constexpr int kFrames = 4000;
constexpr std::chrono::milliseconds kPause{1};

// Writes each input's constructor name to a shared log, prefixed.
template <class In>
struct Recorder final : vavuzav::context::input::HookEntrance<In> {
  // Holds a pointer to the caller's log, which must outlive the recorder. Recorders with different
  // prefixes share one log, and that is how the tests see the order across entrances.
  Recorder(std::vector<std::string>& log, std::string prefix) : log(&log), prefix(std::move(prefix)) {}
  void ready(In input, lang::SourcePos) override { take(std::move(input)); }
  void readyWithHandler(In input, std::function<void()> h, lang::SourcePos) override {
    take(std::move(input));
    // Called straight after the input is kept, so anything the handler logs comes after this
    // entry.
    h();
  }
  void instant(In input, lang::SourcePos) override { take(std::move(input)); }
  void instantWithHandler(In input, std::function<void()> h, lang::SourcePos) override {
    take(std::move(input));
    h();
  }
  void take(In input) {
    // The name is read before the input is moved into got; in the other order it would be read
    // from a moved-from value.
    log->push_back(prefix + std::string(lang::constructorName(input)));
    got.push_back(std::move(input));
  }
  std::vector<std::string>* log;
  std::string prefix;
  std::vector<In> got;
};

// What the server answers for an endpoint: result code and data.
struct Script {
  // Result code 1 is success, so a default Script is a success with empty data.
  lang::Int code = 1;
  ValueTree data = ValueTree::object();
};

struct EndToEnd : ::testing::Test {
  // Members are destroyed in reverse order: remote goes before the harness whose queue it was
  // given, the server before the scripts and mutex its handler uses, and the transport last. Keep
  // that order when adding members.
  platform::http::CurlTransport net;
  // Guards scripts, which the test fills through script() while the server's handler takes from it
  // in answer().
  std::mutex scriptMutex;
  std::map<std::string, std::vector<Script>> scripts;  // answered in order, the last one repeated
  vztest::LoopbackServer server{[this](const LoopbackRequest& r) { return answer(r); }};
  vztest::RemoteQueueHarness h{net};
  std::vector<std::string> log;
  vztest::RootRecord root;  // what the root entrance got
  std::unique_ptr<real::RealRemote> remote;

  void SetUp() override {
    h.basePath = server.apiBase();
    // The account is put in place directly, so these tests start as a known player. The SignUp
    // fixture below covers getting one.
    h.useAccount(700001, "udid-e2e", "short-e2e");
    // The services send to the configuration's API path: the loopback
    // server's address, under a branch path.
    std::string host = server.apiBase();
    // The scheme has to go first, or the search for a slash would stop inside it. What remains,
    // such as "host:5000/x", is then cut to "host:5000".
    host = host.substr(std::string("http://").size());
    host = host.substr(0, host.find('/'));
    h.config.apiServer = vavuzav::config::kind::ApiServerKind::Custom{"http", host};
    // This becomes the first segment of the request path, as the "/e2e/api/index.php/quest/start"
    // check below shows.
    h.config.apiBranch = lang::Some(std::string("e2e"));
    real::RealRemoteWiring w;
    w.service.queue = h.queue.get();
    w.service.config = &h.config;
    // The root entrance writes to the same log as the callers' recorders, so one comparison checks
    // the order between them.
    w.service.root = vztest::rootRecorder(log, root);
    remote = std::make_unique<real::RealRemote>(*h.queue, std::move(w));
  }
  // Answers by the API table: an endpoint the contract does not know is a
  // test failure (result code 404 reaches the client as a failure result).
  LoopbackReply answer(const LoopbackRequest& r) {
    if (!api::RemoteApiTable::findEndpoint(r.endPoint)) return LoopbackReply::result(404);
    std::lock_guard lock(scriptMutex);
    // An endpoint without a script gets an empty list here, and the next line turns that into a
    // plain success.
    auto& queue = scripts[r.endPoint];
    // Taken as a copy, because the erase below would destroy the element a reference named.
    Script s = queue.empty() ? Script{} : queue.front();
    // With answers {4050, 1}, the first request gets 4050 and leaves {1}; later requests get 1,
    // which stays in place.
    if (queue.size() > 1) queue.erase(queue.begin());
    if (s.code != 1) return LoopbackReply::result(static_cast<int>(s.code), s.data);
    return LoopbackReply::success(r, s.data, 1.7e9);
  }
  void script(const std::string& endpoint, std::vector<Script> answers) {
    std::lock_guard lock(scriptMutex);
    // Replaces what was scripted for the endpoint, including answers not yet used.
    scripts[endpoint] = std::move(answers);
  }
  bool waitFor(const std::function<bool()>& done) {
    // Gives false when the frames run out. The tests assert on it and print the log, which shows
    // how far the calls got.
    return h.frameUntil(done, kFrames, kPause);
  }
};

TEST_F(EndToEnd, QuestStartThenStoryFinishWithTheCommonBlockFirst) {
  using Start = vavuzav::remote::quest::start::QuestStartRemoteInput;
  using Finish = vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput;
  // One data object carries both the operation's play_id and a common section, user_info. The test
  // checks that each reaches its own entrance.
  script("quest/start", {{1, ValueTree::object({{"play_id", ValueTree::text("play-77")},
                                                {"user_info", ValueTree::object({{"stamina", ValueTree::integer(20)}})}})}});
  script("quest/story_finish", {{4050, ValueTree::object()},
                                {1, ValueTree::object({{"story_join_character_id_list", ValueTree::array({ValueTree::integer(100001)})}})}});
  auto start = std::make_shared<Recorder<Start>>(log, "start ");
  auto finish = std::make_shared<Recorder<Finish>>(log, "finish ");
  using Quest = vavuzav::common::data::quest::id::SingleQuestIdKind;
  const Quest quest{Quest::Normal{vavuzav::common::data::quest::MainQuestCompositeId{10101}}};
  // A failure ends the queue's turn (what is queued behind it is cancelled),
  // so each call after one waits for it.
  remote->questStart(start, quest, 3, lang::None, false, true);
  // Queued directly behind the start, which succeeds and so does not cancel it. This call takes
  // the first scripted answer, 4050.
  remote->storyQuestFinish(finish, quest, 1);
  ASSERT_TRUE(waitFor([&] { return finish->got.size() == 1; })) << ::testing::PrintToString(log);
  remote->storyQuestFinish(finish, quest, 2);
  ASSERT_TRUE(waitFor([&] { return finish->got.size() == 2; })) << ::testing::PrintToString(log);
  // Each success gives the root two entries ahead of the caller's outcome, while the failure gives
  // only the outcome. Three calls therefore make 3 + 1 + 3 = 7 entries.
  EXPECT_EQ(log, (std::vector<std::string>{"root NewsInterruptFlag", "root ReceiveCommonResponse", "start Finished",
                                           "finish OutOfPeriodError", "root NewsInterruptFlag",
                                           "root ReceiveCommonResponse", "finish Finished"}));
  const auto& common = root.commonResponses.at(0);
  ASSERT_TRUE(common.user_info.isSome() && common.user_info.get().stamina.isSome());
  EXPECT_EQ(common.user_info.get().stamina.get().value, 20);
  const auto* started = start->got[0].getIf<Start::Finished>();
  ASSERT_NE(started, nullptr);
  // tie() exposes the constructor's fields by position, and index 1 is the play id. Reordering the
  // fields would break this line.
  EXPECT_EQ(std::get<1>(started->tie()).value, "play-77");
  // Index 1, because got[0] is the OutOfPeriodError of the first attempt.
  const auto* finished = finish->got[1].getIf<Finish::Finished>();
  ASSERT_NE(finished, nullptr);
  const auto& joined = std::get<0>(finished->tie()).story_join_character_id_list;
  ASSERT_TRUE(joined.isSome());
  EXPECT_EQ(joined.get().at(0).value, 100001);
  // The request bodies, as the contract's records.
  const auto first = server.requests().at(0);
  EXPECT_EQ(first.path, "/e2e/api/index.php/quest/start");
  EXPECT_EQ(first.endPoint, "quest/start");
  EXPECT_TRUE(first.paramValid);
  EXPECT_EQ(first.body.member("party_id")->asInt(), 3);
  // The last argument of questStart was true and the one before it false, so swapping the two
  // would show here.
  EXPECT_TRUE(first.body.member("auto_play")->asBool());
  // One start and two finishes; a request sent again by itself would raise the count.
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(EndToEnd, GachaDrawGivesTheDrawnCharacters) {
  using Out = vavuzav::remote::gacha::GachaRemoteInput;
  // The first answer, 1351, becomes GachaInvalidPeriodError, and the second draws a single
  // character.
  script("gacha/exec",
         {{1351, ValueTree::object()},
          {1, ValueTree::object({{"draw", ValueTree::array({ValueTree::object({{"character_id", ValueTree::integer(100005)},
                                                                               {"entry_count", ValueTree::integer(1)},
                                                                               {"movie_id", ValueTree::text("movie-2")},
                                                                               {"seed", ValueTree::integer(99)}})})}})}});
  auto out = std::make_shared<Recorder<Out>>(log, "gacha ");
  remote->gachaExec(out, 30001, 1, 2);
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 1; })) << ::testing::PrintToString(log);
  // The same call as before, so the different outcome comes from the scripted answer alone.
  remote->gachaExec(out, 30001, 1, 2);
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 2; })) << ::testing::PrintToString(log);
  EXPECT_EQ(log, (std::vector<std::string>{"gacha GachaInvalidPeriodError", "root NewsInterruptFlag",
                                           "root ReceiveCommonResponse", "gacha GachaExec"}));
  const auto* exec = out->got[1].getIf<Out::GachaExec>();
  ASSERT_NE(exec, nullptr);
  // The character ids are picked out of the draw entries into a list of their own, here one id for
  // one entry.
  const auto& ids = std::get<2>(exec->tie());
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].value, 100005);
  EXPECT_EQ(server.requests().at(0).body.member("gacha_id")->asInt(), 30001);
}

TEST_F(EndToEnd, ShopPurchaseAnswersItsPeriodErrorsAsOutcomes) {
  using Out = vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  // In order these become ShopPeriodError, ShopStepOverDay and Finished.
  script("shop/buy", {{2053, ValueTree::object()}, {3010, ValueTree::object()}, {1, ValueTree::object()}});
  auto out = std::make_shared<Recorder<Out>>(log, "shop ");
  using Product = vavuzav::common::data::shop::ProductIdKind;
  const Product product{Product::GeneralShopProduct{vavuzav::master::generated::GeneralShopProductId{7}}};
  // One call at a time, since a failure would cancel calls queued behind it. After call i the
  // recorder holds i + 1 outcomes.
  for (std::size_t i = 0; i < 3; ++i) {
    remote->shopBuy(out, product, 5);
    ASSERT_TRUE(waitFor([&] { return out->got.size() == i + 1; })) << ::testing::PrintToString(log);
  }
  // The two refused purchases leave nothing at the root: they are outcomes of the operation, not
  // common errors.
  EXPECT_EQ(log, (std::vector<std::string>{"shop ShopPeriodError", "shop ShopStepOverDay", "root NewsInterruptFlag",
                                           "root ReceiveCommonResponse", "shop Finished"}));
  const auto* bought = out->got[2].getIf<Out::Finished>();
  ASSERT_NE(bought, nullptr);
  // The scripted answer has no data, so the 5 can come only from the call's own argument.
  EXPECT_EQ(std::get<1>(bought->tie()), 5);
}

TEST_F(EndToEnd, MailReadAndAFailureNoOperationAnswersGoesToTheRoot) {
  using Out = vavuzav::remote::mail::MailRemoteInput;
  // The second answer, 2001, has no outcome of its own among the mail inputs, so it is expected at
  // the root as RemoteCommon.
  script("mail/receive", {{1, ValueTree::object({{"auto_sale_expired_mail", ValueTree::boolean(false)},
                                                 {"dispose_expired_mail", ValueTree::boolean(true)},
                                                 {"mail_arrived", ValueTree::boolean(false)}})},
                          {2001, ValueTree::object()}});
  auto out = std::make_shared<Recorder<Out>>(log, "mail ");
  remote->mailReceive(out, 8001);
  // Can be queued at once because the call ahead of it succeeds.
  remote->mailReceive(out, 8002);
  // Waits on the log and not on out, since the second call brings nothing to the mail entrance:
  // three entries for the success and one for the failure.
  ASSERT_TRUE(waitFor([&] { return log.size() == 4; })) << ::testing::PrintToString(log);
  EXPECT_EQ(log, (std::vector<std::string>{"root NewsInterruptFlag", "root ReceiveCommonResponse", "mail ReceiveFinished",
                                           "root RemoteCommon"}));
  const auto* read = out->got[0].getIf<Out::ReceiveFinished>();
  ASSERT_NE(read, nullptr);
  // The reply names no mail, so the id is the one the call was made with.
  EXPECT_EQ(std::get<0>(read->tie()).value, 8001);
  EXPECT_TRUE(std::get<2>(read->tie()).dispose_expired_mail);
  const auto& common = root.commonResponses.at(0);
  // A false that was sent is Some(false), distinct from the None of a section that was left out.
  ASSERT_TRUE(common.mail_arrived.isSome());
  EXPECT_FALSE(common.mail_arrived.get());
}

TEST_F(EndToEnd, ProfileRenameRefusedByTheWordFilterThenAccepted) {
  using Out = vavuzav::remote::profile::rename::ProfileRenameRemoteInput;
  // Code 207 becomes NgWordError, which carries the refused name back to the caller.
  script("profile/rename", {{207, ValueTree::object()}, {1, ValueTree::object()}});
  auto out = std::make_shared<Recorder<Out>>(log, "rename ");
  remote->profileRename(out, "坏名字");
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 1; })) << ::testing::PrintToString(log);
  remote->profileRename(out, "Mira");
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 2; })) << ::testing::PrintToString(log);
  EXPECT_EQ(log, (std::vector<std::string>{"rename NgWordError", "root NewsInterruptFlag", "root ReceiveCommonResponse",
                                           "rename Finished"}));
  EXPECT_EQ(std::get<0>(out->got[0].getIf<Out::NgWordError>()->tie()), "坏名字");
  // The accepted name also comes from the call, as the reply's data is empty.
  EXPECT_EQ(std::get<0>(out->got[1].getIf<Out::Finished>()->tie()), "Mira");
  EXPECT_EQ(server.requests().at(1).body.member("name")->asText(), "Mira");
}

// A platform-account proof goes out as named members beside its account
// type code, so that a traced body masks the token and the signature.
TEST_F(EndToEnd, APlatformAccountProofIsSentAsNamedMembersWithItsTypeCode) {
  using Out = vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput;
  using Kind = vavuzav::remote::request::SocialAccountKind;
  script("take_over/take_over_by_social_account", {{1, ValueTree::object()}, {1, ValueTree::object()}});
  auto out = std::make_shared<Recorder<Out>>(log, "takeOver ");
  remote->takeOverTakeOverBySocialAccount(out, Kind::Apple{"p-9", "https://k", "sig", "salt", -3});
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 1; })) << ::testing::PrintToString(log);
  remote->takeOverTakeOverBySocialAccount(out, Kind::Google{"tok"});
  ASSERT_TRUE(waitFor([&] { return out->got.size() == 2; })) << ::testing::PrintToString(log);
  // Kept in a local because apple and google below are references into it.
  const auto sent = server.requests();
  ASSERT_EQ(sent.size(), 2U);
  const auto& apple = sent[0].body;
  // The timestamp was given as the number -3 and is compared in text form like the other members.
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"social_account_id", "p-9"}, {"public_key_url", "https://k"}, {"signature", "sig"}, {"salt", "salt"},
           {"timestamp", "-3"}}) {
    ASSERT_NE(apple.member(name), nullptr) << name;
    EXPECT_EQ(apple.member(name)->asText(), value) << name;
  }
  // The type code is 1 for Apple and 2 for Google. Members that belong to the other kind are left
  // out of the body altogether, so looking them up gives null.
  EXPECT_EQ(apple.member("social_account_type")->asInt(), 1);
  EXPECT_EQ(apple.member("id_token"), nullptr);
  const auto& google = sent[1].body;
  EXPECT_EQ(google.member("id_token")->asText(), "tok");
  EXPECT_EQ(google.member("social_account_type")->asInt(), 2);
  EXPECT_EQ(google.member("signature"), nullptr);
}

// An invitation check: an answer with a key offers the invitation, a
// failed check becomes the invitation system's own input and never the
// common error path, an answer without a key offers nothing.
TEST_F(EndToEnd, AnInvitationCheckOffersAnInvitationOrFailsIgnorably) {
  using Input = vavuzav::context::attention::AttentionInput;
  // The room the test expects back. The answer carries the same values as a tree, so the
  // comparison covers reading them.
  vavuzav::remote::multiBattleQuest::SelectedRoom room;
  room.roomNumber = {"500007"};
  room.establisherFollowState = {1};
  room.roomUrl = lang::Some(std::string("https://example.invalid/room/500007"));
  vavuzav::common::data::cooperation::RoomEstablisherInfo host;
  host.playerName = "Host 7";
  const auto tree = [](std::string_view type, const auto& value) {
    // Writes the value in the form registered under its type name. The lookup result is
    // dereferenced, so the type has to be registered.
    return vavuzav::registry::TypedSerializer().writeValue(*vavuzav::registry::SerializedTypeRegistry::lookup(type), value);
  };
  // The room as the room list sends it (its quest id in the registry's form).
  ValueTree roomTree = ValueTree::object(
      {{"establisherFollowState", ValueTree::number(1)},
       {"multiQuestId", tree(vavuzav::common::data::quest::id::MultiQuestIdKind::kTypeName, room.multiQuestId)},
       {"roomNumber", ValueTree::text("500007")},
       {"roomUrl", ValueTree::text("https://example.invalid/room/500007")}});
  // One answer for each of the three checks: an invitation, a failure, and a success without a
  // key.
  script("attention/check",
         {{1, ValueTree::object({{"attention_key", ValueTree::text("attention_0000007")},
                                 {"room", roomTree},
                                 {"establisher", tree(vavuzav::common::data::cooperation::RoomEstablisherInfo::kTypeName, host)},
                                 {"host_entry_time", ValueTree::number(1.7e9)}})},
          {2001, ValueTree::object()},
          {1, ValueTree::object()}});
  // Returns a copy of the inputs received so far, so a result kept from one call does not change
  // when more arrive.
  const auto attentionInputs = [&] { return root.attentionInputs; };
  remote->attentionCheck();
  ASSERT_TRUE(waitFor([&] { return attentionInputs().size() == 1; })) << ::testing::PrintToString(log);
  // Held in a local because offered points into it; a pointer into the lambda's temporary would
  // dangle.
  const auto first = attentionInputs();
  const auto* offered = first[0].getIf<Input::ReceiveMulti>();
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->p0.value, "attention_0000007");
  EXPECT_EQ(offered->p1, room);
  EXPECT_EQ(offered->p2.playerName, "Host 7");
  EXPECT_EQ(offered->p3.seconds, 1.7e9);

  remote->attentionCheck();
  ASSERT_TRUE(waitFor([&] { return attentionInputs().size() == 2; })) << ::testing::PrintToString(log);
  // The answer was 2001, the code that reaches the root as RemoteCommon when a mail call gets it.
  EXPECT_TRUE(attentionInputs()[1].is<Input::IgnorableRemoteError>());

  const std::size_t requests = server.requestCount();
  remote->attentionCheck();
  // This answer should produce no input to wait for, so the end of the call is read from the
  // request count and the empty queue.
  ASSERT_TRUE(waitFor([&] { return server.requestCount() == requests + 1 && h.queue->queuedCount() == 0; }));
  // The condition is constantly false, so all 20 frames run and a late input has time to show up
  // before the count is checked.
  h.frameUntil([] { return false; }, 20, kPause);
  EXPECT_EQ(attentionInputs().size(), 2u);
  // The log spans all three checks, so this also covers the failed one.
  for (const auto& line : log) EXPECT_NE(line, "root RemoteCommon");
}

// The account deletion tells its caller once the server has answered; the
// developer requests leave only where the configuration's publish target is
// Dev, in call order, to their debug endpoints.
TEST_F(EndToEnd, TheDeletionAnswersItsCallerAndDeveloperRequestsLeaveOnlyInDev) {
  int deleted = 0;
  remote->debugSetStamina(5);  // a release target: refused, nothing sent
  remote->deleteUser([&] { ++deleted; });
  // Checked before a frame has run: the callback must not fire while the request is merely queued.
  EXPECT_EQ(deleted, 0);
  ASSERT_TRUE(waitFor([&] { return deleted == 1; })) << ::testing::PrintToString(log);
  // The remote was wired with a pointer to this configuration, so the change reaches it without
  // building a new one.
  h.config.publishTarget = vavuzav::config::kind::PublishTargetKind::Dev{};
  remote->debugSetStamina(7);
  remote->debugQuestClear(vavuzav::common::data::quest::id::QuestIdGroupKind::Single{
      vavuzav::common::data::quest::id::SingleQuestIdKind{vavuzav::common::data::quest::id::SingleQuestIdKind::Ex{{2999999}}}});
  // The deletion and the two developer requests. These two take no entrance, so the server's count
  // is what tells they were sent.
  ASSERT_TRUE(waitFor([&] { return server.requests().size() == 3; }));
  const auto sent = server.requests();
  // The deletion is the first request, which proves that the earlier debugSetStamina(5) did not
  // leave.
  EXPECT_EQ(sent[0].endPoint, "tool/delete_user");
  EXPECT_EQ(sent[1].endPoint, "debug/set_stamina");
  EXPECT_EQ(sent[2].endPoint, "debug/quest_clear");
}

}  // namespace

namespace {

// initialize over the loopback server: the sign-up without an account, the
// login with the one it stored.
struct SignUp : ::testing::Test {
  platform::http::CurlTransport net;
  std::mutex mutex;
  // Sent back as the sign-up's result code unless it is 1. Set it before initialize(), because the
  // handler reads it when the request arrives.
  int signUpCode = 1;
  std::optional<double> signedUpViewerId = 880001;
  vztest::LoopbackServer server{[this](const LoopbackRequest& r) {
    std::lock_guard lock(mutex);
    if (r.endPoint == "tool/signup") {
      if (signUpCode != 1) return LoopbackReply::result(signUpCode);
      LoopbackReply reply;
      // The data holds just the short id; the viewer id goes beside it as the last argument of
      // record_, outside the data.
      reply.record = LoopbackReply::record_(1, ValueTree::object({{"short_udid", ValueTree::text("s-880")}}), 1.7e9,
                                            signedUpViewerId);
      return reply;
    }
    return LoopbackReply::success(r, ValueTree::object(), 1.7e9);
  }};
  vztest::RemoteQueueHarness h{net};
  std::vector<std::string> log;
  vztest::RootRecord root;
  std::vector<StoredAccount> stored;
  std::unique_ptr<real::RealRemote> remote;

  void SetUp() override {
    std::string host = server.apiBase().substr(std::string("http://").size());
    h.config.apiServer = vavuzav::config::kind::ApiServerKind::Custom{"http", host.substr(0, host.find('/'))};
    real::RealRemoteWiring w;
    w.service.queue = h.queue.get();
    w.service.config = &h.config;
    w.service.root = vztest::rootRecorder(log, root);
    // Given as a function and not as a value, so an account stored during the sign-up is found by
    // the next lookup.
    w.account = [this] { return h.account; };
    w.storeAccount = [this](StoredAccount a) {
      // Copies the account before the next line moves from it. stored keeps the history for
      // counting, while h.account is the current one.
      stored.push_back(a);
      h.account = lang::Some(std::move(a));
    };
    // A fixed device id, so the tests can look for it in the headers and in the stored account.
    w.newUdid = [] { return std::string("0f1e2d3c-udid"); };
    remote = std::make_unique<real::RealRemote>(*h.queue, std::move(w));
  }
  void initialize() {
    // Each callback leaves its own word in the log that the root also writes to, so the tests can
    // compare the whole sequence of the start-up.
    remote->initialize([this] { log.push_back("signed up"); }, [this] { log.push_back("logged in"); },
                       [this] { log.push_back("ready"); },
                       [this](const RemoteErrorPtr& e) { log.push_back("failed " + e->errorCode); }, nullptr);
  }
  bool waitFor(const std::function<bool()>& done) { return h.frameUntil(done, kFrames, kPause); }
};

TEST_F(SignUp, WithoutAnAccountTheDeviceSignsUpStoresItAndLaterRequestsCarryIt) {
  initialize();
  ASSERT_TRUE(waitFor([&] { return !log.empty() && log.back() == "ready"; })) << ::testing::PrintToString(log);
  // The answer's common block first, as for every request.
  EXPECT_EQ(log, (std::vector<std::string>{"root NewsInterruptFlag", "root ReceiveCommonResponse", "signed up",
                                           "logged in", "ready"}));
  const auto signup = server.requests().at(0);
  EXPECT_EQ(signup.endPoint, "tool/signup");
  EXPECT_TRUE(signup.paramValid);
  EXPECT_EQ(signup.header("UDID"), "0f1e2d3c-udid");
  // The server has not assigned a short id or a viewer id yet, so the header reads as empty and
  // the body has no viewer_id.
  EXPECT_EQ(signup.header("SHORT_UDID"), "");
  EXPECT_EQ(signup.body.member("viewer_id"), nullptr);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].viewerId, 880001);
  // The stored account joins two sources: the device id made locally by newUdid, and the short id
  // and viewer id from the reply.
  EXPECT_EQ(stored[0].udid.reveal(), "0f1e2d3c-udid");
  EXPECT_EQ(stored[0].shortUdid.reveal(), "s-880");

  // The next request names the player by the stored account.
  remote->toolGetHeaderResponse();
  // Waits for idle as well as for the second request, so nothing is still under way when
  // initialize() is called again below.
  ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2 && h.idle(); }));
  const auto next = server.requests().at(1);
  EXPECT_EQ(next.header("UDID"), "0f1e2d3c-udid");
  EXPECT_EQ(next.header("SHORT_UDID"), "s-880");
  ASSERT_NE(next.body.member("viewer_id"), nullptr);
  EXPECT_EQ(next.body.member("viewer_id")->asNumber(), 880001);
  EXPECT_TRUE(next.paramValid);

  // A second start logs in with it: nothing is sent, nothing stored again.
  log.clear();
  initialize();
  // Compared without running a frame, so the login with a stored account has to call back within
  // initialize() itself.
  EXPECT_EQ(log, (std::vector<std::string>{"logged in", "ready"}));
  // Gives a stray request 20 frames to go out before the count is compared: still the sign-up and
  // the header request.
  for (int i = 0; i < 20; ++i) h.frame();
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(stored.size(), 1u);
}

TEST_F(SignUp, AFailedSignUpStoresNothingAndReportsTheFailure) {
  signUpCode = 101;
  initialize();
  ASSERT_TRUE(waitFor([&] { return !log.empty(); })) << ::testing::PrintToString(log);
  // Runs on after the first entry, so a later callback or a second failure report would break the
  // size check below.
  for (int i = 0; i < 20; ++i) h.frame();
  ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the error
  // code after it unchecked.
  EXPECT_EQ(log[0].rfind("failed ", 0), 0u) << log[0];
  EXPECT_TRUE(stored.empty());
  EXPECT_TRUE(h.account.isNone());
}

}  // namespace
