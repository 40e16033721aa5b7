// The fake server's neutral answers: every operation it has no rule for.
// An operation with an outcome answers the outcome's finished case with
// blank values, after the news flag and an empty common block; one with
// callbacks gets its first callback called with a blank value; a request
// without either answers the news flag and an empty common block; a
// developer request is recorded (developerRequests) and answers nothing.
// One definition per operation of the server client's interfaces that
// DummyRemote.cpp does not answer. The
// answers to the player's own operations (characters, items, shops, payment,
// missions, mail, news, profiles, follows, take-over, feedback) are in
// DummyRemoteNeutralPlayer.cpp, compiled apart.
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/mission/common/MissionUpdateStatusKind.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/remote/agreement/AgreementRemoteInput.hpp"
#include "vavuzav/remote/episodeTrialReading/finish/EpisodeTrialReadingFinishRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/restoreRoom/MultiBattleQuestRestoreRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/searchRoom/MultiBattleQuestSearchRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/verifyAccessToken/MultiBattleQuestVerifyAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameter.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKind.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementRemoteInput.hpp"
#include "vavuzav/remote/tool/userReset/ToolUserResetRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepRemoteInput.hpp"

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

void DummyRemote::deleteUser(const std::function<void()>& done) {
  answers_.push(
      [this, done] {
        if (respond("deleteUser", nullptr) && done) done();
      },
      nullptr);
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

void DummyRemote::refuseResponse(::lang::Int a1) {
  recordDeveloperRequest("refuseResponse", a1);
}

void DummyRemote::failRequest() {
  recordDeveloperRequest("failRequest");
}

void DummyRemote::delayRequest() {
  recordDeveloperRequest("delayRequest");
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

void DummyRemote::debugSetTime(const std::string& a1) {
  recordDeveloperRequest("debugSetTime", a1);
}

void DummyRemote::debugResetTime() {
  recordDeveloperRequest("debugResetTime");
}

void DummyRemote::debugCacheFlush() {
  recordDeveloperRequest("debugCacheFlush");
}

void DummyRemote::debugSetForceNews() {
  recordDeveloperRequest("debugSetForceNews");
}

void DummyRemote::debugUnlinkTwitter() {
  recordDeveloperRequest("debugUnlinkTwitter");
}

void DummyRemote::debugSetAccountType(::lang::Int a1) {
  recordDeveloperRequest("debugSetAccountType", a1);
}

void DummyRemote::debugSetVmoney(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugSetVmoney", a1, a2);
}

void DummyRemote::debugPurchaseVmoney(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugPurchaseVmoney", a1, a2);
}

void DummyRemote::debugSetMana(const ::lang::Option<::lang::Int>& a1, const ::lang::Option<::lang::Int>& a2) {
  recordDeveloperRequest("debugSetMana", a1, a2);
}

// The two developer commands the fake applies to its player, answered by
// the common block of what changed.
void DummyRemote::debugSetStamina(::lang::Int a1) {
  recordDeveloperRequest("debugSetStamina", a1);
  answerBlock("debugSetStamina", [this, a1] { player_->setStamina(a1); });
}

void DummyRemote::debugSpendAllStamina() {
  recordDeveloperRequest("debugSpendAllStamina");
}

void DummyRemote::debugSetStarCrumb(::lang::Int a1) {
  recordDeveloperRequest("debugSetStarCrumb", a1);
}

void DummyRemote::debugSetRecuritMedal(::lang::Int a1) {
  recordDeveloperRequest("debugSetRecuritMedal", a1);
}

void DummyRemote::debugSetBondToken(::lang::Int a1) {
  recordDeveloperRequest("debugSetBondToken", a1);
}

void DummyRemote::debugSetBoostPoint(::lang::Int a1) {
  recordDeveloperRequest("debugSetBoostPoint", a1);
}

void DummyRemote::debugSetBossBoostPoint(::lang::Int a1) {
  recordDeveloperRequest("debugSetBossBoostPoint", a1);
}

void DummyRemote::debugSetPooledExp(::lang::Int a1) {
  recordDeveloperRequest("debugSetPooledExp", a1);
}

void DummyRemote::debugChangeUserRank(::lang::Int a1, double a2) {
  recordDeveloperRequest("debugChangeUserRank", a1, a2);
}

void DummyRemote::debugChangeUserDailyChallengePoint(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugChangeUserDailyChallengePoint", a1, a2);
}

void DummyRemote::debugDeleteGachaData(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteGachaData", a1);
}

void DummyRemote::debugSimulateGacha(::lang::Int, ::lang::Int, ::lang::Int, const std::function<void(const std::string&)>& done) {
  callLater("debugSimulateGacha", done);
}

void DummyRemote::debugInitBoxGacha(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugInitBoxGacha", a1, a2);
}

void DummyRemote::debugInitSpecialTicket(::lang::Int a1) {
  recordDeveloperRequest("debugInitSpecialTicket", a1);
}

void DummyRemote::debugResetShopHistory(::lang::Int a1, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& a2) {
  recordDeveloperRequest("debugResetShopHistory", a1, a2);
}

void DummyRemote::debugResetUserMerchantHistory(::lang::Int a1) {
  recordDeveloperRequest("debugResetUserMerchantHistory", a1);
}

void DummyRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& a1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& a2, const std::string& a3) {
  recordDeveloperRequest("debugChangeMissionProgress", a1, a2, a3);
}

void DummyRemote::debugChangeMissionComplete(const std::string& a1) {
  recordDeveloperRequest("debugChangeMissionComplete", a1);
}

void DummyRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& a1, const std::string& a2) {
  recordDeveloperRequest("debugDeleteMissionRewardHistory", a1, a2);
}

