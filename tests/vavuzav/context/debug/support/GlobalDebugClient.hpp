#pragma once
// A client on the offline fake server for the developer commands' tests:
// a booted top object, stepped frame by frame, a developer one unless
// `developer` is false (then the release configuration's operation kind,
// Disabled). The top object, the fake server and the root logic are named
// by declaration only and driven in GlobalDebugClient.cpp, compiled once,
// so that a test file that drives the client parses none of them; a test
// that reads the logic status includes its header.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataFwd.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInputFwd.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInputFwd.hpp"
#include "vavuzav/context/debug/GlobalDebugInputFwd.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"

namespace vztest {

class GlobalDebugClient {
 public:
  using G = vavuzav::context::debug::GlobalDebugInput;

  explicit GlobalDebugClient(bool developer = true,
                             std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> snapshot = nullptr);
  ~GlobalDebugClient();
  GlobalDebugClient(const GlobalDebugClient&) = delete;
  GlobalDebugClient& operator=(const GlobalDebugClient&) = delete;

  // One frame each: the clock a sixtieth of a second on, the enter-frame
  // dispatch, the delayed calls and the platform events.
  void frame(int n = 1);
  // The developer requests the fake server recorded, in order.
  const std::vector<std::string>& requests() const;
  // The loaded data with a player of one party (three empty main slots,
  // equipment 7, 8, 7, the edited mark set), the stored miscellany and
  // options; the global load after the tutorial as `afterTutorial` says.
  std::shared_ptr<vavuzav::common::data::save::PlayerSaveData> load(bool afterTutorial = true);
  // The command as the gateway's instant input to the root, then a frame.
  void send(const G& command);
  // The fake server's next answer to `operation` fails (a time-out).
  void failNext(const std::string& operation);

  // The root logic's status, and the parts of it most tests read.
  vavuzav::context::reproduce::LogicStatus& status();
  std::vector<G>& reservedDebugCommands();
  bool shouldReload();
  bool afterTutorialGlobalLoaded();
  void setAfterTutorialGlobalLoaded(bool loaded);
  void dropLoadedPlayer();  // the loaded data without its player
  std::vector<vavuzav::common::data::scene::SceneKind>& backSceneKinds();

  // The root logic's retry of the held commands, and its current scene
  // (its kind, null for a scene without one; its identity).
  void logicApplyReservedDebugCommands();
  const vavuzav::common::data::scene::SceneKind* sceneKind() const;
  std::shared_ptr<const void> scene() const;

  // The interpreter the root logic books, called directly.
  void execute(const G& command);
  void applyReservedDebugCommands();
  void executeCharacterManipulate(const vavuzav::context::debug::CharacterManipulateDebugInput& command);
  void executeChangeScene(const vavuzav::context::debug::ChangeSceneDebugInput& command);
  void reloadBattleScene(const vavuzav::common::data::scene::SceneKind& scene, lang::Int partyId);

  // The restarts asked of the platform, with their logs; the operations
  // the fake server answered; whether the account deletion had been
  // answered at the (last) restart.
  std::vector<lang::Option<vavuzav::context::reproduce::ReproduceLogEntry>> restarts;
  std::vector<std::string> answered;
  bool deletionAnsweredAtRestart = false;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vztest
