#pragma once
// The progress that loaders and task runners hand out: whether every part
// has completed, and what a parent manager needs to take it as one of its
// parts (the rate, its listeners, its completion wait and the flag that
// ignores partial progress).
#include <functional>
#include <string_view>

#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "vavuzav/asset/WaitImpl.hpp"

namespace vavuzav::common::progress {

class IProgressManager {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.IProgressManager";
  virtual ~IProgressManager() = default;

  virtual bool get_completed() const = 0;
  // The announced rate in [0, 1]; it never decreases.
  virtual double rate() const = 0;
  // Called with the new rate whenever it rises.
  virtual jp::tenu::kabo::core::handler::CancelKeyPtr addProgressHandler(std::function<void(double)> listener) = 0;
  virtual asset::WaitImpl& waitCompleteImpl() = 0;
  virtual bool ignoreMinorProgress() const = 0;
  virtual void setIgnoreMinorProgress(bool ignore) = 0;

 protected:
  IProgressManager() = default;
  IProgressManager(const IProgressManager&) = default;
  IProgressManager& operator=(const IProgressManager&) = default;
};

}  // namespace vavuzav::common::progress
