#pragma once
// A holder for tests of the component tree: records its preparation, run and
// dispose in a shared event list and books the children it is given.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"

namespace vztest {

using Events = std::vector<std::string>;

class RecordingHolder : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  using Tool = jp::tenu::kabo::core::GearPreparationTool;

  RecordingHolder(std::string name, std::shared_ptr<Events> events)
      : name_(std::move(name)), events_(std::move(events)) {
    gear.addPreparationHandler([this](Tool& tool) {
      events_->push_back(name_ + ".prep");
      if (onPrep) onPrep(tool);
      for (auto& c : book) tool.bookChild(c);
      book.clear();  // from now on the tree holds them
    });
    gear.addRunHandler([this] {
      events_->push_back(name_ + ".run");
      if (onRun) onRun();
    });
    gear.disposeTask([this] {
      events_->push_back(name_ + ".dispose");
      if (onDispose) onDispose();
    });
  }

  static std::shared_ptr<RecordingHolder> make(std::string name, std::shared_ptr<Events> events,
                                               std::vector<std::shared_ptr<RecordingHolder>> children = {}) {
    auto h = std::make_shared<RecordingHolder>(std::move(name), std::move(events));
    h->book = std::move(children);
    return h;
  }

  jp::tenu::kabo::core::Gear& g() { return gear; }
  std::string toString() const override { return name_; }

  std::vector<std::shared_ptr<RecordingHolder>> book;
  std::function<void(Tool&)> onPrep;
  std::function<void()> onRun;
  std::function<void()> onDispose;

 private:
  std::string name_;
  std::shared_ptr<Events> events_;
};

// A holder with nothing registered on its gear.
class PlainHolder : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit PlainHolder(std::string name = "plain") : name_(std::move(name)) {}
  jp::tenu::kabo::core::Gear& g() { return gear; }
  std::string toString() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace vztest
