/*
 * Turns one character's master rows into derived values: raised stats, image placement, and
 * everything that depends on counting mana nodes. Most of the ability and action skill methods end
 * in getPlusValueByManaNodes, which counts the nodes carrying a given effect; the "max" variants
 * feed it the cached list from maxManaNodes. That count works only while the character's table
 * parts are lent out, and the nodes read those parts back through a non-owning handle. The
 * character therefore has to be held by a shared pointer before any node is built. Lookups by
 * getOption treat a missing row as an ordinary case, while those by get require it.
 */
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"

#include <cmath>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/character/CharacterPedestalImageResolver.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttributeTools.hpp"
#include "vavuzav/common/data/character/parameter/SpecialityTypeTools.hpp"
#include "vavuzav/common/data/character/speech/CharacterShortVoiceLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character {

namespace {

namespace mana = ability::mana;

// The ceiling of value x (1 + percent / 100) in doubles, no tolerance:
// 225 at 8 per cent gives 244, since 1.08 is a hair above itself.
lang::Int raisedByPercent(lang::Int value, double percent) {
  // The order of operations is part of the result: 225 * 108 / 100 comes out as exactly 243, and
  // the ceiling would then add nothing.
  const double factor = 1 + percent / 100;
  return lang::toInt(std::ceil(static_cast<double>(value) * factor));
}

// The character as its cached mana nodes (and the contents they hand out)
// reach it: without owning it, and failing plainly once it is gone.
class CharacterHandle final : public mana::GeneralCharacterForManaNode {
 public:
  explicit CharacterHandle(std::weak_ptr<const GeneralCharacterLogic> character) : character_(std::move(character)) {}

  // Each forwarder locks afresh. The temporary pointer from get() lives until the end of the
  // return expression, so the character cannot vanish during the call.
  master::generated::CharacterId get_id() const override { return get()->get_id(); }
  lang::Int get_rarity() const override { return get()->get_rarity(); }
  std::string get_name() const override { return get()->get_name(); }
  // Filled only while getPlusValueByManaNodes runs on the character; once a count has ended, this
  // and the board part below come back empty.
  mana::ManaNodeCharacterPart manaNodeMasterTable() const override { return get()->manaNodeMasterTable(); }
  mana::ManaBoardCharacterPart manaBoardMasterTable() const override { return get()->manaBoardMasterTable(); }
  std::shared_ptr<const ability::AbilityLogic> getAbilityWithPowerAt(lang::Int slot, lang::Int power) const override {
    return get()->getAbilityWithPowerAt(slot, power);
  }
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getMaxAbilities() const override {
    return get()->getMaxAbilities();
  }
  std::string getMaxActionSkillName() const override { return get()->getMaxActionSkillName(); }
  std::vector<mana::ManaNodeCompositeId> getManaNodeIds() const override { return get()->getManaNodeIds(); }
  std::vector<mana::ManaBoardIndex> getManaBoardIndexes() const override { return get()->getManaBoardIndexes(); }

 private:
  std::shared_ptr<const GeneralCharacterLogic> get() const {
    // The lock is taken once and the same pointer is tested and returned, so the character cannot
    // expire between the test and its use.
    auto c = character_.lock();
    if (!c) throw lang::TextError("the character of this mana node is gone");
    return c;
  }
  std::weak_ptr<const GeneralCharacterLogic> character_;
};

// Linear search by equality; an empty list contains nothing.
bool contains(const std::vector<mana::ManaNodeCompositeId>& ids, mana::ManaNodeCompositeId id) {
  for (const auto& i : ids)
    if (i == id) return true;
  return false;
}

}  // namespace

// Static because it runs before any part of the object exists: the base class already needs
// string_id and speciality_type from the row.
GeneralCharacterLogic::Rows GeneralCharacterLogic::readRows(lang::Int characterId,
                                                            const master::runtime::ILogicAssetContainer& assets) {
  const auto row = assets.getMasterTable<CharacterTable>()->get_data().getOption(characterId);
  auto text = assets.getMasterTable<CharacterTextTable>()->get_data().get(characterId);
  if (row.isNone()) {
    throw error::ClientError(8013, "在角色主数据中没有角色ID:" + lang::intToText(characterId) + "信息");
  }
  return {row.get(), std::move(text)};
}

