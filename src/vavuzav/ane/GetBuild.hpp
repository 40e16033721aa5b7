#pragma once
// The device model and system release, from the build-information
// extension. One context serves every instance; a construction that finds
// none tries to open it, and without the extension the answers are
// "NONE_MODEL" and "NONE_VERSION_RELEASE".
#include <string>
#include <string_view>

namespace vavuzav::ane {

class GetBuild {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.ane.GetBuild";

  GetBuild();
  std::string getVersionRelease() const;
  std::string getModel() const;
  // The class-wide context is dropped (at the end of a run of the process,
  // and between tests).
  static void reset();
};

}  // namespace vavuzav::ane
