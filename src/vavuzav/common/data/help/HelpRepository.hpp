#pragma once
// The help tree over the help table, read once when built: the entries
// under a parent that are shown now (only each entry's own period counts),
// and any one entry by id. Built anew for every request.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/help/HelpDataLogic.hpp"
#include "vavuzav/common/data/help/HelpTables.hpp"
#include "vavuzav/master/generated/HelpId.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}

namespace vavuzav::common::data::help {

class HelpRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.help.HelpRepository";
  // An id the table lacks.
  static constexpr lang::Int NOT_FOUND = 3433;

  explicit HelpRepository(std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // None: the top level. In table order.
  std::vector<HelpDataLogic> getChildren(const lang::Option<master::generated::HelpId>& parent) const;
  // Shown now or not; 3433 naming the id when the table lacks it.
  HelpDataLogic get(const master::generated::HelpId& id) const;

 private:
  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_;
  std::shared_ptr<HelpTable> table_;
};

}  // namespace vavuzav::common::data::help
