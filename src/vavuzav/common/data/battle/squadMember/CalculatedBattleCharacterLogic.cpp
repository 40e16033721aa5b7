/*
 * Builds a party member from a character instance in two steps and derives the maximum of its
 * skill points. The public constructor first reads the instance into a Filled, then delegates to
 * the private one, which moves part of it into the SquadMemberSource base and the rest into this
 * class's own fields. Rarity, stats, races, tags and the unison partner's attributes bypass Filled
 * and are read straight from the instance while the base is built.
 */
#include "vavuzav/common/data/battle/squadMember/CalculatedBattleCharacterLogic.hpp"

#include <utility>

#include "vavuzav/common/data/character/speech/CharacterShortVoiceLogic.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::battle::squadMember {

namespace {

using character::BattleCharacterLogic;

std::vector<lang::Int> weightsOf(const CalculatedBattleCharacterLogic::ActionSkills& skills) {
  std::vector<lang::Int> out;
  for (const auto& s : skills) out.push_back(s->get_skillWeight());
  return out;
}

// The pointer shares ownership of the whole squadMemberSourceValues while pointing at its race
// list, so the list stays alive as long as the squad member holds it and nothing is copied. A null
// character, as for a missing unison partner, gives null, which the SquadMemberSource constructor
// turns into an empty list.
Races racesOf(const std::shared_ptr<const BattleCharacterLogic>& c) {
  if (!c) return nullptr;
  return Races(c->squadMemberSourceValues, &c->squadMemberSourceValues->race);
}

// Shares ownership in the same way as racesOf, here for the tag list.
CharacterTags tagsOf(const std::shared_ptr<const BattleCharacterLogic>& c) {
  if (!c) return nullptr;
  return CharacterTags(c->squadMemberSourceValues, &c->squadMemberSourceValues->character_tag);
}

}  // namespace

// What the instance gives, read once and in this order before the squad
// member is built from it.
struct CalculatedBattleCharacterLogic::Filled {
  std::vector<std::string> skillVoices, winVoices;
  lang::Option<std::string> skillReadyVoice;
  // These three lists go to the base class; the other values end up in the derived class's own
  // fields.
  std::vector<std::string> powerFlipVoices, outholeVoices, startVoices;
  std::string name, skillCutin;
  std::shared_ptr<const data::skill::ActionSkillLogic> selfActionSkill;
  ActionSkills actionSkills;
  std::vector<character::skill::ActionSkillReference> references;
  lang::Int level = 0;
  std::string controlBoard, memberStatus;

  // Statements in a body run in the order written, whereas the arguments of a single constructor
  // call may be evaluated in any order; this is what fixes the order of the calls on the instance.
  explicit Filled(const BattleCharacterLogic& c) {
    const auto voices = c.getShortVoice();
    skillVoices = voices->get_skillVoicePaths();
    winVoices = voices->get_winVoicePaths();
    skillReadyVoice = voices->get_skillReadyVoicePath();
    powerFlipVoices = voices->get_powerFlipVoicePaths();
    outholeVoices = voices->get_outholeVoicePaths();
    startVoices = voices->get_startVoicePaths();
    name = c.get_name();
    skillCutin = c.getSkillCutinImagePath();
    selfActionSkill = c.getSelfActionSkill();
    actionSkills = c.getActionSkills();
    references = c.getActionSkillReferences();
    level = c.get_level();
    controlBoard = c.getControlBoardImagePath();
    memberStatus = c.getMemberStatusImagePath();
  }
};

// Each weight is multiplied by 100 before summing, and only the division is done in floating
// point. Weights 30, 45 and 50 sum to 12500, and 12500 / 3 = 4166.67 is cut to 4166.
lang::Int CalculatedBattleCharacterLogic::maxSkillPointOf(const std::vector<lang::Int>& weights) {
  lang::Int sum = 0;
  for (const auto w : weights) sum = lang::wrapAdd(sum, lang::wrapMul(w, 100));
  return math::tolerantTrunc(static_cast<double>(sum) / static_cast<double>(weights.size()));
}

// The instance must not be null, since it is dereferenced at once. It is passed on as a copy, not
// moved: the arguments have no fixed order, and a move could empty the pointer before Filled reads
// through it.
CalculatedBattleCharacterLogic::CalculatedBattleCharacterLogic(std::shared_ptr<const BattleCharacterLogic> logic,
                                                               ability::BattleAbilitySource abilities)
    : CalculatedBattleCharacterLogic(Filled(*logic), logic, std::move(abilities)) {}

// The base is initialized before any member, so c and f.actionSkills are still intact when the
// base arguments read them; they are moved into the fields only afterwards. Members follow their
// order of declaration in the class, so mainActionSkillReference must stay declared after
// actionSkillReferences, whose first entry it copies. An instance without any reference makes
// at(0) throw std::out_of_range.
CalculatedBattleCharacterLogic::CalculatedBattleCharacterLogic(Filled f, std::shared_ptr<const BattleCharacterLogic> c,
                                                               ability::BattleAbilitySource abilities)
    : SquadMemberSource(c->get_rarity(), c->getPixelArtAnimationPath(), c->get_hp(), c->get_atk(), c->get_element(),
                        lang::Some(c->get_gender()), racesOf(c), tagsOf(c), lang::Some(c->specialityType),
                        std::move(abilities), std::move(f.powerFlipVoices), std::move(f.outholeVoices),
                        std::move(f.startVoices), 1, maxSkillPointOf(weightsOf(f.actionSkills)), false, c->getUnisonElements(),
                        c->getUnisonGender(), racesOf(c->getUnisonCharacter()), tagsOf(c->getUnisonCharacter()),
                        c->getUnisonSpecialityType()),
      logic(std::move(c)),
      name(std::move(f.name)),
      level(f.level),
      skillVoicePaths(std::move(f.skillVoices)),
      winVoicePaths(std::move(f.winVoices)),
      skillReadyVoicePath(std::move(f.skillReadyVoice)),
      skillCutinImagePath(std::move(f.skillCutin)),
      memberStatusImagePath(std::move(f.memberStatus)),
      controlBoardImagePath(std::move(f.controlBoard)),
      selfActionSkill(std::move(f.selfActionSkill)),
      actionSkills(std::move(f.actionSkills)),
      actionSkillReferences(std::move(f.references)),
      mainActionSkillReference(actionSkillReferences.at(0)) {}

// Gives one entry per action skill, at the same position; equal programs are not merged.
std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>>
CalculatedBattleCharacterLogic::getUniqueCharacterAction() const {
  std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>> out;
  for (const auto& s : actionSkills) out.push_back(s->get_program());
  return out;
}

}  // namespace vavuzav::common::data::battle::squadMember
