#pragma once
// What the wrappers know of the device, from the runtime's manufacturer
// text: an iOS or an Android device, the only ones the extension serves.
#include <string>
#include <string_view>

namespace jp::halvern::LumoraANE {

struct Platform {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.Platform";
  bool ios = false;
  bool android = false;
  bool supported = false;
  std::string manufacturer;

  static Platform of(std::string manufacturer);
};

}  // namespace jp::halvern::LumoraANE
