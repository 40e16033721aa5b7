#include "vavuzav/config/core/DevConfig_develop.hpp"

namespace vavuzav::config::core {

DevConfig_develop::DevConfig_develop() {
  apiServer = kind::ApiServerKind::Sandbox{};
  apiBranch = lang::Some(std::string("nightly-dev"));
  // In front of the inherited directories, not in their place.
  assetDirectories.insert(assetDirectories.begin(), "develop");
  operation = kind::OperationKind::Enabled{};
  webSiteServer = kind::WebSiteServerKind::PreTest{};
  contactServer = kind::ContactServerKind::PreTest{};
  newsServer = kind::NewsServerKind::PreTest{};
  showBuildDate = true;
  sendCrashReport = true;
  normalReport = true;
  showInternalErrorMessage = true;
  noteTags = {};
}

}  // namespace vavuzav::config::core
