#pragma once
// What every developer panel shares, process-wide: the continuation layer
// (where panels made one after another continue one list of controls),
// the shared flow point on it and the alignment of its controls. The
// layer is registered by whoever owns it (the top object, for its
// developer overlay) and taken off again with its owner; the point, once
// made by the first panel that runs while a layer is registered, is never
// cleared: panels lower it by what they raised it when they go.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "vavuzav/common/geom/Point2D.hpp"

namespace vavuzav::context {

class ContinuationComponentInfo {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.ContinuationComponentInfo";

  // The start-up block: the alignment's starting value.
  static void initStatic() noexcept;

  // Null while none is registered.
  static const std::shared_ptr<platform::display::DisplayNode>& getContinuationLayer() noexcept {
    return CONTINUATION_LAYER;
  }
  // Null until the first panel makes it.
  static const std::shared_ptr<common::geom::Point2D>& getContinuationComponentPoint() noexcept {
    return CONTINUATION_POINT;
  }
  // 0 left, 1 right.
  static lang::Int getContinuationComponentAligenH() noexcept { return CONTINUATION_ALIGEN_H; }

  static void setContinuationLayer(std::shared_ptr<platform::display::DisplayNode> layer, lang::Int alignH) noexcept;
  static void setContinuationComponentPoint(std::shared_ptr<common::geom::Point2D> point) noexcept;
  // Forgets the layer when it is the registered one, so that no panel made
  // after its owner has gone is put on it; the alignment and the shared
  // point stay.
  static void clearContinuationLayer(const platform::display::DisplayNode& layer) noexcept;

  // Nothing registered, no point, alignment 0 (tests).
  static void resetForTesting() noexcept;

 private:
  inline static std::shared_ptr<platform::display::DisplayNode> CONTINUATION_LAYER;
  inline static std::shared_ptr<common::geom::Point2D> CONTINUATION_POINT;
  inline static lang::Int CONTINUATION_ALIGEN_H = 0;
};

}  // namespace vavuzav::context
