#pragma once
// Stored names of packaged and downloaded asset files: the SHA-1 of the
// normalised logical path followed by the name salt, written as two
// lower-case hexadecimal digits, "/", and the other 38. The salt is the one
// the asset archives were prepared with: a setting of 32 ASCII letters and
// digits, set from the configuration at start-up.
#include <string>
#include <string_view>

namespace vavuzav::asset::path {

class AssetPathTools {
 public:
  static constexpr std::string_view kDefaultNameSalt = "k7Qm2VxR9pLw4TzN8bHc3JfY6dSg5AeU";

  // Runs of "/" and "\" become one "/" and one leading "/" is removed.
  // A path that would leave the asset root (a ".." segment, a ":" in the
  // first segment, a drive or scheme such as "C:foo" or "file:", the device prefix
  // "\\?\" or "\\.\", a NUL byte) raises ClientError 8103.
  static std::string normalizeLogicalPath(std::string_view path);
  static std::string getHashedPath(std::string_view path);
  static std::string getHashedPath(std::string_view path, std::string_view salt);

  static const std::string& nameSalt();
  // Takes the salt from the machine's settings (asset_name_salt).
  static void initStatic();
  // Refuses (ClientError 8104) a salt that is not 32 letters and digits.
  static void setNameSalt(std::string salt);
};

}  // namespace vavuzav::asset::path
