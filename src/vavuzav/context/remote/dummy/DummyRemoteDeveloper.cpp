// The developer commands the fake server applies to its player, each
// answered like an operation: the common block of what it changed (the
// client's player takes it as from a server), or the failure with its
// code, changing nothing. Every one is also kept among the developer
// requests. The others are only kept (DummyRemoteNeutral.cpp).
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/request/DebugAddAllCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByGachaIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddItemRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionCompleteRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteItemRequest.hpp"
#include "vavuzav/remote/request/DebugPurchaseVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugSetBondTokenRequest.hpp"
#include "vavuzav/remote/request/DebugSetBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetBossBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetFullAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetHalfAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetManaRequest.hpp"
#include "vavuzav/remote/request/DebugSetPooledExpRequest.hpp"
#include "vavuzav/remote/request/DebugSetRecuritMedalRequest.hpp"
#include "vavuzav/remote/request/DebugSetStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugSetStarCrumbRequest.hpp"
#include "vavuzav/remote/request/DebugSetVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugSpendAllStaminaRequest.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

using lang::Int;

// The master data's answers for a table the loading did not bring, and
// for one its catalogue has no path for.
constexpr Int kTableNotLoaded = 8013;
constexpr Int kNoMasterPath = 8014;

}  // namespace

// Draws one id from a run of consecutive character ids and adds that character at once. The upper
// argument is the count less one, so the id never passes the last of the run: with a count of 10
// the largest offset is 9. The generator is the one the box gacha and the invitation check use, so
// each draw here shifts their later results.
lang::Int DummyRemote::drawCharacter() {
  const Int id = DummyRemoteWorld::kGachaFirstCharacterId +
                 random_->randomRange(0, DummyRemoteWorld::kGachaCharacterCount - 1);
  addCharacter(id);
  return id;
}

// --- The account.

void DummyRemote::debugSetVmoney(Int free, Int paid) {
  // Recorded before the answer is set up, so the request is kept even when applying it fails. The
  // commands below share this shape: record the call, fill the request where it has fields, then
  // hand answerBlock the change to make and the request's body.
  recordDeveloperRequest("debugSetVmoney", free, paid);
  ::vavuzav::remote::request::DebugSetVmoneyRequest request;
  request.free_virtual_money = free;
  request.paid_virtual_money = paid;
  answerBlock("debugSetVmoney", [this, free, paid] { player_->setVirtualMoney(free, paid); },
              lang::Some(requestBody(request)));
}

