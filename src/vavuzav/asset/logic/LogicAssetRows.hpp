#pragma once
// What both logic asset containers answer the same way from their master
// tables: UI strings (and their templates), room configuration values,
// icon tags and voice rows; and the coded errors of master lookups. Each
// call asks the container for the table (which keeps what its last search
// by class found while no cache has changed) and searches the rows.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/text/TextTemplate.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::runtime {
struct MasterAssetPath;
}

namespace vavuzav::asset::logic {

struct LogicAssetRows {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetRows";
  using Assets = vavuzav::master::runtime::ILogicAssetContainer;

  static std::string uiString(const Assets& assets, std::string_view key);
  static std::string uiStringWithContext(const Assets& assets, std::string_view key,
                                         const common::tools::UiStringContext& context);
  static lang::Int roomConfig(const Assets& assets, const std::string& key);
  static std::shared_ptr<const vavuzav::master::generated::IconTagValues> iconTag(const Assets& assets,
                                                                                  const std::string& key);
  static bool hasVoiceRow(const Assets& assets, const std::string& path);

  // ClientError 8013 "<record>的主表尚未加载", 8014 "<class>无法从类中获取主路径。",
  // 10000 for a table of another class than its record's.
  [[noreturn]] static void notLoaded(const vavuzav::master::runtime::MasterAssetPath& path);
  [[noreturn]] static void noMasterPath(std::string_view className);
  static void checkClass(const vavuzav::master::runtime::MasterTable& table,
                         const vavuzav::master::runtime::MasterAssetPath& path);
  // The catalogue's record of a class; null when it has none. Asked with
  // table classes' names only: each thread keeps every answer it found.
  static const vavuzav::master::runtime::MasterAssetPath* catalogueEntry(std::string_view className);
};

}  // namespace vavuzav::asset::logic
