/*
 * Runs table-driven checks of the real server client: each row calls one operation, has its
 * request inspected, is answered with a signed reply and has its outcome compared as JSON text.
 * SetUp() must come first, since it builds the client over the fixture's queue and lets it read
 * the fixture's held player data. The transport's list of requests is the shared state: reading
 * the last body and answering both take its newest entry, so a row must finish before the next one
 * calls.
 */
#include "RemoteOperations.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/quest/UnfinishedQuestInfo.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/context/remote/real/support/RootRecorder.hpp"

namespace vztest::operations {

using namespace vavuzav::context::remote;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using vavuzav::registry::ValueTree;
namespace save = vavuzav::common::data::save;

namespace {

// A signed success whose data is `data`.
ScriptedReply reply(const HttpRequest& req, const ValueTree& data) {
  // The viewer id is read back from the request so that the reply names the same account. If the
  // body does not decode, the id is empty, the viewer_id header is left out and the hash is made
  // with the empty id.
  const auto bytes = WireBase64::decode(req.data);
  const std::string viewer = bytes ? RemoteUtil::viewerIdText(vavuzav::registry::parseMessagePack(*bytes)) : "";
  ValueTree::Object headers{{"result_code", ValueTree::integer(1)}, {"servertime", ValueTree::number(1.7e9)}};
  if (!viewer.empty()) headers.emplace_back("viewer_id", ValueTree::number(std::stod(viewer)));
  const ValueTree record = ValueTree::object({{"data_headers", ValueTree::object(std::move(headers))}, {"data", data}});
  const std::string body = WireBase64::encode(vavuzav::registry::toMessagePack(record));
  // The hash is made from the body after packing and encoding, together with the request's UDID
  // header and path, so the text must not change after this point.
  return ScriptedReply::ok(body, {{"Content-Type", "application/x-msgpack"},
                                  {"param", RemoteUtil::requestHash(RemoteUtil::headerValue(req.headers, "UDID"), viewer,
                                                                    RemoteUtil::urlPath(req.url), body)}});
}

}  // namespace

save::LoadedData heldData() {
  auto player = std::make_shared<save::PlayerSaveData>();
  auto character = std::make_shared<save::CharacterSaveData>();
  character->id = {100001};
  character->bond_token_list = {{{1}, {0}}};
  // The map key repeats the id set on the character above; the two must be kept equal when the
  // data is changed.
  player->characters[{100001}] = character;
  player->userInfo.rank_point = {1200};
  auto loaded = save::LoadedDataTools::createDummyWithPlayer(player);
  vavuzav::common::data::battle::restore::SingleBattleSceneValues values;
  values.playId = {"play-kept"};
  using Header = vavuzav::common::data::battle::restore::BattleRestoreHeaderValues;
  // The restore state and the unfinished quest below describe two separate plays with different
  // ids, so a test can tell which of them an operation took its play id from.
  loaded.restoreState = save::restore::RestoreState{
      save::restore::RestoreState::Battle{Header{Header::Single{values}}, lang::None}};
  vavuzav::common::data::quest::UnfinishedQuestInfo unfinished;
  unfinished.playId = {"play-multi"};
  unfinished.isMulti = true;
  loaded.unfinishedQuests = {unfinished};
  return loaded;
}

// A clear of play "play-9": battle score 777 in 61.5 seconds, not lost.
vavuzav::common::data::quest::battle::BattleQuestClearParameter clearOfPlay() {
  vavuzav::common::data::quest::battle::BattleQuestClearParameter clear;
  clear.playId = {"play-9"};
  clear.myBattle.battleScore = {777};
  clear.myBattle.clearTime = vavuzav::common::time::TimeSpan::seconds(61.5);
  return clear;
}

void Operations::SetUp() {
  h.useAccount();
  real::RealRemoteWiring w;
  w.service.queue = h.queue.get();
  w.service.config = &h.config;
  w.service.root = vztest::nullRoot();
  // Hands out the address of the fixture's own held data, so a test that changes held before a
  // call has the client read the changed values.
  w.loadedData = [this] { return &held; };
  // The final score is the section's to work out: a fixed one here.
  w.clearReport = [](const vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
    return vavuzav::common::data::quest::battle::BattleQuestClearParameterTools::report(clear, {4321});
  };
  remote = std::make_unique<real::RealRemote>(*h.queue, std::move(w));
}

// Needs at least one sent request. A body that is not valid Base64 gives a default ValueTree
// instead of an error, and a row that expects members then fails when it looks them up.
ValueTree Operations::lastBody() const {
  const auto bytes = WireBase64::decode(net.requests().back().data);
  return bytes ? vavuzav::registry::parseMessagePack(*bytes) : ValueTree();
}

void Operations::answerLast(const ValueTree& data) {
  const std::size_t i = net.requests().size() - 1;
  net.answer(i, reply(net.requests()[i], data));
  net.poll();
}

void runRows(Operations& t, std::span<const Row> rows) {
  for (const Row& row : rows) {
    const std::size_t sent = t.net.requests().size();
    // The call sends the request and returns a function for reading the outcome later, because the
    // outcome exists only once the reply has been given below.
    auto outcome = row.call(*t.remote);
    // A failed ASSERT returns from this function, so the remaining rows are not run; the EXPECT
    // checks let them continue.
    ASSERT_EQ(t.net.requests().size(), sent + 1) << row.endpoint;
    EXPECT_TRUE(t.net.requests().back().url.ends_with(std::string("/") + row.endpoint)) << t.net.requests().back().url;
    const ValueTree body = t.lastBody();
    const ValueTree expected = vavuzav::registry::parseJson(row.body);
    // Only the members named in the row are compared, so the request may carry others, such as the
    // viewer id, without failing.
    for (const auto& [key, value] : expected.asObject()) {
      const ValueTree* actual = body.member(key);
      ASSERT_NE(actual, nullptr) << row.endpoint << " " << key;
      EXPECT_EQ(vavuzav::registry::toJson(*actual), vavuzav::registry::toJson(value)) << row.endpoint << " " << key;
    }
    t.answerLast(vavuzav::registry::parseJson(row.data));
    // The outcome is compared as text, so a row must match the serializer's exact form. If the
    // entrance received none or several, the text is a count such as "0 outcomes", which then
    // shows in the failure.
    EXPECT_EQ(outcome(), row.outcome) << row.endpoint;
  }
}

}  // namespace vztest::operations
