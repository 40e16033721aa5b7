// The achievement section below the input gateway over a scripted platform
// (which keeps its pending load and report callbacks) and scripted game
// records: the choice of the empty platform, the synchronisation's reports
// one after another, the debug reset's checks; EmptyAchievement's refusals;
// the platform errors and their stored form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HookHarness.hpp"
#include "support/Raised.hpp"
#include "vavuzav/context/SectionCommand_/SynchronizeAchievement.hpp"
#include "vavuzav/context/achievement/Achievement.hpp"
#include "vavuzav/context/achievement/AchievementCommonInput.hpp"
#include "vavuzav/context/achievement/AchievementErrorTools.hpp"
#include "vavuzav/context/achievement/EmptyAchievement.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/context/achievement/SynchronizeAchievementInput.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::achievement {
namespace {

using common::data::achievement::AchievementId;
using error::ClientError;

class Records final : public AchievementRecordsForAchievement {
 public:
  // Reads the public list at each call, so a test can fill it after the section has been built.
  std::vector<AchievementId> getUnlockedAchievementIds() const override { return unlocked; }
  // No rows are needed here: the scripted platform takes the game's own ids and never translates
  // them into a kit's.
  std::vector<AchievementRow> getAll() const override { return {}; }
  std::vector<AchievementId> unlocked;
};

// A platform that holds every request until the test answers it.
class Scripted final : public PlatformAchievement {
 public:
  void signIn(const input::HookEntrancePtr<SignInAchievementInput>&) override {}
  void signOut() override {}
  void showAchievements() override {}
  void revokeSignIn() override {}
  void resetAchievements() override { calls.push_back("reset"); }
  void reportAchievement(const AchievementId& id, std::function<void()> completed) override {
    calls.push_back("report " + id.value);
    // The callback is kept, not run, so a report stays open until the test ends it. That makes a
    // second report started too early visible as an extra entry.
    reports.push_back(std::move(completed));
  }
  void loadAchievementProgress(ProgressHandler handler) override {
    calls.push_back("load");
    // There is one slot for the handler, so a second load would replace the first; the "load"
    // entries in calls show how often it was asked for.
    load = std::move(handler);
  }
  bool isSupported() override { return supported; }
  bool isSignedIn() override { return signedIn; }
  bool isSignOutSupported() override { return true; }
  bool isResetAchievementsSupported() override { return resetSupported; }
  void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>&) override {}
  lang::Option<std::string> getAccountId() override { return lang::None; }

  // The questions above read these flags afresh each time, so changing one in the middle of a test
  // changes the next answer.
  bool supported = true, signedIn = true, resetSupported = true;
  std::vector<std::string> calls;
  ProgressHandler load;
  std::vector<std::function<void()>> reports;
};

// Places the section under test in a gear tree: the preparation handler offers the records under
// their interface type and books the section as a child, which is how the section comes to its
// records without being given them directly.
class Holder final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit Holder(std::shared_ptr<Achievement> section) : section(std::move(section)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<AchievementRecordsForAchievement>(records);
      // The constructor's parameter has the same name as the member and has already been moved
      // from, so the member must be reached through this.
      tool.bookChild(this->section);
    });
  }
  std::shared_ptr<Achievement> section;
  std::shared_ptr<Records> records = std::make_shared<Records>();
};

struct Section {
  // Builds platform, section and harness in the order in which each needs the one before. The
  // support flag is set before begin(), so the section sees the wanted answer when it chooses its
  // platform.
  explicit Section(bool withPlatform, bool supported = true) {
    platform = std::make_shared<Scripted>();
    platform->supported = supported;
    Achievement::Candidate candidate;
    // Without a platform the candidate stays default constructed. With one, it hands out the very
    // object the test holds, so the test can steer its flags and answer its callbacks.
    if (withPlatform) candidate = [p = platform] { return p; };
    holder = std::make_shared<Holder>(std::make_shared<Achievement>(candidate));
    harness = std::make_unique<vztest::HookHarness>(
        nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{holder});
    harness->begin();
  }
  Achievement& section() const { return *holder->section; }
  std::vector<AchievementId> ids(std::vector<std::string> v) const {
    std::vector<AchievementId> out;
    for (auto& s : v) out.push_back(AchievementId{s});
    return out;
  }

