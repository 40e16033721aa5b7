/*
 * Checks that a handler registered through once runs for the first event and is then unregistered,
 * on a hand-made source and on a file stream.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/HandlerUtil.hpp"
#include "platform/EventQueue.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"
#include "platform/file/MemoryFileSystem.hpp"

namespace {

using jp::tenu::util::HandlerUtil;

// A source that destroys a listener in place while it runs, the harshest
// case for a listener that removes itself.
struct InPlaceSource {
  std::map<int, std::function<void(const std::string&)>> listeners;
  int next = 1;
  int addEventListener(int /*kind*/, std::function<void(const std::string&)> f) {
    listeners[next] = std::move(f);
    return next++;
  }
  void removeEventListener(int id) { listeners.erase(id); }
  void fire(const std::string& event) {
    // The ids are collected first because a listener may erase itself during its call, which would
    // invalidate an iterator walking the map. The lookup below then skips ids removed in the
    // meantime.
    std::vector<int> ids;
    for (auto& [id, f] : listeners) ids.push_back(id);
    for (int id : ids) {
      auto it = listeners.find(id);
      // Erasing the entry from inside this call destroys the function object that is running, so
      // its captures are gone from that moment on.
      if (it != listeners.end()) it->second(event);
    }
  }
};

TEST(HandlerUtil, OnceRunsOnTheFirstEventOnlyAndUnregisters) {
  InPlaceSource source;
  std::vector<std::string> got;
  HandlerUtil::once(source, 0, [&](const std::string& e) { got.push_back(e); });
  source.fire("a");
  source.fire("b");
  EXPECT_EQ(got, std::vector<std::string>{"a"});
  EXPECT_TRUE(source.listeners.empty());
}

TEST(HandlerUtil, OnceOnAFileStreamEvent) {
  auto events = std::make_shared<platform::EventQueue>();
  auto fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  fs->putFile("/a.bin", std::string_view("x"));
  platform::file::FileStream stream;
  int completes = 0;
  HandlerUtil::once(stream, platform::file::FileStreamEvent::Complete, [&] { ++completes; });
  stream.openAsync(platform::file::File(fs, "/a.bin"), platform::file::FileMode::Read);
  events->drain();
  stream.close();
  // Opened and drained a second time so that a handler still registered would bring the count to
  // 2.
  stream.openAsync(platform::file::File(fs, "/a.bin"), platform::file::FileMode::Read);
  events->drain();
  EXPECT_EQ(completes, 1);
}

}  // namespace
