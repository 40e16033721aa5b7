#pragma once
// Carries out the developer commands. The root logic books it as its last
// child and hands it every developer command outside snapshot preparation;
// the commands of the start list and those held earlier come back through
// applyReservedDebugCommands.
//
// Developer configurations only: where the configuration's operation kind
// is Disabled (the release builds) a command is dropped with one warning
// line; nothing is held, nothing runs and the held list is left alone. The
// vocabulary itself stays in every build, since stored logs and snapshots
// carry it.
//
// Holding: a command that needs the loaded data (D) or the global load that
// follows the tutorial (T) while that is missing is appended to the status's
// held list and nothing else happens; a D command that runs sets the
// status's reload flag.
//
// The root logic is looked up in the component tree when a command runs,
// never kept: the root logic owns the interpreter, so a field holding it
// would keep both alive after the tree is disposed.
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/achievement/AchievementForDebugLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLogic.hpp"
#include "vavuzav/context/debug/AchievementManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/AttentionDebugInputFwd.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInputFwd.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/FollowFollowerManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/GlobalDebugInputFwd.hpp"
#include "vavuzav/context/debug/ItemManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/ShopManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/TutorialManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/UserManipulateDebugInputFwd.hpp"
#include "vavuzav/context/lumora/LumoraSectionForLogic.hpp"
#include "vavuzav/context/remote/RemoteForDebugLogic.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"

namespace vavuzav::common::data::scene {
struct ChangeSceneNextKind;
struct ChangeSceneBackKind;
struct SceneKind;
}  // namespace vavuzav::common::data::scene
namespace vavuzav::common::data::quest::id {
struct SingleQuestIdKind;
}
namespace vavuzav::context::global {
class GlobalLogic;
}
namespace vavuzav::context::reproduce {
struct LogicStatus;
}

namespace vavuzav::context {
class Logic;
}

namespace vavuzav::context::debug {

class GlobalDebugCommandInterpreter final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.GlobalDebugCommandInterpreter";
  GlobalDebugCommandInterpreter();

  // The single entry: holds the command or runs it.
  void execute(const GlobalDebugInput& command);
  // Takes the whole held list (an empty one stays) and executes each command
  // in order; a command still blocked is held again at the end.
  void applyReservedDebugCommands();
  // Whether developer commands act in this configuration.
  bool developer() const;

  // Composite quest id of stage node 999, quest 999 of a chapter:
  // chapter x 1,000,000 + 999,999 in 32-bit arithmetic.
  static lang::Int getLastQuestOfMainChapter(lang::Int chapter);
  static lang::Int getLastQuestOfExChapter(lang::Int chapter);

  // Starts again the battle the scene describes, with the party: nothing
  // outside a battle, nor for a co-op battle not entered from a co-op quest.
  // The party is looked up first (2335 for a virtual party).
  void reloadBattleScene(const common::data::scene::SceneKind& scene, lang::Int partyId);

  // The reply of UnlockAllElements' character list.
  void getCharacterListAddAllCharacterHandler(
      const lang::Option<std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>& list);

  // Family handlers; called directly they skip the holding rule.
  void executeChangeScene(const ChangeSceneDebugInput& command);
  void executeAttention(const AttentionDebugInput& command);
  void executeAchievementManipulate(const AchievementManipulateDebugInput& command);
  void executeReloadScene();
  void executeOpenMarketReview(const std::string& text);
  void executeUserManipulate(const UserManipulateDebugInput& command);
  void executeTutorialManipulate(const TutorialManipulateDebugInput& command);
  void executeQuestManipulate(const QuestManipulateDebugInput& command);
  void executeItemManipulate(const ItemManipulateDebugInput& command);
  void executeCharacterManipulate(const CharacterManipulateDebugInput& command);
  void executeShopManipulate(const ShopManipulateDebugInput& command);
  void executeFollowFollowerManipulate(const FollowFollowerManipulateDebugInput& command);

  std::string toString() const override { return "[GlobalDebugCommandInterpreter]"; }

 private:
  void dispatch(const GlobalDebugInput& command);
  void quick();
  void unlockAllElements();
  void reboot(const lang::Option<reproduce::ReproduceLogEntry>& replayLog);
  void deleteUser();
  // Changes the current scene with a back-stack rule.
  void changeSceneWithDetail(const common::data::scene::ChangeSceneNextKind& next,
                             const common::data::scene::ChangeSceneBackKind& back);
  void questStart(const common::data::quest::id::SingleQuestIdKind& quest);
  // The root logic, looked up in the tree.
  Logic& logic();

  jp::tenu::kabo::core::Absorb<HookForLogic> hook{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<global::GlobalLogic> globalLogic{gear};
  // Made in the interpreter's source: a field's construction names its
  // type's registry name, and the sources of the commands that never look
  // at the status need not read its definition. The position is the
  // field's, as for the others.
  static jp::tenu::kabo::core::Absorb<reproduce::LogicStatus> absorbLogicStatus(
      jp::tenu::kabo::core::Gear& gear, std::source_location at = std::source_location::current());
  jp::tenu::kabo::core::Absorb<reproduce::LogicStatus> logicStatus = absorbLogicStatus(gear);
  jp::tenu::kabo::core::Absorb<remote::RemoteForDebugLogic> remote{gear};
  jp::tenu::kabo::core::Absorb<assetDownloader::AssetDownloaderForLogic> assetDownloader{gear};
  jp::tenu::kabo::core::Absorb<achievement::AchievementForDebugLogic> achievement{gear};
  jp::tenu::kabo::core::Absorb<lumora::LumoraSectionForLogic> lumora{gear};
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::context::debug
