#include "vavuzav/common/data/save/LoadedDataTools.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"

namespace vavuzav::common::data::save {

LoadedData LoadedDataTools::createDummy(time::AppTime now) {
  return createDummyWithPlayer(PlayerSaveDataTools::createDummy(now));
}

void LoadedDataTools::setDrawnQuestOddsId(LoadedData& loadedData, quest::common::QuestCategory category,
                                          quest::AnyQuestId questId, quest::AnyQuestOddsId oddsId) {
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

}  // namespace vavuzav::common::data::save
