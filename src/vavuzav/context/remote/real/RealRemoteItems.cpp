// The real server client's characters, experience, equipment, items, parties,
// gacha, shops, exchanges and payment.
// Its other operations are in RealRemote.cpp and the sibling sources.
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"

#include <utility>

#include "vavuzav/common/data/payment/PaymentDetailItemsResponse.hpp"
#include "vavuzav/common/data/player/Stamina.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/remote/boxGacha/close/BoxGachaCloseRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/close/BoxGachaCloseResponse.hpp"
#include "vavuzav/remote/boxGacha/exec/BoxGachaExecRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/exec/BoxGachaExecResponse.hpp"
#include "vavuzav/remote/boxGacha/getBoxList/BoxGachaGetBoxListRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/getBoxList/BoxGachaGetBoxListResponse.hpp"
#include "vavuzav/remote/boxGacha/reset/BoxGachaResetRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/reset/BoxGachaResetResponse.hpp"
#include "vavuzav/remote/character/addCharacterFromTown/CharacterAddCharacterFromTownRemoteInput.hpp"
#include "vavuzav/remote/character/learnManaNode/CharacterLearnManaNodeRemoteInput.hpp"
#include "vavuzav/remote/character/openManaBoard/CharacterOpenManaBoardRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterOverLimitRemoteInput.hpp"
#include "vavuzav/remote/character/receiveBondToken/CharacterReceiveBondTokenRemoteInput.hpp"
#include "vavuzav/remote/character/removeAbilitySoul/CharacterRemoveAbilitySoulRemoteInput.hpp"
#include "vavuzav/remote/character/removeAbilitySoul/CharacterRemoveAbilitySoulResponse.hpp"
#include "vavuzav/remote/character/setAbilitySoul/CharacterSetAbilitySoulRemoteInput.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/equipment/sell/EquipmentSellRemoteInput.hpp"
#include "vavuzav/remote/equipment/upgrade/EquipmentUpgradeRemoteInput.hpp"
#include "vavuzav/remote/exchange/bondToken/ExchangeBondTokenRemoteInput.hpp"
#include "vavuzav/remote/exchange/getBondTokenExchangeList/ExchangeGetBondTokenExchangeListRemoteInput.hpp"
#include "vavuzav/remote/exchange/getBondTokenExchangeList/ExchangeGetBondTokenExchangeListResponse.hpp"
#include "vavuzav/remote/exchange/recuritMedal/ExchangeRecuritMedalRemoteInput.hpp"
#include "vavuzav/remote/exchange/starCrumb/ExchangeStarCrumbRemoteInput.hpp"
#include "vavuzav/remote/expod/characterToExp/ExpodCharacterToExpRemoteInput.hpp"
#include "vavuzav/remote/expod/characterToExp/ExpodCharacterToExpResponse.hpp"
#include "vavuzav/remote/expod/injectExp/ExpodInjectExpRemoteInput.hpp"
#include "vavuzav/remote/expod/injectExp/ExpodInjectExpResponse.hpp"
#include "vavuzav/remote/expod/stackToExp/ExpodStackToExpRemoteInput.hpp"
#include "vavuzav/remote/expod/stackToExp/ExpodStackToExpResponse.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInput.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"
#include "vavuzav/remote/payment/detailItems/PaymentDetailItemsRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/request/BoxGachaCloseRequest.hpp"
#include "vavuzav/remote/request/BoxGachaExecRequest.hpp"
#include "vavuzav/remote/request/BoxGachaGetBoxListRequest.hpp"
#include "vavuzav/remote/request/BoxGachaResetRequest.hpp"
#include "vavuzav/remote/request/CharacterAddCharacterFromTownRequest.hpp"
#include "vavuzav/remote/request/CharacterBulkOverLimitRequest.hpp"
#include "vavuzav/remote/request/CharacterLearnManaNodeRequest.hpp"
#include "vavuzav/remote/request/CharacterOpenManaBoardRequest.hpp"
#include "vavuzav/remote/request/CharacterOverLimitRequest.hpp"
#include "vavuzav/remote/request/CharacterReceiveBondTokenRequest.hpp"
#include "vavuzav/remote/request/CharacterRemoveAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetProtectionRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSaveRealRemoteRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSelectRealRemoteRequest.hpp"
#include "vavuzav/remote/request/EquipmentSellEquipmentRequest.hpp"
#include "vavuzav/remote/request/EquipmentSellStackRequest.hpp"
#include "vavuzav/remote/request/EquipmentSetProtectionRequest.hpp"
#include "vavuzav/remote/request/EquipmentUpgradeRequest.hpp"
#include "vavuzav/remote/request/ExchangeBondTokenRequest.hpp"
#include "vavuzav/remote/request/ExchangeGetBondTokenExchangeListRequest.hpp"
#include "vavuzav/remote/request/ExchangeRecuritMedalRequest.hpp"
#include "vavuzav/remote/request/ExchangeStarCrumbRequest.hpp"
#include "vavuzav/remote/request/ExpodCharacterToExpRequest.hpp"
#include "vavuzav/remote/request/ExpodInjectExpRequest.hpp"
#include "vavuzav/remote/request/ExpodStackToExpRequest.hpp"
#include "vavuzav/remote/request/GachaExecRequest.hpp"
#include "vavuzav/remote/request/GetGiftActiveRequest.hpp"
#include "vavuzav/remote/request/GetGiftRequest.hpp"
#include "vavuzav/remote/request/GetPayRebateRequest.hpp"
#include "vavuzav/remote/request/GrowthFundReceiveBonusRequest.hpp"
#include "vavuzav/remote/request/ItemSellRequest.hpp"
#include "vavuzav/remote/request/ItemUseItemRequest.hpp"
#include "vavuzav/remote/request/PartyEditRequest.hpp"
#include "vavuzav/remote/request/PaymentDetailItemsRequest.hpp"
#include "vavuzav/remote/request/PaymentItemListRequest.hpp"
#include "vavuzav/remote/request/PaymentStartRequest.hpp"
#include "vavuzav/remote/request/PaymentUpdateBirthDayRequest.hpp"
#include "vavuzav/remote/request/ShopBuyRequest.hpp"
#include "vavuzav/remote/request/ShopGetSalesListRequest.hpp"
#include "vavuzav/remote/request/ShopRecoverStaminaRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeBuyTicketRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeCharacterRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeEquipmentRequest.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInput.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListRemoteInput.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponse.hpp"
#include "vavuzav/remote/shop/recoverStamina/ShopRecoverStaminaRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepGachaExecResponse.hpp"

