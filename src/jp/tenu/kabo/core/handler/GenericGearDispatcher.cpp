/*
 * Raises the 1002 error for nested executions; beforeExecute calls it before changing anything, so
 * the outer execution keeps its index and entries.
 */
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"

#include "jp/tenu/util/TenuError.hpp"

namespace jp::tenu::kabo::core::handler {

void refuseRecursiveExecution() {
  lang::SourcePos pos = lang::SourcePos::here();
  pos.className = "jp.tenu.kabo.core.handler.GenericGearDispatcher";
  pos.methodName = "beforeExecute";
  throw jp::tenu::util::TenuError(1002, "イベントの実行が再帰しています", std::move(pos));
}

}  // namespace jp::tenu::kabo::core::handler
