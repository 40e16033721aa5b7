#pragma once
// Where the induce prompts completed on this device are kept (the locally
// stored miscellany): read here, marked by the scenes that show them.
#include <string_view>
#include <vector>

#include "vavuzav/master/generated/InduceId.hpp"

namespace vavuzav::common::data::tutorial {

class InduceCompletionStore {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.InduceCompletionStore";
  virtual ~InduceCompletionStore() = default;

  virtual std::vector<master::generated::InduceId> getCompletedInduces() const = 0;
  // Appends an id not yet listed and writes the store; nothing for a listed one.
  virtual void setCompletedInduce(const master::generated::InduceId& id) = 0;
};

}  // namespace vavuzav::common::data::tutorial
