#pragma once
// The one view through which a replay reads either restore record: entry i
// is the input getPart(i), applied when the battle reaches frame
// getFrame(i), for i from 0 to getLength() - 1. The records come from
// storage and the server, so an index outside that range raises
// lang::TextError instead of reading past the log. Everything is inline:
// the type registry, below the library of this package, holds these records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/online/MultiBattleCommand.hpp"

namespace vavuzav::common::data::battle::restore {

class IBattleRestoreData {
 public:
  virtual ~IBattleRestoreData() = default;
  virtual lang::Int getLength() const = 0;
  virtual lang::Int getFrame(lang::Int index) const = 0;
  virtual online::MultiBattleCommand getPart(lang::Int index) const = 0;

 protected:
  IBattleRestoreData() = default;
  IBattleRestoreData(const IBattleRestoreData&) = default;
  IBattleRestoreData& operator=(const IBattleRestoreData&) = default;
  // The position of index in a log of size entries; lang::TextError naming
  // the record when it lies outside.
  static std::size_t checkedIndex(lang::Int index, std::size_t size, std::string_view record) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
      throw lang::TextError(std::string(record) + ": log entry " + lang::intToText(index) + " outside 0.." +
                            lang::intToText(static_cast<std::int64_t>(size)));
    }
    return static_cast<std::size_t>(index);
  }
};

}  // namespace vavuzav::common::data::battle::restore
