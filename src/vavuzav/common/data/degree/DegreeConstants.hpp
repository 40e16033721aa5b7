#pragma once
#include <string_view>

#include "vavuzav/master/generated/DegreeId.hpp"

namespace vavuzav::common::data::degree {

struct DegreeConstants {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.degree.DegreeConstants";
  // The title (degree) of a newly built player record.
  static constexpr master::generated::DegreeId INITITIAL_DEGREE_ID{1};
};

}  // namespace vavuzav::common::data::degree
