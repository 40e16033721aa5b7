/*
 * Sorts a device by case-sensitive searches in its manufacturer text; text matching neither name
 * leaves it unsupported.
 */
#include "jp/halvern/LumoraANE/Platform.hpp"

#include <utility>

namespace jp::halvern::LumoraANE {

Platform Platform::of(std::string manufacturer) {
  Platform p;
  p.ios = manufacturer.find("iOS") != std::string::npos;
  p.android = manufacturer.find("Android") != std::string::npos;
  p.supported = p.ios || p.android;
  // Moved last, since both searches read it.
  p.manufacturer = std::move(manufacturer);
  return p;
}

}  // namespace jp::halvern::LumoraANE
