/*
 * Keeps the asset groups of one loading and runs their handlers at its two reports. Both reports
 * go through dispatch, which answers a ClientError by dropping the list, so when the leading
 * handlers fail the following report runs nothing until hold succeeds again.
 */
#include "vavuzav/context/loading/LoadingAssetGroups.hpp"

#include <string>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::loading {

LoadingAssetGroups::Groups LoadingAssetGroups::hold(std::string_view loading, const Resolve& resolve) {
  // Dropped before resolving, so that an error of whatever type leaves no list of the previous
  // loading behind.
  groups_ = lang::None;
  // Stored first because the warnings here and in dispatch name the loading.
  loading_ = std::string(loading);
  try {
    groups_ = lang::Some(resolve());
  } catch (const error::ClientError& e) {
    jp::tenu::util::Note({NoteTag::Asset}).warning("asset groups of the " + loading_ + " not resolved: " + e.what());
    return {};
  }
  return groups_.get();
}

void LoadingAssetGroups::leadingLoaded(asset::logic::LogicAssetContainer& container) {
  dispatch("leading", [&container](const Groups& g) { asset::AssetResolver::dispatchLeadingLogicAssetLoaded(g, container); });
}

void LoadingAssetGroups::followingLoaded(asset::logic::LogicAssetContainer& container) {
  dispatch("following", [&container](const Groups& g) { asset::AssetResolver::dispatchFollowingLogicAssetLoaded(g, container); });
}

void LoadingAssetGroups::dispatch(std::string_view phase, const std::function<void(const Groups&)>& run) {
  if (groups_.isNone()) return;
  // A handler may end the loading; the list it walks stays alive.
  const Groups groups = groups_.get();
  try {
    run(groups);
  } catch (const error::ClientError& e) {
    groups_ = lang::None;
    jp::tenu::util::Note({NoteTag::Asset})
        .warning("asset groups of the " + loading_ + " dropped: their " + std::string(phase) + " handlers failed: " +
                 e.what());
  }
}

}  // namespace vavuzav::context::loading
