// The fake server's draws and goods: gacha draws (characters from its
// lineup by its seeded generator), shop purchases, the store's item list,
// item sale and use, a character's over-limit and an equipment upgrade,
// each on the fake player. Apart from DummyRemote.cpp: their requests and
// outcomes are only needed here.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "lang/Int.hpp"
#include "lang/IntSaturate.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterOverLimitRemoteInput.hpp"
#include "vavuzav/remote/equipment/upgrade/EquipmentUpgradeRemoteInput.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListResponse.hpp"
#include "vavuzav/remote/request/CharacterOverLimitRequest.hpp"
#include "vavuzav/remote/request/EquipmentUpgradeRequest.hpp"
#include "vavuzav/remote/request/GachaExecRequest.hpp"
#include "vavuzav/remote/request/ItemSellRequest.hpp"
#include "vavuzav/remote/request/ItemUseItemRequest.hpp"
#include "vavuzav/remote/request/PaymentItemListRequest.hpp"
#include "vavuzav/remote/request/ShopBuyRequest.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {

// --- Gacha.

void DummyRemote::gachaExec(const HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance,
                            lang::Int gachaId, lang::Int drawKind, lang::Int paymentType) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  ::vavuzav::remote::request::GachaExecRequest request;
  // The gacha id and payment type reach only the request body. The draw works from drawKind alone,
  // so each gacha id draws from the same run of characters at the same price.
  request.gacha_id = gachaId;
  request.draw_kind = drawKind;
  request.payment_type = paymentType;
  answer<Out>(entrance, "gachaExec", [this, drawKind] {
    // Just kGachaTenDrawKind gives 10 draws; a kind the world does not know falls to the other
    // branch and counts as a single draw.
    const lang::Int draws = drawKind == DummyRemoteWorld::kGachaTenDrawKind ? 10 : 1;
    // Charged once for the whole request, before the generator is used: ten draws cost ten times
    // kGachaPrice, with no discount. If this call throws, no character has been added and the
    // random sequence has not moved.
    player_->consumeVirtualMoney(DummyRemoteWorld::kGachaPrice * draws);
    Out::GachaExec g;
    for (lang::Int i = 0; i < draws; ++i) {
      // The lineup is an offset from kGachaFirstCharacterId, so its ids have to be consecutive. A
      // gap in them would let the generator name a character that does not exist.
      const lang::Int id = DummyRemoteWorld::kGachaFirstCharacterId +
                           random_->randomRange(0, DummyRemoteWorld::kGachaCharacterCount - 1);
      // Asked before addCharacter, since afterwards the character is owned in either case. When a
      // ten-draw brings the same unowned character twice, the first draw finds it new and the
      // second does not, so p2 names it once while p1 has both draws.
      const bool isNew = !owns(id);
      addCharacter(id);
      ::vavuzav::remote::gacha::GachaDrawData d;
      d.character_id = ::vavuzav::master::generated::CharacterId{id};
      // Read after addCharacter, which has to have put the character into the save: at() fails on
      // a missing id. The count is copied into this draw's entry, so a later duplicate in the same
      // ten-draw leaves it as it was.
      d.entry_count = save_->characters.at(::vavuzav::master::generated::CharacterId{id})->entry_count;
      // A second number is taken from the same generator for each draw, after the character's. One
      // more call or another order here would change which characters a given seed brings from the
      // next draw on.
      d.seed = random_->randomRange(0, 0x7fffffff);
      g.p1.push_back(d);
      if (isNew) g.p2.push_back(::vavuzav::master::generated::CharacterId{id});
    }
    return Out{std::move(g)};
  }, lang::Some(requestBody(request)));
}

// --- Shop and items.

void DummyRemote::shopBuy(const HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance,
                          const ::vavuzav::common::data::shop::ProductIdKind& product, lang::Int number) {
  using Out = ::vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  ::vavuzav::remote::request::ShopBuyRequest request;
  request.product = product;
  request.number = number;
  answer<Out>(entrance, "shopBuy", [this, product, number] {
    // Zero is refused like a negative number, and before the player is touched: -2 would make both
    // the price and the number of items added negative. The test runs inside the answer, so the
    // error arises there and not in the part that fills the request.
    if (number <= 0) throw ::vavuzav::error::ClientError(10000, "shopBuy: a purchase of " + std::to_string(number));
    // The whole price: a number whose price passes the integer's end is
    // not wrapped to a price that pays the player.
    player_->consumeVirtualMoney(static_cast<std::int64_t>(DummyRemoteWorld::kShopPrice) * number);
    // Every shop's product id is the id of the item it sells.
    const lang::Int itemId = product.visit([](const auto& p) { return static_cast<lang::Int>(p.value.value); });
    // Added after the payment, so a consumeVirtualMoney that throws leaves the items as they were.
    player_->addItem(itemId, number);
    return Out{Out::Finished{product, number}};
  }, lang::Some(requestBody(request)));
}

// --- The store's item list: the world's products on sale, as the server's
// record the real client reads.

