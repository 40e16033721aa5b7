// The viewable, selectable and spoiler conditions: owned characters (texts
// by ascending id, repeats kept), cleared quests (texts in list order by
// the phrase of each kind of id, 2600 and 2607 only when texts are built,
// the nickname layout of the character names), learned episode nodes (a
// requirement of 0 still asks for the character), the player rank and the
// spoiler warning. Texts are checked by key and context fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByLearningEpisodeNode.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByPlayerRank.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/WarningSpoilerConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/support/QuestCatalog.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace c = vavuzav::common::data::quest::condition;
namespace chr = vavuzav::common::data::character;
using G = vavuzav::common::data::quest::id::QuestIdGroupKind;
using S = vavuzav::common::data::quest::id::SingleQuestIdKind;
using M = vavuzav::common::data::quest::id::MultiQuestIdKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using Strings = std::vector<std::string>;

// Wraps a single quest id in the group type that the conditions and the catalog take.
G single(S s) { return G::Single{std::move(s)}; }

// The conditions get the player or the facade at each call, and the facade is built on the same
// world. A character added to the world therefore changes both the results and the texts of a
// condition that already exists.
struct Conditions : ::testing::Test {
  Conditions() {
    // 2001 has a nickname; 2002 and 2003 have none.
    vztest::putTable<chr::CharacterTextTable>(
        *world.assets, vztest::csvSource<chr::CharacterTextValues>(
                           {"#id", "name", "nickname", "description", "voice_actor"},
                           {{{"1001"}, {"Hero", lang::None, lang::None, lang::None}},
                            {{"2001"}, {"Red", lang::Some(std::string("Scarlet")), lang::None, lang::None}},
                            {{"2002"}, {"Blue", lang::None, lang::None, lang::None}},
                            {{"2003"}, {"Teal", lang::None, lang::None, lang::None}}}));
  }
  Strings asked() const { return world.assets->strings.asked; }

  vztest::OwnedWorld world;
  vztest::QuestFacade facade{world};
  // Shared with the conditions by pointer. The tests register quests here with a name and a
  // cleared flag, and the clear conditions look both up by id.
  std::shared_ptr<vztest::QuestCatalog> quests = std::make_shared<vztest::QuestCatalog>();
};

TEST_F(Conditions, OwnedCharactersByAscendingIdWithRepeats) {
  world.add(2002);
  // Unsorted and with 2001 twice, to show that the texts are sorted by id but not reduced to
  // distinct ids.
  const c::QuestSelectableConditionByOwnedCharacter condition(std::vector<CharacterId>{{2003}, {2001}, {2002}, {2001}});
  // Owning 2002 is not enough: one listed character that the player lacks fails the condition.
  EXPECT_FALSE(condition.satisfied(*world.player));
  EXPECT_EQ(condition.getDisplayOrder(), 120);
  const std::string key = "quest_unselectable_reason_message_own_character";
  // The full texts by ascending id, 2001 twice; names without nicknames.
  EXPECT_EQ(condition.getReadableMessages(facade),
            (Strings{key + " characterName='Red'", key + " characterName='Red'", key + " characterName='Blue'",
                     key + " characterName='Teal'"}));
  // Takes no player argument, yet leaves out Blue: the owned characters are found through the
  // facade. 2001 is still listed twice, as neither repeat is owned.
  EXPECT_EQ(condition.getReadableMessagesWhenUnselectable(facade),
            (Strings{key + " characterName='Red'", key + " characterName='Red'", key + " characterName='Teal'"}));
  world.add(2001);
  world.add(2003);
  // The same object now passes, so ownership is read at each call and not stored at construction.
  EXPECT_TRUE(condition.satisfied(*world.player));
  EXPECT_TRUE(condition.getReadableMessagesWhenUnselectable(facade).empty());

  // An empty list has nothing that could fail, so it passes and yields no texts. The viewable form
  // also takes a time, here 0.
  const c::QuestViewableConditionByOwnedCharacter none(std::vector<CharacterId>{});
  EXPECT_TRUE(none.satisfied(*world.player, AppTime::make(0)));
  EXPECT_TRUE(none.getReadableMessages(facade).empty());
}