  std::shared_ptr<Scripted> platform;
  std::shared_ptr<Holder> holder;
  // Declared last and therefore destroyed first, while the holder and the platform still exist.
  std::unique_ptr<vztest::HookHarness> harness;
};

TEST(Achievement, AnUnsupportedPlatformGivesWayToTheEmptyOne) {
  // Two ways lead to the empty platform: no candidate at all, and a candidate whose platform
  // answers false to isSupported().
  for (const bool offered : {false, true}) {
    SCOPED_TRACE(offered);
    Section s(offered, false);
    EXPECT_NE(dynamic_cast<EmptyAchievement*>(&s.section().platformAchievement()), nullptr);
    EXPECT_FALSE(s.section().isSupported());
    // The debug reset checks first, so nothing is refused.
    s.section().resetAchievements();
    // The synchronisation, unlike the reset, is refused, with the code 20000 that
    // EmptyAchievement's operations raise.
    const auto e = vztest::raised<ClientError>([&] { s.section().synchronizeAchievementWithoutInput(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 20000);
  }
}

// The section takes the game's unlocked ids and drops those the platform lists as completed. The
// rest are reported in the game's order, and the entrance is dispatched once at the end, even when
// nothing had to be reported.
TEST(Achievement, SynchronisationReportsWhatThePlatformLacksOneAfterAnother) {
  struct Case {
    const char* name;
    std::vector<std::string> unlocked;
    std::vector<AchievementProgress> progress;
    std::vector<std::string> reported;
  };
  // In the third row a is listed as not completed and c is not listed, so both are reported and
  // only b is left out. The last row stands for a failed load, which reaches the handler as an
  // empty list.
  const std::vector<Case> cases{
      {"nothing unlocked", {}, {{"a", true}}, {}},
      {"all completed", {"a", "b"}, {{"b", true}, {"a", true}}, {}},
      {"listed but not completed counts as missing", {"a", "b", "c"}, {{"a", false}, {"b", true}}, {"a", "c"}},
      {"a failed load reports every unlocked id in order", {"c", "a", "b"}, {}, {"c", "a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Section s(true);
    s.holder->records->unlocked = s.ids(c.unlocked);
    int done = 0;
    // The handler counts, so a completion that came twice would show as 2 in the last check.
    auto entrance = s.harness->provider().createHookDispatcher<SectionCommand_::SynchronizeAchievement>(
        [&](const SynchronizeAchievementInput&) { ++done; });
    s.holder->section->gearOutside().getImplement().addChild(entrance);
    s.section().synchronizeAchievement(entrance);
    // Stops the test before an unset handler could be called. The call that follows plays the
    // platform's answer to the load.
    ASSERT_TRUE(s.platform->load);
    s.platform->load(c.progress);
    // Each report starts only when the previous one has ended.
    for (std::size_t i = 0; i < c.reported.size(); ++i) {
      // Exactly i + 1 reports means that the next one has started and that none has run ahead. It
      // also guards the index used below.
      ASSERT_EQ(s.platform->reports.size(), i + 1);
      EXPECT_EQ(done, 0);
      s.platform->reports[i]();
    }
    std::vector<std::string> expected{"load"};
    for (const auto& id : c.reported) expected.push_back("report " + id);
    // The whole list is compared, so an extra load or a report out of order fails too. With
    // nothing to report, only "load" is left.
    EXPECT_EQ(s.platform->calls, expected);
    EXPECT_EQ(done, 1);
  }
}

// Each of the last three rows turns off one condition and leaves the other two on, so every check
// must be able to stop the reset by itself.
TEST(Achievement, TheDebugResetNeedsSupportSignInAndResetSupport) {
  struct Case {
    bool supported, signedIn, resetSupported, resets;
  };
  for (const auto& c : std::vector<Case>{{true, true, true, true},
                                         {false, true, true, false},
                                         {true, false, true, false},
                                         {true, true, false, false}}) {
    // Built with support switched on, so that the scripted platform is chosen in every row. If the
    // flag were off from the start, the empty platform would take its place and the row would not
    // test the section's own check.
    Section s(true);
    s.platform->signedIn = c.signedIn;
    s.platform->resetSupported = c.resetSupported;
    s.platform->supported = c.supported;  // after the choice: the section asks again
    s.section().resetAchievements();
    // True only if the reset is the single call the platform has received.
    EXPECT_EQ(s.platform->calls == std::vector<std::string>{"reset"}, c.resets);
  }
}

TEST(EmptyAchievement, EveryOperationButTheQuestionsIsRefusedWithItsOwnText) {
  EmptyAchievement a;
  EXPECT_FALSE(a.isSupported());
  EXPECT_FALSE(a.isSignedIn());
  EXPECT_FALSE(a.isSignOutSupported());
  EXPECT_FALSE(a.isResetAchievementsSupported());
  // The texts are compared exactly, and all but the one for signOut() end in a space. Null
  // entrances and handlers will do as arguments, because the operations refuse instead of using
  // them.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"不支持EmptyAchievement.signOut()", [&] { a.signOut(); }},
      {"不支持EmptyAchievement.signIn() ", [&] { a.signIn(nullptr); }},
      {"不支持EmptyAchievement.showAchievements() ", [&] { a.showAchievements(); }},
      {"不支持EmptyAchievement.revokeSignIn() ", [&] { a.revokeSignIn(); }},
      {"不支持EmptyAchievement.resetAchievements() ", [&] { a.resetAchievements(); }},
      {"不支持EmptyAchievement.reportAchievement() ", [&] { a.reportAchievement(AchievementId{"a"}, nullptr); }},
      {"不支持EmptyAchievement.loadAchievementProgress() ", [&] { a.loadAchievementProgress(nullptr); }},
      {"不支持EmptyAchievement.getIdToken() ", [&] { a.getIdToken(nullptr); }},
      {"不支持EmptyAchievement.getAccountId() ", [&] { a.getAccountId(); }},
  };
  for (const auto& [text, call] : cases) {
    SCOPED_TRACE(text);
    const auto e = vztest::raised<ClientError>(call);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 20000);
    EXPECT_EQ(e->messageText(), text);
  }
}

TEST(AchievementError, TheKindGivesCodeAndDetailAndAStoredInputKeepsThemInOrder) {
  struct Case {
    AchievementErrorKind kind;
    std::string code;
    std::string internal;
  };
  // The code is a prefix followed directly by the number: 0 gives GPG0, and -12 gives GG-12, where
  // the dash is the number's minus sign. The internal message repeats that code and ends with the
  // platform's own message on a separate line.
  const std::vector<Case> cases{
      {AchievementErrorKind::GooglePlayGamesError{0, "no token"}, "GPG0",
       "Google Playゲームサービスとの連携に失敗しました。\n(エラー番号:GPG0)\nno token"},
      {AchievementErrorKind::GameCenterError{-12, "m"}, "GG-12", "Game Centerとの連携に失敗しました。\n(エラー番号:GG-12)\nm"},
  };
  const auto* d = registry::SerializedTypeRegistry::lookup(AchievementCommonInput::kTypeName);
  ASSERT_NE(d, nullptr);
  const registry::TypedSerializer s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const auto e = AchievementErrorTools::create(c.kind);
    // The description is the same for both kinds; what tells them apart is in the error code and
    // the internal message.
    EXPECT_EQ(e.description, "发生意想不到的错误\n回到登录界面");
    EXPECT_EQ(e.errorCode, c.code);
    EXPECT_EQ(e.internalMessage, c.internal);
    EXPECT_FALSE(e.paymentFinish);
    const AchievementCommonInput in = AchievementCommonInput::Error{e};
    const std::string json = s.toJsonText(*d, in);
    // The positions are compared pair by pair, which fixes the order of the keys in the stored
    // text. Reordering the fields of the stored type would break these checks.
    EXPECT_LT(json.find("\"description\""), json.find("\"internalMessage\""));
    EXPECT_LT(json.find("\"internalMessage\""), json.find("\"paymentFinish\""));
    EXPECT_LT(json.find("\"paymentFinish\""), json.find("\"kind\""));
    EXPECT_LT(json.find("\"kind\""), json.find("\"errorCode\""));
    // Reading the text back through the same type descriptor has to give an equal input.
    EXPECT_EQ(s.fromJsonText<AchievementCommonInput>(*d, json), in);
  }
}

}  // namespace
}  // namespace vavuzav::context::achievement
