#pragma once
// The definition of DummyServer::entrance, for the sources that compile it
// for their constructors (DummyServerEntrances*.cpp) and no other file.
#include <functional>
#include <utility>

#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"

namespace vztest {

template <class C>
vavuzav::context::input::HookEntrancePtr<vavuzav::context::input::DispatcherInput<C>> DummyServer::entrance(
    std::function<void(const vavuzav::context::input::DispatcherInput<C>&)> handler) {
  auto dispatcher = h->provider().createHookDispatcher<C>(std::move(handler));
  h->logic().add(dispatcher);
  return dispatcher;
}

}  // namespace vztest

// Compiles DummyServer::entrance for the constructor C.
#define VZTEST_DUMMY_ENTRANCE(C)                                                                   \
  template vavuzav::context::input::HookEntrancePtr<vavuzav::context::input::DispatcherInput<C>> \
  DummyServer::entrance<C>(std::function<void(const vavuzav::context::input::DispatcherInput<C>&)> handler)
