/*
 * Decides whether a developer command runs now, waits or is dropped, and turns one that runs into
 * server requests, scene changes, achievement or SDK calls, or a client restart. Control goes from
 * execute, which holds the checks, to dispatch, which picks the handler by the command's type. The
 * status's held list links execute, which fills it, with applyReservedDebugCommands, which empties
 * it back through execute so that the same checks apply again. Unlocking everything and deleting
 * the user continue in server callbacks, which hold the interpreter only weakly.
 */
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"

#include <exception>
#include <source_location>
#include <type_traits>
#include <utility>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKindTools.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/TopForLogic.hpp"
#include "vavuzav/context/debug/AchievementManipulateDebugInput.hpp"
#include "vavuzav/context/debug/AttentionDebugInput.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInput.hpp"
#include "vavuzav/context/debug/DebugCommandRules.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/KindIs.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vavuzav::context::debug {

namespace {
using common::data::scene::ChangeSceneBackKind;
using common::data::scene::ChangeSceneNextKind;
using common::data::scene::SceneKind;
}  // namespace

GlobalDebugCommandInterpreter::GlobalDebugCommandInterpreter() : note_({NoteTag::CancelInput}) {}

jp::tenu::kabo::core::Absorb<reproduce::LogicStatus> GlobalDebugCommandInterpreter::absorbLogicStatus(
    jp::tenu::kabo::core::Gear& gear, std::source_location at) {
  return jp::tenu::kabo::core::Absorb<reproduce::LogicStatus>(gear, at);
}

// An absent configuration counts as a disabled one, so commands act only when a configuration is
// present and its operation kind is something else.
bool GlobalDebugCommandInterpreter::developer() const {
  return devConfig && !devConfig->operation.is<config::kind::OperationKind::Disabled>();
}

Logic& GlobalDebugCommandInterpreter::logic() {
  // The entry is found by type name and not by a typed field, so a missing root logic shows up
  // only when a command asks for it, as an exception.
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<Logic>);
  if (entry == nullptr) throw lang::TextError("the developer commands run under the root logic");
  return *entry->as<Logic>();
}

void GlobalDebugCommandInterpreter::execute(const GlobalDebugInput& command) {
  if (!developer()) {
    // The name is read by the command's alternative index, so kConstructors has to list the names
    // in the same order as the alternatives.
    note_.warning("developer command " + std::string(GlobalDebugInput::kConstructors[command.index()]) +
                  " refused: developer configurations only");
    return;
  }
  const auto needs = DebugCommandRules::needsOf(command.index());
  auto& status = *logicStatus;
  // The root logic is asked for only when the command needs the load after the tutorial; other
  // commands get past this test even with no root logic in the tree. One unmet need is enough to
  // hold the command, and the reload flag is then left untouched.
  if ((needs.afterTutorialGlobalLoad && !logic().afterTutorialGlobalLoaded()) ||
      (needs.loadedData && status.loadedData.isNone())) {
    status.reservedDebugCommands.push_back(command);
    return;
  }
  // Set before the handler runs, so the flag stays set even if the handler throws halfway.
  if (needs.loadedData) status.shouldReload = true;
  dispatch(command);
}

void GlobalDebugCommandInterpreter::applyReservedDebugCommands() {
  auto& status = *logicStatus;
  if (!developer()) {
    // An empty held list gives no warning, so a normal start in a disabled configuration stays
    // quiet.
    if (!status.reservedDebugCommands.empty()) {
      note_.warning("held developer commands ignored: developer configurations only");
    }
    return;
  }
  // The list is moved out first because execute may append to the status's list during the loop;
  // walking that same list would meet the re-held commands again and could use invalid references.
  // With A, B, C held and only B still blocked, A and C run and the list ends as B alone.
  auto taken = std::move(status.reservedDebugCommands);
  status.reservedDebugCommands.clear();
  for (std::size_t i = 0; i < taken.size(); ++i) {
    try {
      execute(taken[i]);
    } catch (...) {
      // The commands not tried yet stay held behind the ones held again.
      for (std::size_t j = i + 1; j < taken.size(); ++j) status.reservedDebugCommands.push_back(taken[j]);
      // The command that threw is not held again, only those after it. With A, B, C held, A
      // blocked and B throwing, the list ends as A, C.
      throw;
    }
  }
}

// By the formula given at the declaration, chapter 3 yields 3,999,999. The result passes the
// signed 32-bit maximum from chapter 2148 at the latest; chapter 2146 still fits, with
// 2,146,999,999.
lang::Int GlobalDebugCommandInterpreter::getLastQuestOfMainChapter(lang::Int chapter) {
  return DebugCommandRules::lastQuestOfChapter(chapter);
}

lang::Int GlobalDebugCommandInterpreter::getLastQuestOfExChapter(lang::Int chapter) {
  return DebugCommandRules::lastQuestOfChapter(chapter);
}

