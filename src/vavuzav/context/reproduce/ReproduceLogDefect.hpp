#pragma once
// What stopped the reading of a stored record/replay log. A stored log is
// outside input: whatever it holds, reading stops at its first defect, the
// entries before it stay usable, and the defect names the entry.
#include <array>
#include <string>
#include <string_view>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace vavuzav::context::reproduce {

enum class ReproduceLogDefectKind {
  BadHeader,   // the text is not a stored log of a format this client reads
  Truncated,   // the text ends inside an entry (or inside the header)
  Corrupt,     // an entry's framing, checksum or content is damaged
  OutOfOrder,  // an entry that recording never writes at that place
};

struct ReproduceLogDefect {
  // The error code of a defective stored log.
  static constexpr lang::Int kErrorCode = 6003;
  // The entry index of defects of the header.
  static constexpr lang::Int kHeader = -1;

  ReproduceLogDefectKind kind;
  lang::Int entry;     // the defective entry's index, kHeader for the header
  std::string detail;  // what is wrong with it

  // "Entry 12 of the stored record/replay log is corrupt: <detail>. Replay
  // stops before it."
  std::string toString() const;
  jp::tenu::util::TenuError toError(lang::SourcePos pos = lang::SourcePos::here()) const;
  bool operator==(const ReproduceLogDefect&) const = default;
};

}  // namespace vavuzav::context::reproduce

template <>
struct lang::EnumInfo<vavuzav::context::reproduce::ReproduceLogDefectKind> {
  static constexpr std::string_view kTypeName = "vavuzav.context.reproduce.ReproduceLogDefectKind";
  static constexpr std::array<std::string_view, 4> kConstructors{"BadHeader", "Truncated", "Corrupt", "OutOfOrder"};
};
