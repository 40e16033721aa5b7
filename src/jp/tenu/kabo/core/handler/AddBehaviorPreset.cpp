/*
 * Builds the 1001 error for a second entry, overwriting the position's class and method so that
 * the report names the preset rather than this helper.
 */
#include "jp/tenu/kabo/core/handler/AddBehaviorPreset.hpp"

#include "jp/tenu/util/TenuError.hpp"

namespace jp::tenu::kabo::core::handler {

void refuseSecondEntry(const std::string& listText, const std::string& entryText) {
  lang::SourcePos pos = lang::SourcePos::here();
  pos.className = "jp.tenu.kabo.core.handler.AddBehaviorPreset";
  pos.methodName = "error";
  throw jp::tenu::util::TenuError(1001, "このタスクは複数登録出来ません" + listText + " " + entryText, std::move(pos));
}

}  // namespace jp::tenu::kabo::core::handler
