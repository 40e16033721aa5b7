#pragma once
// File names in a downloaded replay log: the header log of a battle log is
// named after the battle log, a "+", digits and "_header.log". The part
// before the suffix is matched greedily, so the suffix is the last "+" with
// digits before "_header.log".
#include <optional>
#include <string>
#include <string_view>

#include "lang/Regex.hpp"

namespace vavuzav::remote::reproduce::download {

struct ReproduceDownloadOperationRemote {
  static constexpr std::string_view kTypeName = "vavuzav.remote.reproduce.download.ReproduceDownloadOperationRemote";
  static constexpr std::string_view BATTLE_HEADER_LOG_PATTERN = R"(^((.*)\+[0-9]+)_header\.log$)";

  struct HeaderLogName {
    std::string battleLogName;  // group 1: the name without "_header.log"
    std::string baseName;       // group 2: that name without "+" and digits
    bool operator==(const HeaderLogName&) const = default;
  };

  // Built by the start-up routine.
  static const lang::Regex& battleHeaderLogEReg() noexcept;
  static std::optional<HeaderLogName> matchBattleHeaderLog(std::string_view fileName);
  static void initStatic();
};

}  // namespace vavuzav::remote::reproduce::download
