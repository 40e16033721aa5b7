#pragma once
// Whether two parties hold the same characters in the same slots (main 0,
// unison 0, main 1, unison 1, main 2, unison 2; an entry past a list's end
// is empty). Equipment and the edited flag are no part of it.
#include <string_view>

#include "vavuzav/common/data/party/PartyCharacterComparisonData.hpp"

namespace vavuzav::common::data::party {

class PartyCharacterComparisonTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.PartyCharacterComparisonTools";

  static bool equals(const PartyCharacterComparisonData& a, const PartyCharacterComparisonData& b);
};

}  // namespace vavuzav::common::data::party
