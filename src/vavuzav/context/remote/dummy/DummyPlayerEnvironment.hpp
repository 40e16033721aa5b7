#pragma once
// What the fake server's player model is built over besides its save
// record and the master data: the fake server's clock, the records a new
// device holds in place of stored ones, and a logic status of its own (the
// options of a new account, no campaigns, no challenge points).
#include <functional>
#include <memory>
#include <vector>

#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerLocalRecords.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"

namespace vavuzav::context::remote::dummy {

// The fake server's time; the Unix epoch without a clock.
class DummyClock final : public common::time::AppTimeProvider {
 public:
  explicit DummyClock(std::function<double()> nowMs) : nowMs_(std::move(nowMs)) {}
  common::time::AppTime getTime() override { return common::time::AppTime::make(nowMs_ ? nowMs_() : 0); }
  lang::Option<common::time::AppTime> getOptionTime() override { return lang::Some(getTime()); }
  double getElapsedTime() override { return 0; }

 private:
  std::function<double()> nowMs_;
};

class DummyLocalRecords final : public common::data::player::PlayerLocalRecords {
 public:
  DummyLocalRecords();
  const common::data::localStore::StoredMiscData& getStoredMiscData() const override { return misc; }
  const common::data::localStore::StoredApplicationOptionData& getStoredApplicationOption() const override {
    return option;
  }
  common::data::localStore::StoredMiscData misc;
  common::data::localStore::StoredApplicationOptionData option;
};

class DummyLogicStatus final : public common::data::player::LogicStatusForPlayerLogic {
 public:
  DummyLogicStatus();
  const common::data::option::UserOption& getUserOption() const override { return userOption_; }
  const std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData>&
  getSpecialExchangeCampaignList() const override {
    return specialExchange_;
  }
  const std::vector<common::data::gacha::GachaCampaignData>& getGachaCampaignList() const override { return gacha_; }
  const std::vector<common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints_;
  }
  void applySpecialExchangeCampaignList(
      std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData> list) override {
    specialExchange_ = std::move(list);
  }
  void applyMailArrived(bool) override {}
  void applyGachaCampaignList(std::vector<common::data::gacha::GachaCampaignData> list) override {
    gacha_ = std::move(list);
  }
  void applyDailyChallengePointList(std::vector<common::data::challengePoint::DailyChallengePointData> list) override {
    challengePoints_ = std::move(list);
  }
  const ::vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override {
    return debug_;
  }

 private:
  common::data::option::UserOption userOption_;
  std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData> specialExchange_;
  std::vector<common::data::gacha::GachaCampaignData> gacha_;
  std::vector<common::data::challengePoint::DailyChallengePointData> challengePoints_;
  ::vavuzav::scene::battle::battle::debug::BattleDebugSettings debug_;
};

// The three, made before the player model that is built over them.
struct DummyPlayerEnvironment {
  explicit DummyPlayerEnvironment(std::function<double()> nowMs)
      : clock(std::make_shared<DummyClock>(std::move(nowMs))) {}
  std::shared_ptr<DummyClock> clock;
  std::shared_ptr<DummyLocalRecords> records = std::make_shared<DummyLocalRecords>();
  std::shared_ptr<DummyLogicStatus> status = std::make_shared<DummyLogicStatus>();
};

}  // namespace vavuzav::context::remote::dummy
