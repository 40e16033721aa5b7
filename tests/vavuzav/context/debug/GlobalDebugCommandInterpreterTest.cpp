// The developer commands in the booted top object over the offline fake
// server: the holding rule, the requests each command sends (in order, with
// their arguments, as the fake server records them), the local changes and
// the restarts; and that a release configuration runs none of them. The
// developer start status and the scene jumps, which read the whole logic
// status and the scene kinds, are in GlobalDebugCommandScenesTest.cpp.
#include "vavuzav/context/debug/GlobalDebugInput.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/NoteCapture.hpp"
#include "vavuzav/common/data/save/PartyCharacterSaveData.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/debug/AttentionDebugInput.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInput.hpp"
#include "vavuzav/context/debug/ItemManipulateDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/debug/TutorialManipulateDebugInput.hpp"
#include "vavuzav/context/debug/UserManipulateDebugInput.hpp"
#include "vavuzav/context/debug/support/GlobalDebugClient.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::debug {
namespace {

using G = GlobalDebugInput;
using U = UserManipulateDebugInput;
using Q = QuestManipulateDebugInput;
using Requests = std::vector<std::string>;
using Client = vztest::GlobalDebugClient;

G stamina(lang::Int value) { return G::UserManipulate{U{U::SetStamina{{value}}}}; }
G skipTutorial() { return G::TutorialManipulate{TutorialManipulateDebugInput{TutorialManipulateDebugInput::SkipTutorial{}}}; }

TEST(GlobalDebugHoldingTest, AHeldCommandWaitsThenRunsAndSetsTheReloadFlag) {
  Client c;
  c.send(stamina(50));
  EXPECT_EQ(c.reservedDebugCommands(), (std::vector<G>{stamina(50)}));
  EXPECT_TRUE(c.requests().empty());
  EXPECT_FALSE(c.shouldReload());
  c.load();
  c.logicApplyReservedDebugCommands();
  EXPECT_TRUE(c.reservedDebugCommands().empty());
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(50)"}));
  EXPECT_TRUE(c.shouldReload());
}

// During the tutorial the tutorial family runs once data is loaded; the
// user family waits for the global load after the tutorial.
TEST(GlobalDebugHoldingTest, TheTutorialFamilyRunsDuringTheTutorial) {
  Client c;
  c.load(false);
  c.send(stamina(5));
  c.send(skipTutorial());
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()"}));
  EXPECT_EQ(c.reservedDebugCommands(), (std::vector<G>{stamina(5)}));
}

TEST(GlobalDebugHoldingTest, ARetriedListRunsWhatCanRunAndHoldsTheRestInOrder) {
  Client c;
  c.load(false);
  c.reservedDebugCommands() = {stamina(1), skipTutorial(), stamina(2)};
  c.applyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()"}));
  EXPECT_EQ(c.reservedDebugCommands(), (std::vector<G>{stamina(1), stamina(2)}));
  c.setAfterTutorialGlobalLoaded(true);
  c.applyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()", "debugSetStamina(1)", "debugSetStamina(2)"}));
}

// The commands that never wait also leave the reload flag alone.
TEST(GlobalDebugHoldingTest, CommandsWithoutDataNeverWaitNorSetTheReloadFlag) {
  Client c;
  for (const G& command : {G{G::SetForceNews{}}, G{G::LoginBonusReset{3}}, G{G::LoginBonusGoAhead{"next"}},
                           G{G::Attention{AttentionDebugInput{AttentionDebugInput::SetAttentionPriorityScore{0.5, 2}}}}}) {
    c.send(command);
  }
  EXPECT_TRUE(c.reservedDebugCommands().empty());
  EXPECT_FALSE(c.shouldReload());
  EXPECT_EQ(c.requests(), (Requests{"debugSetForceNews()", "debugLoginBonusReset(3)", "debugLoginBonusGoAhead(next)",
                                    "debugSetAttentionPriorityScore(0.5,2)"}));
}

TEST(GlobalDebugRequestsTest, EachCommandsRequestsInOrder) {
  using I = ItemManipulateDebugInput;
  using K = CharacterManipulateDebugInput;
  const struct {
    G command;
    Requests expected;
  } cases[] = {
      {G::Quick{},
       {"debugPurchaseVmoney(0,100000)", "debugSetMana(Some(100000),Some(100000))", "debugSetHalfAllItem()",
        "debugAddAllCharacter()"}},
      {G::UserManipulate{U{U::SetMana{lang::Some(common::data::player::mana::FreeMana{5}), lang::None}}},
       {"debugSetMana(Some(5),None)"}},
      {G::UserManipulate{U{U::ChangeUserRankByFloat{12.25}}}, {"debugChangeUserRank(12,0.25)"}},
      {G::UserManipulate{U{U::ChangeUserRank{{40}}}}, {"debugChangeUserRank(40,0)"}},
      {G::QuestManipulate{Q{Q::UnleashChapter3{}}}, {"debugQuestClear(Single(Normal(3999999)))"}},
      {G::QuestManipulate{Q{Q::UnleashExChapter{{2}}}},
       {"debugQuestClear(Single(Normal(2999999)))", "debugQuestClear(Single(Ex(2999999)))"}},
      {G::QuestManipulate{Q{Q::UnleashTargetQuest{{1}, {2}, {3}}}}, {"debugSingleQuestAllClear(1002003)"}},
      {G::QuestManipulate{Q{Q::UnleashTargetExQuest{{4}, {5}, {6}}}}, {"debugQuestClear(Single(Ex(4005006)))"}},
      {G::QuestManipulate{Q{Q::InitTargetQuestCategory{{3}}}}, {"debugInitTargetQuestCategory(3)"}},
      {G::ItemManipulate{I{I::AddItem{{11}, 0}}}, {"debugAddItem(11,0)"}},
      {G::CharacterManipulate{K{K::LearnLevelAbilityById{{100101}}}}, {"debugLearnAllManaNodeByCharacterId(100101,true)"}},
      {G::CharacterManipulate{K{K::SetCharacterLevelByFloat{lang::None, {}, 10, false}}}, {"debugSetCharacterExp({})"}},
      {G::ClearCache{}, {"debugCacheFlush()"}},
      {G::SetTime{"2020-01-01 10:00:00"}, {"debugSetTime(2020-01-01 10:00:00)"}},
      {G::GetPremiumDailyBonus{"premium"}, {"debugPurchasePremiumLoginBonus(premium)"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(lang::show(k.command));
    Client c;
    c.load();
    c.send(k.command);
    EXPECT_EQ(c.requests(), k.expected);
  }
}

// The local changes are made at once, before any answer.
TEST(GlobalDebugRequestsTest, LocalChangesComeBeforeAnyAnswer) {
  using I = ItemManipulateDebugInput;
  Client c;
  auto player = c.load();
  c.send(G::ItemManipulate{I{I::DeleteEquipment{{7}}}});
  EXPECT_EQ(player->parties[0]->equipmentIds,
            (std::vector<lang::Option<master::generated::EquipmentId>>{lang::None, lang::Some(master::generated::EquipmentId{8}), lang::None}));
  EXPECT_EQ(c.requests(), (Requests{"debugDeleteEquipment(7)"}));
  c.send(G::ItemManipulate{I{I::DeleteAllEquipment{}}});
  EXPECT_EQ(player->parties[0]->equipmentIds, (std::vector<lang::Option<master::generated::EquipmentId>>(3, lang::None)));
  EXPECT_EQ(c.requests().back(), "debugDeleteAllEquipment()");
}

// Six slots from the ids (missing ones empty), the equipment emptied and
// the edited mark cleared, then the ordinary party edit; a party the player
// has not, or an empty leader, changes nothing and sends nothing.
TEST(GlobalDebugRequestsTest, SetPartyCharacterEditsThePartyThenQueuesThePartyEdit) {
  using K = CharacterManipulateDebugInput;
  using master::generated::CharacterId;
  {
    Client c;
    auto player = c.load();
    c.executeCharacterManipulate(K{K::SetPartyCharacter{{1}, {{101}, {102}, {103}, {104}}}});
    const auto& party = *player->parties[0];
    ASSERT_EQ(party.characters.size(), 3u);
    EXPECT_EQ(party.characters[2].get().id, CharacterId{103});
    EXPECT_EQ(party.unison_characters[0].get().id, CharacterId{104});
    EXPECT_TRUE(party.unison_characters[1].isNone());
    EXPECT_EQ(party.equipmentIds, (std::vector<lang::Option<master::generated::EquipmentId>>(3, lang::None)));
    EXPECT_FALSE(party.party_edited);
    EXPECT_EQ(c.answered, std::vector<std::string>{});
    c.frame(2);
    EXPECT_EQ(c.answered, std::vector<std::string>{"partyEdit"});
  }
  for (const auto& [party, ids, code] : {std::tuple{lang::Int{2}, std::vector<CharacterId>{{101}}, 2335},
                                         std::tuple{lang::Int{1}, std::vector<CharacterId>{}, 2330}}) {
    Client c;
    auto player = c.load();
    try {
      c.executeCharacterManipulate(K{K::SetPartyCharacter{{party}, ids}});
      ADD_FAILURE() << "no error";
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), code);
    }
    EXPECT_TRUE(player->parties[0]->party_edited);
    c.frame(2);
    EXPECT_TRUE(c.answered.empty());
  }
}

TEST(GlobalDebugRequestsTest, UnlockAllElementsNeedsAPlayer) {
  Client c;
  c.load();
  c.dropLoadedPlayer();
  try {
    c.execute(G::UnlockAllElements{});
    ADD_FAILURE() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2000);
  }
  EXPECT_TRUE(c.requests().empty());
}

