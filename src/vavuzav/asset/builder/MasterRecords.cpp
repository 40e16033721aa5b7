/*
 * Turns a catalogue record into a master group entry of key, files and table class. An unknown
 * class name gets a stand-by class whose factory makes an UnboundMasterTable, so the entry always
 * has a class.
 */
#include "vavuzav/asset/builder/MasterRecords.hpp"

#include <memory>
#include <set>

#include "vavuzav/asset/logic/MasterTableClasses.hpp"
#include "vavuzav/asset/logic/UnboundMasterTable.hpp"

namespace vavuzav::asset::builder {

logic::MasterGroupAssetPath MasterRecords::of(std::string key, std::vector<std::string> filePaths,
                                              const ::vavuzav::master::runtime::MasterAssetPath& classRecord) {
  const std::string name(classRecord.value.clazz.name());
  auto clazz = logic::MasterTableClasses::find(name);
  if (!clazz) {
    // A class's name outlives every record naming it. Its table waits for
    // its class: the first lookup by the class builds it.
    static std::set<std::string, std::less<>> names;
    // The class holds only a view of its name. Set elements stay in place when others are
    // inserted, and a repeated name yields the string already stored, so the view remains valid.
    const std::string_view stored = *names.insert(name).first;
    clazz = ::vavuzav::master::runtime::MasterTableClass{
        stored, [name](std::shared_ptr<asset::master::IMasterSource> source) -> std::shared_ptr<::vavuzav::master::runtime::MasterTable> {
          return std::make_shared<logic::UnboundMasterTable>(name, std::move(source));
        }};
  }
  return {std::move(key), std::move(filePaths), std::move(*clazz)};
}

logic::MasterGroupAssetPath MasterRecords::oneFile(const ::vavuzav::master::runtime::MasterAssetPath& record) {
  return of(record.value.path, {record.value.path}, record);
}

}  // namespace vavuzav::asset::builder
