// Bitmap fonts read from their character table over a texture, the
// registry text fields use, and the runtime's release of XML documents.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/BitmapFontRegistry.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/XmlDisposal.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::BitmapFont;
using platform::display::BitmapFontRegistry;
using platform::display::Texture;
using platform::runtime::XmlDisposal;

// Parses the text into a shared document. A parse error is a non-fatal failure here, so the test
// carries on with whatever was loaded.
std::shared_ptr<pugi::xml_document> table(const char* text) {
  auto doc = std::make_shared<pugi::xml_document>();
  EXPECT_TRUE(doc->load_string(text));
  return doc;
}

TEST(BitmapFont, CharactersAreRegionsOfTheTexture) {
  Bitmap b = Bitmap::make(4, 2, true);
  // Each pixel is opaque and carries its own index, row by row: 0 to 3 on top, 4 to 7 below. A
  // region read back thus shows exactly which pixels it covers.
  for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
  const auto texture = Texture::fromBitmapData(b, false, false, 1);
  // The ids are character codes: 48, 49 and 50 are '0', '1' and '2'.
  const auto xml = table(
      "<font><info face=\"Digits\" size=\"16\"/><common lineHeight=\"18\"/><chars>"
      "<char id=\"48\" x=\"0\" y=\"0\" width=\"2\" height=\"2\" xoffset=\"1\" yoffset=\"-1\" xadvance=\"3\"/>"
      "<char id=\"49\" x=\"2\" y=\"1\" width=\"2\" height=\"1\" xadvance=\"3\"/>"
      "<char id=\"50\"/></chars></font>");
  const BitmapFont font(texture, *xml);
  EXPECT_EQ(font.name(), "Digits");
  EXPECT_EQ(font.size(), 16);
  EXPECT_EQ(font.lineHeight(), 18);
  EXPECT_EQ(font.charCount(), 3u);
  const auto* zero = font.getChar('0');
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->xOffset, 1);
  EXPECT_EQ(zero->yOffset, -1);
  EXPECT_EQ(zero->texture->readPixels().pixels,
            (std::vector<std::uint32_t>{0xFF000000u, 0xFF000001u, 0xFF000004u, 0xFF000005u}));
  // Starts at x 2, y 1 in a bitmap 4 wide: 1 * 4 + 2 = 6, then 7.
  EXPECT_EQ(font.getChar('1')->texture->readPixels().pixels, (std::vector<std::uint32_t>{0xFF000006u, 0xFF000007u}));
  // Missing numbers read 0: an empty region.
  EXPECT_EQ(font.getChar('2')->texture->pointWidth(), 0);
  // A character absent from the table gives null, unlike '2', which is listed without numbers and
  // still gets an entry.
  EXPECT_EQ(font.getChar('3'), nullptr);
}

TEST(BitmapFont, RegistryAndXmlRelease) {
  // The registry is reached through static calls and outlives a test, so it starts from empty
  // here.
  BitmapFontRegistry::clearForTesting();
  const auto xml = table("<font><info face=\"F\"/></font>");
  auto a = std::make_shared<BitmapFont>(Texture::empty(1, 1), *xml);
  auto b = std::make_shared<BitmapFont>(Texture::empty(1, 1), *xml);
  BitmapFontRegistry::registerBitmapFont(a, "fonts/a");
  EXPECT_EQ(BitmapFontRegistry::getBitmapFont("fonts/a"), a);
  // A name already taken is no error: the later font replaces the earlier one.
  BitmapFontRegistry::registerBitmapFont(b, "fonts/a");
  EXPECT_EQ(BitmapFontRegistry::getBitmapFont("fonts/a"), b);
  BitmapFontRegistry::unregisterBitmapFont("fonts/a");
  EXPECT_EQ(BitmapFontRegistry::getBitmapFont("fonts/a"), nullptr);
  EXPECT_FALSE(b->disposed());
  BitmapFontRegistry::registerBitmapFont(a, "fonts/a");
  // The flag also disposes the font; without it, as for b above, the font is just taken out of the
  // registry.
  BitmapFontRegistry::unregisterBitmapFont("fonts/a", true);
  EXPECT_TRUE(a->disposed());
  // An unknown name must pass quietly.
  BitmapFontRegistry::unregisterBitmapFont("fonts/none");

  // The count is static too; resetting it ties the 1 below to this single release.
  XmlDisposal::resetCountForTesting();
  XmlDisposal::disposeXml(xml);
  EXPECT_EQ(XmlDisposal::disposedCount(), 1u);
  // The document is emptied even though this test still holds a pointer to it.
  EXPECT_FALSE(xml->child("font"));
}

}  // namespace
