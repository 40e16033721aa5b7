/*
 * Boots the top object over the offline dummy server and steps it by hand, so that tests can give
 * developer commands and read what came of them. A command takes one of two ways: send passes it
 * through the dispatcher and then runs a frame, while the execute functions call the interpreter
 * directly and run none. Results are read from the logic status, the current scene and the dummy
 * server's list of developer requests. Time moves only in frame. Tests that need a player call
 * load first, which writes the save data straight into the status.
 */
#include "GlobalDebugClient.hpp"

#include <algorithm>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand_/GlobalDebug.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vztest {

using namespace vavuzav;

// Top keeps pointers into this struct, so it lives on the heap at a fixed address, and top is
// declared last so that it is destroyed first.
struct GlobalDebugClient::Parts {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<context::Top> top;

  context::remote::dummy::DummyRemote& server() const {
    // The reference cast throws std::bad_cast if the remote is of another kind; the constructor's
    // configuration is what makes it valid.
    return dynamic_cast<context::remote::dummy::DummyRemote&>(*top->remote());
  }
  context::debug::GlobalDebugCommandInterpreter& interpreter() const { return top->logic().debugCommands(); }
};

GlobalDebugClient::GlobalDebugClient(bool developer, std::shared_ptr<context::reproduce::SnapshotImpl> snapshot)
    : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  // The configuration has to be complete before Top is built from it, and server() depends on this
  // choice.
  p.config->remote = config::kind::RemoteKind::DummyRemote{};
  if (developer) p.config->operation = config::kind::OperationKind::Enabled{};
  context::TopPlatform platform;
  platform.root = p.root;
  platform.timerMs = [&p] { return p.now; };
  platform.events = &p.events;
  // A restart is only recorded, never carried out, so the same Top goes on running after it.
  platform.restartWithLog = [this](lang::Option<context::reproduce::ReproduceLogEntry> log) {
    restarts.push_back(log);
    // Fixes the order of events: true only if the answer to deleteUser had already arrived when
    // the restart was asked for. Each further restart overwrites it.
    deletionAnsweredAtRestart = std::find(answered.begin(), answered.end(), "deleteUser") != answered.end();
  };
  p.top = std::make_shared<context::Top>(std::move(platform), p.config, std::move(snapshot));
  p.top->initialize();
  // Set before the first frame, so answers that arrive during frames are recorded; one given
  // inside initialize would not be.
  p.server().setAnswerListener([this](const std::string& operation, const std::string&) { answered.push_back(operation); });
  frame();
}

GlobalDebugClient::~GlobalDebugClient() {
  // Disposed here, while the parts that Top points to still exist.
  if (parts_->top) parts_->top->dispose();
}

void GlobalDebugClient::frame(int n) {
  for (int i = 0; i < n; ++i) {
    // Time moves first, so handlers in this frame read the new value; 60 passes make 1,000 ms.
    parts_->now += 1000.0 / 60;
    parts_->root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    parts_->events.pump();
  }
}

void GlobalDebugClient::failNext(const std::string& operation) { parts_->server().injectFault({operation, lang::None}); }

const std::vector<std::string>& GlobalDebugClient::requests() const { return parts_->server().developerRequests(); }

// Puts a player with one party into the status without any request. The returned pointer is the
// one the status holds, so a test can go on changing the player the logic sees.
std::shared_ptr<common::data::save::PlayerSaveData> GlobalDebugClient::load(bool afterTutorial) {
  auto player = std::make_shared<common::data::save::PlayerSaveData>();
  common::data::save::PartySaveData party;
  party.characters.assign(3, lang::None);
  party.unison_characters.assign(3, lang::None);
  // Id 7 stands twice. The player is given no matching equipment here, so a test that builds a
  // battle party has to clear these ids first.
  party.equipmentIds = {lang::Some(master::generated::EquipmentId{7}), lang::Some(master::generated::EquipmentId{8}),
                        lang::Some(master::generated::EquipmentId{7})};
  party.party_edited = true;
  player->parties.push_back(std::make_shared<common::data::save::PartySaveData>(party));
  common::data::save::LoadedData data;
  data.player = player;
  status().loadedData = lang::Some(data);
  status().miscData = lang::Some(common::data::localStore::StoredMiscData{});
  status().applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});
  // Only the flag is set; no global data is fetched.
  parts_->top->logic().setAfterTutorialGlobalLoaded(afterTutorial);
  return player;
}

void GlobalDebugClient::send(const G& command) {
  // The dispatcher's way in, as for any other input; the frame after it lets scheduled work and
  // queued events run before the test looks.
  context::input::RootSend::instant(*parts_->top->hook().dispatcher(), context::SectionCommand_::GlobalDebug{command});
  frame();
}

context::reproduce::LogicStatus& GlobalDebugClient::status() { return *parts_->top->logic().logicStatus(); }
std::vector<GlobalDebugClient::G>& GlobalDebugClient::reservedDebugCommands() { return status().reservedDebugCommands; }
bool GlobalDebugClient::shouldReload() { return status().shouldReload; }
bool GlobalDebugClient::afterTutorialGlobalLoaded() { return parts_->top->logic().afterTutorialGlobalLoaded(); }
void GlobalDebugClient::setAfterTutorialGlobalLoaded(bool loaded) {
  parts_->top->logic().setAfterTutorialGlobalLoaded(loaded);
}
// Needs load to have run. The loaded data stays present and only its player becomes null, which is
// a different case from having no loaded data.
void GlobalDebugClient::dropLoadedPlayer() { status().loadedData.get().player = nullptr; }
std::vector<common::data::scene::SceneKind>& GlobalDebugClient::backSceneKinds() { return *status().backSceneKinds; }

// Runs the held commands through the logic; applyReservedDebugCommands below asks the interpreter
// directly.
void GlobalDebugClient::logicApplyReservedDebugCommands() { parts_->top->logic().applyReservedDebugCommands(); }
const common::data::scene::SceneKind* GlobalDebugClient::sceneKind() const {
  // Null when the current scene has no kind, as with the splash scene, so callers check before
  // dereferencing.
  return parts_->top->logic().state()->sceneKind();
}
// The shared pointer keeps the old scene alive while a test holds it. A new scene therefore cannot
// reuse its address, and comparing the pointers before and after a reload is reliable.
std::shared_ptr<const void> GlobalDebugClient::scene() const { return parts_->top->logic().state(); }

void GlobalDebugClient::execute(const G& command) { parts_->interpreter().execute(command); }
void GlobalDebugClient::applyReservedDebugCommands() { parts_->interpreter().applyReservedDebugCommands(); }
void GlobalDebugClient::executeCharacterManipulate(const context::debug::CharacterManipulateDebugInput& command) {
  parts_->interpreter().executeCharacterManipulate(command);
}
void GlobalDebugClient::executeChangeScene(const context::debug::ChangeSceneDebugInput& command) {
  parts_->interpreter().executeChangeScene(command);
}
void GlobalDebugClient::reloadBattleScene(const common::data::scene::SceneKind& scene, lang::Int partyId) {
  parts_->interpreter().reloadBattleScene(scene, partyId);
}

}  // namespace vztest
