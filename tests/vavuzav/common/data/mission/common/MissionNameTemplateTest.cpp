// Stage names from the row's placeholders: the nine steps in order, each
// only where its token is, and the failures of a trigger the name needs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/mission/common/EventRepositoryForMissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/common/data/mission/common/MissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
#include "vavuzav/common/data/mission/support/MissionFixture.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/common/data/quest/support/EventListStub.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::mission::common;
using vavuzav::common::data::quest::id::QuestIdGroupKind;
using vavuzav::common::data::quest::id::QuestRangeReferenceIdKind;
using Range = QuestRangeReferenceIdKind;
using vavuzav::common::data::mission::id::MissionIdKind;

// A quest that knows its raw name and leaves everything else to the stub.
class NamedQuest final : public vztest::QuestLogicStub {
 public:
  explicit NamedQuest(std::string name) : name_(std::move(name)) {}
  std::string get_rawName() const override { return name_; }

 private:
  std::string name_;
};

// Offers fixed quest ids and builds a quest on demand whose name contains its id, so an expected
// name shows which quest was picked.
class Quests final : public vztest::QuestRepositoryStub {
 public:
  std::shared_ptr<QuestLogic> getQuest(const QuestIdGroupKind& id) override {
    // Counting the builds lets a test prove that a name was made without touching any quest.
    ++built;
    return std::make_shared<NamedQuest>("Quest " + id.toString());
  }
  std::vector<lang::Int> get_mainQuestIds() override { return main; }
  std::vector<lang::Int> get_exQuestIds() override { return {}; }
  std::vector<lang::Int> get_bossBattleQuestIds() override { return bossBattles; }
  std::vector<lang::Int> get_practiveQuestIds() override { return {7}; }
  // An id is chapter × 1,000,000 + stage × 1,000 + quest, so 1,002,003 is chapter 1, stage 2,
  // quest 3. The tests rely on the spread: chapter 1 has one quest, chapter 4 has two, chapter 5
  // has one and chapter 9 has none. Adding an id here can turn a passing single-quest case into a
  // failing one.
  std::vector<lang::Int> main{1'002'003, 4'001'001, 4'002'005, 5'001'001};
  // A single boss battle, chapter 2, stage 3, quest 4, so a range without any restriction still
  // lands on exactly one quest.
  std::vector<lang::Int> bossBattles{2'003'004};
  int built = 0;
};

// Knows a name for advent events only. Other ranges get None, which is how a main quest range
// fails the event token.
class EventsByRange final : public EventRepositoryForMissionNameTemplate {
 public:
  lang::Option<std::string> getEventNameFromRange(const QuestRangeReferenceIdKind& range) override {
    if (range.is<Range::AdventEvent>()) return lang::Some(std::string("Advent"));
    return lang::None;
  }
};

// A range over whole chapters; callers here leave the stages out, so all the quests of a chapter
// count.
Range mainRange(std::vector<lang::Int> chapters, lang::Option<std::vector<lang::Int>> stages = lang::None) {
  return Range::Main{lang::Some(std::move(chapters)), std::move(stages), lang::None};
}

// Wires the name template to the stub repositories and tables. The template is declared last
// because it is built from the other three members, and it shares them, so a test can still change
// a table after construction.
struct Names {
  Names() {
    // Supplies item 1, named "item", and equipment 1, named "Equipment", which the replaced names
    // below contain.
    vztest::putItemTables(*assets);
    assets->put<vavuzav::common::data::quest::repository::model::QuestRankTable>(
        vztest::csvSource<vavuzav::common::data::quest::repository::model::QuestRankValues>(
            {"#id", "name", "enemy_level"}, {{{"3"}, {"Hard", {}}}}));
    events->adventEvent = {5001};
  }
  // The name of a one-stage mission of the row at the target.
  std::string name(const MissionValues& row, double target = 1) const {
    // The id 12 and the label "RegularMissionLogic" come back in the failure messages, so the
    // expected texts further down depend on them.
    auto mission = std::make_shared<MissionLogicImpl>(MissionIdKind::Regular{{12}}, "RegularMissionLogic", row, 0);
    MissionStageLogicImpl stage(mission, 0, 1, vztest::stageRow(target), names);
    return names->execute(*mission, stage);
  }
  // Returns the error code, or 0 when the name could be made, so an unexpected success shows up as
  // a mismatch. The message is written only on failure and only if the caller passed a pointer.
  lang::Int failure(const MissionValues& row, std::string* message = nullptr) const {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { name(row); });
    if (!e) return 0;
    if (message) *message = e->messageText();
    return e->code();
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<Quests> quests = std::make_shared<Quests>();
  std::shared_ptr<vztest::EventListStub> events = std::make_shared<vztest::EventListStub>();
  std::shared_ptr<MissionNameTemplate> names =
      std::make_shared<MissionNameTemplate>(quests, events, std::make_shared<EventsByRange>(), assets);
};

