#pragma once
// The toast model of the live logic status as the view reads it. The
// status is never replaced (a snapshot is copied into it), so one face
// handed over stays the model's across snapshots; it keeps the status
// alive while the view holds it.
#include <memory>
#include <string_view>

#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/productionView/toast/ToastLogicFwd.hpp"
#include "vavuzav/view/ToastPeek.hpp"

namespace vavuzav::context::logic {

class ToastStatusPeek final : public view::ToastPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.ToastStatusPeek";
  explicit ToastStatusPeek(std::shared_ptr<const reproduce::LogicStatus> status);
  const productionView::toast::ToastLogic& toast() const;

 private:
  std::shared_ptr<const reproduce::LogicStatus> status_;
};

}  // namespace vavuzav::context::logic