void DummyRemote::paymentItemList(
    const HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) {
  ::vavuzav::remote::request::PaymentItemListRequest request;
  // The first function builds the reply as server data and the second turns it into the outcome.
  // The first captures nothing, so the list does not depend on the player or on earlier purchases.
  answerRecord<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>(
      entrance, "paymentItemList",
      [] {
        ::vavuzav::remote::payment::itemList::PaymentItemListResponse response;
        // One entry for each product, in the order of kStoreProducts, all with the same sale
        // period.
        for (const auto product : DummyRemoteWorld::kStoreProducts) {
          ::vavuzav::common::data::payment::PaymentItemResponse item;
          item.store_product_id = {std::string(product)};
          item.start_time = {DummyRemoteWorld::kStoreSaleStartSeconds};
          item.end_time = {DummyRemoteWorld::kStoreSaleEndSeconds};
          response.payment_item_list.push_back(std::move(item));
        }
        return DummyRemoteWire::replyValue(response);
      },
      [](const ResponseData& r) { return real::RemoteOutcomes::paymentItemList(r); }, requestBody(request));
}

// The items are taken first and the mana is paid after, so a consumeItem that throws pays nothing.
// Each item id sells at the same kItemSalePrice.
void DummyRemote::itemSell(const HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance,
                           lang::Int itemId, lang::Int number) {
  using Out = ::vavuzav::remote::item::sell::ItemSellRemoteInput;
  ::vavuzav::remote::request::ItemSellRequest request;
  request.item_id = itemId;
  request.number = number;
  answer<Out>(entrance, "itemSell", [this, itemId, number] {
    player_->consumeItem(itemId, number);
    // The exact proceeds, held to the integer's range: a sale worth more
    // than the largest integer pays the most an addition can, never a
    // wrapped amount of the other sign.
    const std::int64_t proceeds = static_cast<std::int64_t>(DummyRemoteWorld::kItemSalePrice) * number;
    // For example, with a 32-bit integer, proceeds of 3,000,000,000 are paid as 2,147,483,647.
    player_->addFreeMana(lang::saturate(proceeds));
    return Out{Out::Finished{::vavuzav::master::generated::ItemId{itemId}, number}};
  }, lang::Some(requestBody(request)));
}

// Each entry of items pairs an item id with the number to use. Using takes the items and nothing
// more: targets goes into the request body and is not captured by the answer, so no effect is
// applied to a target.
void DummyRemote::itemUseItem(const HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance,
                              const std::map<lang::Int, lang::Int>& items,
                              const std::map<lang::Int, lang::Int>& targets) {
  using Out = ::vavuzav::loading::item::useItem::ItemUseItemRemoteInput;
  ::vavuzav::remote::request::ItemUseItemRequest request;
  request.items = items;
  request.targets = targets;
  answerRecord<Out>(entrance, "itemUseItem", [this, items] {
    // Tested whole before anything is taken.
    for (const auto& [id, n] : items) {
      const auto held = save_->items.find(::vavuzav::master::generated::ItemId{id});
      // This pass relies on consumeItem throwing for a missing or short item, which gives the
      // player its usual error. With 3 of item 1 and 4 of item 2 held, a use of 2 and 5 passes
      // item 1, stops at item 2 because 4 < 5, and leaves both counts alone. Holding exactly the
      // number asked passes.
      if (held == save_->items.end() || held->second < n) player_->consumeItem(id, n);
    }
    // A map holds an id once, so no two entries draw on the same stock and the separate tests
    // above cover the whole use.
    for (const auto& [id, n] : items) player_->consumeItem(id, n);
    // The items left are the common block's; the record has nothing else.
    return registry::ValueTree::object();
  }, [](const ResponseData& r) { return real::RemoteOutcomes::itemUseItem(r); }, requestBody(request));
}

// --- Characters and equipment.

void DummyRemote::characterOverLimit(
    const HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance,
    lang::Int characterId, bool useStack, lang::Int steps, const lang::Option<lang::Int>& itemId) {
  using Out = ::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput;
  ::vavuzav::remote::request::CharacterOverLimitRequest request;
  request.character_id = characterId;
  request.use_stack = useStack;
  request.steps = steps;
  request.item_id = itemId;
  // itemId is captured by value, as the parameter is the caller's reference. The rules of the
  // over-limit are all in the player logic; the outcome says that it finished and carries no new
  // state.
  answer<Out>(entrance, "characterOverLimit", [this, characterId, useStack, steps, itemId] {
    player_->characterOverLimit(characterId, useStack, steps, itemId);
    return Out::Finished;
  }, lang::Some(requestBody(request)));
}

void DummyRemote::equipmentUpgrade(
    const HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance,
    lang::Int equipmentId, bool useStack, const lang::Option<lang::Int>& itemId, lang::Int count) {
  using Out = ::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput;
  ::vavuzav::remote::request::EquipmentUpgradeRequest request;
  request.equipment_id = equipmentId;
  request.use_stack = useStack;
  request.item_id = itemId;
  request.count = count;
  answer<Out>(entrance, "equipmentUpgrade", [this, equipmentId, useStack, itemId, count] {
    // With useStack set, a given item id is ignored and no item is taken. The item goes before the
    // upgrade, so a shortage that throws leaves the equipment as it was.
    if (!useStack && itemId.isSome()) player_->consumeItem(itemId.get(), count);
    // The same count serves as the number of items taken above and the count of the upgrade, so 3
    // takes 3 items and passes 3 on.
    player_->upgradeEquipment(equipmentId, useStack, count);
    return Out::Finished;
  }, lang::Some(requestBody(request)));
}

}  // namespace vavuzav::context::remote::dummy
