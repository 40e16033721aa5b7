/*
 * Answers questions about one action skill from its master row and lists the assets the skill
 * needs in battle. The constructor fetches the row, and the getters derive names, texts and
 * weights from it on demand. The asset container is kept because the replacement table and the
 * action program are looked up only when asked for. The listed program key carries the element,
 * while get_program asks by the plain path.
 */
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/StringExtended.hpp"
#include "vavuzav/scene/battle/battle/SLv.hpp"

namespace vavuzav::common::data::skill {

namespace {

std::shared_ptr<const master::generated::ActionSkillValues> readRow(
    const character::skill::ActionSkillReference& reference, const master::runtime::ILogicAssetContainer& assets) {
  // Two lookups in a row: the id selects the skill's evolution steps, then the evolution number
  // selects the row among them.
  return assets.getMasterTable<ActionSkillTable>()->get_data().get(reference.id)->get(reference.actionSkillEvolution);
}

// Every occurrence of `from`, left to right, without rescanning what was
// put in. An empty `from` matches nothing: searching for it again after
// each match would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  std::size_t start = 0;
  // Replacing "a" by "aa" in "aba" gives "aabaa": the search resumes after each match in the
  // source text, so inserted text is never searched.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  // Copies the tail after the last match, or the whole text if nothing matched. When a match ends
  // the text, start equals its size and nothing is added.
  out.append(text, start, std::string::npos);
  return out;
}

// The key is the scale as a three-digit percentage. It views a string literal, so it may outlive
// the struct.
struct NameSize {
  std::string_view key;
  double scale;
};

// An owner other than Me takes the smaller pair of sizes, and within each pair a skill owner other
// than MainCharacter takes the smaller one.
NameSize nameSize(character::BattleCharacterOwner owner, ActionSkillOwner skillOwner) {
  const bool mine = owner == character::BattleCharacterOwner::Me;
  const bool main = skillOwner == ActionSkillOwner::MainCharacter;
  if (mine) return main ? NameSize{"100", 1} : NameSize{"080", 0.8};
  return main ? NameSize{"064", 0.64} : NameSize{"035", 0.35};
}

}  // namespace

// Members are initialised in the order the class declares them, values first, so readRow sees both
// arguments before they are moved from. Declaring values after reference or logicAssets would make
// it read emptied arguments.
ActionSkillLogic::ActionSkillLogic(character::skill::ActionSkillReference reference, general::ElementKind element,
                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : values(readRow(reference, *logicAssets)),
      reference(std::move(reference)),
      logicAssets(std::move(logicAssets)),
      element(element) {}

std::string ActionSkillLogic::get_name() const { return tools::StringExtended::stripNewLineCharacters(values->name); }

std::string ActionSkillLogic::getDescription(bool replaced) const {
  if (!replaced) return values->description;
  std::string text = values->description;
  // Row order matters: with "A" to "B" followed by "B" to "C", an "A" in the text ends up as "C".
  for (const auto& row : logicAssets->getMasterTable<SkillReplaceStringTable>()->get_data().toArray()) {
    text = replaceAll(std::move(text), row->substr, row->by);
  }
  return text;
}

lang::Int ActionSkillLogic::get_skillWeight() const {
  // The differences are integer subtractions, which wrap; the division and
  // what follows are real.
  const lang::Int levels = lang::wrapSub(::vavuzav::scene::battle::battle::SLv::MAX_SLV.value, 1);
  // With weights 1000 and 850 and a top level of 5, the step is -150 / 4 = -37.5. Level 4 then
  // gives 3 * -37.5 + 1000 = 887.5, which is cut to 887.
  const double step = static_cast<double>(lang::wrapSub(values->max_skill_weight, values->min_skill_weight)) /
                      static_cast<double>(levels);
  const double w = static_cast<double>(lang::wrapSub(reference.actionSkillLevel, 1)) * step +
                   static_cast<double>(values->min_skill_weight);
  return math::tolerantFloor(w);
}

lang::Int ActionSkillLogic::get_maxLevelSkillWeightShorten() const {
  // The names min and max refer to the level, not the size: 1000 at level 1 and 850 at the top
  // give 150. A weight that grows with level gives a negative result.
  return lang::wrapSub(values->min_skill_weight, values->max_skill_weight);
}

void ActionSkillLogic::resolvePathCollection(
    ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder, character::BattleCharacterOwner owner,
    ActionSkillOwner skillOwner, const lang::Option<::vavuzav::scene::battle::battle::BattleFeaturePermitData>& permit) const {
  // The isNone test must come first, so that get() runs only on a permit that is present.
  const bool showsCutin = permit.isNone() || permit.get().displaysSkillCutin;
  if (showsCutin) {
    const auto size = nameSize(owner, skillOwner);
    builder.addDynamicTexture(
        ::vavuzav::asset::view::BattleDynamicTextureKind::ActionSkillName{get_name(), std::string(size.key), size.scale},
        *logicAssets);
  }
  builder.addActionDsl(values->program_path + ":" + lang::intToText(element.value));
}

std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> ActionSkillLogic::get_program() const {
  return logicAssets->getActionDsl(values->program_path);
}

}  // namespace vavuzav::common::data::skill
