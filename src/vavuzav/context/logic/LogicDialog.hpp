#pragma once
// A dialog a logic flow asks its scene to open. The scene shows it and,
// when the player closes it without choosing, runs its close reaction.
#include <string>

namespace vavuzav::context::logic {

class LogicDialog {
 public:
  virtual ~LogicDialog() = default;
  // The dialog's kind in the scene's log and in traces.
  virtual std::string kindName() const = 0;
  // What it shows, as one line of text for the log.
  virtual std::string message() const = 0;
  // The player closed it.
  virtual void close() const = 0;

 protected:
  LogicDialog() = default;
  LogicDialog(const LogicDialog&) = default;
  LogicDialog& operator=(const LogicDialog&) = default;
};

}  // namespace vavuzav::context::logic
