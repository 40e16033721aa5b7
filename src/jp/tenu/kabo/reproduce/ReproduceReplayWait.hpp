#pragma once
// The live state: every input is executed the moment it arrives, and the
// logic always may advance.
#include <string>
#include <utility>

#include "jp/tenu/kabo/reproduce/ReproduceReplayState.hpp"

namespace jp::tenu::kabo::reproduce {

class ReproduceReplayWait final : public ReproduceReplayState {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceReplayWait";

  explicit ReproduceReplayWait(Execute execute) : execute_(std::move(execute)) {}

  void update(lang::Int) override {}
  void notifyLog(const LogPartPtr& part, bool) override { execute_(part); }
  void endPhase(lang::Int, bool) override {}
  bool checkCanProgress() const override { return true; }
  std::string toString() const override { return "[ReproduceReplayWait]"; }

 private:
  Execute execute_;
};

}  // namespace jp::tenu::kabo::reproduce
