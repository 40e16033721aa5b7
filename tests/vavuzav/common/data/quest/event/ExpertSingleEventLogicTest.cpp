// The expert single event over hand-laid tables: the campaign that the
// counter's running challenge-point campaign makes current (first row of
// the event in table order, whatever its own period), the logos and frame
// it replaces, the remaining-number label, and the quest folders with their
// statuses, spoiler forms and clear counts, folder ids shared across events.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
namespace cp = vavuzav::common::data::challengePoint;
using vavuzav::common::data::quest::status::QuestStatusKind;
using vztest::serverAt;

// The fixture lays the banner, event, counter, campaign and folder tables once. Each test then
// adds what varies: runs() sets the player's record of the counter, quests() lays the quest table,
// and global->now sets the clock. event() and events() build their objects over that same shared
// world, so a test can change it after building and see whether the object notices.
class ExpertSingleEventLogicTest : public ::testing::Test {
 protected:
  ExpertSingleEventLogicTest() {
    vavuzav::common::data::banner::BannerImageValues banner;
    banner.home_banner_path = "home";
    vztest::putKeyedRows<vavuzav::common::data::banner::BannerImageTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, vavuzav::common::data::banner::BannerImageValues>>{{30, banner}});
    // Events 1 and 2 get the same row, so where their answers differ the cause lies in the
    // campaign or folder tables, which are keyed by event.
    ev::ExpertSingleEventValues row;
    row.name = "Expert";
    row.start_time = serverAt("2024-05-01 10:00:00");
    row.banner_image_id = 30;
    row.daily_challenge_point_id = 7;
    row.logo_image = "logo";
    row.folder_logo_image = "folder_logo";
    vztest::putKeyedRows<ev::ExpertSingleEventTable>(
        *global->assets, std::vector<std::pair<lang::Int, ev::ExpertSingleEventValues>>{{1, row}, {2, row}});
    // The counter's id 7 ties three places together: daily_challenge_point_id in the event row,
    // the campaigns below and the record built by runs(). Changing it in one place alone would
    // leave the event without its points.
    cp::DailyChallengePointValues counter;
    counter.max_challenge_point = 5;
    vztest::putKeyedRows<cp::DailyChallengePointTable>(
        *global->assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointValues>>{{7, counter}});
    // The two periods cover one day each and do not overlap, so at noon of either day at most one
    // of them holds. That keeps the expected campaign unambiguous in the tests.
    vztest::putKeyedRows<cp::DailyChallengePointCampaignTable>(
        *global->assets, std::vector<std::pair<lang::Int, cp::DailyChallengePointCampaignValues>>{
                             {71, {7, serverAt("2024-05-01 00:00:00"), serverAt("2024-05-01 23:59:59"), 0}},
                             {72, {7, serverAt("2024-05-02 00:00:00"), serverAt("2024-05-02 23:59:59"), 0}}});
    // Rows 10 (another event) and 11 name the campaign of May 1st, 12 that
    // of May 2nd though its own period is May 1st; 13 repeats 11's.
    vztest::putKeyedRows<ev::ExpertSingleEventCampaignTable>(
        *global->assets, std::vector<std::pair<lang::Int, ev::ExpertSingleEventCampaignValues>>{
                             {10, campaign(2, 71, "other")}, {11, campaign(1, 71, "may1")},
                             {12, campaign(1, 72, "may2")}, {13, campaign(1, 71, "repeat")}});
    // The two key columns must come first, in the order in which the rows below give their keys:
    // event, then folder. The value columns follow in the order of kFieldNames.
    std::vector<std::string> names{"#event", "#folder"};
    for (const auto name : ev::ExpertSingleEventQuestFolderValues::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, ev::ExpertSingleEventQuestFolderValues>> folders;
    // Event 1's folders are laid as 4, 3, 5 on purpose: a sorted answer would differ from one in
    // table order. Folder 3 appears under event 2 as well, so its id alone does not name one
    // event.
    for (const auto& [event, folder] : std::vector<std::pair<lang::Int, lang::Int>>{{1, 4}, {1, 3}, {1, 5}, {2, 3}}) {
      folders.push_back({{std::to_string(event), std::to_string(folder)},
                         {"Boss " + std::to_string(folder), "thumb", "boss_logo", "anim"}});
    }
    // No quest table is laid here, so a test that looks into folders has to call quests() first.
    global->assets->put<ev::ExpertSingleEventQuestFolderTable>(
        vztest::csvSource<ev::ExpertSingleEventQuestFolderValues>(names, folders));
  }
  static ev::ExpertSingleEventCampaignValues campaign(lang::Int event, lang::Int pointCampaign, const std::string& logo) {
    // The frame number is the length of the logo name, so it helps to tell rows apart: "may1" and
    // "may2" give 4, "other" gives 5 and "repeat" gives 6. An expected frame of 4 thus rules out
    // rows 10 and 13, and the logo decides between 11 and 12. The period is May 1st whatever the
    // point campaign, which is how row 12 gets a period that disagrees with its campaign 72.
    return {event, pointCampaign, serverAt("2024-05-01 00:00:00"), serverAt("2024-05-01 23:59:59"), logo,
            logo + "_folder", static_cast<lang::Int>(logo.size())};
  }
  // Expert quests as (event, position, folder, selectable rank).
  void quests(const std::vector<std::vector<lang::Int>>& rows) {
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : ev::ExpertSingleEventQuestValues::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, ev::ExpertSingleEventQuestValues>> keyed;
    // Each row needs its four numbers, since they are read by index without a check. The rows keep
    // the order given, and the folder test relies on that order.
    for (const auto& r : rows) {
      ev::ExpertSingleEventQuestValues v;
      v.folder_id = r[2];
      // A start at time 0 makes the quests viewable at the dates used in these tests, while a time
      // of -1000 still falls before it.
      v.start_time = vavuzav::common::time::AppTime::make(0);
      // Rank 1 stands for no condition: the field is left as the default row has it. A rank such
      // as 50 is written, and makes the quest unselectable for the test's player.
      if (r[3] > 1) v.selectable_player_rank = lang::Some(r[3]);
      keyed.push_back({{std::to_string(r[0]), std::to_string(r[1])}, v});
    }
    global->assets->put<eq::ExpertSingleEventQuestTable>(vztest::csvSource<ev::ExpertSingleEventQuestValues>(names, keyed));
  }
  void runs(std::vector<lang::Int> pointCampaigns) {
    // The numbers are chosen so that points can be traced: without a running campaign the event
    // has the record's 2, and with campaign 71 running it has 2 + 3 = 5.
    cp::DailyChallengePointData record;
    record.id = {7};
    record.point = 2;
    // Listing a campaign here is not enough for it to run, because its period in the campaign
    // table must also hold at global->now. With 71 and 72 both listed, noon of May 2nd picks 72.
    for (const lang::Int id : pointCampaigns) record.campaign_list.push_back({3, {id}});
    // The assignment replaces the whole list, so a second call in the same test does not add to
    // the first.
    global->challengePoints = {record};
  }
  std::shared_ptr<ev::ExpertSingleEventLogic> event(lang::Int id) {
    // The event's row is looked up during construction, so an id without a row raises here and not
    // at the first question asked of the event.
    return std::make_shared<ev::ExpertSingleEventLogic>(id, repository, global);
  }
  std::shared_ptr<vavuzav::common::data::event::EventRepository> events() {
    // A new repository is built on each call, over the same global and quest repository as event()
    // uses. Its answers can therefore be compared with those of an event made directly.
    return std::make_shared<vavuzav::common::data::event::EventRepository>(
        vavuzav::common::data::event::GameSystemUnlockCondition{true, true, true, true}, global, repository, nullptr);
  }

