/*
 * Fills a font's character table once, in the constructor, from an already parsed XML document;
 * later calls read that table by character code. Each entry carries its own region of the shared
 * font texture, together with its offsets and advance.
 */
#include "platform/display/BitmapFont.hpp"

#include <pugixml.hpp>

#include <utility>

#include "platform/display/Bounds.hpp"

namespace platform::display {

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const pugi::xml_document& xml) : texture_(std::move(texture)) {
  // In pugixml a missing element gives a null node whose reads return their defaults, so a
  // document without these elements yields a nameless font with no characters instead of an error.
  const pugi::xml_node font = xml.child("font");
  const pugi::xml_node info = font.child("info");
  name_ = info.attribute("face").as_string();
  size_ = info.attribute("size").as_double(0);
  lineHeight_ = font.child("common").attribute("lineHeight").as_double(0);
  for (const pugi::xml_node c : font.child("chars").children("char")) {
    BitmapChar ch;
    ch.id = c.attribute("id").as_int(0);
    const Bounds region{c.attribute("x").as_double(0), c.attribute("y").as_double(0),
                        c.attribute("width").as_double(0), c.attribute("height").as_double(0)};
    ch.texture = Texture::fromTexture(texture_, region);
    ch.xOffset = c.attribute("xoffset").as_double(0);
    ch.yOffset = c.attribute("yoffset").as_double(0);
    ch.xAdvance = c.attribute("xadvance").as_double(0);
    // When an id occurs twice, the later <char> replaces the earlier one.
    chars_.insert_or_assign(ch.id, std::move(ch));
  }
}

const BitmapChar* BitmapFont::getChar(int id) const {
  const auto it = chars_.find(id);
  return it == chars_.end() ? nullptr : &it->second;
}

}  // namespace platform::display