// Reads both rows once and hands them to the private constructor. The container is dereferenced
// right away, so it must not be null.
GeneralCharacterLogic::GeneralCharacterLogic(lang::Int characterId,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : GeneralCharacterLogic(readRows(characterId, *logicAssets), characterId, logicAssets) {}

// The container is passed by reference: a moved argument could be moved
// before the rows are read from it.
GeneralCharacterLogic::GeneralCharacterLogic(Rows rows, lang::Int characterId,
                                             const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets)
    : CharacterBaseImpl(rows.values, rows.values->string_id, rows.values->speciality_type, logicAssets),
      id(characterId),
      values(rows.values),
      textValues(std::move(rows.textValues)),
      powerFlipActionId(parameter::SpecialityTypeTools::getPowerFlipActionId(rows.values->speciality_type)),
      imageAttributeData(logicAssets->getMasterTable<FullShotImageAttributeTable>()),
      baseStatusLogic(characterId, *logicAssets),
      evolutionStatusLogic(rows.values->rarity, logicAssets),
      levelLogic(rows.values->rarity, logicAssets) {}

// Identity and texts.

std::string GeneralCharacterLogic::get_description() const {
  return textValues->description.isSome() ? textValues->description.get() : std::string();
}

std::vector<parameter::RaceLogic> GeneralCharacterLogic::getRaces() const {
  std::vector<parameter::RaceLogic> out;
  for (const auto& race : values->race) out.emplace_back(race.value, logicAssets);
  return out;
}

// Keyed by rarity, not by character id, so characters of one rarity share the same yield.
lang::Int GeneralCharacterLogic::getGainingExperienceByConversion() const {
  return logicAssets->getMasterTable<ExperienceConversionRateTable>()->get_data().get(get_rarity())->experience;
}

// Levels and stats.

lang::Int GeneralCharacterLogic::get_originLevelCapExperience() const {
  // The experience at which the cap of step 0 is just reached, not the last point before a further
  // level.
  return levelLogic.getLowestExperienceByLevel(get_baseLevelCap());
}

lang::Int GeneralCharacterLogic::get_maxExperience() const {
  return levelLogic.getLowestExperienceByLevel(get_maxLevelCap());
}

// Tries the steps in ascending order, so the smallest sufficient one wins. With caps of 80, 85 and
// 90 for steps 0 to 2, level 83 gives 1, level 90 gives 2 and level 91 throws 2276. A level at or
// below the base cap gives 0.
lang::Int GeneralCharacterLogic::getOverLimitStepByLevel(lang::Int level) const {
  constexpr lang::Int kOrigin = 0;
  constexpr lang::Int kMax = 12;
  const lang::Int maxStep = get_maxOverLimitStep();
  for (lang::Int step = 0; step <= maxStep; ++step) {
    // Steps count up from 0, so this fires at step 13: the rarity allows more than 12 steps and
    // the cap of step 12 still falls short of the level. A level reached earlier returns before
    // the limit matters.
    if (step < kOrigin || step > kMax) {
      throw error::ClientError(2275, "OverLimitStep必须大于或等于$ {_ORIGIN}且小于或等于$ {_MAX}");
    }
    if (getLevelCap(step) >= level) return step;
  }
  throw error::ClientError(2276, get_name() + " 的等级" + lang::intToText(level) + " 即使上限突破达到最大也没法到达。");
}

// The over-limit percentage raises only the value by level. Evolution bonuses are left to the
// callers, which add them afterwards.
lang::Int GeneralCharacterLogic::getBaseHp(lang::Int level, lang::Int overLimitStep) const {
  return raisedByPercent(baseStatusLogic.getHpAt(level), getHpUpByOverLimit(overLimitStep));
}

lang::Int GeneralCharacterLogic::getBaseAtk(lang::Int level, lang::Int overLimitStep) const {
  return raisedByPercent(baseStatusLogic.getAtkAt(level), getAtkUpByOverLimit(overLimitStep));
}

// The evolution bonus is added after the ceiling and is not raised by the percentage: 225 at 8 per
// cent plus a bonus of 50 gives 244 + 50 = 294.
lang::Int GeneralCharacterLogic::get_maxHp() const {
  return lang::wrapAdd(getBaseHp(get_maxLevelCap(), get_maxOverLimitStep()),
                       getPlusValueByEvolution(get_maxEvolutionLevel(), EvolutionPlusValueKind::Hp));
}

// Leaves out only the over-limit part, by using the base cap and step 0; the bonus of the highest
// evolution level still counts.
lang::Int GeneralCharacterLogic::get_maxHpExceptOverLimit() const {
  return lang::wrapAdd(getBaseHp(get_baseLevelCap(), 0),
                       getPlusValueByEvolution(get_maxEvolutionLevel(), EvolutionPlusValueKind::Hp));
}

lang::Int GeneralCharacterLogic::get_maxAtk() const {
  return lang::wrapAdd(getBaseAtk(get_maxLevelCap(), get_maxOverLimitStep()),
                       getPlusValueByEvolution(get_maxEvolutionLevel(), EvolutionPlusValueKind::Attack));
}

lang::Int GeneralCharacterLogic::get_maxAtkExceptOverLimit() const {
  return lang::wrapAdd(getBaseAtk(get_baseLevelCap(), 0),
                       getPlusValueByEvolution(get_maxEvolutionLevel(), EvolutionPlusValueKind::Attack));
}

// Voices and images.

std::string GeneralCharacterLogic::resolveVoicePath(const std::string& name) const {
  // The name is inserted as given, with no extension added: string id "abc" and name "home/1" give
  // "character/abc/voice/home/1".
  return "character/" + get_stringId() + "/voice/" + name;
}

std::shared_ptr<speech::CharacterShortVoiceLogic> GeneralCharacterLogic::getShortVoice() const {
  return std::make_shared<speech::CharacterShortVoiceLogic>(id, logicAssets);
}

std::shared_ptr<speech::CharacterSpeechRepository> GeneralCharacterLogic::getSpeechRepositoryOfEvolutionLevel(
    lang::Int evolutionLevel) const {
  return std::make_shared<speech::CharacterSpeechRepository>(id, evolutionLevel, logicAssets);
}

lang::Option<std::string> GeneralCharacterLogic::get_uniqueHalfPedestalImage() const {
  // None has to stay None: appending the suffix regardless would turn "no own image" into a path
  // made of "_half" alone.
  if (values->pedestal_image.isNone()) return lang::None;
  return lang::Some(values->pedestal_image.get() + "_half");
}

std::string GeneralCharacterLogic::getPedestalImagePath() const {
  return CharacterPedestalImageResolver::resolveFull(*this);
}

std::string GeneralCharacterLogic::getHalfPedestalImagePath() const {
  return CharacterPedestalImageResolver::resolveHalf(*this);
}

std::string GeneralCharacterLogic::getFullShotImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/full_shot_1440_1920", level);
}

