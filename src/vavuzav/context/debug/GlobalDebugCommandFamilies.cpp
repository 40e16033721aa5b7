// The player-data command families: each command hands its requests to the
// server client in order and returns without waiting for an answer. Five
// also change the client's own state at once, before any answer:
// InitUserQuest, InitTargetQuestCategory (tower dungeon), DeleteEquipment,
// DeleteAllEquipment and SetPartyCharacter.
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInput.hpp"
#include "vavuzav/context/debug/DebugCommandRules.hpp"
#include "vavuzav/context/debug/FollowFollowerManipulateDebugInput.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/debug/ItemManipulateDebugInput.hpp"
#include "vavuzav/context/debug/KindIs.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/debug/ShopManipulateDebugInput.hpp"
#include "vavuzav/context/debug/TutorialManipulateDebugInput.hpp"
#include "vavuzav/context/debug/UserManipulateDebugInput.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"

namespace vavuzav::context::debug {

namespace {

using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleQuestIdKind;
using master::generated::CharacterId;

// The tower-dungeon event quests' category.
constexpr lang::Int kTowerDungeonEventQuest = 20;
// The main quests' category in the player's quest progress.
constexpr lang::Int kMainQuest = 1;

// Unwraps the number inside an optional typed value; None stays None, so the request can still
// tell an absent value from zero.
template <class V>
lang::Option<lang::Int> raw(const lang::Option<V>& v) {
  return v.map([](const V& x) { return lang::Int{x.value}; });
}

// Wraps a plain id as a single normal quest, the form debugQuestClear takes. The id is not checked
// here.
QuestIdGroupKind mainQuest(lang::Int id) {
  return QuestIdGroupKind::Single{SingleQuestIdKind{SingleQuestIdKind::Normal{{id}}}};
}

// The Ex counterpart of mainQuest: the number alone does not say which kind of quest it names, so
// the wrapper must be chosen to match.
QuestIdGroupKind exQuest(lang::Int id) {
  return QuestIdGroupKind::Single{SingleQuestIdKind{SingleQuestIdKind::Ex{{id}}}};
}

}  // namespace

// The visit compiles this body once per constructor, and if constexpr keeps only the matching
// branch, so each branch may use fields the other commands lack. Commands with one argument carry
// it in value, whose own value is the bare number wherever the argument is a wrapper type.
void GlobalDebugCommandInterpreter::executeUserManipulate(const UserManipulateDebugInput& command) {
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    using U = UserManipulateDebugInput;
    auto& r = *remote;
    if constexpr (is<C, U::PurchaseVmoney>) {
      r.debugPurchaseVmoney(c.p0.value, c.p1.value);
    } else if constexpr (is<C, U::SetVmoney>) {
      r.debugSetVmoney(c.p0.value, c.p1.value);
    } else if constexpr (is<C, U::SetMana>) {
      // Both amounts are optional and are passed on as such, None included.
      r.debugSetMana(raw(c.p0), raw(c.p1));
    } else if constexpr (is<C, U::SetStarCrumb>) {
      r.debugSetStarCrumb(c.value.value);
    } else if constexpr (is<C, U::SetRecuritMedal>) {
      r.debugSetRecuritMedal(c.value.value);
    } else if constexpr (is<C, U::SetBondToken>) {
      r.debugSetBondToken(c.value.value);
    } else if constexpr (is<C, U::SetStamina>) {
      r.debugSetStamina(c.value.value);
    } else if constexpr (is<C, U::SpendAllStamina>) {
      r.debugSpendAllStamina();
    } else if constexpr (is<C, U::SetBoostPoint>) {
      r.debugSetBoostPoint(c.value.value);
    } else if constexpr (is<C, U::SetBossBoostPoint>) {
      r.debugSetBossBoostPoint(c.value.value);
    } else if constexpr (is<C, U::SetPooledExp>) {
      r.debugSetPooledExp(c.value.value);
    } else if constexpr (is<C, U::DeleteGachaData>) {
      r.debugDeleteGachaData(c.value.value);
    } else if constexpr (is<C, U::ChangeUserRank>) {
      // A whole rank uses the same request as a fractional one, with 0 as the fraction.
      r.debugChangeUserRank(c.value.value, 0);
    } else if constexpr (is<C, U::ChangeUserRankByFloat>) {
      // A rank of 12.75 is sent as 12 and 0.75.
      const auto [whole, fraction] = DebugCommandRules::splitRank(c.value);
      r.debugChangeUserRank(whole, fraction);
    } else if constexpr (is<C, U::SetMissionComplete>) {
      r.debugChangeMissionComplete(c.value);
    } else if constexpr (is<C, U::SetMissionProgress>) {
      r.debugChangeMissionProgress(c.p0, c.p1, c.p2);
    } else if constexpr (is<C, U::DeleteMissionRewardHistory>) {
      r.debugDeleteMissionRewardHistory(c.p0, c.p1);
    } else if constexpr (is<C, U::InitBoxGacha>) {
      r.debugInitBoxGacha(c.p0.value, c.p1.value);
    } else if constexpr (is<C, U::InitSpecialTicket>) {
      r.debugInitSpecialTicket(c.value.value);
    } else if constexpr (is<C, U::ChangeDailyChallengePoint>) {
      r.debugChangeUserDailyChallengePoint(c.p0.value, c.p1);
    } else {
      // The closing branch takes SetAccountType and nothing else: a new user command without its
      // own branch stops the build instead of being sent as an account type.
      static_assert(is<C, U::SetAccountType>, "every user command is run");
      r.debugSetAccountType(c.value);
    }
  });
}

