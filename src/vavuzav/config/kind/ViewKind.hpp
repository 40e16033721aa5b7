#pragma once
// Which view the section tree builds: the drawing view or the headless one.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace ViewKind_ {
struct ProductionView {
  auto tie() const { return std::tie(); }
  bool operator==(const ProductionView&) const = default;
};
struct EmptyView {
  auto tie() const { return std::tie(); }
  bool operator==(const EmptyView&) const = default;
};
}  // namespace ViewKind_

struct ViewKind : lang::Enum<ViewKind_::ProductionView, ViewKind_::EmptyView> {
  using Enum::Enum;
  using ProductionView = ViewKind_::ProductionView;
  using EmptyView = ViewKind_::EmptyView;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ViewKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"ProductionView", "EmptyView"};
};

}  // namespace vavuzav::config::kind
