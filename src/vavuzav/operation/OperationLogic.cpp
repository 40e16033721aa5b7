#include "vavuzav/operation/OperationLogic.hpp"

#include "jp/tenu/kabo/core/Gear.hpp"

namespace vavuzav::operation {

OperationLogic::OperationLogic(LogLines* logLines) : logLines_(logLines) {
  if (logLines_ == nullptr) return;
  listener_ = logLines_->add([this](const std::string& line) {
    if (messages_.size() == kRecentMessages) messages_.pop_front();
    messages_.push_back(line);
  });
  gear.disposeTask([this] { stopListening(); });
}

// A logic never disposed (a start that failed before the tree was made)
// stops listening all the same.
OperationLogic::~OperationLogic() { stopListening(); }

void OperationLogic::stopListening() {
  if (!listener_) return;
  logLines_->remove(listener_);
  listener_ = nullptr;
}

}  // namespace vavuzav::operation