void DummyRemote::debugLoginBonusReset(::lang::Int a1) {
  recordDeveloperRequest("debugLoginBonusReset", a1);
}

void DummyRemote::debugLoginBonusGoAhead(const std::string& a1) {
  recordDeveloperRequest("debugLoginBonusGoAhead", a1);
}

void DummyRemote::debugPurchasePremiumLoginBonus(const std::string& a1) {
  recordDeveloperRequest("debugPurchasePremiumLoginBonus", a1);
}

void DummyRemote::debugTutorialClear() {
  recordDeveloperRequest("debugTutorialClear");
}

void DummyRemote::debugTutorialReset() {
  recordDeveloperRequest("debugTutorialReset");
}

void DummyRemote::debugTutorialSetStep(::lang::Int a1) {
  recordDeveloperRequest("debugTutorialSetStep", a1);
}

void DummyRemote::debugTriggeredTutorialReset(::lang::Int a1) {
  recordDeveloperRequest("debugTriggeredTutorialReset", a1);
}

void DummyRemote::debugInitUserQuest() {
  recordDeveloperRequest("debugInitUserQuest");
}

void DummyRemote::debugInitTargetQuestCategory(::lang::Int a1) {
  recordDeveloperRequest("debugInitTargetQuestCategory", a1);
}

void DummyRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& a1) {
  recordDeveloperRequest("debugQuestClear", a1);
}

void DummyRemote::debugSingleQuestAllClear(::lang::Int a1) {
  recordDeveloperRequest("debugSingleQuestAllClear", a1);
}

void DummyRemote::debugSetUserDrawnQuest(::lang::Int a1, ::lang::Int a2, ::lang::Int a3) {
  recordDeveloperRequest("debugSetUserDrawnQuest", a1, a2, a3);
}

void DummyRemote::debugRankingEventRecordClear(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugRankingEventRecordClear", a1, a2);
}

void DummyRemote::debugRankingEventResetRewardReceive(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugRankingEventResetRewardReceive", a1, a2);
}

void DummyRemote::debugRankingEventSetRecord(::lang::Int a1, ::lang::Int a2, const std::string& a3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& a4) {
  recordDeveloperRequest("debugRankingEventSetRecord", a1, a2, a3, a4);
}

void DummyRemote::debugRankingEventSetResultRecord(::lang::Int a1, ::lang::Int a2, ::lang::Int a3, ::lang::Int a4) {
  recordDeveloperRequest("debugRankingEventSetResultRecord", a1, a2, a3, a4);
}

