#pragma once
// Addresses and keys of each game server kind: the API base, the branch
// path (the build's version path unless a branch is configured), the CDN
// and intermediate asset servers, the path recorded with a replay, the name
// of the storage sub-directory and whether only HTTPS is allowed.
#include <string>

#include "lang/Option.hpp"
#include "vavuzav/config/kind/ApiServerId.hpp"
#include "vavuzav/config/kind/ApiServerKind.hpp"

namespace vavuzav::config::kind {

class ApiServerKindTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ApiServerKindTools";
  static constexpr std::string_view kApiEntry = "/api/index.php";

  // "/" and the build's version path, or "" when the build has none. Set by
  // initStatic from the build information.
  static inline std::string VERSION_PATH;
  static void initStatic();

  using Branch = lang::Option<std::string>;

  static std::string getServerBasePath(const ApiServerKind& kind);
  static std::string getApiBranchPath(const ApiServerKind& kind, const Branch& branch);
  static Branch getReproduceApiBranch(const ApiServerKind& kind, const Branch& branch);
  // Fails with ClientError 1300 for the kinds that serve no intermediate
  // assets (Production, Staging, Sandbox, Dev1).
  static std::string getIntermediateServerBasePath(const ApiServerKind& kind);
  static lang::Option<std::string> getAkamizedServerPath(const ApiServerKind& kind);
  static std::string getReproduceServerApiPath(const ApiServerKind& kind, const Branch& branch);
  static std::string resolveReproduceApiServerPath(const ApiServerId& id, const Branch& branch);
  static std::string getSaveDataKey(const ApiServerKind& kind, const Branch& branch);
  static bool isStrictRemote(const ApiServerKind& kind);
};

}  // namespace vavuzav::config::kind
