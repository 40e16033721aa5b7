#include "vavuzav/config/kind/NewsServerKindTools.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::kind {

std::string NewsServerKindTools::getPath(const NewsServerKind&) {
  return setting::Settings::current().text(setting::SettingKey::NewsServerBase) + "/news/";
}

}  // namespace vavuzav::config::kind
