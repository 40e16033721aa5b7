#pragma once
// A stored record/replay log handed to the client at start (or by the
// debug restart): the start turns it into a record log and replays it from
// its first entry. The parameters are positional in the stored form.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Enum.hpp"
#include "lang/Option.hpp"
#include "lang/Tie.hpp"

namespace vavuzav::context::reproduce {

namespace ReproduceLogEntry_ {
struct ReproduceLog {
  std::string text0;
  std::string text1;
  // A member template, as the generated payloads' (lang/Tie.hpp): the tuple
  // is made only where a file calls it, not in every includer.
  template <class Use = void>
  auto tie() const { return lang::tieOf<Use>(text0, text1); }
  bool operator==(const ReproduceLog&) const = default;
};
struct BattleLog {
  std::string text0;
  std::string text1;
  std::string text2;
  lang::Option<std::vector<std::uint8_t>> bytes;
  template <class Use = void>
  auto tie() const { return lang::tieOf<Use>(text0, text1, text2, bytes); }
  bool operator==(const BattleLog&) const = default;
};
}  // namespace ReproduceLogEntry_

struct ReproduceLogEntry : lang::Enum<ReproduceLogEntry_::ReproduceLog, ReproduceLogEntry_::BattleLog> {
  using Enum::Enum;
  using ReproduceLog = ReproduceLogEntry_::ReproduceLog;
  using BattleLog = ReproduceLogEntry_::BattleLog;
  static constexpr std::string_view kTypeName = "vavuzav.context.reproduce.ReproduceLogEntry";
  static constexpr std::array<std::string_view, 2> kConstructors{"ReproduceLog", "BattleLog"};
};

}  // namespace vavuzav::context::reproduce
