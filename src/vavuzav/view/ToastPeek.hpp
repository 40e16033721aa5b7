#pragma once
// The read-only face of the logic's toast model, which the view draws from
// once it is handed over (initializeToast).
#include <string_view>

namespace vavuzav::view {

class ToastPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ToastPeek";
  virtual ~ToastPeek() = default;
};

}  // namespace vavuzav::view
