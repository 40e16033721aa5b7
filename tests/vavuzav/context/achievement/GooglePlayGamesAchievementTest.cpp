// Google Play Games behind the achievement section, below the input
// gateway, over this machine's scripted game-services kit and account
// sign-in extension: the section's choice, the sign-in's one outcome per
// request (with its timer), the progress load and the reports one after
// another, the unmapped kit id, the id token and its error, the player id,
// and the handlers leaving with the section.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/GameServicesStandIn.hpp"
#include "platform/extension/GoogleIdStandIn.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "support/HookHarness.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/context/SectionCommand_/GetIdToken.hpp"
#include "vavuzav/context/SectionCommand_/SignInAchievement.hpp"
#include "vavuzav/context/SectionCommand_/SynchronizeAchievement.hpp"
#include "vavuzav/context/achievement/Achievement.hpp"
#include "vavuzav/context/achievement/EmptyAchievement.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/achievement/SynchronizeAchievementInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::achievement {
namespace {

using common::data::achievement::AchievementId;
using platform::extension::ExtensionHost;
using platform::extension::GameServicesStandIn;
using platform::extension::GoogleIdStandIn;
using Lines = std::vector<std::string>;

// Gives each game id its kit ids. The kit in these tests lists and receives the "gpg-" names, so
// the section needs these rows to translate in both directions, and a kit id without a row cannot
// be translated.
class GamesRecords final : public AchievementRecordsForAchievement {
 public:
  std::vector<AchievementId> getUnlockedAchievementIds() const override { return unlocked; }
  std::vector<AchievementRow> getAll() const override { return rows; }
  std::vector<AchievementId> unlocked;
  std::vector<AchievementRow> rows{{AchievementId{"a"}, "gpg-a", "gc-a"},
                                   {AchievementId{"b"}, "gpg-b", "gc-b"},
                                   {AchievementId{"c"}, "gpg-c", "gc-c"}};
};

// Hands the records to the section through the gear tree, in the same way as the holder of the
// scripted tests.
class GamesHolder final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit GamesHolder(std::shared_ptr<Achievement> section) : section(std::move(section)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<AchievementRecordsForAchievement>(records);
      tool.bookChild(this->section);
    });
  }
  std::shared_ptr<Achievement> section;
  std::shared_ptr<GamesRecords> records = std::make_shared<GamesRecords>();
};

// The device: the kit and the sign-in extension as the headless host
// registers them, the kit opened and started as the process start does.
struct GamesDevice {
  explicit GamesDevice(bool available = true) {
    // The delay timers, the class state and the extension host belong to the process and would
    // carry over from an earlier test, so all three are reset before anything is installed.
    jp::tenu::util::Delay::resetForTesting();
    GooglePlayGamesAchievement::resetClassState();
    ExtensionHost::clear();
    const auto installed = platform::extension::HeadlessExtensions::install(queue, {});
    kit = installed.gameServices;
    googleId = installed.googleId;
    // Set before the kit is initialised, so that its start already runs with the wanted
    // availability.
    kit->script.available = available;
    kitContext = ExtensionHost::create(GameServicesStandIn::kId, "");
    // The kit answers through the queue. No section listens when the queue is drained, so this
    // start leaves the class state uninitialised, and the last test has to initialise the kit
    // again to see it change.
    kitContext->call("initialize");
    // Its report comes before any section listens.
    queue.drain();
  }
  // Drops the events still queued and the timers still running, together with the process-wide
  // state, so that nothing left over is delivered in the next test.
  ~GamesDevice() {
    GooglePlayGamesAchievement::resetClassState();
    ExtensionHost::clear();
    queue.clear();
    jp::tenu::util::Delay::resetForTesting();
  }

  platform::EventQueue queue;
  std::shared_ptr<GameServicesStandIn> kit;
  std::shared_ptr<GoogleIdStandIn> googleId;
  std::shared_ptr<platform::extension::ExtensionContext> kitContext;
};

