#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"

namespace vavuzav::common::data::invoke {

namespace {
std::optional<std::regex> urlReg_;
}

const std::regex& InvokeUrlTools::urlReg() noexcept { return *urlReg_; }

std::optional<InvokeUrlTools::InvokeUrl> InvokeUrlTools::split(std::string_view url) {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(url.begin(), url.end(), m, urlReg())) return std::nullopt;
  InvokeUrl out{m[1].str(), std::nullopt};
  if (m[2].matched) out.query = m[3].str();
  return out;
}

void InvokeUrlTools::initStatic() { urlReg_.emplace(std::string(URL_PATTERN), std::regex::ECMAScript); }

}  // namespace vavuzav::common::data::invoke
