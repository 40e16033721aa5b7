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
#include "vavuzav/common/data/cooperation/RoomIdKindFwd.hpp"
#include "vavuzav/common/data/mission/common/MissionUpdateStatusKind.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomResponse.hpp"
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"
#include "vavuzav/registry/ValueTree.hpp"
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
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/request/AgreementAgreeRequest.hpp"
#include "vavuzav/remote/request/AttentionLoggerRequest.hpp"
#include "vavuzav/remote/request/BonusShownRequest.hpp"
#include "vavuzav/remote/request/GameActiveStateRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestCreateRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestDisbandRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestGetRoomsRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestPrepareRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestRestoreRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSearchRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSelectRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestShareRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestStartRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestVerifyAccessTokenRequest.hpp"
#include "vavuzav/remote/request/OptionUpdateRequest.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameter.hpp"
#include "vavuzav/remote/request/QuestPlayContinueRequest.hpp"
#include "vavuzav/remote/request/RankingEventGetSummaryRequest.hpp"
#include "vavuzav/remote/request/RankingEventReceiveRewardRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishWithSkipRequest.hpp"
#include "vavuzav/remote/request/ToolAgreementRequest.hpp"
#include "vavuzav/remote/request/ToolUserResetRequest.hpp"
#include "vavuzav/remote/request/TrialReadingFinishRequest.hpp"
#include "vavuzav/remote/request/TutorialFinishTriggerRequest.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKind.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepRequest.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementRemoteInput.hpp"
#include "vavuzav/remote/tool/userReset/ToolUserResetRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {

// There is neither an entrance nor a callback, so the caller learns nothing of the result. The
// quest, room number and share types are copied into the request body and used nowhere else; no
// room is looked up.
void DummyRemote::multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) {
  ::vavuzav::remote::request::MultiBattleQuestShareRoomRequest request;
  request.quest = quest;
  request.room_number = roomNumber;
  request.share_types = shareTypes;
  answerBlock("multiBattleQuestShareRoom", nullptr, lang::Some(requestBody(request)));
}

// The logs are put into the request body and not kept here, so a later attentionAction does not
// depend on them.
void DummyRemote::attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) {
  ::vavuzav::remote::request::AttentionLoggerRequest request;
  request.logs = logs;
  answerBlock("attentionLogger", nullptr, lang::Some(requestBody(request)));
}

// The list of integers has no name because it is not used. callLater is given just the operation's
// name and the callback, so the type of the blank value follows from the callback's own parameter,
// here a string.
void DummyRemote::attentionAction(const ::std::vector<::lang::Int>&, const std::function<void(const std::string&)>& log) {
  callLater("attentionAction", log);
}

// Both true and false get the same answer; the flag is not stored, and later answers do not change
// with it.
void DummyRemote::gameActiveState(bool active) {
  ::vavuzav::remote::request::GameActiveStateRequest request;
  request.active = active;
  answerBlock("gameActiveState", nullptr, lang::Some(requestBody(request)));
}

// The request has no field to fill, but it is still built so that requestBody can make the body
// that belongs to this operation.
void DummyRemote::bonusShown() {
  ::vavuzav::remote::request::BonusShownRequest request;
  answerBlock("bonusShown", nullptr, lang::Some(requestBody(request)));
}

// Queued by hand because done takes no argument, while callLater calls its callback with a blank
// value. No player data is removed here: the fake player is the same after the answer as before
// it.
void DummyRemote::deleteUser(const std::function<void()>& done) {
  // done is copied into the queued function, so it can be called after the caller's reference is
  // gone.
  answers_.push(
      [this, done] {
        // respond runs first and its result decides whether the caller is told; a false result
        // leaves done uncalled. done is tested as well, since calling an empty std::function
        // throws.
        if (respond("deleteUser", nullptr) && done) done();
      },
      nullptr);
}

// The kind is sent in the body but does not choose the outcome: each kind of agreement gets
// Complete, and no agreement is remembered.
void DummyRemote::agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) {
  ::vavuzav::remote::request::AgreementAgreeRequest request;
  request.kind = kind;
  // Complete is a plain value of the outcome type, so it is returned as it is. Outcomes with a
  // payload, such as the one in toolAgreement, need the case built first and then wrapped in the
  // outcome type.
  answer<::vavuzav::remote::agreement::AgreementRemoteInput>(entrance, "agreementAgree", [] { return ::vavuzav::remote::agreement::AgreementRemoteInput::Complete; }, lang::Some(requestBody(request)));
}

