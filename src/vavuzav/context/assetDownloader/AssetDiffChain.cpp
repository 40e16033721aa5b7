/*
 * Indexes the steps by the version they start from, then follows them from the start version until
 * none leads on or a version comes up again.
 */
#include "vavuzav/context/assetDownloader/AssetDiffChain.hpp"

#include <map>
#include <set>

namespace vavuzav::context::assetDownloader {

AssetDiffChain::Walk AssetDiffChain::walk(const ::vavuzav::remote::asset::AssetVersion& start,
                                          const std::vector<::vavuzav::remote::asset::AssetDiffInfo>& diff) {
  std::map<std::string, std::size_t> from;
  for (std::size_t i = 0; i < diff.size(); ++i) from[diff[i].original_version.value] = i;
  Walk w{start, {}, lang::None};
  std::set<std::string> reached{start.value};
  for (auto it = from.find(w.end.value); it != from.end(); it = from.find(w.end.value)) {
    w.steps.push_back(it->second);
    w.end = diff[it->second].version;
    // With steps A to B and B to A and start A, the second step reaches A again: both steps are
    // listed, and end and repeated are both A.
    if (!reached.insert(w.end.value).second) {
      w.repeated = lang::Some(w.end);
      break;
    }
  }
  return w;
}

std::string AssetDiffChain::loopDetail(const ::vavuzav::remote::asset::AssetVersion& repeated) {
  return "応答の差分Assetが循環しています: " + repeated.value;
}

}  // namespace vavuzav::context::assetDownloader
