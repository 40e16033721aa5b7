/*
 * Starts the initial and the global loading as GroupLoads and turns their reports into inputs on
 * the entrance each was given. The initial loading starts at once, whereas the global one is
 * driven through an `Order`: `skipLogin` stores the groups and asks to start, and `startLoading`
 * then loads what was stored. Both share one asset container and the view and sound layers, and
 * the section owns the running loads. Loads and orders point back to it only weakly.
 */
#include "vavuzav/loading/ProductionLoading.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/error/DisplayableError.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/loading/global/GlobalLoadingInput.hpp"

namespace vavuzav::loading {

namespace {

jp::tenu::util::Note note() { return jp::tenu::util::Note({NoteTag::Asset}); }

}  // namespace

// The handle by which the root logic drives the global loading. It keeps no groups itself; they
// live in the section, so a later `skipLogin` replaces what `startLoading` will load.
class ProductionLoading::Order final : public context::loading::GlobalLoadingOrder {
  using Input = global::GlobalLoadingInput;

 public:
  Order(const std::shared_ptr<ProductionLoading>& section, context::input::HookEntrancePtr<Input> entrance)
      : section_(section), entrance_(std::move(entrance)) {}
  void skipLogin(const Kinds& kinds, const Groups& groups) override {
    const auto section = section_.lock();
    if (!section) return;
    // Stored before StartLoading is raised, because the receiver may call `startLoading` straight
    // away and that reads them.
    section->globalGroups_ = kinds;
    section->globalResolved_ = groups;
    entrance_->ready(Input::StartLoading{});
  }
  void startLoading() override {
    const auto section = section_.lock();
    if (!section) return;
    // A load still running is dropped first, so its late completion can neither report nor clear
    // the pointer to its successor.
    if (section->globalLoad_) section->globalLoad_->drop();
    std::weak_ptr<ProductionLoading> weak = section;
    // The reports capture a copy of the entrance instead of the order, so the order may be
    // released while the load runs.
    auto entrance = entrance_;
    GroupLoad::Reports reports;
    reports.leadingLoaded = [entrance](GroupLoad::Next next) {
      // `next` goes along as the handler of the input, which is what holds the following phase
      // back until the report has been taken.
      entrance->readyWithHandler(Input::LeadingLogicAssetLoaded{}, std::move(next));
    };
    reports.followingLoaded = [entrance](GroupLoad::Next next) {
      entrance->readyWithHandler(Input::FollowingLogicAssetLoaded{}, std::move(next));
    };
    reports.complete = [entrance, weak](const GroupLoad::Counts& counts) {
      if (const auto s = weak.lock()) {
        s->globalLoaded_ = lang::Some(counts);
        // Cleared before Complete is raised, so that a loading started in answer to Complete is
        // not wiped out afterwards.
        s->globalLoad_ = nullptr;
      }
      note().log("global loading complete: " + counts.text());
      entrance->ready(Input::Complete{});
    };
    reports.failed = [entrance](const error::ClientError& e) {
      const std::string text = e.what();
      // The same text fills both arguments. The load goes on after this, so an Error can be
      // followed by the remaining reports and Complete.
      entrance->ready(Input::Error{std::make_shared<common::error::DisplayableError>(text, text)});
    };
    // Stored before `start`, since reads from memory can finish the whole load inside that call;
    // storing it later would keep a finished load as the running one.
    section->globalLoad_ = std::make_shared<GroupLoad>(section->container(), section->globalGroups_,
                                                       section->globalResolved_, std::move(reports), section->layers());
    section->globalLoad_->start();
  }

 private:
  // An order held past the section's disposal reports nothing.
  std::weak_ptr<ProductionLoading> section_;
  context::input::HookEntrancePtr<Input> entrance_;
};

asset::logic::LogicAssetContainerForLoading& ProductionLoading::container() {
  if (!initialized_) {
    asset->initialize();
    // Set only after `initialize` has returned, so if it throws, the next loading tries again.
    initialized_ = true;
  }
  return *asset;
}

// A load outliving the section (its reads held by a progress) reaches
// neither layer.
GroupLoad::Layers ProductionLoading::layers() {
  // The section owns the load and the load owns these functions; a shared pointer here would close
  // a cycle and keep the section alive.
  std::weak_ptr<ProductionLoading> weak = std::static_pointer_cast<ProductionLoading>(shared_from_this());
  using Progress = GroupLoad::Progress;
  GroupLoad::Layers l;
  l.view.change = [weak](const Kinds& keep, const Groups& add) -> Progress {
    const auto s = weak.lock();
    // With the section gone, an empty progress stands in for the change, so the phase has nothing
    // to wait for.
    return s ? s->view->changeAssetGroups(keep, add) : common::progress::ProgressManager::createEmpty();
  };
  l.view.loaded = [weak](const Groups& groups) -> std::size_t {
    const auto s = weak.lock();
    return s ? s->view->loadedAssets(groups) : 0;
  };
  l.sound.change = [weak](const Kinds& keep, const Groups& add) -> Progress {
    const auto s = weak.lock();
    return s ? s->sound->changeAssetGroups(keep, add) : common::progress::ProgressManager::createEmpty();
  };
  l.sound.loaded = [weak](const Groups& groups) -> std::size_t {
    const auto s = weak.lock();
    return s ? s->sound->loadedAssets(groups) : 0;
  };
  return l;
}

void ProductionLoading::startInitalLoad(const context::input::HookEntrancePtr<initial::InitialLoadingInput>& entrance,
                                        const Kinds& kinds, const Groups& groups) {
  using initial::InitialLoadingInput;
  // Kept for the accessors only; the load gets its own copies below, unlike the global loading,
  // which starts from the stored ones.
  initialGroups_ = kinds;
  initialResolved_ = groups;
  // A repeated call replaces the running load, and the dropped one reports nothing more.
  if (initialLoad_) initialLoad_->drop();
  std::weak_ptr<ProductionLoading> weak = std::static_pointer_cast<ProductionLoading>(shared_from_this());
  GroupLoad::Reports reports;
  reports.leadingLoaded = [entrance](GroupLoad::Next next) {
    entrance->readyWithHandler(InitialLoadingInput::LeadingLogicAssetLoaded, std::move(next));
  };
  reports.followingLoaded = [entrance](GroupLoad::Next next) {
    entrance->readyWithHandler(InitialLoadingInput::FollowingLogicAssetLoaded, std::move(next));
  };
  reports.complete = [entrance, weak](const GroupLoad::Counts& counts) {
    if (const auto s = weak.lock()) {
      // The counts are stored before Complete is raised, so whoever handles it can already read
      // them through `initialLoaded()`.
      s->initialLoaded_ = lang::Some(counts);
      s->initialLoad_ = nullptr;
    }
    note().log("initial loading complete: " + counts.text());
    entrance->ready(InitialLoadingInput::Complete);
  };
  // The initial loading has no error report of its own.
  reports.failed = [](const error::ClientError& e) {
    note().warning(std::string("initial loading: a phase failed: ") + e.what());
  };
  initialLoad_ = std::make_shared<GroupLoad>(container(), kinds, groups, std::move(reports), layers());
  initialLoad_->start();
}

std::shared_ptr<context::loading::GlobalLoadingOrder> ProductionLoading::startGlobalLoad(
    const context::input::HookEntrancePtr<global::GlobalLoadingInput>& entrance, bool) {
  // Nothing is read yet: the order only remembers the section and the entrance. The flag is not
  // used.
  return std::make_shared<Order>(std::static_pointer_cast<ProductionLoading>(shared_from_this()), entrance);
}

}  // namespace vavuzav::loading