void DummyRemote::toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) {
  ::vavuzav::remote::request::ToolAgreementRequest request;
  // Finished is built with empty braces, so its contents are the defaults of its type. A field
  // added there is answered with its default until a value is set here.
  answer<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>(entrance, "toolAgreement", [] { return ::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput{::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Reports the reset as complete without doing one. The answering function captures nothing, so it
// cannot reach the player or the save; an answer that is to change either has to capture this, as
// gachaExec does.
void DummyRemote::toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) {
  ::vavuzav::remote::request::ToolUserResetRequest request;
  answer<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>(entrance, "toolUserReset", [] { return ::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput::Complete; }, lang::Some(requestBody(request)));
}

// The trigger id is not remembered, so reporting the same trigger twice is answered the same way
// both times.
void DummyRemote::tutorialFinishTrigger(::lang::Int triggerId) {
  ::vavuzav::remote::request::TutorialFinishTriggerRequest request;
  request.trigger_id = triggerId;
  answerBlock("tutorialFinishTrigger", nullptr, lang::Some(requestBody(request)));
}

// The continue costs nothing here: the answering function has no access to the player, so no
// virtual money or item is taken, whatever the parameter says.
void DummyRemote::questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) {
  ::vavuzav::remote::request::QuestPlayContinueRequest request;
  request.parameter = parameter;
  answer<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>(entrance, "questPlayContinue", [] { return ::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput{::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Neither the quest nor the choice is stored by this answer, and a default Finished is returned
// for each of them. A story finished here is not marked as cleared in the fake player's save.
void DummyRemote::storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  ::vavuzav::remote::request::StoryQuestFinishRequest request;
  request.quest = quest;
  request.choice = choice;
  answer<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>(entrance, "storyQuestFinish", [] { return ::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput{::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Takes the same quest and choice as storyQuestFinish but no entrance, so there is no Finished for
// the caller to wait for and the answer ends with the common block.
void DummyRemote::storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  ::vavuzav::remote::request::StoryQuestFinishWithSkipRequest request;
  request.quest = quest;
  request.choice = choice;
  answerBlock("storyQuestFinishWithSkip", nullptr, lang::Some(requestBody(request)));
}

// The event id and the reload flag go into the body alone, so a reload brings the same summary as
// a first request.
void DummyRemote::rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) {
  ::vavuzav::remote::request::RankingEventGetSummaryRequest request;
  request.event_id = eventId;
  request.reload = reload;
  // The reply is a record with no keys at all, and the real client's reader makes the outcome from
  // it. That reader therefore has to accept the absence of each field it looks for; one that it
  // comes to require must be added to this object.
  answerRecord<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(entrance, "rankingEventGetSummary", [] { return registry::ValueTree::object(); }, [](const ResponseData& r) { return real::RemoteOutcomes::rankingEventGetSummary(r); }, requestBody(request));
}

void DummyRemote::rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) {
  ::vavuzav::remote::request::RankingEventReceiveRewardRequest request;
  request.event_id = eventId;
  // Unlike the summary above, this record names one key, status, with the integer 0. The outcome's
  // case is chosen by the reader from that record and not here, so another result is obtained by
  // changing the record.
  answerRecord<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(entrance, "rankingEventReceiveReward", [] { return registry::ValueTree::object({{"status", registry::ValueTree::integer(0)}}); }, [](const ResponseData& r) { return real::RemoteOutcomes::rankingEventReceiveReward(r); }, requestBody(request));
}

// No room is kept after the answer. Searching, restoring, preparing or disbanding a room does not
// look back to what was created here, so these operations can be called in any order.
void DummyRemote::multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) {
  ::vavuzav::remote::request::MultiBattleQuestCreateRoomRequest request;
  request.quest = quest;
  request.party_id = partyId;
  // The record is made from a default response object and not from keys written by hand, so its
  // shape is that of the response type. It is then read back by the real client's reader, which
  // makes this answer pass through both conversions.
  answerRecord<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(entrance, "multiBattleQuestCreateRoom", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::multiBattleQuestCreateRoom(r); }, requestBody(request));
}

// The category, page and quest id do not filter anything: page 1 and page 2 bring the same default
// Result. A caller that asks for pages until the content changes would not see it change.
void DummyRemote::multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) {
  ::vavuzav::remote::request::MultiBattleQuestGetRoomsRequest request;
  request.category_id = categoryId;
  request.page = page;
  request.quest_id = questId;
  answer<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>(entrance, "multiBattleQuestGetRooms", [] { return ::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput{::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput::Result{}}; }, lang::Some(requestBody(request)));
}

// A room number that was never created is answered like one that was: both get the default Result,
// and no answer for a room that does not exist is produced.
void DummyRemote::multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) {
  ::vavuzav::remote::request::MultiBattleQuestSearchRoomRequest request;
  request.room_number = roomNumber;
  answer<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>(entrance, "multiBattleQuestSearchRoom", [] { return ::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput{::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput::Result{}}; }, lang::Some(requestBody(request)));
}

// The token is copied into the request body and is not compared with anything, so the outcome is
// the same default Result for each token, an empty one included.
void DummyRemote::multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) {
  ::vavuzav::remote::request::MultiBattleQuestVerifyAccessTokenRequest request;
  request.access_token = accessToken;
  answer<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>(entrance, "multiBattleQuestVerifyAccessToken", [] { return ::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput{::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput::Result{}}; }, lang::Some(requestBody(request)));
}

// Ready is answered without finding the room or comparing roomSequence with an earlier one, so an
// outdated sequence number is not told apart from a current one.
void DummyRemote::multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) {
  ::vavuzav::remote::request::MultiBattleQuestRestoreRoomRequest request;
  request.room_number = roomNumber;
  request.room_sequence = roomSequence;
  answer<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>(entrance, "multiBattleQuestRestoreRoom", [] { return ::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput{::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput::Ready{}}; }, lang::Some(requestBody(request)));
}

