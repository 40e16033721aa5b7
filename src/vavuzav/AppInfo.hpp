#pragma once
// The application's version as the request headers carry it ("APP_VER").
#include <string>
#include <string_view>

namespace vavuzav {

class AppInfo {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.AppInfo";

  // getNativeApplicationVersion(), copied once by initStatic.
  static inline std::string VERSION;
  static void initStatic();

  // The build's version number, or "" when it has none.
  static std::string getNativeApplicationVersion();
};

}  // namespace vavuzav