// One run of the game on a device. The device holds what lasts as long as the process, so a second
// client on the same device acts as a soft restart. The device is held by reference and must
// outlive the client.
struct GamesClient {
  explicit GamesClient(GamesDevice& d) : device(d) {
    // The candidate makes a new platform object over the device's shared kit context, so sections
    // that follow one another talk to the same kit.
    holder = std::make_shared<GamesHolder>(std::make_shared<Achievement>(
        [&d] { return std::make_shared<GooglePlayGamesAchievement>(d.kitContext, "client-1.apps.example"); }));
    harness = std::make_unique<vztest::HookHarness>(
        nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{holder});
    harness->begin();
  }
  Achievement& section() const { return *holder->section; }
  template <class C, class H>
  auto entrance(H handler) {
    // Makes a dispatcher for the command C around the handler and puts it below the section in the
    // gear tree before the request uses it.
    auto e = harness->provider().createHookDispatcher<C>(std::move(handler));
    holder->section->gearOutside().getImplement().addChild(e);
    return e;
  }
  void signIn() {
    // Each outcome is appended, so a request answered twice would leave two entries.
    section().signIn(entrance<SectionCommand_::SignInAchievement>(
        [this](const SignInAchievementInput& in) { outcomes.push_back(in); }));
  }
  std::vector<std::string> rootInputs(std::string_view constructor) const {
    std::vector<std::string> out;
    for (const auto& d : harness->deliveries) {
      // Looks for the name anywhere in the delivered text, so part of a constructor's name is
      // enough to match.
      if (d.input.find(constructor) != std::string::npos) out.push_back(d.input);
    }
    return out;
  }

  GamesDevice& device;
  std::shared_ptr<GamesHolder> holder;
  std::unique_ptr<vztest::HookHarness> harness;
  std::vector<SignInAchievementInput> outcomes;
};

