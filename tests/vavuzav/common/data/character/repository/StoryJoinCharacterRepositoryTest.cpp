// The characters that join through the story: unlocked by the player's
// clears whatever their join type, the town character (highest priority
// among the unlocked ones not owned, lowest id among equals, never at the
// lowest priority), the characters that join by one quest's clear, and the
// failures that pass through.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/repository/StoryJoinCharacterRepository.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
using repository::StoryJoinCharacterRepository;
using vavuzav::common::data::player::PlayerLogic;
using vavuzav::error::ClientError;
namespace qid = vavuzav::common::data::quest::id;
using G = qid::QuestIdGroupKind;
using R = qid::QuestReferenceIdKind;
using Ids = std::vector<lang::Int>;

// Quests known by their exact identity (so a reference resolved to the
// wrong play form is not found), each cleared by one player when listed.
struct Quest final : vztest::QuestLogicStub {
  // The player is held as a plain pointer, so the player object must outlive the quest.
  Quest(const PlayerLogic* clearedBy_, bool cleared_) : clearedBy(clearedBy_), cleared(cleared_) {}
  // Players are told apart by address, not by content: a second player object gets false here even
  // when the quest is marked cleared.
  bool isCleared(const PlayerPeek& player) const override { return cleared && &player == clearedBy; }
  const vavuzav::common::data::player::PlayerPeek* clearedBy;
  bool cleared;
};

// Each lookup builds a new Quest from the flag as it stands then, so a clear entered after a
// repository was built still shows in its later lookups.
struct Quests final : vztest::QuestRepositoryStub {
  std::map<std::string, bool> known;  // identity text -> cleared
  // While this is null no quest counts as cleared for anyone, because the address of a player is
  // never null.
  const PlayerLogic* clearer = nullptr;
  std::shared_ptr<vavuzav::common::data::quest::common::QuestLogic> getQuest(const G& id) override {
    const auto it = known.find(lang::show(id));
    // An unknown identity raises TextError instead of passing for an uncleared quest, so a
    // reference resolved to the wrong form makes a test fail loudly.
    if (it == known.end()) throw lang::TextError("unknown quest " + lang::show(id));
    return std::make_shared<Quest>(clearer, it->second);
  }
};

struct Row {
  lang::Int id;
  R reference;
  lang::Int priority;
  std::string joinType = "quest";
};

// Ties one player, one story-join table and one set of quests together. The table rows and the
// known quests come from the same Row list, so every reference in it can be looked up.
struct World : vztest::OwnedWorld {
  std::shared_ptr<Quests> quests = std::make_shared<Quests>();

  explicit World(const std::vector<Row>& rows) {
    std::vector<std::pair<std::vector<std::string>, StoryJoinCharacterValues>> cells;
    for (const auto& r : rows) {
      cells.push_back({{std::to_string(r.id)}, {r.reference, r.priority, {r.joinType}}});
      // Quests start uncleared. Rows that share a reference, such as two rows of story(1), resolve
      // to one text, and emplace keeps the single entry.
      quests->known.emplace(lang::show(qid::QuestReferenceIdKindTools::resolve(r.reference)), false);
    }
    assets->put<StoryJoinCharacterTable>(
        vztest::csvSource<StoryJoinCharacterValues>({"#id", "emergence_conditions", "priority", "join_type"}, cells));
    // The base class is built before this body runs, so the player already exists. Only this
    // player's clears count in the world.
    quests->clearer = player.get();
  }
  // Resolves the reference the same way as the constructor, so the text matches the entry made
  // there. A reference outside the rows would be added as a cleared quest.
  void clear(const R& reference) {
    quests->known[lang::show(qid::QuestReferenceIdKindTools::resolve(reference))] = true;
  }
  // Hands out a new repository at each call over the shared quests and assets, so state kept
  // inside one repository cannot reach the next check.
  StoryJoinCharacterRepository repo() const { return StoryJoinCharacterRepository(quests, assets); }
};

template <class C>
Ids storyJoinIds(const C& list) {
  // The order is kept, so comparing the result with a literal list checks the order as well as the
  // members.
  Ids out;
  for (const auto& id : list) out.push_back(id.value);
  return out;
}

// The three numbers pack into one quest id: Main{1, 1, 1} is matched below by 1001001, and
// Main(1,2,3) by 1002003.
R story(lang::Int quest) { return R::Main{1, 1, quest}; }

