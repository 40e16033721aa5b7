#pragma once
// An animation that shows one whole texture per frame through a movie clip
// of the display framework, its only child; it never plays the clip, only
// chooses the texture shown. Colour requests are recorded as the colour
// kind and passed on to the clip's style only when that style offers the
// colour effects (IColorEffectStyle): white and red only when the kind
// changes, black and the default colour offset every time. The pixel-snap
// scale is not offered ("not implemented").
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/MeshStyle.hpp"
#include "platform/display/MovieClip.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/Animation.hpp"
#include "velmiro/animation/IColorEffectStyle.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/frame/FrameAnimationSource.hpp"

namespace velmiro::animation::frame {

class FrameAnimation final : public Animation {
 public:
  // The provider's texture ids and movie clip of the resource's name.
  static std::shared_ptr<FrameAnimation> parse(const std::shared_ptr<const vavuzav::registry::ValueTree>& resource,
                                               const std::shared_ptr<IPartsAssetProvider>& provider);

  // The resource's scale as default scale; the clip at the resource's x and
  // y, unsmoothed when its smoothing is false.
  FrameAnimation(std::shared_ptr<const FrameAnimationSource> source,
                 std::shared_ptr<platform::display::MovieClip> clip);

  void gotoAndStop(lang::Int frame) override;
  void white(bool on) override;
  void red(bool on) override;
  void black(double level) override;
  void setDefaultColorOffset(double r, double g, double b) override;
  // The style object itself goes on the clip.
  std::shared_ptr<platform::display::MeshStyle> set_style(std::shared_ptr<platform::display::MeshStyle> style) override;
  std::string set_smoothing(std::string_view smoothing) override;
  lang::Int set_color(lang::Int color) override;
  lang::Int get_color() const override;
  std::string get_path() const override { return source->name; }

  const std::shared_ptr<const FrameAnimationSource> source;
  const std::shared_ptr<platform::display::MovieClip> movieClip;

 private:
  IColorEffectStyle* effects() const;
};

}  // namespace velmiro::animation::frame
