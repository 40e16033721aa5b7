#pragma once
// One help entry: a list of further entries or a rich-text page, with its
// label and the period in which it is shown (whole seconds, both bounds
// included, a missing bound open).
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/help/HelpChildKind.hpp"
#include "vavuzav/common/data/help/HelpDataPeek.hpp"
#include "vavuzav/common/data/help/HelpValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/HelpId.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}

namespace vavuzav::common::data::help {

class HelpDataLogic final : public HelpDataPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.help.HelpDataLogic";

  HelpDataLogic(master::generated::HelpId id, std::shared_ptr<const HelpValues> values,
                std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  const master::generated::HelpId& getId() const override { return id_; }
  const HelpChildKind& getKind() const override { return values_->child_kind; }
  const std::string& getLabelKey() const override { return values_->label_string_id; }
  // 8601 for a key missing from the UI strings.
  std::string getLabel() const override;
  bool isActiveAt(time::AppTime at) const override;
  // At the facade's current time; its error when the logic has none.
  bool isActive() const override;

 private:
  master::generated::HelpId id_;
  std::shared_ptr<const HelpValues> values_;
  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_;
};

}  // namespace vavuzav::common::data::help
