// The real server client's missions, mail, news, profiles, follows, take-over,
// social accounts and feedback.
// Its other operations are in RealRemote.cpp and the sibling sources.
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/remote/comic/ComicRemoteInput.hpp"
#include "vavuzav/remote/comic/getList/ComicGetListResponse.hpp"
#include "vavuzav/remote/feedback/FeedbackRemoteInput.hpp"
#include "vavuzav/remote/follow/add/FollowAddRemoteInput.hpp"
#include "vavuzav/remote/follow/delete/FollowDeleteRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsResponse.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRemoteInput.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveResponse.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/mail/index/MailIndexResponse.hpp"
#include "vavuzav/remote/mail/receive/MailReceiveResponse.hpp"
#include "vavuzav/remote/mail/receiveAll/MailReceiveAllResponse.hpp"
#include "vavuzav/remote/mission/MissionRemoteInput.hpp"
#include "vavuzav/remote/mission/getMissionProgress/MissionGetMissionProgressResponse.hpp"
#include "vavuzav/remote/news/NewsGetInfoResponse.hpp"
#include "vavuzav/remote/news/NewsLatestForcedResponse.hpp"
#include "vavuzav/remote/news/getInfo/NewsGetInfoRemoteInput.hpp"
#include "vavuzav/remote/news/index/NewsIndexRemoteInput.hpp"
#include "vavuzav/remote/news/index/NewsIndexResponse.hpp"
#include "vavuzav/remote/news/latestForced/NewsLatestForcedRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListResponse.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInput.hpp"
#include "vavuzav/remote/profile/updateComment/ProfileUpdateCommentRemoteInput.hpp"
#include "vavuzav/remote/profile/updateDegree/ProfileUpdateDegreeRemoteInput.hpp"
#include "vavuzav/remote/request/ComicGetListRequest.hpp"
#include "vavuzav/remote/request/FeedbackFinishRequest.hpp"
#include "vavuzav/remote/request/FeedbackSuggestRequest.hpp"
#include "vavuzav/remote/request/FollowAddRequest.hpp"
#include "vavuzav/remote/request/FollowDeleteRequest.hpp"
#include "vavuzav/remote/request/FollowListsRequest.hpp"
#include "vavuzav/remote/request/FollowSearchIdRequest.hpp"
#include "vavuzav/remote/request/FollowSearchTwitterRequest.hpp"
#include "vavuzav/remote/request/FollowersIdsRequest.hpp"
#include "vavuzav/remote/request/FriendsIdsRequest.hpp"
#include "vavuzav/remote/request/HistoryReceiveRequest.hpp"
#include "vavuzav/remote/request/MailIndexRequest.hpp"
#include "vavuzav/remote/request/MailReceiveAllRequest.hpp"
#include "vavuzav/remote/request/MailReceiveRequest.hpp"
#include "vavuzav/remote/request/MissionGetMissionProgressRequest.hpp"
#include "vavuzav/remote/request/MissionProgressUpdate.hpp"
#include "vavuzav/remote/request/MissionUpdateMissionProgressRequest.hpp"
#include "vavuzav/remote/request/NewsGetInfoRequest.hpp"
#include "vavuzav/remote/request/NewsIndexRequest.hpp"
#include "vavuzav/remote/request/NewsLatestForcedRequest.hpp"
#include "vavuzav/remote/request/OAuthAccessTokenRequest.hpp"
#include "vavuzav/remote/request/OAuthRequestTokenRequest.hpp"
#include "vavuzav/remote/request/ProfileGetDegreeListRequest.hpp"
#include "vavuzav/remote/request/ProfileGetProfileRequest.hpp"
#include "vavuzav/remote/request/ProfileRenameRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateCommentRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateDegreeRequest.hpp"
#include "vavuzav/remote/request/SnsGetRequest.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterConfig.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterRequest.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
#include "vavuzav/remote/request/SocialAccountKindTools.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterDisableSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterGetTakeOverSettingRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TwitterOAuthAuthenticateRequest.hpp"
#include "vavuzav/remote/request/UsersShowRequest.hpp"
#include "vavuzav/remote/sns/get/SnsGetRemoteInput.hpp"
#include "vavuzav/remote/sns/get/SnsGetResponse.hpp"
#include "vavuzav/remote/sns/updateTwitter/SnsUpdateTwitterRemoteInput.hpp"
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
#include "vavuzav/remote/twitter/TwitterIdsResponse.hpp"
#include "vavuzav/remote/twitter/followers/FollowersIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/friend/FriendsIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenResponse.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/user/UsersShowRemoteInput.hpp"
#include "vavuzav/remote/twitter/user/UsersShowResponse.hpp"

