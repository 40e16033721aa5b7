/*
 * Lets callers read a help entry and ask whether it is shown, either at a time they supply through
 * isActiveAt or at the current one through isActive, without access to the row or its period.
 */
#pragma once
// The read-only face of one help entry.
#include <string>
#include <string_view>

#include "vavuzav/common/data/help/HelpChildKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/HelpId.hpp"

namespace vavuzav::common::data::help {

class HelpDataPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.help.HelpDataPeek";
  virtual ~HelpDataPeek() = default;

  virtual const master::generated::HelpId& getId() const = 0;
  virtual const HelpChildKind& getKind() const = 0;
  virtual const std::string& getLabelKey() const = 0;
  virtual std::string getLabel() const = 0;
  virtual bool isActiveAt(time::AppTime at) const = 0;
  virtual bool isActive() const = 0;
};

}  // namespace vavuzav::common::data::help
