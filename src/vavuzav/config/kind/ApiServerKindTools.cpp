#include "vavuzav/config/kind/ApiServerKindTools.hpp"

#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

namespace vavuzav::config::kind {

namespace {

using setting::SettingKey;
using setting::Settings;

const std::string& settingText(SettingKey key) { return Settings::current().text(key); }

constexpr std::string_view kLoopbackBase = "http://localhost";

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

template <class... F>
struct Cases : F... {
  using F::operator()...;
};

}  // namespace

void ApiServerKindTools::initStatic() { VERSION_PATH = macro::BuildInfo::get_versionPath(); }

std::string ApiServerKindTools::getServerBasePath(const ApiServerKind& kind) {
  return kind.visit(Cases{
      [](const ApiServerKind::Production&) { return settingText(SettingKey::ProductionApiBase); },
      [](const ApiServerKind::Staging& s) { return s.serverBasePath; },
      [](const ApiServerKind::Debug&) { return "https://" + settingText(SettingKey::DebugApiHost); },
      [](const ApiServerKind::Sandbox&) { return "https://" + settingText(SettingKey::DevelopApiHost); },
      [](const ApiServerKind::Dev1&) { return settingText(SettingKey::Dev1Base); },
      [](const ApiServerKind::Localhost&) { return std::string(kLoopbackBase); },
      [](const ApiServerKind::Custom& c) { return c.scheme + "://" + c.host; },
  });
}

std::string ApiServerKindTools::getApiBranchPath(const ApiServerKind& kind, const Branch& branch) {
  if (branch.isSome()) return "/" + branch.get();
  if (kind.is<ApiServerKind::Sandbox>() || kind.is<ApiServerKind::Dev1>()) return "";
  return VERSION_PATH;
}

ApiServerKindTools::Branch ApiServerKindTools::getReproduceApiBranch(const ApiServerKind& kind, const Branch& branch) {
  if (branch.isSome()) return branch;
  if (kind.is<ApiServerKind::Staging>() || kind.is<ApiServerKind::Debug>() || kind.is<ApiServerKind::Localhost>()) {
    return macro::BuildInfo::getOptionalVersionPath();
  }
  return lang::None;
}

std::string ApiServerKindTools::getIntermediateServerBasePath(const ApiServerKind& kind) {
  if (kind.is<ApiServerKind::Debug>()) return settingText(SettingKey::DebugIntermediateBase) + "/debug";
  if (kind.is<ApiServerKind::Localhost>()) return std::string(kLoopbackBase);
  if (const auto* c = kind.getIf<ApiServerKind::Custom>()) return c->scheme + "://" + c->host;
  throw error::ClientError(1300, "未被允许从服务器分次下载数据。");
}

lang::Option<std::string> ApiServerKindTools::getAkamizedServerPath(const ApiServerKind& kind) {
  if (kind.is<ApiServerKind::Production>()) return lang::Some(settingText(SettingKey::ProductionCdnBase));
  if (const auto* s = kind.getIf<ApiServerKind::Staging>()) return lang::Some(s->akamizedServerPath);
  if (kind.is<ApiServerKind::Debug>()) return lang::Some(settingText(SettingKey::DebugCdnBase));
  return lang::None;
}

std::string ApiServerKindTools::getReproduceServerApiPath(const ApiServerKind& kind, const Branch& branch) {
  return getServerBasePath(kind) + getApiBranchPath(kind, branch) + std::string(kApiEntry);
}

std::string ApiServerKindTools::resolveReproduceApiServerPath(const ApiServerId& id, const Branch& branch) {
  return getReproduceServerApiPath(ApiServerId::toKind(id), branch);
}

std::string ApiServerKindTools::getSaveDataKey(const ApiServerKind& kind, const Branch& branch) {
  std::string key = kind.visit(Cases{
      [](const ApiServerKind::Production&) { return std::string("production"); },
      [](const ApiServerKind::Staging&) { return std::string("staging"); },
      [](const ApiServerKind::Debug&) { return std::string("debug"); },
      [](const ApiServerKind::Sandbox&) { return std::string("sandbox"); },
      [](const ApiServerKind::Dev1&) { return std::string("dev1"); },
      [](const ApiServerKind::Localhost&) { return std::string("localhost"); },
      [](const ApiServerKind::Custom& c) { return "custom_" + replaceAll(c.host, "/", "_"); },
  });
  if (branch.isSome()) key += "---" + replaceAll(branch.get(), "/", "___");
  return key;
}

bool ApiServerKindTools::isStrictRemote(const ApiServerKind& kind) {
  return !(kind.is<ApiServerKind::Localhost>() || kind.is<ApiServerKind::Custom>());
}

}  // namespace vavuzav::config::kind