// In table order; the priorities of the town-character cases.
const std::vector<Row>& townRows() {
  // 1200 stands before 1100 at the same priority 5, so picking the first row of the table would
  // give the wrong answer. 1700 has the highest priority, but no town case clears its quest.
  static const std::vector<Row> rows{
      {1200, story(1), 5},
      {1100, R::AdventEvent{15, lang::None, 2}, 5},
      {1300, R::BossBattle{2, 1, 1}, 3},
      {1400, R::StoryEventSingle{9, lang::Some(lang::Int{4}), 10}, 9, "story"},
      {1500, story(5), StoryJoinCharacterRepository::LOWEST_PRIORITY},
      {1600, story(6), StoryJoinCharacterRepository::LOWEST_PRIORITY - 1},
      {1700, story(7), 100},
  };
  return rows;
}

// Traced for "the best one owned": 1200, 1100, 1300 and 1400 are unlocked, owning 1400 and 1100
// leaves priorities 5 and 3, and 1200 wins with 5.
TEST(StoryJoinCharacterRepository, TheTownCharacterIsTheBestUnlockedCharacterNotOwned) {
  const struct {
    const char* name;
    Ids cleared;  // characters whose quest is cleared
    Ids owned;
    std::optional<lang::Int> town;
  } cases[] = {
      {"nothing cleared", {}, {}, std::nullopt},
      {"equal priorities: the lower id", {1200, 1100, 1300}, {}, 1100},
      {"the best one owned: the next", {1200, 1100, 1300, 1400}, {1400, 1100}, 1200},
      {"any join type counts", {1200, 1100, 1300, 1400}, {}, 1400},
      {"every candidate owned", {1200, 1100, 1300}, {1200, 1100, 1300}, std::nullopt},
      {"the lowest priority alone", {1500}, {}, std::nullopt},
      {"at and below the lowest priority", {1500, 1600}, {}, std::nullopt},
      {"above the lowest priority", {1600, 1500, 1300}, {}, 1300},
      {"owned but not unlocked", {1300}, {1700}, 1300},
  };
  for (const auto& c : cases) {
    // A new world for each case keeps clears and owned characters from leaking into the next one.
    World w(townRows());
    for (const auto& r : townRows()) {
      if (std::find(c.cleared.begin(), c.cleared.end(), r.id) != c.cleared.end()) w.clear(r.reference);
    }
    for (const lang::Int id : c.owned) w.add(id);
    const auto town = w.repo().getTownCharacterId(*w.player);
    // The id is unwrapped into a standard optional so that "no town character" and a plain number
    // compare in one expectation.
    EXPECT_EQ(town.isSome() ? std::optional<lang::Int>(town.get().value) : std::nullopt, c.town) << c.name;
  }
}

TEST(StoryJoinCharacterRepository, UnlockedCharactersAreThoseWhoseQuestThisPlayerCleared) {
  World w(townRows());
  // With nothing cleared the answer is an empty list, not a failure.
  EXPECT_EQ(storyJoinIds(w.repo().getUnlockedCharacterIds(*w.player)), Ids{});
  for (const auto& r : townRows()) {
    // Every quest but that of 1200, the first row, is cleared, so the expected list begins at the
    // second row.
    if (r.id != 1200) w.clear(r.reference);
  }
  // Table order, owned ones included, whatever the join type.
  w.add(1100);
  EXPECT_EQ(storyJoinIds(w.repo().getUnlockedCharacterIds(*w.player)), (Ids{1100, 1300, 1400, 1500, 1600, 1700}));
  // Another player's clears are not this one's.
  const auto other =
      std::make_shared<PlayerLogic>(std::make_shared<vavuzav::common::data::save::PlayerSaveData>(), w.assets,
                                    std::make_shared<vztest::HandClock>(), std::make_shared<vztest::HeldLocalRecords>(),
                                    std::make_shared<vztest::TableConfig>(w.assets), std::make_shared<vztest::HeldLogicStatus>());
  // The quests are still marked cleared, but for the address of the first player, so this player
  // has nothing unlocked.
  EXPECT_EQ(storyJoinIds(w.repo().getUnlockedCharacterIds(*other)), Ids{});
  EXPECT_EQ(w.repo().getTownCharacterId(*other), lang::None);
}

