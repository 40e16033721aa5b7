#include "vavuzav/asset/logic/LogicAssetRows.hpp"

#include "lang/Show.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vavuzav::asset::logic {

namespace gen = vavuzav::master::generated;

std::string LogicAssetRows::uiString(const Assets& assets, std::string_view key) {
  return assets.getMasterTable<gen::UiStringTable>()->get_data().get(std::string(key))->string;
}

std::string LogicAssetRows::uiStringWithContext(const Assets& assets, std::string_view key,
                                                const common::tools::UiStringContext& context) {
  return common::text::TextTemplate::run(uiString(assets, key), context);
}

lang::Int LogicAssetRows::roomConfig(const Assets& assets, const std::string& key) {
  return assets.getMasterTable<gen::RoomConfigTable>()->get_data().get(key)->value;
}

std::shared_ptr<const gen::IconTagValues> LogicAssetRows::iconTag(const Assets& assets, const std::string& key) {
  return assets.getMasterTable<gen::IconTagTable>()->get_data().get(key);
}

bool LogicAssetRows::hasVoiceRow(const Assets& assets, const std::string& path) {
  return assets.getMasterTable<gen::VoiceAssetTable>()->get_data().exists(path);
}

void LogicAssetRows::notLoaded(const vavuzav::master::runtime::MasterAssetPath& path) {
  throw error::ClientError(8013, lang::show(path.value) + "的主表尚未加载");
}

void LogicAssetRows::noMasterPath(std::string_view className) {
  throw error::ClientError(8014, std::string(className) + "无法从类中获取主路径。");
}

void LogicAssetRows::checkClass(const vavuzav::master::runtime::MasterTable& table,
                                const vavuzav::master::runtime::MasterAssetPath& path) {
  // The found table's class first, the record's second.
  common::assert::Assert::assert_(common::tools::TypeTools::rawClassName(table.typeName()),
                                  common::tools::TypeTools::rawClassName(path.value.clazz.name()));
}

const vavuzav::master::runtime::MasterAssetPath* LogicAssetRows::catalogueEntry(std::string_view className) {
  const auto& paths = gen::MasterSummary::paths();
  const auto it = paths.find(common::tools::TypeTools::rawClassName(className));
  return it == paths.end() ? nullptr : &it->second;
}

}  // namespace vavuzav::asset::logic
