#pragma once
// The player as the quest, condition and shop rules read it: the player
// model's read-only face, each operation meaning what the player model's
// operation of the same name means (vavuzav/common/data/player/PlayerLogic).
// It lives beside the quest rules, which take the player by it; the
// questions about owned characters, equipment, parties and quest progress
// join it with the player model's part that answers them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}
namespace vavuzav::common::data::item {
class OwnedEquipmentLogic;
}
namespace vavuzav::common::data::party {
class PartyLogic;
}

namespace vavuzav::common::data::player {

class PlayerPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerPeek";
  virtual ~PlayerPeek() = default;

  virtual ViewerId get_viewerId() const = 0;
  virtual std::string get_name() const = 0;
  virtual std::string get_comment() const = 0;
  virtual lang::Int get_degreeId() const = 0;

  virtual lang::Int get_virtualMoney() const = 0;
  virtual lang::Int get_paidVirtualMoney() const = 0;
  virtual lang::Int get_freeVirtualMoney() const = 0;
  virtual lang::Int get_mana() const = 0;
  virtual lang::Int get_paidMana() const = 0;
  virtual lang::Int get_freeMana() const = 0;
  // The paid and the free part summed exactly. get_virtualMoney and
  // get_mana are these sums wrapped to 32 bits, as shown; a decision (a
  // price met, a budget left) is taken on the exact sum, which two parts
  // near the ends of the range carry past 32 bits.
  std::int64_t getExactVirtualMoney() const {
    return std::int64_t{get_paidVirtualMoney()} + get_freeVirtualMoney();
  }
  std::int64_t getExactMana() const { return std::int64_t{get_paidMana()} + get_freeMana(); }
  virtual lang::Int get_boostPoint() const = 0;
  virtual lang::Int get_bondToken() const = 0;
  virtual time::AppTime get_lastPooledExpGainTime() const = 0;
  virtual lang::Int get_currentPooledExp() const = 0;

  virtual lang::Int get_rank() const = 0;
  virtual lang::Int get_rankPoint() const = 0;
  virtual lang::Option<lang::Int> get_nextRankPoint() const = 0;
  virtual lang::Int get_currentRankPoint() const = 0;
  virtual lang::Int get_maxStamina() const = 0;
  virtual lang::Int get_currentStamina() const = 0;
  virtual time::AppTime get_staminaHealTime() const = 0;
  virtual double get_maxStaminaRestTime() const = 0;

  virtual lang::Int getItemNumber(master::generated::ItemId item) const = 0;
  virtual lang::Int getEquipmentNumber(master::generated::EquipmentId equipment) const = 0;
  virtual bool hasEquipment(master::generated::EquipmentId equipment) const = 0;
  virtual bool canGetMana(lang::Int n) const = 0;
  virtual bool canGetItem(master::generated::ItemId item, lang::Int n) const = 0;
  virtual bool canGetEquipment(master::generated::EquipmentId equipment, lang::Int n) const = 0;

  // Owned characters: whether one is held, and the episode nodes learned on
  // it (None while it is not owned).
  virtual bool hasCharacter(master::generated::CharacterId id) const = 0;
  virtual lang::Option<lang::Int> getLearnedEpisodeNodeCount(master::generated::CharacterId id) const = 0;

  // The owned things as the player model makes them (each a new object over
  // the save record; the errors of the player model's operations): an owned
  // equipment (2267 when not owned), an owned character, the party chosen
  // now. They are read through their own views.
  virtual std::shared_ptr<item::OwnedEquipmentLogic> getOwnedEquipment(master::generated::EquipmentId id) const = 0;
  virtual std::shared_ptr<character::OwnedCharacterLogic> getOwnedCharacter(master::generated::CharacterId id) const = 0;
  virtual std::shared_ptr<party::PartyLogic> getCurrentParty() const = 0;
  // The main stage node to show first, None without one.
  virtual lang::Option<lang::Int> get_currentStageNodeId() const = 0;

  // Quest progress: the records of one category, and the record of one
  // quest (None where the category or the quest has none).
  virtual lang::Option<std::map<quest::AnyQuestId, save::QuestProgress>> getQuestProgressByCategory(
      quest::common::QuestCategory category) const = 0;
  virtual lang::Option<save::QuestProgress> getQuestProgress(const quest::id::QuestIdGroupKind& idGroup) const = 0;

 protected:
  PlayerPeek() = default;
  PlayerPeek(const PlayerPeek&) = default;
  PlayerPeek& operator=(const PlayerPeek&) = default;
};

}  // namespace vavuzav::common::data::player
