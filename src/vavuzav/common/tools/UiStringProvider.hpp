#pragma once
// What the text-making tools need of the loaded UI strings: the text of a
// key's row filled from a context record. The logic asset container
// provides it; a missing key fails with the master map's missing-key error
// (ClientError 8601), which the tools pass through.
#include <string>
#include <string_view>

#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::tools {

class UiStringProvider {
 public:
  virtual ~UiStringProvider() = default;
  virtual std::string getUiStringWithContext(std::string_view key, const UiStringContext& context) = 0;

 protected:
  UiStringProvider() = default;
  UiStringProvider(const UiStringProvider&) = default;
  UiStringProvider& operator=(const UiStringProvider&) = default;
};

}  // namespace vavuzav::common::tools