lang::Option<std::shared_ptr<const FullShotImageAttributeValues>>
GeneralCharacterLogic::getImageAttributeValuesOfEvolutionLevel(lang::Int level) const {
  // Two lookups, first by character and then by level. Both use getOption, so a gap at either
  // depth yields None instead of an error.
  const auto levels = imageAttributeData->get_data().getOption(id);
  if (levels.isNone()) return lang::None;
  return levels.get()->getOption(level);
}

image::FullShotImagePathWithAttribute GeneralCharacterLogic::getFullShotImagePathWithAttributeOfEvolutionLevel(
    lang::Int level) const {
  const auto row = getImageAttributeValuesOfEvolutionLevel(level);
  // The row is held by pointer but the tool takes an Option of the value, so it is dereferenced
  // and copied only when present.
  const auto attribute = image::FullShotImageAttributeTools::fromValues(
      row.isSome() ? lang::Option<FullShotImageAttributeValues>(lang::Some(*row.get())) : lang::None, 1);
  return image::FullShotImageAttributeTools::withPath(attribute, getFullShotImagePathOfEvolutionLevel(level));
}

geom::Rectangle GeneralCharacterLogic::getRawFullShotColorBounds(lang::Int level) const {
  const auto row = logicAssets->getMasterTable<CharacterImageTable>()->get_data().get(id)->get(level);
  return geom::Rectangle{row->full_shot_x, row->full_shot_y, row->full_shot_width, row->full_shot_height};
}

