#pragma once
// The touch-effect model of the live logic status as the view reads it.
// The status is never replaced (a snapshot is copied into it), so one face
// handed over stays the model's across snapshots; it keeps the status
// alive while the view holds it.
#include <memory>
#include <string_view>

#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectLogicFwd.hpp"
#include "vavuzav/view/TouchEffectPeek.hpp"

namespace vavuzav::context::logic {

class TouchEffectStatusPeek final : public view::TouchEffectPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.TouchEffectStatusPeek";
  explicit TouchEffectStatusPeek(std::shared_ptr<const reproduce::LogicStatus> status);
  const productionView::touchEffect::TouchEffectLogic& touchEffect() const;

 private:
  std::shared_ptr<const reproduce::LogicStatus> status_;
};

}  // namespace vavuzav::context::logic
