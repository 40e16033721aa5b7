/*
 * Gives animation tests predictable display objects and a text record of what was done with them.
 * A test registers images and frames first; the provider then answers from its maps and throws for
 * a name it was not given. Sources are built by turning a LayoutText into JSON and parsing it
 * back, so they start from a value tree as decoded from text.
 */
#include "velmiro/animation/support/DisplayFixtures.hpp"

#include <stdexcept>

#include "lang/NumberText.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"

namespace velmiro::animation::testing {

using platform::display::Bitmap;
using platform::display::Texture;

// Clones copy the pointer to the list, so calls on different images end up in one sequence, in
// call order.
void RecordingStyle::white(bool on) { calls->push_back(std::string("white ") + (on ? "true" : "false")); }
void RecordingStyle::red(bool on) { calls->push_back(std::string("red ") + (on ? "true" : "false")); }
void RecordingStyle::black(double level) { calls->push_back("black " + lang::numberToText(level)); }
void RecordingStyle::setDefaultColorOffset(double r, double g, double b) {
  calls->push_back("offset " + lang::numberToText(r) + " " + lang::numberToText(g) + " " + lang::numberToText(b));
}

std::shared_ptr<Texture> textureOf(int width, int height) {
  return Texture::fromBitmapData(Bitmap::make(width, height, true), false, false, 1);
}

void StandInProvider::addImage(const std::string& path, int width, int height) { images_[path] = {width, height}; }

void StandInProvider::addFrames(const std::string& name, const std::vector<std::string>& ids) {
  // Ids share one texture map across names, so adding an id again replaces the texture that clips
  // made later will use.
  frameIds_[name] = ids;
  for (const auto& id : ids) frameTextures_[id] = textureOf(4, 4);
}

std::shared_ptr<platform::display::DisplayNode> StandInProvider::getImage(const std::string& path) {
  // Recorded before the lookup, so a request that throws is listed too.
  asked.push_back(path);
  const auto it = images_.find(path);
  if (it == images_.end()) throw std::runtime_error(path + " is not loaded");
  // The size lookup comes first, so "node/" paths must also be registered with addImage. Such
  // nodes get no style.
  if (path.rfind("node/", 0) == 0) {
    auto node = std::make_shared<platform::display::DisplayNode>(path, it->second.width, it->second.height);
    if (prepare) prepare(*node);
    return node;
  }
  // Every image is a region of one atlas, so that images batch together.
  if (!atlas_) atlas_ = textureOf(64, 64);
  auto image = std::make_shared<platform::display::Image>(atlas_);
  // The atlas is always 64 by 64, so the registered size has to be set on the image itself.
  image->setVertexBounds({0, 0, static_cast<double>(it->second.width), static_cast<double>(it->second.height)});
  // Each image gets its own clone, set before prepare runs, so prepare sees the finished image.
  if (style) image->setStyle(style->clone());
  if (prepare) prepare(*image);
  return image;
}

std::vector<std::string> StandInProvider::getTextureIds(const std::string& name) {
  const auto it = frameIds_.find(name);
  if (it == frameIds_.end()) throw std::runtime_error(name + " has no frames");
  return it->second;
}

std::shared_ptr<platform::display::MovieClip> StandInProvider::getMovieClip(const std::string& name) {
  std::vector<std::shared_ptr<Texture>> textures;
  // An unknown name throws in getTextureIds; for a known one, addFrames has stored a texture under
  // every id. Textures keep the order of the ids.
  for (const auto& id : getTextureIds(name)) textures.push_back(frameTextures_.at(id));
  return std::make_shared<platform::display::MovieClip>(std::move(textures));
}

std::shared_ptr<const parts::PartsAnimationSource> partsSource(const std::string& path,
                                                               const parts::testing::LayoutText& layout) {
  return std::make_shared<const parts::PartsAnimationSource>(path, parts::testing::parse(layout.json()));
}

std::shared_ptr<const parts::MovieAnimationSource> movieSource(const std::string& path,
                                                               const parts::testing::LayoutText& layout) {
  return std::make_shared<const parts::MovieAnimationSource>(path, parts::testing::parse(layout.json()));
}

}  // namespace velmiro::animation::testing
