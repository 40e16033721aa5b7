#pragma once
// The one read interface through which game rules reach what the logic
// loading phases loaded: master tables (by class or by master path), UI
// strings and their templates, icon tags, room configuration values,
// terrains and action programs (by path), the voice-file test, and the
// development settings. Every lookup answers from what is loaded and loads
// nothing. Failures (ClientError): 8014 a class without a master path,
// 8013 a table not loaded, 10000 a table decoded as another class, 8012 a
// terrain and 8037 a program not loaded; a missing row fails as the table's
// row lookup (8601). Operations an implementation does not offer raise the
// plain text "Not Implementation. <operation>()".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}
namespace vavuzav::common::data::general {
struct ElementKind;
}
namespace vavuzav::master::generated {
struct IconTagValues;
}
namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::master::runtime {

struct MasterAssetPath;

class ILogicAssetContainer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.runtime.ILogicAssetContainer";
  static constexpr lang::Int kActionNotLoadedCode = 8037;
  virtual ~ILogicAssetContainer() = default;

  virtual std::shared_ptr<MasterTable> getMasterTable(const MasterTableClass& table) const = 0;
  // As getMasterTable, but null for a table that is not loaded.
  virtual std::shared_ptr<MasterTable> getMasterTableMaybe(const MasterTableClass& table) const;
  virtual std::shared_ptr<MasterTable> getMasterTableWithPath(const MasterAssetPath& path) const;

  // A number that moves whenever a lookup of a master table by class may
  // answer otherwise than before (a table asked for, a cache made or
  // disposed, the caches' order changed), never 0; 0 from a container that
  // keeps no such count. A rule that reads a table at every check may keep
  // what it read from it while the number stands; with 0 it keeps nothing.
  virtual std::uint64_t masterTablesVersion() const { return 0; }

  template <class T>
  std::shared_ptr<T> getMasterTable() const {
    return std::static_pointer_cast<T>(getMasterTable(MasterTableClass::of<T>()));
  }
  template <class T>
  std::shared_ptr<T> getMasterTableMaybe() const {
    return std::static_pointer_cast<T>(getMasterTableMaybe(MasterTableClass::of<T>()));
  }

  // The text of a UI string key, and the same text run as a template over
  // the context. A container that holds no UI strings answers every key as
  // a table that is not loaded (ClientError 8013).
  virtual std::string getUiString(std::string_view key) const;
  virtual std::string getUiStringWithContext(std::string_view key,
                                             const common::tools::UiStringContext& context) const;
  virtual std::shared_ptr<const generated::IconTagValues> getIconTag(const std::string& key) const;
  virtual lang::Int getRoomConfig(const std::string& key) const;

  // The decoded terrain map of a path.
  virtual std::shared_ptr<const registry::ValueTree> getTerrain(const std::string& path) const;
  // The loaded program of a path (the bare path, without the element its
  // load key carries). A container that holds no programs answers
  // ClientError 8037 "<path>的动画尚未加载" for every path.
  virtual std::shared_ptr<const battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const;
  // Whether the voice file of the path (".mp3" appended) can be read.
  virtual bool existsVoiceFileReader(const std::string& path) const;

  virtual bool getSimpleAbilityDescriptionEnabled() const { return false; }
  virtual bool getIgnoreQuestPeriod() const { return false; }
  virtual lang::Option<common::data::general::ElementKind> getOverrideRecommendedElement() const;
  virtual lang::Option<lang::Int> getOverrideQuestLevel() const { return lang::None; }
  virtual lang::Option<lang::Int> getOverrideMaxOfFeverGauge() const { return lang::None; }

  // The plain-text failure of an operation an implementation does not offer.
  [[noreturn]] static void notImplemented(std::string_view operation);
};

}  // namespace vavuzav::master::runtime
