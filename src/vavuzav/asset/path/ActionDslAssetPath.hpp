#pragma once
// The path of an action program file without its extension. In serialized
// records it is the plain text it holds.
#include <string>
#include <string_view>

namespace vavuzav::asset::path {

struct ActionDslAssetPath {
  static constexpr std::string_view kTypeName = "vavuzav.asset.path.ActionDslAssetPath";
  std::string value;

  static ActionDslAssetPath _new(std::string text) { return ActionDslAssetPath{std::move(text)}; }
  const std::string& toString() const noexcept { return value; }
  bool operator==(const ActionDslAssetPath&) const = default;
};

}  // namespace vavuzav::asset::path