  // The declaration order matters: members are initialised from top to bottom, and the repository
  // below takes both saveData and global->assets. The constructor body fills the tables only after
  // that, so the repository has to reach them through the shared assets.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
};

TEST_F(ExpertSingleEventLogicTest, TheCounterPicksTheCurrentCampaign) {
  // The frame does double duty: None also means that no campaign is expected to be current, and
  // the loop derives the answer for isWithinCampaign from it.
  const struct {
    const char* at;
    std::vector<lang::Int> running;
    std::string logo;
    lang::Option<lang::Int> frame;
  } cases[] = {
      // No campaign running: the event row's logos, no frame.
      {"2024-05-01 12:00:00", {}, "logo", lang::None},
      // The first row of this event naming the running campaign.
      {"2024-05-01 12:00:00", {71, 72}, "may1", lang::Some(lang::Int{4})},
      // Current outside its own period; the May 1st rows are not.
      {"2024-05-02 12:00:00", {71, 72}, "may2", lang::Some(lang::Int{4})},
      // A campaign the record does not list never runs.
      {"2024-05-02 12:00:00", {71}, "logo", lang::None},
  };
  for (const auto& c : cases) {
    // Record and clock are set before the event is made, so these cases hold whether the event
    // reads them when built or when asked.
    runs(c.running);
    global->now = serverAt(c.at);
    const auto e = event(1);
    EXPECT_EQ(e->get_logoImage(), lang::Some(c.logo)) << c.at;
    // The folder logo follows from the logo: "may1" expects "may1_folder", while the event row's
    // own "logo" pairs with "folder_logo", which is not built by that pattern and so needs the
    // branch.
    EXPECT_EQ(e->get_folderLogoImage(), c.logo == "logo" ? "folder_logo" : c.logo + "_folder") << c.at;
    EXPECT_EQ(e->getFlashFrameReference(), c.frame) << c.at;
    EXPECT_EQ(e->isWithinCampaign(), c.frame.isSome()) << c.at;
  }
  // The campaign of another event is never this event's.
  runs({71});
  global->now = serverAt("2024-05-01 12:00:00");
  // Rows 10 and 11 both name campaign 71. Event 2 takes row 10 and shows "other", while event 1
  // must pass over it, although it comes first in the table, and shows "may1".
  EXPECT_EQ(event(2)->get_logoImage(), lang::Some(std::string("other")));
}