MissionValues row(std::string name) { return vztest::missionRow(std::move(name)); }

// The row has no item, equipment or quest set. A name without tokens must not fail over that, nor
// build a quest.
TEST(MissionNames, PlainNameNeedsNoTrigger) {
  const Names n;
  EXPECT_EQ(n.name(row("Log in")), "Log in");
  EXPECT_EQ(n.quests->built, 0);
}

// Takes the tokens one kind at a time, each with just the trigger it needs. The expected texts
// show the phrase key with its arguments, so the values passed to a phrase are checked too.
TEST(MissionNames, TokensReplacedEverywhereInOrder) {
  const Names n;
  // The same token twice, so replacing only the first occurrence would fail.
  auto items = row("::item_name:: and ::item_name::");
  items.item_id = lang::Some(vavuzav::master::generated::ItemId{1});
  EXPECT_EQ(n.name(items), "mission_phrase_name name='item' and mission_phrase_name name='item'");
  auto equipment = row("get ::equipment_name::");
  equipment.equipment_id = lang::Some(vavuzav::master::generated::EquipmentId{1});
  EXPECT_EQ(n.name(equipment), "get mission_phrase_name name='Equipment'");
  // The count phrase appears for a target of 3 but vanishes for a target of 1, while the target
  // value itself is written in both cases.
  EXPECT_EQ(n.name(row("clear ::target_value:: times::x_count::"), 3),
            "clear 3 timesmission_phrase_count count='3'");
  EXPECT_EQ(n.name(row("clear ::target_value:: times::x_count::"), 1), "clear 1 times");
  // A fraction is kept, whereas the whole targets above are written without a decimal point.
  EXPECT_EQ(n.name(row("::target_value::"), 2.5), "2.5");
  auto rank = row("::quest_rank:: quests");
  rank.quest_rank_id = lang::Some(lang::Int{3});
  EXPECT_EQ(n.name(rank), "Hard quests");
  auto event = row("in ::event_name::");
  event.quest_kind = lang::Some(Range(Range::AdventEvent{lang::Some(lang::Int{5}), lang::None}));
  EXPECT_EQ(n.name(event), "in mission_phrase_name name='Advent'");
}

TEST(MissionNames, QuestTokensOverOneQuestOrOneChapter) {
  const Names n;
  auto one = row("::quest_number:: ::quest_name::");
  // Chapter 1 holds only quest 1,002,003, so the range names one quest and both tokens can be
  // filled.
  one.quest_kind = lang::Some(mainRange({1}));
  EXPECT_EQ(n.name(one), "mission_phrase_quest chapter=1 stage=2 quest=3 mission_phrase_name name='Quest " +
                             QuestIdGroupKind(QuestIdGroupKind::Single{vavuzav::common::data::quest::id::SingleQuestIdKind::Normal{{1'002'003}}}).toString() +
                             "'");
  auto chapter = row("chapter ::chapter_number::");
  // Chapter 4 holds two quests. That is fine for the chapter token, which needs one chapter and
  // not one quest.
  chapter.quest_kind = lang::Some(mainRange({4}));
  EXPECT_EQ(n.name(chapter), "chapter mission_phrase_chapter chapter='4'");
  auto boss = row("::quest_number::");
  boss.quest_kind = lang::Some(Range(Range::BossBattle{lang::None, lang::None, lang::None}));
  EXPECT_EQ(n.name(boss), "mission_phrase_quest chapter=2 stage=3 quest=4");
}