// A run-time chain instead of a visit. Its last branch reads the command as ResetTriggered without
// testing for it, so a further constructor needs its own branch above that one.
void GlobalDebugCommandInterpreter::executeTutorialManipulate(const TutorialManipulateDebugInput& command) {
  using T = TutorialManipulateDebugInput;
  if (command.is<T::SkipTutorial>()) {
    remote->debugTutorialClear();
  } else if (const auto* step = command.getIf<T::StartTutorialStep>()) {
    remote->debugTutorialSetStep(step->value.value);
  } else if (command.is<T::ResetAll>()) {
    remote->debugTutorialReset();
  } else {
    remote->debugTriggeredTutorialReset(command.as<T::ResetTriggered>().value.value);
  }
}

// Handles the seven fixed chapter commands by their index and the rest by type. The fixed ones
// carry no chapter argument; their position in the enumeration is the chapter number.
void GlobalDebugCommandInterpreter::executeQuestManipulate(const QuestManipulateDebugInput& command) {
  using Q = QuestManipulateDebugInput;
  // UnleashChapter1 .. UnleashChapter7 are constructors 1 .. 7.
  const std::size_t index = command.index();
  // UnleashChapter3 has index 3 and so clears up to the last quest of main chapter 3. Index 0 and
  // those above 7 go on to the visit. Reordering the constructors would silently change which
  // chapter is unleashed.
  if (index >= 1 && index <= 7) {
    remote->debugQuestClear(mainQuest(getLastQuestOfMainChapter(static_cast<lang::Int>(index))));
    return;
  }
  // This chain ends without the closing assertion of the other visits, because the seven chapter
  // types are still compiled through it and match no branch.
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    auto& r = *remote;
    if constexpr (is<C, Q::InitUserQuest>) {
      r.debugInitUserQuest();
      // The local stage progress, chapter progress, current quest and last selections are cleared
      // together, so that no selection is left pointing at progress that has been wiped.
      auto misc = globalLogic->getMiscData();
      misc.clearAllMainStageProgress();
      misc.clearAllExStageProgress();
      misc.setMainChapterProgress(lang::None);
      const auto player = globalLogic->get_player();
      // Erases only the main quest category; progress of other categories stays in the save data
      // held in memory.
      player->saveData->questProgress.erase(common::data::quest::common::QuestCategory{kMainQuest});
      player->applyCurrentSingleQuest(lang::None);
      misc.clearAllLastSelectedMainStage();
      misc.clearAllLastSelectedExStage();
    } else if constexpr (is<C, Q::UnleashMainChapter>) {
      r.debugQuestClear(mainQuest(getLastQuestOfMainChapter(c.value.value)));
    } else if constexpr (is<C, Q::UnleashExChapter>) {
      // Two requests for one chapter number, the main quests first and then the Ex quests, each
      // wrapped as its own kind.
      r.debugQuestClear(mainQuest(getLastQuestOfMainChapter(c.value.value)));
      r.debugQuestClear(exQuest(getLastQuestOfExChapter(c.value.value)));
    } else if constexpr (is<C, Q::UnleashTargetQuest>) {
      // This request takes the bare composite id, while the Ex command below wraps its id in a
      // quest group first.
      r.debugSingleQuestAllClear(common::data::quest::id::QuestMultipliedIdTools::createWithStageNode(
          c.p0.value, c.p1.value, c.p2.value));
    } else if constexpr (is<C, Q::UnleashTargetExQuest>) {
      r.debugQuestClear(exQuest(common::data::quest::id::QuestMultipliedIdTools::createWithStageNode(
          c.p0.value, c.p1.value, c.p2.value)));
    } else if constexpr (is<C, Q::QuestClear>) {
      r.debugQuestClear(c.value);
    } else if constexpr (is<C, Q::UpdateDrawnRandomQuest>) {
      r.debugSetUserDrawnQuest(c.p0.value, c.p1.value, c.p2.value);
    } else if constexpr (is<C, Q::InitTargetQuestCategory>) {
      r.debugInitTargetQuestCategory(c.value.value);
      // Tower dungeon is the one category with local animation records to drop; for other
      // categories the request is all that happens.
      if (c.value.value == kTowerDungeonEventQuest) {
        globalLogic->getMiscData().deleteAllTowerDungeonPlayedFirstProgressAnimationData();
      }
    } else if constexpr (is<C, Q::RankingEventSetRecord>) {
      r.debugRankingEventSetRecord(c.p0.value, c.p1.value, c.p2, c.p3);
    } else if constexpr (is<C, Q::RankingEventRecordClear>) {
      r.debugRankingEventRecordClear(c.p0.value, c.p1.value);
    } else if constexpr (is<C, Q::RankingEventSetResultRecord>) {
      r.debugRankingEventSetResultRecord(c.p0.value, c.p1.value, c.p2, c.p3);
    } else if constexpr (is<C, Q::RankingEventResetRewardReceive>) {
      r.debugRankingEventResetRewardReceive(c.p0.value, c.p1.value);
    }
    // The seven chapter commands were sent above.
  });
}