// The event repository answers the quest clear result's question of an
// event's daily challenge points as the event does.
TEST_F(ExpertSingleEventLogicTest, TheRepositoryGivesTheClearResultTheEventsPoints) {
  global->now = serverAt("2024-05-01 12:00:00");
  // Both states are compared, without a campaign and with 71 running, so that a repository that
  // ignored campaigns would fail in the second.
  for (const auto& running : {std::vector<lang::Int>{}, std::vector<lang::Int>{71, 72}}) {
    runs(running);
    // This local hides the fixture's quest repository of the same name. event(1) below still uses
    // the fixture's, since a member function does not see the local.
    const auto repository = events();
    // The call goes through the interface that the clear result depends on, which checks the
    // override and not just a method of the same name on the repository.
    const q::result::ExpertSingleEventRepositoryForQuestClearResult& forResult = *repository;
    EXPECT_EQ(forResult.getDailyChallengePoint(1), event(1)->getDailyChallengePoint()) << running.size();
  }
  runs({});
  // The comparison above would also hold if both sides were wrong in the same way, so one case is
  // pinned to a plain number: the record's 2 points with no campaign added.
  EXPECT_EQ(events()->getDailyChallengePoint(1), 2);
}

TEST_F(ExpertSingleEventLogicTest, RemainingNumberAndAnswersOfTheKind) {
  runs({71});
  global->now = serverAt("2024-05-01 12:00:00");
  const auto e = event(1);
  // The number shown is 5: the record's 2 points and the 3 that runs() gives for campaign 71.
  EXPECT_EQ(e->getRemainingTimeLabel(global->now, false),
            lang::Some(std::string("expert_single_remaining_number current=5")));
  // With the second argument true there is no label at all, although the points have not changed.
  EXPECT_TRUE(e->getRemainingTimeLabel(global->now, true).isNone());
  // The same event object is asked again after its counter's record is gone. It reads the points
  // at the time of the call, and a missing record counts as 0 and raises no error.
  global->challengePoints.clear();
  EXPECT_EQ(e->getRemainingTimeLabel(global->now, false),
            lang::Some(std::string("expert_single_remaining_number current=0")));
  EXPECT_EQ(e->getEventId(), (ev::EventIdKind::ExpertSingleEvent{{1}}));
  EXPECT_TRUE(e->toDetail().is<ev::EventLogicKind::ExpertSingleEvent>());
  EXPECT_EQ(e->getGameSystemUnlockId(), "expert_single");
  // The locked set is matched against the id that getGameSystemUnlockId returned above. The event
  // was built before the lock was set, so the lock is looked up on each question.
  global->locked = {"expert_single"};
  EXPECT_FALSE(e->isUnlocked());
  // This kind of event has no header background, and asking for one raises an error where an empty
  // value might be expected.
  const auto header = vztest::raised<vavuzav::error::ClientError>([&] { e->get_headerBackgroundImage(); });
  ASSERT_TRUE(header);
  EXPECT_EQ(header->code(), 2705);
  // Event 9 has no row, and making the event is already enough to raise.
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { event(9); })->code(), 8601);
}

