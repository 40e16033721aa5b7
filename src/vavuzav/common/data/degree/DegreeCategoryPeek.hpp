#pragma once
// The read view of a title category.
#include <string>

namespace vavuzav::common::data::degree {

class DegreeCategoryPeek {
 public:
  virtual ~DegreeCategoryPeek() = default;
  virtual const std::string& get_name() const = 0;
};

}  // namespace vavuzav::common::data::degree