// Then, on the character list's answer: the list merged, the learning, and
// the levels of every owned character (none here).
TEST(GlobalDebugRequestsTest, UnlockAllElementsRaisesTheAccountThenEveryCharacter) {
  Client c;
  c.load();
  c.send(G::UnlockAllElements{});
  c.frame(2);
  EXPECT_EQ(c.requests(), (Requests{"debugChangeUserRank(150,0)", "debugSetStamina(100)",
                                    "debugQuestClear(Single(Normal(1999999)))", "debugQuestClear(Single(Normal(2999999)))",
                                    "debugQuestClear(Single(Normal(3999999)))", "debugQuestClear(Single(Normal(4999999)))",
                                    "debugQuestClear(Single(Normal(5999999)))", "debugQuestClear(Single(Normal(6999999)))",
                                    "debugQuestClear(Single(Normal(7999999)))", "debugAddAllCharacter()",
                                    "debugGetCharacterList()", "debugLearnAllNodes(false)", "debugSetCharacterExp({})"}));
}

TEST(GlobalDebugRestartTest, RebootRestartsWithItsLog) {
  Client c;
  const reproduce::ReproduceLogEntry log = reproduce::ReproduceLogEntry::ReproduceLog{"a", "b"};
  c.send(G::Reboot{lang::Some(log)});
  c.send(G::Reboot{lang::None});
  ASSERT_EQ(c.restarts.size(), 2u);
  EXPECT_EQ(c.restarts[0], lang::Some(log));
  EXPECT_TRUE(c.restarts[1].isNone());
}

