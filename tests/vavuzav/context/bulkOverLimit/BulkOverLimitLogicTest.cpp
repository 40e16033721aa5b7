// The bulk over-limit flow in a small tree below the input gateway, against
// stand-ins of the scene (which keeps its dialogs), the sound section, the
// facade's UI strings and the server (which keeps the entrances it is
// given): the candidates by duplicates alone, 3279 with none, declining
// sends nothing, and an answer closes the connecting dialog, plays the
// sound and shows the result, whose closing finishes the flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/HookHarness.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/bulkOverLimit/BulkOverLimitConfirmDialog.hpp"
#include "vavuzav/context/bulkOverLimit/BulkOverLimitLogic.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/context/logic/CloseDialog.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace {

using vavuzav::context::bulkOverLimit::BulkOverLimitConfirmDialog;
using vavuzav::context::bulkOverLimit::BulkOverLimitLogic;
using vavuzav::error::ClientError;
namespace logic = vavuzav::context::logic;
using Input = BulkOverLimitLogic::Input;
using Finished = vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput_::Finished;

// Everything the flow does, in order.
using Events = std::vector<std::string>;

// Wraps the key in angle brackets, so an expected text shows both which key was asked for and that
// it went through the lookup. There are no master tables: each request for one gets null.
class UiStrings final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass&) const override {
    return nullptr;
  }
  std::string getUiString(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

// The time stands at 0, every game system counts as unlocked and there are no challenge points.
// The UI strings are the part whose answers the tests look at.
class BulkFacade final : public vztest::NotAskedDataLogic<> {
 public:
  vavuzav::common::time::AppTime getTime() override { return vavuzav::common::time::AppTime::make(0); }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return strings;
  }
  bool isGameSystemUnlocked(std::string_view) const override { return true; }
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints;
  }
  std::shared_ptr<UiStrings> strings = std::make_shared<UiStrings>();
  std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> challengePoints;
};

// Keeps the entrance instead of answering, so a request stays pending until the test itself sends
// an input through the kept entrance. That lets a test look at the state between request and
// answer.
class Server final : public vavuzav::context::remote::empty::EmptyRemote {
 public:
  void characterBulkOverLimit(const vavuzav::context::input::HookEntrancePtr<Input>& entrance) override {
    entrances.push_back(entrance);
  }
  std::vector<vavuzav::context::input::HookEntrancePtr<Input>> entrances;
};

// Ignores changes of scene and creates none: the flow works with dialogs on one scene that stays.
class NoHost final : public logic::LogicSceneHost {
 public:
  void changeState(const logic::ILogicScenePtr&, const vavuzav::common::data::scene::SceneKind*) override {}
  logic::ILogicScenePtr createScene(const vavuzav::common::data::scene::SceneKind&) override { return nullptr; }
};

class Scene final : public logic::LogicScene {
 public:
  Scene(logic::LogicSceneHost& host, Events& events) : LogicScene(host, nullptr, "Screen"), events_(events) {}
  using LogicScene::openDialog;
  // The name is noted before the pointer is moved on, as the move leaves it empty. The base class
  // still opens the dialog, so tests can find it in dialogs(). The using declaration above keeps
  // the base's other overloads, which this override would otherwise hide.
  void openDialog(std::shared_ptr<const logic::LogicDialog> dialog) override {
    events_.push_back("dialog " + dialog->kindName());
    LogicScene::openDialog(std::move(dialog));
  }

 private:
  Events& events_;
};

// Writes to the same list as the scene, so the order of sounds and dialogs can be compared. The
// list is held by reference and must outlive both.
class Sound final : public vavuzav::context::SoundSectionForLogic {
 public:
  explicit Sound(Events& events) : events_(events) {}
  void changeGlobalVolume(double, double, double) override {}
  void playSoundEffect(const std::string& path) override { events_.push_back("sound " + path); }
  void resetAssets(const std::vector<vavuzav::asset::AssetGroupKind>&) override {}
  void reserveResetAssets(const std::vector<vavuzav::asset::AssetGroupKind>&) override {}

 private:
  Events& events_;
};

