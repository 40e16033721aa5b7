/*
 * Compiles the container template for the client's group kinds and joins it to the component tree
 * and the loading interface. The constructor gives the template its reader, clock, settings and
 * rules about kinds, and ties its disposal to the gear. The loading operations pass straight to
 * the template, and the faces hand out the same object under its base types.
 */
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"

#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerFaces.hpp"

namespace vavuzav::asset::logic {

// Pairs with the extern declaration in the header, which stops including files from instantiating
// the template themselves; without this line its members would be missing at link time.
template class BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

namespace {
LogicAssetContainer::Wiring wiring(std::shared_ptr<LogicFileReader> fileReader, std::shared_ptr<const lang::Clock> clock,
                                   LogicAssetSettings settings) {
  LogicAssetContainer::Wiring w;
  w.fileReader = std::move(fileReader);
  w.clock = std::move(clock);
  // The template takes the kind type as a parameter, so what it asks about a kind comes in through
  // these three functions.
  w.isGlobalGroup = &AssetGroupKindTools::isGlobalGroup;
  w.isAfterGlobal = &AssetGroupKindTools::isAfterGlobal;
  w.equals = &AssetGroupKindTools::equals;
  w.settings = std::move(settings);
  return w;
}
}  // namespace

LogicAssetContainer::LogicAssetContainer(std::shared_ptr<LogicFileReader> fileReader,
                                         std::shared_ptr<const lang::Clock> clock, LogicAssetSettings settings)
    : Basic(wiring(std::move(fileReader), std::move(clock), std::move(settings))) {
  // The task holds a plain pointer: a shared one cannot be had inside a constructor, and one kept
  // in the container's own gear would keep the container alive.
  gear.disposeTask([this] { dispose(); });
}

// The methods of one base do not override the pure virtual ones of another, so each operation is
// forwarded by hand. The Basic:: prefix is needed: without it each method would call itself.
void LogicAssetContainer::reset(const std::vector<AssetGroupKind>& keep) { Basic::reset(keep); }
void LogicAssetContainer::initialize() { Basic::initialize(); }
auto LogicAssetContainer::changeLeadingGroups(const std::vector<AssetGroupKind>& keep,
                                              const std::vector<group::AssetGroup>& add) -> Progress {
  return Basic::changeLeadingGroups(keep, add);
}
auto LogicAssetContainer::changeFollowingGroups(const std::vector<AssetGroupKind>& keep,
                                                const std::vector<group::AssetGroup>& add) -> Progress {
  return Basic::changeFollowingGroups(keep, add);
}
auto LogicAssetContainer::addLeadingGroups(const std::vector<group::AssetGroup>& groups) -> Progress {
  return Basic::addLeadingGroups(groups);
}
auto LogicAssetContainer::addFollowingGroups(const std::vector<group::AssetGroup>& groups) -> Progress {
  return Basic::addFollowingGroups(groups);
}
// Takes the kind and its builder separately instead of a group, and the caller lists the kinds to
// share with.
auto LogicAssetContainer::addLeadingGroupsAt(const AssetGroupKind& kind,
                                             const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                             const std::vector<AssetGroupKind>& shareWith) -> Progress {
  return Basic::addLeadingGroupsAt(kind, builder, shareWith);
}
auto LogicAssetContainer::addFollowingGroupsAt(const AssetGroupKind& kind,
                                               const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                               const std::vector<AssetGroupKind>& shareWith) -> Progress {
  return Basic::addFollowingGroupsAt(kind, builder, shareWith);
}

// These conversions need the complete class, which callers holding it by declaration lack. The
// result shares ownership with the argument, and null stays null.
std::shared_ptr<jp::tenu::kabo::core::GearHolder> LogicAssetContainerFaces::holder(
    const std::shared_ptr<LogicAssetContainer>& container) {
  return container;
}

// The loading interface inherits this base virtually; the conversion compiles only while the
// container has a single such base.
std::shared_ptr<::vavuzav::master::runtime::ILogicAssetContainer> LogicAssetContainerFaces::logicAssets(
    const std::shared_ptr<LogicAssetContainer>& container) {
  return container;
}

std::shared_ptr<LogicAssetContainerForLoading> LogicAssetContainerFaces::forLoading(
    const std::shared_ptr<LogicAssetContainer>& container) {
  return container;
}

}  // namespace vavuzav::asset::logic
