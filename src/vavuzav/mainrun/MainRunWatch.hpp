#pragma once
// What the main run follows in the root logic after every frame, one line
// per change a person would notice: the player's data (and whether a
// present waits in the box) when it is loaded and whenever it changes
// afterwards (with what changed), each dialog opened on the current scene,
// and each developer command held back with the reason it waits. It also
// counts the warning and error lines of the client's log.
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
  // One piece of the client's log output: a warning's or an exception's
  // line is counted (a long line's later pieces carry no marker).
  void heard(const std::string& piece);
  lang::Int warnings() const noexcept { return warnings_; }
  // "N changes of the player, N dialogs, N developer commands held, N warnings".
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
  lang::Int warnings_ = 0;
};

}  // namespace vavuzav::mainrun