// Bought stones: added under the cap, as a purchase adds them.
void DummyRemote::debugPurchaseVmoney(Int free, Int paid) {
  recordDeveloperRequest("debugPurchaseVmoney", free, paid);
  ::vavuzav::remote::request::DebugPurchaseVmoneyRequest request;
  request.free = free;
  request.paid = paid;
  // The order of the arguments turns round here: addVirtualMoney takes paid first, while
  // setVirtualMoney and this command take free first. Both are plain integers, so the compiler
  // would not notice a swap.
  answerBlock("debugPurchaseVmoney", [this, free, paid] { player_->addVirtualMoney(paid, free); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSetMana(const lang::Option<Int>& free, const lang::Option<Int>& paid) {
  recordDeveloperRequest("debugSetMana", free, paid);
  ::vavuzav::remote::request::DebugSetManaRequest request;
  request.free_mana = free;
  request.paid_mana = paid;
  // The parameters are references, but the capture copies the two options, so the callback does
  // not depend on the caller's objects. An absent side is passed on as absent, not turned into 0.
  answerBlock("debugSetMana", [this, free, paid] { player_->setMana(free, paid); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSetStamina(Int stamina) {
  recordDeveloperRequest("debugSetStamina", stamina);
  ::vavuzav::remote::request::DebugSetStaminaRequest request;
  request.stamina = stamina;
  answerBlock("debugSetStamina", [this, stamina] { player_->setStamina(stamina); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSpendAllStamina() {
  recordDeveloperRequest("debugSpendAllStamina");
  ::vavuzav::remote::request::DebugSpendAllStaminaRequest request;
  // Spending everything is the same change as debugSetStamina with 0.
  answerBlock("debugSpendAllStamina", [this] { player_->setStamina(0); }, lang::Some(requestBody(request)));
}

void DummyRemote::debugSetStarCrumb(Int n) {
  recordDeveloperRequest("debugSetStarCrumb", n);
  ::vavuzav::remote::request::DebugSetStarCrumbRequest request;
  request.star_crumb = n;
  answerBlock("debugSetStarCrumb", [this, n] { player_->setStarCrumb(n); }, lang::Some(requestBody(request)));
}

void DummyRemote::debugSetRecuritMedal(Int n) {
  recordDeveloperRequest("debugSetRecuritMedal", n);
  ::vavuzav::remote::request::DebugSetRecuritMedalRequest request;
  request.recurit_medal = n;
  answerBlock("debugSetRecuritMedal", [this, n] { player_->setRecuritMedal(n); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSetBondToken(Int n) {
  recordDeveloperRequest("debugSetBondToken", n);
  ::vavuzav::remote::request::DebugSetBondTokenRequest request;
  request.bond_token = n;
  answerBlock("debugSetBondToken", [this, n] { player_->setBondToken(n); }, lang::Some(requestBody(request)));
}

void DummyRemote::debugSetBoostPoint(Int n) {
  recordDeveloperRequest("debugSetBoostPoint", n);
  ::vavuzav::remote::request::DebugSetBoostPointRequest request;
  request.boost_point = n;
  answerBlock("debugSetBoostPoint", [this, n] { player_->setBoostPoint(n); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSetBossBoostPoint(Int n) {
  recordDeveloperRequest("debugSetBossBoostPoint", n);
  ::vavuzav::remote::request::DebugSetBossBoostPointRequest request;
  request.boss_boost_point = n;
  answerBlock("debugSetBossBoostPoint", [this, n] { player_->setBossBoostPoint(n); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugSetPooledExp(Int n) {
  recordDeveloperRequest("debugSetPooledExp", n);
  ::vavuzav::remote::request::DebugSetPooledExpRequest request;
  request.pooled_experience = n;
  answerBlock("debugSetPooledExp", [this, n] { player_->setPooledExperience(n); },
              lang::Some(requestBody(request)));
}

// --- Missions: the fake keeps no mission progress; completing them sends
// their reward to the present box, and the answer says a present arrived.

void DummyRemote::debugChangeMissionComplete(const std::string& missions) {
  recordDeveloperRequest("debugChangeMissionComplete", missions);
  ::vavuzav::remote::request::DebugChangeMissionCompleteRequest request;
  request.p1 = missions;
  // The callback does not take the missions text: one mail with the same reward is sent whatever
  // the text names, and the text itself only reaches the record and the request body.
  answerBlock("debugChangeMissionComplete", [this] {
    ::vavuzav::remote::mail::Mail mail;
    mail.create_time = common::time::JapanStandardTimeString{DummyRemoteWorld::kServerTime};
    mail.receive_time = common::time::JapanStandardTimeString::empty();
    mail.subject = lang::Some(std::string(DummyRemoteWorld::kMissionMailSubject));
    mail.description = lang::Some(std::string(DummyRemoteWorld::kMissionMailDescription));
    // The mail takes the current number and the counter moves on by one, so two commands in a row
    // give neighbouring ids and no id is used twice here.
    mail.id = {nextMailId_++};
    mail.number = DummyRemoteWorld::kMissionRewardStones;
    mail.type = {common::data::mail::MailTools::FREE_VIRTUAL_MONEY};
    mails_.push_back(std::move(mail));
    // Raised only once the mail is in the box, so the notice has a present behind it.
    mailArrived_ = true;
  }, lang::Some(requestBody(request)));
}

// --- Items: every item of the item table (the items held when the
// loading brought none), at its maximum count or half of it.

std::vector<std::pair<Int, Int>> DummyRemote::itemMaxCounts() const {
  // Gives pairs of item id and maximum count. A table that loads is returned from inside the try,
  // even when it has no rows; the held items are used only when there is no master data or the
  // table is missing.
  std::vector<std::pair<Int, Int>> out;
  if (logicAssets_) {
    try {
      const auto& rows = logicAssets_->getMasterTable<common::data::item::ItemTable>()->get_data();
      for (const Int id : rows.rawKeys()) out.emplace_back(id, rows.get(id)->max_count);
      return out;
    } catch (const error::ClientError& e) {
      // Only a missing table leads on to the held items. Another error code is thrown on, so that
      // a real failure is not answered as if the table were merely absent.
      if (e.code() != kTableNotLoaded && e.code() != kNoMasterPath) throw;
    }
  }
  // The held count is not used: the maximum comes from caps_, and an item the player does not hold
  // is not in this list.
  for (const auto& [id, count] : save_->items) out.emplace_back(id.value, caps_->itemMaxCount(id.value));
  return out;
}

void DummyRemote::debugSetFullAllItem() {
  recordDeveloperRequest("debugSetFullAllItem");
  ::vavuzav::remote::request::DebugSetFullAllItemRequest request;
  answerBlock("debugSetFullAllItem", [this] {
    // The loop runs over a list of its own and not over save_->items, so changing the counts on
    // the way cannot disturb it.
    for (const auto& [id, max] : itemMaxCounts()) player_->setItemCount(id, max);
  }, lang::Some(requestBody(request)));
}

void DummyRemote::debugSetHalfAllItem() {
  recordDeveloperRequest("debugSetHalfAllItem");
  ::vavuzav::remote::request::DebugSetHalfAllItemRequest request;
  answerBlock("debugSetHalfAllItem", [this] {
    for (const auto& [id, max] : itemMaxCounts()) {
      // The division is done in double, so an odd maximum keeps its half until it is rounded down:
      // 99 gives 49.5 and then 49, and a maximum of 1 gives 0.
      player_->setItemCount(id, common::math::tolerantFloor(static_cast<double>(max) / 2));
    }
  }, lang::Some(requestBody(request)));
}

void DummyRemote::debugAddItem(Int itemId, Int n) {
  recordDeveloperRequest("debugAddItem", itemId, n);
  ::vavuzav::remote::request::DebugAddItemRequest request;
  request.item_id = itemId;
  request.p2 = n;
  answerBlock("debugAddItem", [this, itemId, n] { player_->addItem(itemId, n); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugDeleteItem(Int itemId) {
  recordDeveloperRequest("debugDeleteItem", itemId);
  ::vavuzav::remote::request::DebugDeleteItemRequest request;
  request.item_id = itemId;
  answerBlock("debugDeleteItem", [this, itemId] { player_->deleteItem(itemId); },
              lang::Some(requestBody(request)));
}

void DummyRemote::debugDeleteAllItem() {
  recordDeveloperRequest("debugDeleteAllItem");
  ::vavuzav::remote::request::DebugDeleteAllItemRequest request;
  answerBlock("debugDeleteAllItem", [this] {
    // The ids are copied out first, because deleting an item while walking save_->items could
    // invalidate the iterator in use. With nothing held both loops do nothing, and the command
    // still succeeds.
    std::vector<Int> held;
    for (const auto& [id, count] : save_->items) held.push_back(id.value);
    for (const Int id : held) player_->deleteItem(id);
  }, lang::Some(requestBody(request)));
}

// --- Characters.

void DummyRemote::debugAddCharacterByCharacterId(Int characterId) {
  recordDeveloperRequest("debugAddCharacterByCharacterId", characterId);
  ::vavuzav::remote::request::DebugAddCharacterByCharacterIdRequest request;
  request.character_id = characterId;
  // There is no check with owns here: a character already owned goes to addCharacter as well,
  // whereas debugAddAllCharacter passes over it.
  answerBlock("debugAddCharacterByCharacterId", [this, characterId] { addCharacter(characterId); },
              lang::Some(requestBody(request)));
}

// Every character of the character table not yet owned joins (an owned
// one keeps its stack); without the table there is none to give.
void DummyRemote::debugAddAllCharacter() {
  recordDeveloperRequest("debugAddAllCharacter");
  ::vavuzav::remote::request::DebugAddAllCharacterRequest request;
  answerBlock("debugAddAllCharacter", [this] {
    // A plain return changes nothing but counts as success; a failure would have to be thrown.
    if (!logicAssets_) return;
    std::vector<Int> ids;
    try {
      ids = logicAssets_->getMasterTable<common::data::character::CharacterTable>()->get_data().rawKeys();
    } catch (const error::ClientError& e) {
      // With the table missing, ids stays empty and the loop below adds no one; other errors are
      // thrown before any character has been added.
      if (e.code() != kTableNotLoaded && e.code() != kNoMasterPath) throw;
    }
    for (const Int id : ids) {
      if (!owns(id)) addCharacter(id);
    }
  }, lang::Some(requestBody(request)));
}

// One free draw of the banner: a banner the gacha table lacks fails as
// the table's lookup does; the character comes from the fake's lineup.
void DummyRemote::debugAddCharacterByGachaId(Int gachaId) {
  recordDeveloperRequest("debugAddCharacterByGachaId", gachaId);
  ::vavuzav::remote::request::DebugAddCharacterByGachaIdRequest request;
  request.gacha_id = gachaId;
  answerBlock("debugAddCharacterByGachaId", [this, gachaId] {
    // The lookup's result is dropped, as it is called only for the error it throws on an unknown
    // banner. It has to come before drawCharacter, so that a failure neither adds a character nor
    // uses up a random number. Without master data the check is skipped and any gachaId draws. The
    // id has no influence on which character comes.
    if (logicAssets_) common::data::gacha::GachaRepository(logicAssets_).getGachaLogic(master::generated::GachaId{gachaId});
    drawCharacter();
  }, lang::Some(requestBody(request)));
}

}  // namespace vavuzav::context::remote::dummy
