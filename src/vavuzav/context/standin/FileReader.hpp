#pragma once
// The file reader's stand-in: registered for every section as the top
// object's shared file service; it reads nothing yet.
#include <string_view>

namespace vavuzav::context::standin {

class FileReader final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.FileReader";
};

}  // namespace vavuzav::context::standin
