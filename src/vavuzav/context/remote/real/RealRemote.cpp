#include "vavuzav/context/remote/real/RealRemote.hpp"

#include <utility>

#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/mission/common/MissionUpdateStatusKind.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/payment/PaymentDetailItemsResponse.hpp"
#include "vavuzav/common/data/player/Stamina.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/remote/agreement/AgreementRemoteInput.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponse.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponse.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"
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
#include "vavuzav/remote/comic/ComicRemoteInput.hpp"
#include "vavuzav/remote/comic/getList/ComicGetListResponse.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/episodeTrialReading/finish/EpisodeTrialReadingFinishRemoteInput.hpp"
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
#include "vavuzav/remote/feedback/FeedbackRemoteInput.hpp"
#include "vavuzav/remote/follow/add/FollowAddRemoteInput.hpp"
#include "vavuzav/remote/follow/delete/FollowDeleteRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsResponse.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRemoteInput.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveResponse.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInput.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/mail/index/MailIndexResponse.hpp"
#include "vavuzav/remote/mission/MissionRemoteInput.hpp"
#include "vavuzav/remote/mission/getMissionProgress/MissionGetMissionProgressResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/MultiBattleQuestRestoreRoomResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/restoreRoom/MultiBattleQuestRestoreRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/searchRoom/MultiBattleQuestSearchRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/verifyAccessToken/MultiBattleQuestVerifyAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/news/NewsGetInfoResponse.hpp"
#include "vavuzav/remote/news/NewsLatestForcedResponse.hpp"
#include "vavuzav/remote/news/getInfo/NewsGetInfoRemoteInput.hpp"
#include "vavuzav/remote/news/index/NewsIndexRemoteInput.hpp"
#include "vavuzav/remote/news/index/NewsIndexResponse.hpp"
#include "vavuzav/remote/news/latestForced/NewsLatestForcedRemoteInput.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"
#include "vavuzav/remote/payment/detailItems/PaymentDetailItemsRemoteInput.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListResponse.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInput.hpp"
#include "vavuzav/remote/profile/updateComment/ProfileUpdateCommentRemoteInput.hpp"
#include "vavuzav/remote/profile/updateDegree/ProfileUpdateDegreeRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/StoryQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecord.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueRemoteInput.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueResponse.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/request/AgreementAgreeRequest.hpp"
#include "vavuzav/remote/request/AgreementKind.hpp"
#include "vavuzav/remote/request/AssetGetPathInTitleRequest.hpp"
#include "vavuzav/remote/request/AssetGetPathRequest.hpp"
#include "vavuzav/remote/request/AssetVersionInfoInTitleRequest.hpp"
#include "vavuzav/remote/request/AssetVersionInfoRequest.hpp"
#include "vavuzav/remote/request/AttentionActionRequest.hpp"
#include "vavuzav/remote/request/AttentionCheckRequest.hpp"
#include "vavuzav/remote/request/AttentionLoggerRequest.hpp"
#include "vavuzav/remote/request/BonusShownRequest.hpp"
#include "vavuzav/remote/request/BoxGachaCloseRequest.hpp"
#include "vavuzav/remote/request/BoxGachaExecRequest.hpp"
#include "vavuzav/remote/request/BoxGachaGetBoxListRequest.hpp"
#include "vavuzav/remote/request/BoxGachaResetRequest.hpp"
#include "vavuzav/remote/request/BroadcastingActiveRequest.hpp"
#include "vavuzav/remote/request/CharacterAddCharacterFromTownRequest.hpp"
#include "vavuzav/remote/request/CharacterBulkOverLimitRequest.hpp"
#include "vavuzav/remote/request/CharacterLearnManaNodeRequest.hpp"
#include "vavuzav/remote/request/CharacterOpenManaBoardRequest.hpp"
#include "vavuzav/remote/request/CharacterOverLimitRequest.hpp"
#include "vavuzav/remote/request/CharacterReceiveBondTokenRequest.hpp"
#include "vavuzav/remote/request/CharacterRemoveAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetProtectionRequest.hpp"
#include "vavuzav/remote/request/ComicGetListRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSaveRealRemoteRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSelectRealRemoteRequest.hpp"
#include "vavuzav/remote/request/DebugAddAllCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugAddAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugAddAllEquipmentWithLevelMaxRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterRarityRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByGachaIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddEquipmentByEquipmentIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddFollowersRequest.hpp"
#include "vavuzav/remote/request/DebugAddFollowsRequest.hpp"
#include "vavuzav/remote/request/DebugAddItemRequest.hpp"
#include "vavuzav/remote/request/DebugAddMutualFollowersRequest.hpp"
#include "vavuzav/remote/request/DebugAttentionDeliverRequest.hpp"
#include "vavuzav/remote/request/DebugCacheFlushRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionCompleteRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionProgressRequest.hpp"
#include "vavuzav/remote/request/DebugChangeSelectedPartyRequest.hpp"
#include "vavuzav/remote/request/DebugChangeUserDailyChallengePointRequest.hpp"
#include "vavuzav/remote/request/DebugChangeUserRankRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteGachaDataRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteItemRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteMissionRewardHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugGetCharacterListRequest.hpp"
#include "vavuzav/remote/request/DebugInitBoxGachaRequest.hpp"
#include "vavuzav/remote/request/DebugInitSpecialTicketRequest.hpp"
#include "vavuzav/remote/request/DebugInitTargetQuestCategoryRequest.hpp"
#include "vavuzav/remote/request/DebugInitUserQuestRequest.hpp"
#include "vavuzav/remote/request/DebugLearnAllManaNodeByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugLearnAllNodesRequest.hpp"
#include "vavuzav/remote/request/DebugLoginBonusGoAheadRequest.hpp"
#include "vavuzav/remote/request/DebugLoginBonusResetRequest.hpp"
#include "vavuzav/remote/request/DebugPurchasePremiumLoginBonusRequest.hpp"
#include "vavuzav/remote/request/DebugPurchaseVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugQuestClearRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventRecordClearRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventResetRewardReceiveRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventSetRecordRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventSetResultRecordRequest.hpp"
#include "vavuzav/remote/request/DebugResetShopHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugResetTimeRequest.hpp"
#include "vavuzav/remote/request/DebugResetUserMerchantHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugSetAccountTypeRequest.hpp"
#include "vavuzav/remote/request/DebugSetAllOwnedCharacterStackRequest.hpp"
#include "vavuzav/remote/request/DebugSetAttentionPriorityScoreRequest.hpp"
#include "vavuzav/remote/request/DebugSetBondTokenRequest.hpp"
#include "vavuzav/remote/request/DebugSetBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetBossBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetCharacterExpRequest.hpp"
#include "vavuzav/remote/request/DebugSetCharacterStackRequest.hpp"
#include "vavuzav/remote/request/DebugSetForceNewsRequest.hpp"
#include "vavuzav/remote/request/DebugSetFullAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugSetFullAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetHalfAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetManaRequest.hpp"
#include "vavuzav/remote/request/DebugSetPooledExpRequest.hpp"
#include "vavuzav/remote/request/DebugSetRecuritMedalRequest.hpp"
#include "vavuzav/remote/request/DebugSetStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugSetStarCrumbRequest.hpp"
#include "vavuzav/remote/request/DebugSetTimeRequest.hpp"
#include "vavuzav/remote/request/DebugSetUserDrawnQuestRequest.hpp"
#include "vavuzav/remote/request/DebugSetVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugSimulateGachaRequest.hpp"
#include "vavuzav/remote/request/DebugSingleQuestAllClearRequest.hpp"
#include "vavuzav/remote/request/DebugSpendAllStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugTriggeredTutorialResetRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialClearRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialResetRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialSetStepRequest.hpp"
#include "vavuzav/remote/request/DebugUnlinkTwitterRequest.hpp"
#include "vavuzav/remote/request/DeleteUserRequest.hpp"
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
#include "vavuzav/remote/request/FeedbackFinishRequest.hpp"
#include "vavuzav/remote/request/FeedbackSuggestRequest.hpp"
#include "vavuzav/remote/request/FollowAddRequest.hpp"
#include "vavuzav/remote/request/FollowDeleteRequest.hpp"
#include "vavuzav/remote/request/FollowListsRequest.hpp"
#include "vavuzav/remote/request/FollowSearchIdRequest.hpp"
#include "vavuzav/remote/request/FollowSearchTwitterRequest.hpp"
#include "vavuzav/remote/request/FollowersIdsRequest.hpp"
#include "vavuzav/remote/request/FriendsIdsRequest.hpp"
#include "vavuzav/remote/request/GachaExecRequest.hpp"
#include "vavuzav/remote/request/GameActiveStateRequest.hpp"
#include "vavuzav/remote/request/GetBugReportUrlRequest.hpp"
#include "vavuzav/remote/request/GetContactActiveRequest.hpp"
#include "vavuzav/remote/request/GetGiftActiveRequest.hpp"
#include "vavuzav/remote/request/GetGiftRequest.hpp"
#include "vavuzav/remote/request/GetPayRebateRequest.hpp"
#include "vavuzav/remote/request/GetQQGroupUrlRequest.hpp"
#include "vavuzav/remote/request/GetSurveyUrlRequest.hpp"
#include "vavuzav/remote/request/GrowthFundReceiveBonusRequest.hpp"
#include "vavuzav/remote/request/HistoryReceiveRequest.hpp"
#include "vavuzav/remote/request/InitializeRequest.hpp"
#include "vavuzav/remote/request/ItemSellRequest.hpp"
#include "vavuzav/remote/request/ItemUseItemRequest.hpp"
#include "vavuzav/remote/request/LoadRequest.hpp"
#include "vavuzav/remote/request/MailIndexRequest.hpp"
#include "vavuzav/remote/request/MailReceiveAllRequest.hpp"
#include "vavuzav/remote/request/MailReceiveRequest.hpp"
#include "vavuzav/remote/request/MissionGetMissionProgressRequest.hpp"
#include "vavuzav/remote/request/MissionProgressUpdate.hpp"
#include "vavuzav/remote/request/MissionUpdateMissionProgressRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestCreateRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestDisbandRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestFinishRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestGetRoomsRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestPrepareRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestRestoreRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSearchRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSelectRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestShareRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestStartRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestVerifyAccessTokenRequest.hpp"
#include "vavuzav/remote/request/NewsGetInfoRequest.hpp"
#include "vavuzav/remote/request/NewsIndexRequest.hpp"
#include "vavuzav/remote/request/NewsLatestForcedRequest.hpp"
#include "vavuzav/remote/request/OAuthAccessTokenRequest.hpp"
#include "vavuzav/remote/request/OAuthRequestTokenRequest.hpp"
#include "vavuzav/remote/request/OptionUpdateRequest.hpp"
#include "vavuzav/remote/request/OptionUpdateRequestBody.hpp"
#include "vavuzav/remote/request/PartyEditRequest.hpp"
#include "vavuzav/remote/request/PaymentDetailItemsRequest.hpp"
#include "vavuzav/remote/request/PaymentFinishRequest.hpp"
#include "vavuzav/remote/request/PaymentItemListRequest.hpp"
#include "vavuzav/remote/request/PaymentStartRequest.hpp"
#include "vavuzav/remote/request/PaymentUpdateBirthDayRequest.hpp"
#include "vavuzav/remote/request/ProfileGetDegreeListRequest.hpp"
#include "vavuzav/remote/request/ProfileGetProfileRequest.hpp"
#include "vavuzav/remote/request/ProfileRenameRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateCommentRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateDegreeRequest.hpp"
#include "vavuzav/remote/request/PurchasedProduct.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/request/QuestAbortRequest.hpp"
#include "vavuzav/remote/request/QuestFinishRequest.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameter.hpp"
#include "vavuzav/remote/request/QuestPlayContinueRequest.hpp"
#include "vavuzav/remote/request/QuestStartRequest.hpp"
#include "vavuzav/remote/request/RankingEventGetSummaryRequest.hpp"
#include "vavuzav/remote/request/RankingEventReceiveRewardRequest.hpp"
#include "vavuzav/remote/request/ReproduceDownloadZipRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogsListRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogsRangeListRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetRandomDeviceLogsRequest.hpp"
#include "vavuzav/remote/request/ShopBuyRequest.hpp"
#include "vavuzav/remote/request/ShopGetSalesListRequest.hpp"
#include "vavuzav/remote/request/ShopRecoverStaminaRequest.hpp"
#include "vavuzav/remote/request/SnsGetRequest.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterConfig.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterRequest.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
#include "vavuzav/remote/request/SpecialExchangeBuyTicketRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeCharacterRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeEquipmentRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishWithSkipRequest.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterDisableSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterGetTakeOverSettingRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/ToolAgreementRequest.hpp"
#include "vavuzav/remote/request/ToolGetHeaderResponseRequest.hpp"
#include "vavuzav/remote/request/ToolUserResetRequest.hpp"
#include "vavuzav/remote/request/TrialReadingFinishRequest.hpp"
#include "vavuzav/remote/request/TutorialFinishTriggerRequest.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKind.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepRequest.hpp"
#include "vavuzav/remote/request/TwitterOAuthAuthenticateRequest.hpp"
#include "vavuzav/remote/request/UsersShowRequest.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInput.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListRemoteInput.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponse.hpp"
#include "vavuzav/remote/shop/recoverStamina/ShopRecoverStaminaRemoteInput.hpp"
#include "vavuzav/remote/sns/get/SnsGetRemoteInput.hpp"
#include "vavuzav/remote/sns/get/SnsGetResponse.hpp"
#include "vavuzav/remote/sns/updateTwitter/SnsUpdateTwitterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/takeOver/TakeOverGetUserDataResponse.hpp"
#include "vavuzav/remote/takeOver/getUserDataBySocialAccount/TakeOverGetUserDataBySocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOver/getUserDataByTakeOverData/TakeOverGetUserDataByTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverBySocialAccount/TakeOverTakeOverBySocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverByTakeOverData/TakeOverTakeOverByTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/TakeOverRegisterDisableResponse.hpp"
#include "vavuzav/remote/takeOverRegister/TakeOverRegisterRegisterResponse.hpp"
#include "vavuzav/remote/takeOverRegister/disableSocialAccount/TakeOverRegisterDisableSocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/getTakeOverSetting/TakeOverRegisterGetTakeOverSettingRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/getTakeOverSetting/TakeOverRegisterGetTakeOverSettingResponse.hpp"
#include "vavuzav/remote/takeOverRegister/registerSocialAccount/TakeOverRegisterRegisterSocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/registerTakeOverData/TakeOverRegisterRegisterTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementRemoteInput.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementResponse.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/tool/userReset/ToolUserResetRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepRemoteInput.hpp"
#include "vavuzav/remote/twitter/TwitterIdsResponse.hpp"
#include "vavuzav/remote/twitter/followers/FollowersIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/friend/FriendsIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenResponse.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/user/UsersShowRemoteInput.hpp"
#include "vavuzav/remote/twitter/user/UsersShowResponse.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepGachaExecResponse.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepEndResponse.hpp"
#include "vavuzav/remote/mail/receive/MailReceiveResponse.hpp"
#include "vavuzav/remote/mail/receiveAll/MailReceiveAllResponse.hpp"
#include "vavuzav/remote/quest/start/QuestStartResponse.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponse.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponse.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"

