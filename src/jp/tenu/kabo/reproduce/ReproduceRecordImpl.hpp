#pragma once
// The recorder over one record log made with it. It refuses a Ready part
// outside the out-frame phase (a replay could not wait for it there) and
// tells the operation overlay of every part it keeps.
#include <memory>
#include <string>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceRecord.hpp"

namespace jp::tenu::kabo::reproduce {

class ReproduceRecordImpl : public ReproduceRecord {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceRecordImpl";
  static constexpr std::string_view READY_IN_FRAME =
      "準備イベントは、updateタイミングで発生してはいけません。（再現時の待機に問題が出るため）。"
      "meantimeUpdate等の関数で発生するようにしてください。";

  // A Ready part outside the out-frame phase: lang::TextError, not kept.
  void saveLog(const LogPartPtr& part) override;
  std::shared_ptr<RecordLog> getRecordLog() const override { return recordLog_; }
  std::string toString() const override { return "[ReproduceRecordImpl parts=" + std::to_string(recordLog_->getLength()) + "]"; }

 private:
  std::shared_ptr<RecordLog> recordLog_ = std::make_shared<RecordLog>();
  core::Absorb<OperationHookForReproduce> operationHook{gear};
};

}  // namespace jp::tenu::kabo::reproduce
