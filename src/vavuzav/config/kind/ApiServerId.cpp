#include "vavuzav/config/kind/ApiServerId.hpp"

#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/config/DevConfig_staging.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::config::kind {

namespace {

std::vector<std::string> splitAll(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

ApiServerId ApiServerId::fromKind(const ApiServerKind& kind) {
  if (const auto* c = kind.getIf<ApiServerKind::Custom>()) return ApiServerId{c->scheme + "://" + c->host};
  return ApiServerId{lang::intToText(static_cast<std::int64_t>(kind.index()))};
}

ApiServerKind ApiServerId::toKind(const ApiServerId& id) {
  const std::string& v = id.value;
  if (v == PRODUCTION) return ApiServerKind::Production{};
  if (v == STAGING) {
    return ApiServerKind::Staging{DevConfig_staging::SERVER_BASE_PATH, DevConfig_staging::AKAMIZED_SERVER_PATH};
  }
  if (v == DEBUG) return ApiServerKind::Debug{};
  if (v == SANDBOX) return ApiServerKind::Sandbox{};
  if (v == DEV1) return ApiServerKind::Dev1{};
  if (v == LOCALHOST) return ApiServerKind::Localhost{};
  auto pieces = splitAll(v, "://");
  if (pieces.size() == 2) return ApiServerKind::Custom{std::move(pieces[0]), std::move(pieces[1])};
  throw error::ClientError(5100, "无法解析API类型" + v);
}

}  // namespace vavuzav::config::kind
