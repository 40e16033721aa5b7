#pragma once
// The developer tools' view of the push section: local notifications,
// which do nothing in this client.
#include <string>
#include <string_view>

namespace vavuzav::context::lumora {

class LumoraSectionForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.LumoraSectionForOperationLogic";
  virtual ~LumoraSectionForOperationLogic() = default;
  virtual void cancelLocalNotification(const std::string& id) = 0;
  virtual void cancelAllLocalNotification() = 0;
};

}  // namespace vavuzav::context::lumora
