#pragma once
// A record the local store cannot write as asked: larger than a stored file
// can hold, or refused by the file system. The message names the file,
// which keeps its last good content.
#include <stdexcept>
#include <string>
#include <string_view>

namespace vavuzav::context::localStore {

class LocalStoreError : public std::runtime_error {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreError";
  using std::runtime_error::runtime_error;
};

}  // namespace vavuzav::context::localStore