// The pivot is subtracted before scaling, so it is measured in the unscaled image. With x 300,
// pivot 100 and scale 0.5 the result is (300 - 100) * 0.5 = 100; a width of 400 becomes 200, since
// sizes are scaled but not moved.
geom::Rectangle GeneralCharacterLogic::getFullShotColorBounds(lang::Int level) const {
  const auto attribute = getFullShotImagePathWithAttributeOfEvolutionLevel(level);
  const auto raw = getRawFullShotColorBounds(level);
  const double s = attribute.scale;
  return geom::Rectangle{(raw.x - attribute.pivotX) * s, (raw.y - attribute.pivotY) * s, raw.width * s,
                         raw.height * s};
}

// Mana boards and nodes.

std::vector<mana::ManaBoardIndex> GeneralCharacterLogic::getManaBoardIndexes() const {
  // The character must have an entry in the node table; only the board table may lack one.
  const auto nodes = logicAssets->getMasterTable<mana::ManaNodeTable>()->get_data().get(id);
  const auto boards = logicAssets->getMasterTable<mana::ManaBoardTable>()->get_data().getOption(id);
  // Without an entry in the board table the character is taken to have board 1 alone.
  const std::vector<lang::Int> listed = boards.isSome() ? boards.get()->keys() : std::vector<lang::Int>{1};
  std::vector<mana::ManaBoardIndex> out;
  for (const auto board : listed) {
    // Drops listed boards that have no nodes: boards 1 and 2 listed with nodes only on 1 give just
    // 1. getManaNodeIds relies on this, because it looks up each returned board with a get that
    // requires the row.
    if (nodes->exists(board)) out.push_back({board});
  }
  return out;
}

// The board must have nodes; existsManaBoard tells beforehand whether it does.
std::vector<mana::ManaNodeCompositeId> GeneralCharacterLogic::getManaNodeIdsOfManaBoard(mana::ManaBoardIndex board) const {
  std::vector<mana::ManaNodeCompositeId> out;
  const auto nodes = logicAssets->getMasterTable<mana::ManaNodeTable>()->get_data().get(id)->get(board.value);
  for (const auto& row : nodes->toArray()) out.push_back(row->multiplied_id);
  return out;
}

// Joins the boards in the order of getManaBoardIndexes. This order carries over to the cached
// nodes and decides which node counts as a slot's first in getMaxIndexedAbilities.
std::vector<mana::ManaNodeCompositeId> GeneralCharacterLogic::getManaNodeIds() const {
  std::vector<mana::ManaNodeCompositeId> out;
  for (const auto board : getManaBoardIndexes()) {
    for (const auto node : getManaNodeIdsOfManaBoard(board)) out.push_back(node);
  }
  return out;
}

// Asks the node table only, so it can be true for a board that getManaBoardIndexes omits because
// the board table does not list it.
bool GeneralCharacterLogic::existsManaBoard(mana::ManaBoardIndex board) const {
  return logicAssets->getMasterTable<mana::ManaNodeTable>()->get_data().get(id)->exists(board.value);
}

// Builds the node list on first use. The returned reference points into the character, so it must
// not outlive it; getMaxManaNodes is the form to hand out.
const ManaNodes& GeneralCharacterLogic::maxManaNodes() const {
  if (!maxManaNodes_) {
    // The cached nodes reach the character through a handle that does not
    // own it, so that the cache does not keep its owner alive for ever.
    const auto self = std::make_shared<const CharacterHandle>(weak_from_this());
    // Filled locally and moved into the cache at the end, so a failure halfway leaves the cache
    // unset and the next call starts over.
    ManaNodes nodes;
    for (const auto node : getManaNodeIds()) {
      nodes.push_back(std::make_shared<const mana::GeneralManaNodeLogic>(node, self, logicAssets));
    }
    maxManaNodes_ = std::move(nodes);
  }
  return *maxManaNodes_;
}

ManaNodes GeneralCharacterLogic::getMaxManaNodes() const {
  // Throws std::bad_weak_ptr when no shared pointer holds the character.
  const auto owner = shared_from_this();
  ManaNodes out;
  // Uses the aliasing constructor: each pointer refers to the cached node but shares ownership of
  // the character. As the character owns the cache, the node stays valid for as long as the
  // pointer exists.
  for (const auto& node : maxManaNodes()) out.emplace_back(owner, node.get());
  return out;
}

