// The single-file download cache over a scripted HTTP client: every call
// downloads anew and hands over a copy, failures reach the gateway as
// RemoteCommon and never call back, the total time-out, the strict
// configuration's refusal and the bound on the body.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/downloadedCache/DownloadedCache.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/RecordingHook.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::downloadedCache {
namespace {

using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;

// A top object around one cache, with the transport, clock, configuration and hook it needs. The
// cache gets plain pointers to net and clock, so those two are declared before it and outlive it.
struct Tree {
  class Root final : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    explicit Root(Tree& t) : t_(t) {
      gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<config::core::DevConfig>(t_.config);
        tool.diffuse<HookForSection>(t_.hook);
        // Books the cache the Tree holds at that moment, so the Tree's constructor has to create
        // the cache before the top object is initialized.
        tool.bookChild(t_.cache);
      });
    }

   private:
    Tree& t_;
  };

  ScriptedTransport net;
  lang::VirtualClock clock{1.7e12, 1000};
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<vztest::RecordingHook> hook = std::make_shared<vztest::RecordingHook>();
  std::shared_ptr<DownloadedCache> cache;
  std::shared_ptr<Root> root;

  explicit Tree(bool strict = false) {
    // The delayed calls are state shared by the whole process. They are reset here and again in
    // the destructor, so that none left by one Tree runs in the next.
    jp::tenu::util::Delay::resetForTesting();
    if (!strict) config->apiServer = config::kind::ApiServerKind::Localhost{};
    // Short enough to pass within the 70 frames that the time-out case runs.
    config->connectionTotalTimeout = 1000;
    cache = std::make_shared<DownloadedCache>(remote::RemoteTransfer{&net, &clock, true});
    root = std::make_shared<Root>(*this);
    root->gearOutside().initializeTop();
  }
  ~Tree() {
    root->gearOutside().disposeTop();
    jp::tenu::util::Delay::resetForTesting();
  }
  // Replies and delayed calls move forward only when a test asks for frames, so a test can also
  // check what happened before the first one.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      net.poll();
      jp::tenu::util::Delay::step();
    }
  }
  // The codes of the failures sent through the gateway, in order.
  std::vector<std::string> failures() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < hook->entrance->count(); ++i) {
      // Inputs of another kind give null here and are skipped. A RemoteCommon input is read as an
      // Error without a check, so this helper suits tests in which nothing else is sent through
      // it.
      if (const auto* e = vavuzav::context::SectionCommand_::RemoteCommon::in(hook->entrance->at(i))) {
        out.push_back(e->value.as<remote::RemoteCommonInput::Error>().value->errorCode);
      }
    }
    return out;
  }
};

TEST(DownloadedCache, EveryCallDownloadsAnewAndHandsOverItsOwnCopy) {
  Tree t;
  t.net.respondWith([](const HttpRequest& r) -> std::optional<ScriptedReply> {
    // The length is passed because the literal holds a zero byte: 3 + 1 + 4 = 8 bytes. Without it
    // the string would end after "PNG" and the test would not show that binary data survives.
    return ScriptedReply::ok(r.url.ends_with("/empty") ? "" : std::string("PNG\0data", 8));
  });
  std::vector<lang::Bytes> got;
  for (const char* url : {"http://img/a", "http://img/a", "http://img/empty"}) {
    t.cache->downloadFile(url, [&](lang::Bytes b) { got.push_back(std::move(b)); });
  }
  t.frames(2);
  ASSERT_EQ(t.net.requests().size(), 3u);
  EXPECT_EQ(t.net.requests()[0].method, "GET");
  EXPECT_TRUE(t.net.requests()[0].headers.empty());
  EXPECT_TRUE(t.net.requests()[0].data.empty());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (lang::Bytes{'P', 'N', 'G', 0, 'd', 'a', 't', 'a'}));
  EXPECT_EQ(got[0], got[1]);
  // Equal content at different addresses: the second call for the same URL got its own buffer, not
  // a shared one.
  EXPECT_NE(got[0].data(), got[1].data());
  EXPECT_TRUE(got[2].empty());
  EXPECT_TRUE(t.failures().empty());
}

TEST(DownloadedCache, FailuresAreSentAsRemoteCommonAndNeverCallBack) {
  struct Case {
    const char* name;
    std::optional<ScriptedReply> reply;  // none: the transfer stays open
    int frames;
    std::string code;
  };
  const std::vector<Case> cases{
      {"status other than 200 with a body", ScriptedReply::withStatus(404, "not found"), 2, "H404"},
      {"connection failure", ScriptedReply::ioError(2032, "stream error"), 2, "F2032"},
      {"total time-out", std::nullopt, 70, "R2"},
      {"body past the bound", ScriptedReply::ok(std::string(DownloadedCache::kMaxBytes + 1, 'x')), 2, "F-1"},
  };
  // Each case gets a new Tree, so the failure list must hold exactly one code, with nothing
  // carried over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    t.net.respondWith([&](const HttpRequest&) { return c.reply; });
    int called = 0;
    t.cache->downloadFile("http://img/a", [&](lang::Bytes) { ++called; });
    t.frames(c.frames);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(t.failures(), std::vector<std::string>{c.code});
  }
}

TEST(DownloadedCache, AStrictConfigurationRefusesAnInsecureUrlFromTheCallItself) {
  Tree t(true);
  int called = 0;
  try {
    // No frame is run in this test: the error has to come out of the call itself, before a request
    // reaches the transport or a failure reaches the gateway.
    t.cache->downloadFile("http://img/a", [&](lang::Bytes) { ++called; });
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 5120);
  }
  EXPECT_TRUE(t.net.requests().empty());
  EXPECT_TRUE(t.failures().empty());
}

}  // namespace
}  // namespace vavuzav::context::downloadedCache
