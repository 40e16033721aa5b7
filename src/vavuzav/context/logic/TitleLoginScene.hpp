#pragma once
// The title scene while its own logic is not built: it logs the player in
// as the title does before anything else, so that the client reaches the
// player's data. Its first step asks the server client to initialize (sign
// up or log in); once that is ready it asks for the player's data (load),
// and the loaded data it receives go to the root logic (applyLoadedData),
// which then goes on into the player's world (enter: the global loading,
// then the home screen), at the first step after the data came. It starts once the stored records the data go into are read. A failed
// request takes the server client's error path (the root logic's error
// dialog, whose close comes back to a new title scene, which logs in
// again); a request the server client cannot make at all is written down
// and the title stays. Everything else is the plain scene's.
#include <functional>
#include <memory>
#include <string_view>

#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"

namespace vavuzav::context::remote {
class RemoteForLogic;
}

namespace vavuzav::context::logic {

class TitleLoginScene final : public LogicScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.TitleLoginScene";

  // What the login needs of the root logic: its server client (null:
  // nothing to log in with), the input gateway's root entrance, where the
  // loaded data go, and whether they can go there yet (the stored records
  // they are applied to are read): the login starts at the first step
  // that can; and what follows the applied data (none: the title stays).
  struct Login {
    std::shared_ptr<remote::RemoteForLogic> server;
    std::shared_ptr<input::HookEntrance<SectionCommand>> root;
    std::function<void(const common::data::save::LoadedData&)> apply;
    std::function<bool()> ready;
    std::function<void()> enter;
  };

  TitleLoginScene(LogicSceneHost& host, std::shared_ptr<const common::data::scene::SceneKind> kind, Login login);

  void sceneUpdate() override;
  void notifyEvent(const SectionCommandRecord& record) override;

  // Whether the login was asked for, and whether the loaded data came.
  bool loginStarted() const noexcept { return started_; }
  bool loaded() const noexcept { return loaded_; }

 private:
  void startLogin();

  jp::tenu::util::Note note_;
  Login login_;
  bool started_ = false;
  bool loaded_ = false;
  bool entered_ = false;
  // The server's callbacks may come after the scene is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vavuzav::context::logic