namespace vavuzav::context::remote::real {

// Asks for a draw and reports it through the entrance, since the method itself returns nothing. It
// shows the pattern the other calls here follow: look up the table row, fill a typed request, then
// hand service_ the row, the request, the entrance and a lambda that turns the reply into the
// entrance's input type. The reply can end as equipment drawn, characters drawn or an invalid
// draw, depending on which of two optional lists it holds.
void RealRemote::gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int drawKind, ::lang::Int paymentType) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  // The key is a plain string equal to the method's name, as in the other methods here. The
  // compiler can't tie the two together, so renaming the method leaves the key as it was, and a
  // mistyped key still compiles.
  const auto& row = api::RemoteApiTable::of("gachaExec");
  ::vavuzav::remote::request::GachaExecRequest request;
  // These three arguments have the same type, so swapping two of them would compile and send a
  // different draw. They are copied as given, with no range check here; zero or a negative number
  // goes into the request unchanged.
  request.gacha_id = gachaId;
  request.draw_kind = drawKind;
  request.payment_type = paymentType;
  // The lambda captures this because it decodes the reply through service_, so the RealRemote
  // object must still exist whenever the lambda runs. Lambdas here that don't decode through
  // service_ leave this out.
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) -> Out {
    // A draw answers as the tutorial's draw step does.
    auto d = service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepGachaExecResponse>(r);
    // Equipment is chosen only when the equipment list is present and the character list is
    // absent. If both are present, this test fails and the reply is treated as a character draw,
    // with the equipment list left out of the result. A list that is present but empty still
    // counts as present, so the outcome then carries no ids rather than being invalid.
    if (d.draw_equipment.isSome() && d.draw.isNone()) {
      std::vector<::vavuzav::master::generated::EquipmentId> ids;
      // Copies one id per drawn entry, in draw order and with duplicates kept: draws of equipment
      // 5, 5 and 9 give the ids 5, 5, 9. The id list therefore lines up index by index with the
      // draw list passed beside it.
      for (const auto& e : d.draw_equipment.get()) ids.push_back(e.equipment_id);
      // The values are matched to fields by position. The need_feedback flag comes right after the
      // ids here, while in the character outcome below it comes last, so one argument list can't
      // be copied over the other. Moving ids is fine because the local vector isn't used again.
      return Out{Out::GachaEquipmentExec{d.gacha_info_list, d.draw_equipment.get(), std::move(ids), d.need_feedback, {},
                                         ::vavuzav::common::data::gacha::StarCrumb{0}}};
    }
    // Getting here without a character list means the equipment list is absent too, because the
    // earlier branch has already taken the case of equipment alone. This return must also stay
    // ahead of the loop below, which calls get() on the character list and relies on it being
    // present.
    if (d.draw.isNone()) return Out{Out::InvalidDrawResult{"no draw in the reply"}};
    std::vector<::vavuzav::master::generated::CharacterId> ids;
    // As with equipment, the ids keep the order and the duplicates of the draw, so a character
    // drawn twice is listed twice.
    for (const auto& c : d.draw.get()) ids.push_back(c.character_id);
    // The campaign list is optional in the reply. When it is absent an empty vector takes its
    // place, so whoever receives the outcome needs no presence check, but also can't tell a
    // missing list from an empty one. A missing campaign list does not make the draw invalid,
    // unlike a missing draw list.
    return Out{Out::GachaExec{d.gacha_info_list, d.draw.get(), std::move(ids), {}, ::vavuzav::common::data::gacha::StarCrumb{0},
                              ::vavuzav::common::data::gacha::RecuritMedal{0},
                              d.gacha_campaign_list.isSome() ? d.gacha_campaign_list.get() : std::vector<::vavuzav::common::data::gacha::GachaCampaignData>{},
                              d.need_feedback}};
  });
}

