#pragma once
// The base of the master table types. A table is built over an
// IMasterSource alone, decodes its rows from the source's root when they
// are first asked for, offers them as a MasterMap, drops them on request
// (they are decoded again on the next request) and closes its source when
// its cache disposes it.
//
//   class AbilityTable final : public MasterTableOf<AbilityTable, lang::Int, std::shared_ptr<AbilityRow>> {
//    public:
//     static constexpr std::string_view kTypeName = "vavuzav.master.ability.AbilityTable";
//     using MasterTableOf::MasterTableOf;
//    protected:
//     Data buildData(asset::master::IMasterBinary& root) override;
//   };
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/IMasterSource.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::master::runtime {

class MasterTable {
 public:
  explicit MasterTable(std::shared_ptr<asset::master::IMasterSource> source) : source_(std::move(source)) {}
  virtual ~MasterTable() = default;
  MasterTable(const MasterTable&) = delete;
  MasterTable& operator=(const MasterTable&) = delete;

  // The table type's full dotted name.
  virtual std::string_view typeName() const = 0;
  // Forgets the decoded rows; the next get_data() decodes them again.
  virtual void dropData() = 0;
  // Drops the rows and closes the source.
  void dispose() {
    dropData();
    if (source_) source_->close();
  }
  const std::shared_ptr<asset::master::IMasterSource>& source() const noexcept { return source_; }

 private:
  std::shared_ptr<asset::master::IMasterSource> source_;
};

template <class Derived, class K, class V>
class MasterTableOf : public MasterTable {
 public:
  using Data = common::ds::OrderedMap<K, V>;
  using MasterTable::MasterTable;

  std::string_view typeName() const override { return Derived::kTypeName; }
  const MasterMap<K, V>& get_data() {
    if (!_data) {
      auto root = source()->getBinary();
      if (!root) throw lang::TextError(std::string(Derived::kTypeName) + ": the master source is not open");
      _data.emplace(buildData(*root));
    }
    return *_data;
  }
  void dropData() override { _data.reset(); }

 protected:
  virtual Data buildData(asset::master::IMasterBinary& root) = 0;

 private:
  std::optional<Data> _data;
};

// A table type as the loaders name it: its full name and how to build one
// over a source.
struct MasterTableClass {
  std::string_view name;
  std::function<std::shared_ptr<MasterTable>(std::shared_ptr<asset::master::IMasterSource>)> create;

  template <class T>
  static MasterTableClass of() {
    return {T::kTypeName, [](std::shared_ptr<asset::master::IMasterSource> s) -> std::shared_ptr<MasterTable> {
              return std::make_shared<T>(std::move(s));
            }};
  }
};

}  // namespace vavuzav::master::runtime
