/*
 * AssetMap calls these static functions where a key's state forbids the operation, and the
 * noreturn mark lets its null checks and switch cases end in such a call without a return.
 */
#pragma once
// The errors of AssetMap (ClientError), out of line.
#include <string>
#include <string_view>

namespace vavuzav::asset {

struct AssetMapErrors {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetMapErrors";
  [[noreturn]] static void disposed();                         // 8000
  [[noreturn]] static void alreadyLoaded(const std::string& key);  // 8001
  [[noreturn]] static void notStarted();                       // 8002
  [[noreturn]] static void stillLoading();                     // 8002
  [[noreturn]] static void alreadyExists();                    // 8009
};

}  // namespace vavuzav::asset