namespace vavuzav::context::remote::real {

RealRemote::RealRemote(RequestQueue& queue, RealRemoteWiring wiring)
    : queue_(queue), w_(std::move(wiring)), service_(w_.service) {}

void RealRemote::asyncUpdate() { queue_.update(); }

void RealRemote::addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) {
  if (w_.addChild) w_.addChild(child);
}

void RealRemote::remove(jp::tenu::kabo::core::GearHolderImpl& child) {
  if (w_.remove) w_.remove(child);
}

bool RealRemote::developer(std::string_view operation) const {
  if (service_.config().publishTarget.is<config::kind::PublishTargetKind::Dev>()) return true;
  if (auto* note = service_.note()) note->warning("debug operation refused outside developer builds: " + std::string(operation));
  return false;
}

// Sign-up and login belong to the start-up sequence of the loading section;
// the client reports it ready at once.
void RealRemote::initialize(const std::function<void()>&, const std::function<void()>&, const std::function<void()>& onReady,
                            const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&,
                            const std::function<void()>&) {
  if (onReady) onReady();
}

void RealRemote::applyLoadedData(const ::vavuzav::common::data::save::LoadedData&) {}

// ---- Operations whose outcome is built from the request and the reply

void RealRemote::assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  const auto& row = api::RemoteApiTable::of("assetGetPathInTitle");
  ::vavuzav::remote::request::AssetGetPathInTitleRequest request;
  request.version = version;
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::getPath::AssetGetPathResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

void RealRemote::assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  const auto& row = api::RemoteApiTable::of("assetVersionInfoInTitle");
  ::vavuzav::remote::request::AssetVersionInfoInTitleRequest request;
  request.version = version;
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

void RealRemote::paymentFinish(const ::vavuzav::remote::request::PurchasedProduct& product, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  const auto& row = api::RemoteApiTable::of("paymentFinish");
  ::vavuzav::remote::request::PaymentFinishRequest request;
  request.product = product;
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::payment::finish::PaymentFinishResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

void RealRemote::load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::initialize::LoadRemoteInput;
  const auto& row = api::RemoteApiTable::of("load");
  service_.call<Out>(row, ::vavuzav::remote::request::LoadRequest{}, entrance,
                     [this](const ResponseData& r) { return service_.readOutcome<Out>(r, "load"); });
}

// The play id is the reply's play_id; the reply's own time stamps the start.
void RealRemote::questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int partyId, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  const auto& row = api::RemoteApiTable::of("questStart");
  ::vavuzav::remote::request::QuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    auto response = service_.readData<::vavuzav::remote::quest::start::QuestStartResponse>(r);
    return Out{Out::Finished{std::move(response), service_.readMember<::vavuzav::common::data::quest::PlayId>(r, "play_id"),
                             lang::None, ::vavuzav::common::time::UnixTime{r.header.servertime.isSome() ? r.header.servertime.get() : 0.0}}};
  });
}

// The characters that joined and the bond-token changes come with the
// player data the common block brings; the finish itself reports none.
void RealRemote::questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& /*clear: joins the body when its type is described*/) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const auto& row = api::RemoteApiTable::of("questFinish");
  ::vavuzav::remote::request::QuestFinishRequest request;
  request.quest = quest;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    return Out{Out::Finished{service_.readData<::vavuzav::remote::quest::finish::BattleQuestFinishResponse>(r), {}, {},
                             ::vavuzav::common::data::player::PlayerRankPoint{0}, lang::None}};
  });
}

void RealRemote::gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int drawKind, ::lang::Int paymentType) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  const auto& row = api::RemoteApiTable::of("gachaExec");
  ::vavuzav::remote::request::GachaExecRequest request;
  request.gacha_id = gachaId;
  request.draw_kind = drawKind;
  request.payment_type = paymentType;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) -> Out {
    // A draw answers as the tutorial's draw step does.
    auto d = service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepGachaExecResponse>(r);
    if (d.draw_equipment.isSome() && d.draw.isNone()) {
      std::vector<::vavuzav::master::generated::EquipmentId> ids;
      for (const auto& e : d.draw_equipment.get()) ids.push_back(e.equipment_id);
      return Out{Out::GachaEquipmentExec{d.gacha_info_list, d.draw_equipment.get(), std::move(ids), d.need_feedback, {},
                                         ::vavuzav::common::data::gacha::StarCrumb{0}}};
    }
    if (d.draw.isNone()) return Out{Out::InvalidDrawResult{"no draw in the reply"}};
    std::vector<::vavuzav::master::generated::CharacterId> ids;
    for (const auto& c : d.draw.get()) ids.push_back(c.character_id);
    return Out{Out::GachaExec{d.gacha_info_list, d.draw.get(), std::move(ids), {}, ::vavuzav::common::data::gacha::StarCrumb{0},
                              ::vavuzav::common::data::gacha::RecuritMedal{0},
                              d.gacha_campaign_list.isSome() ? d.gacha_campaign_list.get() : std::vector<::vavuzav::common::data::gacha::GachaCampaignData>{},
                              d.need_feedback}};
  });
}

