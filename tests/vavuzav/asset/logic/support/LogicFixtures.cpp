/*
 * Serves asset reads from maps in memory and delivers them only when the test pumps, so that a
 * test decides when each load completes. An asynchronous read is logged at once and queued as a
 * function; a pump runs what is queued, looks the file up and calls the handler, and reads started
 * by a handler wait for the next pump. Synchronous reads skip the queue, and master files go
 * through a separate reader with its own delivery. A second class looks master tables up over a
 * plain list of caches.
 */
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"

#include <utility>

#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vztest::logic {

MemoryLogicFileReader::MemoryLogicFileReader() = default;
MemoryLogicFileReader::~MemoryLogicFileReader() = default;

// Neither logged in reads nor queued here, so pumpAll does not deliver master files;
// masters.flush() does.
void MemoryLogicFileReader::openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) {
  masters.openForMaster(path, extension, std::move(handler));
}

void MemoryLogicFileReader::readDataFile(const std::string& path, const std::string& extension, DataHandler handler) {
  const std::string name = path + extension;
  reads.push_back(name);
  // The file is looked up on delivery, so data put in after the request still counts, and a
  // missing file throws 8100 out of pump, not here. The function holds this, so the reader must
  // outlive it.
  pending_.push_back([this, name, handler] {
    auto it = data.find(name);
    if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
    handler(std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(it->second)));
  });
}

void MemoryLogicFileReader::readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) {
  const std::string name = path + ".timeline";
  reads.push_back(name);
  pending_.push_back([this, name, complete] {
    // The name with its extension goes along, so parse errors can say which file they mean.
    complete(std::make_shared<velmiro::timeline::PlayheadTimeline>(parsed(name), name));
  });
}

void MemoryLogicFileReader::readMovie(const std::string& path, std::function<void(Movie)> complete) {
  const std::string name = path + ".movie";
  reads.push_back(name);
  pending_.push_back([this, path, name, complete] {
    complete(std::make_shared<const velmiro::animation::parts::MovieAnimationSource>(path, parsed(name)));
  });
}

void MemoryLogicFileReader::readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) {
  reads.push_back("list " + path);
  pending_.push_back([this, path, complete] {
    vavuzav::registry::ValueTree::Object entries;
    // A path without a list gives an empty object instead of an error. A list of "v1.mp3" becomes
    // an object with that one member, itself an empty object.
    for (const auto& name : fileLists[path]) entries.emplace_back(name, vavuzav::registry::ValueTree::object());
    complete(std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::ValueTree::object(entries)));
  });
}

bool MemoryLogicFileReader::existsAssetFile(std::string_view path, std::string_view extension) {
  // Tests the exact name only; the content is not looked at.
  return data.count(std::string(path) + std::string(extension)) != 0;
}

bool MemoryLogicFileReader::existsImageFile(std::string_view path) { return existsAssetFile(path, ".png"); }

std::shared_ptr<const vavuzav::registry::ValueTree> MemoryLogicFileReader::readDataFileSync(
    std::string_view path, std::string_view extension) {
  const std::string name = std::string(path) + std::string(extension);
  // The prefix keeps these apart from queued reads when a test compares the log.
  reads.push_back("sync " + name);
  auto it = data.find(name);
  if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
  return std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(it->second));
}

lang::Int MemoryLogicFileReader::readKind() const { return kind; }

void MemoryLogicFileReader::initialize() {}

std::size_t MemoryLogicFileReader::pump() {
  // The queue is taken out first, since handlers may queue more while the loop runs. With two
  // reads waiting that each start one, this returns 2 and leaves 2 pending.
  auto now = std::move(pending_);
  pending_.clear();
  for (auto& f : now) f();
  return now.size();
}

int MemoryLogicFileReader::pumpAll(int limit) {
  // Counts the rounds that ran something. A file that names a second one takes 2; the limit ends a
  // chain that keeps queuing reads.
  int frames = 0;
  while (frames < limit && pump() > 0) ++frames;
  return frames;
}

std::size_t MemoryLogicFileReader::pendingCount() const noexcept { return pending_.size(); }

vavuzav::registry::ValueTree MemoryLogicFileReader::parsed(const std::string& name) const {
  auto it = data.find(name);
  if (it == data.end()) throw vavuzav::error::ClientError(8100, name + " missing");
  return vavuzav::registry::parseJson(it->second);
}

CacheAssets::CacheAssets() = default;
CacheAssets::~CacheAssets() = default;

std::shared_ptr<vavuzav::master::runtime::MasterTable> CacheAssets::getMasterTable(
    const vavuzav::master::runtime::MasterTableClass& table) const {
  const auto& paths = vavuzav::master::generated::MasterSummary::paths();
  // The summary is keyed by the bare class name, so the name is reduced first; an unlisted class
  // gives 8014.
  const auto it = paths.find(vavuzav::common::tools::TypeTools::rawClassName(table.name));
  if (it == paths.end()) throw vavuzav::error::ClientError(8014, std::string(table.name));
  // Goes from the last cache to the first, so the newest copy of a table wins, and a null moves on
  // to the one before.
  for (auto c = caches.rbegin(); c != caches.rend(); ++c) {
    if (auto t = (*c)->getMasterTable(it->second.value.path)) return t;
  }
  throw vavuzav::error::ClientError(8013, it->second.value.path + "的主表尚未加载");
}

}  // namespace vztest::logic