namespace vavuzav::context::remote::real {

// The characters a present brings arrive in the common block; the receipt
// names the present.
void RealRemote::mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, ::lang::Int mailId) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  // The row is looked up by a string equal to the method's own name, and each operation below
  // follows the same pattern. Nothing in the language ties the two together: renaming a method
  // leaves its key as it was, so the key and the table it is looked up in have to be changed as a
  // pair.
  const auto& row = api::RemoteApiTable::of("mailReceive");
  ::vavuzav::remote::request::MailReceiveRequest request;
  request.mail_id = mailId;
  // The id is captured by value because the parameter and the local request end with this method,
  // so the converter keeps a valid copy if it runs later. It captures `this` to reach service_,
  // which means the RealRemote has to be alive whenever the converter runs.
  service_.call<Out>(row, request, entrance, [this, mailId](const ResponseData& r) {
    // The id reported is the one that was asked for, not one read back from the response: a call
    // with 42 yields MailId 42 whatever the decoded data holds. The middle member is left empty,
    // and the decoded response follows it as the third.
    return Out{Out::ReceiveFinished{::vavuzav::common::data::mail::MailId{mailId}, {},
                                    service_.readData<::vavuzav::remote::mail::receive::MailReceiveResponse>(r)}};
  });
}

// Receives several presents with one request and reports the ids the response lists, whereas
// mailReceive repeats the id it was given. If 3, 7 and 9 are asked for and the response lists 3
// and 7, the outcome names 3 and 7. An empty list is not filtered out; the call is made all the
// same.
void RealRemote::mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, const ::std::vector<::lang::Int>& mailIds) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  const auto& row = api::RemoteApiTable::of("mailReceiveAll");
  ::vavuzav::remote::request::MailReceiveAllRequest request;
  // The list goes in as the caller gave it: nothing here sorts it or drops a repeated id.
  request.mail_ids = mailIds;
  // The converter takes no copy of mailIds, since it works from the response alone; it needs
  // `this` just to decode through service_.
  service_.call<Out>(row, request, entrance, [this](const ResponseData& r) {
    auto all = service_.readData<::vavuzav::remote::mail::receiveAll::MailReceiveAllResponse>(r);
    // This has to be a copy, because the ids are wanted twice: as the outcome's own list and
    // inside the response that travels with it. Moving them out of `all` would pass on a response
    // with its mail_ids taken away. With 3 and 7 in the response, both places end up holding 3 and
    // 7.
    auto ids = all.mail_ids;
    // Both objects are given up here and must not be read afterwards. They are separate by now, so
    // moving one does not disturb the other. The empty middle member sits where mailReceive leaves
    // one too.
    return Out{Out::ReceiveAllFinished{std::move(ids), {}, std::move(all)}};
  });
}

// There is no converter here, unlike the operations that go through service_.call. The outcome is
// left to callWithNgWord, which is told the outcome type and gets the raw text beside the request,
// so a change to what the caller receives cannot be made in this method.
void RealRemote::profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) {
  using Out = ::vavuzav::remote::profile::rename::ProfileRenameRemoteInput;
  const auto& row = api::RemoteApiTable::of("profileRename");
  ::vavuzav::remote::request::ProfileRenameRequest request;
  request.name = name;
  // The name is handed over twice, inside the request and as the last argument, and both must be
  // the same text. If it is ever trimmed or normalised, that has to happen before the request is
  // filled, and the result has to be used in both places.
  service_.callWithNgWord<Out>(row, request, entrance, name);
}

// Takes the same course as profileRename with its own outcome type and request field. The text is
// not trimmed or measured here, so an empty comment gets as far as the service call.
void RealRemote::profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) {
  using Out = ::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput;
  const auto& row = api::RemoteApiTable::of("profileUpdateComment");
  ::vavuzav::remote::request::ProfileUpdateCommentRequest request;
  request.comment = comment;
  // The last argument has to stay equal to request.comment; otherwise the service would be working
  // with a different text from the one being submitted.
  service_.callWithNgWord<Out>(row, request, entrance, comment);
}

