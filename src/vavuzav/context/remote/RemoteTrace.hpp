#pragma once
// The masks of HTTP traces. A trace shows what was sent and received, but
// never a device identifier, a token, a password or a pre-signed address:
// headers that carry them show "(secret)" in place of the value, and so do
// record members whose names say they carry one and texts that look like a
// signed address. Encoded bodies (Base64) are never traced as they stand,
// since decoding them would give the secrets back: a trace shows the
// decoded record, masked, and the encoded text's length.
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/HttpRequest.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {

struct RemoteTrace {
  static constexpr std::string_view kMask = "(secret)";

  // Header names compared without case: "UDID", "SHORT_UDID", "IMEI", ...
  static bool isSecretHeader(std::string_view name);
  // Member names compared without case: "password", "login_token", "udid", ...
  // Every @secret member of a request record is one: the request bodies
  // carry their values, and a traced body is masked by these names.
  static bool isSecretMember(std::string_view name);
  // An address with a query that signs or authorises it.
  static bool isSignedUrl(std::string_view text);

  // name ": " value, the value masked for secret headers.
  static std::string header(const platform::http::HttpHeader& h);
  static std::string headers(const std::vector<platform::http::HttpHeader>& hs, std::string_view separator);
  // The URL with a signing query replaced by the mask.
  static std::string url(std::string_view url);
  // The record as JSON with secret members and signed addresses masked.
  static std::string record(const registry::ValueTree& tree);
  // "<N characters>" for text that is not shown.
  static std::string length(std::string_view text);
};

}  // namespace vavuzav::context::remote
