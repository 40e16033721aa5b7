#include "vavuzav/asset/path/ActionDslAssetKey.hpp"

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/master/KeyText.hpp"

namespace vavuzav::asset::path {

std::string ActionDslAssetKey::_new(std::string_view path, lang::Int element) {
  return std::string(path) + ":" + lang::intToText(element);
}

std::string ActionDslAssetKey::nth(std::string_view key, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    std::size_t end = key.find(':', start);
    if (i == n) return std::string(key.substr(start, end == std::string_view::npos ? key.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  throw lang::TextError("action program key without field " + lang::intToText(static_cast<std::int64_t>(n)) + ": " +
                        std::string(key));
}

lang::Int ActionDslAssetKey::element(std::string_view key) {
  std::string field = nth(key, 1);
  auto v = master::parseIntKey(field);
  if (!v) throw lang::TextError("action program key with an element that is not an integer: " + std::string(key));
  return *v;
}

}  // namespace vavuzav::asset::path
