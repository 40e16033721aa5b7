#pragma once
// The fake server section in a small tree with the real gateway, driven the
// way the frame loop drives them, with what reached the logic kept in
// delivery order: the constructor names, the frames, and what each record
// held (its common block, its error, its text).
//
//   vztest::DummyServer f;                    // the default settings
//   f.remote->debugSetStamina(37);
//   f.h->frames(2);
//   f.blocks().at(0).user_info ...            // the common blocks delivered
//
// The scene vocabulary stays declared here and in DummyServer.cpp, which
// reads each delivery by the headers of the constructors it looks for, so
// that neither parses every constructor; a test that reads one more
// constructor includes its header ("vavuzav/context/SectionCommand_/X.hpp")
// and looks for it in `onCommand`.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "support/HookHarness.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vavuzav::common::data::save {
struct PlayerSaveData;
}

namespace vztest {

class DummyServer {
 public:
  using DummyRemote = vavuzav::context::remote::dummy::DummyRemote;
  using DummyRemoteConfig = vavuzav::context::remote::dummy::DummyRemoteConfig;
  using Configure = std::function<void(DummyRemoteConfig&)>;

  // The fake over settings at their defaults (then changed by `configure`)
  // and the master data `assets` (none: the world's own), its tree begun.
  explicit DummyServer(const Configure& configure = {},
                       std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets = nullptr);
  ~DummyServer();
  DummyServer(const DummyServer&) = delete;
  DummyServer& operator=(const DummyServer&) = delete;

  std::shared_ptr<DummyRemote> remote;
  std::unique_ptr<HookHarness> h;
  // The constructor names delivered, and the frame of each.
  std::vector<std::string> kinds;
  std::vector<int> frames;

  // Told of every command delivered, after it is kept.
  std::function<void(const vavuzav::context::SectionCommand&)> onCommand;

  // An entrance for the constructor C below the logic, as a scene's
  // dispatcher: what the fake answers through it reaches `handler` (and is
  // kept here, as every delivery) once the gateway passes it on. Declared
  // only: a dispatcher compiles its booking and sending for each
  // constructor, so the ones the tests name are compiled once, in
  // DummyServerEntrances*.cpp (a test that names another adds it there).
  template <class C>
  vavuzav::context::input::HookEntrancePtr<vavuzav::context::input::DispatcherInput<C>> entrance(
      std::function<void(const vavuzav::context::input::DispatcherInput<C>&)> handler = {});

  // --- What reached the logic.
  std::size_t deliveredCount() const noexcept { return delivered_.size(); }
  // Forgets what was delivered so far.
  void clearDelivered();
  // The common blocks delivered, in order.
  std::vector<::vavuzav::remote::common::CommonResponse> blocks() const;
  // The common block delivered as record i (null when record i is none).
  const ::vavuzav::remote::common::CommonResponse* blockAt(std::size_t i) const;
  // The errors delivered (RemoteCommon), in order.
  std::vector<std::shared_ptr<vavuzav::context::remote::RemoteError>> errors() const;
  // The result codes of the failures delivered, in order.
  std::vector<lang::Int> failures() const;
  // Each record as text, a failure as "failure " and its code (or, for an
  // error without one, the error's text).
  std::vector<std::string> texts() const;

  // The record the fake player's logic works on (the fake's own, when the
  // two agree).
  const vavuzav::common::data::save::PlayerSaveData* playerLogicRecord() const;

 private:
  // One delivery as the checks read it.
  struct Delivered {
    lang::Option<::vavuzav::remote::common::CommonResponse> block;
    std::shared_ptr<vavuzav::context::remote::RemoteError> error;
    std::string text;
  };
  void keep(const vavuzav::context::SectionCommand& command);
  std::vector<Delivered> delivered_;
};

}  // namespace vztest
