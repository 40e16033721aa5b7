// The platform-account proof flow in a small tree below the input gateway,
// against a stand-in of the achievement section (which keeps the id-token
// entrances it is given and answers a configurable player id): the token
// becomes a Google record after the Connecting dialog has closed, a
// signature an Apple record, an empty signature an Apple record of empty
// texts, and the root logic's board closes the dialog of a flow whose
// request failed elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/HookHarness.hpp"
#include "support/Raised.hpp"
#include "vavuzav/authentication/PlatformAccountGetFlow.hpp"
#include "vavuzav/authentication/signatureGenerator/EmptySignatureGenerator.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorInput.hpp"
#include "vavuzav/context/SectionCommand_/GetIdToken.hpp"
#include "vavuzav/context/achievement/AchievementForLogic.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/context/logic/ProcessingDialogBoard.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::authentication::PlatformAccountGetFlow;
using vavuzav::authentication::signatureGenerator::SignatureGeneratorInput;
using vavuzav::context::achievement::GetIdTokenInput;
using vavuzav::error::ClientError;
using vavuzav::remote::request::SocialAccountKind;
namespace logic = vavuzav::context::logic;
namespace input = vavuzav::context::input;
namespace achievement = vavuzav::context::achievement;

class Achievement final : public achievement::AchievementForLogic {
 public:
  void synchronizeAchievement(const input::HookEntrancePtr<achievement::SynchronizeAchievementInput>&) override {}
  void synchronizeAchievementWithoutInput() override {}
  void signIn(const input::HookEntrancePtr<achievement::SignInAchievementInput>&) override {}
  void signOut() override {}
  void showAchievements() override {}
  void revokeSignIn() override {}
  void reportAchievement(const vavuzav::common::data::achievement::AchievementId&) override {}
  bool isSupported() override { return true; }
  bool isSignedIn() override { return false; }
  bool isSignOutSupported() override { return true; }
  void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) override { tokens.push_back(entrance); }
  lang::Option<std::string> getAccountId() override {
    if (!accountId) return lang::None;
    return lang::Some(*accountId);
  }

  std::vector<input::HookEntrancePtr<GetIdTokenInput>> tokens;
  std::optional<std::string> accountId = "player-7";
};

// The screen that runs the flows: it hands them their neighbours, and the
// root logic's board that closes Connecting dialogs after a reported error.
class Screen final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  Screen() {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<logic::ProcessingDialogBoard>(board);
      tool.diffuse<logic::ProcessingDialogManager>(dialogs);
      tool.diffuse<achievement::AchievementForLogic>(achievement);
      tool.diffuse<vavuzav::authentication::signatureGenerator::SignatureGeneratorForLogic>(signatures);
      tool.bookChild(dialogs);
    });
  }
  void add(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& holder) { gear.addChild(holder); }

  std::shared_ptr<logic::ProcessingDialogBoard> board = std::make_shared<logic::ProcessingDialogBoard>();
  std::shared_ptr<logic::ProcessingDialogManager> dialogs = std::make_shared<logic::ProcessingDialogManager>();
  std::shared_ptr<Achievement> achievement = std::make_shared<Achievement>();
  std::shared_ptr<vavuzav::authentication::signatureGenerator::EmptySignatureGenerator> signatures =
      std::make_shared<vavuzav::authentication::signatureGenerator::EmptySignatureGenerator>();
};

struct Flows {
  Flows() {
    harness = std::make_unique<vztest::HookHarness>(
        nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{screen});
    harness->begin();
  }
  // A flow started below the screen; what it hands on is kept, with the
  // number of open dialogs at that moment.
  std::shared_ptr<PlatformAccountGetFlow> start() {
    flow = std::make_shared<PlatformAccountGetFlow>([this](const SocialAccountKind& account) {
      completed.push_back(account);
      openAtCompletion.push_back(screen->dialogs->openEntries().size());
    });
    screen->add(flow);
    return flow;
  }
  bool flowInTree() const { return jp::tenu::kabo::core::Gear::getGear(*flow).parent() != nullptr; }
  std::vector<std::string> rootInputs(std::string_view constructor) const {
    std::vector<std::string> out;
    for (const auto& d : harness->deliveries) {
      if (d.input.find(constructor) != std::string::npos) out.push_back(d.input);
    }
    return out;
  }

  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  std::unique_ptr<vztest::HookHarness> harness;
  std::shared_ptr<PlatformAccountGetFlow> flow;
  std::vector<SocialAccountKind> completed;
  std::vector<std::size_t> openAtCompletion;
};

