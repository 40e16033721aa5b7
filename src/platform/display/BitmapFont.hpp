#pragma once
// A bitmap font: a texture and its character table, read from the font's
// XML description (<font><info face size/><common lineHeight/><chars>
// <char id x y width height xoffset yoffset xadvance/>...). Each character
// is a region of the texture, in its points; a missing number reads 0.
// The font does not own the texture: disposing the font leaves it.
#include <map>
#include <memory>
#include <string>

#include "platform/display/Texture.hpp"

namespace pugi {
class xml_document;
}

namespace platform::display {

struct BitmapChar {
  int id = 0;
  std::shared_ptr<Texture> texture;
  double xOffset = 0;
  double yOffset = 0;
  double xAdvance = 0;
};

class BitmapFont {
 public:
  BitmapFont(std::shared_ptr<Texture> texture, const pugi::xml_document& xml);

  const std::shared_ptr<Texture>& texture() const noexcept { return texture_; }
  const std::string& name() const noexcept { return name_; }
  double size() const noexcept { return size_; }
  double lineHeight() const noexcept { return lineHeight_; }
  // The character of that code, or none.
  const BitmapChar* getChar(int id) const;
  std::size_t charCount() const noexcept { return chars_.size(); }
  void dispose() { disposed_ = true; }
  bool disposed() const noexcept { return disposed_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::string name_;
  double size_ = 0;
  double lineHeight_ = 0;
  std::map<int, BitmapChar> chars_;
  bool disposed_ = false;
};

}  // namespace platform::display
