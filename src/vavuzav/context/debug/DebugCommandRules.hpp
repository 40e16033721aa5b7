#pragma once
// The arithmetic of the developer commands, apart from the requests: which
// commands wait for data, the quest ids that stand for whole chapters, the
// rank split of a fractional rank and the experience of a fractional level.
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"

namespace vavuzav::context::debug {

class DebugCommandRules {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.DebugCommandRules";

  // What a command of GlobalDebugInput (by constructor index) waits for:
  // the loaded data (D) and the global load that follows the tutorial (T).
  struct Needs {
    bool loadedData = false;
    bool afterTutorialGlobalLoad = false;
  };
  static Needs needsOf(std::size_t constructorIndex);

  // (chapter x 1000 + 999) x 1000 + 999 in 32-bit integers (wrapping).
  static lang::Int lastQuestOfChapter(lang::Int chapter);

  // A fractional rank as the whole rank (the tolerant floor) and the rest.
  static std::pair<lang::Int, double> splitRank(double rank);

  // The experience that puts a character at the fractional level `level`.
  // `lowestExperience` gives the lowest experience of a level;
  // `maxLevelCap` is the cap with every over-limit step and
  // `currentMaxExperience` the highest experience of the current cap,
  // which bounds the result unless `uncapped`. A negative result raises
  // ClientError 2269.
  struct CharacterLevels {
    lang::Int maxLevelCap = 0;
    lang::Int currentMaxExperience = 0;
    std::function<lang::Int(lang::Int)> lowestExperience;
  };
  static lang::Int experienceAtLevel(double level, bool uncapped, const CharacterLevels& character);
};

}  // namespace vavuzav::context::debug
