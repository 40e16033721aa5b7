/*
 * Answers level and experience questions for one rarity from two master tables. Caps and
 * over-limit bonuses go through levelCapRecord, experience questions through characterLevelTable.
 * getTotalExperienceToNextLevel needs both, since the cap decides whether there is a next level to
 * ask about.
 */
#include "vavuzav/common/data/character/parameter/CharacterLevelLogic.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/parameter/ThresholdSearch.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::parameter {

// The field behind this stays null until the first call, so other methods must read the row
// through here and not through levelCapRecord_.
const LevelCapValues& CharacterLevelLogic::levelCapRecord() const {
  if (!levelCapRecord_) levelCapRecord_ = logicAssets->getMasterTable<LevelCapTable>()->get_data().get(rarity);
  return *levelCapRecord_;
}

const CharacterLevelLogic::LevelRows& CharacterLevelLogic::characterLevelTable() const {
  if (!characterLevelTable_) {
    characterLevelTable_ = logicAssets->getMasterTable<CharacterLevelTable>()->get_data().get(rarity);
  }
  return characterLevelTable_;
}

lang::Int CharacterLevelLogic::getLevelCap(lang::Int overLimitStep) const {
  const auto& caps = levelCapRecord();
  // Both ends are allowed. With a base of 40, 5 levels per step and at most 4 steps, step 0 gives
  // 40, step 4 gives 60 and step 5 throws.
  if (overLimitStep < 0 || overLimitStep > caps.max_over_limit_count) {
    throw error::ClientError(2275, "稀有度[" + lang::intToText(rarity) + "]的上限突破必须在 " + lang::intToText(0) +
                                       " 回 ～ " + lang::intToText(caps.max_over_limit_count) + " 回的范围内");
  }
  return lang::wrapAdd(caps.base_level_cap, lang::wrapMul(caps.uncap_level_per_over_limit, overLimitStep));
}

lang::Int CharacterLevelLogic::getMaxOverLimitStep() const { return levelCapRecord().max_over_limit_count; }

lang::Int CharacterLevelLogic::getLowestExperienceByLevel(lang::Int level) const {
  return characterLevelTable()->get(level)->total_experience;
}

lang::Option<lang::Int> CharacterLevelLogic::getTotalExperienceToNextLevel(lang::Int overLimitStep,
                                                                           lang::Int level) const {
  // The test is equality, so a level above the cap still goes on to look up the row after it.
  if (level == getLevelCap(overLimitStep)) return lang::None;
  return lang::Some(getLowestExperienceByLevel(lang::wrapAdd(level, 1)));
}

std::vector<lang::Int> CharacterLevelLogic::getThresholds() const {
  std::vector<lang::Int> out;
  for (const auto& row : characterLevelTable()->toArray()) out.push_back(row->total_experience);
  return out;
}

// The search yields a position, which rawKeys turns back into a level. With totals 0, 100 and 250
// for levels 1 to 3, 249 gives position 1 and so level 2, while 250 gives level 3. Experience past
// the last total stays at the last level, and no over-limit cap is applied here.
lang::Int CharacterLevelLogic::getLevelByExperience(lang::Int experience) const {
  const auto& rows = *characterLevelTable();
  const auto found = findLastRowNotAbove(rows.length(), experience,
                                         [&](lang::Int i) { return rows.getByIndex(i).get()->total_experience; });
  if (found.isNone()) throw error::ClientError(7201, "CharacterLevel主数据中没有行");
  return rows.rawKeys()[static_cast<std::size_t>(found.get())];
}

// Grows in proportion to the step, with 0 at step 0; unlike getLevelCap, the step is not checked
// against the maximum.
double CharacterLevelLogic::getHpUpByOverLimit(lang::Int overLimitStep) const {
  return levelCapRecord().hp_up_by_over_limit * overLimitStep;
}

double CharacterLevelLogic::getAtkUpByOverLimit(lang::Int overLimitStep) const {
  return levelCapRecord().atk_up_by_over_limit * overLimitStep;
}

}  // namespace vavuzav::common::data::character::parameter
