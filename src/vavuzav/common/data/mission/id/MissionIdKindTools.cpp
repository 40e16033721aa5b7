/*
 * Converts between a category with a bare id and a typed mission identity.
 */
#include "vavuzav/common/data/mission/id/MissionIdKindTools.hpp"

namespace vavuzav::common::data::mission::id {

lang::Option<MissionIdKind> MissionIdKindTools::fromCategoryAndAnyId(common::MissionCategory category,
                                                                     AnyMissionId id) {
  const lang::Int n = id.value;
  switch (category.value) {
    case 1: return lang::Some(MissionIdKind(MissionIdKind::Regular{{n}}));
    case 2: return lang::Some(MissionIdKind(MissionIdKind::Daily{{n}}));
    case 3: return lang::Some(MissionIdKind(MissionIdKind::Event{{n}}));
    case 4: return lang::Some(MissionIdKind(MissionIdKind::CollectItemEvent{{n}}));
    case 5: return lang::Some(MissionIdKind(MissionIdKind::Degree{{n}}));
    default: return lang::None;
  }
}

common::MissionCategory MissionIdKindTools::toCategory(const MissionIdKind& kind) {
  // Relies on the alternatives standing in the order of the switch above: Event has index 2 and
  // gives category 3.
  return common::MissionCategory{static_cast<lang::Int>(kind.index()) + 1};
}

AnyMissionId MissionIdKindTools::toAnyId(const MissionIdKind& kind) {
  // The category is dropped here, so Regular 7 and Daily 7 give the same id; keep toCategory's
  // result beside it.
  return AnyMissionId{kind.visit([](const auto& c) { return c.value.value; })};
}

}  // namespace vavuzav::common::data::mission::id
