// The quest model's repository over its tables: identity dispatch to the
// one class of each kind, the repository handed back to what it builds,
// practice ids in table order, character quest groups by any of a row's
// three characters, the trial-reading quest (2344), and the tutorial
// quests. The main and ex
// chapters, nodes and quests are in MainAndExRepositoryTest.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "lang/TextError.hpp"
#include "support/DynamicType.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestTables.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestLogic.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::id::QuestIdGroupKind;
using q::id::SingleQuestIdKind;
using q::normal::character::CharacterQuestLogicImpl;
using q::normal::character::CharacterQuestTable;
using q::normal::character::CharacterQuestValues;
using q::practice::PracticeQuestTable;
using q::practice::PracticeQuestValues;
using q::repository::model::QuestModelRepository;
using vavuzav::common::time::AppTime;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::CharacterQuestId;
using vavuzav::master::generated::SkillPreviewQuestId;

// Runs the quest model's repository over rows held in memory and checks what it builds or refuses.
// Each test first puts the rows of the tables it needs into the shared assets and then asks the
// repository, which was created before any row existed, so its answers must reflect rows added
// later. Loaded save data is the second input and matters for drawn quests, which the repository
// both writes and reads there. The small row builders fill only what the tests vary, and the
// helper for ids turns a group back into plain numbers so that order can be compared.
struct QuestModelRepositoryTest : ::testing::Test {
  // 0 leaves the optional columns empty.
  static CharacterQuestValues character(lang::Int first, lang::Int second = 0, lang::Int third = 0,
                                        lang::Int needs = 0) {
    // The columns are filled by position: character(12, 0, 13) sets the first and third character
    // and leaves the second empty, which lets a test put a gap between them.
    CharacterQuestValues v;
    v.kind = q::common::NormalQuestKind::Story{{}};
    v.character_1 = {first};
    if (second != 0) v.character_2 = lang::Some(CharacterId{second});
    if (third != 0) v.character_3 = lang::Some(CharacterId{third});
    if (needs != 0) v.selectable_need_character_quest_id_1 = lang::Some(CharacterQuestId{needs});
    v.start_time = AppTime::make(0);
    v.name = "Episode";
    return v;
  }
  // Only the start time differs between practice rows, because the test of viewable quests sets it
  // against the current time it passes in.
  static PracticeQuestValues practice(double start) {
    PracticeQuestValues v;
    v.kind = q::common::NormalQuestKind::Story{{}};
    v.start_time = AppTime::make(start);
    v.name = "Practice";
    return v;
  }
  static std::vector<lang::Int> idsOf(const q::character::CharacterQuestGroup& group) {
    std::vector<lang::Int> out;
    for (const auto& quest : group.getQuests()) {
      // A cast to a reference throws when the quest is of another class, so a wrongly built quest
      // fails the test instead of giving a meaningless id.
      out.push_back(dynamic_cast<const CharacterQuestLogicImpl&>(*quest).id.value);
    }
    return out;
  }

  std::shared_ptr<vztest::QuestRowAssets> assets = std::make_shared<vztest::QuestRowAssets>();
  vavuzav::common::data::save::LoadedData saveData;
  // Members are initialised in declaration order, so this must stay below the assets and the save
  // data it is created from. The repository works on this same save data object: the drawn quest
  // test changes it directly and reads the repository's writes back from it.
  std::shared_ptr<QuestModelRepository> repository = QuestModelRepository::create(saveData, assets);
};

