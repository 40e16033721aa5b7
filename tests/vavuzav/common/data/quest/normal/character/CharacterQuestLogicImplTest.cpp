// A character quest over its row: the characters it tells of in row order,
// its identity and empty number, and a trial reading that skips only the
// learned-episode requirement.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::normal::character::CharacterQuestLogicImpl;
using q::normal::character::CharacterQuestTable;
using q::normal::character::CharacterQuestValues;
using vavuzav::common::time::AppTime;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::CharacterQuestId;

// Fixture that builds a character quest from one table row and asks it about its characters,
// identity and selectability. Each test puts its rows into assets before making a quest, because
// the constructor raises when its id has no row. The quest takes its requirements from the row,
// while the player is passed with each question, so one quest can be asked again after the player
// changes.
struct CharacterQuests : ::testing::Test {
  // The first character is required and the other two are optional, independently of each other.
  CharacterQuestValues row(lang::Int first, lang::Option<CharacterId> second, lang::Option<CharacterId> third) {
    CharacterQuestValues v;
    // The kind is what makes isStory answer true.
    v.kind = q::common::NormalQuestKind::Story{{}};
    v.character_1 = {first};
    v.character_2 = second;
    v.character_3 = third;
    v.start_time = AppTime::make(0);
    v.name = "Episode";
    return v;
  }
  std::shared_ptr<vztest::QuestRowAssets> assets = std::make_shared<vztest::QuestRowAssets>();
  std::shared_ptr<vztest::QuestRepositoryStub> repository = std::make_shared<vztest::QuestRepositoryStub>();
};

TEST_F(CharacterQuests, TargetsIdentityAndNumber) {
  // Row 31 leaves the second slot empty with the third filled, so the gap must close to 10, 12.
  // Row 32 names character 10 twice.
  assets->putRows<CharacterQuestTable>(std::vector<std::pair<lang::Int, CharacterQuestValues>>{
      {31, row(10, lang::None, lang::Some(CharacterId{12}))},
      {32, row(10, lang::Some(CharacterId{10}), lang::None)}});
  // The flag is the trial reading; false makes an ordinary quest.
  const CharacterQuestLogicImpl quest(CharacterQuestId{31}, false, repository, assets);
  EXPECT_EQ(quest.getTargetCharacterIds(), (std::vector<CharacterId>{{10}, {12}}));
  // Repeats are kept.
  EXPECT_EQ(CharacterQuestLogicImpl(CharacterQuestId{32}, false, repository, assets).getTargetCharacterIds(),
            (std::vector<CharacterId>{{10}, {10}}));
  const auto id = quest.get_idGroup();
  EXPECT_EQ(id, (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Character{{31}}}));
  // The category comes from the identity alone, without the row.
  EXPECT_EQ(q::common::QuestCategoryTools::fromQuestIdGroupKind(id), 3);
  EXPECT_EQ(quest.get_formattedQuestNumber(), "");
  EXPECT_TRUE(quest.isStory());
  EXPECT_FALSE(quest.isTrialReading());

  // No row 33 was put, so making the quest raises.
  const auto missing = vztest::raised<vavuzav::error::ClientError>(
      [&] { CharacterQuestLogicImpl(CharacterQuestId{33}, false, repository, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

// Two quests over the same row, differing only in the trial flag, are asked about the same player,
// so any difference in the answers comes from the flag.
TEST_F(CharacterQuests, ATrialReadingSkipsOnlyTheEpisodeRequirement) {
  CharacterQuestValues v = row(10, lang::None, lang::None);
  v.selectable_player_rank = lang::Some(5);
  // Read together with the counts on the next line by position: character 10 needs 2 learned
  // episodes.
  v.selectable_episode_node_character_ids = {{10}};
  v.selectable_episode_node_counts = {2};
  assets->putRows<CharacterQuestTable>(std::vector<std::pair<lang::Int, CharacterQuestValues>>{{31, v}});
  const CharacterQuestLogicImpl plain(CharacterQuestId{31}, false, repository, assets);
  const CharacterQuestLogicImpl trial(CharacterQuestId{31}, true, repository, assets);
  vztest::QuestRowPlayer player;
  // Exactly the rank required, so the limit is inclusive and only the episodes hold the plain
  // quest back.
  player.rank = 5;
  // Character 10 is not owned, so no episode of it is learned.
  EXPECT_FALSE(plain.isSelectable(player));
  EXPECT_TRUE(trial.isSelectable(player));
  EXPECT_TRUE(trial.isTrialReading());
  // The trial is selectable here, so no warning is due.
  EXPECT_FALSE(trial.shouldShowWarningSpoiler(player));
  // The trial's list is shorter by exactly one condition, the episodes.
  EXPECT_EQ(trial.getSelectableConditions().size() + 1, plain.getSelectableConditions().size());
  // A requirement the trial does not skip still holds, and forces the warning.
  player.rank = 4;
  // Rank 4 misses the required 5, which the trial reading does not waive.
  EXPECT_FALSE(trial.isSelectable(player));
  EXPECT_TRUE(trial.shouldShowWarningSpoiler(player));
}

}  // namespace
