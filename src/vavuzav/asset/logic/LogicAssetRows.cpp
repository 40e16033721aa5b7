#include "vavuzav/asset/logic/LogicAssetRows.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // Equal dotted names have equal raw names: the texts are made only when
  // the names differ (every lookup of a table checks it).
  if (table.typeName() == path.value.clazz.name()) return;
  // The found table's class first, the record's second.
  common::assert::Assert::assert_(common::tools::TypeTools::rawClassName(table.typeName()),
                                  common::tools::TypeTools::rawClassName(path.value.clazz.name()));
}

const vavuzav::master::runtime::MasterAssetPath* LogicAssetRows::catalogueEntry(std::string_view className) {
  // Every table read asks, with a handful of class names: the catalogue
  // never changes after start-up, so each thread keeps the answer for each
  // name it has asked (by the name's text), found once in the catalogue.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  thread_local std::unordered_map<std::string, const vavuzav::master::runtime::MasterAssetPath*, Hash, std::equal_to<>>
      found;
  if (const auto known = found.find(className); known != found.end()) return known->second;
  const auto& paths = gen::MasterSummary::paths();
  const auto it = paths.find(common::tools::TypeTools::rawClassName(className));
  const auto* entry = it == paths.end() ? nullptr : &it->second;
  found.emplace(std::string(className), entry);
  return entry;
}

}  // namespace vavuzav::asset::logic
