#pragma once
// The drawing view's stand-in: until the production view is built, the
// configuration's ProductionView is the headless view under its name (it
// draws nothing and answers every request at once).
#include <string>
#include <string_view>

#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context::standin {

class ProductionView final : public view::empty::EmptyView {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.ProductionView";
  using EmptyView::EmptyView;
  std::string toString() const override { return "ProductionView"; }
};

}  // namespace vavuzav::context::standin
