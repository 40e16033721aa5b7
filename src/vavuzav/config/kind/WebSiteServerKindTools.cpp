/*
 * Looks the address up at each call, so an install() in between changes the answer.
 */
#include "vavuzav/config/kind/WebSiteServerKindTools.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::kind {

std::string WebSiteServerKindTools::getPath(const WebSiteServerKind&) {
  return setting::Settings::current().text(setting::SettingKey::WebSite);
}

}  // namespace vavuzav::config::kind
