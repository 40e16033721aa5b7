#pragma once
// The colour effects a mesh style may offer the animations: the white and
// red effects switched on and off, the black effect at a level, and the
// default colour offset. Animations pass their colour requests on to a
// part's style only when it offers these (the battle view's style does);
// any other style is left alone. What colours they give is the style's.
namespace velmiro::animation {

class IColorEffectStyle {
 public:
  virtual ~IColorEffectStyle() = default;
  virtual void white(bool on) = 0;
  virtual void red(bool on) = 0;
  virtual void black(double level) = 0;
  virtual void setDefaultColorOffset(double r, double g, double b) = 0;
};

}  // namespace velmiro::animation
