#include "vavuzav/context/global/GlobalLogic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/degree/DegreeTables.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardKind.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"

namespace vavuzav::context::global {
namespace {

using common::data::mission::id::MissionRewardIdKind;
using ui::component::toast::ToastKind;

// Titles each stage by its category and reward id, so the queue shows the
// order the toasts were made in.
class NamingSource final : public MissionToastSource {
 public:
  MissionStageToast stageToast(const MissionRewardIdKind& reward, lang::Int missionId, lang::Int stage) override {
    MissionStageToast t;
    t.title = std::string(MissionRewardIdKind::kConstructors[reward.index()]) + " " + std::to_string(missionId) + "/" +
              std::to_string(stage);
    return t;
  }
  std::string gatheredTitleMessage(lang::Int count) override { return "gathered " + std::to_string(count); }
};

std::vector<std::string> toastTitles(const reproduce::LogicStatus& status) {
  std::vector<std::string> out;
  for (const auto& t : status.toastLogic.queue) {
    const auto& m = t.as<ToastKind::Mission>();
    out.push_back(m.p1.empty() ? m.p2 : m.p1);
  }
  return out;
}

// A container that has loaded nothing.
class NoAssets final : public master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<master::runtime::MasterTable> getMasterTable(
      const master::runtime::MasterTableClass& table) const override {
    throw error::ClientError(8013, std::string(table.name) + "的主表尚未加载");
  }
};

struct Facade {
  std::shared_ptr<NoAssets> assets = std::make_shared<NoAssets>();
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, assets);
  // The cached player model holds the facade, which lets go of it when its
  // tree disposes it; a facade outside any tree lets go here.
  ~Facade() { global->clearCache(); }
};

TEST(GlobalLogicTest, WithoutARunningTimeGetTimeFailsAndTheOthersSayNone) {
  Facade f;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getTime(); }), 2025);
  EXPECT_TRUE(f.global->getOptionTime().isNone());
  EXPECT_TRUE(std::isnan(f.global->getElapsedTime()));
  f.status->currentTime = lang::Some(clock::ComplexTime(common::time::AppTime::make(1000), 250));
  EXPECT_EQ(f.global->getTime().ms(), 1250);
  EXPECT_EQ(f.global->getElapsedTime(), 250);
}

// One player model per save-record object: kept while the loaded state's
// record is that object, a new model for a new record (a snapshot reads
// new objects), none without a record or stored records; the model writes
// into the very record and reads the logic status through the facade.
TEST(GlobalLogicTest, KeepsOnePlayerModelPerSaveRecordObject) {
  Facade f;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->get_player(); }), 2000);
  auto loaded = common::data::save::LoadedData{};
  f.status->loadedData = lang::Some(loaded);
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->get_player(); }), 2000);  // a loaded state without its record
  auto record = std::make_shared<common::data::save::PlayerSaveData>();
  f.status->loadedData.get().player = record;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->get_player(); }), 6501);
  f.status->miscData = lang::Some(common::data::localStore::StoredMiscData{});
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->get_player(); }), 6503);
  f.status->applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});

  const auto first = f.global->get_player();
  EXPECT_EQ(first->saveData, record);
  EXPECT_EQ(f.global->get_player(), first);
  GlobalLogicForSection& forSection = *f.global;  // the sections' read-only view of the same model
  EXPECT_EQ(forSection.getPlayer().get(), first.get());
  record->userInfo.free_mana = {5};  // a change in place keeps the model
  EXPECT_EQ(f.global->get_player(), first);
  EXPECT_EQ(first->get_mana(), 5);

  f.status->loadedData.get().player = std::make_shared<common::data::save::PlayerSaveData>(*record);
  const auto second = f.global->get_player();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->get_mana(), 5);
  f.global->clearCache();
  EXPECT_NE(f.global->get_player(), second);

  f.global->get_player()->logicStatus->applyMailArrived(true);
  EXPECT_TRUE(f.status->loadedData.get().mailArrived);
}

TEST(GlobalLogicTest, KeepsOneQuestRepositoryUntilTheCachesClear) {
  Facade f;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getQuestRepository(); }), 2000);
  f.status->loadedData = lang::Some(common::data::save::LoadedData{});
  const auto first = f.global->getQuestRepository();
  EXPECT_EQ(&first->saveData, &f.status->loadedData.get());
  EXPECT_EQ(f.global->getQuestRepository(), first);
  f.global->clearCache();
  EXPECT_NE(f.global->getQuestRepository(), first);
}

TEST(GlobalLogicTest, StoredRecordsMustBeLoadedFirst) {
  Facade f;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getMiscData(); }), 6501);
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getApplicationOption(); }), 6503);
}

