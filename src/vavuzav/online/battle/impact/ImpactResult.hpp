#pragma once
// The computed outcome of one impact on one target, as the battle runtime
// hands it to the target. Its contents are the runtime's: targets that
// apply results know the runtime's own kind of result.
namespace vavuzav::online::battle::impact {

class ImpactResult {
 public:
  virtual ~ImpactResult() = default;
};

}  // namespace vavuzav::online::battle::impact