void RealRemote::crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  const auto& row = api::RemoteApiTable::of("crazyGachaResultSaveRealRemote");
  ::vavuzav::remote::request::CrazyGachaResultSaveRealRemoteRequest request;
  request.gacha_id = gachaId;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    auto common = service_.readData<::vavuzav::remote::common::CommonResponse>(r);
    return Out{Out::GachaSave{common.crazy_gacha_result_list.isSome() ? common.crazy_gacha_result_list.get()
                                                                      : std::map<::lang::Int, std::vector<::vavuzav::master::generated::CharacterId>>{}}};
  });
}

void RealRemote::crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  const auto& row = api::RemoteApiTable::of("crazyGachaResultSelectRealRemote");
  ::vavuzav::remote::request::CrazyGachaResultSelectRealRemoteRequest request;
  request.gacha_id = gachaId;
  request.result_key = resultKey;
  service_.call<Out>(row, request, entrance, [](const ResponseData&) { return Out{Out::GachaSelect{}}; });
}

void RealRemote::shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance, const ::vavuzav::common::data::shop::ProductIdKind& product, ::lang::Int number) {
  using Out = ::vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  const auto& row = api::RemoteApiTable::of("shopBuy");
  ::vavuzav::remote::request::ShopBuyRequest request;
  request.product = product;
  request.number = number;
  service_.call<Out>(row, request, entrance, [product, number](const ResponseData&) { return Out{Out::Finished{product, number}}; });
}

void RealRemote::itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance, ::lang::Int itemId, ::lang::Int number) {
  using Out = ::vavuzav::remote::item::sell::ItemSellRemoteInput;
  const auto& row = api::RemoteApiTable::of("itemSell");
  ::vavuzav::remote::request::ItemSellRequest request;
  request.item_id = itemId;
  request.number = number;
  service_.call<Out>(row, request, entrance, [itemId, number](const ResponseData&) {
    return Out{Out::Finished{::vavuzav::master::generated::ItemId{itemId}, number}};
  });
}

// The characters a present brings arrive in the common block; the receipt
// names the present.
void RealRemote::mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, ::lang::Int mailId) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  const auto& row = api::RemoteApiTable::of("mailReceive");
  ::vavuzav::remote::request::MailReceiveRequest request;
  request.mail_id = mailId;
  service_.call<Out>(row, request, entrance, [this, mailId](const ResponseData& r) {
    return Out{Out::ReceiveFinished{::vavuzav::common::data::mail::MailId{mailId}, {},
                                    service_.readData<::vavuzav::remote::mail::receive::MailReceiveResponse>(r)}};
  });
}

void RealRemote::mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, const ::std::vector<::lang::Int>& mailIds) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  const auto& row = api::RemoteApiTable::of("mailReceiveAll");
  ::vavuzav::remote::request::MailReceiveAllRequest request;
  request.mail_ids = mailIds;
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    auto all = service_.readData<::vavuzav::remote::mail::receiveAll::MailReceiveAllResponse>(r);
    auto ids = all.mail_ids;
    return Out{Out::ReceiveAllFinished{std::move(ids), {}, std::move(all)}};
  });
}

void RealRemote::profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) {
  using Out = ::vavuzav::remote::profile::rename::ProfileRenameRemoteInput;
  const auto& row = api::RemoteApiTable::of("profileRename");
  ::vavuzav::remote::request::ProfileRenameRequest request;
  request.name = name;
  service_.callWithNgWord<Out>(row, request, entrance, name);
}

void RealRemote::profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) {
  using Out = ::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput;
  const auto& row = api::RemoteApiTable::of("profileUpdateComment");
  ::vavuzav::remote::request::ProfileUpdateCommentRequest request;
  request.comment = comment;
  service_.callWithNgWord<Out>(row, request, entrance, comment);
}

void RealRemote::equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) {
  using Out = ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput;
  const auto& row = api::RemoteApiTable::of("equipmentSellStack");
  ::vavuzav::remote::request::EquipmentSellStackRequest request;
  request.equipment_id = equipmentId;
  request.number = number;
  service_.call<Out>(row, request, entrance, [](const ResponseData&) { return Out{Out::StackSold{}}; });
}

void RealRemote::characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) {
  using Out = ::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput;
  const auto& row = api::RemoteApiTable::of("characterAddCharacterFromTown");
  ::vavuzav::remote::request::CharacterAddCharacterFromTownRequest request;
  request.character_id = characterId;
  service_.call<Out>(row, request, entrance, [characterId](const ResponseData&) {
    return Out{Out::Finished{::vavuzav::master::generated::CharacterId{characterId}}};
  });
}

void RealRemote::tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) {
  using Out = ::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput;
  using Step = ::vavuzav::remote::request::TutorialUpdateStepKind;
  const auto& row = api::RemoteApiTable::of("tutorialUpdateStep");
  ::vavuzav::remote::request::TutorialUpdateStepRequest request;
  request.step = step;
  service_.call<Out>(row, request, entrance, [this, step](const ResponseData& r) -> Out {
    if (step.is<Step::NameChange>()) return Out{Out::NameChangeComplete{}};
    if (step.is<Step::GachaDraw>())
      return Out{Out::GachaDrawn{service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepGachaExecResponse>(r)}};
    if (step.is<Step::Present>()) return Out{Out::Present{}};
    return Out{Out::End{service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepEndResponse>(r)}};
  });
}

void RealRemote::getGiftActive(const std::function<void(const bool&)>& active) {
  const auto& row = api::RemoteApiTable::of("getGiftActive");
  service_.send(row, ::vavuzav::remote::request::GetGiftActiveRequest{},
                [this, active](const ResponseData& r) { active(service_.readMember<bool>(r, "result")); });
}

// ---- Operations built from the API table

void RealRemote::assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) {
  const auto& row = api::RemoteApiTable::of("assetGetPath");
  ::vavuzav::remote::request::AssetGetPathRequest request;
  request.version = version;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::getPath::AssetGetPathResponse>(r)); });
}

void RealRemote::assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) {
  const auto& row = api::RemoteApiTable::of("assetVersionInfo");
  ::vavuzav::remote::request::AssetVersionInfoRequest request;
  request.version = version;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse>(r)); });
}

void RealRemote::paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) {
  const auto& row = api::RemoteApiTable::of("paymentStart");
  ::vavuzav::remote::request::PaymentStartRequest request;
  request.store_product_id = storeProductId;
  service_.call<::vavuzav::remote::payment::start::PaymentStartRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::payment::start::PaymentStartRemoteInput>(r, "paymentStart"); });
}

void RealRemote::multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestShareRoom");
  ::vavuzav::remote::request::MultiBattleQuestShareRoomRequest request;
  request.quest = quest;
  request.room_number = roomNumber;
  request.share_types = shareTypes;
  service_.send(row, request);
}

void RealRemote::attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) {
  const auto& row = api::RemoteApiTable::of("attentionLogger");
  ::vavuzav::remote::request::AttentionLoggerRequest request;
  request.logs = logs;
  service_.send(row, request);
}

void RealRemote::attentionCheck() {
  const auto& row = api::RemoteApiTable::of("attentionCheck");
  ::vavuzav::remote::request::AttentionCheckRequest request;
  service_.send(row, request);
}

void RealRemote::attentionAction(const ::std::vector<::lang::Int>& actions, const std::function<void(const std::string&)>& log) {
  const auto& row = api::RemoteApiTable::of("attentionAction");
  ::vavuzav::remote::request::AttentionActionRequest request;
  request.actions = actions;
  service_.send(row, request, [this, log](const ResponseData& r) { log(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::toolGetHeaderResponse() {
  const auto& row = api::RemoteApiTable::of("toolGetHeaderResponse");
  ::vavuzav::remote::request::ToolGetHeaderResponseRequest request;
  service_.send(row, request);
}

void RealRemote::gameActiveState(bool active) {
  const auto& row = api::RemoteApiTable::of("gameActiveState");
  ::vavuzav::remote::request::GameActiveStateRequest request;
  request.active = active;
  service_.send(row, request);
}

void RealRemote::bonusShown() {
  const auto& row = api::RemoteApiTable::of("bonusShown");
  ::vavuzav::remote::request::BonusShownRequest request;
  service_.send(row, request);
}

void RealRemote::deleteUser() {
  const auto& row = api::RemoteApiTable::of("deleteUser");
  ::vavuzav::remote::request::DeleteUserRequest request;
  service_.send(row, request);
}

void RealRemote::agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) {
  const auto& row = api::RemoteApiTable::of("agreementAgree");
  ::vavuzav::remote::request::AgreementAgreeRequest request;
  request.kind = kind;
  service_.call<::vavuzav::remote::agreement::AgreementRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::agreement::AgreementRemoteInput::Complete; });
}

void RealRemote::toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("toolAgreement");
  ::vavuzav::remote::request::ToolAgreementRequest request;
  service_.call<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput{::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput::Finished{service_.readData<::vavuzav::remote::tool::agreement::ToolAgreementResponse>(r)}}; });
}

void RealRemote::toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("toolUserReset");
  ::vavuzav::remote::request::ToolUserResetRequest request;
  service_.call<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput::Complete; });
}

