#pragma once
// The facade as the payment section sees it.
#include <string_view>

namespace vavuzav::context::global {

class GlobalLogicForPayment {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForPayment";
  virtual ~GlobalLogicForPayment() = default;

  virtual bool needsDownloadAsset() const = 0;

 protected:
  GlobalLogicForPayment() = default;
};

}  // namespace vavuzav::context::global