TEST_F(QuestModelRepositoryTest, DispatchBuildsOneClassPerKindAndHandsItselfBack) {
  assets->putRows<CharacterQuestTable>(std::vector<std::pair<lang::Int, CharacterQuestValues>>{{31, character(10)}});
  assets->putRows<PracticeQuestTable>(std::vector<std::pair<lang::Int, PracticeQuestValues>>{{5, practice(0)}});
  q::skillPreview::SkillPreviewQuestValues preview;
  preview.kind = vavuzav::common::data::skill_preview::SkillPreviewQuestKind::Battle{{}};
  preview.start_time = AppTime::make(0);
  preview.name = "Preview";
  assets->putRows<q::skillPreview::SkillPreviewQuestTable>(
      std::vector<std::pair<lang::Int, q::skillPreview::SkillPreviewQuestValues>>{{7, preview}});

  // getQuest takes the identity wrapped in its group, while getSingleQuest below takes the inner
  // single kind directly.
  const auto characterQuest = repository->getQuest(QuestIdGroupKind::Single{SingleQuestIdKind::Character{{31}}});
  // Comparing typeid asks for exactly this class; a class derived from it would fail here, though
  // a dynamic_cast would accept it.
  EXPECT_EQ(vztest::dynamicType(characterQuest), typeid(CharacterQuestLogicImpl));
  EXPECT_FALSE(characterQuest->isTrialReading());
  // The same row 31 gives a quest with the flag set, so the flag follows from the method that was
  // asked and not from the row.
  EXPECT_TRUE(repository->getCharacterQuestByCharacterQuestIdForTrialReading({31})->isTrialReading());
  EXPECT_EQ(vztest::dynamicType(repository->getSingleQuest(SingleQuestIdKind::Practice{{5}})),
            typeid(q::practice::PracticeQuestLogic));

  // The gacha's preview and the plain one are one class and one identity.
  const auto plain = repository->getSingleQuest(SingleQuestIdKind::SkillPreview{SkillPreviewQuestId{7}, lang::None});
  // Both kinds carry preview id 7 and so read the same row.
  const auto gacha =
      repository->getSingleQuest(SingleQuestIdKind::GachaSkillPreview{SkillPreviewQuestId{7}, lang::None});
  EXPECT_EQ(vztest::dynamicType(plain), typeid(q::skillPreview::SkillPreviewQuestLogic));
  EXPECT_EQ(vztest::dynamicType(gacha), vztest::dynamicType(plain));
  EXPECT_EQ(gacha->get_idGroup(), plain->get_idGroup());

  // Every call builds anew; the quest holds the repository it came from.
  EXPECT_NE(repository->getSingleQuest(SingleQuestIdKind::Practice{{5}}),
            repository->getSingleQuest(SingleQuestIdKind::Practice{{5}}));
  // The fixture holds one reference itself. The character quest and the two previews are still
  // alive here, so a count above 1 shows that built quests share ownership of the repository.
  EXPECT_GT(repository.use_count(), 1);
}