// Asks the server to save for one gacha and reports the result lists that come back. It shares
// GachaRemoteInput with gachaExec and crazyGachaResultSelectRealRemote, so a listener tells the
// three operations apart by the alternative it receives, here GachaSave.
void RealRemote::crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  const auto& row = api::RemoteApiTable::of("crazyGachaResultSaveRealRemote");
  ::vavuzav::remote::request::CrazyGachaResultSaveRealRemoteRequest request;
  request.gacha_id = gachaId;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    // The result lists are read from the common response type rather than from a response type
    // belonging to this operation, so a change to that field of CommonResponse affects this method
    // as well.
    auto common = service_.readData<::vavuzav::remote::common::CommonResponse>(r);
    // An absent list becomes an empty map, so GachaSave holds a map in either case. The empty
    // map's type is spelled out because both branches of the conditional need a common type, which
    // a bare pair of braces could not supply.
    return Out{Out::GachaSave{common.crazy_gacha_result_list.isSome() ? common.crazy_gacha_result_list.get()
                                                                      : std::map<::lang::Int, std::vector<::vavuzav::master::generated::CharacterId>>{}}};
  });
}

// Sends the choice of one result, named by resultKey, for the given gacha. The key is not checked
// here against the lists that the save call reported.
void RealRemote::crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  const auto& row = api::RemoteApiTable::of("crazyGachaResultSelectRealRemote");
  ::vavuzav::remote::request::CrazyGachaResultSelectRealRemoteRequest request;
  request.gacha_id = gachaId;
  request.result_key = resultKey;
  // The reply is ignored and GachaSelect carries no data, so a listener that needs to know which
  // result was chosen must remember the key it passed in.
  service_.call<Out>(row, request, entrance, [](const ResponseData&) { return Out{Out::GachaSelect{}}; });
}

// Buys a number of one product. The reply's contents are not used: the outcome repeats what was
// asked for, so buying 3 of a product reports Finished with that same product and 3, even if the
// reply holds other figures.
void RealRemote::shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance, const ::vavuzav::common::data::shop::ProductIdKind& product, ::lang::Int number) {
  using Out = ::vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  const auto& row = api::RemoteApiTable::of("shopBuy");
  ::vavuzav::remote::request::ShopBuyRequest request;
  request.product = product;
  request.number = number;
  // The product arrives by reference but is captured by value. The lambda then owns its own copy
  // and doesn't depend on the caller's object still existing when the reply is handled. Capturing
  // it by reference would remove that guarantee.
  service_.call<Out>(row, request, entrance, [product, number](const ResponseData&) { return Out{Out::Finished{product, number}}; });
}