void GlobalDebugCommandInterpreter::dispatch(const GlobalDebugInput& command) {
  // The lambda is compiled once per alternative and the branches not taken are discarded, so
  // c.value is needed only on alternatives whose branch reads it. The order of the branches has no
  // effect on the outcome.
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    using G = GlobalDebugInput;
    if constexpr (is<C, G::ChangeScene>) {
      executeChangeScene(c.value);
    } else if constexpr (is<C, G::UserManipulate>) {
      executeUserManipulate(c.value);
    } else if constexpr (is<C, G::TutorialManipulate>) {
      executeTutorialManipulate(c.value);
    } else if constexpr (is<C, G::QuestManipulate>) {
      executeQuestManipulate(c.value);
    } else if constexpr (is<C, G::ItemManipulate>) {
      executeItemManipulate(c.value);
    } else if constexpr (is<C, G::CharacterManipulate>) {
      executeCharacterManipulate(c.value);
    } else if constexpr (is<C, G::ShopManipulate>) {
      executeShopManipulate(c.value);
    } else if constexpr (is<C, G::FollowFollowerManipulate>) {
      executeFollowFollowerManipulate(c.value);
    } else if constexpr (is<C, G::AchievementManipulate>) {
      executeAchievementManipulate(c.value);
    } else if constexpr (is<C, G::AssetDelete>) {
      assetDownloader->deleteDownloadedAsset();
    } else if constexpr (is<C, G::Quick>) {
      quick();
    } else if constexpr (is<C, G::UnlockAllElements>) {
      unlockAllElements();
    } else if constexpr (is<C, G::Reboot>) {
      reboot(c.value);
    } else if constexpr (is<C, G::DeleteUser>) {
      deleteUser();
    } else if constexpr (is<C, G::UnlinkTwitter>) {
      remote->debugUnlinkTwitter();
    } else if constexpr (is<C, G::ClearCache>) {
      remote->debugCacheFlush();
    } else if constexpr (is<C, G::SetTime>) {
      remote->debugSetTime(c.value);
    } else if constexpr (is<C, G::ResetTime>) {
      remote->debugResetTime();
    } else if constexpr (is<C, G::ReloadScene>) {
      executeReloadScene();
    } else if constexpr (is<C, G::SetForceNews>) {
      remote->debugSetForceNews();
    } else if constexpr (is<C, G::GetPremiumDailyBonus>) {
      remote->debugPurchasePremiumLoginBonus(c.value);
    } else if constexpr (is<C, G::LoginBonusReset>) {
      remote->debugLoginBonusReset(c.value);
    } else if constexpr (is<C, G::LoginBonusGoAhead>) {
      remote->debugLoginBonusGoAhead(c.value);
    } else if constexpr (is<C, G::Attention>) {
      executeAttention(c.value);
    } else {
      // A new alternative without its own branch lands here and stops the build, instead of being
      // treated as a market review.
      static_assert(is<C, G::OpenMarketReview>, "every developer command is dispatched");
      executeOpenMarketReview(c.value);
    }
  });
}

// Sends its requests one after another with no reply handler, so nothing here waits for or checks
// the outcome.
void GlobalDebugCommandInterpreter::quick() {
  remote->debugPurchaseVmoney(0, 100000);
  remote->debugSetMana(lang::Some(lang::Int{100000}), lang::Some(lang::Int{100000}));
  remote->debugSetHalfAllItem();
  remote->debugAddAllCharacter();
}

void GlobalDebugCommandInterpreter::unlockAllElements() {
  globalLogic->get_player();
  remote->debugChangeUserRank(150, 0);
  remote->debugSetStamina(100);
  using Q = QuestManipulateDebugInput;
  for (const Q& chapter : {Q{Q::UnleashChapter1{}}, Q{Q::UnleashChapter2{}}, Q{Q::UnleashChapter3{}},
                           Q{Q::UnleashChapter4{}}, Q{Q::UnleashChapter5{}}, Q{Q::UnleashChapter6{}},
                           Q{Q::UnleashChapter7{}}}) {
    // Calls the family handler directly, so the holding rule is not checked again for each
    // chapter; it was applied once, to the unlock command as a whole.
    executeQuestManipulate(chapter);
  }
  remote->debugAddAllCharacter();
  // Answered after every request above: the server client keeps the order.
  std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = shared_from_this();
  // The second half of the unlock runs in this reply, since it needs the ids of the characters
  // just added. The weak pointer keeps a pending request from prolonging the interpreter's life;
  // if the interpreter is gone when the reply comes, the rest is skipped.
  remote->debugGetCharacterList([self](const auto& list) {
    if (const auto me = self.lock()) static_cast<GlobalDebugCommandInterpreter&>(*me).getCharacterListAddAllCharacterHandler(list);
  });
}