// Fetches progress for the listed missions and delivers it as the MissionProgress form of the
// outcome. Its counterpart, missionUpdateMissionProgress, sends figures and returns nothing, so a
// caller who wants to see the stored state has to ask through this method.
void RealRemote::missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIds) {
  const auto& row = api::RemoteApiTable::of("missionGetMissionProgress");
  ::vavuzav::remote::request::MissionGetMissionProgressRequest request;
  // An empty list still leads to a request, one that carries no ids; there is no early return.
  request.mission_ids = missionIds;
  // Decoding and wrapping happen in one expression: readData turns the raw response into the named
  // response type, that becomes a particular form of the outcome, and that in turn becomes the
  // outcome type the entrance expects. The type given to readData has to match what the chosen
  // form holds, so the two are changed together. Many of the converters below have this shape.
  service_.call<::vavuzav::remote::mission::MissionRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::mission::MissionRemoteInput{::vavuzav::remote::mission::MissionRemoteInput::MissionProgress{service_.readData<::vavuzav::remote::mission::getMissionProgress::MissionGetMissionProgressResponse>(r)}}; });
}

// Shares its outcome type with mailReceive and mailReceiveAll. The three stay distinguishable
// because each builds its own form, IndexFinished, ReceiveFinished or ReceiveAllFinished, so one
// handler for that type can serve the mail list and both ways of receiving.
void RealRemote::mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("mailIndex");
  ::vavuzav::remote::request::MailIndexRequest request;
  // The request is passed as it was constructed, because this operation has no parameters to put
  // into it.
  service_.call<::vavuzav::remote::mail::MailRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::mail::MailRemoteInput{::vavuzav::remote::mail::MailRemoteInput::IndexFinished{service_.readData<::vavuzav::remote::mail::index_::MailIndexResponse>(r)}}; });
}

// The caller picks a page but not its size; there is no count parameter as there is in newsIndex
// and comicGetList.
void RealRemote::historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) {
  const auto& row = api::RemoteApiTable::of("historyReceive");
  ::vavuzav::remote::request::HistoryReceiveRequest request;
  // The page number is forwarded without a range test, so zero and negative values travel on as
  // well. Keeping it within range is up to the caller.
  request.page = page;
  service_.call<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::history::receive::HistoryReceiveRemoteInput{::vavuzav::remote::history::receive::HistoryReceiveRemoteInput::Finished{service_.readData<::vavuzav::remote::history::receive::HistoryReceiveResponse>(r)}}; });
}

// Page and count are neighbouring parameters of the same type, so the compiler accepts them in
// either order. A call with 2 and 20 means page 2 with a count of 20; swapped, it would ask for
// page 20 with a count of 2.
void RealRemote::newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) {
  const auto& row = api::RemoteApiTable::of("newsIndex");
  ::vavuzav::remote::request::NewsIndexRequest request;
  request.page = page;
  request.count = count;
  // The restriction to important items is only requested here. The converter hands on the decoded
  // list whole and does no filtering, so a caller sees whatever the response contains.
  request.only_important = onlyImportant;
  service_.call<::vavuzav::remote::news::index_::NewsIndexRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::index_::NewsIndexRemoteInput{::vavuzav::remote::news::index_::NewsIndexRemoteInput::IndexFinished{service_.readData<::vavuzav::remote::news::index_::NewsIndexResponse>(r)}}; });
}

// Fetches a single news item by id. Its outcome type is separate from that of newsIndex, so a
// screen that shows both the list and an item needs an entrance for each.
void RealRemote::newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) {
  const auto& row = api::RemoteApiTable::of("newsGetInfo");
  ::vavuzav::remote::request::NewsGetInfoRequest request;
  request.news_id = newsId;
  // The flag travels in the same request as the id. No other method in this source carries it, so
  // a caller that wants the item marked has to say so while fetching it.
  request.mark_read = markRead;
  service_.call<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput{::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput::GetInfoFinished{service_.readData<::vavuzav::remote::news::NewsGetInfoResponse>(r)}}; });
}

