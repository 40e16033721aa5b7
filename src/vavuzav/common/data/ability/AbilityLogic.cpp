/*
 * Reads an ability's rows once, at construction, and resolves each row's trigger at the given
 * power, so later calls work from stored results. Row i and trigger i belong to the same rule, and
 * the description methods rely on that shared index to pair a rule's text with its row's flag. An
 * id with an empty row list still constructs; the getters that read the first row throw instead.
 */
#include "vavuzav/common/data/ability/AbilityLogic.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/AbilityNumberTools.hpp"
#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"

namespace vavuzav::common::data::ability {

AbilityLogic::AbilityLogic(AbilityNumber number, AbilityId id, AbilityPowerValue power,
                           lang::Option<quest::id::QuestRangeReferenceIdKind> questKind,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : number_(number), id_(id), power_(power), questKind_(std::move(questKind)), logicAssets_(std::move(logicAssets)) {
  // Reads the member because the parameter has already been moved from. This sits in the body
  // because values_ is declared before logicAssets_, so its initializer would run while
  // logicAssets_ was not yet set.
  values_ = logicAssets_->getMasterTable<AbilityTable>()->get_data().get(id_.value);
  triggers_.reserve(values_->size());
  for (const auto& row : *values_) triggers_.push_back(AbilityTriggerTools::resolve(row.trigger, power_, *logicAssets_));
}

bool AbilityLogic::get_unisonable() const {
  if (values_->empty()) throw lang::TextError("ability " + std::to_string(id_.value) + " has no rows");
  return values_->front().unisonable;
}

AbilityStatueGroupId AbilityLogic::get_statueGroupId() const {
  if (values_->empty()) throw lang::TextError("ability " + std::to_string(id_.value) + " has no rows");
  return values_->front().statue_group_id;
}

std::string AbilityLogic::getDescription(bool newline) const {
  // The flag is looked up by the rule's position, so reordering or filtering triggers_ without
  // values_ would mark the wrong rules.
  const auto entries = description::AbilityDescriptionEntryTools::plain(
      triggers_, [&](std::size_t i) { return (*values_)[i].unisonable; });
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

std::string AbilityLogic::getDiffDescription(const ComparableAbility& other, bool newline) const {
  const auto entries = description::AbilityDescriptionEntryTools::withDifferences(
      triggers_, [&](std::size_t i) { return (*values_)[i].unisonable; }, other.get_triggers(), *logicAssets_);
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

AbilityOriginKind AbilityLogic::get_originKind() const { return AbilityNumberTools::originKind(number_); }
bool AbilityLogic::get_isUnison() const { return AbilityNumberTools::isUnison(number_); }

}  // namespace vavuzav::common::data::ability
