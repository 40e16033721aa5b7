#pragma once
// A layer's container in a small component tree, the way a section holds
// it: a root that offers the sections' facade and the file reader, and the
// container booked below it. The facade answers the logic assets, and the
// timelines and UI data put into it; everything else is not asked.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

// The characters' logic is only handed out by pointer here, and never asked:
// declared, not included (it brings the whole character vocabulary).
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}  // namespace vavuzav::common::data::character

namespace vztest::section {

class Facade final : public vztest::NotAskedSection {
 public:
  explicit Facade(std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets)
      : assets_(std::move(assets)) {}

  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return assets_;
  }
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> getTimeline(const std::string& path) const override {
    const auto it = timelines.find(path);
    if (it == timelines.end()) throw vavuzav::error::ClientError(8016, path + "的时间轴数据尚未加载");
    return it->second;
  }
  std::shared_ptr<const vavuzav::registry::ValueTree> getUiData(const std::string& key) const override {
    const auto it = uiData.find(key);
    if (it == uiData.end()) throw vavuzav::error::ClientError(8007, key + "的UI JSON尚未加载");
    return it->second;
  }

  std::map<std::string, std::shared_ptr<velmiro::timeline::PlayheadTimeline>> timelines;
  std::map<std::string, std::shared_ptr<const vavuzav::registry::ValueTree>> uiData;

 private:
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets_;
};

// The root over one container; disposing the tree disposes the container.
template <class Container>
class SectionTree {
 public:
  SectionTree(std::shared_ptr<Facade> facade, std::shared_ptr<vavuzav::asset::file::FileReader> reader,
              std::shared_ptr<Container> container)
      : facade(std::move(facade)), container(std::move(container)) {
    root_ = std::make_shared<Root>(*this, std::move(reader));
    root_->gearOutside().initializeTop();
  }
  ~SectionTree() {
    if (!root_->gearOutside().isDisposed()) root_->gearOutside().disposeTop();
  }
  SectionTree(const SectionTree&) = delete;
  SectionTree& operator=(const SectionTree&) = delete;
  void dispose() { root_->gearOutside().disposeTop(); }

  std::shared_ptr<Facade> facade;
  std::shared_ptr<Container> container;

 private:
  class Root final : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    Root(SectionTree& t, std::shared_ptr<vavuzav::asset::file::FileReader> reader) {
      gear.addPreparationHandler([&t, reader](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<vavuzav::context::global::GlobalLogicForSection>(t.facade);
        tool.diffuse<vavuzav::asset::file::FileReader>(reader);
        tool.bookChild(t.container);
      });
    }
    std::string toString() const override { return "[SectionTreeRoot]"; }
  };
  std::shared_ptr<Root> root_;
};

}  // namespace vztest::section
