#include "vavuzav/config/kind/ContactServerKindTools.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::kind {

std::string ContactServerKindTools::getPath(const ContactServerKind& kind) {
  if (const auto* custom = kind.getIf<ContactServerKind::Custom>()) return custom->address;
  const std::string& base = setting::Settings::current().text(setting::SettingKey::ContactServerBase);
  return kind.is<ContactServerKind::PreTest>() ? base + "/sp/faq/" : base + "/faq/";
}

}  // namespace vavuzav::config::kind