void DummyRemote::debugSetFullAllItem() {
  recordDeveloperRequest("debugSetFullAllItem");
}

void DummyRemote::debugSetHalfAllItem() {
  recordDeveloperRequest("debugSetHalfAllItem");
}

void DummyRemote::debugAddItem(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugAddItem", a1, a2);
  answerBlock("debugAddItem", [this, a1, a2] { player_->addItem(a1, a2); });
}

void DummyRemote::debugDeleteItem(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteItem", a1);
}

void DummyRemote::debugDeleteAllItem() {
  recordDeveloperRequest("debugDeleteAllItem");
}

void DummyRemote::debugAddAllEquipment() {
  recordDeveloperRequest("debugAddAllEquipment");
}

void DummyRemote::debugAddAllEquipmentWithLevelMax() {
  recordDeveloperRequest("debugAddAllEquipmentWithLevelMax");
}

void DummyRemote::debugSetFullAllEquipment() {
  recordDeveloperRequest("debugSetFullAllEquipment");
}

void DummyRemote::debugAddEquipmentByEquipmentId(::lang::Int a1, ::lang::Int a2, ::lang::Int a3) {
  recordDeveloperRequest("debugAddEquipmentByEquipmentId", a1, a2, a3);
}

void DummyRemote::debugDeleteEquipment(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteEquipment", a1);
}

void DummyRemote::debugDeleteAllEquipment() {
  recordDeveloperRequest("debugDeleteAllEquipment");
}

void DummyRemote::debugAddAllCharacter() {
  recordDeveloperRequest("debugAddAllCharacter");
}

void DummyRemote::debugDeleteAllCharacter() {
  recordDeveloperRequest("debugDeleteAllCharacter");
}

void DummyRemote::debugAddCharacterByCharacterId(::lang::Int a1) {
  recordDeveloperRequest("debugAddCharacterByCharacterId", a1);
}

void DummyRemote::debugAddCharacterByGachaId(::lang::Int a1) {
  recordDeveloperRequest("debugAddCharacterByGachaId", a1);
}

void DummyRemote::debugAddCharacterByCharacterRarity(::lang::Int a1) {
  recordDeveloperRequest("debugAddCharacterByCharacterRarity", a1);
}

void DummyRemote::debugDeleteCharacter(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteCharacter", a1);
}

void DummyRemote::debugLearnAllNodes(bool a1) {
  recordDeveloperRequest("debugLearnAllNodes", a1);
}

void DummyRemote::debugLearnAllManaNodeByCharacterId(::lang::Int a1, bool a2) {
  recordDeveloperRequest("debugLearnAllManaNodeByCharacterId", a1, a2);
}

void DummyRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& a1) {
  recordDeveloperRequest("debugSetCharacterExp", a1);
}

void DummyRemote::debugSetCharacterStack(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugSetCharacterStack", a1, a2);
}

void DummyRemote::debugSetAllOwnedCharacterStack(::lang::Int a1) {
  recordDeveloperRequest("debugSetAllOwnedCharacterStack", a1);
}

void DummyRemote::debugChangeSelectedParty(::lang::Int a1) {
  recordDeveloperRequest("debugChangeSelectedParty", a1);
}

void DummyRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) {
  recordDeveloperRequest("debugGetCharacterList");
  callLater("debugGetCharacterList", done);
}

void DummyRemote::debugAddFollows(::lang::Int a1) {
  recordDeveloperRequest("debugAddFollows", a1);
}

void DummyRemote::debugAddFollowers(::lang::Int a1) {
  recordDeveloperRequest("debugAddFollowers", a1);
}

void DummyRemote::debugAddMutualFollowers(::lang::Int a1) {
  recordDeveloperRequest("debugAddMutualFollowers", a1);
}

void DummyRemote::debugSetAttentionPriorityScore(double a1, double a2) {
  recordDeveloperRequest("debugSetAttentionPriorityScore", a1, a2);
}

void DummyRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>& a1, const ::lang::Option<::lang::Int>& a2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& a3) {
  recordDeveloperRequest("debugAttentionDeliver", a1, a2, a3);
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
