/*
 * Passes the view's group changes and resets on to one view asset container, which it creates and
 * shares with its gear. Loads are answered with the container's own progress. For the final count
 * it builds each group's view path list again and asks the container about every entry.
 */
#include "vavuzav/loading/ContainerViewAssets.hpp"

#include <string>
#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::loading {

namespace {

// A lookup that raises a loading-state error (an entry still loading or
// released) answers nothing loaded.
template <class F>
bool answers(F&& lookup) {
  try {
    return lookup() != nullptr;
  } catch (const error::ClientError&) {
    return false;
  }
}

}  // namespace

ContainerViewAssets::ContainerViewAssets(std::shared_ptr<const lang::Clock> clock)
    : container_(std::make_shared<asset::view::ViewAssetContainer>(std::move(clock))) {
  // Books the container as a child when the gear is prepared, which gives it the ancestors it
  // looks for its file reader in.
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) { tool.bookChild(container_); });
}

view::ViewAssetLayer::ProgressPtr ContainerViewAssets::changeGroups(const std::vector<asset::AssetGroupKind>& keep,
                                                              const std::vector<asset::group::AssetGroup>& add) {
  return container_->changeGroups(keep, add);
}

view::ViewAssetLayer::ProgressPtr ContainerViewAssets::addGroups(const std::vector<asset::group::AssetGroup>& groups) {
  return container_->addGroups(groups);
}

view::ViewAssetLayer::ProgressPtr ContainerViewAssets::addToGroup(
    const asset::AssetGroupKind& group, const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
    const std::vector<asset::AssetGroupKind>& related) {
  // The paths are built at the moment of the call, so whatever the builder is given afterwards is
  // not part of this load.
  return container_->getOrAddCache(group, related)->addGroup(paths->buildForView());
}

void ContainerViewAssets::reset(const std::vector<asset::AssetGroupKind>& keep) { container_->reset(keep); }

void ContainerViewAssets::reserveReset(const std::vector<asset::AssetGroupKind>& keep) {
  container_->reserveReset(keep);
}

std::size_t ContainerViewAssets::loaded(const std::vector<asset::group::AssetGroup>& groups) const {
  auto& c = *container_;
  // Counts list entries, not distinct assets: an image listed by two groups and loaded once adds
  // 2, which matches how GroupLoad totals the view paths.
  std::size_t n = 0;
  for (const auto& g : groups) {
    const auto view = g.builder->buildForView();
    for (const auto& p : view.spriteSheet) n += c.hasSpriteSheet(p) ? 1 : 0;
    for (const auto& p : view.animationLayout) n += c.hasAnimation(p) ? 1 : 0;
    for (const auto& p : view.bitmapFont) n += answers([&] { return c.getBitmapFont(p); }) ? 1 : 0;
    for (const auto& p : view.css) n += answers([&] { return c.getCssData(p); }) ? 1 : 0;
    for (const auto& p : view.html) n += answers([&] { return c.getHtmlData(p); }) ? 1 : 0;
    for (const auto& p : view.image) n += answers([&] { return c.getTexture(p); }) ? 1 : 0;
    // Character images are looked up as textures under their keys.
    for (const auto& key : view.characters.keys()) n += answers([&] { return c.getTexture(key); }) ? 1 : 0;
  }
  return n;
}

}  // namespace vavuzav::loading
