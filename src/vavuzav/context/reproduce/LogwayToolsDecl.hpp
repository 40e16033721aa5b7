#pragma once
// LogwayTools over the logged inputs' declaration alone, for files that
// only hand a logway's value on (the recorder writing it, the controller
// asking which inputs a replay executes live). A file that makes a
// LogwayKind, or passes one where a Logway is asked for, includes
// LogwayTools.hpp.
#include <string_view>

#include "jp/tenu/kabo/reproduce/Logway.hpp"
#include "jp/tenu/kabo/reproduce/LogwayKindFwd.hpp"

namespace vavuzav::context::reproduce {

struct LogwayTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.reproduce.LogwayTools";

  // Kind, equality, sameness and text form of LogwayKind values.
  static const jp::tenu::kabo::reproduce::Logway::Type& type();
  // The game's value a logway holds; a logway of another type is the
  // misuse error.
  static const jp::tenu::kabo::reproduce::LogwayKind& kindOf(const jp::tenu::kabo::reproduce::Logway& logway);
  // The live inputs a replay still executes: developer commands
  // (ReproduceDebugInput.hpp). The composition root's controller is given
  // it; see AdvancedReproduce.
  static bool liveDuringReplay(const jp::tenu::kabo::reproduce::Logway& logway);
};

}  // namespace vavuzav::context::reproduce