// Sells a number of one item and reports the request's own values back. Selling 3 of item 7 yields
// Finished with ItemId 7 and the number 3; nothing is read from the reply.
void RealRemote::itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance, ::lang::Int itemId, ::lang::Int number) {
  using Out = ::vavuzav::remote::item::sell::ItemSellRemoteInput;
  const auto& row = api::RemoteApiTable::of("itemSell");
  ::vavuzav::remote::request::ItemSellRequest request;
  request.item_id = itemId;
  request.number = number;
  service_.call<Out>(row, request, entrance, [itemId, number](const ResponseData&) {
    // The request takes the bare integer, while the outcome wraps it in ItemId, so the conversion
    // to the typed id happens at this point only.
    return Out{Out::Finished{::vavuzav::master::generated::ItemId{itemId}, number}};
  });
}

// Sells a number of stacked pieces of one equipment. It shares EquipmentSellRemoteInput with
// equipmentSellEquipment but answers with StackSold, which carries neither the id nor the number.
// A listener that needs them has to keep them from the time of the call.
void RealRemote::equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) {
  using Out = ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput;
  const auto& row = api::RemoteApiTable::of("equipmentSellStack");
  ::vavuzav::remote::request::EquipmentSellStackRequest request;
  request.equipment_id = equipmentId;
  request.number = number;
  service_.call<Out>(row, request, entrance, [](const ResponseData&) { return Out{Out::StackSold{}}; });
}

// Adds a character by id and reports that same id on completion. The id in Finished comes from the
// argument, not from the reply, which is why the lambda captures characterId.
void RealRemote::characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) {
  using Out = ::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput;
  const auto& row = api::RemoteApiTable::of("characterAddCharacterFromTown");
  ::vavuzav::remote::request::CharacterAddCharacterFromTownRequest request;
  request.character_id = characterId;
  service_.call<Out>(row, request, entrance, [characterId](const ResponseData&) {
    return Out{Out::Finished{::vavuzav::master::generated::CharacterId{characterId}}};
  });
}

// Asks whether gifts are active and passes the answer to a plain callback instead of a hook
// entrance. It therefore uses send with a reply handler, where the operations that report through
// an entrance use call.
void RealRemote::getGiftActive(const std::function<void(const bool&)>& active) {
  const auto& row = api::RemoteApiTable::of("getGiftActive");
  // The callback is captured by value, so the lambda keeps its own copy after this method returns.
  // It must hold a callable target, since invoking an empty std::function throws
  // std::bad_function_call. Only the member named "result" is read from the reply, as a bool. The
  // callback receives a reference to a temporary, so it should copy the value if it needs it
  // later.
  service_.send(row, ::vavuzav::remote::request::GetGiftActiveRequest{},
                [this, active](const ResponseData& r) { active(service_.readMember<bool>(r, "result")); });
}

// Starts a payment for the product named by the store's own string id, which is passed on
// unchanged. Reading the reply is left to RemoteOutcomes, as it is for the other operations here
// whose result is more than a decoded response or a fixed value.
void RealRemote::paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) {
  const auto& row = api::RemoteApiTable::of("paymentStart");
  ::vavuzav::remote::request::PaymentStartRequest request;
  request.store_product_id = storeProductId;
  // RemoteOutcomes::paymentStart is called without an object and gets only the reply, so the
  // lambda captures nothing. If the outcome ever needs the store product id, it must be captured
  // by value and passed along.
  service_.call<::vavuzav::remote::payment::start::PaymentStartRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::paymentStart(r); });
}

