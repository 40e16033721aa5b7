/*
 * Compares two parties position by position, main and unison entry in turn, and stops at the first
 * difference.
 */
#include "vavuzav/common/data/party/PartyCharacterComparisonTools.hpp"

#include <vector>

namespace vavuzav::common::data::party {

namespace {

using Ids = std::vector<lang::Option<master::generated::CharacterId>>;

// Reading past the end as None makes a short list equal to one padded with empty slots: {5}
// matches {5, None, None}. Entries from the fourth on are not compared.
lang::Option<master::generated::CharacterId> at(const Ids& ids, std::size_t j) {
  return j < ids.size() ? ids[j] : lang::Option<master::generated::CharacterId>(lang::None);
}

}  // namespace

bool PartyCharacterComparisonTools::equals(const PartyCharacterComparisonData& a,
                                           const PartyCharacterComparisonData& b) {
  for (std::size_t j = 0; j < 3; ++j) {
    if (!(at(a.mainCharacters, j) == at(b.mainCharacters, j))) return false;
    if (!(at(a.unisonCharacters, j) == at(b.unisonCharacters, j))) return false;
  }
  return true;
}

}  // namespace vavuzav::common::data::party
