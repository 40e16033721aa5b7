/*
 * Supplies the fallback behaviour of the container operations that an implementation leaves alone.
 * Unsupported operations throw through notImplemented, while UI strings and action programs throw
 * the coded error of something not loaded, so callers handle both cases alike. Only the
 * recommended element override returns normally, with none.
 */
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::master::runtime {

// Declared [[noreturn]], which is why the callers below have no return statement; a path that came
// back from here would be undefined behaviour.
void ILogicAssetContainer::notImplemented(std::string_view operation) {
  throw lang::TextError("Not Implementation. " + std::string(operation) + "()");
}

// This default throws and does not return null, so a caller testing for a missing table needs an
// implementation that overrides it.
std::shared_ptr<MasterTable> ILogicAssetContainer::getMasterTableMaybe(const MasterTableClass&) const {
  notImplemented("getMasterTableMaybe");
}
std::shared_ptr<MasterTable> ILogicAssetContainer::getMasterTableWithPath(const MasterAssetPath&) const {
  notImplemented("getMasterTableWithPath");
}
std::string ILogicAssetContainer::getUiString(std::string_view) const {
  throw error::ClientError(8013, std::string("UiStringTable的主表尚未加载"));
}
std::string ILogicAssetContainer::getUiStringWithContext(std::string_view, const common::tools::UiStringContext&) const {
  throw error::ClientError(8013, std::string("UiStringTable的主表尚未加载"));
}
std::shared_ptr<const generated::IconTagValues> ILogicAssetContainer::getIconTag(const std::string&) const {
  notImplemented("getIconTag");
}
lang::Int ILogicAssetContainer::getRoomConfig(const std::string&) const { notImplemented("getRoomConfig"); }
std::shared_ptr<const registry::ValueTree> ILogicAssetContainer::getTerrain(const std::string&) const {
  notImplemented("getTerrain");
}
std::shared_ptr<const battle::action::dsl::ActionDsl> ILogicAssetContainer::getActionDsl(const std::string& path) const {
  throw error::ClientError(kActionNotLoadedCode, path + "的动画尚未加载");
}
bool ILogicAssetContainer::existsVoiceFileReader(const std::string&) const { notImplemented("existsVoiceFileReader"); }
// Defined here because the header only forward-declares ElementKind, and building the Option needs
// the full type.
lang::Option<common::data::general::ElementKind> ILogicAssetContainer::getOverrideRecommendedElement() const {
  return lang::None;
}

}  // namespace vavuzav::master::runtime