// Takes no arguments and has an outcome type and response type of its own, so its result cannot be
// fed to a handler written for newsIndex or newsGetInfo.
void RealRemote::newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("newsLatestForced");
  ::vavuzav::remote::request::NewsLatestForcedRequest request;
  // The decoded response is wrapped without looking inside it. Whether it holds an item to show is
  // for the receiver of LatestForcedFinished to find out.
  service_.call<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput{::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput::LatestForcedFinished{service_.readData<::vavuzav::remote::news::NewsLatestForcedResponse>(r)}}; });
}

// Pages in the same way as newsIndex, with page before count, but has no filter. Neither number is
// checked or clamped here.
void RealRemote::comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) {
  const auto& row = api::RemoteApiTable::of("comicGetList");
  ::vavuzav::remote::request::ComicGetListRequest request;
  request.page = page;
  request.count = count;
  // This form is called FinishedGetList, with the words the other way round from IndexFinished and
  // GetInfoFinished, which is easy to miss when a converter is copied from a neighbour.
  service_.call<::vavuzav::remote::comic::ComicRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::comic::ComicRemoteInput{::vavuzav::remote::comic::ComicRemoteInput::FinishedGetList{service_.readData<::vavuzav::remote::comic::getList::ComicGetListResponse>(r)}}; });
}

// The person is identified by a whole FollowInfo value rather than by a bare number as in
// followAdd, and that value is put into the request unchanged.
void RealRemote::profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) {
  const auto& row = api::RemoteApiTable::of("profileGetProfile");
  ::vavuzav::remote::request::ProfileGetProfileRequest request;
  request.target = target;
  // The raw response goes to RemoteOutcomes, which builds the outcome, so a change to how this
  // response is interpreted belongs there. The lambda therefore does not touch service_ and
  // captures nothing, which also frees it from depending on the lifetime of this object.
  service_.call<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::profileGetProfile(r); });
}

// The id is not compared here with the list that profileGetDegreeList fetches; choosing one that
// exists is the caller's part.
void RealRemote::profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) {
  const auto& row = api::RemoteApiTable::of("profileUpdateDegree");
  ::vavuzav::remote::request::ProfileUpdateDegreeRequest request;
  request.degree_id = degreeId;
  // The response parameter is unnamed because nothing is read from it. Finished does not say which
  // degree was set, so a caller that wants to display it has to remember the id it passed.
  service_.call<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput::Finished; });
}

// Fetches the degrees with an empty request. The result is a snapshot for the caller to keep: this
// method stores nothing in the RealRemote, so asking again means another call to the service.
void RealRemote::profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("profileGetDegreeList");
  ::vavuzav::remote::request::ProfileGetDegreeListRequest request;
  // The form is named Finish here, not Finished as in many of the neighbouring outcome types.
  service_.call<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput{::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput::Finish{service_.readData<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListResponse>(r)}}; });
}

// Asks for the follow lists in one call, with no page or cursor, and passes on the decoded
// response without splitting it up.
void RealRemote::followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("followLists");
  ::vavuzav::remote::request::FollowListsRequest request;
  service_.call<::vavuzav::remote::follow::lists::FollowListsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::follow::lists::FollowListsRemoteInput{::vavuzav::remote::follow::lists::FollowListsRemoteInput::Finished{service_.readData<::vavuzav::remote::follow::lists::FollowListsResponse>(r)}}; });
}

// The id is a double, which represents whole numbers exactly up to 9007199254740992. One above
// that, 9007199254740993, has no representation of its own and becomes the same value as its
// neighbour, so ids have to stay within that range to remain distinct.
void RealRemote::followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) {
  const auto& row = api::RemoteApiTable::of("followAdd");
  ::vavuzav::remote::request::FollowAddRequest request;
  request.viewer_id = viewerId;
  // Finished carries no list and no id. A caller that shows the follows has to update its own copy
  // or call followLists again.
  service_.call<::vavuzav::remote::follow::add::FollowAddRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::follow::add::FollowAddRemoteInput::Finished; });
}

// Mirrors followAdd, including the double id and its exact range. The namespace is written delete_
// because delete is a C++ keyword, although the include path spells the directory without the
// underscore.
void RealRemote::followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) {
  const auto& row = api::RemoteApiTable::of("followDelete");
  ::vavuzav::remote::request::FollowDeleteRequest request;
  request.viewer_id = viewerId;
  service_.call<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput::Finished; });
}

