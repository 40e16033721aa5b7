#include "vavuzav/context/logic/TitleLoginScene.hpp"

#include <string>
#include <utility>

#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/input/HookEntranceTools.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"

namespace vavuzav::context::logic {

TitleLoginScene::TitleLoginScene(LogicSceneHost& host, std::shared_ptr<const common::data::scene::SceneKind> kind,
                                 Login login)
    : LogicScene(host, std::move(kind), "Title"), note_({NoteTag::Scene}), login_(std::move(login)) {}

void TitleLoginScene::sceneUpdate() {
  LogicScene::sceneUpdate();
  if (!started_ && (!login_.ready || login_.ready())) startLogin();
  // Not inside the input that brought the data: the step after it.
  if (loaded_ && !entered_ && login_.enter) {
    entered_ = true;
    note_.log("[Title] login done: into the player's world");
    login_.enter();
  }
}

void TitleLoginScene::startLogin() {
  started_ = true;
  const auto server = login_.server;
  if (!server || !login_.root) {
    note_.warning("[Title] no server client to log in with");
    return;
  }
  auto entrance = input::HookEntranceTools::createEntranceChild<SectionCommand::LoadRemote>(login_.root);
  std::weak_ptr<bool> alive = alive_;
  note_.log("[Title] login: initialize");
  // A failed request reaches the root logic through the server client's
  // error path: nothing more to do here. A request the client cannot make
  // at all (the real server client without a stored account) is written
  // down, and the title stays.
  try {
    server->initialize(nullptr, nullptr,
                       [this, alive, server, entrance] {
                         if (alive.expired()) return;
                         note_.log("[Title] login: load");
                         server->load(entrance);
                       },
                       nullptr, nullptr);
  } catch (const error::ClientError& e) {
    note_.warning(std::string("[Title] no login: ") + e.what());
  }
}

void TitleLoginScene::notifyEvent(const SectionCommandRecord& record) {
  LogicScene::notifyEvent(record);
  const auto* load = record.c.getIf<SectionCommand::LoadRemote>();
  if (load == nullptr) return;
  const auto* loaded = load->value.getIf<::vavuzav::remote::initialize::LoadRemoteInput::Loaded>();
  if (loaded == nullptr) return;
  if (login_.apply) login_.apply(loaded->value);
  loaded_ = true;
}

}  // namespace vavuzav::context::logic