// Nothing has to be cleared, because multiBattleQuestCreateRoom keeps no room. Disbanding the same
// number twice is answered alike.
void DummyRemote::multiBattleQuestDisbandRoom(const std::string& roomNumber) {
  ::vavuzav::remote::request::MultiBattleQuestDisbandRoomRequest request;
  request.room_number = roomNumber;
  answerBlock("multiBattleQuestDisbandRoom", nullptr, lang::Some(requestBody(request)));
}

// Takes the same room, quest, party and sequence as multiBattleQuestSelectRoom, but its outcome
// ends in Finished where that one ends in Ready. The two outcome types are separate, so one answer
// cannot stand in for the other.
void DummyRemote::multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  ::vavuzav::remote::request::MultiBattleQuestPrepareRequest request;
  request.room = room;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  answer<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>(entrance, "multiBattleQuestPrepare", [] { return ::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput{::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The party id is not checked against the player's parties, and the room is not marked as
// selected; a following multiBattleQuestStart does not need this call to have been made.
void DummyRemote::multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  ::vavuzav::remote::request::MultiBattleQuestSelectRoomRequest request;
  request.room = room;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  answer<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>(entrance, "multiBattleQuestSelectRoom", [] { return ::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput{::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput::Ready{}}; }, lang::Some(requestBody(request)));
}

// The outcome is the general quest start's, not one of its own, so the entrance and the reader are
// those of the quest package. The helper, boost point and auto play settings go into the body and
// change nothing in the answer; no boost point is spent here.
void DummyRemote::multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  ::vavuzav::remote::request::MultiBattleQuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.room_number = roomNumber;
  // The ids are doubles and are passed on as such. A double holds whole numbers exactly up to
  // 9,007,199,254,740,992, while a conversion to a 32-bit integer would lose ids above
  // 2,147,483,647.
  request.mate_viewer_ids = mateViewerIds;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  // play_id is the one key in this record, given as text. QuestOutcomes::start has to build the
  // started quest from it and take the rest as absent.
  answerRecord<::vavuzav::remote::quest::start::QuestStartRemoteInput>(entrance, "multiBattleQuestStart", [] { return registry::ValueTree::object({{"play_id", registry::ValueTree::text("")}}); }, [](const ResponseData& r) { return real::QuestOutcomes::start(r); }, requestBody(request));
}

// Each step is answered with End, whichever one is reported, and the step is not stored. The
// caller cannot learn from this answer how far the tutorial has come.
void DummyRemote::tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) {
  ::vavuzav::remote::request::TutorialUpdateStepRequest request;
  request.step = step;
  answer<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>(entrance, "tutorialUpdateStep", [] { return ::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput{::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput::End{}}; }, lang::Some(requestBody(request)));
}

