#include "platform/display/FontFace.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <utility>

namespace platform::display {

namespace {

FT_Library library() {
  // Never released: faces may be held until the program ends.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// FreeType sizes are whole pixels here; a fractional size (the font fitting
// shrinks by whole points) is rounded.
FT_UInt pixelsOf(double size) {
  const double rounded = std::round(size);
  return rounded < 1 ? 1u : static_cast<FT_UInt>(rounded);
}

}  // namespace

struct FontFace::Impl {
  FT_Face face = nullptr;
  mutable FT_UInt pixels = 0;

  void setSize(double size) const {
    const FT_UInt p = pixelsOf(size);
    if (p == pixels) return;
    FT_Set_Pixel_Sizes(face, 0, p);
    pixels = p;
  }
  bool load(char32_t codePoint, double size, FT_Int32 flags) const {
    setSize(size);
    // Index 0 is the face's missing glyph.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codePoint));
    return FT_Load_Glyph(face, index, flags) == 0;
  }
  ~Impl() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::open(const std::string& file) {
  static std::map<std::string, std::shared_ptr<FontFace>> opened;
  if (auto it = opened.find(file); it != opened.end()) return it->second;
  FT_Library lib = library();
  if (lib == nullptr) return nullptr;
  auto impl = std::make_unique<Impl>();
  if (FT_New_Face(lib, file.c_str(), 0, &impl->face) != 0) {
    impl->face = nullptr;
    return nullptr;
  }
  std::shared_ptr<FontFace> face(new FontFace(std::move(impl)));
  opened.emplace(file, face);
  return face;
}

FontFace::LineMetrics FontFace::lineMetrics(double size) const {
  impl_->setSize(size);
  const FT_Size_Metrics& m = impl_->face->size->metrics;
  return {static_cast<double>(m.ascender) / 64.0, -static_cast<double>(m.descender) / 64.0};
}

double FontFace::advance(char32_t codePoint, double size) const {
  if (!impl_->load(codePoint, size, FT_LOAD_DEFAULT)) return 0;
  return static_cast<double>(impl_->face->glyph->advance.x) / 64.0;
}

FontFace::Glyph FontFace::glyph(char32_t codePoint, double size) const {
  Glyph g;
  if (!impl_->load(codePoint, size, FT_LOAD_RENDER)) return g;
  const FT_GlyphSlot slot = impl_->face->glyph;
  g.advance = static_cast<double>(slot->advance.x) / 64.0;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(slot->bitmap.width);
  g.height = static_cast<int>(slot->bitmap.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    for (int x = 0; x < g.width; ++x) {
      g.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)] = row[x];
    }
  }
  return g;
}

}  // namespace platform::display
