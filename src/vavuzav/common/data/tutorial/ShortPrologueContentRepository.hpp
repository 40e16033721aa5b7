#pragma once
// The items of the short prologue, read once when the repository is made.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/tutorial/ShortPrologueContentKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::tutorial {

class ShortPrologueContentsTable;

class ShortPrologueContentRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.ShortPrologueContentRepository";

  explicit ShortPrologueContentRepository(const master::runtime::ILogicAssetContainer& logicAssets);

  // 8601 for an id the table lacks.
  ShortPrologueContentKind getContent(lang::Int id) const;
  // Every id, in table order.
  std::vector<lang::Int> getAllIds() const;

 private:
  std::shared_ptr<ShortPrologueContentsTable> table_;
};

}  // namespace vavuzav::common::data::tutorial