void GlobalDebugCommandInterpreter::getCharacterListAddAllCharacterHandler(
    const lang::Option<std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>& list) {
  ::vavuzav::remote::common::CommonResponse response;
  response.character_list = list;
  // The reply is passed on before the owned characters are read below. The other way round, the
  // ids would be collected from the player as it stood before this list arrived.
  hook->dispatcher()->instant(SectionCommand{SectionCommand::ReceiveCommonResponse{std::move(response)}});
  remote->debugLearnAllNodes(false);
  std::vector<master::generated::CharacterId> ids;
  for (const auto& [id, owned] : globalLogic->get_player()->getOwnedCharacters()) ids.push_back({id});
  using C = CharacterManipulateDebugInput;
  // The ids come from the player's owned characters, not from the reply itself, and are moved into
  // the command, so the local vector must not be used afterwards.
  executeCharacterManipulate(C{C::SetCharacterLevelByFloat{lang::None, std::move(ids), 999, false}});
}

// The client is rebuilt once the running frame ends, not here: this runs
// inside the tree's own input handling, and the root logic, the gateway and
// the frame loop that called it would be freed under their own calls.
void GlobalDebugCommandInterpreter::reboot(const lang::Option<reproduce::ReproduceLogEntry>& replayLog) {
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<TopForLogic>);
  // Thrown before anything is restarted, so a tree without the top object is left as it was.
  if (entry == nullptr) throw lang::TextError("no top object to restart");
  entry->as<TopForLogic>()->restartClient(replayLog);
}

// The deletion waits for the server's answer: a restart before it would
// dispose the server client with the request, and a deletion that never
// happened would look done while the push id is already forgotten. A
// failure takes the server client's error path and nothing restarts.
void GlobalDebugCommandInterpreter::deleteUser() {
  std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = shared_from_this();
  // The callback holds a weak pointer, so an answer that arrives after the interpreter is gone
  // neither forgets the id nor restarts the client.
  remote->deleteUser([self] {
    const auto me = self.lock();
    if (!me) return;
    auto& interpreter = static_cast<GlobalDebugCommandInterpreter&>(*me);
    // Must come before the restart, which replaces the client this section belongs to. The restart
    // is given no replay log.
    interpreter.lumora->deleteAppViewerId();
    interpreter.reboot(lang::None);
  });
}

void GlobalDebugCommandInterpreter::executeReloadScene() {
  const auto& state = logic().state();
  // Without a state, or with a state that has no scene kind, there is nothing to reload and the
  // command ends silently.
  if (!state || state->sceneKind() == nullptr) return;
  // The current scene is given as the next one, and NotChange asks for the back stack to be kept,
  // so a reload adds no extra step back to the same scene.
  changeSceneWithDetail(ChangeSceneNextKind::Scene{*state->sceneKind()}, ChangeSceneBackKind::NotChange{});
}

void GlobalDebugCommandInterpreter::changeSceneWithDetail(const ChangeSceneNextKind& next,
                                                          const ChangeSceneBackKind& back) {
  auto& root = logic();
  const auto state = root.state();
  lang::Option<SceneKind> current = lang::None;
  if (state && state->sceneKind() != nullptr) current = lang::Some(*state->sceneKind());
  // The back stack is both the input and the target of the next assignment: the new stack is
  // resolved from the old one and the scene being left. This happens before the scene change, so
  // the change already finds the updated stack.
  auto& status = *logicStatus;
  *status.backSceneKinds =
      common::data::scene::ChangeSceneBackKindTools::resolveBackSceneKinds(back, current, *status.backSceneKinds);
  state->internalChangeScene(next);
}

// The text is ignored; only the channel decides which SDK call is made.
void GlobalDebugCommandInterpreter::executeOpenMarketReview(const std::string&) {
  auto& sdk = com::tovax::kestrunaar::KestrunSDKExtension::getInstance();
  if (config::core::DevConfig::isKestrunChannel()) {
    sdk.tapComment();
  } else {
    sdk.channelStore();
  }
}

void GlobalDebugCommandInterpreter::executeAchievementManipulate(const AchievementManipulateDebugInput& command) {
  using A = AchievementManipulateDebugInput;
  if (const auto* report = command.getIf<A::Report>()) {
    achievement->reportAchievement(report->value);
  } else if (command.is<A::Synchronize>()) {
    achievement->synchronizeAchievementWithoutInput();
  } else {
    // Reached by whatever is neither a report nor a synchronize, so a further alternative added to
    // the input would reset the achievements unless it gets its own branch above.
    achievement->resetAchievements();
  }
}

void GlobalDebugCommandInterpreter::executeAttention(const AttentionDebugInput& command) {
  using A = AttentionDebugInput;
  if (const auto* send = command.getIf<A::SendAttentionToMyself>()) {
    remote->debugAttentionDeliver(lang::None, lang::None, send->value);
  } else {
    // Anything but SendAttentionToMyself is read as a priority score, so a third alternative would
    // need its own test before this one.
    const auto& score = command.as<A::SetAttentionPriorityScore>();
    remote->debugSetAttentionPriorityScore(score.p0, score.p1);
  }
}

}  // namespace vavuzav::context::debug