void RealRemote::tutorialFinishTrigger(::lang::Int triggerId) {
  const auto& row = api::RemoteApiTable::of("tutorialFinishTrigger");
  ::vavuzav::remote::request::TutorialFinishTriggerRequest request;
  request.trigger_id = triggerId;
  service_.send(row, request);
}

void RealRemote::questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) {
  const auto& row = api::RemoteApiTable::of("questPlayContinue");
  ::vavuzav::remote::request::QuestPlayContinueRequest request;
  request.parameter = parameter;
  service_.call<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput{::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput::Finished{service_.readData<::vavuzav::remote::quest::playContinue::QuestPlayContinueResponse>(r)}}; });
}

void RealRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) {
  const auto& row = api::RemoteApiTable::of("questAbort");
  ::vavuzav::remote::request::QuestAbortRequest request;
  request.parameter = parameter;
  service_.call<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(r, "questAbort"); });
}

void RealRemote::storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  const auto& row = api::RemoteApiTable::of("storyQuestFinish");
  ::vavuzav::remote::request::StoryQuestFinishRequest request;
  request.quest = quest;
  request.choice = choice;
  service_.call<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput{::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput::Finished{service_.readData<::vavuzav::remote::quest::finish::StoryQuestFinishResponse>(r)}}; });
}

void RealRemote::storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  const auto& row = api::RemoteApiTable::of("storyQuestFinishWithSkip");
  ::vavuzav::remote::request::StoryQuestFinishWithSkipRequest request;
  request.quest = quest;
  request.choice = choice;
  service_.send(row, request);
}

void RealRemote::rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) {
  const auto& row = api::RemoteApiTable::of("rankingEventGetSummary");
  ::vavuzav::remote::request::RankingEventGetSummaryRequest request;
  request.event_id = eventId;
  request.reload = reload;
  service_.call<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(r, "rankingEventGetSummary"); });
}

void RealRemote::rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) {
  const auto& row = api::RemoteApiTable::of("rankingEventReceiveReward");
  ::vavuzav::remote::request::RankingEventReceiveRewardRequest request;
  request.event_id = eventId;
  service_.call<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(r, "rankingEventReceiveReward"); });
}

void RealRemote::multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestCreateRoom");
  ::vavuzav::remote::request::MultiBattleQuestCreateRoomRequest request;
  request.quest = quest;
  request.party_id = partyId;
  service_.call<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(r, "multiBattleQuestCreateRoom"); });
}

void RealRemote::multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestGetRooms");
  ::vavuzav::remote::request::MultiBattleQuestGetRoomsRequest request;
  request.category_id = categoryId;
  request.page = page;
  request.quest_id = questId;
  service_.call<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput{::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsResponse>(r)}}; });
}

void RealRemote::multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestSearchRoom");
  ::vavuzav::remote::request::MultiBattleQuestSearchRoomRequest request;
  request.room_number = roomNumber;
  service_.call<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput{::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomResponse>(r)}}; });
}

void RealRemote::multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestVerifyAccessToken");
  ::vavuzav::remote::request::MultiBattleQuestVerifyAccessTokenRequest request;
  request.access_token = accessToken;
  service_.call<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput{::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenResponse>(r)}}; });
}

void RealRemote::multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestRestoreRoom");
  ::vavuzav::remote::request::MultiBattleQuestRestoreRoomRequest request;
  request.room_number = roomNumber;
  request.room_sequence = roomSequence;
  service_.call<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput{::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput::Ready{service_.readData<::vavuzav::remote::multiBattleQuest::MultiBattleQuestRestoreRoomResponse>(r)}}; });
}

void RealRemote::multiBattleQuestDisbandRoom(const std::string& roomNumber) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestDisbandRoom");
  ::vavuzav::remote::request::MultiBattleQuestDisbandRoomRequest request;
  request.room_number = roomNumber;
  service_.send(row, request);
}

void RealRemote::characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance, ::lang::Int characterId, bool useStack, ::lang::Int steps, const ::lang::Option<::lang::Int>& itemId) {
  const auto& row = api::RemoteApiTable::of("characterOverLimit");
  ::vavuzav::remote::request::CharacterOverLimitRequest request;
  request.character_id = characterId;
  request.use_stack = useStack;
  request.steps = steps;
  request.item_id = itemId;
  service_.call<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput::Finished; });
}

void RealRemote::characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("characterBulkOverLimit");
  ::vavuzav::remote::request::CharacterBulkOverLimitRequest request;
  service_.call<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>(r, "characterBulkOverLimit"); });
}

void RealRemote::characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) {
  const auto& row = api::RemoteApiTable::of("characterLearnManaNode");
  ::vavuzav::remote::request::CharacterLearnManaNodeRequest request;
  request.mana_node_ids = manaNodeIds;
  service_.call<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput::Finished; });
}

void RealRemote::characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  const auto& row = api::RemoteApiTable::of("characterOpenManaBoard");
  ::vavuzav::remote::request::CharacterOpenManaBoardRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  service_.call<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput::Finished; });
}

void RealRemote::characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  const auto& row = api::RemoteApiTable::of("characterReceiveBondToken");
  ::vavuzav::remote::request::CharacterReceiveBondTokenRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  service_.call<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput::Finished; });
}

void RealRemote::characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) {
  const auto& row = api::RemoteApiTable::of("characterSetAbilitySoul");
  ::vavuzav::remote::request::CharacterSetAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  request.ability_soul_id = abilitySoulId;
  service_.call<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput::Finished; });
}

void RealRemote::characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) {
  const auto& row = api::RemoteApiTable::of("characterRemoveAbilitySoul");
  ::vavuzav::remote::request::CharacterRemoveAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  service_.call<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput{::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput::Finished{service_.readData<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulResponse>(r)}}; });
}

void RealRemote::characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) {
  const auto& row = api::RemoteApiTable::of("characterSetProtection");
  ::vavuzav::remote::request::CharacterSetProtectionRequest request;
  request.protected_ids = protectedIds;
  request.unprotected_ids = unprotectedIds;
  service_.send(row, request);
}

void RealRemote::expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) {
  const auto& row = api::RemoteApiTable::of("expodCharacterToExp");
  ::vavuzav::remote::request::ExpodCharacterToExpRequest request;
  request.character_id = characterId;
  service_.call<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput{::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpResponse>(r)}}; });
}

void RealRemote::expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) {
  const auto& row = api::RemoteApiTable::of("expodInjectExp");
  ::vavuzav::remote::request::ExpodInjectExpRequest request;
  request.character_id = characterId;
  request.amount = amount;
  service_.call<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput{::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::injectExp::ExpodInjectExpResponse>(r)}}; });
}

void RealRemote::expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) {
  const auto& row = api::RemoteApiTable::of("expodStackToExp");
  ::vavuzav::remote::request::ExpodStackToExpRequest request;
  request.character_id = characterId;
  request.stack = stack;
  service_.call<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput{::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput::Finished{service_.readData<::vavuzav::remote::expod::stackToExp::ExpodStackToExpResponse>(r)}}; });
}

void RealRemote::equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance, ::lang::Int equipmentId, bool useStack, const ::lang::Option<::lang::Int>& itemId, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("equipmentUpgrade");
  ::vavuzav::remote::request::EquipmentUpgradeRequest request;
  request.equipment_id = equipmentId;
  request.use_stack = useStack;
  request.item_id = itemId;
  request.count = count;
  service_.call<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput::Finished; });
}

void RealRemote::equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) {
  const auto& row = api::RemoteApiTable::of("equipmentSetProtection");
  ::vavuzav::remote::request::EquipmentSetProtectionRequest request;
  request.equipment_ids = equipmentIds;
  request.protection = protection;
  service_.send(row, request);
}

void RealRemote::boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, ::lang::Int boxGachaId) {
  const auto& row = api::RemoteApiTable::of("boxGachaGetBoxList");
  ::vavuzav::remote::request::BoxGachaGetBoxListRequest request;
  request.box_gacha_id = boxGachaId;
  service_.call<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput{::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListResponse>(r)}}; });
}

void RealRemote::boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("boxGachaExec");
  ::vavuzav::remote::request::BoxGachaExecRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  request.count = count;
  service_.call<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput{::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::exec::BoxGachaExecResponse>(r)}}; });
}

void RealRemote::boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) {
  const auto& row = api::RemoteApiTable::of("boxGachaReset");
  ::vavuzav::remote::request::BoxGachaResetRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.call<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput{::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::reset::BoxGachaResetResponse>(r)}}; });
}

void RealRemote::boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) {
  const auto& row = api::RemoteApiTable::of("boxGachaClose");
  ::vavuzav::remote::request::BoxGachaCloseRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.call<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput{::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput::Finished{service_.readData<::vavuzav::remote::boxGacha::close::BoxGachaCloseResponse>(r)}}; });
}

void RealRemote::shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) {
  const auto& row = api::RemoteApiTable::of("shopGetSalesList");
  ::vavuzav::remote::request::ShopGetSalesListRequest request;
  request.shop_types = shopTypes;
  request.with_notices = withNotices;
  service_.call<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput{::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput::Finished{service_.readData<::vavuzav::remote::shop::getSalesList::ShopGetSalesListResponse>(r)}}; });
}

void RealRemote::shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("shopRecoverStamina");
  ::vavuzav::remote::request::ShopRecoverStaminaRequest request;
  service_.call<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput{::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput::Finished{service_.readData<::vavuzav::common::data::player::Stamina>(r)}}; });
}

void RealRemote::exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) {
  const auto& row = api::RemoteApiTable::of("exchangeStarCrumb");
  ::vavuzav::remote::request::ExchangeStarCrumbRequest request;
  request.exchange_id = exchangeId;
  service_.call<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput::Finished; });
}

void RealRemote::exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) {
  const auto& row = api::RemoteApiTable::of("exchangeRecuritMedal");
  ::vavuzav::remote::request::ExchangeRecuritMedalRequest request;
  request.exchange_id = exchangeId;
  service_.call<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput::Finished; });
}

