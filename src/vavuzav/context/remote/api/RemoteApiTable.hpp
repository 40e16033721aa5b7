#pragma once
// The client's own API contract, one row per server operation that sends a
// request: the endpoint (the path after the API base), how the request takes
// part in the access counter, the registry key of the request body record
// (vavuzav.remote.request.*), the SectionCommand constructor and the key of
// the outcome enumeration that answers it (empty for operations that answer
// through callbacks or not at all), whether it is a developer request, and
// the result codes that the operation answers with a case of its outcome.
// The real services send from it and the loopback test server answers from
// it, so both ends read one contract. Only "asset/get_path" is fixed by the
// server; its access-count mode is always 0.
#include <span>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::remote::api {

struct RemoteApiErrorCase {
  lang::Int resultCode;
  std::string_view constructor;  // a constructor of the outcome without parameters
};

struct RemoteApiRow {
  // The access-count mode the game configuration gives the endpoint (2 when
  // its table has no row).
  static constexpr lang::Int kFromConfiguration = -1;

  std::string_view operation;   // "questStart"
  std::string_view endpoint;    // "quest/start"
  lang::Int accessCountMode;    // 0, 1, 2 or kFromConfiguration
  std::string_view requestKey;  // "vavuzav.remote.request.QuestStartRequest"
  std::string_view outcome;     // "QuestStartRemote", or empty
  std::string_view outcomeKey;  // "vavuzav.remote.quest.start.QuestStartRemoteInput", or empty
  bool debug;                   // a developer request (no common block, mode 0)
  std::span<const RemoteApiErrorCase> errorCases;
};

struct RemoteApiTable {
  static std::span<const RemoteApiRow> rows() noexcept;
  static const RemoteApiRow* find(std::string_view operation) noexcept;
  static const RemoteApiRow* findEndpoint(std::string_view endpoint) noexcept;
  // ClientError 9010 for an operation without a row (a programming fault).
  static const RemoteApiRow& of(std::string_view operation);
};

}  // namespace vavuzav::context::remote::api
