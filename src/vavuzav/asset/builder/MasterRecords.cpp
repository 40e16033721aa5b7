#include "vavuzav/asset/builder/MasterRecords.hpp"

#include <memory>
#include <set>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/MasterTableClasses.hpp"

namespace vavuzav::asset::builder {

logic::MasterGroupAssetPath MasterRecords::of(std::string key, std::vector<std::string> filePaths,
                                              const ::vavuzav::master::runtime::MasterAssetPath& classRecord) {
  const std::string name(classRecord.value.clazz.name());
  auto clazz = logic::MasterTableClasses::find(name);
  if (!clazz) {
    // A class's name outlives every record naming it.
    static std::set<std::string, std::less<>> names;
    const std::string_view stored = *names.insert(name).first;
    clazz = ::vavuzav::master::runtime::MasterTableClass{
        stored, [name](std::shared_ptr<asset::master::IMasterSource>) -> std::shared_ptr<::vavuzav::master::runtime::MasterTable> {
          throw lang::TextError("the master table class " + name + " is not built");
        }};
  }
  return {std::move(key), std::move(filePaths), std::move(*clazz)};
}

logic::MasterGroupAssetPath MasterRecords::oneFile(const ::vavuzav::master::runtime::MasterAssetPath& record) {
  return of(record.value.path, {record.value.path}, record);
}

}  // namespace vavuzav::asset::builder