// Sends an over limit for one character. The optional itemId is copied as an option, so an empty
// one stays empty in the request and is not turned into zero. No relation between useStack and
// itemId is checked here; any combination is sent as given.
void RealRemote::characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance, ::lang::Int characterId, bool useStack, ::lang::Int steps, const ::lang::Option<::lang::Int>& itemId) {
  const auto& row = api::RemoteApiTable::of("characterOverLimit");
  ::vavuzav::remote::request::CharacterOverLimitRequest request;
  request.character_id = characterId;
  request.use_stack = useStack;
  request.steps = steps;
  request.item_id = itemId;
  // Finished is a bare value here, not a structure with fields as in itemSell. The listener learns
  // that the call completed but gets no new character state from this outcome.
  service_.call<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput::Finished; });
}

// The bulk form takes no character ids and fills in no request field, so nothing passed to this
// method narrows which characters are affected. Its reply is interpreted by RemoteOutcomes,
// whereas the single form ignores the reply and reports a fixed value.
void RealRemote::characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("characterBulkOverLimit");
  ::vavuzav::remote::request::CharacterBulkOverLimitRequest request;
  service_.call<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::characterBulkOverLimit(r); });
}

// Learns several mana nodes with one request. The ids keep the caller's order and any duplicates,
// and an empty list is still sent. No character id goes along, so the node ids are the only thing
// that says what is to be learned.
void RealRemote::characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) {
  const auto& row = api::RemoteApiTable::of("characterLearnManaNode");
  ::vavuzav::remote::request::CharacterLearnManaNodeRequest request;
  request.mana_node_ids = manaNodeIds;
  service_.call<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput::Finished; });
}

// Opens one mana board of one character. The board is given by index together with the character
// id, and both are plain integers, so swapping them would compile.
void RealRemote::characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  const auto& row = api::RemoteApiTable::of("characterOpenManaBoard");
  ::vavuzav::remote::request::CharacterOpenManaBoardRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  service_.call<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput::Finished; });
}

// Takes the same two values as characterOpenManaBoard and differs in its table row, request type
// and input type. When copying one method from the other, change these together: the row key is a
// string, so the compiler won't notice if it still names the other operation.
void RealRemote::characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  const auto& row = api::RemoteApiTable::of("characterReceiveBondToken");
  ::vavuzav::remote::request::CharacterReceiveBondTokenRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  service_.call<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput::Finished; });
}

// Puts an ability soul into a character's slot. Whether the slot is already occupied is not looked
// at here, and the outcome doesn't say what was there before.
void RealRemote::characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) {
  const auto& row = api::RemoteApiTable::of("characterSetAbilitySoul");
  ::vavuzav::remote::request::CharacterSetAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  request.ability_soul_id = abilitySoulId;
  service_.call<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput::Finished; });
}

// Empties one slot of a character. Only the slot is named, not the soul in it.
void RealRemote::characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) {
  const auto& row = api::RemoteApiTable::of("characterRemoveAbilitySoul");
  ::vavuzav::remote::request::CharacterRemoveAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  // Unlike characterSetAbilitySoul, this decodes the reply and passes it on inside Finished, so
  // the listener receives data from the server. The decoding needs service_, hence the capture of
  // this.
  service_.call<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput{::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput::Finished{service_.readData<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulResponse>(r)}}; });
}

// Sends both lists in one request, so characters can be protected and unprotected in a single
// call. Nothing here checks for an id that appears in both lists, so the caller should keep them
// disjoint.
void RealRemote::characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) {
  const auto& row = api::RemoteApiTable::of("characterSetProtection");
  ::vavuzav::remote::request::CharacterSetProtectionRequest request;
  request.protected_ids = protectedIds;
  request.unprotected_ids = unprotectedIds;
  // There is no entrance and no reply handler, so the caller gets no word through this method of
  // whether or when the change took effect.
  service_.send(row, request);
}

// Turns a character into experience. No amount is sent, only the character id; what came of it is
// read from the reply and delivered in Finished.
void RealRemote::expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) {
  const auto& row = api::RemoteApiTable::of("expodCharacterToExp");
  ::vavuzav::remote::request::ExpodCharacterToExpRequest request;
  request.character_id = characterId;
  service_.call<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput{::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpResponse>(r)}}; });
}

// Injects an amount of experience into one character. The amount is not compared here with what is
// available, and the resulting state comes from the decoded reply, not from adding the amount
// locally.
void RealRemote::expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) {
  const auto& row = api::RemoteApiTable::of("expodInjectExp");
  ::vavuzav::remote::request::ExpodInjectExpRequest request;
  request.character_id = characterId;
  request.amount = amount;
  service_.call<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput{::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::injectExp::ExpodInjectExpResponse>(r)}}; });
}

