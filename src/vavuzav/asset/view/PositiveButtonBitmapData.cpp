/*
 * Decodes the PNG at kPath straight into the Bitmap base; construction throws if that fails.
 */
#include "vavuzav/asset/view/PositiveButtonBitmapData.hpp"

#include "vavuzav/asset/view/BuiltinBitmap.hpp"

namespace vavuzav::asset::view {

PositiveButtonBitmapData::PositiveButtonBitmapData() : platform::display::Bitmap(BuiltinBitmap::decode(kPath)) {}

}  // namespace vavuzav::asset::view
