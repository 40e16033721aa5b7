#pragma once
// The loaded state the client builds without a server (offline and
// development runs): every list and map empty, nothing to resume, content
// version "0.0.0" and the options a new account has.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/option/UserOption.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/AnyQuestOddsId.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::random {
class RandomNumberGenerator;
}

namespace vavuzav::common::data::save {

struct LoadedDataTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.LoadedDataTools";
  static constexpr std::string_view kDummyAssetVersion = "0.0.0";

  // The loaded state around the dummy player.
  static LoadedData createDummy(time::AppTime now);
  // The loaded state around `player` (held, not copied).
  static LoadedData createDummyWithPlayer(std::shared_ptr<PlayerSaveData> player);
  // Payment alert, symbol notation, the invitation sound, invitations in
  // battle, both push switches and the auto-battle control on; the rest off.
  static option::UserOption createDummyUserOption();
  // Stores the drawn odds entry of a daily quest into its category's map,
  // which must exist already (lang::TextError otherwise): this does not
  // create it.
  static void setDrawnQuestOddsId(LoadedData& loadedData, quest::common::QuestCategory category,
                                  quest::AnyQuestId questId, quest::AnyQuestOddsId oddsId);
  // Draws an odds entry of its group for every day-of-week quest (category
  // 6), then every daily exp/mana quest (category 14), in table order, that
  // has none yet: the server's entries and earlier draws stay. A group its
  // odds table lacks fails (8601), keeping what was drawn before it.
  static void fillDrawnQuestListIfNeed(LoadedData& loadedData, const master::runtime::ILogicAssetContainer& logicAssets,
                                       random::RandomNumberGenerator& random);
};

}  // namespace vavuzav::common::data::save
