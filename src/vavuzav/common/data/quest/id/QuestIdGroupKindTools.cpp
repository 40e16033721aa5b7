#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"

#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

lang::Int categoryOf(const QuestIdGroupKind& id) {
  if (const auto* single = id.getIf<QuestIdGroupKind::Single>()) {
    return SingleQuestIdKindTools::resolveCategory(single->value);
  }
  return MultiQuestIdKindTools::toQuestCategory(id.as<QuestIdGroupKind::Multi>().value);
}

}  // namespace

lang::Int QuestIdGroupKindTools::toAnyQuestId(const QuestIdGroupKind& id) {
  if (const auto* single = id.getIf<QuestIdGroupKind::Single>()) return SingleQuestIdKindTools::toInt(single->value);
  return MultiQuestIdKindTools::toInt(id.as<QuestIdGroupKind::Multi>().value);
}

bool QuestIdGroupKindTools::equals(const QuestIdGroupKind& a, const QuestIdGroupKind& b) {
  return categoryOf(a) == categoryOf(b) && toAnyQuestId(a) == toAnyQuestId(b);
}

}  // namespace vavuzav::common::data::quest::id
