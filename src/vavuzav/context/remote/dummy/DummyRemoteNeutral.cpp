// The fake server's neutral answers: every operation it has no rule for.
// An operation with an outcome answers the outcome's finished case with
// blank values, after the news flag and an empty common block; one with
// callbacks gets its first callback called with a blank value; a request
// without either answers the news flag and an empty common block; a
// developer request answers nothing. One definition per operation of the
// server client's interfaces that DummyRemote.cpp does not answer. The
// answers to the player's own operations (characters, items, shops, payment,
// missions, mail, news, profiles, follows, take-over, feedback) are in
// DummyRemoteNeutralPlayer.cpp, compiled apart.
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"

namespace vavuzav::context::remote::dummy {

void DummyRemote::multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, const std::string&, const ::std::vector<::lang::Int>&) {
  answerBlock("multiBattleQuestShareRoom", nullptr);
}

void DummyRemote::attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>&) {
  answerBlock("attentionLogger", nullptr);
}

void DummyRemote::attentionAction(const ::std::vector<::lang::Int>&, const std::function<void(const std::string&)>& log) {
  callLater("attentionAction", log);
}

void DummyRemote::gameActiveState(bool) {
  answerBlock("gameActiveState", nullptr);
}

void DummyRemote::bonusShown() {
  answerBlock("bonusShown", nullptr);
}

void DummyRemote::deleteUser() {
  answerBlock("deleteUser", nullptr);
}

void DummyRemote::agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind&) {
  answer<::vavuzav::remote::agreement::AgreementRemoteInput>(entrance, "agreementAgree", [] { return ::vavuzav::remote::agreement::AgreementRemoteInput::Complete; });
}

void DummyRemote::toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) {
  answer<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>(entrance, "toolAgreement", [] { return ::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput{::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput::Finished{}}; });
}

void DummyRemote::toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) {
  answer<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>(entrance, "toolUserReset", [] { return ::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput::Complete; });
}

void DummyRemote::tutorialFinishTrigger(::lang::Int) {
  answerBlock("tutorialFinishTrigger", nullptr);
}

void DummyRemote::questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter&) {
  answer<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>(entrance, "questPlayContinue", [] { return ::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput{::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput::Finished{}}; });
}

void DummyRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter&) {
  answer<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(entrance, "questAbort", [] { return ::vavuzav::remote::quest::abort::QuestAbortRemoteInput{::vavuzav::remote::quest::abort::QuestAbortRemoteInput::Finished{}}; });
}

void DummyRemote::storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) {
  answer<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>(entrance, "storyQuestFinish", [] { return ::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput{::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput::Finished{}}; });
}

void DummyRemote::storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) {
  answerBlock("storyQuestFinishWithSkip", nullptr);
}

void DummyRemote::rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int, bool) {
  answer<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(entrance, "rankingEventGetSummary", [] { return ::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput{::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput::Finished{}}; });
}

void DummyRemote::rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(entrance, "rankingEventReceiveReward", [] { return ::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput{::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput::Finished{}}; });
}

void DummyRemote::multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int) {
  answer<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(entrance, "multiBattleQuestCreateRoom", [] { return ::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput{::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput::Created{}}; });
}

void DummyRemote::multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int, ::lang::Int, const ::lang::Option<::lang::Int>&) {
  answer<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>(entrance, "multiBattleQuestGetRooms", [] { return ::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput{::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput::Result{}}; });
}

void DummyRemote::multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>(entrance, "multiBattleQuestSearchRoom", [] { return ::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput{::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput::Result{}}; });
}

void DummyRemote::multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>(entrance, "multiBattleQuestVerifyAccessToken", [] { return ::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput{::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput::Result{}}; });
}

void DummyRemote::multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string&, ::lang::Int) {
  answer<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>(entrance, "multiBattleQuestRestoreRoom", [] { return ::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput{::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput::Ready{}}; });
}

void DummyRemote::multiBattleQuestDisbandRoom(const std::string&) {
  answerBlock("multiBattleQuestDisbandRoom", nullptr);
}

void DummyRemote::multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>(entrance, "multiBattleQuestPrepare", [] { return ::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput{::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput::Finished{}}; });
}

void DummyRemote::multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>(entrance, "multiBattleQuestSelectRoom", [] { return ::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput{::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput::Ready{}}; });
}

void DummyRemote::multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, const std::string&, const ::std::vector<double>&, const ::lang::Option<::lang::Int>&, bool, bool) {
  answer<::vavuzav::remote::quest::start::QuestStartRemoteInput>(entrance, "multiBattleQuestStart", [] { return ::vavuzav::remote::quest::start::QuestStartRemoteInput{::vavuzav::remote::quest::start::QuestStartRemoteInput::Finished{}}; });
}

