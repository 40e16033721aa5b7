#pragma once
// What the fake server takes in place of the master data and the game
// configuration until the shop, gacha and box-gacha repositories are
// built: the fresh player it starts from, the caps, the prices, rewards and
// box lineups it answers with, and its mailbox. One place, so that each
// becomes a read of the real tables when they exist.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/degree/DegreeConstants.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/player/PlayerRoleKind.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBox.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyRemoteWorld {
  // The server time of every record the fake writes, and the same instant
  // in seconds since the Unix epoch (server zone UTC+8): the fake server's
  // clock starts there and runs with the runtime's timer.
  static constexpr const char* kServerTime = "2026-01-01 05:00:00";
  static constexpr double kServerEpochSeconds = 1767214800;

  // A fresh player: the dummy players' id, a general player's role and
  // the first title; stones, mana and stamina to play with, nothing else.
  static std::shared_ptr<common::data::save::PlayerSaveData> freshPlayer() {
    auto s = std::make_shared<common::data::save::PlayerSaveData>();
    s->viewerId = common::data::player::ViewerIdTools::make(common::data::player::ViewerIdTools::DUMMY_NUMBER);
    s->userInfo.roleKind = common::data::player::PlayerRoleKind::GeneralPlayer;
    s->userInfo.degree_id = common::data::degree::DegreeConstants::INITITIAL_DEGREE_ID;
    s->userInfo.free_vmoney = {3000};
    s->userInfo.free_mana = {10000};
    s->userInfo.stamina = {100};
    s->userInfo.pooled_exp_gain_time = {kServerEpochSeconds};
    return s;
  }

  // Quests: the stamina a start takes, the reward of a finish.
  static constexpr lang::Int kQuestStamina = 10;
  static constexpr lang::Int kQuestRewardMana = 100;
  static constexpr lang::Int kQuestRewardPooledExp = 50;

  // Gacha: stones per draw; drawKind 1 draws ten. Characters come from a
  // pool of ids.
  static constexpr lang::Int kGachaPrice = 250;
  static constexpr lang::Int kGachaTenDrawKind = 1;
  static constexpr lang::Int kGachaFirstCharacterId = 1001;
  static constexpr lang::Int kGachaCharacterCount = 10;

  // Shop: stones per unit; the product's id is the item bought.
  static constexpr lang::Int kShopPrice = 100;
  // Item sale: free mana per item sold.
  static constexpr lang::Int kItemSalePrice = 10;

  // The store's products on sale (its item list), each from a day before
  // the fake's clock starts until thirty days after; no purchase limit is
  // counted and no flag is set.
  static constexpr std::string_view kStoreProducts[] = {"stone_pack_120", "stone_pack_600"};
  static constexpr double kStoreSaleStartSeconds = kServerEpochSeconds - 86'400;
  static constexpr double kStoreSaleEndSeconds = kServerEpochSeconds + 30 * 86'400;

  // Every box of every box gacha: rewards 1, 2 and 3 in 5, 3 and 1
  // capsules; a capsule gives one item of its reward id.
  static DummyBoxGachaBox box(lang::Int boxGachaId, lang::Int boxId) {
    return DummyBoxGachaBox{boxGachaId, boxId, {{1, 5}, {2, 3}, {3, 1}}, 0, false};
  }

  // The mailbox of a fresh player, by the client's mail type codes: free
  // stones, and items of the mail's type id; not yet received, with their
  // own subject and description (no reason row names them).
  struct Mail {
    lang::Int id;
    lang::Int type;
    lang::Int typeId;
    lang::Int number;
  };
  static std::vector<Mail> freshMailbox() {
    return {{1, ::vavuzav::common::data::mail::MailTools::FREE_VIRTUAL_MONEY, 0, 500}, {2, ::vavuzav::common::data::mail::MailTools::ITEM, 11, 3}};
  }
  static constexpr std::string_view kMailSubject = "Welcome";
  static constexpr std::string_view kMailDescription = "A gift for a new player";
  // The present a completed mission sends: free stones.
  static constexpr lang::Int kMissionRewardStones = 100;
  static constexpr std::string_view kMissionMailSubject = "Mission reward";
  static constexpr std::string_view kMissionMailDescription = "A reward for a completed mission";

  // The caps the fake takes without a game configuration (a fake server
  // made alone, as in its own tests), and the item and equipment limits.
  class Caps final : public DummyPlayerCaps {
   public:
    lang::Int maxVirtualMoney() const override { return 999'999; }
    lang::Int maxMana() const override { return 99'999'999; }
    lang::Int maxStarCrumb() const override { return 99'999; }
    lang::Int maxRecuritMedal() const override { return 99'999; }
    lang::Int maxBoostPoint() const override { return 999; }
    lang::Int maxBossBoostPoint() const override { return 999; }
    lang::Int maxBondToken() const override { return 9'999; }
    lang::Int maxPoolExp() const override { return 9'999'999; }
    lang::Int itemMaxCount(lang::Int) const override { return 9'999; }
    lang::Int equipmentMaxLevel(lang::Int) const override { return 10; }
    lang::Int craftPointItemId() const override { return 1; }
    lang::Int pooledExpGainSeconds() const override { return 60; }
    lang::Int pooledExpGainValue() const override { return 1; }
  };
};

}  // namespace vavuzav::context::remote::dummy
