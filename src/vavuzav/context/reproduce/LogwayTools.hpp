#pragma once
// The game's logged inputs and snapshots (LogwayKind, the record log's
// schema type) as the record/replay controller holds them: an opaque
// jp::tenu::kabo::reproduce::Logway whose table is given here, under the
// type's registry key. Including this header lets a LogwayKind (or one of
// its constructors) go wherever a Logway is asked for.
//
//   reproduce.notifyLog(LogwayKind::Instant{record});
//   const LogwayKind& k = LogwayTools::kindOf(part.logway);
#include <string_view>
#include <type_traits>

#include "jp/tenu/kabo/reproduce/Logway.hpp"
#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"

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

namespace jp::tenu::kabo::reproduce {

template <class T>
  requires std::is_convertible_v<T, LogwayKind>
struct LogwayTypeOf<T> {
  using Value = LogwayKind;
  static const Logway::Type& get() { return ::vavuzav::context::reproduce::LogwayTools::type(); }
};

}  // namespace jp::tenu::kabo::reproduce