// Adds 1 for each node whose effect matches the kind, whatever else the node holds. Three nodes
// for slot 2 give 3 for Ability{2}, and an empty list gives 0.
lang::Int GeneralCharacterLogic::getPlusValueByManaNodes(const ManaNodes& nodes, const ManaNodePlusValueKind& kind) const {
  // Clears the lent parts on every way out, exceptions included. It is set up before the first
  // assignment so that a failing table lookup is covered too. Another count on the same character
  // that ended inside the loop would clear them early, so counts have to follow one another, not
  // nest.
  struct Lend {
    const GeneralCharacterLogic& c;
    ~Lend() {
      c.manaNodeMasterTable_ = nullptr;
      c.manaBoardMasterTable_ = nullptr;
    }
  } lend{*this};
  manaNodeMasterTable_ = logicAssets->getMasterTable<mana::ManaNodeTable>()->get_data().get(id);
  const auto boards = logicAssets->getMasterTable<mana::ManaBoardTable>()->get_data().getOption(id);
  // Without a board entry the part stays empty for the whole count.
  if (boards.isSome()) manaBoardMasterTable_ = boards.get();

  // Null unless the kind is Ability. The last branch below dereferences it, relying on the two
  // tests before it to have taken the action skill kinds; a new kind needs its own branch ahead of
  // that one.
  const auto* slot = kind.getIf<ManaNodePlusValueKind::Ability>();
  lang::Int count = 0;
  for (const auto& node : nodes) {
    const auto content = node->get_ability();
    // A node without content adds nothing to any kind.
    if (!content) continue;
    const auto& effect = content->get_effectKind();
    if (kind.is<ManaNodePlusValueKind::ActionSkillLevel>()) {
      if (effect.is<mana::AbilityEffectKind::ActionSkillLevel>()) ++count;
    } else if (kind.is<ManaNodePlusValueKind::ActionSkillEvolution>()) {
      if (effect.is<mana::AbilityEffectKind::ActionSkillEvolution>()) ++count;
    } else if (const auto* ability = effect.getIf<mana::AbilityEffectKind::Ability>()) {
      if (ability->value.skill_slot_index == slot->slot) ++count;
    }
  }
  return count;
}

// Abilities.

std::vector<lang::Option<ability::AbilityId>> GeneralCharacterLogic::getAbilityIds() const {
  // Slot 1 sits at index 0 here, whereas abilityIdAt takes the slot number itself.
  return {values->ability_1, values->ability_2, values->ability_3};
}

lang::Option<ability::AbilityId> GeneralCharacterLogic::abilityIdAt(lang::Int slot) const {
  switch (slot) {
    case 1: return values->ability_1;
    case 2: return values->ability_2;
    case 3: return values->ability_3;
    default: return lang::None;
  }
}

// Recounts on each call; only the node list is cached, not the number.
lang::Int GeneralCharacterLogic::getMaxAbilityPowerAt(lang::Int slot) const {
  return getPlusValueByManaNodes(maxManaNodes(), ManaNodePlusValueKind::Ability{slot});
}

// Pairs the power reached with the highest possible: two of a slot's three nodes give 2 and 3.
// This takes two counts, one after the other.
ability::AbilityPowerValue GeneralCharacterLogic::abilityPower(const ManaNodes& nodes, lang::Int slot) const {
  return ability::AbilityPowerValue(getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::Ability{slot}),
                                    getMaxAbilityPowerAt(slot));
}

std::shared_ptr<const ability::AbilityLogic> GeneralCharacterLogic::getAbilityWithPowerAt(lang::Int slot,
                                                                                         lang::Int power) const {
  // Tested first, so a power of 0 costs neither an id lookup nor a node count. Other powers are
  // passed on as given, without comparing them with the maximum.
  if (power == 0) return nullptr;
  const auto abilityId = abilityIdAt(slot);
  if (abilityId.isNone()) return nullptr;
  return std::make_shared<const ability::AbilityLogic>(
      ability::AbilityNumber{slot}, abilityId.get(), ability::AbilityPowerValue(power, getMaxAbilityPowerAt(slot)),
      lang::None, logicAssets);
}