// The episode and the quest are sent together but are not checked against each other. Finished is
// a plain value here, so the caller gets no data with it.
void DummyRemote::trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) {
  ::vavuzav::remote::request::TrialReadingFinishRequest request;
  request.episode_id = episodeId;
  request.quest = quest;
  answer<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>(entrance, "trialReadingFinish", [] { return ::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// The options are not kept by this method, so nothing here gives them back later; the caller's own
// copy is the one that counts.
void DummyRemote::optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) {
  ::vavuzav::remote::request::OptionUpdateRequest request;
  request.option = option;
  answerBlock("optionUpdate", nullptr, lang::Some(requestBody(request)));
}

// No request object is built in this and the following callback operations: they have nothing to
// send, and callLater needs no body. The callback gets a blank address, so the caller has to cope
// with one that cannot be opened.
void DummyRemote::getBugReportUrl(const std::function<void(const std::string&)>& done) {
  callLater("getBugReportUrl", done);
}

// The callback's parameter is a reference to a bool, which also fixes the type of the blank value.
// The state is not read from the world or the player, so it is the same at each call.
void DummyRemote::getContactActive(const std::function<void(const bool&)>& done) {
  callLater("getContactActive", done);
}

void DummyRemote::getQQGroupUrl(const std::function<void(const std::string&)>& done) {
  callLater("getQQGroupUrl", done);
}

void DummyRemote::getSurveyUrl(const std::function<void(const std::string&)>& done) {
  callLater("getSurveyUrl", done);
}

// Answered like getContactActive, with a blank bool: whether a broadcast is on does not follow the
// fake server's time.
void DummyRemote::broadcastingActive(const std::function<void(const bool&)>& done) {
  callLater("broadcastingActive", done);
}

// Calling this does not make later operations fail. It leaves a record with the operation's name
// and the argument, and the answers of the other methods go on as before.
void DummyRemote::refuseResponse(::lang::Int a1) {
  // The name is written out as text, so the compiler does not notice when it differs from the
  // method's. Whoever looks up the recorded requests by name depends on the two being changed
  // together.
  recordDeveloperRequest("refuseResponse", a1);
}

void DummyRemote::failRequest() {
  recordDeveloperRequest("failRequest");
}

// Like the two before it, this has no effect on the queue of answers: requests made afterwards are
// not held back.
void DummyRemote::delayRequest() {
  recordDeveloperRequest("delayRequest");
}

// The number and the list of strings are unnamed because they do not influence the result. Having
// a callback, this is answered and not recorded, so it leaves no trace among the developer
// requests.
void DummyRemote::reproduceGetRandomDeviceLogs(double, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>&) {
  callLater("reproduceGetRandomDeviceLogs", done);
}

// Both bounds of the range are dropped: a narrow range and a wide one bring the same blank text.
void DummyRemote::reproduceGetDeviceLogsRangeList(::lang::Int, ::lang::Int, const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLogsRangeList", done);
}

void DummyRemote::reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLogsList", done);
}

void DummyRemote::reproduceGetDeviceLog(const std::string&, const std::function<void(const std::string&)>& done) {
  callLater("reproduceGetDeviceLog", done);
}

// Nothing is downloaded or written to storage; the callback is called with a blank string where a
// caller may expect a path or content.
void DummyRemote::reproduceDownloadZip(const std::string&, const std::function<void(const std::string&)>& done) {
  callLater("reproduceDownloadZip", done);
}

// The time is recorded as the text it came in, without being parsed, so a malformed time is
// accepted too. The server time used elsewhere, such as for the mailbox, comes from a constant and
// does not move.
void DummyRemote::debugSetTime(const std::string& a1) {
  recordDeveloperRequest("debugSetTime", a1);
}

// There is no changed time to undo, as debugSetTime sets none; the pair shows up as two records in
// the order of the calls.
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

// The arguments may be of different types, here an integer and a double, and are handed over in
// the order of the parameters. The double is not rounded before it is recorded.
void DummyRemote::debugChangeUserRank(::lang::Int a1, double a2) {
  recordDeveloperRequest("debugChangeUserRank", a1, a2);
}

void DummyRemote::debugChangeUserDailyChallengePoint(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugChangeUserDailyChallengePoint", a1, a2);
}

// Past draws are not undone: characters that gachaExec has added stay in the save, and the
// generator does not return to its start.
void DummyRemote::debugDeleteGachaData(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteGachaData", a1);
}

// Does not use the generator that gachaExec draws from, so simulating between two real draws
// leaves the second as it would have been. The three integers are dropped, and the request is not
// recorded because it has a callback.
void DummyRemote::debugSimulateGacha(::lang::Int, ::lang::Int, ::lang::Int, const std::function<void(const std::string&)>& done) {
  callLater("debugSimulateGacha", done);
}

void DummyRemote::debugInitBoxGacha(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugInitBoxGacha", a1, a2);
}

void DummyRemote::debugInitSpecialTicket(::lang::Int a1) {
  recordDeveloperRequest("debugInitSpecialTicket", a1);
}

// The whole list of products is passed on as one argument, so an empty list is still recorded as a
// list. An argument type new to these methods has to be one that recordDeveloperRequest can take.
void DummyRemote::debugResetShopHistory(::lang::Int a1, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& a2) {
  recordDeveloperRequest("debugResetShopHistory", a1, a2);
}

void DummyRemote::debugResetUserMerchantHistory(::lang::Int a1) {
  recordDeveloperRequest("debugResetUserMerchantHistory", a1);
}

// The mission, its status and the text are recorded side by side without testing whether they fit
// together; the progress itself is left alone.
void DummyRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& a1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& a2, const std::string& a3) {
  recordDeveloperRequest("debugChangeMissionProgress", a1, a2, a3);
}

void DummyRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& a1, const std::string& a2) {
  recordDeveloperRequest("debugDeleteMissionRewardHistory", a1, a2);
}

// The integer is recorded as given. No login bonus state is changed, so a bonus already received
// does not become available again through this call.
void DummyRemote::debugLoginBonusReset(::lang::Int a1) {
  recordDeveloperRequest("debugLoginBonusReset", a1);
}

void DummyRemote::debugLoginBonusGoAhead(const std::string& a1) {
  recordDeveloperRequest("debugLoginBonusGoAhead", a1);
}

// Recorded only: unlike shopBuy, it takes no virtual money from the player and adds no item.
void DummyRemote::debugPurchasePremiumLoginBonus(const std::string& a1) {
  recordDeveloperRequest("debugPurchasePremiumLoginBonus", a1);
}

void DummyRemote::debugTutorialClear() {
  recordDeveloperRequest("debugTutorialClear");
}

void DummyRemote::debugTutorialReset() {
  recordDeveloperRequest("debugTutorialReset");
}

// The step is recorded without a range test, and tutorialUpdateStep goes on answering End whatever
// was set here.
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

// No quest is marked as cleared in the save. A test can see that the request was made, but not an
// effect of it.
void DummyRemote::debugSingleQuestAllClear(::lang::Int a1) {
  recordDeveloperRequest("debugSingleQuestAllClear", a1);
}

// All three arguments are integers, so two of them exchanged would still compile. Their order here
// is that of the parameters and has to stay so for the record to make sense.
void DummyRemote::debugSetUserDrawnQuest(::lang::Int a1, ::lang::Int a2, ::lang::Int a3) {
  recordDeveloperRequest("debugSetUserDrawnQuest", a1, a2, a3);
}

void DummyRemote::debugRankingEventRecordClear(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugRankingEventRecordClear", a1, a2);
}

void DummyRemote::debugRankingEventResetRewardReceive(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugRankingEventResetRewardReceive", a1, a2);
}

// The record is handed over whole, after the two integers and the text. rankingEventGetSummary
// does not read it back: its reply stays the empty object.
void DummyRemote::debugRankingEventSetRecord(::lang::Int a1, ::lang::Int a2, const std::string& a3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& a4) {
  recordDeveloperRequest("debugRankingEventSetRecord", a1, a2, a3, a4);
}

void DummyRemote::debugRankingEventSetResultRecord(::lang::Int a1, ::lang::Int a2, ::lang::Int a3, ::lang::Int a4) {
  recordDeveloperRequest("debugRankingEventSetResultRecord", a1, a2, a3, a4);
}

// Adds no equipment to the save. Equipment that equipmentUpgrade is to work on has to come from
// elsewhere.
void DummyRemote::debugAddAllEquipment() {
  recordDeveloperRequest("debugAddAllEquipment");
}

void DummyRemote::debugAddAllEquipmentWithLevelMax() {
  recordDeveloperRequest("debugAddAllEquipmentWithLevelMax");
}

void DummyRemote::debugSetFullAllEquipment() {
  recordDeveloperRequest("debugSetFullAllEquipment");
}