TEST_F(QuestModelRepositoryTest, BattleValuesOfAStoryAndMissingRowsFail) {
  // Row 5 exists but is a story, so the first failure below is about its kind and not about a row
  // that cannot be found.
  assets->putRows<PracticeQuestTable>(std::vector<std::pair<lang::Int, PracticeQuestValues>>{{5, practice(0)}});
  const auto story = vztest::raised<vavuzav::error::ClientError>(
      [&] { repository->getBattleQuest(QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{5}}}); });
  // The assertion stops the test when nothing was raised, since the next line reads the code
  // through the result.
  ASSERT_TRUE(story);
  EXPECT_EQ(story->code(), 2361);
  // Id 6 has no row, and this gives a code of its own, 8601, distinct from the 2361 of a story
  // asked for battle values.
  const auto missing = vztest::raised<vavuzav::error::ClientError>(
      [&] { repository->getSingleQuest(SingleQuestIdKind::Practice{{6}}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

TEST_F(QuestModelRepositoryTest, PracticeQuestsInTableOrderAndThoseViewable) {
  // The ids are neither rising nor falling, so a repository that sorted them would return 3, 4, 5
  // and fail.
  assets->putRows<PracticeQuestTable>(
      std::vector<std::pair<lang::Int, PracticeQuestValues>>{{5, practice(0)}, {3, practice(1'000)}, {4, practice(0)}});
  EXPECT_EQ(repository->get_practiveQuestIds(), (std::vector<lang::Int>{5, 3, 4}));
  const vztest::QuestRowPlayer player;
  std::vector<lang::Int> viewable;
  // At time 500 the quests starting at 0 have begun and the one starting at 1,000 has not, so id 3
  // drops out and 5 and 4 keep their table order.
  for (const auto& quest : repository->getViewablePracticeQuests(player, AppTime::make(500))) {
    viewable.push_back(dynamic_cast<const q::practice::PracticeQuestLogic&>(*quest).id);
  }
  EXPECT_EQ(viewable, (std::vector<lang::Int>{5, 4}));
}

TEST_F(QuestModelRepositoryTest, CharacterQuestGroups) {
  // Row ids fall from 40 to 10, so sorting by id would show in each group of two. Row 10 names
  // character 11 in two columns to test that a row is not listed twice.
  assets->putRows<CharacterQuestTable>(std::vector<std::pair<lang::Int, CharacterQuestValues>>{
      {40, character(10, 11)}, {30, character(12, 0, 13)}, {20, character(10)}, {10, character(11, 11)}});
  // Any of the three columns, each row once, table order.
  EXPECT_EQ(idsOf(repository->getCharacterQuestGroup({13})), (std::vector<lang::Int>{30}));
  EXPECT_EQ(idsOf(repository->getCharacterQuestGroup({10})), (std::vector<lang::Int>{40, 20}));
  // Row 40 matches through its second column and row 10 through both its first and second, yet row
  // 10 appears once.
  EXPECT_EQ(idsOf(repository->getCharacterQuestGroup({11})), (std::vector<lang::Int>{40, 10}));
  // Asking for one unknown character gives an empty group, whereas the owned groups below leave
  // such a character out altogether.
  EXPECT_TRUE(repository->getCharacterQuestGroup({99}).getQuests().empty());

  EXPECT_TRUE(repository->getOwnedCharacterQuestGroups({}).empty());
  // A row naming two listed characters is in both; a character without rows
  // has no group.
  const auto owned = repository->getOwnedCharacterQuestGroups({{11}, {99}, {10}});
  // The size is asserted before the elements are indexed. Three characters were asked for and two
  // groups come back, in the order of the request: 11 before 10, although 10 is the smaller id.
  ASSERT_EQ(owned.size(), 2U);
  EXPECT_EQ(owned[0].characterId, 11);
  EXPECT_EQ(idsOf(owned[0]), (std::vector<lang::Int>{40, 10}));
  EXPECT_EQ(owned[1].characterId, 10);
  EXPECT_EQ(idsOf(owned[1]), (std::vector<lang::Int>{40, 20}));
}

TEST_F(QuestModelRepositoryTest, TrialReadingTakesTheCharactersOwnFirstQuest) {
  assets->putRows<CharacterQuestTable>(
      std::vector<std::pair<lang::Int, CharacterQuestValues>>{{50, character(10, 0, 0, 20)},  // needs an earlier quest
                                                              {40, character(10, 11)},  // names a second character
                                                              {30, character(10)},
                                                              {20, character(10)}});
  // Row 50 is passed over for its needed quest and row 40 for its second character. Rows 30 and 20
  // both remain, and 30 wins because it is listed first, not because of its id.
  const auto quest = repository->getCharacterQuestForTrialReading({10});
  EXPECT_EQ(dynamic_cast<const CharacterQuestLogicImpl&>(*quest).id.value, 30);
  EXPECT_TRUE(quest->isTrialReading());
  // Character 11 appears only as the second character of row 40, which does not count as a quest
  // of its own, so the request is refused.
  const auto none =
      vztest::raised<vavuzav::error::ClientError>([&] { repository->getCharacterQuestForTrialReading({11}); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2344);
  EXPECT_NE(std::string(none->what()).find("无法确定角色ID“11”用于试读的角色关卡"), std::string::npos);
}

TEST_F(QuestModelRepositoryTest, DrawnQuestsAreRecordedInTheLoadedData) {
  using vavuzav::remote::quest::DrawnQuest;
  using Drawn = std::map<q::AnyQuestId, q::AnyQuestOddsId>;
  // Category 6 starts with quest 601 at odds 1, and category 14 with nothing drawn, so the
  // untouched list compared below includes an empty category.
  saveData.drawnQuestList[{6}] = Drawn{{{601}, {1}}};
  saveData.drawnQuestList[{14}] = Drawn{};
  // This is a copy of the whole list, so the comparison after the update would catch a change in
  // any category.
  const auto before = saveData.drawnQuestList;
  repository->updateDrawnQuest(lang::None);
  EXPECT_EQ(saveData.drawnQuestList, before);

  // A new category is added with its one quest; a second draw replaces.
  repository->updateDrawnQuest(lang::Some(DrawnQuest{{7}, {3}, {701}}));
  // The drawn quest is given as category, odds and quest, while the map runs from quest to odds:
  // {7}, {3}, {701} is stored under category 7 as 701 to 3.
  EXPECT_EQ(saveData.drawnQuestList.at({7}), (Drawn{{{701}, {3}}}));
  // Category 6 already has quest 601 at odds 1. Drawing the same quest with odds 2 must leave one
  // entry holding the new odds.
  repository->updateDrawnQuest(lang::Some(DrawnQuest{{6}, {2}, {601}}));
  EXPECT_EQ(saveData.drawnQuestList.at({6}), (Drawn{{{601}, {2}}}));

  // Asked by category and quest id: the odds id an identity carries plays
  // no part.
  const auto daily = [](lang::Option<q::id::DailyWeekEventQuestOddsCompositeId> odds) {
    // The quest id stays 601 and only the odds inside the identity vary, so the two questions
    // below differ in nothing else.
    return QuestIdGroupKind::Single{SingleQuestIdKind::DailyWeekEvent{{601}, odds}};
  };
  // The answer 2 is the odds written by the last update to category 6, not the 1 the list started
  // with.
  EXPECT_EQ(repository->getDrawnQuest(daily(lang::None)), lang::Some(q::AnyQuestOddsId{2}));
  // The identity carries odds 9, but the recorded 2 is still returned.
  EXPECT_EQ(repository->getDrawnQuest(daily(lang::Some(q::id::DailyWeekEventQuestOddsCompositeId{9}))),
            lang::Some(q::AnyQuestOddsId{2}));
  // The number 601 has been drawn, but a practice identity does not reach that record, so equal
  // numbers of different kinds are kept apart.
  EXPECT_EQ(repository->getDrawnQuest(QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{601}}}), lang::None);
}

TEST_F(QuestModelRepositoryTest, TutorialQuestsAreBuiltByIdentity) {
  vavuzav::common::data::tutorial::TutorialQuestValues row;
  // Only the kind is set, as the test asks for nothing but the class that is built; the other
  // columns keep their defaults.
  row.kind = vavuzav::common::data::tutorial::TutorialQuestKind::Story{{}};
  assets->putRows<vavuzav::common::data::tutorial::TutorialQuestTable>(
      std::vector<std::pair<lang::Int, vavuzav::common::data::tutorial::TutorialQuestValues>>{{1, row}});
  EXPECT_EQ(vztest::dynamicType(repository->getSingleQuest(SingleQuestIdKind::Tutorial{{1}})),
            typeid(vavuzav::common::data::tutorial::TutorialQuestLogic));
}

TEST_F(QuestModelRepositoryTest, QuestRanksByEnemyLevel) {
  using q::repository::model::QuestRankValues;
  const auto rank = [](const char* name, lang::Int min, lang::Int max) { return QuestRankValues{name, {min, max}}; };
  // The ids are out of order, so the first match by table order, row 2, differs from the first by
  // id, row 1.
  assets->putRows<q::repository::model::QuestRankTable>(std::vector<std::pair<lang::Int, QuestRankValues>>{
      {2, rank("Low", 1, 10)}, {1, rank("High", 11, 20)}, {3, rank("Overlap", 5, 15)}});
  EXPECT_EQ(repository->getQuestRankNameByEnemyLevel(10), "Low");
  // Both ends of a range belong to it: 10 is still Low and 11 is already High. Overlap covers both
  // levels as well but is listed last.
  EXPECT_EQ(repository->getQuestRankNameByEnemyLevel(11), "High");
  // In the overlap the rank listed first wins.
  EXPECT_EQ(repository->getQuestRankNameByEnemyLevel(5), "Low");
  // By id the level ranges play no part, so the rank that loses every shared level to an earlier
  // row can still be named.
  EXPECT_EQ(repository->getQuestRankNameById(3), "Overlap");
  // These are the levels just outside the covered span of 1 to 20. Neither is moved to the nearest
  // rank, and the message must name the level that was asked for.
  for (const lang::Int level : {0, 21}) {
    const auto none = vztest::raised<vavuzav::error::ClientError>([&] { repository->getQuestRankNameByEnemyLevel(level); });
    ASSERT_TRUE(none);
    EXPECT_EQ(none->code(), 2012);
    EXPECT_NE(std::string(none->what()).find("找不到与指定敌方级别(" + std::to_string(level) + ")对应的关卡等级。"),
              std::string::npos);
  }
}

}  // namespace