// Converts part of a character's stack into experience. This differs from expodCharacterToExp in
// carrying a stack value beside the character id, and it has a response type of its own, so the
// two outcomes can't be interchanged.
void RealRemote::expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) {
  const auto& row = api::RemoteApiTable::of("expodStackToExp");
  ::vavuzav::remote::request::ExpodStackToExpRequest request;
  request.character_id = characterId;
  request.stack = stack;
  service_.call<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput{::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::stackToExp::ExpodStackToExpResponse>(r)}}; });
}

// Upgrades one equipment. As in characterOverLimit, the optional itemId keeps its empty state in
// the request, and its combination with useStack is not checked here. The outcome is a fixed
// Finished, so the new level or the material used can't be read from it.
void RealRemote::equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance, ::lang::Int equipmentId, bool useStack, const ::lang::Option<::lang::Int>& itemId, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("equipmentUpgrade");
  ::vavuzav::remote::request::EquipmentUpgradeRequest request;
  request.equipment_id = equipmentId;
  request.use_stack = useStack;
  request.item_id = itemId;
  request.count = count;
  service_.call<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput::Finished; });
}

// Applies one flag to the whole list, unlike characterSetProtection, which takes two lists.
// Protecting equipment 1 and 2 while unprotecting 3 takes two calls: the list 1, 2 with true, then
// the list 3 with false.
void RealRemote::equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) {
  const auto& row = api::RemoteApiTable::of("equipmentSetProtection");
  ::vavuzav::remote::request::EquipmentSetProtectionRequest request;
  request.equipment_ids = equipmentIds;
  request.protection = protection;
  // Sent without a reply handler, so this method doesn't tell the caller about completion. Two
  // calls in a row are therefore not tied together by any callback here.
  service_.send(row, request);
}

// Fetches the boxes of one box gacha. It needs only the gacha id, while the draw, reset and close
// calls below also need the id of a box.
void RealRemote::boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, ::lang::Int boxGachaId) {
  const auto& row = api::RemoteApiTable::of("boxGachaGetBoxList");
  ::vavuzav::remote::request::BoxGachaGetBoxListRequest request;
  request.box_gacha_id = boxGachaId;
  service_.call<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput{::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListResponse>(r)}}; });
}

// Draws count times from one box. The three integers go from the outer id to the inner one and
// then the count, and nothing but their order keeps them apart. What was drawn comes from the
// reply, and its size is not compared here with count.
void RealRemote::boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("boxGachaExec");
  ::vavuzav::remote::request::BoxGachaExecRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  request.count = count;
  service_.call<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput{::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::exec::BoxGachaExecResponse>(r)}}; });
}

// Resets one box and passes the decoded reply on. It takes the same pair of ids as boxGachaClose
// but has its own row, request and response types, so the reply of one must not be decoded as that
// of the other.
void RealRemote::boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) {
  const auto& row = api::RemoteApiTable::of("boxGachaReset");
  ::vavuzav::remote::request::BoxGachaResetRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.call<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput{::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::reset::BoxGachaResetResponse>(r)}}; });
}

// Closes one box, named by the gacha id and box id together. Whether the box still holds anything
// is not checked here before the request goes out.
void RealRemote::boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) {
  const auto& row = api::RemoteApiTable::of("boxGachaClose");
  ::vavuzav::remote::request::BoxGachaCloseRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.call<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput{::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::close::BoxGachaCloseResponse>(r)}}; });
}

// Fetches the sales lists for several shop types at once. The types are sent in the given order
// without removing duplicates, and an empty list is passed on as it is, with no default put in its
// place. The lists arrive together in one Finished.
void RealRemote::shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) {
  const auto& row = api::RemoteApiTable::of("shopGetSalesList");
  ::vavuzav::remote::request::ShopGetSalesListRequest request;
  request.shop_types = shopTypes;
  request.with_notices = withNotices;
  service_.call<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput{::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput::Finished{service_.readData<::vavuzav::remote::shop::getSalesList::ShopGetSalesListResponse>(r)}}; });
}

