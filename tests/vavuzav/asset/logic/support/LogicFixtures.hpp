#pragma once
// The leading phase over files in memory: a logic file reader whose data
// files (JSON text by path and extension; timelines and movie layouts read
// into their animation sources) answer on the next pump, as the asset
// reader's asynchronous reads do, and whose master files open at once
// or when flushed; a container that answers master tables from its leading
// caches, newest first, through the master catalogue; and the JSON of
// action programs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vztest::logic {

using vavuzav::asset::logic::LeadingLogicAssetCache;

class MemoryLogicFileReader final : public vavuzav::asset::logic::LogicFileReader {
 public:
  // JSON text by path + extension ("p/a.action.dsl", "terrain/t1").
  std::map<std::string, std::string> data;
  // File lists by directory: file names.
  std::map<std::string, std::vector<std::string>> fileLists;
  FakeMasterFileReader masters;
  std::vector<std::string> reads;  // data files and lists, in request order
  lang::Int kind = 0;

  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override {
    masters.openForMaster(path, extension, std::move(handler));
  }
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override {
    const std::string name = path + extension;
    reads.push_back(name);
    pending_.push_back([this, name, handler] {
      auto it = data.find(name);
      if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
      handler(std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(it->second)));
    });
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override {
    const std::string name = path + ".timeline";
    reads.push_back(name);
    pending_.push_back([this, name, complete] {
      complete(std::make_shared<velmiro::timeline::PlayheadTimeline>(parsed(name), name));
    });
  }
  void readMovie(const std::string& path, std::function<void(Movie)> complete) override {
    const std::string name = path + ".movie";
    reads.push_back(name);
    pending_.push_back([this, path, name, complete] {
      complete(std::make_shared<const velmiro::animation::parts::MovieAnimationSource>(path, parsed(name)));
    });
  }
  void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) override {
    reads.push_back("list " + path);
    pending_.push_back([this, path, complete] {
      vavuzav::registry::ValueTree::Object entries;
      for (const auto& name : fileLists[path]) entries.emplace_back(name, vavuzav::registry::ValueTree::object());
      complete(std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::ValueTree::object(entries)));
    });
  }
  bool existsAssetFile(std::string_view path, std::string_view extension) override {
    return data.count(std::string(path) + std::string(extension)) != 0;
  }
  bool existsImageFile(std::string_view path) override { return existsAssetFile(path, ".png"); }
  std::shared_ptr<const vavuzav::registry::ValueTree> readDataFileSync(std::string_view path,
                                                                      std::string_view extension) override {
    const std::string name = std::string(path) + std::string(extension);
    reads.push_back("sync " + name);
    auto it = data.find(name);
    if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
    return std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(it->second));
  }
  lang::Int readKind() const override { return kind; }
  void initialize() override {}

  // Answers the reads asked before this call (one frame); how many.
  std::size_t pump() {
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& f : now) f();
    return now.size();
  }
  // Pumps until nothing is pending; the number of frames that answered.
  int pumpAll(int limit = 100) {
    int frames = 0;
    while (frames < limit && pump() > 0) ++frames;
    return frames;
  }
  std::size_t pendingCount() const noexcept { return pending_.size(); }

 private:
  vavuzav::registry::ValueTree parsed(const std::string& name) const {
    auto it = data.find(name);
    if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
    return vavuzav::registry::parseJson(it->second);
  }
  std::vector<std::function<void()>> pending_;
};

// Master tables from the leading caches, the newest cache first.
class CacheAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    const auto& paths = vavuzav::master::generated::MasterSummary::paths();
    const auto it = paths.find(vavuzav::common::tools::TypeTools::rawClassName(table.name));
    if (it == paths.end()) throw vavuzav::error::ClientError(8014, std::string(table.name));
    for (auto c = caches.rbegin(); c != caches.rend(); ++c) {
      if (auto t = (*c)->getMasterTable(it->second.value.path)) return t;
    }
    throw vavuzav::error::ClientError(8013, it->second.value.path + "的主表尚未加载");
  }
  std::vector<std::shared_ptr<LeadingLogicAssetCache>> caches;
};

// Action program JSON.
namespace dsl {
inline std::string program(const std::string& root) { return "[\"ActionDsl\",0,false,false," + root + "]"; }
inline std::string block(const std::vector<std::string>& items) {
  std::string s = "[\"Block\",[";
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + items[i];
  return s + "]]";
}
inline std::string command(const std::string& c) { return "[\"Command\"," + c + "]"; }
inline std::string effect() { return "[\"SpecifyEffectDirectly\",\"e/x\"]"; }
inline std::string tornado(const std::string& path) {
  return command("[\"CreateTornado\",0,0,0,0.5,0,0,\"" + path + "\",false]");
}
inline std::string bomb(const std::string& path) {
  return command("[\"CreateBombMultiball\",0,\"a/b\",[\"E1\"," + effect() + "]," + effect() + "," + effect() + ",\"" +
                 path + "\"]");
}
inline std::string targetAttack(const std::string& path) {
  return command("[\"CreateTargetAttack\",0,0,0,[\"Specify\",5],\"" + path + "\"]");
}
inline std::string summons(int multiball) {
  return command("[\"CreateSummonsMultiball\",0," + std::to_string(multiball) + ",{\"max\":1,\"min\":0},[\"E1\"," +
                 effect() + "]," + effect() + "," + effect() + "]");
}
inline std::string spawn(const std::string& kind, const std::string& id) {
  return command("[\"SpawnFunnel\",[\"" + kind + "\",\"" + id + "\"],0,[\"FunnelGroup\",1],[]]");
}
inline std::string combo(const std::string& a, const std::string& b) {
  return command("[\"ConditionalsCombo\",0.5," + a + "," + b + "]");
}
inline std::string repeat(const std::string& body) { return "[\"Event\",[\"Repeat\",1,2,\"r\"," + body + "]]"; }
inline std::string shake() { return command("[\"ShakeCamera\",2]"); }
}  // namespace dsl

}  // namespace vztest::logic