// The account deletion restarts only once the server has answered it: a
// restart at once would dispose the server client with the request still
// waiting in its queue (behind another request, or for a retry).
TEST(GlobalDebugRestartTest, DeleteUserWaitsForTheDeletionsAnswer) {
  Client c;
  c.send(G::DeleteUser{});
  c.frame(2);
  ASSERT_EQ(c.restarts.size(), 1u);
  EXPECT_TRUE(c.restarts[0].isNone());
  EXPECT_TRUE(c.deletionAnsweredAtRestart);
}

// A deletion the server does not confirm takes the server client's error
// path and restarts nothing: the account is still there.
TEST(GlobalDebugRestartTest, AnUnconfirmedDeletionRestartsNothing) {
  Client c;
  c.failNext("deleteUser");
  c.send(G::DeleteUser{});
  c.frame(2);
  EXPECT_EQ(std::count(c.answered.begin(), c.answered.end(), "deleteUser"), 1);
  EXPECT_TRUE(c.restarts.empty());
}

// A release configuration runs no developer command, whatever its source.
TEST(GlobalDebugReleaseTest, NothingRunsAndNothingIsHeld) {
  vztest::NoteCapture notes;
  Client c(false);
  c.load();
  for (const G& command : {G{G::Reboot{lang::Some(reproduce::ReproduceLogEntry{reproduce::ReproduceLogEntry::ReproduceLog{"a", "b"}})}},
                           G{G::DeleteUser{}}, G{G::AssetDelete{}}, stamina(9)}) {
    c.send(command);
  }
  c.reservedDebugCommands() = {stamina(3)};
  c.logicApplyReservedDebugCommands();
  c.frame(2);
  EXPECT_TRUE(c.requests().empty());
  EXPECT_TRUE(c.answered.empty());
  EXPECT_TRUE(c.restarts.empty());
  EXPECT_EQ(c.reservedDebugCommands(), (std::vector<G>{stamina(3)}));
  EXPECT_FALSE(c.shouldReload());
  std::size_t refused = 0;
  for (const auto& text : notes.texts()) refused += text.find("refused: developer configurations only") != std::string::npos;
  EXPECT_EQ(refused, 4u);
}

}  // namespace
}  // namespace vavuzav::context::debug
