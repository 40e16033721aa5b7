#pragma once
// Master lists of character group ids turned into typed group lists. An id
// is, in this order of precedence, an element, a speciality or a gender
// name (exact, case-sensitive), a race id or a character tag id; anything
// else is ClientError 2038 and no partial list is returned.
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/CharacterGroupId.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroup.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability {

struct OrCharacterGroupTools {
  // Fetches both tables on every call, one group per id in input order.
  static OrCharacterGroup resolve(const std::vector<CharacterGroupId>& ids,
                                  const master::runtime::ILogicAssetContainer& assets);
  // None stays None without touching the tables.
  static lang::Option<OrCharacterGroup> resolveOptional(const lang::Option<std::vector<CharacterGroupId>>& ids,
                                                        const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability
