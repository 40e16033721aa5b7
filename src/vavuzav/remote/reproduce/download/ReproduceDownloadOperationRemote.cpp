#include "vavuzav/remote/reproduce/download/ReproduceDownloadOperationRemote.hpp"

namespace vavuzav::remote::reproduce::download {

namespace {
std::optional<std::regex> battleHeaderLogEReg_;
}

const std::regex& ReproduceDownloadOperationRemote::battleHeaderLogEReg() noexcept { return *battleHeaderLogEReg_; }

std::optional<ReproduceDownloadOperationRemote::HeaderLogName> ReproduceDownloadOperationRemote::matchBattleHeaderLog(
    std::string_view fileName) {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(fileName.begin(), fileName.end(), m, battleHeaderLogEReg())) return std::nullopt;
  return HeaderLogName{m[1].str(), m[2].str()};
}

void ReproduceDownloadOperationRemote::initStatic() {
  battleHeaderLogEReg_.emplace(std::string(BATTLE_HEADER_LOG_PATTERN), std::regex::ECMAScript);
}

}  // namespace vavuzav::remote::reproduce::download
