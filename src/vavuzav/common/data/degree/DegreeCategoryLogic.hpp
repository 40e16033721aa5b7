/*
 * Looks up a title category's row once, at construction, and serves its name from there. The row
 * is held by shared pointer, so the object does not need to keep the asset container.
 */
#pragma once
// One title category (8601 for an id the table lacks).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/degree/DegreeCategoryPeek.hpp"
#include "vavuzav/common/data/degree/DegreeTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::degree {

class DegreeCategoryLogic final : public DegreeCategoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.degree.DegreeCategoryLogic";

  // Inside the initialisers id means the parameter, so the lookup does not depend on the order of
  // the members.
  DegreeCategoryLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : id(id), values(logicAssets->getMasterTable<DegreeCategoryTable>()->get_data().get(id)) {}

  // The reference points into the shared row; copy the name if it must outlive the holders of that
  // row.
  const std::string& get_name() const override { return values->name; }

  lang::Int id;
  std::shared_ptr<const DegreeCategoryValues> values;
};

}  // namespace vavuzav::common::data::degree
