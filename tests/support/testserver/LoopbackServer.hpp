#pragma once
// The loopback game server of the end-to-end tests: the client's own
// (vavuzav/context/remote/loopback), under the names the tests use.
#include "vavuzav/context/remote/loopback/LoopbackServer.hpp"

namespace vztest {

using vavuzav::context::remote::loopback::LoopbackReply;
using vavuzav::context::remote::loopback::LoopbackRequest;
using vavuzav::context::remote::loopback::LoopbackServer;

}  // namespace vztest