void DummyRemote::tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind&) {
  answer<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>(entrance, "tutorialUpdateStep", [] { return ::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput{::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput::End{}}; });
}

void DummyRemote::trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) {
  answer<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>(entrance, "trialReadingFinish", [] { return ::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput::Finished; });
}

void DummyRemote::optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody&) {
  answerBlock("optionUpdate", nullptr);
}

void DummyRemote::getBugReportUrl(const std::function<void(const std::string&)>& done) {
  callLater("getBugReportUrl", done);
}

void DummyRemote::getContactActive(const std::function<void(const bool&)>& done) {
  callLater("getContactActive", done);
}

void DummyRemote::getQQGroupUrl(const std::function<void(const std::string&)>& done) {
  callLater("getQQGroupUrl", done);
}

void DummyRemote::getSurveyUrl(const std::function<void(const std::string&)>& done) {
  callLater("getSurveyUrl", done);
}

void DummyRemote::broadcastingActive(const std::function<void(const bool&)>& done) {
  callLater("broadcastingActive", done);
}

void DummyRemote::refuseResponse(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::failRequest() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::delayRequest() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::reproduceGetRandomDeviceLogs(double, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>&) {
  callLater("reproduceGetRandomDeviceLogs", done);
}

void DummyRemote::reproduceGetDeviceLogsRangeList(::lang::Int, ::lang::Int, const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLogsRangeList", done);
}

void DummyRemote::reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLogsList", done);
}

void DummyRemote::reproduceGetDeviceLog(const std::string&, const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLog", done);
}

void DummyRemote::reproduceDownloadZip(const std::string&, const std::function<void(const std::string&)>& done) {
  callLater("reproduceDownloadZip", done);
}

void DummyRemote::debugSetTime(const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugResetTime() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugCacheFlush() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetForceNews() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugUnlinkTwitter() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetAccountType(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetVmoney(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugPurchaseVmoney(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetMana(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetStamina(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSpendAllStamina() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetStarCrumb(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetRecuritMedal(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetBondToken(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetBoostPoint(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetBossBoostPoint(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetPooledExp(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugChangeUserRank(::lang::Int, double) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugChangeUserDailyChallengePoint(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteGachaData(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSimulateGacha(::lang::Int, ::lang::Int, ::lang::Int, const std::function<void(const std::string&)>& done) {
  callLater("debugSimulateGacha", done);
}

void DummyRemote::debugInitBoxGacha(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugInitSpecialTicket(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugResetShopHistory(::lang::Int, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugResetUserMerchantHistory(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind&, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind&, const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugChangeMissionComplete(const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&, const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugLoginBonusReset(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugLoginBonusGoAhead(const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugPurchasePremiumLoginBonus(const std::string&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugTutorialClear() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugTutorialReset() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugTutorialSetStep(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugTriggeredTutorialReset(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugInitUserQuest() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugInitTargetQuestCategory(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSingleQuestAllClear(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetUserDrawnQuest(::lang::Int, ::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugRankingEventRecordClear(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugRankingEventResetRewardReceive(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugRankingEventSetRecord(::lang::Int, ::lang::Int, const std::string&, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugRankingEventSetResultRecord(::lang::Int, ::lang::Int, ::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetFullAllItem() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetHalfAllItem() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddItem(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteItem(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteAllItem() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddAllEquipment() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddAllEquipmentWithLevelMax() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetFullAllEquipment() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddEquipmentByEquipmentId(::lang::Int, ::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteEquipment(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteAllEquipment() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddAllCharacter() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteAllCharacter() {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddCharacterByCharacterId(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddCharacterByGachaId(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddCharacterByCharacterRarity(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugDeleteCharacter(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugLearnAllNodes(bool) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugLearnAllManaNodeByCharacterId(::lang::Int, bool) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetCharacterStack(::lang::Int, ::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetAllOwnedCharacterStack(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugChangeSelectedParty(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) {
  callLater("debugGetCharacterList", done);
}

void DummyRemote::debugAddFollows(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddFollowers(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAddMutualFollowers(::lang::Int) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugSetAttentionPriorityScore(double, double) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) {
  // A developer request: no common block, nothing to answer.
}

void DummyRemote::assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) {
  callLater("assetGetPath", done);
}

void DummyRemote::assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) {
  callLater("assetVersionInfo", done);
}

void DummyRemote::assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("assetGetPathInTitle", done);
}

void DummyRemote::assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("assetVersionInfoInTitle", done);
}

void DummyRemote::paymentFinish(const ::vavuzav::remote::request::PurchasedProduct&, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("paymentFinish", done);
}

}  // namespace vavuzav::context::remote::dummy
