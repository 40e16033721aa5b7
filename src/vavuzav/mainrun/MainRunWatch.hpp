#pragma once
// What the main run follows in the root logic after every frame, one line
// per change a person would notice: the player's data (and whether a
// present waits in the box) when it is loaded and whenever it changes
// afterwards (with what changed), each dialog opened on the current scene,
// and each developer command held back with the reason it waits.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "lang/Int.hpp"

namespace vavuzav::context {
class Logic;
}
namespace vavuzav::context::logic {
class ILogicScene;
}

namespace vavuzav::mainrun {

class MainRunWatch {
 public:
  using Output = std::function<void(const std::string& line)>;

  explicit MainRunWatch(Output out) : out_(std::move(out)) {}

  void frame(const context::Logic& logic);
  // "N changes of the player, N dialogs, N developer commands held".
  std::string summary() const;

 private:
  Output out_;
  std::string player_;
  lang::Int playerChanges_ = 0;
  const context::logic::ILogicScene* scene_ = nullptr;
  std::size_t sceneDialogs_ = 0;  // of the scene followed, seen so far
  lang::Int dialogs_ = 0;
  std::size_t held_ = 0;
  lang::Int heldCommands_ = 0;
};

}  // namespace vavuzav::mainrun
