#pragma once
// The handle of one registration in a handler list. A holder that adds a
// handler to a list owned by another object keeps the key and, in a dispose
// task of its own gear, hands it back to that list's remove, so the handler
// leaves with the holder:
//   auto key = other.onChange().add([this] { ... });
//   gear.disposeTask([&list = other.onChange(), key] { list.remove(key); });
// Keys compare by identity.
#include <memory>

namespace jp::tenu::kabo::core::handler {

class CancelKey {
 public:
  virtual ~CancelKey() = default;

 protected:
  CancelKey() = default;
  CancelKey(const CancelKey&) = default;
  CancelKey& operator=(const CancelKey&) = default;
};

using CancelKeyPtr = std::shared_ptr<CancelKey>;

}  // namespace jp::tenu::kabo::core::handler
