#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"  // the quest answers hold it boxed
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<1>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<1>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