// The three integers are recorded without testing that the equipment exists or that the numbers
// are in range, so a call with zeros is recorded like the rest.
void DummyRemote::debugAddEquipmentByEquipmentId(::lang::Int a1, ::lang::Int a2, ::lang::Int a3) {
  recordDeveloperRequest("debugAddEquipmentByEquipmentId", a1, a2, a3);
}

void DummyRemote::debugDeleteEquipment(::lang::Int a1) {
  recordDeveloperRequest("debugDeleteEquipment", a1);
}

void DummyRemote::debugDeleteAllEquipment() {
  recordDeveloperRequest("debugDeleteAllEquipment");
}

// The characters stay in the fake player's save, so a gachaExec after this still finds them owned
// and does not list them as new.
void DummyRemote::debugDeleteAllCharacter() {
  recordDeveloperRequest("debugDeleteAllCharacter");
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

// The character id comes first and the flag second. An integer and a bool convert into each other
// silently, so exchanging them would compile and record the wrong values.
void DummyRemote::debugLearnAllManaNodeByCharacterId(::lang::Int a1, bool a2) {
  recordDeveloperRequest("debugLearnAllManaNodeByCharacterId", a1, a2);
}

// The map keeps its keys in ascending order and each key once. The recorded argument therefore
// does not depend on the order in which the caller filled it, and an empty map is recorded as one.
void DummyRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& a1) {
  recordDeveloperRequest("debugSetCharacterExp", a1);
}

// The character's stack in the save is not changed, so a characterOverLimit that uses the stack
// afterwards works with the number it had before.
void DummyRemote::debugSetCharacterStack(::lang::Int a1, ::lang::Int a2) {
  recordDeveloperRequest("debugSetCharacterStack", a1, a2);
}

void DummyRemote::debugSetAllOwnedCharacterStack(::lang::Int a1) {
  recordDeveloperRequest("debugSetAllOwnedCharacterStack", a1);
}

void DummyRemote::debugChangeSelectedParty(::lang::Int a1) {
  recordDeveloperRequest("debugChangeSelectedParty", a1);
}

// Both recorded and answered, in that order, unlike the other methods here, which do one or the
// other. The list is blank and not taken from the save, so characters the player owns do not
// appear in it.
void DummyRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) {
  recordDeveloperRequest("debugGetCharacterList");
  callLater("debugGetCharacterList", done);
}

// No follower or followed player is made up for the number given. This and the next two differ in
// the recorded name alone, which is what tells them apart.
void DummyRemote::debugAddFollows(::lang::Int a1) {
  recordDeveloperRequest("debugAddFollows", a1);
}

void DummyRemote::debugAddFollowers(::lang::Int a1) {
  recordDeveloperRequest("debugAddFollowers", a1);
}

void DummyRemote::debugAddMutualFollowers(::lang::Int a1) {
  recordDeveloperRequest("debugAddMutualFollowers", a1);
}

// Both scores are doubles and are recorded unrounded, in the order of the parameters.
void DummyRemote::debugSetAttentionPriorityScore(double a1, double a2) {
  recordDeveloperRequest("debugSetAttentionPriorityScore", a1, a2);
}

// The two options are passed on as options and not opened first, so a call without a value is as
// acceptable as one with it and needs no substitute number.
void DummyRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>& a1, const ::lang::Option<::lang::Int>& a2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& a3) {
  recordDeveloperRequest("debugAttentionDeliver", a1, a2, a3);
}

// The version is ignored, so a client with no assets yet and one with some get the same blank
// response. No asset path is made up; the caller receives a response object and has to accept its
// defaults.
void DummyRemote::assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) {
  callLater("assetGetPath", done);
}

void DummyRemote::assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) {
  callLater("assetVersionInfo", done);
}

// The second callback, for errors, has no name and is not called: this request cannot fail here.
// The answer is therefore the same as that of assetGetPath, and a test of the title's error path
// cannot be made through this method.
void DummyRemote::assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("assetGetPathInTitle", done);
}

void DummyRemote::assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("assetVersionInfoInTitle", done);
}

// The purchased product is not looked at and nothing is credited to the player for it; done gets a
// blank response. The error callback is dropped, so a purchase is reported as finished whichever
// product it names.
void DummyRemote::paymentFinish(const ::vavuzav::remote::request::PurchasedProduct&, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {
  callLater("paymentFinish", done);
}

}  // namespace vavuzav::context::remote::dummy
