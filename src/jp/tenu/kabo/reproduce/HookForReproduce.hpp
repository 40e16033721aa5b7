#pragma once
// What the record/replay controller needs of the input hook: delivering one
// executed input to the game logic.
#include <string_view>

#include "jp/tenu/kabo/reproduce/Logway.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::reproduce {

class HookForReproduce {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.HookForReproduce";
  virtual ~HookForReproduce() = default;
  virtual void executeEvent(const Logway& logway, const lang::SourcePos& factorPos) = 0;
};

}  // namespace jp::tenu::kabo::reproduce
