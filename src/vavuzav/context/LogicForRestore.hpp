#pragma once
// The root logic as the restore section is handed it: a marker with no
// operations.
#include <string_view>

namespace vavuzav::context {

class LogicForRestore {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.LogicForRestore";
  virtual ~LogicForRestore() = default;

 protected:
  LogicForRestore() = default;
  LogicForRestore(const LogicForRestore&) = default;
  LogicForRestore& operator=(const LogicForRestore&) = default;
};

}  // namespace vavuzav::context