// Matches a part of a line, so the expected text may leave out whatever stands before or after it.
bool logged(const vztest::NoteCapture& notes, const std::string& text) {
  for (const auto& line : notes.texts()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// Advances the delay timers by n frames without waiting in real time.
void steps(int n) {
  for (int i = 0; i < n; ++i) jp::tenu::util::Delay::step();
}

// The kit must be available and must also offer the service. Each of the first two rows takes away
// one of the two and must end with the empty platform.
TEST(GooglePlayGamesAchievement, TheSectionTakesItOnlyWhereTheKitOffersGooglePlayGames) {
  struct Case {
    bool available, service, chosen;
  };
  for (const auto& c : std::vector<Case>{{false, true, false}, {true, false, false}, {true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.available) + std::to_string(c.service));
    GamesDevice d(c.available);
    // Set after the kit's start but before the client exists, because the section makes its choice
    // from what the kit offers then.
    d.kit->script.googlePlayGames = c.service;
    GamesClient client(d);
    auto& chosen = client.section().platformAchievement();
    EXPECT_EQ(dynamic_cast<GooglePlayGamesAchievement*>(&chosen) != nullptr, c.chosen);
    EXPECT_EQ(dynamic_cast<EmptyAchievement*>(&chosen) != nullptr, !c.chosen);
    EXPECT_EQ(client.section().isSupported(), c.chosen);
    if (c.chosen) {
      EXPECT_FALSE(client.section().isSignedIn());
      EXPECT_TRUE(client.section().isSignOutSupported());
      // Never signed in, so the debug reset does nothing.
      client.section().resetAchievements();
    }
  }
}

// A sign-in has two stages: the Google id extension first, then the kit. A failure in the first
// stage ends the request before the kit is asked, and a registration follows only when both have
// succeeded.
TEST(GooglePlayGamesAchievement, ASignInEndsInExactlyOneOutcome) {
  using Answer = GoogleIdStandIn::Answer;
  using KitAnswer = GameServicesStandIn::Answer;
  struct Case {
    const char* name;
    Answer google;
    int googleCode;
    KitAnswer kit;
    std::string kitType;
    SignInAchievementInput outcome;
    std::string line;
    int kitSignIns, registrations;
  };
  // In the first stage status 4 gives ConnectFailed and the other status gives Failed. In the
  // second, the kit's sign-in-failed type gives ConnectFailed and the other type Failed. The last
  // two columns count what the kit was asked: a failed first stage leaves both at 0, a failed
  // second stage gives 1 and 0.
  const std::vector<Case> cases{
      {"both stages succeed", Answer::Succeed, 0, KitAnswer::Succeed, "", SignInAchievementInput::Completed,
       "signIn: GameServices: succeeded", 1, 1},
      {"google id status 4", Answer::Fail, 4, KitAnswer::Succeed, "", SignInAchievementInput::ConnectFailed,
       "signIn: GoogleId: failed: 4: no account", 0, 0},
      {"google id another status", Answer::Fail, 12501, KitAnswer::Succeed, "", SignInAchievementInput::Failed,
       "signIn: GoogleId: failed: 12501: no account", 0, 0},
      {"the kit's sign-in-failed type", Answer::Succeed, 0, KitAnswer::Fail, GameServicesStandIn::kSignInFailedType,
       SignInAchievementInput::ConnectFailed, "signIn: GoogleGames: failed: SIGN_IN_FAILED: kit says no", 1, 0},
      {"another kit type", Answer::Succeed, 0, KitAnswer::Fail, "SIGN_IN_CANCELED", SignInAchievementInput::Failed,
       "signIn: GoogleGames: failed: SIGN_IN_CANCELED: kit says no", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vztest::NoteCapture notes;
    GamesDevice d;
    d.googleId->script.signIn = c.google;
    d.googleId->script.signInStatusCode = c.googleCode;
    d.googleId->script.signInErrorMessage = "no account";
    d.kit->script.signIn = c.kit;
    d.kit->script.signInFailureType = c.kitType;
    d.kit->script.signInFailureMessage = "kit says no";
    GamesClient client(d);
    client.signIn();
    // Nothing is answered inside the call itself; the outcome arrives only when the queue is
    // drained.
    EXPECT_TRUE(client.outcomes.empty());
    d.queue.drain();
    // Comparing the whole list checks the kind of outcome and that there was just one.
    EXPECT_EQ(client.outcomes, std::vector<SignInAchievementInput>{c.outcome});
    EXPECT_TRUE(logged(notes, c.line)) << c.line;
    EXPECT_EQ(d.googleId->asked.signIns, 1);
    EXPECT_EQ(d.kit->asked.signIns, c.kitSignIns);
    EXPECT_EQ(d.kit->asked.registrations, c.registrations);
    // The timer was stopped with the outcome.
    steps(GooglePlayGamesAchievement::kSignInTimeoutFrames + 10);
    // The steps went past the time limit, so a timer left running would have added a TimeOut here.
    EXPECT_EQ(client.outcomes.size(), 1U);
    EXPECT_FALSE(logged(notes, "signIn: timeout"));
    // A late outcome finds nothing pending: it is only logged.
    d.kit->raise("signInFailed", "SIGN_IN_FAILED");
    d.queue.drain();
    EXPECT_EQ(client.outcomes.size(), 1U);
    EXPECT_TRUE(logged(notes, "finishSignIn: ConnectFailed: 签名处理外的完成事件"));
  }
}

TEST(GooglePlayGamesAchievement, ASignInThePlatformNeverAnswersEndsWithTheTimer) {
  vztest::NoteCapture notes;
  GamesDevice d;
  // With neither a success nor an error from the extension, only the timer can end the request.
  d.googleId->script.signIn = GoogleIdStandIn::Answer::Silent;
  GamesClient client(d);
  client.signIn();
  d.queue.drain();
  // The limit itself is still in time. With 60 seconds at 60 frames that is 3600 steps without an
  // outcome, and step 3601 brings the TimeOut.
  steps(GooglePlayGamesAchievement::kSignInTimeoutFrames);
  EXPECT_TRUE(client.outcomes.empty());
  steps(1);
  EXPECT_EQ(client.outcomes, std::vector<SignInAchievementInput>{SignInAchievementInput::TimeOut});
  EXPECT_TRUE(logged(notes, "signIn: timeout"));
  // 60 seconds at 60 frames a second.
  EXPECT_EQ(GooglePlayGamesAchievement::kSignInTimeoutFrames,
            static_cast<lang::Int>(GooglePlayGamesAchievement::kSignInTimeoutMs / 1000 * 60));
  // A success that comes after all is a stray outcome.
  d.kit->raise("signInSucceeded");
  d.queue.drain();
  // The timer has already closed the request, so the late success is logged and the outcome stays
  // TimeOut.
  EXPECT_EQ(client.outcomes.size(), 1U);
  EXPECT_TRUE(logged(notes, "finishSignIn: Completed: 签名处理外的完成事件"));
}

TEST(GooglePlayGamesAchievement, SynchronisationReportsTheUnlockedIdsThePlatformLacksOneAfterAnother) {
  using KitAnswer = GameServicesStandIn::Answer;
  constexpr int kUnlocked = GameServicesStandIn::kStateUnlocked;
  constexpr int kRevealed = GameServicesStandIn::kStateRevealed;
  struct Case {
    const char* name;
    KitAnswer load;
    std::vector<GameServicesStandIn::Achievement> listed;
    Lines reported;
    std::string line;
  };
  // In the first row the kit holds only gpg-a as unlocked. The revealed gpg-b and the hidden gpg-c
  // count as missing, and they are reported as gpg-c, gpg-b, in the order of the game's list. In
  // the last row gpg-a is reported although the kit holds it, because the failed load gives no
  // progress to compare with.
  const std::vector<Case> cases{
      {"unlocked on the platform count, revealed ones do not",
       KitAnswer::Succeed,
       {{"gpg-b", kRevealed}, {"gpg-a", kUnlocked}, {"gpg-c", GameServicesStandIn::kStateHidden}},
       {"gpg-c", "gpg-b"},
       "loadAchievementProgress: succeeded"},
      {"everything held",
       KitAnswer::Succeed,
       {{"gpg-a", kUnlocked}, {"gpg-b", kUnlocked}, {"gpg-c", kUnlocked}},
       {},
       "loadAchievementProgress: succeeded"},
      {"a failed load reports every unlocked id",
       KitAnswer::Fail,
       {{"gpg-a", kUnlocked}},
       {"gpg-c", "gpg-a", "gpg-b"},
       "loadAchievementProgress: failed: LOAD_FAILED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vztest::NoteCapture notes;
    GamesDevice d;
    d.kit->script.load = c.load;
    d.kit->script.achievements = c.listed;
    GamesClient client(d);
    // The order c, a, b differs from the order of the rows and from the kit's lists, so the
    // reports show which list they follow.
    client.holder->records->unlocked = {AchievementId{"c"}, AchievementId{"a"}, AchievementId{"b"}};
    int done = 0;
    client.section().synchronizeAchievement(
        client.entrance<SectionCommand_::SynchronizeAchievement>([&](const SynchronizeAchievementInput&) { ++done; }));
    // The load is asked for during the call, while its answer waits in the queue, which is why
    // nothing is done yet.
    EXPECT_EQ(d.kit->asked.loads, 1);
    EXPECT_EQ(done, 0);
    // One drain carries the answer to the load and all the reports that follow from it through to
    // the completion.
    d.queue.drain();
    EXPECT_EQ(d.kit->asked.reported, c.reported);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logged(notes, c.line));
    EXPECT_TRUE(logged(notes, "synchronizeAchievement: completed"));
  }
}

TEST(GooglePlayGamesAchievement, AKitIdNoRowMapsFailsTheLoadAndLeavesItPending) {
  GamesDevice d;
  // gpg-x has no row in the records, so the list cannot be translated into the game's ids.
  d.kit->script.achievements = {{"gpg-a", GameServicesStandIn::kStateUnlocked}, {"gpg-x", 0}};
  GamesClient client(d);
  client.holder->records->unlocked = {AchievementId{"a"}, AchievementId{"b"}};
  int done = 0;
  client.section().synchronizeAchievement(
      client.entrance<SectionCommand_::SynchronizeAchievement>([&](const SynchronizeAchievementInput&) { ++done; }));
  // The translation happens while the kit's event is being handled, so the error comes out of
  // drain() and not out of the synchronisation call.
  const auto e = vztest::raised<error::ClientError>([&] { d.queue.drain(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 20004);
  EXPECT_EQ(e->messageText(), "不明的GooglePlayGames成就: gpg-x");
  // One unknown id stops the whole list: b is missing on the platform, yet it is not reported
  // either.
  EXPECT_TRUE(d.kit->asked.reported.empty());
  // The load is still pending: the next list the kit reports completes it.
  d.kit->script.achievements = {{"gpg-a", GameServicesStandIn::kStateUnlocked}};
  d.kit->raise("achievementsLoaded");
  d.queue.drain();
  // The new list no longer has gpg-x and holds gpg-a as unlocked, so b alone is reported, and the
  // first request ends once.
  EXPECT_EQ(d.kit->asked.reported, Lines{"gpg-b"});
  EXPECT_EQ(done, 1);
}

TEST(GooglePlayGamesAchievement, TheIdTokenGoesToThePendingRequestAndStaysOutOfTheStoredLog) {
  vztest::NoteCapture notes;
  GamesDevice d;
  // Both tokens of this test begin with "eyJ", so the searches at the end find a trace of either.
  d.googleId->script.token = lang::SecretText("eyJ-id-token-51f");
  GamesClient client(d);
  std::vector<std::string> tokens;
  client.section().getIdToken(client.entrance<SectionCommand_::GetIdToken>(
      [&](const GetIdTokenInput& in) { tokens.push_back(in.as<GetIdTokenInput::Completed>().value); }));
  // The extension is asked at once, and the token follows through the queue.
  EXPECT_EQ(d.googleId->asked.tokenRequests, 1);
  d.queue.drain();
  EXPECT_EQ(tokens, Lines{"eyJ-id-token-51f"});
  EXPECT_TRUE(logged(notes, "getIdToken: succeeded"));
  // The request is cleared: a second token reaches no one.
  d.googleId->raise("getIdTokenSuccess", "eyJ-second");
  d.queue.drain();
  EXPECT_EQ(tokens.size(), 1U);

  // The stored data must name the GetIdToken command without the token's value. The same holds for
  // the log lines and for the inputs recorded by the harness, while the requester's handler above
  // does receive the plain text.
  const std::string stored = client.harness->r().getDataString();
  EXPECT_NE(stored.find("GetIdToken"), std::string::npos);
  EXPECT_EQ(stored.find("eyJ"), std::string::npos) << stored;
  for (const auto& line : notes.texts()) EXPECT_EQ(line.find("eyJ"), std::string::npos) << line;
  for (const auto& delivery : client.harness->deliveries) {
    EXPECT_EQ(delivery.input.find("eyJ"), std::string::npos) << delivery.input;
  }
}

// The error takes another way than a token would: it is delivered to the root logic as an
// AchievementCommon input, and the requester's handler is not called.
TEST(GooglePlayGamesAchievement, AnIdTokenErrorGoesToTheRootLogicAsGpg0AndLeavesTheRequestPending) {
  vztest::NoteCapture notes;
  GamesDevice d;
  d.googleId->script.idToken = GoogleIdStandIn::Answer::Fail;
  d.googleId->script.idTokenErrorMessage = "token refused";
  GamesClient client(d);
  std::vector<std::string> tokens;
  client.section().getIdToken(client.entrance<SectionCommand_::GetIdToken>(
      [&](const GetIdTokenInput& in) { tokens.push_back(in.as<GetIdTokenInput::Completed>().value); }));
  d.queue.drain();
  EXPECT_TRUE(tokens.empty());
  EXPECT_TRUE(logged(notes, "getIdToken: failed: 0: token refused"));
  // Exactly one such input is expected. Its code GPG0 is the prefix with the error number 0 behind
  // it, the same 0 that the log line shows.
  const auto errors = client.rootInputs("AchievementCommon");
  ASSERT_EQ(errors.size(), 1U);
  for (const char* part : {"GPG0", "GooglePlayGamesError(0,token refused)"}) {
    EXPECT_NE(errors[0].find(part), std::string::npos) << part << " in " << errors[0];
  }
  // Still pending: a token that comes later goes to the same request.
  d.googleId->script.idToken = GoogleIdStandIn::Answer::Succeed;
  // The script and the event carry the same text, so the check holds whichever of the two the
  // token is taken from.
  d.googleId->script.token = lang::SecretText("later");
  d.googleId->raise("getIdTokenSuccess", "later");
  d.queue.drain();
  EXPECT_EQ(tokens, Lines{"later"});
}

TEST(GooglePlayGamesAchievement, ThePlayerIdIsTheKitsCurrentPlayer) {
  GamesDevice d;
  GamesClient client(d);
  // No current player gives None, not an empty string. The id set afterwards is seen by the same
  // section, so the answer is asked of the kit again and not remembered.
  EXPECT_TRUE(client.section().getAccountId().isNone());
  d.kit->script.currentPlayerId = "g-player-8";
  EXPECT_EQ(client.section().getAccountId(), lang::Some(std::string("g-player-8")));
}

TEST(GooglePlayGamesAchievement, TheSignInExtensionIsTheProcesssAndTheHandlersLeaveWithTheSection) {
  GamesDevice d;
  // Counted before any section exists, so the differences below come from the sections alone.
  const std::size_t before = d.kitContext->statusListenerCount();
  {
    // The inner scope ends the first section. Its four handlers must leave with it, while the
    // listener for the kit's start stays, which is the 1 that remains.
    GamesClient first(d);
    EXPECT_EQ(d.kitContext->statusListenerCount(), before + 5);  // four handlers and the start
  }
  EXPECT_EQ(d.kitContext->statusListenerCount(), before + 1);
  // A soft restart: the extension is not initialised again, and only the
  // new section hears it.
  GamesClient second(d);
  // Two sections have been built by now, yet the client id was passed only once, because the
  // extension is set up once for the process.
  EXPECT_EQ(d.googleId->asked.clientIds, Lines{"client-1.apps.example"});
  // Again five and not six: the second section adds its four handlers and finds the listener for
  // the start already there.
  EXPECT_EQ(d.kitContext->statusListenerCount(), before + 5);
  second.signIn();
  d.queue.drain();
  // One outcome shows that the second section still gets its answers, although it did not set up
  // the extension itself.
  EXPECT_EQ(second.outcomes, std::vector<SignInAchievementInput>{SignInAchievementInput::Completed});

  // The kit's start is the process's too.
  EXPECT_EQ(GooglePlayGamesAchievement::initializedState(), AchievementInitializeStateKind::Uninitialized);
  // This time the listener for the start is in place, so the kit's report reaches the class state
  // when the queue is drained.
  d.kitContext->call("initialize");
  d.queue.drain();
  EXPECT_EQ(GooglePlayGamesAchievement::initializedState(), AchievementInitializeStateKind::Initialized);
  EXPECT_NO_THROW(GooglePlayGamesAchievement::checkInitialized());
  // Resetting the class state takes the initialisation back, so the check that passed a moment ago
  // now raises 20005.
  GooglePlayGamesAchievement::resetClassState();
  const auto e = vztest::raised<error::ClientError>([] { GooglePlayGamesAchievement::checkInitialized(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 20005);
  EXPECT_EQ(e->messageText(), "成就平台尚未初始化");
}

}  // namespace
}  // namespace vavuzav::context::achievement
