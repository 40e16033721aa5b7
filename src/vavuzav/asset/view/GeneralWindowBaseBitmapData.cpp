/*
 * Fills the Bitmap base from the PNG at kPath, so a failed decode makes construction throw.
 */
#include "vavuzav/asset/view/GeneralWindowBaseBitmapData.hpp"

#include "vavuzav/asset/view/BuiltinBitmap.hpp"

namespace vavuzav::asset::view {

GeneralWindowBaseBitmapData::GeneralWindowBaseBitmapData() : platform::display::Bitmap(BuiltinBitmap::decode(kPath)) {}

}  // namespace vavuzav::asset::view
