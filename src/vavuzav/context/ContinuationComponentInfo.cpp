/*
 * Holds the setters of the process-wide panel state. Layer and alignment are registered together,
 * while the point is set separately and outlives a cleared layer.
 */
#include "vavuzav/context/ContinuationComponentInfo.hpp"

#include <utility>

namespace vavuzav::context {

void ContinuationComponentInfo::initStatic() noexcept { CONTINUATION_ALIGEN_H = 0; }

void ContinuationComponentInfo::setContinuationLayer(std::shared_ptr<platform::display::DisplayNode> layer,
                                                     lang::Int alignH) noexcept {
  CONTINUATION_LAYER = std::move(layer);
  CONTINUATION_ALIGEN_H = alignH;
}

void ContinuationComponentInfo::setContinuationComponentPoint(std::shared_ptr<common::geom::Point2D> point) noexcept {
  CONTINUATION_POINT = std::move(point);
}

void ContinuationComponentInfo::clearContinuationLayer(const platform::display::DisplayNode& layer) noexcept {
  // Compared by identity, so an owner that goes late cannot take off a layer another has
  // registered since.
  if (CONTINUATION_LAYER.get() == &layer) CONTINUATION_LAYER.reset();
}

void ContinuationComponentInfo::resetForTesting() noexcept {
  CONTINUATION_LAYER.reset();
  CONTINUATION_POINT.reset();
  CONTINUATION_ALIGEN_H = 0;
}

}  // namespace vavuzav::context
