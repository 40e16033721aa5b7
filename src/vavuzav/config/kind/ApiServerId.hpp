#pragma once
// The text that names a server kind in stored records (the server id of an
// error report, the first column of battle statistics, a replay's server):
// "0" to "5" for the kinds without parameters in index order, and
// scheme "://" host for a custom server.
#include <string>
#include <string_view>

#include "vavuzav/config/kind/ApiServerKind.hpp"

namespace vavuzav::config::kind {

struct ApiServerId {
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ApiServerId";

  static constexpr std::string_view PRODUCTION = "0";
  static constexpr std::string_view STAGING = "1";
  static constexpr std::string_view DEBUG = "2";
  static constexpr std::string_view SANDBOX = "3";
  static constexpr std::string_view DEV1 = "4";
  static constexpr std::string_view LOCALHOST = "5";
  // An id outside the named kinds; toKind refuses it.
  static constexpr std::string_view Unknown = "99";

  std::string value;

  // Takes a text as an id unchanged.
  static ApiServerId _new(std::string text) { return ApiServerId{std::move(text)}; }
  static ApiServerId fromKind(const ApiServerKind& kind);
  // The kind an id names; "1" gives the staging server of the staging
  // variant. Fails with ClientError 5100 for a text that names no kind.
  static ApiServerKind toKind(const ApiServerId& id);

  bool operator==(const ApiServerId&) const = default;
  const std::string& toString() const { return value; }
};

}  // namespace vavuzav::config::kind
