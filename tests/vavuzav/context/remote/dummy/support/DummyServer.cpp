/*
 * Runs a dummy remote inside a hook harness and records the commands the harness delivers, so that
 * tests can ask about them afterwards. The constructor wires the harness to update the remote
 * through its per-frame hook and to hand delivered commands to keep. That fills three lists in
 * step, one entry each per command, so an index means the same command in all of them. The query
 * methods filter or copy from those records, while the player's save data is read straight from
 * the remote.
 */
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"

#include <utility>

#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vztest {

using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecordTools;
using vavuzav::context::remote::RemoteCommonInput;
using vavuzav::context::remote::RemoteError;
using vavuzav::context::remote::RemoteErrorKind;
namespace SC = vavuzav::context::SectionCommand_;

DummyServer::DummyServer(const Configure& configure,
                         std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets) {
  auto config = std::make_shared<DummyRemoteConfig>(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  // Runs before the remote is built, so the remote is constructed with the adjusted config; an
  // empty function leaves the defaults.
  if (configure) configure(*config);
  remote = std::make_shared<DummyRemote>(config, nullptr, nullptr, std::move(assets));
  h = std::make_unique<HookHarness>(nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{remote});
  // Both hooks capture this, so the object must stay at its address while the harness can call
  // them. They are set before begin so that nothing delivered from then on is missed.
  h->perFrame = [this] { remote->asyncUpdate(); };
  h->onDeliverCommand = [this](const SectionCommand& c) { keep(c); };
  h->begin();
}

DummyServer::~DummyServer() = default;

void DummyServer::keep(const SectionCommand& command) {
  Delivered d;
  if (const auto* b = SC::ReceiveCommonResponse::in(command)) d.block = lang::Some(b->value);
  if (const auto* e = SC::RemoteCommon::in(command)) {
    d.error = e->value.getIf<RemoteCommonInput::Error>()->value;
    const auto* failure = d.error->kind.getIf<RemoteErrorKind::FailureResult>();
    // A FailureResult with code 8601 gives "failure 8601"; another error kind puts the error's own
    // text after the prefix.
    d.text = "failure " + (failure ? std::to_string(failure->code.value) : d.error->toString());
  } else {
    d.text = SectionCommandRecordTools::commandText(command);
  }
  delivered_.push_back(std::move(d));
  kinds.emplace_back(SectionCommandRecordTools::constructorName(command));
  frames.push_back(h->displayedFrame);
  // Called last, so the callback already finds this command in the lists and may even clear them.
  if (onCommand) onCommand(command);
}

void DummyServer::clearDelivered() {
  delivered_.clear();
  kinds.clear();
  frames.clear();
}

std::vector<::vavuzav::remote::common::CommonResponse> DummyServer::blocks() const {
  std::vector<::vavuzav::remote::common::CommonResponse> out;
  for (const auto& d : delivered_) {
    // Commands without a block are skipped, so positions here need not match those blockAt takes.
    if (d.block.isSome()) out.push_back(d.block.get());
  }
  return out;
}

// Takes the index among all kept commands, and gives null when that command carried no block. An
// index past the end throws. The pointer refers into the kept record, so don't hold it across
// clearDelivered.
const ::vavuzav::remote::common::CommonResponse* DummyServer::blockAt(std::size_t i) const {
  const auto& d = delivered_.at(i);
  return d.block.isSome() ? &d.block.get() : nullptr;
}

std::vector<std::shared_ptr<RemoteError>> DummyServer::errors() const {
  std::vector<std::shared_ptr<RemoteError>> out;
  for (const auto& d : delivered_) {
    if (d.error) out.push_back(d.error);
  }
  return out;
}

std::vector<lang::Int> DummyServer::failures() const {
  std::vector<lang::Int> out;
  for (const auto& error : errors()) out.push_back(error->kind.getIf<RemoteErrorKind::FailureResult>()->code.value);
  return out;
}

std::vector<std::string> DummyServer::texts() const {
  std::vector<std::string> out;
  for (const auto& d : delivered_) out.push_back(d.text);
  return out;
}

const vavuzav::common::data::save::PlayerSaveData* DummyServer::playerLogicRecord() const {
  return remote->playerLogic().saveData.get();
}

}  // namespace vztest
