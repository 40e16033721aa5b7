// The two pictures built into the application: made without arguments from
// the embedded files, at their documented sizes, transparent outside their
// cut corners and opaque inside.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "vavuzav/asset/view/GeneralWindowBaseBitmapData.hpp"
#include "vavuzav/asset/view/PositiveButtonBitmapData.hpp"

namespace {

using vavuzav::asset::view::GeneralWindowBaseBitmapData;
using vavuzav::asset::view::PositiveButtonBitmapData;

// Pixels lie row after row, so (x, y) is at y * width + x. Nothing checks the range here; the
// caller must stay inside the picture.
std::uint32_t alphaAt(const platform::display::Bitmap& b, int x, int y) {
  return b.pixels[static_cast<std::size_t>(y * b.width + x)] >> 24;
}

TEST(BuiltinPictures, EachIsItsEmbeddedPictureAtItsDocumentedSize) {
  const GeneralWindowBaseBitmapData window;
  const PositiveButtonBitmapData button;
  const struct {
    const char* name;
    // Held by reference, so the pictures must outlive the table.
    const platform::display::Bitmap& bitmap;
    int width, height;
    std::uint32_t innerAlpha;
  } cases[] = {
      {"window base", window, GeneralWindowBaseBitmapData::kWidth, GeneralWindowBaseBitmapData::kHeight, 216},
      {"positive button", button, PositiveButtonBitmapData::kWidth, PositiveButtonBitmapData::kHeight, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bitmap.width, c.width) << c.name;
    EXPECT_EQ(c.bitmap.height, c.height) << c.name;
    // Stops the test on a wrong count, because the alpha lookups below would otherwise read past
    // the end of the pixels.
    ASSERT_EQ(c.bitmap.pixels.size(), static_cast<std::size_t>(c.width * c.height)) << c.name;
    EXPECT_EQ(alphaAt(c.bitmap, 0, 0), 0u) << c.name;
    EXPECT_EQ(alphaAt(c.bitmap, c.width - 1, c.height - 1), 0u) << c.name;
    // Taken in the middle column, two rows above the last one, to land inside the border. The
    // window base is slightly see-through there at 216, although its border is 255 like the
    // button's.
    EXPECT_EQ(alphaAt(c.bitmap, c.width / 2, c.height - 3), c.innerAlpha) << c.name;
    EXPECT_EQ(alphaAt(c.bitmap, c.width / 2, 0), 255u) << c.name;  // the border
  }
}

}  // namespace