// Stricter and looser than getSelfAbilitySlot: a slot without an id throws instead of giving null,
// while a power of 0 still yields an ability.
std::shared_ptr<const ability::AbilityLogic> GeneralCharacterLogic::getAbilityLogicAtSlotIndex(const ManaNodes& nodes,
                                                                                              lang::Int slot) const {
  const auto abilityId = abilityIdAt(slot);
  if (abilityId.isNone()) {
    throw error::ClientError(2306, "无法获取与SkillSlotIndex(" + lang::intToText(slot) + ")相对应的AbilityId。");
  }
  return std::make_shared<const ability::AbilityLogic>(ability::AbilityNumber{slot}, abilityId.get(),
                                                       abilityPower(nodes, slot), lang::None, logicAssets);
}

std::vector<std::shared_ptr<const ability::AbilityLogic>> GeneralCharacterLogic::getSelfAbilitySlot(
    const ManaNodes& nodes, bool unison) const {
  std::vector<std::shared_ptr<const ability::AbilityLogic>> out;
  for (lang::Int slot = 1; slot <= 3; ++slot) {
    const auto power = abilityPower(nodes, slot);
    const auto abilityId = abilityIdAt(slot);
    if (abilityId.isNone() || power.power == 0) {
      // The null holds the slot's place, so the result has three entries and slot n is found at
      // index n - 1.
      out.push_back(nullptr);
      continue;
    }
    // Only the number differs for a unison partner, for example 1002 instead of 2; id and power
    // are the same.
    out.push_back(std::make_shared<const ability::AbilityLogic>(ability::AbilityNumber{unison ? 1000 + slot : slot},
                                                                abilityId.get(), power, lang::None, logicAssets));
  }
  return out;
}

std::vector<std::shared_ptr<const ability::AbilityLogic>> GeneralCharacterLogic::getMaxAbilities() const {
  // Built once with the plain numbers 1 to 3. Callers get a copy of the list, but the abilities in
  // it are shared.
  if (!maxAbilities_) maxAbilities_ = getSelfAbilitySlot(maxManaNodes(), false);
  return *maxAbilities_;
}

// Dropping the nulls closes the gaps, so a position no longer tells the slot; the ability's own
// number has to.
std::vector<std::shared_ptr<const ability::AbilityLogic>> GeneralCharacterLogic::getMaxFlattenAbilities() const {
  std::vector<std::shared_ptr<const ability::AbilityLogic>> out;
  for (const auto& a : getMaxAbilities())
    if (a) out.push_back(a);
  return out;
}

// Groups the nodes by slot, then judges each slot by the required level of its first node alone.
// If that node requires level 90 and the slot has three nodes, a cap of 80 gives an unlearned
// ability counted from one node, and a cap of 100 a learned one counted from all three.
std::map<lang::Int, lang::Option<IndexedAbility>> GeneralCharacterLogic::getMaxIndexedAbilities(
    bool useBaseLevelCap) const {
  const lang::Int levelCap = useBaseLevelCap ? get_baseLevelCap() : get_maxLevelCap();
  std::map<lang::Int, ManaNodes> bySlot;
  std::map<lang::Int, bool> learned;
  for (const auto& node : maxManaNodes()) {
    const auto slot = node->getAbilitySlotIndex();
    if (slot.isNone()) continue;
    auto& list = bySlot[slot.get()];
    // The list is empty only at the slot's first node, so later nodes, whatever level they
    // require, cannot change the verdict.
    if (list.empty()) {
      const auto required = node->getRequiredLevel();
      learned[slot.get()] = required.isNone() || levelCap >= required.get();
    }
    list.push_back(node);
  }
  std::map<lang::Int, lang::Option<IndexedAbility>> out;
  for (lang::Int slot = 1; slot <= 3; ++slot) {
    const auto it = bySlot.find(slot);
    // None means that the slot has no nodes. A slot with nodes but no ability id does not end
    // here; it throws 2306 below.
    if (it == bySlot.end()) {
      out[slot] = lang::None;
      continue;
    }
    const bool isLearned = learned[slot];
    // front() is valid because a slot enters the map only together with its first node.
    const ManaNodes counted = isLearned ? it->second : ManaNodes{it->second.front()};
    out[slot] = lang::Some(IndexedAbility{getAbilityLogicAtSlotIndex(counted, slot), isLearned});
  }
  return out;
}