// The screen that offers the flow: it hands the flow its neighbours.
class Screen final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // Fields are initialised in the order they are declared, not in the order written here: host has
  // to stand above scene, which is built with it.
  Screen(std::shared_ptr<BulkOverLimitLogic> flow, Events& events)
      : flow(std::move(flow)), scene(std::make_shared<Scene>(host, events)), sound(std::make_shared<Sound>(events)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<vavuzav::context::global::GlobalLogicForDataLogic>(facade);
      tool.diffuse<vavuzav::context::remote::RemoteForLogic>(server);
      tool.diffuse<logic::ProcessingDialogManager>(dialogs);
      tool.diffuse<logic::ILogicScene>(scene);
      tool.diffuse<vavuzav::context::SoundSectionForLogic>(sound);
      // Only the dialog manager and the flow become children in the tree; the scene, sound, facade
      // and server are merely handed out.
      tool.bookChild(dialogs);
      // Needs this->, because the plain name means the constructor's parameter, which has been
      // moved from and is gone when the handler runs later.
      tool.bookChild(this->flow);
    });
  }

  std::shared_ptr<BulkOverLimitLogic> flow;
  NoHost host;
  std::shared_ptr<BulkFacade> facade = std::make_shared<BulkFacade>();
  std::shared_ptr<Server> server = std::make_shared<Server>();
  std::shared_ptr<logic::ProcessingDialogManager> dialogs = std::make_shared<logic::ProcessingDialogManager>();
  std::shared_ptr<Scene> scene;
  std::shared_ptr<Sound> sound;
};

// The roster of the owned fixture with duplicates of 2004, 2002 and 2001
// (in that order), 2003 without one, 1001 with one at its top step, and
// awakening crystals 10 held.
struct Flow {
  Flow() {
    // The first add of an id gives the character and the second its duplicate. The ids are
    // deliberately unsorted, so that an ascending result must come from the flow.
    for (const lang::Int id : {2004, 2004, 2002, 2002, 2001, 2001, 2003, 1001, 1001}) world.add(id);
    // At its top step the character cannot go further, so its duplicate must not make it a
    // candidate.
    world.record(1001)->over_limit_step = {4};
    // Three crystals, which must not make 2003 a candidate: it has no duplicate of its own.
    world.save->items[{10}] = 3;
    screen =
        std::make_shared<Screen>(std::make_shared<BulkOverLimitLogic>(world.player->getCharacterRepository()), events);
    harness = std::make_unique<vztest::HookHarness>(
        nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{screen});
    // The tests use the flow only after this, when the tree has been started and the neighbours
    // handed out.
    harness->begin();
  }
  BulkOverLimitLogic& flow() const { return *screen->flow; }
  // Expects the confirmation to be the first dialog on the scene; if another kind is there, the
  // cast to a reference throws std::bad_cast. The result refers to the dialog the scene holds.
  const BulkOverLimitConfirmDialog& confirmation() const {
    return dynamic_cast<const BulkOverLimitConfirmDialog&>(*screen->scene->dialogs().at(0).dialog);
  }

  vztest::OwnedWorld world;
  Events events;
  std::shared_ptr<Screen> screen;
  std::unique_ptr<vztest::HookHarness> harness;
};

// Keeps the order of the list, so comparing the result checks the sorting as well as the members.
std::vector<lang::Int> ids(const BulkOverLimitLogic::Characters& list) {
  std::vector<lang::Int> out;
  for (const auto& c : list) out.push_back(c->get_id().value);
  return out;
}

