/*
 * Resolves the rows of one soul id at a given power and answers for them as either a soul or an
 * equipment. The constructor does the resolving, the two factories choose its number, power and
 * flag, and the text methods work from the stored triggers without going back to the rows. The
 * element list is the one result put off until it is asked for.
 */
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"

#include "vavuzav/common/data/ability/AbilityNumberTools.hpp"
#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/element/AbilityElementExtractor.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace vavuzav::common::data::ability {

// The origin kind comes from the number and the lending flag from isEquipment, so the two must
// agree: 31 goes with false and 41 with true, as the factories pass them.
AbilitySoulAbilityLogic::AbilitySoulAbilityLogic(AbilityNumber number, AbilitySoulId id, lang::Int power,
                                                 lang::Int firstMaxPower, bool isEquipment,
                                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : number_(number), id_(id), power_(power, firstMaxPower), isEquipment_(isEquipment), logicAssets_(std::move(logicAssets)) {
  const auto rows = logicAssets_->getMasterTable<AbilitySoulTable>()->get_data().get(id_.value);
  triggers_.reserve(rows->size());
  for (const auto& row : *rows) triggers_.push_back(AbilityTriggerTools::resolve(row.trigger, power_, *logicAssets_));
}

const lang::Option<quest::id::QuestRangeReferenceIdKind>& AbilitySoulAbilityLogic::get_questKind() const {
  // Static because the method returns a reference, which needs an object that outlives the call;
  // every instance shares this empty option.
  static const lang::Option<quest::id::QuestRangeReferenceIdKind> every;
  return every;
}

std::shared_ptr<AbilitySoulAbilityLogic> AbilitySoulAbilityLogic::createForAbilitySoul(
    AbilitySoulId id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  // Power 1 makes t zero, so a pair from 10 to 20 resolves to 10. A first max of 1 would instead
  // make resolve throw for that pair, as its ends differ.
  return std::make_shared<AbilitySoulAbilityLogic>(AbilityNumber::AbilitySoul, id, 1, 2, false, std::move(logicAssets));
}

std::shared_ptr<AbilitySoulAbilityLogic> AbilitySoulAbilityLogic::createForEquipment(
    AbilitySoulId id, lang::Int level, lang::Int maxLevel,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  return std::make_shared<AbilitySoulAbilityLogic>(AbilityNumber::Equipment, id, level, maxLevel, true,
                                                   std::move(logicAssets));
}

std::string AbilitySoulAbilityLogic::getDescription(bool newline) const {
  const auto entries = description::AbilityDescriptionEntryTools::plain(triggers_, [&](std::size_t) { return isEquipment_; });
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

std::string AbilitySoulAbilityLogic::getDiffDescription(const ComparableAbility& other, bool newline) const {
  const auto entries = description::AbilityDescriptionEntryTools::withDifferences(
      triggers_, [&](std::size_t) { return isEquipment_; }, other.get_triggers(), *logicAssets_);
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

AbilityOriginKind AbilitySoulAbilityLogic::get_originKind() const { return AbilityNumberTools::originKind(number_); }

const std::vector<lang::Option<general::ElementKind>>& AbilitySoulAbilityLogic::get_elements() const {
  // The kept list cannot go stale, since triggers_ is not changed after construction. The returned
  // reference lasts as long as this object.
  if (!elements_) elements_ = element::AbilityElementExtractor().getElements(triggers_);
  return *elements_;
}

}  // namespace vavuzav::common::data::ability