void RealRemote::exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("exchangeBondToken");
  ::vavuzav::remote::request::ExchangeBondTokenRequest request;
  request.equipment_id = equipmentId;
  service_.call<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput::Finished; });
}

void RealRemote::exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("exchangeGetBondTokenExchangeList");
  ::vavuzav::remote::request::ExchangeGetBondTokenExchangeListRequest request;
  service_.call<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput{::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput::Finished{service_.readData<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListResponse>(r)}}; });
}

void RealRemote::specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int campaignId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeBuyTicket");
  ::vavuzav::remote::request::SpecialExchangeBuyTicketRequest request;
  request.campaign_id = campaignId;
  service_.call<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(r, "specialExchangeBuyTicket"); });
}

void RealRemote::specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int characterId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeExchangeCharacter");
  ::vavuzav::remote::request::SpecialExchangeExchangeCharacterRequest request;
  request.campaign_id = campaignId;
  request.character_id = characterId;
  service_.call<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(r, "specialExchangeExchangeCharacter"); });
}

void RealRemote::specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("specialExchangeExchangeEquipment");
  ::vavuzav::remote::request::SpecialExchangeExchangeEquipmentRequest request;
  request.campaign_id = campaignId;
  request.equipment_id = equipmentId;
  service_.call<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(r, "specialExchangeExchangeEquipment"); });
}

void RealRemote::paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("paymentItemList");
  ::vavuzav::remote::request::PaymentItemListRequest request;
  service_.call<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>(r, "paymentItemList"); });
}

void RealRemote::paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("paymentDetailItems");
  ::vavuzav::remote::request::PaymentDetailItemsRequest request;
  service_.call<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput{::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput::Finished{service_.readData<::vavuzav::common::data::payment::PaymentDetailItemsResponse>(r)}}; });
}

void RealRemote::paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int birthDay) {
  const auto& row = api::RemoteApiTable::of("paymentUpdateBirthDay");
  ::vavuzav::remote::request::PaymentUpdateBirthDayRequest request;
  request.birth_day = birthDay;
  service_.call<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>(r, "paymentUpdateBirthDay"); });
}

void RealRemote::growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>& bonusIds) {
  const auto& row = api::RemoteApiTable::of("growthFundReceiveBonus");
  ::vavuzav::remote::request::GrowthFundReceiveBonusRequest request;
  request.bonus_ids = bonusIds;
  service_.call<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>(r, "growthFundReceiveBonus"); });
}

void RealRemote::getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("getPayRebate");
  ::vavuzav::remote::request::GetPayRebateRequest request;
  service_.call<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>(r, "getPayRebate"); });
}

void RealRemote::getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string& code) {
  const auto& row = api::RemoteApiTable::of("getGift");
  ::vavuzav::remote::request::GetGiftRequest request;
  request.code = code;
  service_.call<::vavuzav::remote::tool::gift::GiftRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::tool::gift::GiftRemoteInput>(r, "getGift"); });
}

void RealRemote::missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIds) {
  const auto& row = api::RemoteApiTable::of("missionGetMissionProgress");
  ::vavuzav::remote::request::MissionGetMissionProgressRequest request;
  request.mission_ids = missionIds;
  service_.call<::vavuzav::remote::mission::MissionRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::mission::MissionRemoteInput{::vavuzav::remote::mission::MissionRemoteInput::MissionProgress{service_.readData<::vavuzav::remote::mission::getMissionProgress::MissionGetMissionProgressResponse>(r)}}; });
}

void RealRemote::mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("mailIndex");
  ::vavuzav::remote::request::MailIndexRequest request;
  service_.call<::vavuzav::remote::mail::MailRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::mail::MailRemoteInput{::vavuzav::remote::mail::MailRemoteInput::IndexFinished{service_.readData<::vavuzav::remote::mail::index_::MailIndexResponse>(r)}}; });
}

void RealRemote::historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) {
  const auto& row = api::RemoteApiTable::of("historyReceive");
  ::vavuzav::remote::request::HistoryReceiveRequest request;
  request.page = page;
  service_.call<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::history::receive::HistoryReceiveRemoteInput{::vavuzav::remote::history::receive::HistoryReceiveRemoteInput::Finished{service_.readData<::vavuzav::remote::history::receive::HistoryReceiveResponse>(r)}}; });
}

void RealRemote::newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) {
  const auto& row = api::RemoteApiTable::of("newsIndex");
  ::vavuzav::remote::request::NewsIndexRequest request;
  request.page = page;
  request.count = count;
  request.only_important = onlyImportant;
  service_.call<::vavuzav::remote::news::index_::NewsIndexRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::index_::NewsIndexRemoteInput{::vavuzav::remote::news::index_::NewsIndexRemoteInput::IndexFinished{service_.readData<::vavuzav::remote::news::index_::NewsIndexResponse>(r)}}; });
}

void RealRemote::newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) {
  const auto& row = api::RemoteApiTable::of("newsGetInfo");
  ::vavuzav::remote::request::NewsGetInfoRequest request;
  request.news_id = newsId;
  request.mark_read = markRead;
  service_.call<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput{::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput::GetInfoFinished{service_.readData<::vavuzav::remote::news::NewsGetInfoResponse>(r)}}; });
}

void RealRemote::newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("newsLatestForced");
  ::vavuzav::remote::request::NewsLatestForcedRequest request;
  service_.call<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput{::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput::LatestForcedFinished{service_.readData<::vavuzav::remote::news::NewsLatestForcedResponse>(r)}}; });
}

void RealRemote::comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("comicGetList");
  ::vavuzav::remote::request::ComicGetListRequest request;
  request.page = page;
  request.count = count;
  service_.call<::vavuzav::remote::comic::ComicRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::comic::ComicRemoteInput{::vavuzav::remote::comic::ComicRemoteInput::FinishedGetList{service_.readData<::vavuzav::remote::comic::getList::ComicGetListResponse>(r)}}; });
}

void RealRemote::profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) {
  const auto& row = api::RemoteApiTable::of("profileGetProfile");
  ::vavuzav::remote::request::ProfileGetProfileRequest request;
  request.target = target;
  service_.call<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>(r, "profileGetProfile"); });
}

void RealRemote::profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) {
  const auto& row = api::RemoteApiTable::of("profileUpdateDegree");
  ::vavuzav::remote::request::ProfileUpdateDegreeRequest request;
  request.degree_id = degreeId;
  service_.call<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput::Finished; });
}

void RealRemote::profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("profileGetDegreeList");
  ::vavuzav::remote::request::ProfileGetDegreeListRequest request;
  service_.call<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput{::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput::Finish{service_.readData<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListResponse>(r)}}; });
}

void RealRemote::followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("followLists");
  ::vavuzav::remote::request::FollowListsRequest request;
  service_.call<::vavuzav::remote::follow::lists::FollowListsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::follow::lists::FollowListsRemoteInput{::vavuzav::remote::follow::lists::FollowListsRemoteInput::Finished{service_.readData<::vavuzav::remote::follow::lists::FollowListsResponse>(r)}}; });
}

void RealRemote::followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) {
  const auto& row = api::RemoteApiTable::of("followAdd");
  ::vavuzav::remote::request::FollowAddRequest request;
  request.viewer_id = viewerId;
  service_.call<::vavuzav::remote::follow::add::FollowAddRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::follow::add::FollowAddRemoteInput::Finished; });
}

void RealRemote::followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) {
  const auto& row = api::RemoteApiTable::of("followDelete");
  ::vavuzav::remote::request::FollowDeleteRequest request;
  request.viewer_id = viewerId;
  service_.call<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput::Finished; });
}

void RealRemote::followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) {
  const auto& row = api::RemoteApiTable::of("followSearchId");
  ::vavuzav::remote::request::FollowSearchIdRequest request;
  request.search_id = searchId;
  service_.call<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>(r, "followSearchId"); });
}

void RealRemote::followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) {
  const auto& row = api::RemoteApiTable::of("followSearchTwitter");
  ::vavuzav::remote::request::FollowSearchTwitterRequest request;
  request.cursor = cursor;
  service_.call<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>(r, "followSearchTwitter"); });
}

void RealRemote::takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterGetTakeOverSetting");
  ::vavuzav::remote::request::TakeOverRegisterGetTakeOverSettingRequest request;
  service_.call<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput{::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingResponse>(r)}}; });
}

void RealRemote::takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterRegisterTakeOverData");
  ::vavuzav::remote::request::TakeOverRegisterRegisterTakeOverDataRequest request;
  request.password = password;
  service_.call<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput{::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterRegisterResponse>(r)}}; });
}

void RealRemote::takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverGetUserDataByTakeOverData");
  ::vavuzav::remote::request::TakeOverGetUserDataByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  service_.call<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput{::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOver::TakeOverGetUserDataResponse>(r)}}; });
}

void RealRemote::takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverTakeOverByTakeOverData");
  ::vavuzav::remote::request::TakeOverTakeOverByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  service_.call<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput::Finished; });
}

void RealRemote::oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) {
  const auto& row = api::RemoteApiTable::of("oAuthRequestToken");
  ::vavuzav::remote::request::OAuthRequestTokenRequest request;
  request.callback_url = callbackUrl;
  service_.call<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(r, "oAuthRequestToken"); });
}

void RealRemote::oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) {
  const auto& row = api::RemoteApiTable::of("oAuthAccessToken");
  ::vavuzav::remote::request::OAuthAccessTokenRequest request;
  request.token = token;
  request.verifier = verifier;
  service_.call<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput{::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenResponse>(r)}}; });
}

void RealRemote::twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) {
  const auto& row = api::RemoteApiTable::of("twitterOAuthAuthenticate");
  ::vavuzav::remote::request::TwitterOAuthAuthenticateRequest request;
  request.token = token;
  request.verifier = verifier;
  service_.send(row, request);
}

