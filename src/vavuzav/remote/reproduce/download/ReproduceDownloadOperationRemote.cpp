/*
 * Splits a header log's file name with one regex kept for the whole program. initStatic must run
 * before any match, because the accessor dereferences the optional without testing it.
 */
#include "vavuzav/remote/reproduce/download/ReproduceDownloadOperationRemote.hpp"

namespace vavuzav::remote::reproduce::download {

namespace {
std::optional<lang::Regex> battleHeaderLogEReg_;
}

const lang::Regex& ReproduceDownloadOperationRemote::battleHeaderLogEReg() noexcept { return *battleHeaderLogEReg_; }

std::optional<ReproduceDownloadOperationRemote::HeaderLogName> ReproduceDownloadOperationRemote::matchBattleHeaderLog(
    std::string_view fileName) {
  const auto m = battleHeaderLogEReg().firstMatch(fileName);
  if (!m) return std::nullopt;
  // "a+1+23_header.log" gives "a+1+23" and "a+1".
  return HeaderLogName{m->groups[1], m->groups[2]};
}

void ReproduceDownloadOperationRemote::initStatic() {
  battleHeaderLogEReg_.emplace(BATTLE_HEADER_LOG_PATTERN);
}

}  // namespace vavuzav::remote::reproduce::download
