// The facade's missions and mail over the real repositories: a response's
// mission toasts named by the mission tables, its overflow toasts after
// them and its regular stages recorded; the toast parts held while the
// global data loads; the mission repository's need of a loaded state; a
// mail's challenge points counted by the facade's own counters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/mail/MailLogic.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/mail/ReasonTable.hpp"
#include "vavuzav/common/data/mission/repository/MissionRepository.hpp"
#include "vavuzav/common/data/mission/support/MissionFixture.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/CommonResponseToastSection.hpp"
#include "vavuzav/remote/mail/Mail.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"

namespace vavuzav::context::global {
namespace {

using common::data::mission::common::MissionRewardKind;
using ui::component::toast::ToastKind;
using Thumbnail = ui::component::thumbnail::reward::RewardThumbnailViewSource;
using ItemPicture = ui::component::item::ItemThumbnailKind;

::vavuzav::remote::common::CommonResponse response(const std::string& json) {
  return remote::real::CommonResponseReader::read(registry::parseJson(json));
}

// Regular mission 3 in two stages (a stone, then mana) and daily mission 7
// in one, over a loaded player.
struct Missions {
  Missions() {
    vztest::putMissionTables(*w.assets, 1, {{3, vztest::missionRow("Win ::target_value:: times")}},
                             {{3, 1, vztest::stageRow(1)}, {3, 2, vztest::stageRow(5, MissionRewardKind::Mana{{50}})}});
    vztest::putMissionTables(*w.assets, 2, {{7, vztest::missionRow("Log in")}}, {{7, 1, vztest::stageRow(1)}});
    load();
  }
  ~Missions() { global->clearCache(); }
  void load() {
    common::data::save::LoadedData loaded;
    loaded.player = w.save;
    status->loadedData = lang::Some(std::move(loaded));
    status->miscData = lang::Some(common::data::localStore::StoredMiscData{});
    status->applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});
  }
  struct Shown {
    std::string title;
    std::string message;
    Thumbnail thumbnail;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> missionToasts() const {
    std::vector<Shown> out;
    for (const auto& t : status->toastLogic.queue) {
      if (const auto* m = t.getIf<ToastKind::Mission>()) out.push_back({m->p1, m->p2, m->p0});
    }
    return out;
  }

  vztest::OwnedWorld w;
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, w.assets);
};

// Daily before regular, each by reward id, whatever the server's order; a
// category outside the five is skipped; the overflow toasts follow, one per
// record that names what overflowed; of mission 3 the higher stage stays.
TEST(GlobalLogicMissions, AResponsesToastsComeNamedInOrderAndItsRegularStagesAreRecorded) {
  Missions m;
  m.global->applyToastFromCommonResponse(response(R"({
    "mission_info": [{"mission_category_id": 1, "mission_reward_id": 3002},
                     {"mission_category_id": 9, "mission_reward_id": 1},
                     {"mission_category_id": 2, "mission_reward_id": 7001},
                     {"mission_category_id": 1, "mission_reward_id": 3001}],
    "over_max": [{"process_type": 1, "free_mana": 40}, {"process_type": 3}]})"));
  const auto stone = Thumbnail(Thumbnail::Item{ItemPicture::Stone{}, lang::Some(lang::Int{100}), false});
  const auto mana = Thumbnail(Thumbnail::Item{ItemPicture::Mana{}, lang::Some(lang::Int{50}), false});
  EXPECT_EQ(m.missionToasts(), (std::vector<Missions::Shown>{{"toast_title_mission", "Log in", stone},
                                                             {"toast_title_mission", "Win 1 times", stone},
                                                             {"toast_title_mission", "Win 5 times", mana}}));
  ASSERT_EQ(m.status->toastLogic.queue.size(), 4u);
  EXPECT_TRUE(m.status->toastLogic.queue.back().is<ToastKind::Overflow>());
  const auto& cleared = m.status->loadedData.get().clearedRegularMissions;
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared.begin()->first.value, 3);
  EXPECT_EQ(cleared.begin()->second.value, 2);
}

// The toast parts wait in the status while the global data loads and come
// out oldest first once it is loaded.
TEST(GlobalLogicMissions, HeldToastPartsWaitForTheGlobalData) {
  Missions m;
  auto& held = m.status->unprocessedCommonToastResponseList;
  const auto daily = response(R"({"mission_info": [{"mission_category_id": 2, "mission_reward_id": 7001}]})");
  const auto regular = response(R"({"mission_info": [{"mission_category_id": 1, "mission_reward_id": 3001}]})");
  held.push_back({regular.mission_info, regular.over_max});
  held.push_back({daily.mission_info, daily.over_max});
  m.global->applyHeldToasts();
  EXPECT_EQ(held.size(), 2u);
  EXPECT_TRUE(m.status->toastLogic.queue.empty());
  m.status->loadedAssetGroups.push_back(asset::AssetGroupKind::Global{false});
  m.global->applyHeldToasts();
  EXPECT_TRUE(held.empty());
  const auto shown = m.missionToasts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].message, "Win 1 times");
  EXPECT_EQ(shown[1].message, "Log in");
}

// The names read the loaded state's quests: none before the login, and none
// again once the caches are cleared with the state gone.
TEST(GlobalLogicMissions, TheMissionRepositoryNeedsALoadedState) {
  Missions m;
  EXPECT_EQ(m.global->getMissionRepository()->getMission(common::data::mission::id::MissionIdKind::Regular{{3}}, 5)
                ->getCurrentStage()
                ->getMissionName(),
            "Win 5 times");
  m.global->clearCache();
  m.status->loadedData = lang::None;
  EXPECT_EQ(vztest::clientErrorCode([&] { m.global->getMissionRepository(); }), 2000);
}

// A challenge-point mail asks the facade's counter of its entry: 4 saved of
// at most 5 takes one more point and not two.
TEST(GlobalLogicMissions, AMailsChallengePointsAreTheFacadesCounters) {
  Missions m;
  namespace cp = common::data::challengePoint;
  cp::DailyChallengePointValues counter;
  counter.name = "Tries";
  counter.max_challenge_point = 5;
  vztest::putKeyedRows<cp::DailyChallengePointTable>(
      *m.w.assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointValues>>{{7, counter}});
  vztest::putKeyedRows<cp::DailyChallengePointCampaignTable>(
      *m.w.assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointCampaignValues>>{});
  m.w.assets->put<common::data::mail::ReasonTable>(vztest::csvSource<common::data::mail::ReasonValues>(
      {"#id", "subject", "description"}, {{{"1"}, {"Subject", "Description"}}}));
  cp::DailyChallengePointData saved;
  saved.id = {7};
  saved.point = 4;
  m.status->loadedData.get().dailyChallengePointList = {saved};
  m.status->currentTime = lang::Some(clock::ComplexTime(vztest::serverAt("2024-05-01 12:00:00"), 0));
  const auto mail = [](lang::Int number) {
    ::vavuzav::remote::mail::Mail r;
    r.id = {1};
    r.type = {common::data::mail::MailTools::DAILY_CHALLENGE_POINT};
    r.type_id = lang::Some(::vavuzav::remote::mail::MailTypeId{7});
    r.number = number;
    r.reason_id = {1};
    r.create_time = {"2024-01-01 12:00:00"};
    r.receive_time = common::time::JapanStandardTimeString::empty();
    return r;
  };
  EXPECT_TRUE(m.global->getMail(mail(1)).canBeReceived(*m.global->get_player()));
  EXPECT_FALSE(m.global->getMail(mail(2)).canBeReceived(*m.global->get_player()));
}

}  // namespace
}  // namespace vavuzav::context::global
