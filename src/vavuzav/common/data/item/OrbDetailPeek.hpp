#pragma once
// The read view of an orb's detail: its images and its flavour text.
#include <string>

namespace vavuzav::common::data::item {

class OrbDetailPeek {
 public:
  virtual ~OrbDetailPeek() = default;
  virtual const std::string& thumbnail() const = 0;
  virtual const std::string& fullSize() const = 0;
  virtual std::string fullSizeSmall() const = 0;
  virtual const std::string& flavorText() const = 0;
};

}  // namespace vavuzav::common::data::item
