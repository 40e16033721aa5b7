#pragma once
// A player model over hand-set pieces: master tables packed from CSV
// sources (the configuration row with the columns a test names, every
// other column 0; the rank table; the item table), a game clock set by
// hand, the device's records and a logic status held in memory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerLocalRecords.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"

namespace vztest {

// No time until one is set; getTime then fails as the facade does (2025).
class HandClock final : public vavuzav::common::time::AppTimeProvider {
 public:
  vavuzav::common::time::AppTime getTime() override;
  lang::Option<vavuzav::common::time::AppTime> getOptionTime() override { return now; }
  double getElapsedTime() override { return 0; }
  void set(double ms) { now = lang::Some(vavuzav::common::time::AppTime::make(ms)); }
  lang::Option<vavuzav::common::time::AppTime> now;
};

class HeldLocalRecords final : public vavuzav::common::data::player::PlayerLocalRecords {
 public:
  const vavuzav::common::data::localStore::StoredMiscData& getStoredMiscData() const override { return misc; }
  const vavuzav::common::data::localStore::StoredApplicationOptionData& getStoredApplicationOption() const override {
    return option;
  }
  vavuzav::common::data::localStore::StoredMiscData misc;
  vavuzav::common::data::localStore::StoredApplicationOptionData option;
};

class HeldLogicStatus final : public vavuzav::common::data::player::LogicStatusForPlayerLogic {
 public:
  const vavuzav::common::data::option::UserOption& getUserOption() const override { return userOption; }
  const std::vector<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignData>&
  getSpecialExchangeCampaignList() const override {
    return specialExchange;
  }
  const std::vector<vavuzav::common::data::gacha::GachaCampaignData>& getGachaCampaignList() const override {
    return gacha;
  }
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints;
  }
  void applySpecialExchangeCampaignList(
      std::vector<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignData> list) override {
    specialExchange = std::move(list);
  }
  void applyMailArrived(bool arrived) override { mailArrived = arrived; }
  void applyGachaCampaignList(std::vector<vavuzav::common::data::gacha::GachaCampaignData> list) override {
    gacha = std::move(list);
  }
  void applyDailyChallengePointList(
      std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> list) override {
    challengePoints = std::move(list);
  }
  const vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override {
    return debug;
  }
  vavuzav::common::data::option::UserOption userOption;
  std::vector<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignData> specialExchange;
  std::vector<vavuzav::common::data::gacha::GachaCampaignData> gacha;
  std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> challengePoints;
  bool mailArrived = false;
  vavuzav::scene::battle::battle::debug::BattleDebugSettings debug;
};

// A new configuration over the tables at every call.
class TableConfig final : public vavuzav::common::data::config::ConfigProvider {
 public:
  explicit TableConfig(std::shared_ptr<AbilityAssets> assets) : assets_(std::move(assets)) {}
  vavuzav::common::data::config::ConfigLogic getConfig() const override {
    return vavuzav::common::data::config::ConfigLogic(assets_);
  }

 private:
  std::shared_ptr<AbilityAssets> assets_;
};

// The configuration tables with row 1 holding `columns` (by column name),
// every other column 0.
void putConfig(AbilityAssets& assets, const std::map<std::string, std::string>& columns);

struct RankRow {
  lang::Int rank;
  lang::Int totalRp;
  lang::Int stamina;
  double decreaseRate;
};
void putRanks(AbilityAssets& assets, const std::vector<RankRow>& rows);
// Items by id with their max_count.
void putItems(AbilityAssets& assets, const std::map<lang::Int, lang::Int>& maxCounts);

struct PlayerWorld {
  explicit PlayerWorld(std::shared_ptr<AbilityAssets> tables = std::make_shared<AbilityAssets>());
  // A new model over the same record and pieces.
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> makePlayer() const;

  std::shared_ptr<AbilityAssets> assets;
  std::shared_ptr<vavuzav::common::data::save::PlayerSaveData> save =
      std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
  std::shared_ptr<HeldLocalRecords> local = std::make_shared<HeldLocalRecords>();
  std::shared_ptr<HeldLogicStatus> status = std::make_shared<HeldLogicStatus>();
  std::shared_ptr<TableConfig> config;
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> player;
};

}  // namespace vztest
