/*
 * Turns the six boundary angles into unit vectors, derives the three sector widths from them and
 * stores the finished set in one assignment. Before initStatic runs, sectors() returns a set whose
 * widths are 0.
 */
#include "vavuzav/scene/battle/viewInput/processor/flipButton/FlipButtonProcessorImpl.hpp"

namespace vavuzav::scene::battle::viewInput::processor::flipButton {

namespace {
FlipButtonProcessorImpl::Sectors sectors_;
}

const FlipButtonProcessorImpl::Sectors& FlipButtonProcessorImpl::sectors() noexcept { return sectors_; }

void FlipButtonProcessorImpl::initStatic() {
  using common::geom::Vector2D;
  Sectors s;
  s.V10 = Vector2D::polar(1, V10_ANGLE);
  s.V11 = Vector2D::polar(1, V11_ANGLE);
  s.V20 = Vector2D::polar(1, V20_ANGLE);
  s.V21 = Vector2D::polar(1, V21_ANGLE);
  s.V30 = Vector2D::polar(1, V30_ANGLE);
  s.V31 = Vector2D::polar(1, V31_ANGLE);
  // Needs the vectors above. Sector 3's angles are written 265 degrees apart (-322 and -57), but
  // as directions 38 and -57 they lie 95 apart.
  s.R1 = Vector2D::angleBetween(s.V10, s.V11);
  s.R2 = Vector2D::angleBetween(s.V20, s.V21);
  s.R3 = Vector2D::angleBetween(s.V30, s.V31);
  sectors_ = s;
}

}  // namespace vavuzav::scene::battle::viewInput::processor::flipButton