// Most item commands are a single request. The two that delete equipment first take it out of the
// player's parties, so the local parties no longer refer to it by the time the deletion is sent.
void GlobalDebugCommandInterpreter::executeItemManipulate(const ItemManipulateDebugInput& command) {
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    using I = ItemManipulateDebugInput;
    auto& r = *remote;
    if constexpr (is<C, I::SetFullAllItem>) {
      r.debugSetFullAllItem();
    } else if constexpr (is<C, I::SetHalfAllItem>) {
      r.debugSetHalfAllItem();
    } else if constexpr (is<C, I::AddItem>) {
      r.debugAddItem(c.p0.value, c.p1);
    } else if constexpr (is<C, I::DeleteItem>) {
      r.debugDeleteItem(c.value.value);
    } else if constexpr (is<C, I::DeleteAllItem>) {
      r.debugDeleteAllItem();
    } else if constexpr (is<C, I::AddAllEquipment>) {
      r.debugAddAllEquipment();
    } else if constexpr (is<C, I::AddAllEquipmentWithLevelMax>) {
      r.debugAddAllEquipmentWithLevelMax();
    } else if constexpr (is<C, I::SetFullAllEquipment>) {
      r.debugSetFullAllEquipment();
    } else if constexpr (is<C, I::AddEquipmentByEquipmentId>) {
      r.debugAddEquipmentByEquipmentId(c.p0.value, c.p1.value, c.p2.value);
    } else if constexpr (is<C, I::DeleteEquipment>) {
      // Only the save data in memory: no party edit is sent for it.
      for (const auto& party : globalLogic->get_player()->getParties()) party->removeEquipmentById(c.value);
      // Sent once, after the loop over the parties, and also when no party held the equipment.
      r.debugDeleteEquipment(c.value.value);
    } else {
      // Keeps the last branch, which empties equipment from the parties, from catching a newly
      // added command.
      static_assert(is<C, I::DeleteAllEquipment>, "every item command is run");
      // Clears the equipment of each party instead of looking for one id, since none of it will
      // remain.
      for (const auto& party : globalLogic->get_player()->getParties()) party->applyAllEquipmentsRemove();
      r.debugDeleteAllEquipment();
    }
  });
}

