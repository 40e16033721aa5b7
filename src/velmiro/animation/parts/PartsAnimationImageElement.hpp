#pragma once
// The fixed set of copies of one layout image that a parts animation made,
// handed out first copy first while a frame is laid out. After the frame,
// only the copies whose use changed have their visibility set. Every copy
// is placed with the pivot of the last copy.
//
// Copies are known by their object number in the owning animation (the
// order in which it made them; the copies of one image are consecutive).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/MeshStyle.hpp"
#include "velmiro/animation/parts/PartsAnimationElement.hpp"

namespace velmiro::animation::parts {

class PartsAnimationImageElement final : public PartsAnimationElement {
 public:
  // At least one copy; firstObject: the object number of the first.
  PartsAnimationImageElement(std::vector<std::shared_ptr<platform::display::DisplayNode>> copies,
                             lang::Int firstObject);

  // The object number of the next copy, or -1 when this frame has used
  // them all (a frame beyond the layout's maximum number: the part is
  // skipped).
  lang::Int fetchDisplayObject() noexcept {
    if (nextVisibleCount >= static_cast<lang::Int>(images.size())) return -1;
    return firstObject_ + nextVisibleCount++;
  }
  void completeUpdate() override;

  // To each copy whose style offers the colour effects; others are left
  // alone.
  void white(bool on) override;
  void red(bool on) override;
  void black(double level) override;
  void setDefaultColorOffset(double r, double g, double b) override;
  // Each mesh copy gets the colour as its tint, whatever its style.
  void setColor(lang::Int color);
  // Each mesh copy gets a clone of the style of its own; none: the
  // default style.
  void setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) override;
  // Each image copy (movie clips included) gets that smoothing.
  void setSmoothing(std::string_view smoothing) override;

  const std::vector<std::shared_ptr<platform::display::DisplayNode>> images;
  lang::Int currentVisibleCount;
  lang::Int nextVisibleCount = 0;
  double pivotX = 0;
  double pivotY = 0;

 private:
  template <class F>
  void eachEffect(F f);
  lang::Int firstObject_;
};

}  // namespace velmiro::animation::parts