TEST(MissionNames, MissingOrUnfitTriggersFailWithTheirCodes) {
  const Names n;
  // Builds a row with a quest range; the plain row() cases leave the trigger out altogether.
  auto many = [](std::string name, Range r) {
    auto v = row(std::move(name));
    v.quest_kind = lang::Some(std::move(r));
    return v;
  };
  struct Case {
    MissionValues row;
    lang::Int code;
  };
  // The first seven rows lack the trigger, the rest have one that does not fit. The code depends
  // on the token as well as the reason: the two quests of chapter 4 give 2511 for the quest name
  // but 2510 for the quest number. Chapters 4 and 5 together give 2513, and a quest type without
  // chapters gives 2512. Chapter 9 matches no quest and gives 2510.
  const std::vector<Case> cases{
      {row("::item_name::"), 2514},
      {row("::equipment_name::"), 2514},
      {row("::quest_number::"), 2510},
      {row("::chapter_number::"), 2510},
      {row("::quest_name::"), 2510},
      {row("::quest_rank::"), 2516},
      {row("::event_name::"), 2510},
      {many("::event_name::", mainRange({4})), 2510},
      {many("::quest_name::", mainRange({4})), 2511},
      {many("::quest_number::", mainRange({4})), 2510},
      {many("::chapter_number::", mainRange({4, 5})), 2513},
      {many("::quest_number::", Range::Practice{lang::None}), 2512},
      {many("::chapter_number::", Range::AdventEvent{lang::None, lang::None}), 2512},
      {many("::quest_name::", mainRange({9})), 2510},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(n.failure(cases[i].row), cases[i].code) << i;
}

// Pins the full texts, whose layout differs between tokens: some begin with "ID:" and others wrap
// the mission in a second pair of brackets.
TEST(MissionNames, FailureMessagesNameMissionAndToken) {
  const Names n;
  std::string message;
  n.failure(row("x ::item_name::"), &message);
  EXPECT_EQ(message, "ID: [RegularMissionLogic id: 12]: ミッション名にアイテム名置換文字列 ::item_name:: "
                     "を使用されていますがアイテムが条件のミッションではありません");
  n.failure(row("::quest_rank::"), &message);
  EXPECT_EQ(message, "[[RegularMissionLogic id: 12]] ミッション名にクエスト名置換文字列 ::quest_rank:: "
                     "が使用されていますが、クエストランクが条件のミッションではありません");
  auto many = row("::quest_number::");
  many.quest_kind = lang::Some(mainRange({4}));
  n.failure(many, &message);
  EXPECT_EQ(message, "ID: [RegularMissionLogic id: 12]: ミッション名にクエスト番号置換文字列 ::quest_number:: "
                     "を使用する場合、対象クエストは1つである必要があります");
  // The repository lists one practice quest, id 7, so the single-quest rule is met. The failure
  // comes later, when its chapter is wanted, and the message therefore names the quest and not the
  // mission.
  auto practice = row("::quest_number::");
  practice.quest_kind = lang::Some(Range(Range::Practice{lang::None}));
  n.failure(practice, &message);
  EXPECT_EQ(message, "关卡 Single(Practice(7)) 是不存在章节的关卡类别");
}

TEST(MissionNames, ChapterStageQuestOfCompositeIds) {
  using vavuzav::common::data::quest::id::MultiQuestIdKind;
  using vavuzav::common::data::quest::id::SingleQuestIdKind;
  // The same number must split the same way whatever wraps it: 1,002,003 gives 1, 2 and 3 as a
  // single or multi quest and as a normal, ex or boss battle one.
  const ChapterStageQuest expected{1, 2, 3};
  EXPECT_EQ(MissionNameTemplate::convertQuestIdToChapterStageQuest(QuestIdGroupKind::Single{SingleQuestIdKind::Normal{{1'002'003}}}), expected);
  EXPECT_EQ(MissionNameTemplate::convertQuestIdToChapterStageQuest(QuestIdGroupKind::Multi{MultiQuestIdKind::Normal{{1'002'003}}}), expected);
  EXPECT_EQ(MissionNameTemplate::convertQuestIdToChapterStageQuest(QuestIdGroupKind::Single{SingleQuestIdKind::Ex{{1'002'003}}}), expected);
  EXPECT_EQ(MissionNameTemplate::convertQuestIdToChapterStageQuest(QuestIdGroupKind::Single{SingleQuestIdKind::BossBattle{{1'002'003}}}), expected);
}

// A token that a later step brings in stays; one an earlier step brings in
// is replaced by its own later step.
TEST(MissionNames, InsertedTokensFollowTheStepOrder) {
  Names n;
  // Puts a rank table in place after the template was built; it is found because the template
  // reads from the shared assets. The rank's name itself contains two tokens.
  n.assets->put<vavuzav::common::data::quest::repository::model::QuestRankTable>(
      vztest::csvSource<vavuzav::common::data::quest::repository::model::QuestRankValues>(
          {"#id", "name", "enemy_level"}, {{{"3"}, {"::target_value:: ::item_name::", {}}}}));
  auto rank = row("::quest_rank::");
  rank.quest_rank_id = lang::Some(lang::Int{3});
  // The rank step inserts both tokens. The target value step comes after it and writes 8, but the
  // item step has already run, so its token stays. It raises no 2514 either, although the row has
  // no item.
  EXPECT_EQ(n.name(rank, 8), "8 ::item_name::");
}

}  // namespace
