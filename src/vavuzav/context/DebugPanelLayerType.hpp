#pragma once
// Where a developer panel puts a control: on the current page of its main
// area, advancing the flow to the right (1), downward (2) or not at all
// (any other number); on its side area; or on the continuation layer that
// every panel shares.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace vavuzav::context {

namespace DebugPanelLayerType_ {
struct MainLayer {
  lang::Int advance = 0;
  auto tie() const { return std::tie(advance); }
  bool operator==(const MainLayer&) const = default;
};
struct SubLayer {
  auto tie() const { return std::tie(); }
  bool operator==(const SubLayer&) const = default;
};
struct ContinuationLayer {
  auto tie() const { return std::tie(); }
  bool operator==(const ContinuationLayer&) const = default;
};
}  // namespace DebugPanelLayerType_

struct DebugPanelLayerType : lang::Enum<DebugPanelLayerType_::MainLayer, DebugPanelLayerType_::SubLayer,
                                        DebugPanelLayerType_::ContinuationLayer> {
  using Enum::Enum;
  using MainLayer = DebugPanelLayerType_::MainLayer;
  using SubLayer = DebugPanelLayerType_::SubLayer;
  using ContinuationLayer = DebugPanelLayerType_::ContinuationLayer;
  static constexpr std::string_view kTypeName = "vavuzav.context.DebugPanelLayerType";
  static constexpr std::array<std::string_view, 3> kConstructors{"MainLayer", "SubLayer", "ContinuationLayer"};
};

}  // namespace vavuzav::context
