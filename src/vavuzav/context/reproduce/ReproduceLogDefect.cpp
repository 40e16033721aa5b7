/*
 * Turns a defect found in a stored log into a sentence for people and wraps that sentence in an
 * error with the fixed code. The wording depends on whether the defect lies in the header or in a
 * numbered entry.
 */
#include "vavuzav/context/reproduce/ReproduceLogDefect.hpp"

#include <utility>

#include "lang/NumberText.hpp"

namespace vavuzav::context::reproduce {

namespace {
std::string_view kindText(ReproduceLogDefectKind kind) {
  switch (kind) {
    case ReproduceLogDefectKind::BadHeader:
      return "has no valid header";
    case ReproduceLogDefectKind::Truncated:
      return "is cut short";
    case ReproduceLogDefectKind::Corrupt:
      return "is corrupt";
    case ReproduceLogDefectKind::OutOfOrder:
      return "is out of order";
  }
  // Reached only by a value that is none of the enumerators.
  return "is defective";
}
}  // namespace

std::string ReproduceLogDefect::toString() const {
  std::string out;
  // kHeader is -1, not a real index, so the header's sentence leaves the number out.
  if (entry == kHeader) {
    out = "The stored record/replay log ";
    out += kind == ReproduceLogDefectKind::Truncated ? std::string_view("is cut short inside its header")
                                                      : kindText(kind);
  } else {
    out = "Entry " + lang::intToText(entry) + " of the stored record/replay log ";
    out += kindText(kind);
  }
  // The detail may be empty, as for a header cut in mid-text; the colon is then dropped with it.
  if (!detail.empty()) out += ": " + detail;
  out += entry == kHeader ? ". Nothing of it is replayed." : ". Replay stops before it.";
  return out;
}

jp::tenu::util::TenuError ReproduceLogDefect::toError(lang::SourcePos pos) const {
  return jp::tenu::util::TenuError(kErrorCode, toString(), std::move(pos));
}

}  // namespace vavuzav::context::reproduce
