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
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

// The characters' logic is only handed out by pointer here, and never asked:
// declared, not included (it brings the whole character vocabulary).
namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}  // namespace vavuzav::common::data::character

namespace vztest::section {

class Facade final : public vavuzav::context::global::GlobalLogicForSection {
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

  vavuzav::common::data::config::ConfigLogic getConfig() const override { notAsked("getConfig"); }
  vavuzav::common::time::AppTime getTime() override { notAsked("getTime"); }
  lang::Option<vavuzav::common::time::AppTime> getOptionTime() override { notAsked("getOptionTime"); }
  double getElapsedTime() override { notAsked("getElapsedTime"); }
  bool isApplicationActive() const override { notAsked("isApplicationActive"); }
  bool isDuringTutorial() const override { notAsked("isDuringTutorial"); }
  bool isGlobalLoaded() const override { notAsked("isGlobalLoaded"); }
  bool isAfterTutorialGlobalLoaded() const override { notAsked("isAfterTutorialGlobalLoaded"); }
  bool needsDownloadAsset() const override { notAsked("needsDownloadAsset"); }
  std::unique_ptr<vavuzav::context::global::ApplicationOptionPeek> getApplicationOption() override {
    notAsked("getApplicationOption");
  }
  const vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override {
    notAsked("getBattleDebugSettings");
  }
  vavuzav::common::geom::Rectangle getMaxRect() const override { notAsked("getMaxRect"); }
  vavuzav::common::geom::Rectangle getSafeArea() const override { notAsked("getSafeArea"); }
  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override { notAsked("getPlayer"); }
  std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> getAllCharacters()
      const override {
    notAsked("getAllCharacters");
  }
  std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic> getGeneralCharacter(lang::Int) const override {
    notAsked("getGeneralCharacter");
  }
  vavuzav::common::data::character::parameter::RaceLogic getRace(const std::string&) const override {
    notAsked("getRace");
  }
  vavuzav::common::data::character::parameter::CharacterTagLogic getCharacterTag(const std::string&) const override {
    notAsked("getCharacterTag");
  }
  vavuzav::common::data::item::ItemLogic getItem(lang::Int) const override { notAsked("getItem"); }
  std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> getEventRepository() override {
    notAsked("getEventRepository");
  }
  std::shared_ptr<vavuzav::common::data::mission::repository::MissionRepository> getMissionRepository() override {
    notAsked("getMissionRepository");
  }
  std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override {
    notAsked("getGachaRepository");
  }
  std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override {
    notAsked("getBoxGachaRepository");
  }
  std::shared_ptr<vavuzav::common::data::shop::ShopProductRepository> getShopProductRepository() const override {
    notAsked("getShopProductRepository");
  }
  std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> getGrowthFund() const override {
    notAsked("getGrowthFund");
  }
  std::shared_ptr<vavuzav::common::data::notification::NotificationPeek> getNotification(lang::Int) const override {
    notAsked("getNotification");
  }

  std::map<std::string, std::shared_ptr<velmiro::timeline::PlayheadTimeline>> timelines;
  std::map<std::string, std::shared_ptr<const vavuzav::registry::ValueTree>> uiData;

 private:
  [[noreturn]] static void notAsked(const std::string& what) { throw lang::TextError("not asked: " + what); }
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
