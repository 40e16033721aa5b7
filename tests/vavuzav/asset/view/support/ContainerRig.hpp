#pragma once
// The view asset container in a small section tree over the view cache
// fixture's real file reader (ViewCacheFixture.hpp), with the tree:
//   ui/a 4x4, ui/b 6x6, ui/face 5x5     images
//   anim/two                            a parts layout of ui/a twice
//   anim/missing                        a parts layout of an image not in the tree
//   text/help                           the page "<p>help</p>"
// Its bodies are in ContainerRig.cpp, compiled once: the fixture's tree and
// reader, the section tree and the path builder, which each test file would
// compile again; the tests name the container and the groups only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::view {
class ViewAssetContainer;
}  // namespace vavuzav::asset::view
namespace velmiro::timeline {
class PlayheadTimeline;
}  // namespace velmiro::timeline

namespace vztest::viewcontainer {

// A character image of a group: its path, its size key, scale and smoothing.
struct CharacterImage {
  std::string path;
  std::string sizeKey;
  double scale = 1;
  std::string smoothing;
};

class ContainerRig {
 public:
  ContainerRig();
  ~ContainerRig();
  ContainerRig(const ContainerRig&) = delete;
  ContainerRig& operator=(const ContainerRig&) = delete;

  // The container, booked in a new section tree over the facade.
  vavuzav::asset::view::ViewAssetContainer& start();
  // Runs file events and frames until nothing is left to do.
  void pump();
  // A group whose builder lists the images, layouts and character images.
  static vavuzav::asset::group::AssetGroup group(const vavuzav::asset::AssetGroupKind& kind,
                                                 std::vector<std::string> images,
                                                 std::vector<std::string> layouts = {},
                                                 std::vector<CharacterImage> characters = {});

  // The facade's timelines and UI data, as the logic layer answers them.
  void putTimeline(const std::string& path, std::shared_ptr<velmiro::timeline::PlayheadTimeline> timeline);
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> timeline(const std::string& path) const;
  void putUiData(const std::string& key, std::shared_ptr<const vavuzav::registry::ValueTree> data);
  // The started container, and the tree let go (the container with it
  // unless held elsewhere).
  std::shared_ptr<vavuzav::asset::view::ViewAssetContainer> container() const;
  void dropTree();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The code of the client error the call raises, 0 when it raises none.
int codeOf(const std::function<void()>& call);

}  // namespace vztest::viewcontainer