TEST_F(ExpertSingleEventLogicTest, FoldersWithTheirQuestsStatusesAndSpoilers) {
  // Folder 3 holds quests of both events; folder 4 only one that the
  // player's rank cannot select yet; folder 5 none.
  quests({{1, 2, 3, 1}, {1, 1, 3, 1}, {1, 3, 4, 50}, {2, 1, 3, 1}});
  const auto e = event(1);
  // The ids come in table order, 4 before 3, and folder 5 is listed although it holds no quest.
  // Leaving out such folders is the work of getViewableQuestFolders.
  EXPECT_EQ(e->getQuestFolderIds(), (std::vector<lang::Int>{4, 3, 5}));
  const auto folder3 = e->getQuestFolder(3, events());
  // A quest id is event x 1000 + position, so 2'001 is position 1 of event 2. It belongs here
  // because quests are gathered by folder id without regard to the event. The order is that of the
  // quest table, hence 1'002 before 1'001.
  EXPECT_EQ(folder3->questIds, (std::vector<q::AnyQuestId>{{1'002}, {1'001}, {2'001}}));
  const auto folder4 = e->getQuestFolder(4, events());
  const auto folder5 = e->getQuestFolder(5, events());

  vztest::ProgressPlayer player;
  const auto now = serverAt("2024-05-05 10:00:00");
  EXPECT_EQ(folder3->getStatus(player, now), QuestStatusKind::New);
  // The total counts the quest of event 2 as well: two quests of event 1 and one of event 2 make
  // 3.
  EXPECT_EQ(folder3->getClearCountText(player), "boss_list_clear_count current=0 total=3");
  player.progress[21] = {{{1'001}, {lang::None, true, lang::None}}};
  // One cleared quest of three ends New without reaching Complete, so the folder shows no status
  // in between.
  EXPECT_EQ(folder3->getStatus(player, now), QuestStatusKind::None);
  EXPECT_EQ(folder3->clearCount(player), 1);
  // The list is replaced as a whole, so 1'001 has to be given again to stay cleared. Complete
  // needs the three quests together, including the one of event 2.
  player.progress[21] = {{{1'001}, {lang::None, true, lang::None}},
                         {{1'002}, {lang::None, true, lang::None}},
                         {{2'001}, {lang::None, true, lang::None}}};
  EXPECT_EQ(folder3->getStatus(player, now), QuestStatusKind::Complete);
  // Nothing viewable yet: None before anything else.
  EXPECT_EQ(folder3->getStatus(player, vavuzav::common::time::AppTime::make(-1000)), QuestStatusKind::None);
  // The spoiler form depends on the quests: folder 3 has quests the player can select, so its own
  // name and picture are shown.
  EXPECT_EQ(folder3->getName(player, now), "Boss 3");
  EXPECT_EQ(folder3->getThumbnailImage(player, now), "thumb");
  // Not selectable: the spoiler forms.
  EXPECT_EQ(folder4->getName(player, now), "quest_name_unknown");
  EXPECT_EQ(folder4->getThumbnailImage(player, now),
            "scene/general/sprite_sheet/thumbnail-assets/quest_prevents_spoiler");
  // An empty folder: nothing viewable, 0 of 0, cleared.
  EXPECT_EQ(folder5->getStatus(player, now), QuestStatusKind::None);
  EXPECT_EQ(folder5->getClearCountText(player), "boss_list_clear_count current=0 total=0");
  // A folder without quests counts as cleared, because no quest in it remains uncleared. Code that
  // acts on isCleared has to expect this for an empty folder.
  EXPECT_TRUE(folder5->isCleared(player));

  global->now = now;
  std::vector<lang::Int> viewable;
  // Viewable is weaker than selectable: folder 4 stays in the list although its quest needs rank
  // 50 and its name is hidden. Folder 5 drops out because it has no quest to view, and the table
  // order is kept.
  for (const auto& f : e->getViewableQuestFolders(events(), player, now)) viewable.push_back(f->folderId);
  EXPECT_EQ(viewable, (std::vector<lang::Int>{4, 3}));
}

}  // namespace
