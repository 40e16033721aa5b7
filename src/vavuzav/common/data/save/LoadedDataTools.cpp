/*
 * Builds a stand-alone loaded state and keeps its drawn daily quests, a map from category to quest
 * id to the odds key drawn for it. The dummy state starts with that map empty. Filling it creates
 * the two daily categories and draws for the quests without an entry, while storing a single draw
 * needs its category to be there, so the fill or loaded data has to come first.
 */
#include "vavuzav/common/data/save/LoadedDataTools.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/ds/OrderedMapErrors.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::save {

namespace {

// One pass over a daily kind's quests: a quest without an entry draws one
// key of its odds group, every key as likely.
template <class QuestTable, class OddsTable>
void fillCategory(LoadedData& loadedData, lang::Int category, const master::runtime::ILogicAssetContainer& assets,
                  random::RandomNumberGenerator& random) {
  // The subscript creates the category's map when it is absent, even if the table turns out to
  // hold no quest.
  auto& drawn = loadedData.drawnQuestList[{category}];
  const auto& events = assets.getMasterTable<QuestTable>()->get_data();
  const auto& odds = assets.getMasterTable<OddsTable>()->get_data();
  for (const lang::Int eventId : events.rawKeys()) {
    const auto& quests = *events.get(eventId);
    for (const lang::Int position : quests.rawKeys()) {
      const auto& row = *quests.get(position);
      // Tested before the draw, so a quest that has its entry takes no number from the generator,
      // and repeating the fill changes nothing once every quest has one.
      if (drawn.contains({row.multiplied_id})) continue;
      const auto& group = *odds.get(row.odds_group_id);
      const auto& keys = group.rawKeys();
      // A master file may hold the group without a row: it has no key to
      // draw, and fails as a group the table lacks does.
      if (keys.empty()) common::ds::throwMissingKey(row.odds_group_id, group.extraInfo());
      // Both ends of the range can be drawn: three keys give an index from 0 to 2. The empty group
      // has to be refused first, or the upper end would be -1.
      const lang::Int index = random.randomRange(0, static_cast<lang::Int>(keys.size()) - 1);
      // The key is stored, not its position: with keys 4, 7 and 9, index 1 stores 7.
      drawn[{row.multiplied_id}] = {keys[static_cast<std::size_t>(index)]};
    }
  }
}

}  // namespace

LoadedData LoadedDataTools::createDummy(time::AppTime now) {
  return createDummyWithPlayer(PlayerSaveDataTools::createDummy(now));
}

void LoadedDataTools::setDrawnQuestOddsId(LoadedData& loadedData, quest::common::QuestCategory category,
                                          quest::AnyQuestId questId, quest::AnyQuestOddsId oddsId) {
  // A lookup with find leaves the list untouched when the category is absent, where a subscript
  // would add it.
  const auto it = loadedData.drawnQuestList.find(category);
  if (it == loadedData.drawnQuestList.end()) {
    throw lang::TextError("no drawn quest list of category " + lang::intToText(category.value));
  }
  it->second[questId] = oddsId;
}

LoadedData LoadedDataTools::createDummyWithPlayer(std::shared_ptr<PlayerSaveData> player) {
  LoadedData d;
  d.player = std::move(player);
  d.randomSeed = {0};
  d.mailArrived = false;
  d.restoreState = restore::RestoreState{restore::RestoreState::None{}};
  d.assetVersion = lang::Some(remote::asset::AssetVersion{std::string(kDummyAssetVersion)});
  d.rightAfterSignUp = false;
  d.shouldPromptTakeoverRegistration = false;
  d.userOption = createDummyUserOption();
  return d;
}

option::UserOption LoadedDataTools::createDummyUserOption() {
  option::UserOption o;
  o.payment_alert = true;
  o.auto_play = {false};
  o.auto_battle_single = {false};
  o.auto_battle_multi = {false};
  o.number_notation_symbol = true;
  o.room_number_hidden = false;
  o.attention_sound_effect = true;
  o.attention_vibration = false;
  o.attention_enable_in_battle = true;
  o.simple_ability_description = false;
  o.stamina = true;
  o.server_push = true;
  o.auto_battle_control = true;
  return o;
}

void LoadedDataTools::fillDrawnQuestListIfNeed(LoadedData& loadedData,
                                               const master::runtime::ILogicAssetContainer& logicAssets,
                                               random::RandomNumberGenerator& random) {
  namespace eq = quest::event::quests;
  // Both passes draw from the one generator, so swapping them would change the results for a given
  // seed. If this pass throws, the next does not run; a later call goes on with the quests still
  // lacking an entry.
  fillCategory<eq::DailyWeekEventQuestTable, eq::DailyWeekEventQuestOddsTable>(loadedData, 6, logicAssets, random);
  fillCategory<eq::DailyExpManaEventQuestTable, eq::DailyExpManaEventQuestOddsTable>(loadedData, 14, logicAssets,
                                                                                     random);
}

}  // namespace vavuzav::common::data::save