void RealRemote::usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) {
  const auto& row = api::RemoteApiTable::of("usersShow");
  ::vavuzav::remote::request::UsersShowRequest request;
  request.user_id = userId;
  service_.call<::vavuzav::remote::twitter::user::UsersShowRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::user::UsersShowRemoteInput{::vavuzav::remote::twitter::user::UsersShowRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::user::UsersShowResponse>(r)}}; });
}

void RealRemote::friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  const auto& row = api::RemoteApiTable::of("friendsIds");
  ::vavuzav::remote::request::FriendsIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  service_.call<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput{::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::TwitterIdsResponse>(r)}}; });
}

void RealRemote::followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  const auto& row = api::RemoteApiTable::of("followersIds");
  ::vavuzav::remote::request::FollowersIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  service_.call<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput{::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::TwitterIdsResponse>(r)}}; });
}

void RealRemote::snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) {
  const auto& row = api::RemoteApiTable::of("snsGet");
  ::vavuzav::remote::request::SnsGetRequest request;
  request.kind = kind;
  service_.call<::vavuzav::remote::sns::get::SnsGetRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::sns::get::SnsGetRemoteInput{::vavuzav::remote::sns::get::SnsGetRemoteInput::Finished{service_.readData<::vavuzav::remote::sns::get::SnsGetResponse>(r)}}; });
}

void RealRemote::feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) {
  const auto& row = api::RemoteApiTable::of("feedbackSuggest");
  ::vavuzav::remote::request::FeedbackSuggestRequest request;
  request.text = text;
  service_.call<::vavuzav::remote::feedback::FeedbackRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

void RealRemote::feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("feedbackFinish");
  ::vavuzav::remote::request::FeedbackFinishRequest request;
  service_.call<::vavuzav::remote::feedback::FeedbackRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

void RealRemote::multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& /*clear: joins the body when its type is described*/) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestFinish");
  ::vavuzav::remote::request::MultiBattleQuestFinishRequest request;
  request.quest = quest;
  service_.call<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>(r, "multiBattleQuestFinish"); });
}

void RealRemote::multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& /*room: joins the body when its type is described*/, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestPrepare");
  ::vavuzav::remote::request::MultiBattleQuestPrepareRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  service_.call<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput{::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput::Finished{service_.readData<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomResponse>(r)}}; });
}

void RealRemote::multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& /*room: joins the body when its type is described*/, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestSelectRoom");
  ::vavuzav::remote::request::MultiBattleQuestSelectRoomRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  service_.call<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput{::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput::Ready{service_.readData<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomResponse>(r)}}; });
}

void RealRemote::multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestStart");
  ::vavuzav::remote::request::MultiBattleQuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.room_number = roomNumber;
  request.mate_viewer_ids = mateViewerIds;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  service_.call<::vavuzav::remote::quest::start::QuestStartRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::remote::quest::start::QuestStartRemoteInput>(r, "multiBattleQuestStart"); });
}

void RealRemote::trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) {
  const auto& row = api::RemoteApiTable::of("trialReadingFinish");
  ::vavuzav::remote::request::TrialReadingFinishRequest request;
  request.episode_id = episodeId;
  request.quest = quest;
  service_.call<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput::Finished; });
}

void RealRemote::optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) {
  const auto& row = api::RemoteApiTable::of("optionUpdate");
  ::vavuzav::remote::request::OptionUpdateRequest request;
  request.option = option;
  service_.send(row, request);
}

void RealRemote::partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) {
  const auto& row = api::RemoteApiTable::of("partyEdit");
  ::vavuzav::remote::request::PartyEditRequest request;
  request.parties = parties;
  service_.send(row, request);
}

void RealRemote::itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance, const ::std::map<::lang::Int, ::lang::Int>& items, const ::std::map<::lang::Int, ::lang::Int>& targets) {
  const auto& row = api::RemoteApiTable::of("itemUseItem");
  ::vavuzav::remote::request::ItemUseItemRequest request;
  request.items = items;
  request.targets = targets;
  service_.call<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return service_.readOutcome<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>(r, "itemUseItem"); });
}

void RealRemote::equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) {
  const auto& row = api::RemoteApiTable::of("equipmentSellEquipment");
  ::vavuzav::remote::request::EquipmentSellEquipmentRequest request;
  request.equipment_id = equipmentId;
  service_.call<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{service_.readData<::vavuzav::master::generated::EquipmentId>(r)}}; });
}

void RealRemote::missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) {
  const auto& row = api::RemoteApiTable::of("missionUpdateMissionProgress");
  ::vavuzav::remote::request::MissionUpdateMissionProgressRequest request;
  request.progress = progress;
  service_.send(row, request);
}

void RealRemote::takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterRegisterSocialAccount");
  ::vavuzav::remote::request::TakeOverRegisterRegisterSocialAccountRequest request;
  request.account = account;
  service_.call<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterRegisterResponse>(r)}}; });
}

void RealRemote::takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterDisableSocialAccount");
  ::vavuzav::remote::request::TakeOverRegisterDisableSocialAccountRequest request;
  request.account = account;
  service_.call<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterDisableResponse>(r)}}; });
}

void RealRemote::takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverGetUserDataBySocialAccount");
  ::vavuzav::remote::request::TakeOverGetUserDataBySocialAccountRequest request;
  request.account = account;
  service_.call<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput{::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOver::TakeOverGetUserDataResponse>(r)}}; });
}

void RealRemote::takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverTakeOverBySocialAccount");
  ::vavuzav::remote::request::TakeOverTakeOverBySocialAccountRequest request;
  request.account = account;
  service_.call<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput::Finished; });
}

void RealRemote::snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig& config) {
  const auto& row = api::RemoteApiTable::of("snsUpdateTwitter");
  ::vavuzav::remote::request::SnsUpdateTwitterRequest request;
  request.config = config;
  service_.call<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput::Finished; });
}

void RealRemote::getBugReportUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getBugReportUrl");
  ::vavuzav::remote::request::GetBugReportUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::getContactActive(const std::function<void(const bool&)>& done) {
  const auto& row = api::RemoteApiTable::of("getContactActive");
  ::vavuzav::remote::request::GetContactActiveRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<bool>(r, "result")); });
}

void RealRemote::getQQGroupUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getQQGroupUrl");
  ::vavuzav::remote::request::GetQQGroupUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::getSurveyUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getSurveyUrl");
  ::vavuzav::remote::request::GetSurveyUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::broadcastingActive(const std::function<void(const bool&)>& done) {
  const auto& row = api::RemoteApiTable::of("broadcastingActive");
  ::vavuzav::remote::request::BroadcastingActiveRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<bool>(r, "result")); });
}

void RealRemote::refuseResponse(::lang::Int p1) {
  if (!developer("refuseResponse")) return;
  queue_.refuseResponse(p1);
}

void RealRemote::failRequest() {
  if (!developer("failRequest")) return;
  queue_.failRequest();
}

void RealRemote::delayRequest() {
  if (!developer("delayRequest")) return;
  queue_.delayRequest();
}

