#pragma once
// The facade as the server client sees it: what the sections see, and the
// logic status with the data loaded from the server.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::context::reproduce {
struct LogicStatus;
}
namespace vavuzav::common::data::save {
struct LoadedData;
}
namespace vavuzav::common::data::payment {
class PaymentLogic;
}

namespace vavuzav::context::global {

class GlobalLogicForRemote : public GlobalLogicForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForRemote";

  virtual const lang::Option<common::data::save::LoadedData>& getLoadedData() const = 0;
  virtual reproduce::LogicStatus& getLogicStatus() = 0;
  virtual std::shared_ptr<common::data::payment::PaymentLogic> get_payment() = 0;
};

}  // namespace vavuzav::context::global