TEST(GlobalLogicTest, ScreenRectanglesFollowTheMargins) {
  const struct {
    double h, v, top, bottom;
    common::geom::Rectangle maxRect, safeArea;
  } cases[] = {
      {0, 0, 0, 0, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
      {10, 20, 30, 40, {-10, -20, 1100, 1960}, {-10, 10, 1100, 1890}},
  };
  for (const auto& c : cases) {
    Facade f;
    f.status->screenHorizontalMargin = c.h;
    f.status->screenVerticalMargin = c.v;
    f.status->safeAreaTopMargin = c.top;
    f.status->safeAreaBottomMargin = c.bottom;
    const auto m = f.global->getMaxRect();
    const auto s = f.global->getSafeArea();
    EXPECT_EQ((std::vector<double>{m.x, m.y, m.width, m.height}),
              (std::vector<double>{c.maxRect.x, c.maxRect.y, c.maxRect.width, c.maxRect.height}));
    EXPECT_EQ((std::vector<double>{s.x, s.y, s.width, s.height}),
              (std::vector<double>{c.safeArea.x, c.safeArea.y, c.safeArea.width, c.safeArea.height}));
  }
}

// The global group loaded with either flag counts as the global load; only
// the one without the before-download flag follows the tutorial's download.
TEST(GlobalLogicTest, TheGlobalLoadFlagsFollowTheLoadedGlobalGroup) {
  using G = asset::AssetGroupKind;
  const struct {
    std::vector<G> groups;
    bool global, afterTutorial;
  } cases[] = {
      {{}, false, false},
      {{G::Loading{}, G::Title{}}, false, false},
      {{G::Loading{}, G::Global{true}}, true, false},
      {{G::Global{false}}, true, true},
  };
  for (const auto& c : cases) {
    Facade f;
    f.status->loadedAssetGroups = c.groups;
    EXPECT_EQ(f.global->isGlobalLoaded(), c.global) << c.groups.size();
    EXPECT_EQ(f.global->isAfterTutorialGlobalLoaded(), c.afterTutorial) << c.groups.size();
  }
}

// The tutorial is under way while the loaded data resume it, at any step;
// its download lies ahead at its start, on the shortened route or at a
// full-route step up to the download's own (13, the step still to run);
// past it, or with anything else to resume, it is behind and (with nothing
// to resume) no tutorial runs. Before any data are loaded no tutorial runs
// and the download lies ahead.
TEST(GlobalLogicTest, TheResumedTutorialPositionTellsTheTutorialAndItsDownload) {
  using R = common::data::save::restore::RestoreState;
  using P = common::data::tutorial::StartTutorialProgressKind;
  const auto tutorial = [](lang::Option<P> at) { return R{R::Tutorial{std::move(at)}}; };
  const auto full = [&](lang::Int step) { return tutorial(lang::Some(P{P::Full{{step}}})); };
  const struct {
    const char* name;
    lang::Option<R> resumed;  // none: no data loaded
    bool during, before;
  } cases[] = {
      {"nothing loaded", lang::None, false, true},
      {"nothing to resume", lang::Some(R{R::None{}}), false, false},
      {"the tutorial from its start", lang::Some(tutorial(lang::None)), true, true},
      {"full step 1", lang::Some(full(1)), true, true},
      {"full step 12", lang::Some(full(12)), true, true},
      {"full step 13, the download's", lang::Some(full(13)), true, true},
      {"full step 14", lang::Some(full(14)), true, false},
      {"shortened step 20", lang::Some(tutorial(lang::Some(P{P::Shortened{{20}}}))), true, true},
  };
  for (const auto& c : cases) {
    Facade f;
    if (c.resumed.isSome()) {
      auto data = common::data::save::LoadedDataTools::createDummyWithPlayer(
          std::make_shared<common::data::save::PlayerSaveData>());
      data.restoreState = c.resumed.get();
      f.status->loadedData = lang::Some(std::move(data));
    }
    EXPECT_EQ(f.global->isDuringTutorial(), c.during) << c.name;
    EXPECT_EQ(f.global->isBeforeTutorialDownload(), c.before) << c.name;
  }
}

TEST(GlobalLogicTest, TheTownBackdropOverrideIsKeptInTheStatusUntilReset) {
  Facade f;
  f.global->overwriteTownContent(30, 2);
  ASSERT_TRUE(f.status->townContentValuesToOverwrite.value.has_value());
  EXPECT_EQ(f.status->townContentValuesToOverwrite.value->particleEmittionRate, 30);
  EXPECT_EQ(f.status->townContentValuesToOverwrite.value->particleFrameRateDivision, 2);
  f.global->resetTownContent();
  EXPECT_FALSE(f.status->townContentValuesToOverwrite.value.has_value());
}

TEST(GlobalLogicTest, MissionToastsComeOutByCategoryThenIdAndTenTitlesGather) {
  NamingSource source;
  {
    Facade f;
    f.global->applyMissionToToast({MissionRewardIdKind::Degree{{5001}}, MissionRewardIdKind::CollectItemEvent{{4002}},
                                   MissionRewardIdKind::Regular{{3001}}, MissionRewardIdKind::Event{{2001}},
                                   MissionRewardIdKind::Daily{{1002}}, MissionRewardIdKind::Daily{{1001}}},
                                  source);
    EXPECT_EQ(toastTitles(*f.status), (std::vector<std::string>{"Daily 1/1", "Daily 1/2", "Event 2/1", "Regular 3/1",
                                                                "CollectItemEvent 4/2", "Degree 5/1"}));
  }
  {
    Facade f;
    std::vector<MissionRewardIdKind> ids;
    for (int i = 10; i >= 1; --i) ids.push_back(MissionRewardIdKind::Degree{{7000 + i}});
    ids.push_back(MissionRewardIdKind::Regular{{3001}});
    f.global->applyMissionToToast(ids, source);
    EXPECT_EQ(toastTitles(*f.status), (std::vector<std::string>{"Regular 3/1", "gathered 10"}));
  }
  {
    Facade f;
    std::vector<MissionRewardIdKind> ids;
    for (int i = 1; i <= 9; ++i) ids.push_back(MissionRewardIdKind::Degree{{7000 + i}});
    f.global->applyMissionToToast(ids, source);
    EXPECT_EQ(f.status->toastLogic.queue.size(), 9u);
  }
}

// A mission toast's picture by its first reward: the currencies their own,
// an item its thumbnail and rarity, an equipment its pixel art, rarity and
// kind, a title its two icons; a reward whose
// row is missing shows none.
TEST(GlobalLogicTest, MissionToastPicturesForEachRewardKind) {
  using Reward = common::data::mission::common::MissionRewardKind;
  using Source = ui::component::thumbnail::reward::RewardThumbnailViewSource;
  using Kind = ui::component::item::ItemThumbnailKind;
  const auto assets = std::make_shared<vztest::AbilityAssets>();
  vztest::putItemTables(*assets);  // equipment 2: an orb of rarity 3
  common::data::item::ItemValues potion{};
  potion.thumbnail_id = "item/potion";
  potion.rarity = 3;
  common::data::degree::DegreeValues hero{};
  hero.icon_base_image = "degree/base";
  hero.icon_dot_image = "degree/dot";
  const auto put = [&]<class Table, class Row>(const Row& row, const char* key) {
    std::vector<std::string> names{"#id"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    assets->put<Table>(vztest::csvSource<Row>(names, {{{key}, row}}));
  };
  put.operator()<common::data::item::ItemTable>(potion, "11");
  put.operator()<common::data::degree::DegreeTable>(hero, "5");
  const auto global = std::make_shared<GlobalLogic>(std::make_shared<reproduce::LogicStatus>(), assets);

  const auto stone = global->missionRewardPicture(Reward::Stone{{30}});
  EXPECT_EQ(stone, (Source{Source::Item{Kind::Stone{}, lang::Some(30), false}}));
  const auto item = global->missionRewardPicture(Reward::Item{{2, {11}}});
  EXPECT_EQ(item, (Source{Source::Item{Kind::Item{{"item/potion"}, {3}}, lang::Some(2), false}}));
  const auto degree = global->missionRewardPicture(Reward::Degree{{{5}}});
  EXPECT_EQ(degree, (Source{Source::Item{Kind::Degree{{"degree/base"}, {"degree/dot"}}, lang::None, false}}));
  EXPECT_TRUE(global->missionRewardPicture(Reward::Item{{2, {99}}}).is<Source::Empty>());
  const auto orb = global->missionRewardPicture(Reward::Equipment{{1, {2}}});
  EXPECT_EQ(orb, (Source{Source::Item{Kind::Equipment{{"eq/pixel"}, {3}, common::data::item::EquipmentKind::Orb},
                                      lang::Some(1), false}}));
  EXPECT_TRUE(global->missionRewardPicture(Reward::Equipment{{1, {99}}}).is<Source::Empty>());
  EXPECT_TRUE(global->missionRewardPicture(Reward::Character{{1, {8}}}).is<Source::Empty>());
}

}  // namespace
}  // namespace vavuzav::context::global
