/*
 * Turns a logical asset path into a hashed file name. The path is normalized first, so spellings
 * that differ only in their separators share one name; then the salt is appended and the SHA-1 of
 * the whole is written as hex. The salt is one value for the process, so initStatic() has to run
 * before paths are hashed if the configured salt is to apply.
 */
#include "vavuzav/asset/path/AssetPathTools.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::path {

namespace {

std::string& salt() {
  static std::string s(AssetPathTools::kDefaultNameSalt);
  return s;
}

bool isSaltText(std::string_view s) {
  if (s.size() != 32) return false;
  for (char c : s) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string AssetPathTools::normalizeLogicalPath(std::string_view path) {
  auto refuse = [&] { throw error::ClientError(8103, "资源路径不能离开资源目录: " + std::string(path)); };
  // A NUL ends the name the file system sees; a ":" in the first segment is
  // a drive ("C:foo", "C:/x") or a scheme, and "\\?\" or "\\.\" opens the
  // device namespace: none of them names a file under the root.
  if (path.find('\0') != std::string_view::npos) refuse();
  auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
  // Tested on the raw text, since merging separators would turn "\\?\x" into "?/x" and hide the
  // prefix. "//.hidden" passes, as no separator follows the dot.
  if (path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) && (path[2] == '?' || path[2] == '.') &&
      (path.size() == 3 || isSeparator(path[3]))) {
    refuse();
  }
  std::string out;
  out.reserve(path.size());
  bool inSeparator = false;
  // "\a//b\" becomes "a/b/": runs merge into one slash and the leading one is dropped below, but a
  // trailing one stays and so changes the hash.
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!inSeparator) out += '/';
      inSeparator = true;
    } else {
      out += c;
      inSeparator = false;
    }
  }
  if (!out.empty() && out.front() == '/') out.erase(0, 1);
  std::size_t start = 0;
  while (start <= out.size()) {
    std::size_t end = out.find('/', start);
    if (end == std::string::npos) end = out.size();
    std::string_view seg(out.data() + start, end - start);
    // Only a whole segment counts: "a..b" passes, while "a/../b" is refused even though it would
    // stay inside the root.
    if (seg == ".." || (start == 0 && seg.find(':') != std::string_view::npos)) refuse();
    start = end + 1;
  }
  return out;
}

std::string AssetPathTools::getHashedPath(std::string_view path) { return getHashedPath(path, nameSalt()); }

std::string AssetPathTools::getHashedPath(std::string_view path, std::string_view saltText) {
  std::string input = normalizeLogicalPath(path);
  input += saltText;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 || length != 20) {
    throw std::runtime_error("SHA-1 digest failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(41);
  for (unsigned int i = 0; i < length; ++i) {
    // The first byte becomes a folder: a digest starting 0a 1b gives "0a/1b...". 20 bytes make 40
    // digits and one slash, hence the 41 reserved.
    if (i == 1) out += '/';
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

const std::string& AssetPathTools::nameSalt() { return salt(); }

void AssetPathTools::initStatic() {
  setNameSalt(config::setting::Settings::current().text(config::setting::SettingKey::AssetNameSalt));
}

void AssetPathTools::setNameSalt(std::string s) {
  // Checked before the assignment, so a refused salt leaves the former one in force.
  if (!isSaltText(s)) throw error::ClientError(8104, "资源名称的盐值必须是32个英文字母或数字");
  salt() = std::move(s);
}

}  // namespace vavuzav::asset::path
