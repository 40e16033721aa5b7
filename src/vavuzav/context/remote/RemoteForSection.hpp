#pragma once
// The server client as the local store and restore sections see it: a marker
// of the sections that may be handed the server client at all.
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::context::remote {

class RemoteForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForSection";
  virtual ~RemoteForSection() = default;
};

}  // namespace vavuzav::context::remote
