#pragma once
// What the scenes read of a triggered tutorial's step.
#include <string>
#include <string_view>

#include "vavuzav/common/data/tutorial/TriggeredTutorialContentsKind.hpp"

namespace vavuzav::common::data::tutorial {

class TriggeredTutorialPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TriggeredTutorialPeek";
  virtual ~TriggeredTutorialPeek() = default;

  virtual std::string get_stringId() const = 0;
  virtual TriggeredTutorialContentsKind getContentsKind() const = 0;
};

}  // namespace vavuzav::common::data::tutorial