// Needs no arguments, so the caller can't state an amount here. The new value should be taken from
// the outcome rather than worked out by the caller.
void RealRemote::shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("shopRecoverStamina");
  ::vavuzav::remote::request::ShopRecoverStaminaRequest request;
  // The reply data is decoded straight into the shared player type Stamina, not into a response
  // type made for this operation. Changing how Stamina is read therefore changes this call too.
  service_.call<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput{::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput::Finished{service_.readData<::vavuzav::common::data::player::Stamina>(r)}}; });
}

// Exchanges star crumbs for the entry named by exchangeId. The outcome is a bare Finished, so
// neither the remaining amount nor the item received is available from it.
void RealRemote::exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) {
  const auto& row = api::RemoteApiTable::of("exchangeStarCrumb");
  ::vavuzav::remote::request::ExchangeStarCrumbRequest request;
  request.exchange_id = exchangeId;
  service_.call<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput::Finished; });
}

// Has the same form as exchangeStarCrumb, but its exchangeId is sent with a different request and
// row. An id meant for one of the two calls is still a valid argument for the other as far as the
// compiler can tell.
void RealRemote::exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) {
  const auto& row = api::RemoteApiTable::of("exchangeRecuritMedal");
  ::vavuzav::remote::request::ExchangeRecuritMedalRequest request;
  request.exchange_id = exchangeId;
  service_.call<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput::Finished; });
}

// This exchange is keyed by the equipment wanted, not by an exchange id as in the two calls above.
// Passing an exchange id would compile, because both are plain integers.
void RealRemote::exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("exchangeBondToken");
  ::vavuzav::remote::request::ExchangeBondTokenRequest request;
  request.equipment_id = equipmentId;
  service_.call<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput::Finished; });
}

// Fetches the list for bond token exchanges with no filter argument. Unlike exchangeBondToken,
// which reports a fixed value, it has to decode the reply, since the list is the whole point of
// the call.
void RealRemote::exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("exchangeGetBondTokenExchangeList");
  ::vavuzav::remote::request::ExchangeGetBondTokenExchangeListRequest request;
  service_.call<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput{::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput::Finished{service_.readData<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListResponse>(r)}}; });
}

// Buys a ticket for one campaign. The campaign id is used twice: in the request and again when the
// reply is turned into an outcome.
void RealRemote::specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int campaignId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeBuyTicket");
  ::vavuzav::remote::request::SpecialExchangeBuyTicketRequest request;
  request.campaign_id = campaignId;
  // RemoteOutcomes receives the campaign id beside the reply, so the outcome can be built without
  // relying on the reply to repeat the id. It is captured by value because the parameter ends with
  // this method.
  service_.call<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(row, request, entrance, [campaignId](const ResponseData& r) { return RemoteOutcomes::specialExchangeBuyTicket(r, campaignId); });
}

// Exchanges within a campaign for one character. Both ids go into the request, but only the
// character id is handed on to the outcome.
void RealRemote::specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int characterId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeExchangeCharacter");
  ::vavuzav::remote::request::SpecialExchangeExchangeCharacterRequest request;
  request.campaign_id = campaignId;
  request.character_id = characterId;
  // The second argument has to be the character id here, where the ticket purchase passes the
  // campaign id. Both are integers, so a mix-up would not be caught by the compiler.
  service_.call<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(row, request, entrance, [characterId](const ResponseData& r) { return RemoteOutcomes::specialExchangeExchangeCharacter(r, characterId); });
}

// The equipment counterpart of the character exchange, with a separate row, request and outcome
// function. It is the equipment id that travels with the reply into the outcome; a listener that
// also needs the campaign must keep it itself.
void RealRemote::specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeExchangeEquipment");
  ::vavuzav::remote::request::SpecialExchangeExchangeEquipmentRequest request;
  request.campaign_id = campaignId;
  request.equipment_id = equipmentId;
  service_.call<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(row, request, entrance, [equipmentId](const ResponseData& r) { return RemoteOutcomes::specialExchangeExchangeEquipment(r, equipmentId); });
}