// The search id is kept as text from start to finish, so leading zeros survive: "0042" stays
// different from "42", which a numeric parameter could not express.
void RealRemote::followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) {
  const auto& row = api::RemoteApiTable::of("followSearchId");
  ::vavuzav::remote::request::FollowSearchIdRequest request;
  request.search_id = searchId;
  // As with profileGetProfile, the result is worked out in RemoteOutcomes from the raw response,
  // so this converter has no decoding step that would need service_.
  service_.call<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::followSearchId(r); });
}

// The cursor is optional, and its absence is passed on as absence rather than replaced by an empty
// string. A caller can thus ask without a position, and can supply one to ask from a given place.
// In friendsIds and followersIds the cursor is a plain string and has to be given.
void RealRemote::followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) {
  const auto& row = api::RemoteApiTable::of("followSearchTwitter");
  ::vavuzav::remote::request::FollowSearchTwitterRequest request;
  request.cursor = cursor;
  // RemoteOutcomes decides what the response amounts to; the lambda is just the bridge between the
  // service call and that function.
  service_.call<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::followSearchTwitter(r); });
}

// Reads the current setting without changing it. The outcome is a separate type from those of the
// register and disable operations, so each of these steps needs its own entrance.
void RealRemote::takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterGetTakeOverSetting");
  ::vavuzav::remote::request::TakeOverRegisterGetTakeOverSettingRequest request;
  service_.call<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput{::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingResponse>(r)}}; });
}

// Takes a password but no take-over id, whereas the two methods that later use such data ask for
// both. No length or emptiness test is made on the password here.
void RealRemote::takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterRegisterTakeOverData");
  ::vavuzav::remote::request::TakeOverRegisterRegisterTakeOverDataRequest request;
  request.password = password;
  // The response type is the same one that takeOverRegisterRegisterSocialAccount decodes, so a
  // change to its members affects both ways of registering.
  service_.call<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput{::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterRegisterResponse>(r)}}; });
}

// Looks up the user data behind an id and password without performing the take-over. A caller that
// wants to show whose data it is before going on has to call this first, because
// takeOverTakeOverByTakeOverData returns no user data. Nothing in this class source enforces that
// order.
void RealRemote::takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverGetUserDataByTakeOverData");
  ::vavuzav::remote::request::TakeOverGetUserDataByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  // takeOverGetUserDataBySocialAccount decodes the same response type, so both kinds of lookup can
  // be displayed by the same code once the outcome is unwrapped.
  service_.call<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput{::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOver::TakeOverGetUserDataResponse>(r)}}; });
}

// Id and password are both strings, and exchanging them would still compile. The order is the same
// as in takeOverGetUserDataByTakeOverData, so the pair used for the lookup can be passed on as it
// is.
void RealRemote::takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  const auto& row = api::RemoteApiTable::of("takeOverTakeOverByTakeOverData");
  ::vavuzav::remote::request::TakeOverTakeOverByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  // Completion is all that is reported. Nothing from the response is applied to this object here,
  // so whatever the client must reload after a take-over has to be started by the receiver of
  // Finished.
  service_.call<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput::Finished; });
}

// First step of the OAuth exchange: it asks for a request token and names the URL to which the
// user is sent back after authorising. The token and the verifier that result from that step are
// what oAuthAccessToken takes.
void RealRemote::oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) {
  const auto& row = api::RemoteApiTable::of("oAuthRequestToken");
  ::vavuzav::remote::request::OAuthRequestTokenRequest request;
  request.callback_url = callbackUrl;
  // RemoteOutcomes reads the token response, while the second step, oAuthAccessToken, decodes its
  // response directly through service_.
  service_.call<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::oAuthRequestToken(r); });
}

// Second step of the OAuth exchange: it trades the authorised request token and its verifier for
// an access token. Both values must come from the same authorisation, since the verifier is issued
// for that particular token.
void RealRemote::oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) {
  const auto& row = api::RemoteApiTable::of("oAuthAccessToken");
  ::vavuzav::remote::request::OAuthAccessTokenRequest request;
  request.token = token;
  request.verifier = verifier;
  // The decoded response is passed to the caller and not kept here, so later calls in this source
  // do not pick up the access token by themselves.
  service_.call<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput{::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenResponse>(r)}}; });
}

