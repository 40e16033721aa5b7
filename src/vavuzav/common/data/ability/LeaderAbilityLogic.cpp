/*
 * Resolves the table rows of one leader ability into rules once, in the constructor, and serves
 * texts and asset paths from those stored rules afterwards. Both texts take the same path: the
 * rules become description entries, which the grouping generator joins into one string. The
 * difference text merely attaches a comparison with the other holder's rules to the entries. Texts
 * are built anew on each call, which is why the asset container is kept.
 */
#include "vavuzav/common/data/ability/LeaderAbilityLogic.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {

LeaderAbilityLogic::LeaderAbilityLogic(const LeaderAbilityReference& reference, lang::Int evolutionLevel,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : level_(evolutionLevel), logicAssets_(std::move(logicAssets)) {
  // Goes through the member, since the parameter was moved from in the initializer list and is
  // null by now.
  const auto rows = logicAssets_->getMasterTable<LeaderAbilityTable>()->get_data().get(reference.id.value);
  // Levels count from 0 and powers from 1: level 0 reads power 1, the first value of the pair, and
  // level 1 reads power 2.
  const AbilityPowerValue power(lang::wrapAdd(evolutionLevel, 1), 2);
  // Covers an id that the table knows but that has no rows, so a constructed object holds at least
  // one rule.
  if (rows->empty()) {
    throw error::ClientError(2402, "キャラクター進化レベル(" + lang::intToText(evolutionLevel) + ")のリーダー特性(" +
                                       lang::intToText(reference.id.value) + ")が存在しません");
  }
  // A missing name becomes empty text, which also goes into the evolved template.
  const std::string baseName = reference.name.isSome() ? reference.name.get() : std::string();
  name_ = evolutionLevel == 0
              ? baseName
              : logicAssets_->getUiStringWithContext("leader_ability_name_evolved", {{"name", baseName}});
  triggers_.reserve(rows->size());
  // Row order is kept, because differences pair the rules of two holders by position.
  for (const auto& row : *rows) triggers_.push_back(AbilityTriggerTools::resolve(row.trigger, power, *logicAssets_));
}

std::string LeaderAbilityLogic::getDescription(bool newline) const {
  const auto entries = description::AbilityDescriptionEntryTools::plain(triggers_, [](std::size_t) { return true; });
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

std::string LeaderAbilityLogic::getDiffDescription(const LeaderAbilityLogic& other, bool newline) const {
  // This holder's rules decide the text. The other must have at least as many, or the call throws;
  // its surplus rules are ignored.
  const auto entries = description::AbilityDescriptionEntryTools::withDifferences(
      triggers_, [](std::size_t) { return true; }, other.triggers_, *logicAssets_);
  return description::AbilityGroupingDescriptionGenerator(*logicAssets_).stringfy(entries, newline);
}

void LeaderAbilityLogic::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                               character::BattleCharacterOwner owner,
                                               const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits) const {
  for (const auto& t : triggers_) AbilityTriggerTools::resolvePathCollection(t, builder, owner, permits);
}

}  // namespace vavuzav::common::data::ability