// Most commands here are one request. The two level commands first work out a table of experience
// per character, and SetPartyCharacter changes the local party and then sends what that party
// holds.
void GlobalDebugCommandInterpreter::executeCharacterManipulate(const CharacterManipulateDebugInput& command) {
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    using K = CharacterManipulateDebugInput;
    auto& r = *remote;
    if constexpr (is<C, K::AddAllCharacter>) {
      r.debugAddAllCharacter();
    } else if constexpr (is<C, K::DeleteAllCharacter>) {
      r.debugDeleteAllCharacter();
    } else if constexpr (is<C, K::AddCharacterById>) {
      r.debugAddCharacterByCharacterId(c.value.value);
    } else if constexpr (is<C, K::AddCharacterByGachaId>) {
      r.debugAddCharacterByGachaId(c.value.value);
    } else if constexpr (is<C, K::AddCharacterByRarity>) {
      r.debugAddCharacterByCharacterRarity(c.value.value);
    } else if constexpr (is<C, K::DeleteCharacterById>) {
      r.debugDeleteCharacter(c.value.value);
    } else if constexpr (is<C, K::LearnAllAbilityById>) {
      // The LearnAll commands pass false and the LearnLevel commands true, so two requests serve
      // four commands: one for a single character, one for all of them.
      r.debugLearnAllManaNodeByCharacterId(c.value.value, false);
    } else if constexpr (is<C, K::LearnAllAbility>) {
      r.debugLearnAllNodes(false);
    } else if constexpr (is<C, K::LearnLevelAbilityById>) {
      r.debugLearnAllManaNodeByCharacterId(c.value.value, true);
    } else if constexpr (is<C, K::LearnLevelAbility>) {
      r.debugLearnAllNodes(true);
    } else if constexpr (is<C, K::SetCharacterLevelByFloat>) {
      const auto player = globalLogic->get_player();
      // A copy, because the command is const and the members of a party may be added to the list.
      std::vector<CharacterId> targets = c.p1;
      // The party is optional and adds to the listed characters instead of replacing them. Its
      // empty slots are skipped.
      if (c.p0.isSome()) {
        for (const auto& slot : player->getParty(c.p0.get())->get_allCharacterIds()) {
          if (slot.isSome()) targets.push_back(slot.get());
        }
      }
      // Keyed by character id, so a character both listed and in the party is sent once, with the
      // same experience either way.
      std::map<lang::Int, lang::Int> experiences;
      for (const auto& id : targets) {
        const auto owned = player->getOwnedCharacter(id);
        // The lambda refers to owned, a local of this loop pass, so levels must not be kept beyond
        // it; experienceAtLevel uses it at once.
        DebugCommandRules::CharacterLevels levels{owned->get_maxLevelCap(), owned->get_currentMaxExperience(),
                                                  [&owned](lang::Int level) {
                                                    return owned->levelLogic.getLowestExperienceByLevel(level);
                                                  }};
        // An error thrown for one character, such as ClientError 2269, leaves the loop before the
        // request, so nothing is sent for the others either.
        experiences[id.value] = DebugCommandRules::experienceAtLevel(c.p2, c.p3, levels);
      }
      r.debugSetCharacterExp(experiences);
    } else if constexpr (is<C, K::SetCharacterLevelOriginMax>) {
      const auto assets = globalLogic->getLogicAssets();
      std::map<lang::Int, lang::Int> experiences;
      // Reads each character's original level cap from the logic assets by id alone, so unlike the
      // command above it does not look up the player's owned character.
      for (const auto& id : c.value) {
        experiences[id.value] = common::data::character::GeneralCharacterLogic(id.value, assets).get_originLevelCapExperience();
      }
      r.debugSetCharacterExp(experiences);
    } else if constexpr (is<C, K::SetCharacterStackById>) {
      r.debugSetCharacterStack(c.p0.value, c.p1.value);
    } else if constexpr (is<C, K::SetAllCharacterStack>) {
      r.debugSetAllOwnedCharacterStack(c.value.value);
    } else if constexpr (is<C, K::ChangeSelectedParty>) {
      r.debugChangeSelectedParty(c.value.value);
    } else {
      static_assert(is<C, K::SetPartyCharacter>, "every character command is run");
      // Six slots: three main, three unison; ids past the sixth are
      // dropped and missing ones leave their slots empty.
      std::vector<lang::Option<CharacterId>> slots;
      // With four ids, slots 0 to 3 are filled and 4 and 5 stay empty: three main characters and
      // one unison character in the first position.
      for (std::size_t i = 0; i < 6; ++i) {
        slots.push_back(i < c.p1.size() ? lang::Option<CharacterId>(lang::Some(c.p1[i])) : lang::None);
      }
      ::vavuzav::remote::party::PartyInfo info;
      info.party_id = c.p0;
      info.character_ids.assign(slots.begin(), slots.begin() + 3);
      info.unison_character_ids.assign(slots.begin() + 3, slots.end());
      // One empty entry per main slot: the command sets characters only and names no equipment.
      info.equipment_ids.assign(3, lang::None);
      info.party_edited = false;
      const auto player = globalLogic->get_player();
      // Checked whole first (a virtual party 2335, an empty leader 2330):
      // nothing changes and nothing is sent when it is refused.
      player->updatePartyInfo(lang::Some(info));
      // Read after the update, so that the request is built from what the party now holds and not
      // from the values put together above.
      const auto& stored = *player->getParty(c.p0)->saveData;
      ::vavuzav::remote::party::PartyInfo request;
      request.party_id = c.p0;
      // Mapping inside the option keeps an empty slot empty, so the remaining characters stay in
      // their positions.
      for (const auto& slot : stored.characters) request.character_ids.push_back(slot.map([](const auto& s) { return s.id; }));
      for (const auto& slot : stored.unison_characters) {
        request.unison_character_ids.push_back(slot.map([](const auto& s) { return s.id; }));
      }
      request.equipment_ids = stored.equipmentIds;
      // Takes the stored flag, not the false that was put into info.
      request.party_edited = stored.party_edited;
      r.partyEdit({request});
    }
  });
}