// No quest is cleared in this world: the answer depends on the quest handed in and on the table,
// not on what the player has done.
TEST(StoryJoinCharacterRepository, ACharacterJoinsByAClearOnlyWhenItsJoinTypeIsQuest) {
  // 1100, 1300 and 1400 share story(1). The join type "Quest" of 1400 differs from "quest" only in
  // case, and that is enough to leave it out.
  const World w({
      {1100, story(1), 1},
      {1200, story(2), 1, "story"},
      {1300, story(1), 1},
      {1400, story(1), 1, "Quest"},
      {1500, R::BossBattle{2, 1, 1}, 1},
      {1600, R::DailyWeekEvent{7, lang::None, 4}, 1},
  });
  const auto repo = w.repo();
  const auto joining = [&](const G& quest) { return storyJoinIds(repo.getJoiningCharacterIdByQuestClear(quest)); };
  using S = qid::SingleQuestIdKind;
  EXPECT_EQ(joining(G::Single{S::Normal{{1001001}}}), (Ids{1100, 1300}));
  // This is the quest of 1200, which stays out because its join type is "story".
  EXPECT_EQ(joining(G::Single{S::Normal{{1001002}}}), Ids{});
  // The number equals that of story(1), but the Ex category differs, so nothing matches.
  EXPECT_EQ(joining(G::Single{S::Ex{{1001001}}}), Ids{});
  // Compared by category code and id: either form of the boss battle, and
  // a daily quest with its drawn odds.
  EXPECT_EQ(joining(G::Single{S::BossBattle{{2001001}}}), Ids{1500});
  EXPECT_EQ(joining(G::Multi{qid::MultiQuestIdKind::Normal{{2001001}}}), Ids{1500});
  // DailyWeekEvent{7, None, 4} gives id 7004, from 7 x 1000 + 4. The odds id 5 in the quest handed
  // in does not spoil the match.
  EXPECT_EQ(joining(G::Single{S::DailyWeekEvent{{7004}, lang::Some(qid::DailyWeekEventQuestOddsCompositeId{5})}}),
            Ids{1600});
}

TEST(StoryJoinCharacterRepository, ReadsReferencesAsTheirCellsAreWritten) {
  World w({});
  // Puts the table as raw text in place of the empty one. The references are quoted because they
  // contain commas, and the empty middle part of AdventEvent(15,,2) has to be read as an absent
  // value.
  w.assets->put<StoryJoinCharacterTable>(
      "#id,emergence_conditions,priority,join_type\n"
      "1100,\"AdventEvent(15,,2)\",4,quest\n"
      "1200,\"Main(1,2,3)\",-7,quest\n"
      "1300,\"WorldStoryEventBossBattle(30,9,1)\",2,story\n");
  const auto repo = w.repo();
  using S = qid::SingleQuestIdKind;
  EXPECT_EQ(storyJoinIds(repo.getJoiningCharacterIdByQuestClear(G::Single{S::AdventEvent{{15002}}})), Ids{1100});
  EXPECT_EQ(storyJoinIds(repo.getJoiningCharacterIdByQuestClear(G::Single{S::Normal{{1002003}}})), Ids{1200});
  // A negative priority is read with its sign.
  EXPECT_EQ(repo.getPriority({1200}), -7);
  // The world was built without rows and so knows no quests. They are entered by hand under the
  // identity each reference must resolve to; any other identity would raise TextError below.
  w.quests->known[lang::show(G(G::Single{S::AdventEvent{{15002}}}))] = true;
  w.quests->known[lang::show(G(G::Single{S::Normal{{1002003}}}))] = true;
  // WorldStoryEventBossBattle(30,9,1) resolves to 30001: the 9 in the middle leaves no trace in
  // the id.
  w.quests->known[lang::show(G(G::Single{S::WorldStoryEventBossBattle{{30001}}}))] = true;
  EXPECT_EQ(storyJoinIds(repo.getUnlockedCharacterIds(*w.player)), (Ids{1100, 1200, 1300}));
}

TEST(StoryJoinCharacterRepository, AMissingRowOrAnUnknownQuestFailsWhereItIsLookedUp) {
  World w({{1100, story(1), 1}});
  // Only 1100 has a row, so the priority of 1999 has nothing to read.
  const auto missing = vztest::raised<ClientError>([&] { w.repo().getPriority({1999}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  // The table row stays while its quest disappears, so the failure below comes from the quest
  // lookup and passes through the repository unchanged.
  w.quests->known.clear();
  EXPECT_TRUE(vztest::raised<lang::TextError>([&] { w.repo().getUnlockedCharacterIds(*w.player); }));
}

}  // namespace
