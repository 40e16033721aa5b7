#pragma once
// Stand-ins the animation tests draw with: a mesh style that offers the
// colour effects and records every call (its clones write to the same
// list), an asset provider over a few stand-in textures that records what
// it is asked, and the parts sources of small layouts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayNode.hpp"
#include "platform/display/MeshStyle.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "velmiro/animation/IColorEffectStyle.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"

namespace velmiro::animation::testing {

using Calls = std::vector<std::string>;

class RecordingStyle final : public platform::display::MeshStyle, public IColorEffectStyle {
 public:
  explicit RecordingStyle(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
  std::shared_ptr<platform::display::MeshStyle> clone() const override {
    return std::make_shared<RecordingStyle>(*this);
  }
  // "white true", "red false", "black 0.5", "offset 1 2 3".
  void white(bool on) override;
  void red(bool on) override;
  void black(double level) override;
  void setDefaultColorOffset(double r, double g, double b) override;

  std::shared_ptr<Calls> calls;
};

// A texture of that size in pixels, at scale 1.
std::shared_ptr<platform::display::Texture> textureOf(int width, int height);

class StandInProvider final : public IPartsAssetProvider {
 public:
  // Images: a new image of the given size per request, all over one atlas
  // texture; a path
  // beginning "node/" gives a plain display object of that size (no mesh).
  void addImage(const std::string& path, int width, int height);
  // Frame textures: ids and their textures for getTextureIds and
  // getMovieClip of that name.
  void addFrames(const std::string& name, const std::vector<std::string>& ids);

  std::shared_ptr<platform::display::DisplayNode> getImage(const std::string& path) override;
  std::vector<std::string> getTextureIds(const std::string& name) override;
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& name) override;

  // Every getImage path, in order.
  std::vector<std::string> asked;
  // Given to each new image when set.
  std::shared_ptr<platform::display::MeshStyle> style;
  // Called on each new object before it is handed out, when set.
  std::function<void(platform::display::DisplayNode&)> prepare;

 private:
  struct Size {
    int width;
    int height;
  };
  std::map<std::string, Size> images_;
  std::map<std::string, std::vector<std::string>> frameIds_;
  std::map<std::string, std::shared_ptr<platform::display::Texture>> frameTextures_;
  std::shared_ptr<platform::display::Texture> atlas_;
};

std::shared_ptr<const parts::PartsAnimationSource> partsSource(const std::string& path,
                                                               const parts::testing::LayoutText& layout);
std::shared_ptr<const parts::MovieAnimationSource> movieSource(const std::string& path,
                                                               const parts::testing::LayoutText& layout);

}  // namespace velmiro::animation::testing
