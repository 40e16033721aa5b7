#pragma once
// The handle of one hold on a MultiLock. It has no fields: its identity is
// its only property, so keys are compared as std::shared_ptr pointers.
#include <memory>
#include <string_view>

namespace vavuzav::common::lock {

class LockKey {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.lock.LockKey";
};

using LockKeyRef = std::shared_ptr<const LockKey>;

}  // namespace vavuzav::common::lock