void RealRemote::reproduceGetRandomDeviceLogs(double p1, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>& p3) {
  if (!developer("reproduceGetRandomDeviceLogs")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetRandomDeviceLogs");
  ::vavuzav::remote::request::ReproduceGetRandomDeviceLogsRequest request;
  request.p1 = p1;
  request.p3 = p3;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::reproduceGetDeviceLogsRangeList(::lang::Int p1, ::lang::Int p2, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLogsRangeList")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLogsRangeList");
  ::vavuzav::remote::request::ReproduceGetDeviceLogsRangeListRequest request;
  request.p1 = p1;
  request.p2 = p2;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLogsList")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLogsList");
  ::vavuzav::remote::request::ReproduceGetDeviceLogsListRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::reproduceGetDeviceLog(const std::string& p1, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLog")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLog");
  ::vavuzav::remote::request::ReproduceGetDeviceLogRequest request;
  request.p1 = p1;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::reproduceDownloadZip(const std::string& p1, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceDownloadZip")) return;
  const auto& row = api::RemoteApiTable::of("reproduceDownloadZip");
  ::vavuzav::remote::request::ReproduceDownloadZipRequest request;
  request.p1 = p1;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::debugSetTime(const std::string& p1) {
  if (!developer("debugSetTime")) return;
  const auto& row = api::RemoteApiTable::of("debugSetTime");
  ::vavuzav::remote::request::DebugSetTimeRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugResetTime() {
  if (!developer("debugResetTime")) return;
  const auto& row = api::RemoteApiTable::of("debugResetTime");
  ::vavuzav::remote::request::DebugResetTimeRequest request;
  service_.send(row, request);
}

void RealRemote::debugCacheFlush() {
  if (!developer("debugCacheFlush")) return;
  const auto& row = api::RemoteApiTable::of("debugCacheFlush");
  ::vavuzav::remote::request::DebugCacheFlushRequest request;
  service_.send(row, request);
}

void RealRemote::debugSetForceNews() {
  if (!developer("debugSetForceNews")) return;
  const auto& row = api::RemoteApiTable::of("debugSetForceNews");
  ::vavuzav::remote::request::DebugSetForceNewsRequest request;
  service_.send(row, request);
}

void RealRemote::debugUnlinkTwitter() {
  if (!developer("debugUnlinkTwitter")) return;
  const auto& row = api::RemoteApiTable::of("debugUnlinkTwitter");
  ::vavuzav::remote::request::DebugUnlinkTwitterRequest request;
  service_.send(row, request);
}

void RealRemote::debugSetAccountType(::lang::Int p1) {
  if (!developer("debugSetAccountType")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAccountType");
  ::vavuzav::remote::request::DebugSetAccountTypeRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugSetVmoney(::lang::Int freeVirtualMoney, ::lang::Int paidVirtualMoney) {
  if (!developer("debugSetVmoney")) return;
  const auto& row = api::RemoteApiTable::of("debugSetVmoney");
  ::vavuzav::remote::request::DebugSetVmoneyRequest request;
  request.free_virtual_money = freeVirtualMoney;
  request.paid_virtual_money = paidVirtualMoney;
  service_.send(row, request);
}

void RealRemote::debugPurchaseVmoney(::lang::Int free, ::lang::Int paid) {
  if (!developer("debugPurchaseVmoney")) return;
  const auto& row = api::RemoteApiTable::of("debugPurchaseVmoney");
  ::vavuzav::remote::request::DebugPurchaseVmoneyRequest request;
  request.free = free;
  request.paid = paid;
  service_.send(row, request);
}

void RealRemote::debugSetMana(const ::lang::Option<::lang::Int>& freeMana, const ::lang::Option<::lang::Int>& paidMana) {
  if (!developer("debugSetMana")) return;
  const auto& row = api::RemoteApiTable::of("debugSetMana");
  ::vavuzav::remote::request::DebugSetManaRequest request;
  request.free_mana = freeMana;
  request.paid_mana = paidMana;
  service_.send(row, request);
}

void RealRemote::debugSetStamina(::lang::Int stamina) {
  if (!developer("debugSetStamina")) return;
  const auto& row = api::RemoteApiTable::of("debugSetStamina");
  ::vavuzav::remote::request::DebugSetStaminaRequest request;
  request.stamina = stamina;
  service_.send(row, request);
}

void RealRemote::debugSpendAllStamina() {
  if (!developer("debugSpendAllStamina")) return;
  const auto& row = api::RemoteApiTable::of("debugSpendAllStamina");
  ::vavuzav::remote::request::DebugSpendAllStaminaRequest request;
  service_.send(row, request);
}

void RealRemote::debugSetStarCrumb(::lang::Int starCrumb) {
  if (!developer("debugSetStarCrumb")) return;
  const auto& row = api::RemoteApiTable::of("debugSetStarCrumb");
  ::vavuzav::remote::request::DebugSetStarCrumbRequest request;
  request.star_crumb = starCrumb;
  service_.send(row, request);
}

void RealRemote::debugSetRecuritMedal(::lang::Int recuritMedal) {
  if (!developer("debugSetRecuritMedal")) return;
  const auto& row = api::RemoteApiTable::of("debugSetRecuritMedal");
  ::vavuzav::remote::request::DebugSetRecuritMedalRequest request;
  request.recurit_medal = recuritMedal;
  service_.send(row, request);
}

void RealRemote::debugSetBondToken(::lang::Int bondToken) {
  if (!developer("debugSetBondToken")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBondToken");
  ::vavuzav::remote::request::DebugSetBondTokenRequest request;
  request.bond_token = bondToken;
  service_.send(row, request);
}

void RealRemote::debugSetBoostPoint(::lang::Int boostPoint) {
  if (!developer("debugSetBoostPoint")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBoostPoint");
  ::vavuzav::remote::request::DebugSetBoostPointRequest request;
  request.boost_point = boostPoint;
  service_.send(row, request);
}

void RealRemote::debugSetBossBoostPoint(::lang::Int bossBoostPoint) {
  if (!developer("debugSetBossBoostPoint")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBossBoostPoint");
  ::vavuzav::remote::request::DebugSetBossBoostPointRequest request;
  request.boss_boost_point = bossBoostPoint;
  service_.send(row, request);
}

void RealRemote::debugSetPooledExp(::lang::Int pooledExperience) {
  if (!developer("debugSetPooledExp")) return;
  const auto& row = api::RemoteApiTable::of("debugSetPooledExp");
  ::vavuzav::remote::request::DebugSetPooledExpRequest request;
  request.pooled_experience = pooledExperience;
  service_.send(row, request);
}

void RealRemote::debugChangeUserRank(::lang::Int playerRank, double p2) {
  if (!developer("debugChangeUserRank")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeUserRank");
  ::vavuzav::remote::request::DebugChangeUserRankRequest request;
  request.player_rank = playerRank;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugChangeUserDailyChallengePoint(::lang::Int dailyChallengePointId, ::lang::Int p2) {
  if (!developer("debugChangeUserDailyChallengePoint")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeUserDailyChallengePoint");
  ::vavuzav::remote::request::DebugChangeUserDailyChallengePointRequest request;
  request.daily_challenge_point_id = dailyChallengePointId;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugDeleteGachaData(::lang::Int gachaId) {
  if (!developer("debugDeleteGachaData")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteGachaData");
  ::vavuzav::remote::request::DebugDeleteGachaDataRequest request;
  request.gacha_id = gachaId;
  service_.send(row, request);
}

void RealRemote::debugSimulateGacha(::lang::Int p1, ::lang::Int p2, ::lang::Int p3, const std::function<void(const std::string&)>& done) {
  if (!developer("debugSimulateGacha")) return;
  const auto& row = api::RemoteApiTable::of("debugSimulateGacha");
  ::vavuzav::remote::request::DebugSimulateGachaRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

void RealRemote::debugInitBoxGacha(::lang::Int boxGachaId, ::lang::Int boxId) {
  if (!developer("debugInitBoxGacha")) return;
  const auto& row = api::RemoteApiTable::of("debugInitBoxGacha");
  ::vavuzav::remote::request::DebugInitBoxGachaRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.send(row, request);
}

void RealRemote::debugInitSpecialTicket(::lang::Int specialExchangeCampaignId) {
  if (!developer("debugInitSpecialTicket")) return;
  const auto& row = api::RemoteApiTable::of("debugInitSpecialTicket");
  ::vavuzav::remote::request::DebugInitSpecialTicketRequest request;
  request.special_exchange_campaign_id = specialExchangeCampaignId;
  service_.send(row, request);
}

void RealRemote::debugResetShopHistory(::lang::Int shopTypeId, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& productIdKind) {
  if (!developer("debugResetShopHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugResetShopHistory");
  ::vavuzav::remote::request::DebugResetShopHistoryRequest request;
  request.shop_type_id = shopTypeId;
  request.product_id_kind = productIdKind;
  service_.send(row, request);
}

void RealRemote::debugResetUserMerchantHistory(::lang::Int p1) {
  if (!developer("debugResetUserMerchantHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugResetUserMerchantHistory");
  ::vavuzav::remote::request::DebugResetUserMerchantHistoryRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& p1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& p2, const std::string& p3) {
  if (!developer("debugChangeMissionProgress")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeMissionProgress");
  ::vavuzav::remote::request::DebugChangeMissionProgressRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  service_.send(row, request);
}

void RealRemote::debugChangeMissionComplete(const std::string& p1) {
  if (!developer("debugChangeMissionComplete")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeMissionComplete");
  ::vavuzav::remote::request::DebugChangeMissionCompleteRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIdKind, const std::string& p2) {
  if (!developer("debugDeleteMissionRewardHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteMissionRewardHistory");
  ::vavuzav::remote::request::DebugDeleteMissionRewardHistoryRequest request;
  request.mission_id_kind = missionIdKind;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugLoginBonusReset(::lang::Int p1) {
  if (!developer("debugLoginBonusReset")) return;
  const auto& row = api::RemoteApiTable::of("debugLoginBonusReset");
  ::vavuzav::remote::request::DebugLoginBonusResetRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugLoginBonusGoAhead(const std::string& p1) {
  if (!developer("debugLoginBonusGoAhead")) return;
  const auto& row = api::RemoteApiTable::of("debugLoginBonusGoAhead");
  ::vavuzav::remote::request::DebugLoginBonusGoAheadRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugPurchasePremiumLoginBonus(const std::string& p1) {
  if (!developer("debugPurchasePremiumLoginBonus")) return;
  const auto& row = api::RemoteApiTable::of("debugPurchasePremiumLoginBonus");
  ::vavuzav::remote::request::DebugPurchasePremiumLoginBonusRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugTutorialClear() {
  if (!developer("debugTutorialClear")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialClear");
  ::vavuzav::remote::request::DebugTutorialClearRequest request;
  service_.send(row, request);
}

void RealRemote::debugTutorialReset() {
  if (!developer("debugTutorialReset")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialReset");
  ::vavuzav::remote::request::DebugTutorialResetRequest request;
  service_.send(row, request);
}

void RealRemote::debugTutorialSetStep(::lang::Int startTutorialStepIndex) {
  if (!developer("debugTutorialSetStep")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialSetStep");
  ::vavuzav::remote::request::DebugTutorialSetStepRequest request;
  request.start_tutorial_step_index = startTutorialStepIndex;
  service_.send(row, request);
}

void RealRemote::debugTriggeredTutorialReset(::lang::Int triggeredTutorialId) {
  if (!developer("debugTriggeredTutorialReset")) return;
  const auto& row = api::RemoteApiTable::of("debugTriggeredTutorialReset");
  ::vavuzav::remote::request::DebugTriggeredTutorialResetRequest request;
  request.triggered_tutorial_id = triggeredTutorialId;
  service_.send(row, request);
}

void RealRemote::debugInitUserQuest() {
  if (!developer("debugInitUserQuest")) return;
  const auto& row = api::RemoteApiTable::of("debugInitUserQuest");
  ::vavuzav::remote::request::DebugInitUserQuestRequest request;
  service_.send(row, request);
}

void RealRemote::debugInitTargetQuestCategory(::lang::Int questCategory) {
  if (!developer("debugInitTargetQuestCategory")) return;
  const auto& row = api::RemoteApiTable::of("debugInitTargetQuestCategory");
  ::vavuzav::remote::request::DebugInitTargetQuestCategoryRequest request;
  request.quest_category = questCategory;
  service_.send(row, request);
}

void RealRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& /*quests: joins the body when its type is described*/) {
  if (!developer("debugQuestClear")) return;
  const auto& row = api::RemoteApiTable::of("debugQuestClear");
  ::vavuzav::remote::request::DebugQuestClearRequest request;
  service_.send(row, request);
}

void RealRemote::debugSingleQuestAllClear(::lang::Int mainQuestId) {
  if (!developer("debugSingleQuestAllClear")) return;
  const auto& row = api::RemoteApiTable::of("debugSingleQuestAllClear");
  ::vavuzav::remote::request::DebugSingleQuestAllClearRequest request;
  request.main_quest_id = mainQuestId;
  service_.send(row, request);
}

void RealRemote::debugSetUserDrawnQuest(::lang::Int questCategory, ::lang::Int anyQuestId, ::lang::Int anyQuestOddsId) {
  if (!developer("debugSetUserDrawnQuest")) return;
  const auto& row = api::RemoteApiTable::of("debugSetUserDrawnQuest");
  ::vavuzav::remote::request::DebugSetUserDrawnQuestRequest request;
  request.quest_category = questCategory;
  request.any_quest_id = anyQuestId;
  request.any_quest_odds_id = anyQuestOddsId;
  service_.send(row, request);
}

void RealRemote::debugRankingEventRecordClear(::lang::Int rankingEventId, ::lang::Int anyQuestId) {
  if (!developer("debugRankingEventRecordClear")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventRecordClear");
  ::vavuzav::remote::request::DebugRankingEventRecordClearRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  service_.send(row, request);
}

void RealRemote::debugRankingEventResetRewardReceive(::lang::Int rankingEventId, ::lang::Int anyQuestId) {
  if (!developer("debugRankingEventResetRewardReceive")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventResetRewardReceive");
  ::vavuzav::remote::request::DebugRankingEventResetRewardReceiveRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  service_.send(row, request);
}

void RealRemote::debugRankingEventSetRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, const std::string& p3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& p4) {
  if (!developer("debugRankingEventSetRecord")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventSetRecord");
  ::vavuzav::remote::request::DebugRankingEventSetRecordRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  request.p3 = p3;
  request.p4 = p4;
  service_.send(row, request);
}

void RealRemote::debugRankingEventSetResultRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, ::lang::Int p3, ::lang::Int p4) {
  if (!developer("debugRankingEventSetResultRecord")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventSetResultRecord");
  ::vavuzav::remote::request::DebugRankingEventSetResultRecordRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  request.p3 = p3;
  request.p4 = p4;
  service_.send(row, request);
}

void RealRemote::debugSetFullAllItem() {
  if (!developer("debugSetFullAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugSetFullAllItem");
  ::vavuzav::remote::request::DebugSetFullAllItemRequest request;
  service_.send(row, request);
}

void RealRemote::debugSetHalfAllItem() {
  if (!developer("debugSetHalfAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugSetHalfAllItem");
  ::vavuzav::remote::request::DebugSetHalfAllItemRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddItem(::lang::Int itemId, ::lang::Int p2) {
  if (!developer("debugAddItem")) return;
  const auto& row = api::RemoteApiTable::of("debugAddItem");
  ::vavuzav::remote::request::DebugAddItemRequest request;
  request.item_id = itemId;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugDeleteItem(::lang::Int itemId) {
  if (!developer("debugDeleteItem")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteItem");
  ::vavuzav::remote::request::DebugDeleteItemRequest request;
  request.item_id = itemId;
  service_.send(row, request);
}

void RealRemote::debugDeleteAllItem() {
  if (!developer("debugDeleteAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllItem");
  ::vavuzav::remote::request::DebugDeleteAllItemRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddAllEquipment() {
  if (!developer("debugAddAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllEquipment");
  ::vavuzav::remote::request::DebugAddAllEquipmentRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddAllEquipmentWithLevelMax() {
  if (!developer("debugAddAllEquipmentWithLevelMax")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllEquipmentWithLevelMax");
  ::vavuzav::remote::request::DebugAddAllEquipmentWithLevelMaxRequest request;
  service_.send(row, request);
}

void RealRemote::debugSetFullAllEquipment() {
  if (!developer("debugSetFullAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugSetFullAllEquipment");
  ::vavuzav::remote::request::DebugSetFullAllEquipmentRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddEquipmentByEquipmentId(::lang::Int equipmentId, ::lang::Int equipmentLevel, ::lang::Int equipmentStack) {
  if (!developer("debugAddEquipmentByEquipmentId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddEquipmentByEquipmentId");
  ::vavuzav::remote::request::DebugAddEquipmentByEquipmentIdRequest request;
  request.equipment_id = equipmentId;
  request.equipment_level = equipmentLevel;
  request.equipment_stack = equipmentStack;
  service_.send(row, request);
}

void RealRemote::debugDeleteEquipment(::lang::Int equipmentId) {
  if (!developer("debugDeleteEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteEquipment");
  ::vavuzav::remote::request::DebugDeleteEquipmentRequest request;
  request.equipment_id = equipmentId;
  service_.send(row, request);
}

void RealRemote::debugDeleteAllEquipment() {
  if (!developer("debugDeleteAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllEquipment");
  ::vavuzav::remote::request::DebugDeleteAllEquipmentRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddAllCharacter() {
  if (!developer("debugAddAllCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllCharacter");
  ::vavuzav::remote::request::DebugAddAllCharacterRequest request;
  service_.send(row, request);
}

void RealRemote::debugDeleteAllCharacter() {
  if (!developer("debugDeleteAllCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllCharacter");
  ::vavuzav::remote::request::DebugDeleteAllCharacterRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddCharacterByCharacterId(::lang::Int characterId) {
  if (!developer("debugAddCharacterByCharacterId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByCharacterId");
  ::vavuzav::remote::request::DebugAddCharacterByCharacterIdRequest request;
  request.character_id = characterId;
  service_.send(row, request);
}

void RealRemote::debugAddCharacterByGachaId(::lang::Int gachaId) {
  if (!developer("debugAddCharacterByGachaId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByGachaId");
  ::vavuzav::remote::request::DebugAddCharacterByGachaIdRequest request;
  request.gacha_id = gachaId;
  service_.send(row, request);
}

void RealRemote::debugAddCharacterByCharacterRarity(::lang::Int fiveGradeRarity) {
  if (!developer("debugAddCharacterByCharacterRarity")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByCharacterRarity");
  ::vavuzav::remote::request::DebugAddCharacterByCharacterRarityRequest request;
  request.five_grade_rarity = fiveGradeRarity;
  service_.send(row, request);
}

void RealRemote::debugDeleteCharacter(::lang::Int characterId) {
  if (!developer("debugDeleteCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteCharacter");
  ::vavuzav::remote::request::DebugDeleteCharacterRequest request;
  request.character_id = characterId;
  service_.send(row, request);
}

void RealRemote::debugLearnAllNodes(bool p1) {
  if (!developer("debugLearnAllNodes")) return;
  const auto& row = api::RemoteApiTable::of("debugLearnAllNodes");
  ::vavuzav::remote::request::DebugLearnAllNodesRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugLearnAllManaNodeByCharacterId(::lang::Int characterId, bool p2) {
  if (!developer("debugLearnAllManaNodeByCharacterId")) return;
  const auto& row = api::RemoteApiTable::of("debugLearnAllManaNodeByCharacterId");
  ::vavuzav::remote::request::DebugLearnAllManaNodeByCharacterIdRequest request;
  request.character_id = characterId;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& p1) {
  if (!developer("debugSetCharacterExp")) return;
  const auto& row = api::RemoteApiTable::of("debugSetCharacterExp");
  ::vavuzav::remote::request::DebugSetCharacterExpRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugSetCharacterStack(::lang::Int characterId, ::lang::Int characterStack) {
  if (!developer("debugSetCharacterStack")) return;
  const auto& row = api::RemoteApiTable::of("debugSetCharacterStack");
  ::vavuzav::remote::request::DebugSetCharacterStackRequest request;
  request.character_id = characterId;
  request.character_stack = characterStack;
  service_.send(row, request);
}

void RealRemote::debugSetAllOwnedCharacterStack(::lang::Int characterStack) {
  if (!developer("debugSetAllOwnedCharacterStack")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAllOwnedCharacterStack");
  ::vavuzav::remote::request::DebugSetAllOwnedCharacterStackRequest request;
  request.character_stack = characterStack;
  service_.send(row, request);
}

void RealRemote::debugChangeSelectedParty(::lang::Int partyId) {
  if (!developer("debugChangeSelectedParty")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeSelectedParty");
  ::vavuzav::remote::request::DebugChangeSelectedPartyRequest request;
  request.party_id = partyId;
  service_.send(row, request);
}

void RealRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) {
  if (!developer("debugGetCharacterList")) return;
  const auto& row = api::RemoteApiTable::of("debugGetCharacterList");
  ::vavuzav::remote::request::DebugGetCharacterListRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::common::CommonResponse>(r).character_list); });
}

void RealRemote::debugAddFollows(::lang::Int p1) {
  if (!developer("debugAddFollows")) return;
  const auto& row = api::RemoteApiTable::of("debugAddFollows");
  ::vavuzav::remote::request::DebugAddFollowsRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugAddFollowers(::lang::Int p1) {
  if (!developer("debugAddFollowers")) return;
  const auto& row = api::RemoteApiTable::of("debugAddFollowers");
  ::vavuzav::remote::request::DebugAddFollowersRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugAddMutualFollowers(::lang::Int p1) {
  if (!developer("debugAddMutualFollowers")) return;
  const auto& row = api::RemoteApiTable::of("debugAddMutualFollowers");
  ::vavuzav::remote::request::DebugAddMutualFollowersRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugSetAttentionPriorityScore(double p1, double p2) {
  if (!developer("debugSetAttentionPriorityScore")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAttentionPriorityScore");
  ::vavuzav::remote::request::DebugSetAttentionPriorityScoreRequest request;
  request.p1 = p1;
  request.p2 = p2;
  service_.send(row, request);
}

void RealRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>& p1, const ::lang::Option<::lang::Int>& p2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& p3) {
  if (!developer("debugAttentionDeliver")) return;
  const auto& row = api::RemoteApiTable::of("debugAttentionDeliver");
  ::vavuzav::remote::request::DebugAttentionDeliverRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  service_.send(row, request);
}

}  // namespace vavuzav::context::remote::real