// Accepts the same pair as oAuthAccessToken but has no entrance. The caller gets no outcome
// through this method, neither a completion signal nor a token, and must not wait for one.
void RealRemote::twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) {
  const auto& row = api::RemoteApiTable::of("twitterOAuthAuthenticate");
  ::vavuzav::remote::request::TwitterOAuthAuthenticateRequest request;
  request.token = token;
  request.verifier = verifier;
  // `send` takes no outcome type, entrance or converter, which is what sets it apart from `call`.
  // The method missionUpdateMissionProgress uses it in the same way.
  service_.send(row, request);
}

// The user id is a string, so an id of any length keeps all its digits, unlike the double used by
// followAdd and followDelete.
void RealRemote::usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) {
  const auto& row = api::RemoteApiTable::of("usersShow");
  ::vavuzav::remote::request::UsersShowRequest request;
  request.user_id = userId;
  service_.call<::vavuzav::remote::twitter::user::UsersShowRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::user::UsersShowRemoteInput{::vavuzav::remote::twitter::user::UsersShowRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::user::UsersShowResponse>(r)}}; });
}

// Returns the ids for one cursor position per call. Nothing here loops over further pages, so a
// caller that wants the complete list has to call again with the next cursor. The namespace has a
// trailing underscore because friend is a C++ keyword.
void RealRemote::friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  const auto& row = api::RemoteApiTable::of("friendsIds");
  ::vavuzav::remote::request::FriendsIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  // The response type TwitterIdsResponse is shared with followersIds, but the outcome types
  // differ, so a result cannot be mistaken for the other direction of the relation.
  service_.call<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput{::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::TwitterIdsResponse>(r)}}; });
}

// Has the same parameters and paging as friendsIds, and differs in the table row, request and
// outcome type. User id and cursor are both strings, so swapping them would go unnoticed by the
// compiler.
void RealRemote::followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  const auto& row = api::RemoteApiTable::of("followersIds");
  ::vavuzav::remote::request::FollowersIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  service_.call<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput{::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput::Finished{service_.readData<::vavuzav::remote::twitter::TwitterIdsResponse>(r)}}; });
}

// The kind is a bare number that is put into the request unchecked. It is not the
// SocialAccountKind that the take-over methods further down receive, so the two must not be
// confused.
void RealRemote::snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) {
  const auto& row = api::RemoteApiTable::of("snsGet");
  ::vavuzav::remote::request::SnsGetRequest request;
  request.kind = kind;
  service_.call<::vavuzav::remote::sns::get::SnsGetRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::sns::get::SnsGetRemoteInput{::vavuzav::remote::sns::get::SnsGetRemoteInput::Finished{service_.readData<::vavuzav::remote::sns::get::SnsGetResponse>(r)}}; });
}

// The text goes into the request as given, an empty one included. No word-check variant of the
// call is used here, in contrast to profileRename and profileUpdateComment.
void RealRemote::feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) {
  const auto& row = api::RemoteApiTable::of("feedbackSuggest");
  ::vavuzav::remote::request::FeedbackSuggestRequest request;
  request.text = text;
  // feedbackFinish yields exactly the same value, so a handler that serves both operations cannot
  // tell from Finished which of them has completed and has to keep track of that itself.
  service_.call<::vavuzav::remote::feedback::FeedbackRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

// Carries no text or reference to an earlier suggestion, and nothing in this method checks that
// feedbackSuggest was called before.
void RealRemote::feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("feedbackFinish");
  ::vavuzav::remote::request::FeedbackFinishRequest request;
  service_.call<::vavuzav::remote::feedback::FeedbackRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

// Reports mission progress without an entrance, so the caller learns nothing about the result
// here. This method does not order itself against a later missionGetMissionProgress either; code
// that relies on the new figures being visible has to allow for that.
void RealRemote::missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) {
  const auto& row = api::RemoteApiTable::of("missionUpdateMissionProgress");
  ::vavuzav::remote::request::MissionUpdateMissionProgressRequest request;
  // All updates go out together in a single request, in the caller's order. Several entries for
  // one mission are not merged, and an empty list is sent too.
  request.progress = progress;
  service_.send(row, request);
}

