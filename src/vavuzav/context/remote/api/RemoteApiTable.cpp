/*
 * Holds the client's API operations in one constant table and looks rows up by operation name or
 * by endpoint. A row ties an operation to its endpoint, access-count mode, request class name, a
 * remote name with its input class name, a debug flag and the result codes it answers with an
 * outcome case. The code lists come first because the rows refer to them. find and findEndpoint
 * scan the rows in order and give null for a miss, while of builds on find and throws instead.
 * Nothing here changes at run time, so a returned row stays valid throughout the program.
 */
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::api {

namespace {

// Takes its value from the row type, so the table cannot drift from the constant declared there. A
// row with it leaves the access-count mode open instead of fixing it. The value has to differ from
// the fixed 0 below, or the two kinds of row could not be told apart.
constexpr lang::Int kFromConfiguration = RemoteApiRow::kFromConfiguration;
// Matches accessCountMode 0 in RequestSetting: the request carries no api_count, and its success
// leaves the counter alone. The two asset/get_path rows, the three channel rows and all the debug
// rows use it, so those requests do not move the counter that requests of mode 2 send along.
constexpr lang::Int kFixedNone = 0;

// Result codes that an operation answers with a case of its outcome (a case
// without parameters), instead of failing the request.
constexpr RemoteApiErrorCase kQuestStartCases[] = {{4050, "OutOfPeriodError"}};
// Only storyQuestFinish points here. storyQuestFinishWithSkip goes to another endpoint and has an
// empty list, so 4050 becomes OutOfPeriodError for the plain finish but fails the request for the
// skipping one. The entry equals that of kQuestStartCases, yet the lists are separate, so one
// operation can gain a code without the other.
constexpr RemoteApiErrorCase kStoryQuestFinishCases[] = {{4050, "OutOfPeriodError"}};
// Two codes lead to two cases: 5102 gives OutOfPlayablePeriod and 9003 gives TaskMaintenance. This
// is the one list with 9003, so the same code in answer to another operation fails the request.
// The codes within a list differ, here and below, so the order of the entries has no effect.
constexpr RemoteApiErrorCase kRankingEventGetSummaryCases[] = {{5102, "OutOfPlayablePeriod"}, {9003, "TaskMaintenance"}};
// Receiving the reward has a code and a case of its own: 5109 gives OutOfReceivablePeriod, while
// the summary's 5102 is not listed. Code that handles both ranking event operations has to treat
// them separately, as neither list contains a code of the other.
constexpr RemoteApiErrorCase kRankingEventReceiveRewardCases[] = {{5109, "OutOfReceivablePeriod"}};
// 4507, which gives Failure, is in no other list, and 4050 gives the same case as for starting a
// quest. 4503 is absent although the search, access token, restore and prepare lists have it, so
// in answer to creating a room it fails the request.
constexpr RemoteApiErrorCase kMultiBattleQuestCreateRoomCases[] = {{4507, "Failure"}, {4050, "OutOfPeriodError"}};
// 4503 has no fixed meaning across the table. Here, as for the access token check and the
// preparation, it gives RoomNotFound, but kMultiBattleQuestRestoreRoomCases turns it into
// Disbanded. A code therefore has to be looked up in the list of the operation that was sent, not
// in one list merged from all of them.
constexpr RemoteApiErrorCase kMultiBattleQuestSearchRoomCases[] = {{4503, "RoomNotFound"}};
// The same pair as for the room search, in an array of its own so that the two rows can change
// apart. The remote name in this operation's row has a small v in "verify", unlike its request and
// input class names, so it cannot be rebuilt from the operation name and has to be taken from the
// row.
constexpr RemoteApiErrorCase kMultiBattleQuestVerifyAccessTokenCases[] = {{4503, "RoomNotFound"}};
// Here 4503 gives Disbanded, so a caller restoring a room gets another answer to the same number
// than one searching for a room. Pointing the restore row at the search list would compile, but
// the caller would then be given RoomNotFound in place of Disbanded. multiBattleQuestDisbandRoom
// itself has no list.
constexpr RemoteApiErrorCase kMultiBattleQuestRestoreRoomCases[] = {{4503, "Disbanded"}};
// The case name is the one the quest lists use, but the code is 2054 and not 4050. A name thus
// does not identify a code any more than a code identifies a name: 4050 in answer to a sale is not
// listed and fails the request. The rows equipmentSellEquipment and equipmentSellStack have empty
// lists.
constexpr RemoteApiErrorCase kItemSellCases[] = {{2054, "OutOfPeriodError"}};
// Three codes stay three cases, which keeps the gacha's own period error (1351) apart from the two
// of the campaign (1361 and 1366). The two crazyGachaResult rows share the remote name GachaRemote
// and its input class with gachaExec but have empty lists, so there the same codes fail the
// request.
constexpr RemoteApiErrorCase kGachaExecCases[] = {{1351, "GachaInvalidPeriodError"}, {1361, "GachaCampaignInvalidPeriodError"}, {1366, "GachaCampaignOverDayPeriodError"}};
// The four box gacha operations all give InvalidPeriodError for 4608, through one array each.
// Nothing is derived from the common box_gacha/ prefix of their endpoints, so a further operation
// under it needs a list of its own. gachaExec does not know 4608, just as these four do not know
// its codes.
constexpr RemoteApiErrorCase kBoxGachaGetBoxListCases[] = {{4608, "InvalidPeriodError"}};
// Having fetched the box list without an error does not spare this operation the check: the period
// may end between the two requests, and 4608 then still has to come back as a case. Callers handle
// InvalidPeriodError here as well as after boxGachaGetBoxList.
constexpr RemoteApiErrorCase kBoxGachaExecCases[] = {{4608, "InvalidPeriodError"}};
// 4608 is the one code that a reset reports as an outcome. Whatever else the server answers as an
// error fails the request, so a caller sees it through the request's error path and not as a case.
constexpr RemoteApiErrorCase kBoxGachaResetCases[] = {{4608, "InvalidPeriodError"}};
// The string is repeated in the four arrays and not shared, so an edit to one of them changes just
// that operation. If the case is renamed in the outcomes, all four have to follow; if only closing
// is to answer differently, this array alone changes.
constexpr RemoteApiErrorCase kBoxGachaCloseCases[] = {{4608, "InvalidPeriodError"}};
// The pair 2053 and 3010 returns in the three exchange lists under the same names: 3010 gives
// ShopStepOverDay for shopBuy and for exchangeBondToken alike. shopGetSalesList has an empty list,
// so the same codes fail the request when the sales list is fetched.
constexpr RemoteApiErrorCase kShopBuyCases[] = {{2053, "ShopPeriodError"}, {3010, "ShopStepOverDay"}};
// Stamina that is already full comes back as a case, so the caller can treat it as an ordinary
// answer and not as a failed request. 2053 and 3010 are not listed although the endpoint lies
// under shop/ too: what a row catches depends on its list alone, not on its path.
constexpr RemoteApiErrorCase kShopRecoverStaminaCases[] = {{2102, "AlreadyStaminaMax"}};
// Adds 3006 to the pair of kShopBuyCases, so three codes give three cases. ShopPeriodError (2053)
// and ExchangePeriodError (3006) both concern a period but stay separate in the outcome, and a
// caller that handles just one of them misses the other.
constexpr RemoteApiErrorCase kExchangeStarCrumbCases[] = {{2053, "ShopPeriodError"}, {3010, "ShopStepOverDay"}, {3006, "ExchangePeriodError"}};
// Repeats the three entries of kExchangeStarCrumbCases, because each operation with cases has its
// own array. A code added for both exchanges has to be entered twice. The row's endpoint,
// exchange/recurit_medal, becomes part of the URL, so its spelling cannot be changed on the client
// side alone.
constexpr RemoteApiErrorCase kExchangeRecuritMedalCases[] = {{2053, "ShopPeriodError"}, {3010, "ShopStepOverDay"}, {3006, "ExchangePeriodError"}};
// Shorter than the other two exchange lists: 3006 is missing, so for bond tokens that code fails
// the request and no ExchangePeriodError is given. Do not copy the longer list here unless the
// outcome of this operation has that case. exchangeGetBondTokenExchangeList has no list at all.
constexpr RemoteApiErrorCase kExchangeBondTokenCases[] = {{2053, "ShopPeriodError"}, {3010, "ShopStepOverDay"}};
// 4702 is caught for buying the ticket only. specialExchangeExchangeCharacter and
// specialExchangeExchangeEquipment have empty lists, so a ticket that was bought in time can still
// meet a plain request failure when it is exchanged. The case is called PeriodError, without the
// Shop or Exchange that the lists above put before it.
constexpr RemoteApiErrorCase kSpecialExchangeBuyTicketCases[] = {{4702, "PeriodError"}};
// The string names a case of the operation's outcome, so its letters have to agree with that case
// and cannot be changed here alone; kMailReceiveAllCases holds the same text. mailIndex shares the
// remote name MailRemote and its input class with the two receiving operations but lists no code.
constexpr RemoteApiErrorCase kMailReceiveCases[] = {{2004, "EpiredDisposeError"}};
// One code answers for the whole batch. As the case has no parameters, it cannot say which mail
// caused it, and a caller that needs to know must find out in another way. For a single mail the
// same case is unambiguous, because the caller knows which one it asked for.
constexpr RemoteApiErrorCase kMailReceiveAllCases[] = {{2004, "EpiredDisposeError"}};
// Of the five profile operations only the rename has a list. 6001 in answer to
// profileUpdateComment or profileUpdateDegree therefore fails the request, while here the caller
// receives PlayerNameChangeRestriction and can react to it.
constexpr RemoteApiErrorCase kProfileRenameCases[] = {{6001, "PlayerNameChangeRestriction"}};
// The two codes keep the two sides of a follow apart: 1451 gives FollowCountOver and 1452 gives
// PartnerFollowedCountOver. Giving both the same case would compile, but the caller could no
// longer tell whose count is over. followDelete and the searches have empty lists.
constexpr RemoteApiErrorCase kFollowAddCases[] = {{1451, "FollowCountOver"}, {1452, "PartnerFollowedCountOver"}};
// Two codes give one case, so the caller learns that the input was refused but not which of 3204
// and 3203 came. An entry holds a single code, hence the two entries; without one of them, that
// code would fail the request. takeOverTakeOverByTakeOverData has an empty list and answers
// neither code with a case.
constexpr RemoteApiErrorCase kTakeOverGetUserDataByTakeOverDataCases[] = {{3204, "InputIdOrPasswordError"}, {3203, "InputIdOrPasswordError"}};
// Preparing reads 4503 as the room search does. multiBattleQuestSelectRoom has an empty list, so
// the same code fails the request there, and 4050 is left to the operations that create a room or
// start the battle: a period error while preparing is no case.
constexpr RemoteApiErrorCase kMultiBattleQuestPrepareCases[] = {{4503, "RoomNotFound"}};
// The row shares the remote name QuestStartRemote and its input class with questStart, and 4050
// gives the same case as there. The two arrays are still independent: a code added to
// kQuestStartCases does not reach the multi battle start until it is added here too. 4503, known
// to the preparation, is not caught at this step.
constexpr RemoteApiErrorCase kMultiBattleQuestStartCases[] = {{4050, "OutOfPeriodError"}};
// 1103 gives TutorialIsNotYetFinished for linking a social account only.
// takeOverRegisterRegisterTakeOverData and takeOverRegisterDisableSocialAccount have empty lists,
// so neither of them can answer with this case, and 1103 fails those requests.
constexpr RemoteApiErrorCase kTakeOverRegisterRegisterSocialAccountCases[] = {{1103, "TutorialIsNotYetFinished"}};
// One code covers both conditions in the case name at once, so the caller gets them as a single
// answer and cannot split them. 3203 and 3204 belong to the lookup by id and password and are not
// listed here, nor is 3210 listed there: the two ways of finding user data share no code.
constexpr RemoteApiErrorCase kTakeOverGetUserDataBySocialAccountCases[] = {{3210, "LinkedUserIdNotFoundAndCurrentUserNotYetPlayed"}};

// Fields are filled by position, so swapping two texts would still compile. The names are written
// out because no rule yields them all: initialize goes to tool/signup, and the input class of
// itemUseItem lies under vavuzav.loading. The remote name and the input class are either both
// filled or both empty. The flag is true for just the rows whose endpoint begins with debug/, and
// those fix the access-count mode at 0. Order counts where an endpoint repeats: asset/get_path and
// asset/version_info have two rows each, the plain one before the InTitle one.
constexpr RemoteApiRow kRows[] = {
    {"assetGetPath", "asset/get_path", kFixedNone, "vavuzav.remote.request.AssetGetPathRequest", "", "", false, {}},
    {"assetVersionInfo", "asset/version_info", kFromConfiguration, "vavuzav.remote.request.AssetVersionInfoRequest", "", "", false, {}},
    {"assetGetPathInTitle", "asset/get_path", kFixedNone, "vavuzav.remote.request.AssetGetPathInTitleRequest", "", "", false, {}},
    {"assetVersionInfoInTitle", "asset/version_info", kFromConfiguration, "vavuzav.remote.request.AssetVersionInfoInTitleRequest", "", "", false, {}},
    {"paymentStart", "payment/start", kFromConfiguration, "vavuzav.remote.request.PaymentStartRequest", "PaymentStart", "vavuzav.remote.payment.start.PaymentStartRemoteInput", false, {}},
    {"paymentFinish", "payment/finish", kFromConfiguration, "vavuzav.remote.request.PaymentFinishRequest", "", "", false, {}},
    {"initialize", "tool/signup", kFromConfiguration, "vavuzav.remote.request.InitializeRequest", "", "", false, {}},
    {"multiBattleQuestShareRoom", "multi_battle_quest/share_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestShareRoomRequest", "", "", false, {}},
    {"attentionLogger", "attention/logger", kFromConfiguration, "vavuzav.remote.request.AttentionLoggerRequest", "", "", false, {}},
    {"attentionCheck", "attention/check", kFromConfiguration, "vavuzav.remote.request.AttentionCheckRequest", "", "", false, {}},
    {"attentionAction", "attention/action", kFromConfiguration, "vavuzav.remote.request.AttentionActionRequest", "", "", false, {}},
    {"load", "load/index", kFromConfiguration, "vavuzav.remote.request.LoadRequest", "LoadRemote", "vavuzav.remote.initialize.LoadRemoteInput", false, {}},
    {"toolGetHeaderResponse", "tool/get_header_response", kFromConfiguration, "vavuzav.remote.request.ToolGetHeaderResponseRequest", "", "", false, {}},
    {"gameActiveState", "tool/game_active_state", kFromConfiguration, "vavuzav.remote.request.GameActiveStateRequest", "", "", false, {}},
    // The publisher channel's logins and heartbeat: no access count; they
    // answer through the channel's own handlers.
    {"kestrunLogin", "channels/channel_kestrun/kestrun_login", kFixedNone, "vavuzav.remote.request.KestrunLoginRequest", "", "", false, {}},
    {"kestrunAntiaddictionLogin", "channels/channel_kestrun/kestrun_antiaddiction_login", kFixedNone, "vavuzav.remote.request.KestrunAntiaddictionLoginRequest", "", "", false, {}},
    {"kestrunUpdate", "channels/channel_kestrun/kestrun_update", kFixedNone, "vavuzav.remote.request.KestrunUpdateRequest", "", "", false, {}},
    {"bonusShown", "login_bonus/shown", kFromConfiguration, "vavuzav.remote.request.BonusShownRequest", "", "", false, {}},
    {"deleteUser", "tool/delete_user", kFromConfiguration, "vavuzav.remote.request.DeleteUserRequest", "", "", false, {}},
    {"agreementAgree", "agreement/agree", kFromConfiguration, "vavuzav.remote.request.AgreementAgreeRequest", "AgreementRemote", "vavuzav.remote.agreement.AgreementRemoteInput", false, {}},
    {"toolAgreement", "tool/agreement", kFromConfiguration, "vavuzav.remote.request.ToolAgreementRequest", "ToolAgreementRemote", "vavuzav.remote.tool.agreement.ToolAgreementRemoteInput", false, {}},
    {"toolUserReset", "tool/user_reset", kFromConfiguration, "vavuzav.remote.request.ToolUserResetRequest", "ToolUserResetRemote", "vavuzav.remote.tool.userReset.ToolUserResetRemoteInput", false, {}},
    {"tutorialFinishTrigger", "tutorial/finish_trigger", kFromConfiguration, "vavuzav.remote.request.TutorialFinishTriggerRequest", "", "", false, {}},
    {"questStart", "quest/start", kFromConfiguration, "vavuzav.remote.request.QuestStartRequest", "QuestStartRemote", "vavuzav.remote.quest.start.QuestStartRemoteInput", false, kQuestStartCases},
    {"questPlayContinue", "quest/play_continue", kFromConfiguration, "vavuzav.remote.request.QuestPlayContinueRequest", "QuestPlayContinueRemote", "vavuzav.remote.quest.playContinue.QuestPlayContinueRemoteInput", false, {}},
    {"questAbort", "quest/abort", kFromConfiguration, "vavuzav.remote.request.QuestAbortRequest", "QuestAbortRemote", "vavuzav.remote.quest.abort.QuestAbortRemoteInput", false, {}},
    {"storyQuestFinish", "quest/story_finish", kFromConfiguration, "vavuzav.remote.request.StoryQuestFinishRequest", "StoryQuestFinishRemote", "vavuzav.remote.quest.storyFinish.StoryQuestFinishRemoteInput", false, kStoryQuestFinishCases},
    {"storyQuestFinishWithSkip", "quest/story_finish_with_skip", kFromConfiguration, "vavuzav.remote.request.StoryQuestFinishWithSkipRequest", "", "", false, {}},
    {"rankingEventGetSummary", "ranking_event/get_summary", kFromConfiguration, "vavuzav.remote.request.RankingEventGetSummaryRequest", "RankingEventGetSummaryRemote", "vavuzav.remote.rankingEvent.getSummary.RankingEventGetSummaryRemoteInput", false, kRankingEventGetSummaryCases},
    {"rankingEventReceiveReward", "ranking_event/receive_reward", kFromConfiguration, "vavuzav.remote.request.RankingEventReceiveRewardRequest", "RankingEventReceiveRewardRemote", "vavuzav.remote.rankingEvent.receiveReward.RankingEventReceiveRewardRemoteInput", false, kRankingEventReceiveRewardCases},
    {"multiBattleQuestCreateRoom", "multi_battle_quest/create_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestCreateRoomRequest", "MultiBattleQuestCreateRoomRemote", "vavuzav.remote.multiBattleQuest.createRoom.MultiBattleQuestCreateRoomRemoteInput", false, kMultiBattleQuestCreateRoomCases},
    {"multiBattleQuestGetRooms", "multi_battle_quest/get_rooms", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestGetRoomsRequest", "MultiBattleQuestGetRoomsRemote", "vavuzav.remote.multiBattleQuest.getRooms.MultiBattleQuestGetRoomsRemoteInput", false, {}},
    {"multiBattleQuestSearchRoom", "multi_battle_quest/search_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestSearchRoomRequest", "MultiBattleQuestSearchRoomRemote", "vavuzav.remote.multiBattleQuest.searchRoom.MultiBattleQuestSearchRoomRemoteInput", false, kMultiBattleQuestSearchRoomCases},
    {"multiBattleQuestVerifyAccessToken", "multi_battle_quest/verify_access_token", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestVerifyAccessTokenRequest", "MultiBattleQuestverifyAccessTokenRemote", "vavuzav.remote.multiBattleQuest.verifyAccessToken.MultiBattleQuestVerifyAccessTokenRemoteInput", false, kMultiBattleQuestVerifyAccessTokenCases},
    {"multiBattleQuestRestoreRoom", "multi_battle_quest/restore_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestRestoreRoomRequest", "MultiBattleQuestRestoreRoomRemote", "vavuzav.remote.multiBattleQuest.restoreRoom.MultiBattleQuestRestoreRoomRemoteInput", false, kMultiBattleQuestRestoreRoomCases},
    {"multiBattleQuestDisbandRoom", "multi_battle_quest/disband_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestDisbandRoomRequest", "", "", false, {}},
    {"characterAddCharacterFromTown", "character/add_character_from_town", kFromConfiguration, "vavuzav.remote.request.CharacterAddCharacterFromTownRequest", "CharacterAddCharacterFromTownRemote", "vavuzav.remote.character.addCharacterFromTown.CharacterAddCharacterFromTownRemoteInput", false, {}},
    {"characterOverLimit", "character/over_limit", kFromConfiguration, "vavuzav.remote.request.CharacterOverLimitRequest", "CharacterOverLimitRemote", "vavuzav.remote.character.overLimit.CharacterOverLimitRemoteInput", false, {}},
    {"characterBulkOverLimit", "character/bulk_over_limit", kFromConfiguration, "vavuzav.remote.request.CharacterBulkOverLimitRequest", "CharacterBulkOverLimitRemote", "vavuzav.remote.character.overLimit.CharacterBulkOverLimitRemoteInput", false, {}},
    {"characterLearnManaNode", "character/learn_mana_node", kFromConfiguration, "vavuzav.remote.request.CharacterLearnManaNodeRequest", "CharacterLearnManaNodeRemote", "vavuzav.remote.character.learnManaNode.CharacterLearnManaNodeRemoteInput", false, {}},
    {"characterOpenManaBoard", "character/open_mana_board", kFromConfiguration, "vavuzav.remote.request.CharacterOpenManaBoardRequest", "CharacterOpenManaBoardRemote", "vavuzav.remote.character.openManaBoard.CharacterOpenManaBoardRemoteInput", false, {}},
    {"characterReceiveBondToken", "character/receive_bond_token", kFromConfiguration, "vavuzav.remote.request.CharacterReceiveBondTokenRequest", "CharacterReceiveBondToken", "vavuzav.remote.character.receiveBondToken.CharacterReceiveBondTokenRemoteInput", false, {}},
    {"characterSetAbilitySoul", "character/set_ability_soul", kFromConfiguration, "vavuzav.remote.request.CharacterSetAbilitySoulRequest", "CharacterSetAbilitySoulRemote", "vavuzav.remote.character.setAbilitySoul.CharacterSetAbilitySoulRemoteInput", false, {}},
    {"characterRemoveAbilitySoul", "character/remove_ability_soul", kFromConfiguration, "vavuzav.remote.request.CharacterRemoveAbilitySoulRequest", "CharacterRemoveAbilitySoulRemote", "vavuzav.remote.character.removeAbilitySoul.CharacterRemoveAbilitySoulRemoteInput", false, {}},
    {"characterSetProtection", "character/set_protection", kFromConfiguration, "vavuzav.remote.request.CharacterSetProtectionRequest", "", "", false, {}},
    {"expodCharacterToExp", "expod/character_to_exp", kFromConfiguration, "vavuzav.remote.request.ExpodCharacterToExpRequest", "ExpodCharacterToExp", "vavuzav.remote.expod.characterToExp.ExpodCharacterToExpRemoteInput", false, {}},
    {"expodInjectExp", "expod/inject_exp", kFromConfiguration, "vavuzav.remote.request.ExpodInjectExpRequest", "ExpodInjectExp", "vavuzav.remote.expod.injectExp.ExpodInjectExpRemoteInput", false, {}},
    {"expodStackToExp", "expod/stack_to_exp", kFromConfiguration, "vavuzav.remote.request.ExpodStackToExpRequest", "ExpodStackToExp", "vavuzav.remote.expod.stackToExp.ExpodStackToExpRemoteInput", false, {}},
    {"equipmentUpgrade", "equipment/upgrade", kFromConfiguration, "vavuzav.remote.request.EquipmentUpgradeRequest", "EquipmentUpgrade", "vavuzav.remote.equipment.upgrade.EquipmentUpgradeRemoteInput", false, {}},
    {"equipmentSetProtection", "equipment/set_protection", kFromConfiguration, "vavuzav.remote.request.EquipmentSetProtectionRequest", "", "", false, {}},
    {"itemSell", "item/sell", kFromConfiguration, "vavuzav.remote.request.ItemSellRequest", "ItemSellRemote", "vavuzav.remote.item.sell.ItemSellRemoteInput", false, kItemSellCases},
    {"gachaExec", "gacha/exec", kFromConfiguration, "vavuzav.remote.request.GachaExecRequest", "GachaRemote", "vavuzav.remote.gacha.GachaRemoteInput", false, kGachaExecCases},
    {"crazyGachaResultSaveRealRemote", "gacha/crazy_result_save", kFromConfiguration, "vavuzav.remote.request.CrazyGachaResultSaveRealRemoteRequest", "GachaRemote", "vavuzav.remote.gacha.GachaRemoteInput", false, {}},
    {"crazyGachaResultSelectRealRemote", "gacha/crazy_result_select", kFromConfiguration, "vavuzav.remote.request.CrazyGachaResultSelectRealRemoteRequest", "GachaRemote", "vavuzav.remote.gacha.GachaRemoteInput", false, {}},
    {"boxGachaGetBoxList", "box_gacha/get_box_list", kFromConfiguration, "vavuzav.remote.request.BoxGachaGetBoxListRequest", "BoxGachaGetBoxListRemote", "vavuzav.remote.boxGacha.getBoxList.BoxGachaGetBoxListRemoteInput", false, kBoxGachaGetBoxListCases},
    {"boxGachaExec", "box_gacha/exec", kFromConfiguration, "vavuzav.remote.request.BoxGachaExecRequest", "BoxGachaExecRemote", "vavuzav.remote.boxGacha.exec.BoxGachaExecRemoteInput", false, kBoxGachaExecCases},
    {"boxGachaReset", "box_gacha/reset", kFromConfiguration, "vavuzav.remote.request.BoxGachaResetRequest", "BoxGachaResetRemote", "vavuzav.remote.boxGacha.reset.BoxGachaResetRemoteInput", false, kBoxGachaResetCases},
    {"boxGachaClose", "box_gacha/close", kFromConfiguration, "vavuzav.remote.request.BoxGachaCloseRequest", "BoxGachaCloseRemote", "vavuzav.remote.boxGacha.close.BoxGachaCloseRemoteInput", false, kBoxGachaCloseCases},
    {"shopGetSalesList", "shop/get_sales_list", kFromConfiguration, "vavuzav.remote.request.ShopGetSalesListRequest", "ShopGetSalesListRemote", "vavuzav.remote.shop.getSalesList.ShopGetSalesListRemoteInput", false, {}},
    {"shopBuy", "shop/buy", kFromConfiguration, "vavuzav.remote.request.ShopBuyRequest", "ShopBuyRemote", "vavuzav.remote.shop.buy.ShopBuyRemoteInput", false, kShopBuyCases},
    {"shopRecoverStamina", "shop/recover_stamina", kFromConfiguration, "vavuzav.remote.request.ShopRecoverStaminaRequest", "ShopRecoverStaminaRemote", "vavuzav.remote.shop.recoverStamina.ShopRecoverStaminaRemoteInput", false, kShopRecoverStaminaCases},
    {"exchangeStarCrumb", "exchange/star_crumb", kFromConfiguration, "vavuzav.remote.request.ExchangeStarCrumbRequest", "ExchangeStarCrumbRemote", "vavuzav.remote.exchange.starCrumb.ExchangeStarCrumbRemoteInput", false, kExchangeStarCrumbCases},
    {"exchangeRecuritMedal", "exchange/recurit_medal", kFromConfiguration, "vavuzav.remote.request.ExchangeRecuritMedalRequest", "ExchangeRecuritMedalRemote", "vavuzav.remote.exchange.recuritMedal.ExchangeRecuritMedalRemoteInput", false, kExchangeRecuritMedalCases},
    {"exchangeBondToken", "exchange/bond_token", kFromConfiguration, "vavuzav.remote.request.ExchangeBondTokenRequest", "ExchangeBondTokenRemote", "vavuzav.remote.exchange.bondToken.ExchangeBondTokenRemoteInput", false, kExchangeBondTokenCases},
    {"exchangeGetBondTokenExchangeList", "exchange/get_bond_token_exchange_list", kFromConfiguration, "vavuzav.remote.request.ExchangeGetBondTokenExchangeListRequest", "ExchangeGetBondTokenExchangeListRemote", "vavuzav.remote.exchange.getBondTokenExchangeList.ExchangeGetBondTokenExchangeListRemoteInput", false, {}},
    {"specialExchangeBuyTicket", "special_exchange/buy_ticket", kFromConfiguration, "vavuzav.remote.request.SpecialExchangeBuyTicketRequest", "SpecialExchangeBuyTicket", "vavuzav.remote.specialExchange.buyTicket.SpecialExchangeBuyTicketRemoteInput", false, kSpecialExchangeBuyTicketCases},
    {"specialExchangeExchangeCharacter", "special_exchange/exchange_character", kFromConfiguration, "vavuzav.remote.request.SpecialExchangeExchangeCharacterRequest", "SpecialExchangeExchangeCharacter", "vavuzav.remote.specialExchange.exchangeCharacter.SpecialExchangeExchangeCharacterRemoteInput", false, {}},
    {"specialExchangeExchangeEquipment", "special_exchange/exchange_equipment", kFromConfiguration, "vavuzav.remote.request.SpecialExchangeExchangeEquipmentRequest", "SpecialExchangeExchangeEquipment", "vavuzav.remote.specialExchange.exchangeEquipment.SpecialExchangeExchangeEquipmentRemoteInput", false, {}},
    {"paymentItemList", "payment/item_list", kFromConfiguration, "vavuzav.remote.request.PaymentItemListRequest", "PaymentItemListRemote", "vavuzav.remote.payment.itemList.PaymentItemListRemoteInput", false, {}},
    {"paymentDetailItems", "payment/detail_items", kFromConfiguration, "vavuzav.remote.request.PaymentDetailItemsRequest", "PaymentDetailItems", "vavuzav.remote.payment.detailItems.PaymentDetailItemsRemoteInput", false, {}},
    {"paymentUpdateBirthDay", "payment/update_birth", kFromConfiguration, "vavuzav.remote.request.PaymentUpdateBirthDayRequest", "PaymentUpdateBirthRemote", "vavuzav.remote.payment.updateBirth.PaymentUpdateBirthRemoteInput", false, {}},
    {"growthFundReceiveBonus", "growth_fund/receive_bonus", kFromConfiguration, "vavuzav.remote.request.GrowthFundReceiveBonusRequest", "GrowthFundRemote", "vavuzav.remote.growth_fund.GrowthFundRemoteInput", false, {}},
    {"getPayRebate", "tool/pay_rebate", kFromConfiguration, "vavuzav.remote.request.GetPayRebateRequest", "PayRebateRemote", "vavuzav.remote.tool.payRebate.PayRebateRemoteInput", false, {}},
    {"getGift", "tool/gift", kFromConfiguration, "vavuzav.remote.request.GetGiftRequest", "GiftRemote", "vavuzav.remote.tool.gift.GiftRemoteInput", false, {}},
    {"missionGetMissionProgress", "mission/get_mission_progress", kFromConfiguration, "vavuzav.remote.request.MissionGetMissionProgressRequest", "MissionRemote", "vavuzav.remote.mission.MissionRemoteInput", false, {}},
    {"mailIndex", "mail/index", kFromConfiguration, "vavuzav.remote.request.MailIndexRequest", "MailRemote", "vavuzav.remote.mail.MailRemoteInput", false, {}},
    {"mailReceive", "mail/receive", kFromConfiguration, "vavuzav.remote.request.MailReceiveRequest", "MailRemote", "vavuzav.remote.mail.MailRemoteInput", false, kMailReceiveCases},
    {"mailReceiveAll", "mail/receive_all", kFromConfiguration, "vavuzav.remote.request.MailReceiveAllRequest", "MailRemote", "vavuzav.remote.mail.MailRemoteInput", false, kMailReceiveAllCases},
    {"historyReceive", "history/receive", kFromConfiguration, "vavuzav.remote.request.HistoryReceiveRequest", "HistoryReceiveRemote", "vavuzav.remote.history.receive.HistoryReceiveRemoteInput", false, {}},
    {"newsIndex", "news/index", kFromConfiguration, "vavuzav.remote.request.NewsIndexRequest", "NewsIndexRemote", "vavuzav.remote.news.index.NewsIndexRemoteInput", false, {}},
    {"newsGetInfo", "news/get_info", kFromConfiguration, "vavuzav.remote.request.NewsGetInfoRequest", "NewsGetInfoRemote", "vavuzav.remote.news.getInfo.NewsGetInfoRemoteInput", false, {}},
    {"newsLatestForced", "news/latest_forced", kFromConfiguration, "vavuzav.remote.request.NewsLatestForcedRequest", "NewsLatestForcedRemote", "vavuzav.remote.news.latestForced.NewsLatestForcedRemoteInput", false, {}},
    {"comicGetList", "comic/get_list", kFromConfiguration, "vavuzav.remote.request.ComicGetListRequest", "ComicRemote", "vavuzav.remote.comic.ComicRemoteInput", false, {}},
    {"profileGetProfile", "profile/get_profile", kFromConfiguration, "vavuzav.remote.request.ProfileGetProfileRequest", "ProfileGetProfileRemote", "vavuzav.remote.profile.getProfile.ProfileGetProfileRemoteInput", false, {}},
    {"profileRename", "profile/rename", kFromConfiguration, "vavuzav.remote.request.ProfileRenameRequest", "ProfileRenameRemote", "vavuzav.remote.profile.rename.ProfileRenameRemoteInput", false, kProfileRenameCases},
    {"profileUpdateComment", "profile/update_comment", kFromConfiguration, "vavuzav.remote.request.ProfileUpdateCommentRequest", "ProfileUpdateCommentRemote", "vavuzav.remote.profile.updateComment.ProfileUpdateCommentRemoteInput", false, {}},
    {"profileUpdateDegree", "profile/update_degree", kFromConfiguration, "vavuzav.remote.request.ProfileUpdateDegreeRequest", "ProfileUpdateDegreeRemote", "vavuzav.remote.profile.updateDegree.ProfileUpdateDegreeRemoteInput", false, {}},
    {"profileGetDegreeList", "profile/get_degree_list", kFromConfiguration, "vavuzav.remote.request.ProfileGetDegreeListRequest", "ProfileGetDegreeListRemote", "vavuzav.remote.profile.getDegreeList.ProfileGetDegreeListRemoteInput", false, {}},
    {"followLists", "follow/lists", kFromConfiguration, "vavuzav.remote.request.FollowListsRequest", "FollowListsRemote", "vavuzav.remote.follow.lists.FollowListsRemoteInput", false, {}},
    {"followAdd", "follow/add", kFromConfiguration, "vavuzav.remote.request.FollowAddRequest", "FollowAddRemote", "vavuzav.remote.follow.add.FollowAddRemoteInput", false, kFollowAddCases},
    {"followDelete", "follow/delete", kFromConfiguration, "vavuzav.remote.request.FollowDeleteRequest", "FollowDeleteRemote", "vavuzav.remote.follow.delete.FollowDeleteRemoteInput", false, {}},
    {"followSearchId", "follow/search_id", kFromConfiguration, "vavuzav.remote.request.FollowSearchIdRequest", "FollowSearchIdRemote", "vavuzav.remote.follow.searchId.FollowSearchIdRemoteInput", false, {}},
    {"followSearchTwitter", "follow/search_twitter", kFromConfiguration, "vavuzav.remote.request.FollowSearchTwitterRequest", "FollowSearchTwitterRemote", "vavuzav.remote.follow.searchTwitter.FollowSearchTwitterRemoteInput", false, {}},
    {"takeOverRegisterGetTakeOverSetting", "take_over_register/get_take_over_setting", kFromConfiguration, "vavuzav.remote.request.TakeOverRegisterGetTakeOverSettingRequest", "TakeOverRegisterGetTakeOverSettingRemote", "vavuzav.remote.takeOverRegister.getTakeOverSetting.TakeOverRegisterGetTakeOverSettingRemoteInput", false, {}},
    {"takeOverRegisterRegisterTakeOverData", "take_over_register/register_take_over_data", kFromConfiguration, "vavuzav.remote.request.TakeOverRegisterRegisterTakeOverDataRequest", "TakeOverRegisterRegisterTakeOverDataRemote", "vavuzav.remote.takeOverRegister.registerTakeOverData.TakeOverRegisterRegisterTakeOverDataRemoteInput", false, {}},
    {"takeOverGetUserDataByTakeOverData", "take_over/get_user_data_by_take_over_data", kFromConfiguration, "vavuzav.remote.request.TakeOverGetUserDataByTakeOverDataRequest", "TakeOverGetUserDataByTakeOverDataRemote", "vavuzav.remote.takeOver.getUserDataByTakeOverData.TakeOverGetUserDataByTakeOverDataRemoteInput", false, kTakeOverGetUserDataByTakeOverDataCases},
    {"takeOverTakeOverByTakeOverData", "take_over/take_over_by_take_over_data", kFromConfiguration, "vavuzav.remote.request.TakeOverTakeOverByTakeOverDataRequest", "TakeOverTakeOverByTakeOverDataRemote", "vavuzav.remote.takeOver.takeOverByTakeOverData.TakeOverTakeOverByTakeOverDataRemoteInput", false, {}},
    {"oAuthRequestToken", "twitter/request_token", kFromConfiguration, "vavuzav.remote.request.OAuthRequestTokenRequest", "OAuthRequestTokenRemote", "vavuzav.remote.twitter.oAuth.requestToken.OAuthRequestTokenRemoteInput", false, {}},
    {"oAuthAccessToken", "twitter/access_token", kFromConfiguration, "vavuzav.remote.request.OAuthAccessTokenRequest", "OAuthAccessTokenRemote", "vavuzav.remote.twitter.oAuth.accessToken.OAuthAccessTokenRemoteInput", false, {}},
    {"twitterOAuthAuthenticate", "twitter/authenticate", kFromConfiguration, "vavuzav.remote.request.TwitterOAuthAuthenticateRequest", "", "", false, {}},
    {"usersShow", "twitter/users_show", kFromConfiguration, "vavuzav.remote.request.UsersShowRequest", "UsersShowRemote", "vavuzav.remote.twitter.user.UsersShowRemoteInput", false, {}},
    {"friendsIds", "twitter/friends_ids", kFromConfiguration, "vavuzav.remote.request.FriendsIdsRequest", "FriendsIdsRemote", "vavuzav.remote.twitter.friend.FriendsIdsRemoteInput", false, {}},
    {"followersIds", "twitter/followers_ids", kFromConfiguration, "vavuzav.remote.request.FollowersIdsRequest", "FollowersIdsRemote", "vavuzav.remote.twitter.followers.FollowersIdsRemoteInput", false, {}},
    {"snsGet", "sns/get", kFromConfiguration, "vavuzav.remote.request.SnsGetRequest", "SnsGetRemote", "vavuzav.remote.sns.get.SnsGetRemoteInput", false, {}},
    {"feedbackSuggest", "feedback/suggest", kFromConfiguration, "vavuzav.remote.request.FeedbackSuggestRequest", "FeedbackRemote", "vavuzav.remote.feedback.FeedbackRemoteInput", false, {}},
    {"feedbackFinish", "feedback/finish", kFromConfiguration, "vavuzav.remote.request.FeedbackFinishRequest", "FeedbackRemote", "vavuzav.remote.feedback.FeedbackRemoteInput", false, {}},
    {"questFinish", "quest/finish", kFromConfiguration, "vavuzav.remote.request.QuestFinishRequest", "QuestFinishRemote", "vavuzav.remote.quest.finish.BattleQuestFinishRemoteInput", false, {}},
    {"multiBattleQuestFinish", "multi_battle_quest/finish", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestFinishRequest", "QuestFinishRemote", "vavuzav.remote.quest.finish.BattleQuestFinishRemoteInput", false, {}},
    {"multiBattleQuestPrepare", "multi_battle_quest/prepare", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestPrepareRequest", "MultiBattleQuestPrepareRemote", "vavuzav.remote.multiBattleQuest.prepare.MultiBattleQuestPrepareRemoteInput", false, kMultiBattleQuestPrepareCases},
    {"multiBattleQuestSelectRoom", "multi_battle_quest/select_room", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestSelectRoomRequest", "MultiBattleQuestSelectRoomRemote", "vavuzav.remote.multiBattleQuest.selectRoom.MultiBattleQuestSelectRoomRemoteInput", false, {}},
    {"multiBattleQuestStart", "multi_battle_quest/start", kFromConfiguration, "vavuzav.remote.request.MultiBattleQuestStartRequest", "QuestStartRemote", "vavuzav.remote.quest.start.QuestStartRemoteInput", false, kMultiBattleQuestStartCases},
    {"tutorialUpdateStep", "tutorial/update_step", kFromConfiguration, "vavuzav.remote.request.TutorialUpdateStepRequest", "TutorialUpdateStepRemote", "vavuzav.remote.tutorial.updateStep.TutorialUpdateStepRemoteInput", false, {}},
    {"trialReadingFinish", "episode_trial_reading/finish", kFromConfiguration, "vavuzav.remote.request.TrialReadingFinishRequest", "TrialReadingRemote", "vavuzav.remote.episodeTrialReading.finish.EpisodeTrialReadingFinishRemoteInput", false, {}},
    {"optionUpdate", "option/update", kFromConfiguration, "vavuzav.remote.request.OptionUpdateRequest", "", "", false, {}},
    {"partyEdit", "party/edit", kFromConfiguration, "vavuzav.remote.request.PartyEditRequest", "", "", false, {}},
    {"itemUseItem", "item/use_item", kFromConfiguration, "vavuzav.remote.request.ItemUseItemRequest", "ItemUseItemRemote", "vavuzav.loading.item.useItem.ItemUseItemRemoteInput", false, {}},
    {"equipmentSellEquipment", "equipment/sell_equipment", kFromConfiguration, "vavuzav.remote.request.EquipmentSellEquipmentRequest", "EquipmentSellRemote", "vavuzav.remote.equipment.sell.EquipmentSellRemoteInput", false, {}},
    {"equipmentSellStack", "equipment/sell_stack", kFromConfiguration, "vavuzav.remote.request.EquipmentSellStackRequest", "EquipmentSellRemote", "vavuzav.remote.equipment.sell.EquipmentSellRemoteInput", false, {}},
    {"missionUpdateMissionProgress", "mission/update_mission_progress", kFromConfiguration, "vavuzav.remote.request.MissionUpdateMissionProgressRequest", "", "", false, {}},
    {"getGiftActive", "tool/gift_active", kFromConfiguration, "vavuzav.remote.request.GetGiftActiveRequest", "", "", false, {}},
    {"takeOverRegisterRegisterSocialAccount", "take_over_register/register_social_account", kFromConfiguration, "vavuzav.remote.request.TakeOverRegisterRegisterSocialAccountRequest", "TakeOverRegisterRegisterSocialAccountRemote", "vavuzav.remote.takeOverRegister.registerSocialAccount.TakeOverRegisterRegisterSocialAccountRemoteInput", false, kTakeOverRegisterRegisterSocialAccountCases},
    {"takeOverRegisterDisableSocialAccount", "take_over_register/disable_social_account", kFromConfiguration, "vavuzav.remote.request.TakeOverRegisterDisableSocialAccountRequest", "TakeOverRegisterDisableSocialAccountRemote", "vavuzav.remote.takeOverRegister.disableSocialAccount.TakeOverRegisterDisableSocialAccountRemoteInput", false, {}},
    {"takeOverGetUserDataBySocialAccount", "take_over/get_user_data_by_social_account", kFromConfiguration, "vavuzav.remote.request.TakeOverGetUserDataBySocialAccountRequest", "TakeOverGetUserDataBySocialAccountRemote", "vavuzav.remote.takeOver.getUserDataBySocialAccount.TakeOverGetUserDataBySocialAccountRemoteInput", false, kTakeOverGetUserDataBySocialAccountCases},
    {"takeOverTakeOverBySocialAccount", "take_over/take_over_by_social_account", kFromConfiguration, "vavuzav.remote.request.TakeOverTakeOverBySocialAccountRequest", "TakeOverTakeOverBySocialAccountRemote", "vavuzav.remote.takeOver.takeOverBySocialAccount.TakeOverTakeOverBySocialAccountRemoteInput", false, {}},
    {"snsUpdateTwitter", "sns/update_twitter", kFromConfiguration, "vavuzav.remote.request.SnsUpdateTwitterRequest", "SnsUpdateTwitterRemote", "vavuzav.remote.sns.updateTwitter.SnsUpdateTwitterRemoteInput", false, {}},
    {"getBugReportUrl", "publisher/bug_report_url", kFromConfiguration, "vavuzav.remote.request.GetBugReportUrlRequest", "", "", false, {}},
    {"getContactActive", "publisher/contact_active", kFromConfiguration, "vavuzav.remote.request.GetContactActiveRequest", "", "", false, {}},
    {"getQQGroupUrl", "publisher/qq_group_url", kFromConfiguration, "vavuzav.remote.request.GetQQGroupUrlRequest", "", "", false, {}},
    {"getSurveyUrl", "publisher/survey_url", kFromConfiguration, "vavuzav.remote.request.GetSurveyUrlRequest", "", "", false, {}},
    {"broadcastingActive", "publisher/broadcasting_active", kFromConfiguration, "vavuzav.remote.request.BroadcastingActiveRequest", "", "", false, {}},
    {"reproduceGetRandomDeviceLogs", "debug/reproduce_get_random_device_logs", kFixedNone, "vavuzav.remote.request.ReproduceGetRandomDeviceLogsRequest", "", "", true, {}},
    {"reproduceGetDeviceLogsRangeList", "debug/reproduce_get_device_logs_range_list", kFixedNone, "vavuzav.remote.request.ReproduceGetDeviceLogsRangeListRequest", "", "", true, {}},
    {"reproduceGetDeviceLogsList", "debug/reproduce_get_device_logs_list", kFixedNone, "vavuzav.remote.request.ReproduceGetDeviceLogsListRequest", "", "", true, {}},
    {"reproduceGetDeviceLog", "debug/reproduce_get_device_log", kFixedNone, "vavuzav.remote.request.ReproduceGetDeviceLogRequest", "", "", true, {}},
    {"reproduceDownloadZip", "debug/reproduce_download_zip", kFixedNone, "vavuzav.remote.request.ReproduceDownloadZipRequest", "", "", true, {}},
    {"debugSetTime", "debug/set_time", kFixedNone, "vavuzav.remote.request.DebugSetTimeRequest", "", "", true, {}},
    {"debugResetTime", "debug/reset_time", kFixedNone, "vavuzav.remote.request.DebugResetTimeRequest", "", "", true, {}},
    {"debugCacheFlush", "debug/cache_flush", kFixedNone, "vavuzav.remote.request.DebugCacheFlushRequest", "", "", true, {}},
    {"debugSetForceNews", "debug/set_force_news", kFixedNone, "vavuzav.remote.request.DebugSetForceNewsRequest", "", "", true, {}},
    {"debugUnlinkTwitter", "debug/unlink_twitter", kFixedNone, "vavuzav.remote.request.DebugUnlinkTwitterRequest", "", "", true, {}},
    {"debugSetAccountType", "debug/set_account_type", kFixedNone, "vavuzav.remote.request.DebugSetAccountTypeRequest", "", "", true, {}},
    {"debugSetVmoney", "debug/set_vmoney", kFixedNone, "vavuzav.remote.request.DebugSetVmoneyRequest", "", "", true, {}},
    {"debugPurchaseVmoney", "debug/purchase_vmoney", kFixedNone, "vavuzav.remote.request.DebugPurchaseVmoneyRequest", "", "", true, {}},
    {"debugSetMana", "debug/set_mana", kFixedNone, "vavuzav.remote.request.DebugSetManaRequest", "", "", true, {}},
    {"debugSetStamina", "debug/set_stamina", kFixedNone, "vavuzav.remote.request.DebugSetStaminaRequest", "", "", true, {}},
    {"debugSpendAllStamina", "debug/spend_all_stamina", kFixedNone, "vavuzav.remote.request.DebugSpendAllStaminaRequest", "", "", true, {}},
    {"debugSetStarCrumb", "debug/set_star_crumb", kFixedNone, "vavuzav.remote.request.DebugSetStarCrumbRequest", "", "", true, {}},
    {"debugSetRecuritMedal", "debug/set_recurit_medal", kFixedNone, "vavuzav.remote.request.DebugSetRecuritMedalRequest", "", "", true, {}},
    {"debugSetBondToken", "debug/set_bond_token", kFixedNone, "vavuzav.remote.request.DebugSetBondTokenRequest", "", "", true, {}},
    {"debugSetBoostPoint", "debug/set_boost_point", kFixedNone, "vavuzav.remote.request.DebugSetBoostPointRequest", "", "", true, {}},
    {"debugSetBossBoostPoint", "debug/set_boss_boost_point", kFixedNone, "vavuzav.remote.request.DebugSetBossBoostPointRequest", "", "", true, {}},
    {"debugSetPooledExp", "debug/set_pooled_exp", kFixedNone, "vavuzav.remote.request.DebugSetPooledExpRequest", "", "", true, {}},
    {"debugChangeUserRank", "debug/change_user_rank", kFixedNone, "vavuzav.remote.request.DebugChangeUserRankRequest", "", "", true, {}},
    {"debugChangeUserDailyChallengePoint", "debug/change_user_daily_challenge_point", kFixedNone, "vavuzav.remote.request.DebugChangeUserDailyChallengePointRequest", "", "", true, {}},
    {"debugDeleteGachaData", "debug/delete_gacha_data", kFixedNone, "vavuzav.remote.request.DebugDeleteGachaDataRequest", "", "", true, {}},
    {"debugSimulateGacha", "debug/simulate_gacha", kFixedNone, "vavuzav.remote.request.DebugSimulateGachaRequest", "", "", true, {}},
    {"debugInitBoxGacha", "debug/init_box_gacha", kFixedNone, "vavuzav.remote.request.DebugInitBoxGachaRequest", "", "", true, {}},
    {"debugInitSpecialTicket", "debug/init_special_ticket", kFixedNone, "vavuzav.remote.request.DebugInitSpecialTicketRequest", "", "", true, {}},
    {"debugResetShopHistory", "debug/reset_shop_history", kFixedNone, "vavuzav.remote.request.DebugResetShopHistoryRequest", "", "", true, {}},
    {"debugResetUserMerchantHistory", "debug/reset_user_merchant_history", kFixedNone, "vavuzav.remote.request.DebugResetUserMerchantHistoryRequest", "", "", true, {}},
    {"debugChangeMissionProgress", "debug/change_mission_progress", kFixedNone, "vavuzav.remote.request.DebugChangeMissionProgressRequest", "", "", true, {}},
    {"debugChangeMissionComplete", "debug/change_mission_complete", kFixedNone, "vavuzav.remote.request.DebugChangeMissionCompleteRequest", "", "", true, {}},
    {"debugDeleteMissionRewardHistory", "debug/delete_mission_reward_history", kFixedNone, "vavuzav.remote.request.DebugDeleteMissionRewardHistoryRequest", "", "", true, {}},
    {"debugLoginBonusReset", "debug/login_bonus_reset", kFixedNone, "vavuzav.remote.request.DebugLoginBonusResetRequest", "", "", true, {}},
    {"debugLoginBonusGoAhead", "debug/login_bonus_go_ahead", kFixedNone, "vavuzav.remote.request.DebugLoginBonusGoAheadRequest", "", "", true, {}},
    {"debugPurchasePremiumLoginBonus", "debug/purchase_premium_login_bonus", kFixedNone, "vavuzav.remote.request.DebugPurchasePremiumLoginBonusRequest", "", "", true, {}},
    {"debugTutorialClear", "debug/tutorial_clear", kFixedNone, "vavuzav.remote.request.DebugTutorialClearRequest", "", "", true, {}},
    {"debugTutorialReset", "debug/tutorial_reset", kFixedNone, "vavuzav.remote.request.DebugTutorialResetRequest", "", "", true, {}},
    {"debugTutorialSetStep", "debug/tutorial_set_step", kFixedNone, "vavuzav.remote.request.DebugTutorialSetStepRequest", "", "", true, {}},
    {"debugTriggeredTutorialReset", "debug/triggered_tutorial_reset", kFixedNone, "vavuzav.remote.request.DebugTriggeredTutorialResetRequest", "", "", true, {}},
    {"debugInitUserQuest", "debug/init_user_quest", kFixedNone, "vavuzav.remote.request.DebugInitUserQuestRequest", "", "", true, {}},
    {"debugInitTargetQuestCategory", "debug/init_target_quest_category", kFixedNone, "vavuzav.remote.request.DebugInitTargetQuestCategoryRequest", "", "", true, {}},
    {"debugQuestClear", "debug/quest_clear", kFixedNone, "vavuzav.remote.request.DebugQuestClearRequest", "", "", true, {}},
    {"debugSingleQuestAllClear", "debug/single_quest_all_clear", kFixedNone, "vavuzav.remote.request.DebugSingleQuestAllClearRequest", "", "", true, {}},
    {"debugSetUserDrawnQuest", "debug/set_user_drawn_quest", kFixedNone, "vavuzav.remote.request.DebugSetUserDrawnQuestRequest", "", "", true, {}},
    {"debugRankingEventRecordClear", "debug/ranking_event_record_clear", kFixedNone, "vavuzav.remote.request.DebugRankingEventRecordClearRequest", "", "", true, {}},
    {"debugRankingEventResetRewardReceive", "debug/ranking_event_reset_reward_receive", kFixedNone, "vavuzav.remote.request.DebugRankingEventResetRewardReceiveRequest", "", "", true, {}},
    {"debugRankingEventSetRecord", "debug/ranking_event_set_record", kFixedNone, "vavuzav.remote.request.DebugRankingEventSetRecordRequest", "", "", true, {}},
    {"debugRankingEventSetResultRecord", "debug/ranking_event_set_result_record", kFixedNone, "vavuzav.remote.request.DebugRankingEventSetResultRecordRequest", "", "", true, {}},
    {"debugSetFullAllItem", "debug/set_full_all_item", kFixedNone, "vavuzav.remote.request.DebugSetFullAllItemRequest", "", "", true, {}},
    {"debugSetHalfAllItem", "debug/set_half_all_item", kFixedNone, "vavuzav.remote.request.DebugSetHalfAllItemRequest", "", "", true, {}},
    {"debugAddItem", "debug/add_item", kFixedNone, "vavuzav.remote.request.DebugAddItemRequest", "", "", true, {}},
    {"debugDeleteItem", "debug/delete_item", kFixedNone, "vavuzav.remote.request.DebugDeleteItemRequest", "", "", true, {}},
    {"debugDeleteAllItem", "debug/delete_all_item", kFixedNone, "vavuzav.remote.request.DebugDeleteAllItemRequest", "", "", true, {}},
    {"debugAddAllEquipment", "debug/add_all_equipment", kFixedNone, "vavuzav.remote.request.DebugAddAllEquipmentRequest", "", "", true, {}},
    {"debugAddAllEquipmentWithLevelMax", "debug/add_all_equipment_with_level_max", kFixedNone, "vavuzav.remote.request.DebugAddAllEquipmentWithLevelMaxRequest", "", "", true, {}},
    {"debugSetFullAllEquipment", "debug/set_full_all_equipment", kFixedNone, "vavuzav.remote.request.DebugSetFullAllEquipmentRequest", "", "", true, {}},
    {"debugAddEquipmentByEquipmentId", "debug/add_equipment_by_equipment_id", kFixedNone, "vavuzav.remote.request.DebugAddEquipmentByEquipmentIdRequest", "", "", true, {}},
    {"debugDeleteEquipment", "debug/delete_equipment", kFixedNone, "vavuzav.remote.request.DebugDeleteEquipmentRequest", "", "", true, {}},
    {"debugDeleteAllEquipment", "debug/delete_all_equipment", kFixedNone, "vavuzav.remote.request.DebugDeleteAllEquipmentRequest", "", "", true, {}},
    {"debugAddAllCharacter", "debug/add_all_character", kFixedNone, "vavuzav.remote.request.DebugAddAllCharacterRequest", "", "", true, {}},
    {"debugDeleteAllCharacter", "debug/delete_all_character", kFixedNone, "vavuzav.remote.request.DebugDeleteAllCharacterRequest", "", "", true, {}},
    {"debugAddCharacterByCharacterId", "debug/add_character_by_character_id", kFixedNone, "vavuzav.remote.request.DebugAddCharacterByCharacterIdRequest", "", "", true, {}},
    {"debugAddCharacterByGachaId", "debug/add_character_by_gacha_id", kFixedNone, "vavuzav.remote.request.DebugAddCharacterByGachaIdRequest", "", "", true, {}},
    {"debugAddCharacterByCharacterRarity", "debug/add_character_by_character_rarity", kFixedNone, "vavuzav.remote.request.DebugAddCharacterByCharacterRarityRequest", "", "", true, {}},
    {"debugDeleteCharacter", "debug/delete_character", kFixedNone, "vavuzav.remote.request.DebugDeleteCharacterRequest", "", "", true, {}},
    {"debugLearnAllNodes", "debug/learn_all_nodes", kFixedNone, "vavuzav.remote.request.DebugLearnAllNodesRequest", "", "", true, {}},
    {"debugLearnAllManaNodeByCharacterId", "debug/learn_all_mana_node_by_character_id", kFixedNone, "vavuzav.remote.request.DebugLearnAllManaNodeByCharacterIdRequest", "", "", true, {}},
    {"debugSetCharacterExp", "debug/set_character_exp", kFixedNone, "vavuzav.remote.request.DebugSetCharacterExpRequest", "", "", true, {}},
    {"debugSetCharacterStack", "debug/set_character_stack", kFixedNone, "vavuzav.remote.request.DebugSetCharacterStackRequest", "", "", true, {}},
    {"debugSetAllOwnedCharacterStack", "debug/set_all_owned_character_stack", kFixedNone, "vavuzav.remote.request.DebugSetAllOwnedCharacterStackRequest", "", "", true, {}},
    {"debugChangeSelectedParty", "debug/change_selected_party", kFixedNone, "vavuzav.remote.request.DebugChangeSelectedPartyRequest", "", "", true, {}},
    {"debugGetCharacterList", "debug/get_character_list", kFixedNone, "vavuzav.remote.request.DebugGetCharacterListRequest", "", "", true, {}},
    {"debugAddFollows", "debug/add_follows", kFixedNone, "vavuzav.remote.request.DebugAddFollowsRequest", "", "", true, {}},
    {"debugAddFollowers", "debug/add_followers", kFixedNone, "vavuzav.remote.request.DebugAddFollowersRequest", "", "", true, {}},
    {"debugAddMutualFollowers", "debug/add_mutual_followers", kFixedNone, "vavuzav.remote.request.DebugAddMutualFollowersRequest", "", "", true, {}},
    {"debugSetAttentionPriorityScore", "debug/set_attention_priority_score", kFixedNone, "vavuzav.remote.request.DebugSetAttentionPriorityScoreRequest", "", "", true, {}},
    {"debugAttentionDeliver", "debug/attention_deliver", kFixedNone, "vavuzav.remote.request.DebugAttentionDeliverRequest", "", "", true, {}},
};

}  // namespace

// Gives a view of the table itself, without a copy and in the order written above. The view may be
// kept, because the array has static storage. It includes the debug rows, so a caller that wants
// to leave them out has to test each row's flag.
std::span<const RemoteApiRow> RemoteApiTable::rows() noexcept { return kRows; }

// Compares the whole name, with case: questStart finds its row, while QuestStart and quest/start
// find nothing. No operation name occurs twice, so the first match is the only one and the order
// of the rows does not matter here. Use this where an unknown name is an expected answer, and of
// where it is an error.
const RemoteApiRow* RemoteApiTable::find(std::string_view operation) noexcept {
  // r has to be a reference: &r is then the address of the element in kRows, whereas the address
  // of a copy would dangle once the function returns. The scan is linear, so an unknown name is
  // compared with the whole table, but there is no index to keep in step when rows are added.
  for (const auto& r : kRows)
    if (r.operation == operation) return &r;
  // Reached once no row has matched. The caller has to test for null before it reads a field.
  return nullptr;
}

// Expects the path as the table writes it, without base path or leading slash: quest/start
// matches, a full URL does not. The answer need not be the operation that was sent: asset/get_path
// gives assetGetPath, not assetGetPathInTitle, and asset/version_info gives assetVersionInfo. A
// caller that has to tell these apart must use the operation name with find.
const RemoteApiRow* RemoteApiTable::findEndpoint(std::string_view endpoint) noexcept {
  // The first match wins, so moving an InTitle row ahead of its plain twin would change the
  // result. The twins differ in operation and request class name only; mode, flag and code list
  // are equal, so a caller that reads just those gets the right values from either row.
  for (const auto& r : kRows)
    if (r.endpoint == endpoint) return &r;
  // A path with something still in front of it, such as the base path, ends up here as well,
  // because no part of the text is stripped before the comparison.
  return nullptr;
}

// For callers that name an operation they rely on: the result is a reference, so there is no null
// to test for. An unknown name throws a ClientError, which is why this one is not noexcept like
// the two finders. The reference leads into the constant table and may be kept.
const RemoteApiRow& RemoteApiTable::of(std::string_view operation) {
  // Leaving the matching to find means that both functions agree on which names are known. The
  // pointer exists only inside the if, so it cannot be dereferenced when it is null.
  if (const auto* r = find(operation)) return *r;
  // The view is copied into a std::string because a literal and a string_view cannot be joined
  // with +. The message then owns its text and does not depend on the caller's buffer. For the
  // name questBegin it reads "no API row for the operation questBegin", which points straight at
  // the misspelled or unlisted name.
  throw error::ClientError(9010, "no API row for the operation " + std::string(operation));
}

}  // namespace vavuzav::context::remote::api
