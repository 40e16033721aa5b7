#pragma once
// The leading phase over files in memory: a logic file reader whose data
// files (JSON text by path and extension; timelines and movie layouts read
// into their animation sources) answer on the next pump, as the asset
// reader's asynchronous reads do, and whose master files open at once
// or when flushed; a container that answers master tables from its leading
// caches, newest first, through the master catalogue; and the JSON of
// action programs. The reader's and the container's bodies are compiled
// once, in LogicFixtures.cpp: they parse JSON, timelines and movie layouts
// and read the master catalogue, which most tests only hand on.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vavuzav::asset::logic {
class LeadingLogicAssetCache;
}  // namespace vavuzav::asset::logic
namespace vavuzav::registry {
class ValueTree;
}  // namespace vavuzav::registry

namespace vztest::logic {

using vavuzav::asset::logic::LeadingLogicAssetCache;

class MemoryLogicFileReader final : public vavuzav::asset::logic::LogicFileReader {
 public:
  MemoryLogicFileReader();
  ~MemoryLogicFileReader() override;

  // JSON text by path + extension ("p/a.action.dsl", "terrain/t1").
  std::map<std::string, std::string> data;
  // File lists by directory: file names.
  std::map<std::string, std::vector<std::string>> fileLists;
  FakeMasterFileReader masters;
  std::vector<std::string> reads;  // data files and lists, in request order
  lang::Int kind = 0;

  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override;
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override;
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) override;
  void readMovie(const std::string& path, std::function<void(Movie)> complete) override;
  void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) override;
  bool existsAssetFile(std::string_view path, std::string_view extension) override;
  bool existsImageFile(std::string_view path) override;
  std::shared_ptr<const vavuzav::registry::ValueTree> readDataFileSync(std::string_view path,
                                                                      std::string_view extension) override;
  lang::Int readKind() const override;
  void initialize() override;

  // Answers the reads asked before this call (one frame); how many.
  std::size_t pump();
  // Pumps until nothing is pending; the number of frames that answered.
  int pumpAll(int limit = 100);
  std::size_t pendingCount() const noexcept;

 private:
  vavuzav::registry::ValueTree parsed(const std::string& name) const;
  std::vector<std::function<void()>> pending_;
};

// Master tables from the leading caches, the newest cache first.
class CacheAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  CacheAssets();
  ~CacheAssets() override;
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override;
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
