#pragma once
// The frame transmission: the frame hub's one handler, which runs the top
// object's frame loop, and the speed rate the loop reads every frame.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"

namespace vavuzav::context {

class UpdateTransmission final : public jp::tenu::kabo::core::GearHolderImpl,
                                 public standin::face::UpdateTransmissionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.UpdateTransmission";

  UpdateTransmission(double speedRate, std::function<void()> frame)
      : speedRate_(speedRate < 0 ? 0 : speedRate), frame_(std::move(frame)) {}

  void update() { frame_(); }
  double get_speedRate() const noexcept { return speedRate_; }
  // A rate below zero counts as zero (no time passes for the logic).
  void set_speedRate(double rate) noexcept { speedRate_ = rate < 0 ? 0 : rate; }
  std::string toString() const override { return "[UpdateTransmission]"; }

 private:
  double speedRate_;
  std::function<void()> frame_;
};

}  // namespace vavuzav::context
