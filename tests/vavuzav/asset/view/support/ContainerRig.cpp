/*
 * Builds the test world for a view asset container: the constructor fills an asset tree, start()
 * hangs a new container and a facade below a section root, and pump() then carries file reads and
 * delayed calls forward. The timeline, UI data and container helpers go through the started tree,
 * so they need start() first.
 */
#include "ContainerRig.hpp"

#include <utility>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"
#include "vavuzav/asset/view/support/SectionTree.hpp"
#include "vavuzav/asset/view/support/ViewCacheFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vztest::viewcontainer {

namespace {

using vavuzav::registry::ValueTree;

// A parts layout that asks for `copies` copies of each image.
ValueTree layout(const std::vector<std::string>& images, lang::Int copies) {
  // The two lists run in parallel, one count per image at the same index: layout({"ui/a"}, 2)
  // gives "a" = [2] and "i" = [{"p": "ui/a"}].
  std::vector<ValueTree> counts, list;
  for (const std::string& i : images) {
    counts.push_back(ValueTree::number(static_cast<double>(copies)));
    list.push_back(ValueTree::object({{"p", ValueTree::text(i)}}));
  }
  const auto n = [](double v) { return ValueTree::number(v); };
  return ValueTree::object(
      {{"s", n(1)},
       {"a", ValueTree::array(std::move(counts))},
       {"o", ValueTree::array({})},
       {"t", ValueTree::array({ValueTree::object(
                 {{"a", n(4096)}, {"b", n(0)}, {"c", n(0)}, {"d", n(4096)}, {"x", n(0)}, {"y", n(0)}})})},
       {"c", ValueTree::array({})},
       {"i", ValueTree::array(std::move(list))},
       {"m", ValueTree::array({})},
       {"g", ValueTree::array({ValueTree::object({{"s", ValueTree::array({})}, {"t", n(1)}})})}});
}

}  // namespace

using vavuzav::asset::view::ViewAssetContainer;

// The section tree is a member of the derived struct, so it is destroyed before the fixture's
// reader and assets that it uses.
struct ContainerRig::Parts : vztest::viewcache::ViewCacheFixture {
  std::unique_ptr<vztest::section::SectionTree<ViewAssetContainer>> tree;
};

ContainerRig::ContainerRig() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  // All contents go in here, before start(), because asking for the reader finishes the tree.
  p.add(vztest::viewcache::png("ui/a", 4, 4, 0x11000000u));
  p.add(vztest::viewcache::png("ui/b", 6, 6, 0x22000000u));
  p.add(vztest::viewcache::png("ui/face", 5, 5, 0x33000000u));
  p.add(vztest::viewcache::data("anim/two", ".parts", layout({"ui/a"}, 2)));
  p.add(vztest::viewcache::data("anim/missing", ".parts", layout({"ui/none"}, 1)));
  p.add(vztest::viewcache::text("text/help", ".html", "<p>help</p>"));
}

// Defaulted here, where Parts is complete; unique_ptr could not delete it from the header's
// forward declaration.
ContainerRig::~ContainerRig() = default;

ViewAssetContainer& ContainerRig::start() {
  Parts& p = *parts_;
  // The facade's pointer to the assets owns nothing: it aliases an empty shared_ptr, so Parts must
  // outlive every use of the assets through it.
  auto facade = std::make_shared<vztest::section::Facade>(
      std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer>(std::shared_ptr<void>(), &p.assets));
  p.tree = std::make_unique<vztest::section::SectionTree<ViewAssetContainer>>(
      facade, p.reader(), std::make_shared<ViewAssetContainer>(p.clock));
  return *p.tree->container;
}

void ContainerRig::pump() { parts_->pump(); }

vavuzav::asset::group::AssetGroup ContainerRig::group(const vavuzav::asset::AssetGroupKind& kind,
                                                      std::vector<std::string> images,
                                                      std::vector<std::string> layouts,
                                                      std::vector<CharacterImage> characters) {
  auto b = std::make_shared<vavuzav::asset::group::AssetPathCollectionBuilder>();
  for (const auto& i : images) b->addImage(i);
  for (const auto& l : layouts) b->addAnimationLayout(l);
  for (const auto& c : characters) b->addCharacter(c.path, c.sizeKey, c.scale, c.smoothing);
  return {kind, b};
}

void ContainerRig::putTimeline(const std::string& path, std::shared_ptr<velmiro::timeline::PlayheadTimeline> timeline) {
  parts_->tree->facade->timelines[path] = std::move(timeline);
}
std::shared_ptr<velmiro::timeline::PlayheadTimeline> ContainerRig::timeline(const std::string& path) const {
  // A path never put throws std::out_of_range here, while the facade's own lookup raises
  // ClientError 8016.
  return parts_->tree->facade->timelines.at(path);
}
void ContainerRig::putUiData(const std::string& key, std::shared_ptr<const vavuzav::registry::ValueTree> data) {
  parts_->tree->facade->uiData[key] = std::move(data);
}
std::shared_ptr<ViewAssetContainer> ContainerRig::container() const { return parts_->tree->container; }
// Disposes the root if that has not happened yet and gives up the rig's hold on the container; the
// reader stays with the fixture, so pump() still works afterwards.
void ContainerRig::dropTree() { parts_->tree.reset(); }

// The qualified name matters: a bare codeOf(call) would pick this very function and recurse.
int codeOf(const std::function<void()>& call) { return vztest::viewcache::codeOf(call); }

}  // namespace vztest::viewcontainer