TEST(BulkOverLimit, CandidatesAreTheCharactersTheirDuplicatesCanOverLimitByAscendingId) {
  Flow f;
  // Added as 2004, 2002, 2001 and returned ascending. 2003 is missing for want of a duplicate,
  // 1001 because it is at its top step.
  EXPECT_EQ(ids(f.flow().getPossibleOverLimitCharactersByOnlyStack()), (std::vector<lang::Int>{2001, 2002, 2004}));
  EXPECT_TRUE(f.flow().existPossibleOverLimitCharacter());

  f.flow().openBulkOverLimitDialog([] {});
  ASSERT_EQ(f.screen->scene->dialogs().size(), 1U);
  EXPECT_EQ(ids(f.confirmation().characters), (std::vector<lang::Int>{2001, 2002, 2004}));
  EXPECT_EQ(f.confirmation().noticeKey, "bulk_over_limit_confirm_dialog_notice");

  // Without duplicates nothing qualifies, crystals or not, and no dialog
  // opens.
  for (const lang::Int id : {2001, 2002, 2004}) f.world.record(id)->stack = {0};
  EXPECT_FALSE(f.flow().existPossibleOverLimitCharacter());
  // Holds the error if one was thrown and is empty otherwise, hence the assertion before the code
  // is read.
  const auto e = vztest::raised<ClientError>([&] { f.flow().openBulkOverLimitDialog([] {}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3279);
  // This one is the dialog opened at the start of the test, so the failed attempt has added none.
  EXPECT_EQ(f.screen->scene->dialogs().size(), 1U);
}

TEST(BulkOverLimit, DecliningSendsNothingAndFinishesNothing) {
  Flow f;
  int finished = 0;
  f.flow().openBulkOverLimitDialog([&] { ++finished; });
  // Choosing no leaves the dialog on the scene: closeDialog below still finds one to close. The
  // flow is thus declined twice, and neither time has an effect.
  f.confirmation().negative(0);
  EXPECT_TRUE(f.screen->scene->closeDialog());  // closing without a choice declines too
  EXPECT_TRUE(f.screen->server->entrances.empty());
  EXPECT_TRUE(f.screen->dialogs->openEntries().empty());
  EXPECT_EQ(finished, 0);
}

TEST(BulkOverLimit, NoRequestGoesOutOnceTheInputProviderHasStopped) {
  Flow f;
  f.flow().openBulkOverLimitDialog([] {});
  // Stopped after the confirmation has opened, so the positive choice is made but its input no
  // longer gets through. The processing dialog opens all the same, as the last line shows.
  f.harness->provider().stopAllDispatchers();
  f.confirmation().positive(0);
  EXPECT_TRUE(f.screen->server->entrances.empty());
  EXPECT_EQ(f.screen->dialogs->openEntries().size(), 1U);
}

TEST(BulkOverLimit, TheAnswerClosesTheConnectingDialogThenSoundsAndShowsTheResultWhoseClosingFinishes) {
  Flow f;
  int finished = 0;
  f.flow().openBulkOverLimitDialog([&] { ++finished; });
  f.confirmation().positive(0);
  ASSERT_EQ(f.screen->server->entrances.size(), 1U);
  // A copy of the list as it is now. It goes on naming the flow's own entry after that has been
  // closed and another has been opened.
  const auto connecting = f.screen->dialogs->openEntries();
  ASSERT_EQ(connecting.size(), 1U);
  EXPECT_EQ(connecting[0]->kind, logic::ProcessingDialogKind::Connecting);
  f.screen->scene->closeDialog();  // the confirmation goes once answered
  // Drops the entry for the confirmation, so what remains is what the answer causes.
  f.events.clear();

  // The connecting dialog is closed by the time the sound plays.
  f.screen->dialogs->open(logic::ProcessingDialogKind::Connecting, nullptr);  // another flow's, left open
  // Notes the closing in the same list as sounds and dialogs, which is what makes its place in the
  // order visible.
  connecting[0]->closeAction = [&] { f.events.push_back("connecting closed"); };
  // Plays the server's answer. The 5 travels through the flow and turns up again as the field
  // "value" of the result text.
  f.screen->server->entrances[0]->instant(Input{Finished{5}});
  EXPECT_EQ(f.events, (Events{"connecting closed", "sound sound_effect/system/se_ability_board_node_release_2",
                              "dialog CloseDialog"}));
  EXPECT_FALSE(connecting[0]->open);
  // The entry left is the other flow's: only the dialog this flow opened itself is closed.
  EXPECT_EQ(f.screen->dialogs->openEntries().size(), 1U);

  // Index 0 is the result now, because the confirmation was closed above.
  const auto& result = dynamic_cast<const logic::CloseDialog&>(*f.screen->scene->dialogs().at(0).dialog);
  ASSERT_EQ(result.contents.size(), 2U);
  EXPECT_EQ(std::get<logic::DialogContent::Title>(result.contents[0].value).text,
            "<bulk_over_limit_result_dialog_title>");
  const auto& text = std::get<logic::DialogContent::TextWithContext>(result.contents[1].value);
  EXPECT_EQ(text.key, "bulk_over_limit_result_dialog");
  ASSERT_EQ(text.context.fields().size(), 1U);
  EXPECT_EQ(text.context.fields()[0].first, "value");
  // std::get throws if the field holds another type, so this also checks that the number is passed
  // as a double.
  EXPECT_EQ(std::get<double>(text.context.fields()[0].second), 5);
  // The caller is not told when the answer comes, but only when the player closes the result.
  EXPECT_EQ(finished, 0);

  f.screen->scene->closeDialog();
  EXPECT_EQ(finished, 1);
}

}  // namespace
