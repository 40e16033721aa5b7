#pragma once
// The UI strings of ability descriptions as an echo table: a plain key
// answers itself, a template "key name='text' count=5 once=true" (fields in
// the order they were set); the race and tag tables of GroupTables; the
// simple-description option as a switch; keys that read empty on request;
// every UI string lookup counted.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest {

class DescriptionAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  DescriptionAssets() : inner_(groupAssets()) {}

  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return inner_->getMasterTable(table);
  }
  std::string getUiString(std::string_view key) const override {
    ++lookups;
    return blank.contains(std::string(key)) ? "" : std::string(key);
  }
  std::string getUiStringWithContext(std::string_view key,
                                     const vavuzav::common::tools::UiStringContext& context) const override {
    ++lookups;
    return blank.contains(std::string(key)) ? "" : inner_->getUiStringWithContext(key, context);
  }
  bool getSimpleAbilityDescriptionEnabled() const override { return simple; }

  bool simple = false;
  // Keys whose text is empty.
  std::set<std::string> blank;
  mutable int lookups = 0;

 private:
  std::shared_ptr<AbilityAssets> inner_;
};

}  // namespace vztest
