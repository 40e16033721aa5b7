#pragma once
// The recorder: a node of the controller that keeps the current record log.
#include <memory>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"

namespace jp::tenu::kabo::reproduce {

class ReproduceRecord : public core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceRecord";
  virtual void saveLog(const LogPartPtr& part) = 0;
  virtual std::shared_ptr<RecordLog> getRecordLog() const = 0;
};

}  // namespace jp::tenu::kabo::reproduce