// Gives 1 when the learned ids include at least one node of every ability slot and at least one
// skill evolution node, else 0. With slot 1 on nodes a and b, slot 2 on c and evolution node e,
// learning b, c and e gives 1; a, b and e give 0, as slot 2 has none.
lang::Int GeneralCharacterLogic::getEvolutionLevelForLearnedAbilities(
    const std::vector<mana::ManaNodeCompositeId>& learnedIds) const {
  std::map<lang::Int, std::vector<mana::ManaNodeCompositeId>> slotGroups;
  std::vector<mana::ManaNodeCompositeId> evolutionIds;
  for (const auto& node : maxManaNodes()) {
    // Nodes of other boards neither help nor hinder: both conditions are drawn from board 1 alone.
    if (mana::ManaNodeMultipliedIdTools::boardIndexOf(node->get_id()).value != 1) continue;
    const auto slot = node->getAbilitySlotIndex();
    if (slot.isSome()) slotGroups[slot.get()].push_back(node->get_id());
    // Not an alternative to the slot test above: one node may enter both lists.
    if (node->isCharacterEvolutionRequisiteNodeForSkillEvolution()) evolutionIds.push_back(node->get_id());
  }
  // With no evolution node on the board the condition counts as met; otherwise nothing could ever
  // satisfy it.
  bool skillEvolution = evolutionIds.empty();
  for (const auto& e : evolutionIds) skillEvolution = skillEvolution || contains(learnedIds, e);
  if (!skillEvolution) return 0;
  for (const auto& [slot, ids] : slotGroups) {
    bool satisfied = false;
    for (const auto& i : ids) satisfied = satisfied || contains(learnedIds, i);
    if (!satisfied) return 0;
  }
  return 1;
}

bool GeneralCharacterLogic::isAbilitiesEvolution(lang::Int evolutionLevel,
                                                 const std::vector<mana::ManaNodeCompositeId>& learnedIds) const {
  // The computed level is 0 or 1, so this holds for a current level of 0 once the conditions are
  // met, and not from level 1 on.
  return getEvolutionLevelForLearnedAbilities(learnedIds) > evolutionLevel;
}

// Leader ability and action skill.

std::shared_ptr<const ability::LeaderAbilityLogic> GeneralCharacterLogic::getLeaderAbilityWithEvolutionLevel(
    lang::Int evolutionLevel) const {
  // A character without a leader ability gives null, so callers have to test the result, that of
  // getMaxLeaderAbility included.
  if (values->leader_ability.isNone()) return nullptr;
  return std::make_shared<const ability::LeaderAbilityLogic>(values->leader_ability.get(), evolutionLevel, logicAssets);
}

std::shared_ptr<const ability::LeaderAbilityLogic> GeneralCharacterLogic::getMaxLeaderAbility() const {
  return getLeaderAbilityWithEvolutionLevel(get_maxEvolutionLevel());
}

lang::Int GeneralCharacterLogic::getActionSkillLevel(const ManaNodes& nodes) const {
  // Levels start at 1 and each matching node adds one: no nodes give 1, three give 4.
  return 1 + getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::ActionSkillLevel{});
}

lang::Int GeneralCharacterLogic::getActionSkillEvolution(const ManaNodes& nodes, lang::Int) const {
  // Starts at 1 like the skill level, but counts the evolution nodes instead.
  return 1 + getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::ActionSkillEvolution{});
}

lang::Int GeneralCharacterLogic::get_maxActionSkillLevel() const { return getActionSkillLevel(maxManaNodes()); }

lang::Int GeneralCharacterLogic::get_maxActionSkillEvolution() const {
  return getActionSkillEvolution(maxManaNodes(), get_maxEvolutionLevel());
}

// Nothing is cached here: each call counts the nodes twice, for evolution and for level, and
// builds a new skill.
std::shared_ptr<const data::skill::ActionSkillLogic> GeneralCharacterLogic::getMaxActionSkill() const {
  return std::make_shared<const data::skill::ActionSkillLogic>(
      character::skill::ActionSkillReference(values->action_skill, get_maxActionSkillEvolution(), get_maxActionSkillLevel(),
                                  get_maxLevelCap()),
      get_element(), logicAssets);
}

// Builds the whole skill just to read its name, so a caller needing more than the name does better
// to keep the result of getMaxActionSkill.
std::string GeneralCharacterLogic::getMaxActionSkillName() const { return getMaxActionSkill()->get_multiLineName(); }

}  // namespace vavuzav::common::data::character