// ResetShopHistory is one request and returns early; any other shop command falls through to the
// treasure-shop loop.
void GlobalDebugCommandInterpreter::executeShopManipulate(const ShopManipulateDebugInput& command) {
  using S = ShopManipulateDebugInput;
  if (const auto* reset = command.getIf<S::ResetShopHistory>()) {
    remote->debugResetShopHistory(reset->p0.value, reset->p1);
    return;
  }
  // One request per treasure-shop product, in the table's key order.
  const auto assets = globalLogic->getLogicAssets();
  // The keys come from the client's own master table, so an empty table sends nothing.
  for (const lang::Int key : assets->getMasterTable<common::data::shop::TreasureShopTable>()->get_data().keys()) {
    remote->debugResetUserMerchantHistory(key);
  }
}

// Each command passes its value on unchanged. The last branch assumes AddMutualFollowers without
// testing for it, so a new constructor needs a branch before it.
void GlobalDebugCommandInterpreter::executeFollowFollowerManipulate(const FollowFollowerManipulateDebugInput& command) {
  using F = FollowFollowerManipulateDebugInput;
  if (const auto* follows = command.getIf<F::AddFollows>()) {
    remote->debugAddFollows(follows->value);
  } else if (const auto* followers = command.getIf<F::AddFollowers>()) {
    remote->debugAddFollowers(followers->value);
  } else {
    remote->debugAddMutualFollowers(command.as<F::AddMutualFollowers>().value);
  }
}

}  // namespace vavuzav::context::debug
