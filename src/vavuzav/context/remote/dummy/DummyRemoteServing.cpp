// The fake server's world behind a real server: a request another server
// received and decoded (its endpoint, its body as a record) is answered by
// the fake's own operation for the endpoint, called with the request
// record's members, its answer taken from the wire's server half as it
// would have framed it. The world's rules stay in the operations: this
// file only reads requests.
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByGachaIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddItemRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionCompleteRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteItemRequest.hpp"
#include "vavuzav/remote/request/DebugPurchaseVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugQuestClearRequest.hpp"
#include "vavuzav/remote/request/DebugSetManaRequest.hpp"
#include "vavuzav/remote/request/DebugSetStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugSetVmoneyRequest.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

namespace rq = ::vavuzav::remote::request;

template <class Request>
Request decoded(const registry::ValueTree& body) {
  return DummyRemoteWire::readBody<Request>(body);
}

using Call = std::function<void(DummyRemote&, const registry::ValueTree&)>;

// The operations a server serves, by name; each reads its request record
// and calls the fake's operation with it.
const std::map<std::string_view, Call>& calls() {
  static const std::map<std::string_view, Call> table = {
      {"initialize", [](DummyRemote& f, const registry::ValueTree&) { f.initialize(nullptr, nullptr, nullptr, nullptr, nullptr); }},
      {"load", [](DummyRemote& f, const registry::ValueTree&) { f.load(nullptr); }},
      {"toolGetHeaderResponse", [](DummyRemote& f, const registry::ValueTree&) { f.toolGetHeaderResponse(); }},
      {"paymentItemList", [](DummyRemote& f, const registry::ValueTree&) { f.paymentItemList(nullptr); }},
      {"debugSetStamina",
       [](DummyRemote& f, const registry::ValueTree& b) { f.debugSetStamina(decoded<rq::DebugSetStaminaRequest>(b).stamina); }},
      {"debugSetVmoney",
       [](DummyRemote& f, const registry::ValueTree& b) {
         const auto r = decoded<rq::DebugSetVmoneyRequest>(b);
         f.debugSetVmoney(r.free_virtual_money, r.paid_virtual_money);
       }},
      {"debugPurchaseVmoney",
       [](DummyRemote& f, const registry::ValueTree& b) {
         const auto r = decoded<rq::DebugPurchaseVmoneyRequest>(b);
         f.debugPurchaseVmoney(r.free, r.paid);
       }},
      {"debugSetMana",
       [](DummyRemote& f, const registry::ValueTree& b) {
         const auto r = decoded<rq::DebugSetManaRequest>(b);
         f.debugSetMana(r.free_mana, r.paid_mana);
       }},
      {"debugAddItem",
       [](DummyRemote& f, const registry::ValueTree& b) {
         const auto r = decoded<rq::DebugAddItemRequest>(b);
         f.debugAddItem(r.item_id, r.p2);
       }},
      {"debugDeleteItem",
       [](DummyRemote& f, const registry::ValueTree& b) { f.debugDeleteItem(decoded<rq::DebugDeleteItemRequest>(b).item_id); }},
      {"debugSetHalfAllItem", [](DummyRemote& f, const registry::ValueTree&) { f.debugSetHalfAllItem(); }},
      {"debugSetFullAllItem", [](DummyRemote& f, const registry::ValueTree&) { f.debugSetFullAllItem(); }},
      {"debugDeleteAllItem", [](DummyRemote& f, const registry::ValueTree&) { f.debugDeleteAllItem(); }},
      {"debugSpendAllStamina", [](DummyRemote& f, const registry::ValueTree&) { f.debugSpendAllStamina(); }},
      {"debugAddCharacterByGachaId",
       [](DummyRemote& f, const registry::ValueTree& b) {
         f.debugAddCharacterByGachaId(decoded<rq::DebugAddCharacterByGachaIdRequest>(b).gacha_id);
       }},
      {"debugAddCharacterByCharacterId",
       [](DummyRemote& f, const registry::ValueTree& b) {
         f.debugAddCharacterByCharacterId(decoded<rq::DebugAddCharacterByCharacterIdRequest>(b).character_id);
       }},
      {"debugAddAllCharacter", [](DummyRemote& f, const registry::ValueTree&) { f.debugAddAllCharacter(); }},
      {"debugQuestClear",
       [](DummyRemote& f, const registry::ValueTree& b) { f.debugQuestClear(decoded<rq::DebugQuestClearRequest>(b).quests); }},
      {"debugChangeMissionComplete",
       [](DummyRemote& f, const registry::ValueTree& b) {
         f.debugChangeMissionComplete(decoded<rq::DebugChangeMissionCompleteRequest>(b).p1);
       }},
  };
  return table;
}

}  // namespace

lang::Option<DummyRemote::Served> DummyRemote::serve(std::string_view endpoint, const registry::ValueTree& body,
                                                     std::string& unserved) {
  const api::RemoteApiRow* row = api::RemoteApiTable::findEndpoint(endpoint);
  if (row == nullptr) {
    unserved = "no operation has the endpoint " + std::string(endpoint);
    return lang::None;
  }
  const auto call = calls().find(row->operation);
  if (call == calls().end() || !wire_) {
    unserved = "the fake server does not serve " + std::string(row->operation) + " (" + std::string(endpoint) + ")";
    return lang::None;
  }
  // Answers still queued are not this request's.
  answers_.clear();
  try {
    call->second(*this, body);
  } catch (const std::exception& e) {
    // A body that does not read as the operation's record.
    unserved = std::string(row->operation) + ": the request does not read: " + e.what();
    return lang::None;
  }
  wire_->serveNext();
  answers_.frame();
  auto answer = wire_->takeServed();
  if (!answer) {
    unserved = "the fake server answered " + std::string(row->operation) + " without its wire";
    return lang::None;
  }
  // The server that holds the reply back says so; the client's time-out is its own.
  if (answer->stall) told(std::string(row->operation), "failed: time-out (injected: the server held its reply)");
  return lang::Some(Served{answer->resultCode, std::move(answer->data), answer->servertime, answer->stall});
}

}  // namespace vavuzav::context::remote::dummy
