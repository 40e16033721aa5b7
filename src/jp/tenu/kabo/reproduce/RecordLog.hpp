#pragma once
// The log being written: every executed part, in execution order, each
// given its position as its id.
#include <memory>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogWrapper.hpp"
#include "lang/Int.hpp"

namespace jp::tenu::kabo::reproduce {

class ReplayLog;

class RecordLog : public LogWrapper {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.RecordLog";

  RecordLog() : LogWrapper(std::make_shared<List>()) {}

  // Sets the part's id to the number of parts so far, then appends it.
  void add(const LogPartPtr& part);
  lang::Int getLength() const noexcept { return static_cast<lang::Int>(list->size()); }
  // A replay log over this log's list (shared, not copied); parts appended
  // later are beyond its length.
  std::shared_ptr<ReplayLog> convertReplay() const;

 protected:
  std::string_view logTypeName() const override { return "RecordLog"; }
};

}  // namespace jp::tenu::kabo::reproduce
