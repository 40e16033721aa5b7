#pragma once
// The marker of objects whose declared fields are filled from the registry
// when their gear is initialised. Every gear holder carries it.
#include <string_view>

namespace jp::tenu::kabo::core {

class AutoAbsorb {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.AutoAbsorb";
  virtual ~AutoAbsorb() = default;

 protected:
  AutoAbsorb() = default;
  AutoAbsorb(const AutoAbsorb&) = default;
  AutoAbsorb& operator=(const AutoAbsorb&) = default;
};

}  // namespace jp::tenu::kabo::core
