#pragma once
// The logic asset container of code that holds only a master file reader:
// no groups, caches or loading phases. It reads what it is asked for the
// first time, through the reader, and keeps what the reader delivered
// before its call returned (a later delivery is kept for the next call).
// Tables are found by the catalogue (main part, then the package and the
// tutorial parts); terrains are read on every call. Programs and the voice
// test are not offered; the settings answer false and none.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {

class CommonLogicAssetContainer final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.CommonLogicAssetContainer";
  using Table = std::shared_ptr<vavuzav::master::runtime::MasterTable>;
  using Data = std::shared_ptr<const registry::ValueTree>;

  explicit CommonLogicAssetContainer(std::shared_ptr<master::MasterFileReader> fileReader)
      : fileReader_(std::move(fileReader)) {}
  using ILogicAssetContainer::getMasterTable;
  using ILogicAssetContainer::getMasterTableMaybe;

  Table getMasterTable(const vavuzav::master::runtime::MasterTableClass& clazz) const override;
  Table getMasterTableMaybe(const vavuzav::master::runtime::MasterTableClass& clazz) const override;
  // Reads the record's one path on every call (its class from the closed
  // list of table classes), then answers what is stored under the path.
  Table getMasterTableWithPath(const vavuzav::master::runtime::MasterAssetPath& path) const override;
  std::string getUiString(std::string_view key) const override;
  std::string getUiStringWithContext(std::string_view key, const common::tools::UiStringContext& context) const override;
  std::shared_ptr<const vavuzav::master::generated::IconTagValues> getIconTag(const std::string& key) const override;
  lang::Int getRoomConfig(const std::string& key) const override;
  Data getTerrain(const std::string& path) const override;
  std::shared_ptr<const battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const override;
  bool existsVoiceFileReader(const std::string& path) const override;

  // Whether the voice table has a row for the path.
  bool existsVoiceFile(const std::string& path) const;

  void masterReadedHandler(const std::string& path, Table table) const { (*master_)[path] = std::move(table); }
  void terrainHandler(const std::string& path, Data data) const { (*terrains_)[path] = std::move(data); }

 private:
  std::shared_ptr<master::MasterFileReader> fileReader_;
  // Shared with the reader's callbacks, which may deliver later.
  std::shared_ptr<std::map<std::string, Table>> master_ = std::make_shared<std::map<std::string, Table>>();
  std::shared_ptr<std::map<std::string, Data>> terrains_ = std::make_shared<std::map<std::string, Data>>();
};

}  // namespace vavuzav::asset::logic
