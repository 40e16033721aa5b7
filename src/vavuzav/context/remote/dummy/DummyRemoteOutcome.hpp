#pragma once
// The wire half of the fake server's outcomes: the reply written by the
// server half and read back by the client half, for the sources that
// answer an operation through an outcome.
#include "lang/Option.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::dummy {

template <class T, class Work>
registry::ValueTree DummyRemote::OutcomeOf<T, Work>::reply() {
  return DummyRemoteWire::replyValue<T>(work());
}

template <class T, class Work>
void DummyRemote::OutcomeOf<T, Work>::read(const ResponseData& reply) {
  value = lang::Some(DummyRemoteWire::readMember<T>(reply, "outcome"));
}

}  // namespace vavuzav::context::remote::dummy
