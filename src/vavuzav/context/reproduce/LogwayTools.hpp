#pragma once
// The game's logged inputs and snapshots (LogwayKind, the record log's
// schema type) as the record/replay controller holds them: an opaque
// jp::tenu::kabo::reproduce::Logway whose table is given here, under the
// type's registry key. Including this header lets a LogwayKind (or one of
// its constructors) go wherever a Logway is asked for.
//
//   reproduce.notifyLog(LogwayKind::Instant{record});
//   const LogwayKind& k = LogwayTools::kindOf(part.logway);
#include <type_traits>

#include "jp/tenu/kabo/reproduce/Logway.hpp"
#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/context/reproduce/LogwayToolsDecl.hpp"

namespace jp::tenu::kabo::reproduce {

template <class T>
  requires std::is_convertible_v<T, LogwayKind>
struct LogwayTypeOf<T> {
  using Value = LogwayKind;
  static const Logway::Type& get() { return ::vavuzav::context::reproduce::LogwayTools::type(); }
};

}  // namespace jp::tenu::kabo::reproduce