namespace {

// A platform-account proof travels as named members of the body (so that a
// traced body masks the token and the signature by name), with its account
// type code beside them.
constexpr std::string_view kAccountTypeField = "social_account_type";

::vavuzav::registry::ValueTree accountBody(::vavuzav::registry::ValueTree body,
                                           const ::vavuzav::remote::request::SocialAccountKind& account) {
  ::vavuzav::remote::request::SocialAccountKindTools::fillRequest(account, body);
  // The type code is appended after the proof members and relies on the body being an object. The
  // entry is added without looking for an existing one, so fillRequest must not write a member of
  // this name itself. A body holding member a, to which fillRequest adds b and c, ends up as a, b,
  // c and then the type code.
  body.asObject().emplace_back(std::string(kAccountTypeField), ::vavuzav::registry::ValueTree::integer(
                                                                   ::vavuzav::remote::request::SocialAccountKindTools::getType(account)));
  // The body was taken by value, so the changes above were made to this function's own tree, and
  // returning the parameter moves it out instead of copying it.
  return body;
}

}  // namespace

// The account does not go into the request object as parameters do in the methods above. The
// request stays as constructed and the account is added to the finished body, so anyone looking
// for these fields in the request type will not find them set here.
void RealRemote::takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterRegisterSocialAccount");
  ::vavuzav::remote::request::TakeOverRegisterRegisterSocialAccountRequest request;
  // The steps run from the inside out: service_.body turns the request into a tree, accountBody
  // adds the proof and its type code, and callWithBody submits the result. Using plain `call`
  // would leave out the account, because it is given the request and not the extended tree. The
  // same row must be used for building the body and for submitting it.
  service_.callWithBody<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>(row, accountBody(service_.body(row, request), account), entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterRegisterResponse>(r)}}; });
}

// Disabling also needs the full account value, not just its type, since the same accountBody step
// supplies the proof here as when registering.
void RealRemote::takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverRegisterDisableSocialAccount");
  ::vavuzav::remote::request::TakeOverRegisterDisableSocialAccountRequest request;
  // This decodes a disable response of its own, not the one shared by the two register operations,
  // so the two are not interchangeable in readData.
  service_.callWithBody<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>(row, accountBody(service_.body(row, request), account), entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOverRegister::TakeOverRegisterDisableResponse>(r)}}; });
}

// Counterpart of takeOverGetUserDataByTakeOverData for callers who prove themselves with a
// platform account instead of an id and password. It delivers the user data without carrying out
// the take-over.
void RealRemote::takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverGetUserDataBySocialAccount");
  ::vavuzav::remote::request::TakeOverGetUserDataBySocialAccountRequest request;
  service_.callWithBody<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>(row, accountBody(service_.body(row, request), account), entrance, [this](const ResponseData& r) { return ::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput{::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput::Finished{service_.readData<::vavuzav::remote::takeOver::TakeOverGetUserDataResponse>(r)}}; });
}

// Performs the take-over for the account. The proof is put into the body afresh on each call, so
// the caller has to supply the account again even after looking up the user data with it.
void RealRemote::takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) {
  const auto& row = api::RemoteApiTable::of("takeOverTakeOverBySocialAccount");
  ::vavuzav::remote::request::TakeOverTakeOverBySocialAccountRequest request;
  // The outcome is a bare completion signal. Details of the account taken over have to come from
  // takeOverGetUserDataBySocialAccount, called beforehand.
  service_.callWithBody<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>(row, accountBody(service_.body(row, request), account), entrance, [](const ResponseData&) { return ::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput::Finished; });
}

// The settings are an ordinary request member, so this goes through plain `call` and adds no
// account proof or type code, in contrast to the social-account methods just above.
void RealRemote::snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig& config) {
  const auto& row = api::RemoteApiTable::of("snsUpdateTwitter");
  ::vavuzav::remote::request::SnsUpdateTwitterRequest request;
  request.config = config;
  // The updated settings are not echoed in the outcome. A caller that needs them afterwards keeps
  // the config it passed or asks again through snsGet.
  service_.call<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput::Finished; });
}

}  // namespace vavuzav::context::remote::real