TEST(PlatformAccountGetFlow, TheTokenBecomesAGoogleRecordOnceTheConnectingDialogHasClosedAndTheFlowHasLeft) {
  Flows f;
  f.start();
  ASSERT_EQ(f.screen->achievement->tokens.size(), 1U);
  const auto open = f.screen->dialogs->openEntries();
  ASSERT_EQ(open.size(), 1U);
  EXPECT_EQ(open[0]->kind, logic::ProcessingDialogKind::Connecting);
  EXPECT_TRUE(f.completed.empty());

  f.screen->achievement->tokens[0]->instant(GetIdTokenInput{GetIdTokenInput::Completed{"tok-1"}});
  ASSERT_EQ(f.completed.size(), 1U);
  EXPECT_EQ(f.completed[0], SocialAccountKind{SocialAccountKind::Google{"tok-1"}});
  EXPECT_EQ(f.openAtCompletion, (std::vector<std::size_t>{0}));
  EXPECT_FALSE(f.flowInTree());

  // A second answer to the same entrance hands nothing on.
  f.screen->achievement->tokens[0]->instant(GetIdTokenInput{GetIdTokenInput::Completed{"tok-2"}});
  EXPECT_EQ(f.completed.size(), 1U);
}

TEST(PlatformAccountGetFlow, NothingIsRequestedOnceTheInputProviderHasStopped) {
  Flows f;
  f.harness->provider().stopAllDispatchers();
  f.start();
  EXPECT_TRUE(f.screen->achievement->tokens.empty());
  EXPECT_EQ(f.screen->dialogs->openEntries().size(), 1U);
  EXPECT_TRUE(f.flowInTree());
}

TEST(PlatformAccountGetFlow, ASignatureBecomesAnAppleRecordWithThePlatformPlayerId) {
  Flows f;
  f.start();
  auto behavior = f.flow->signatureGeneratorInput(
      SignatureGeneratorInput{SignatureGeneratorInput::Finished{"https://k", "sig", "salt", -5}});
  ASSERT_TRUE(behavior.then);
  behavior.then();
  ASSERT_EQ(f.completed.size(), 1U);
  EXPECT_EQ(f.completed[0],
            (SocialAccountKind{SocialAccountKind::Apple{"player-7", "https://k", "sig", "salt", -5}}));

  // Without a platform player id there is no record.
  f.screen->achievement->accountId.reset();
  const auto e = vztest::raised<ClientError>([&] {
    f.flow->signatureGeneratorInput(
        SignatureGeneratorInput{SignatureGeneratorInput::Finished{"https://k", "sig", "salt", 1}});
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3291);
  EXPECT_EQ(e->messageText(), "无法获得登录的账号ID。");
}

TEST(PlatformAccountGetFlow, TheEmptyGeneratorsAnswerBecomesAnAppleRecordOfEmptyTextsAfterThePlayerIdCheck) {
  Flows f;
  f.start();
  auto behavior = f.flow->signatureGeneratorInput(SignatureGeneratorInput{SignatureGeneratorInput::Finished{"", "", "", 0}});
  ASSERT_TRUE(behavior.then);
  behavior.then();
  ASSERT_EQ(f.completed.size(), 1U);
  EXPECT_EQ(f.completed[0], (SocialAccountKind{SocialAccountKind::Apple{"player-7", "", "", "", 0}}));
  EXPECT_TRUE(f.rootInputs("AchievementCommon").empty());

  // The player id is checked first, an empty signature or not.
  f.screen->achievement->accountId.reset();
  const auto e = vztest::raised<ClientError>([&] {
    f.flow->signatureGeneratorInput(SignatureGeneratorInput{SignatureGeneratorInput::Finished{"", "", "", 0}});
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3291);
}

TEST(PlatformAccountGetFlow, TheBoardClosesTheConnectingDialogOfAFlowWhoseRequestFailedElsewhere) {
  Flows f;
  f.start();
  // A dialog of another manager that is gone is skipped.
  {
    auto gone = std::make_shared<logic::ProcessingDialogManager>();
    f.screen->board->add(gone);
  }
  f.screen->board->closeOpen(logic::ProcessingDialogKind::Connecting);
  EXPECT_TRUE(f.screen->dialogs->openEntries().empty());
  EXPECT_FALSE(f.flowInTree());
  // A token that still comes hands nothing on.
  f.screen->achievement->tokens[0]->instant(GetIdTokenInput{GetIdTokenInput::Completed{"late"}});
  EXPECT_TRUE(f.completed.empty());
}

}  // namespace
