#pragma once
// The developer overlay's logic: it keeps the client's most recent log lines
// (the crash report's recent note reads them) from its making until it is
// disposed, and whether the game-master button is to be shown (the root
// logic asks for it once loaded player data are applied).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"

namespace vavuzav::operation {

class OperationLogic final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.operation.OperationLogic";
  // How many of the latest lines are kept.
  static constexpr std::size_t kRecentMessages = 100;
  // Every line that leaves the program's log, as it leaves it.
  using LogLines = jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&>;

  // `logLines` outlives the logic; none: no line is kept.
  explicit OperationLogic(LogLines* logLines = nullptr);
  ~OperationLogic() override;
  OperationLogic(const OperationLogic&) = delete;
  OperationLogic& operator=(const OperationLogic&) = delete;

  // The kept lines, oldest first.
  const std::deque<std::string>& messages() const noexcept { return messages_; }
  void setGMButtonVisible() { gmButtonVisible_ = true; }
  bool gmButtonVisible() const noexcept { return gmButtonVisible_; }
  std::string toString() const override { return "[OperationLogic]"; }

 private:
  void stopListening();

  LogLines* logLines_;
  jp::tenu::kabo::core::handler::CancelKeyPtr listener_;
  std::deque<std::string> messages_;
  bool gmButtonVisible_ = false;
};

}  // namespace vavuzav::operation
