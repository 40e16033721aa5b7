#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"

#include <utility>

#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vztest {

using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::SectionCommandRecordTools;
using vavuzav::context::remote::RemoteCommonInput;
using vavuzav::context::remote::RemoteError;
using vavuzav::context::remote::RemoteErrorKind;

struct DummyServer::Delivered {
  std::vector<SectionCommandRecord> records;
};

DummyServer::DummyServer(const Configure& configure,
                         std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets)
    : delivered_(std::make_unique<Delivered>()) {
  auto config = std::make_shared<DummyRemoteConfig>(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  if (configure) configure(*config);
  remote = std::make_shared<DummyRemote>(config, nullptr, nullptr, std::move(assets));
  h = std::make_unique<HookHarness>(nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{remote});
  h->perFrame = [this] { remote->asyncUpdate(); };
  h->onDeliver = [this](const SectionCommandRecord& r) {
    delivered_->records.push_back(r);
    kinds.emplace_back(SectionCommandRecordTools::constructorName(r.c));
    frames.push_back(h->displayedFrame);
  };
  h->begin();
}

DummyServer::~DummyServer() = default;

std::size_t DummyServer::deliveredCount() const noexcept { return delivered_->records.size(); }

const SectionCommand& DummyServer::command(std::size_t i) const { return delivered_->records.at(i).c; }

void DummyServer::clearDelivered() {
  delivered_->records.clear();
  kinds.clear();
  frames.clear();
}

std::vector<::vavuzav::remote::common::CommonResponse> DummyServer::blocks() const {
  std::vector<::vavuzav::remote::common::CommonResponse> out;
  for (const auto& r : delivered_->records) {
    if (const auto* b = r.c.getIf<SectionCommand::ReceiveCommonResponse>()) out.push_back(b->value);
  }
  return out;
}

const ::vavuzav::remote::common::CommonResponse* DummyServer::blockAt(std::size_t i) const {
  const auto* b = delivered_->records.at(i).c.getIf<SectionCommand::ReceiveCommonResponse>();
  return b ? &b->value : nullptr;
}

std::vector<std::shared_ptr<RemoteError>> DummyServer::errors() const {
  std::vector<std::shared_ptr<RemoteError>> out;
  for (const auto& r : delivered_->records) {
    if (const auto* e = r.c.getIf<SectionCommand::RemoteCommon>()) {
      out.push_back(e->value.getIf<RemoteCommonInput::Error>()->value);
    }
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
  for (const auto& r : delivered_->records) {
    if (const auto* e = r.c.getIf<SectionCommand::RemoteCommon>()) {
      const auto& error = e->value.getIf<RemoteCommonInput::Error>()->value;
      const auto* failure = error->kind.getIf<RemoteErrorKind::FailureResult>();
      out.push_back("failure " + (failure ? std::to_string(failure->code.value) : error->toString()));
    } else {
      out.push_back(SectionCommandRecordTools::commandText(r.c));
    }
  }
  return out;
}

const vavuzav::common::data::save::PlayerSaveData* DummyServer::playerLogicRecord() const {
  return remote->playerLogic().saveData.get();
}

}  // namespace vztest
