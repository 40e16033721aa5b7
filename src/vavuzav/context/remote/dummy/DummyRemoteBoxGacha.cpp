// The fake server's box gacha: the four operations on its boxes, each box
// opened on the first look with its lineup from the box gacha tables (the
// world's box without master data) and drawn by the fake's seeded
// generator. Apart from DummyRemote.cpp: the boxes' replies and the table
// readers are only needed here.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBox.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBoxLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/boxGacha/close/BoxGachaCloseRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/exec/BoxGachaExecRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/getBoxList/BoxGachaGetBoxListRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/reset/BoxGachaResetRemoteInput.hpp"
#include "vavuzav/remote/request/BoxGachaCloseRequest.hpp"
#include "vavuzav/remote/request/BoxGachaExecRequest.hpp"
#include "vavuzav/remote/request/BoxGachaGetBoxListRequest.hpp"
#include "vavuzav/remote/request/BoxGachaResetRequest.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

// Copies each reward's count and id into the reply's row type, keeping the order of the list; an
// empty list gives an empty reply list. It serves both the all-drawn list in boxInfo and the
// result of a single draw in boxGachaExec.
std::vector<::vavuzav::remote::boxGacha::BoxGachaRewardInfo> rewardList(const DummyBoxGachaBoxLogic::RewardList& list) {
  std::vector<::vavuzav::remote::boxGacha::BoxGachaRewardInfo> out;
  for (const auto& r : list) out.push_back({r.number, {r.reward_id}});
  return out;
}

::vavuzav::remote::boxGacha::BoxGachaBoxInfo boxInfo(const DummyBoxGachaBoxLogic& box) {
  const DummyBoxGachaBoxInfo info = box.getBoxGachaBoxInfo();
  ::vavuzav::remote::boxGacha::BoxGachaBoxInfo out;
  out.all_drawn_reward_list = rewardList(info.all_drawn_reward_list);
  out.box_id = ::vavuzav::master::generated::BoxId{info.box_id};
  for (lang::Int id : info.coming_next_reward_list) out.coming_next_reward_list.push_back({id});
  out.is_closed = info.is_closed;
  out.reset_times = info.reset_times;
  return out;
}

using Boxes = std::map<std::pair<lang::Int, lang::Int>, DummyBoxGachaBoxLogic>;

// The box's lineup from the box gacha tables when master data is loaded,
// else the world's box.
DummyBoxGachaBox boxContent(const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                            lang::Int gachaId, lang::Int boxId) {
  if (!assets) return DummyRemoteWorld::box(gachaId, boxId);
  const auto gacha = ::vavuzav::common::data::boxGacha::BoxGachaRepository(assets).getBoxGachaLogic(gachaId);
  const auto& lineup = gacha->getBox(boxId)->data.rewardLineup;
  // The lineup starts empty and gets one entry for each table row, in the order rawKeys gives
  // them: the row's key is the reward id, and the number comes from the row itself.
  DummyBoxGachaBox box{gachaId, boxId, {}, 0, false};
  for (const auto rewardId : lineup.rawKeys()) box.lineup.push_back({rewardId, lineup.get(rewardId).number});
  return box;
}

// Finds the box or opens it. The box then stays in the map with its state: later calls return the
// same object and no longer look at the tables, so what was drawn from it carries over between
// operations. The boxes share one random generator, so a draw from one moves the sequence for the
// others. The reference stays valid while other boxes are added, since a std::map does not move
// its elements.
DummyBoxGachaBoxLogic& boxOf(Boxes& boxes, const std::shared_ptr<common::random::RandomNumberGenerator>& random,
                             const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                             lang::Int gachaId, lang::Int boxId) {
  // The key holds both ids, so box 1 of one gacha and box 1 of another are separate boxes.
  auto it = boxes.find({gachaId, boxId});
  if (it == boxes.end()) {
    // The content is made before emplace runs: if a table lookup throws, the map is left as it was
    // and the next call tries again.
    it = boxes.emplace(std::pair{gachaId, boxId}, DummyBoxGachaBoxLogic(boxContent(assets, gachaId, boxId), random))
             .first;
  }
  return it->second;
}

// Every box of one box gacha: all of the table's boxes with master data,
// else box 1, opened on the first look.
std::vector<::vavuzav::remote::boxGacha::BoxGachaBoxInfo> boxesOf(Boxes& boxes,
                                               const std::shared_ptr<common::random::RandomNumberGenerator>& random,
                                               const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                                               lang::Int gachaId) {
  if (assets) {
    for (const auto boxId : ::vavuzav::common::data::boxGacha::BoxGachaRepository(assets).getBoxGachaLogic(gachaId)->getBoxIdsAll()) {
      boxOf(boxes, random, assets, gachaId, boxId);
    }
  } else {
    boxOf(boxes, random, assets, gachaId, 1);
  }
  std::vector<::vavuzav::remote::boxGacha::BoxGachaBoxInfo> out;
  // The map is ordered by gacha id, then box id, so the rows come out by ascending box id. A box
  // opened elsewhere is listed too: without master data, resetting box 3 first opens box 3,
  // boxesOf then opens box 1, and the reply holds boxes 1 and 3.
  for (const auto& [key, box] : boxes) {
    if (key.first == gachaId) out.push_back(boxInfo(box));
  }
  return out;
}

}  // namespace

void DummyRemote::boxGachaGetBoxList(
    const HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, lang::Int boxGachaId) {
  using Out = ::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput;
  ::vavuzav::remote::request::BoxGachaGetBoxListRequest request;
  request.box_gacha_id = boxGachaId;
  // The callback takes the id by value and the request body is made here, so neither needs the
  // local request afterwards. Even this query may change boxes_: the first look opens the boxes,
  // and later draws go on from them.
  answer<Out>(entrance, "boxGachaGetBoxList", [this, boxGachaId] {
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaExec(const HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance,
                               lang::Int boxGachaId, lang::Int boxId, lang::Int count) {
  using Out = ::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput;
  ::vavuzav::remote::request::BoxGachaExecRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  request.count = count;
  answer<Out>(entrance, "boxGachaExec", [this, boxGachaId, boxId, count] {
    // A capsule gives what its reward row says; without the rows there is
    // nothing to give, so nothing is drawn.
    if (!logicAssets_) throw ::vavuzav::error::ClientError(10000, "boxGachaExec: the box reward table is not loaded");
    // The draw works on the stored box, and boxesOf below reads the same one, so the reply shows
    // the box as it is after this draw.
    auto& box = boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId);
    const auto drawn = box.exec(count);
    // Dereferences logicAssets_, so it must stay below the check for missing tables. Characters
    // among the rewards join through addCharacter, as they do for the developer commands.
    DummyRewards rewards(*player_, [this](lang::Int id) { addCharacter(id); }, *logicAssets_);
    for (const auto& r : drawn) rewards.addBoxGachaReward(r.reward_id, r.number);
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId), rewardList(drawn)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaReset(const HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = ::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput;
  ::vavuzav::remote::request::BoxGachaResetRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  answer<Out>(entrance, "boxGachaReset", [this, boxGachaId, boxId] {
    // A box not looked at before is opened first and then reset, so no earlier list request is
    // needed. The list is built after the reset, because boxesOf copies the state each box has at
    // that moment.
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).reset();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaClose(const HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = ::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput;
  ::vavuzav::remote::request::BoxGachaCloseRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  answer<Out>(entrance, "boxGachaClose", [this, boxGachaId, boxId] {
    // Closed before the list is built, so the reply's is_closed is read after the change. The box
    // stays in the map and is still listed.
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).close();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

}  // namespace vavuzav::context::remote::dummy
