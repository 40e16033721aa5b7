/*
 * Finds the category code by splitting on single or co-op and asking the tool of that side.
 */
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"

#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"

namespace vavuzav::common::data::quest::common {

lang::Int QuestCategoryTools::fromQuestIdGroupKind(const id::QuestIdGroupKind& quest) {
  if (const auto* single = quest.getIf<id::QuestIdGroupKind::Single>()) {
    return id::SingleQuestIdKindTools::resolveCategory(single->value);
  }
  // Whatever is not Single is taken as Multi; a further alternative would need its own branch
  // above.
  return id::MultiQuestIdKindTools::toQuestCategory(quest.as<id::QuestIdGroupKind::Multi>().value);
}

}  // namespace vavuzav::common::data::quest::common
