#pragma once
// The walk along the server's difference archives from a start version:
// each step leads from its original_version to its version; of two steps
// from one version the later in the list counts; the walk moves while a
// step leads on from where it stands. The download check (for the target
// version) and the archive download (for the archives to fetch) both walk
// with this one function, so the two never disagree.
//
// The server's steps should form a chain; a step that leads back to a
// version already reached would make the walk endless, so the walk stops
// there and names that version (the check refuses such an answer).
#include <cstddef>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/remote/asset/AssetDiffInfo.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDiffChain {
 public:
  struct Walk {
    // Where the walk stopped: the target version.
    ::vavuzav::remote::asset::AssetVersion end;
    // The positions in the list of the steps taken, in walking order.
    std::vector<std::size_t> steps;
    // The first version reached a second time, when the steps loop.
    lang::Option<::vavuzav::remote::asset::AssetVersion> repeated;
  };

  static Walk walk(const ::vavuzav::remote::asset::AssetVersion& start, const std::vector<::vavuzav::remote::asset::AssetDiffInfo>& diff);
  // The detail of the ResponseError that refuses a looping chain.
  static std::string loopDetail(const ::vavuzav::remote::asset::AssetVersion& repeated);
};

}  // namespace vavuzav::context::assetDownloader
