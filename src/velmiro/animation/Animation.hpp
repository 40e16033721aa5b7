#pragma once
// The display object every animation is: a container with two depth keys,
// the scale it is made with, the colour effect last applied and a frame
// booked while it is hidden.
//
// Booking: a concrete animation's gotoAndStop on a hidden animation only
// books the frame (a later request replaces it); the redraw notification
// that comes with becoming visible shows the booked frame once and clears
// the booking. A hidden animation so builds no frame at all.
//
// On this base every IAnimation operation and get_path fail with the
// plain-text error "not implemented"; parts and frame animations supply
// them.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/MeshStyle.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"
#include "velmiro/animation/IAnimation.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"

namespace velmiro::animation {

class Animation : public platform::display::DisplayNode, public IAnimation {
 public:
  // Colour kinds.
  static constexpr lang::Int kColorNone = 0;
  static constexpr lang::Int kColorWhite = 1;
  static constexpr lang::Int kColorRed = 2;
  static constexpr lang::Int kColorBlack = 3;

  // Scale defaultScale on both axes, untouchable, no colour effect, no
  // booked frame.
  explicit Animation(double defaultScale = 0);

  // The one factory: a parts or frame animation of the source, on frame 1.
  // The provider's errors pass out unchanged.
  static std::shared_ptr<Animation> parse(const AnimationSourceKind& kind,
                                          const std::shared_ptr<IPartsAssetProvider>& provider);

  void gotoAndStop(lang::Int frame) override;
  void white(bool on) override;
  void red(bool on) override;
  void black(double strength) override;
  void setDefaultColorOffset(double r, double g, double b) override;
  std::shared_ptr<platform::display::MeshStyle> set_style(std::shared_ptr<platform::display::MeshStyle> style) override;
  std::string set_smoothing(std::string_view smoothing) override;
  double set_pixelSnapScale(double scale) override;
  double get_pixelSnapScale() const override;
  lang::Int set_color(lang::Int color) override;
  lang::Int get_color() const override;
  // The asset path the animation was made from.
  virtual std::string get_path() const;

  // Back to the state of a new animation for reuse: frame 1, position,
  // pivot and depth keys 0, no filter, alpha 1, visible, the default scale,
  // the automatic blend mode, and red switched off (colour kind 0). Tint,
  // style, smoothing and pixel-snap scale stay.
  void resetProperties();

  void setRequiresRedraw() override;

  double zIndex1 = 0;
  double zIndex2 = 0;
  const double defaultScale;
  lang::Int colorKind = kColorNone;
  lang::Int bookedFrame = -1;

 protected:
  [[noreturn]] static void notImplemented();

 private:
  bool previousVisible_ = true;
};

}  // namespace velmiro::animation