// Requests the payment items without any argument. The reply goes to RemoteOutcomes instead of
// being decoded in place, so changes to how the list is presented belong there and not in this
// method.
void RealRemote::paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("paymentItemList");
  ::vavuzav::remote::request::PaymentItemListRequest request;
  service_.call<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::paymentItemList(r); });
}

// Also takes no argument, but unlike paymentItemList it decodes the reply in place and wraps it
// unchanged in Finished. The response type lives with the common payment data, while most
// responses decoded here belong to their own operation.
void RealRemote::paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("paymentDetailItems");
  ::vavuzav::remote::request::PaymentDetailItemsRequest request;
  service_.call<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput{::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput::Finished{service_.readData<::vavuzav::common::data::payment::PaymentDetailItemsResponse>(r)}}; });
}

// Sends the birth day as a single integer, exactly as received. No format or range is checked
// here, so the caller must already have it in the form the server expects.
void RealRemote::paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int birthDay) {
  const auto& row = api::RemoteApiTable::of("paymentUpdateBirthDay");
  ::vavuzav::remote::request::PaymentUpdateBirthDayRequest request;
  request.birth_day = birthDay;
  service_.call<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::paymentUpdateBirthDay(r); });
}

// Claims several bonuses in one request. The ids are copied in order, with duplicates and an empty
// list passed through. RemoteOutcomes gets only the reply, so the requested ids are not available
// to it when it builds the outcome.
void RealRemote::growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>& bonusIds) {
  const auto& row = api::RemoteApiTable::of("growthFundReceiveBonus");
  ::vavuzav::remote::request::GrowthFundReceiveBonusRequest request;
  request.bonus_ids = bonusIds;
  service_.call<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::growthFundReceiveBonus(r); });
}

// Sends a request with no field filled in and leaves the reading of the reply to RemoteOutcomes.
// Being a call with an entrance, it reports back through the hook, unlike getGiftActive, which
// uses a callback.
void RealRemote::getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("getPayRebate");
  ::vavuzav::remote::request::GetPayRebateRequest request;
  service_.call<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::getPayRebate(r); });
}

// Redeems a gift code. The text is sent exactly as given, so trimming spaces or changing case, if
// wanted, has to happen before this call. It is independent of getGiftActive: nothing here asks
// first whether gifts are active.
void RealRemote::getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string& code) {
  const auto& row = api::RemoteApiTable::of("getGift");
  ::vavuzav::remote::request::GetGiftRequest request;
  request.code = code;
  service_.call<::vavuzav::remote::tool::gift::GiftRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::getGift(r); });
}

// Sends the given parties in one request, in the caller's order. The list is copied into the
// request, so changing the caller's vector afterwards doesn't alter that request object.
void RealRemote::partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) {
  const auto& row = api::RemoteApiTable::of("partyEdit");
  ::vavuzav::remote::request::PartyEditRequest request;
  request.parties = parties;
  // No handler is passed, so an edit produces no outcome for the caller. A screen that shows the
  // new parties can't wait on this method for confirmation.
  service_.send(row, request);
}

// Uses items described by two integer maps that are sent side by side. Being std::map, each holds
// a key at most once, so repeated uses of one key have to be combined by the caller beforehand.
// Nothing here checks that the two maps agree with each other.
void RealRemote::itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance, const ::std::map<::lang::Int, ::lang::Int>& items, const ::std::map<::lang::Int, ::lang::Int>& targets) {
  const auto& row = api::RemoteApiTable::of("itemUseItem");
  ::vavuzav::remote::request::ItemUseItemRequest request;
  request.items = items;
  request.targets = targets;
  service_.call<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::itemUseItem(r); });
}

// Sells a single equipment, without the number that equipmentSellStack takes. It answers on the
// same input type with a different alternative, EquipmentSold, so one listener can serve both
// kinds of sale.
void RealRemote::equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("equipmentSellEquipment");
  ::vavuzav::remote::request::EquipmentSellEquipmentRequest request;
  request.equipment_id = equipmentId;
  // The id in EquipmentSold is decoded from the reply, not copied from the argument as itemSell
  // does with its item id. The whole reply data is read as one EquipmentId, with no response
  // structure around it.
  service_.call<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{service_.readData<::vavuzav::master::generated::EquipmentId>(r)}}; });
}

}  // namespace vavuzav::context::remote::real