TEST_F(Conditions, ClearedQuestsInListOrderByKind) {
  // The id packs three numbers in groups of three digits: 1'002'003 is chapter 1, stage node 2,
  // quest 3, as the expected text shows.
  const G main = single(S::Normal{{1'002'003}});
  const G practice = single(S::Practice{{7}});
  // The multi kinds have phrases of their own: the normal one reads as a boss battle, the advent
  // event as an advent boss battle.
  const G boss = G::Multi{M::Normal{{3'001'001}}};
  const G advent = G::Multi{M::AdventEvent{{12'001}}};
  // The thousands hold the event: 45'002 belongs to event 45, whose name is set to Saga below and
  // appears in the text.
  const G world1 = single(S::WorldStoryEvent{{45'002}});
  // The last argument is the cleared flag. M and A are cleared, while P, B and W are not.
  quests->add(main, "M", true);
  quests->add(practice, "P", false);
  quests->add(boss, "B", false);
  quests->add(advent, "A", true);
  quests->add(world1, "W", false);
  facade.events->names[45] = "Saga";
  // The practice quest stands first and last, to show that a repeat is kept and that the order is
  // the list's own, not that of the ids or kinds.
  const c::QuestSelectableConditionByQuestClear condition({practice, main, boss, advent, world1, practice}, quests);
  EXPECT_FALSE(condition.satisfied(*world.player));
  EXPECT_EQ(condition.getDisplayOrder(), 110);
  const Strings all = {
      "quest_unselectable_reason_message_single_practice_quest_clear questName='P'",
      "quest_unselectable_reason_message_single_normal_quest_clear chapter=1 stageNode=2 quest=3 questName='M'",
      "quest_unselectable_reason_message_boss_battle_quest_clear questName='B'",
      "quest_unselectable_reason_message_advent_boss_battle_quest_clear questName='A'",
      "quest_unselectable_reason_message_event_quest_clear eventName='Saga' questName='W'",
      "quest_unselectable_reason_message_single_practice_quest_clear questName='P'"};
  EXPECT_EQ(condition.getReadableMessages(facade), all);
  // The cleared quests M and A, at positions 1 and 3, drop out. The others keep their order, and P
  // is still there twice.
  EXPECT_EQ(condition.getReadableMessagesWhenUnselectable(facade), (Strings{all[0], all[2], all[4], all[5]}));

  // An empty list passes and says nothing.
  const c::QuestViewableConditionByQuestClear empty({}, quests);
  EXPECT_TRUE(empty.satisfied(*world.player, AppTime::make(0)));
  EXPECT_TRUE(empty.getReadableMessages(facade).empty());
}

TEST_F(Conditions, KindsThatCanNeverBeRequiredFailOnlyInTheirTexts) {
  // Three kinds that have no phrase, with the error code and a piece of the message expected for
  // each. The two previews share code 2607 and differ in their message.
  const struct {
    S id;
    lang::Int code;
    const char* message;
  } cases[] = {{S::Tutorial{{1}}, 2600, "教程关卡不能成为选择条件"},
               {S::SkillPreview{{2}, lang::None}, 2607, "技能预览不能成为选择条件"},
               {S::GachaSkillPreview{{3}, lang::None}, 2607, "扭蛋界面的技能预览不能成为选择条件"}};
  for (const auto& k : cases) {
    // Registered as cleared, so the condition is met and the list of unmet texts skips the quest
    // before any phrase is built. That is why those two checks see no error.
    quests->add(single(k.id), "T", true);
    const c::QuestSelectableConditionByQuestClear condition({single(k.id)}, quests);
    EXPECT_TRUE(condition.satisfied(*world.player)) << k.code;
    EXPECT_TRUE(condition.getReadableMessagesWhenUnselectable(facade).empty()) << k.code;
    // The full texts do not skip cleared quests, so here the phrase is asked for and the error
    // comes up.
    const auto e = vztest::raised<ClientError>([&] { condition.getReadableMessages(facade); });
    // An assertion that stops the test, since the lines after it read through the result.
    ASSERT_TRUE(e) << k.code;
    EXPECT_EQ(e->code(), k.code);
    // Looks for the message inside the error text, which may hold more than the message alone.
    EXPECT_NE(std::string(e->what()).find(k.message), std::string::npos) << e->what();
  }
}

TEST_F(Conditions, CharacterQuestNamesItsCharactersWithNicknames) {
  const G id = single(S::Character{{88}});
  // The names follow the order of the targets, 2002, 2001, 2003, and are not sorted by id as in
  // the owned character condition. They are joined by spaces, and the nickname piece stands
  // directly before its own name: Blue, then Scarlet with Red, then Teal.
  quests->add(id, "Episode", false)->targets = {{2002}, {2001}, {2003}};
  const c::QuestSelectableConditionByQuestClear condition({id}, quests);
  EXPECT_EQ(condition.getReadableMessages(facade),
            (Strings{"quest_unselectable_reason_message_character_quest_clear characterNames='Blue "
                     "quest_unselectable_reason_message_character_nickname_surround nickname='Scarlet'Red Teal' "
                     "questName='Episode'"}));
}

TEST_F(Conditions, SpoilerWarningWhileAnyListedQuestIsNotCleared) {
  const G a = single(S::Practice{{1}});
  const G b = single(S::Practice{{2}});
  quests->add(a, "A", true);
  quests->add(b, "B", false);
  // One uncleared quest is enough for the warning, even though the other is cleared.
  EXPECT_TRUE(c::WarningSpoilerConditionByQuestClear({a, b}, quests).shouldBeShown(*world.player));
  // The warning names what is still to be cleared, so A is left out.
  EXPECT_EQ(c::WarningSpoilerConditionByQuestClear({a, b}, quests).messages(facade),
            (Strings{"quest_unselectable_reason_message_single_practice_quest_clear questName='B'"}));
  EXPECT_FALSE(c::WarningSpoilerConditionByQuestClear({a}, quests).shouldBeShown(*world.player));
  // With no quests listed there is nothing left to clear, and no warning.
  EXPECT_FALSE(c::WarningSpoilerConditionByQuestClear({}, quests).shouldBeShown(*world.player));
}

TEST_F(Conditions, LearnedEpisodeNodes) {
  world.add(2001)->episode_learn_count = 3;
  world.add(2002)->episode_learn_count = 1;
  // 2003 is not owned: its requirement of 0 still asks for it.
  const c::QuestSelectableConditionByLearningEpisodeNode condition({{{2001}, 3}, {{2002}, 4}, {{2003}, 0}});
  EXPECT_EQ(condition.getDisplayOrder(), 130);
  EXPECT_FALSE(condition.satisfied(*world.player));
  // The counts are what is still to be learned: 4 - 1 = 3 for 2002. 2003 stays in with 0, so an
  // entry of 0 means that the character itself is lacking; filtering out zeros would lose it. 2001
  // has enough and is absent.
  EXPECT_EQ(condition.getInsufficientStoryNodesCount(*world.player),
            (c::QuestSelectableConditionByLearningEpisodeNode::Counts{{{2002}, 3}, {{2003}, 0}}));
  const std::string key = "quest_unselectable_reason_message_episode_nodes";
  // These texts show the remaining number, 3 for Blue and not the required 4. A character without
  // a nickname gets an empty field.
  EXPECT_EQ(condition.getReadableMessagesWhenUnselectable(facade),
            (Strings{key + " nickname='' characterName='Blue' number=3",
                     key + " nickname='' characterName='Teal' number=0"}));
  // The full text shows the required number instead: 2001 has nothing left to learn, yet its text
  // says 3.
  EXPECT_EQ(condition.getReadableMessages(facade).front(),
            key +
                " nickname='quest_unselectable_reason_message_character_nickname_surround nickname='Scarlet'' "
                "characterName='Red' number=3");
  world.add(2003);
  // Exactly the required 4 is enough. 2003, just added, meets its requirement of 0 by being owned.
  world.record(2002)->episode_learn_count = 4;
  EXPECT_TRUE(condition.satisfied(*world.player));
}

TEST_F(Conditions, PlayerRankFromTheRankOn) {
  // A player whose rank the test can change between checks; the condition reads it anew each time.
  struct Ranked final : vztest::PlayerPeekStub {
    lang::Int get_rank() const override { return rank; }
    lang::Int rank = 0;
  } player;
  const c::QuestSelectableConditionByPlayerRank condition(20);
  // The bound is inclusive: 19 fails and 20 passes.
  player.rank = 19;
  EXPECT_FALSE(condition.satisfied(player));
  player.rank = 20;
  EXPECT_TRUE(condition.satisfied(player));
  EXPECT_EQ(condition.getDisplayOrder(), 140);
  EXPECT_EQ(condition.getReadableMessages(facade),
            (Strings{"quest_unselectable_reason_message_player_rank rank='20'"}));
  // One text serves both lists, since the required rank is all it says.
  EXPECT_EQ(condition.getReadableMessagesWhenUnselectable(facade), condition.getReadableMessages(facade));
}

}  // namespace
