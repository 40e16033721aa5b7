// The real server client's section gives its request queue what the tree
// hands it: the screen-size section's image scale ("RESOLUTION"), which
// failures leave the waiting requests queued (the invitation check's), and
// handlers held back while the render context is lost, dropped once the
// section is disposed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/ApiServerKind.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/localStore/LocalStoreForSection.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/context/support/DebugPanelHost.hpp"
#include "vavuzav/context/support/SectionTree.hpp"

namespace {

using namespace vavuzav::context::remote;
using platform::display::RenderContext;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::context::screen::ImageScale;

// The section's other collaborators, answering nothing: the queue alone
// runs (the facade is asked only for the access-count modes, and a facade
// that cannot answer gives the default mode).
class NoDownloader final : public vavuzav::context::assetDownloader::AssetDownloaderForSection {
 public:
  lang::Option<vavuzav::remote::asset::AssetVersion> getResourceVersion() override { return lang::None; }
};
class NoAccount final : public vavuzav::context::localStore::LocalStoreForSection {
 public:
  // The account comes back by reference, so it has to live in a member; a temporary None would
  // leave the caller with a dangling reference.
  const lang::Option<StoredAccount>& account() const override { return none_; }
  void storeAccount(StoredAccount) override {}

 private:
  lang::Option<StoredAccount> none_;
};
class NoServerClock final : public vavuzav::context::clock::ClockForRemote {
 public:
  void applyServerTime(double) override {}
};
// These bodies have a non-void return type and no return statement, so they rely on notAsked not
// returning. A test that makes the section ask one of these questions leaves through notAsked
// instead of going on with a made-up answer.
class NoFacade final : public vztest::NotAskedSectionOf<vavuzav::context::global::GlobalLogicForRemote> {
 public:
  const lang::Option<vavuzav::common::data::save::LoadedData>& getLoadedData() const override {
    vztest::notAsked("getLoadedData");
  }
  vavuzav::context::reproduce::LogicStatus& getLogicStatus() override { vztest::notAsked("getLogicStatus"); }
  std::shared_ptr<vavuzav::common::data::payment::PaymentLogic> get_payment() override {
    vztest::notAsked("get_payment");
  }
};

class Host final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // The handler captures this and reads screen_ and sent_ when it runs, not when it is registered,
  // so the Host must still be alive when the gear is prepared.
  explicit Host(std::shared_ptr<vztest::FixedScreenSize> screen) : screen_(std::move(screen)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      // The screen object is shared with the fixture, so a scale the test sets later is seen by
      // the section without building the tree again.
      tool.diffuse<vavuzav::context::screen::ScreenSizeForSection>(screen_);
      tool.diffuse<vavuzav::context::HookForSection>(std::make_shared<vztest::SectionTree::Hook>(sent_));
      tool.diffuse<vavuzav::context::clock::ClockForRemote>(std::make_shared<NoServerClock>());
      tool.diffuse<vavuzav::context::global::GlobalLogicForRemote>(std::make_shared<NoFacade>());
      tool.diffuse<vavuzav::context::assetDownloader::AssetDownloaderForSection>(std::make_shared<NoDownloader>());
      tool.diffuse<vavuzav::context::localStore::LocalStoreForSection>(std::make_shared<NoAccount>());
    });
  }
  template <class H>
  std::shared_ptr<H> add(std::shared_ptr<H> holder) {
    return gear.addChild(std::move(holder));
  }

 private:
  std::shared_ptr<vztest::FixedScreenSize> screen_;
  std::vector<std::string> sent_;
};

// The section holds a plain pointer to net. Because net is declared first it is destroyed last,
// after the section and the host that use it.
struct Section : ::testing::Test {
  ScriptedTransport net;
  std::shared_ptr<vztest::FixedScreenSize> screen = std::make_shared<vztest::FixedScreenSize>();
  std::shared_ptr<Host> host = std::make_shared<Host>(screen);
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(1.7e12, 1000);
  std::shared_ptr<real::RealRemoteSection> section;
  std::vector<std::string> events;

  // Delay and the render context's validity are static state that outlives a test, so both are put
  // into a known state before the test and again after it.
  Section() {
    jp::tenu::util::Delay::resetForTesting();
    RenderContext::setValid(true);
  }
  ~Section() override {
    // A test may already have disposed the tree itself, as the render context test does, so the
    // top is disposed here only if that has not happened.
    if (!host->gearOutside().isDisposed()) host->gearOutside().disposeTop();
    RenderContext::setValid(true);
    jp::tenu::util::Delay::resetForTesting();
  }
  // Builds the tree for the test. The host is initialized first and the section is added to it
  // afterwards. Until this has run, section is null and add() must not be called.
  void start() {
    auto config = std::make_shared<vavuzav::config::core::DevConfig>();
    config->apiServer = vavuzav::config::kind::ApiServerKind::Localhost{};
    section = std::make_shared<real::RealRemoteSection>(config, &net, clock);
    host->gearOutside().initializeTop();
    host->add(section);
  }
  // Queues a request whose three handlers each write one line to events, so that a test can
  // compare both which handler ran and in what order. With PlayerIdMode::None the request does not
  // depend on a stored account, which NoAccount could not give.
  void add(const std::string& endPoint) {
    auto s = std::make_shared<RequestSetting>();
    s->basePath = "http://127.0.0.1:9/api/index.php";
    s->endPoint = endPoint;
    s->playerIdMode = PlayerIdMode::None{};
    s->successHandler = [this, endPoint](const ResponseData&) { events.push_back("ok " + endPoint); };
    s->errorHandler = [this, endPoint](const RemoteErrorPtr& e) { events.push_back("error " + endPoint + " " + e->errorCode); };
    s->cancelHandler = [this, endPoint] { events.push_back("cancel " + endPoint); };
    section->queue().addRequest(s);
  }
  // An answer that does not decode: a final failure, never retried.
  void garble(std::size_t index) {
    // The index counts all requests sent since the test began, not those still open. The content
    // type announces MessagePack while the body is plain text, which the queue reports as error
    // R1.
    net.answer(index, ScriptedReply::ok("garbled", {{"Content-Type", "application/x-msgpack"}}));
    net.poll();
  }
};

TEST_F(Section, ResolutionHeaderFollowsTheScreenSectionsImageScale) {
  struct Case {
    ImageScale scale;
    std::string resolution;  // empty: no header
  };
  // The section is started in the first round only and kept for the second. The change from Medium
  // to Small therefore shows that the scale is read for each request and not once when the section
  // is created.
  for (const Case& c : {Case{ImageScale::Medium, ""}, Case{ImageScale::Small, "small"}}) {
    screen->imageScaleValue = c.scale;
    // This count is also the index of the request about to be sent: 0 in the first round, 1 in the
    // second.
    const std::size_t before = net.requests().size();
    if (!section) start();
    add("user/home");
    ASSERT_EQ(net.requests().size(), before + 1);
    const auto& headers = net.requests().back().headers;
    // Counting the headers also catches one that is sent twice, which a lookup by name could miss.
    const auto n = std::count_if(headers.begin(), headers.end(), [](const auto& h) { return h.name == "RESOLUTION"; });
    EXPECT_EQ(n, c.resolution.empty() ? 0 : 1) << c.resolution;
    EXPECT_EQ(RemoteUtil::headerValue(headers, "RESOLUTION"), c.resolution);
    // Ends the open request. Left unanswered, it would keep the next round's request waiting and
    // the count asserted above would not be reached.
    garble(before);
  }
}

TEST_F(Section, AFinalFailureOfTheInvitationCheckAloneKeepsTheWaitingRequests) {
  struct Case {
    std::string failing;
    std::vector<std::string> events;
    std::size_t sentAfter;  // requests sent after one more update
  };
  const std::vector<Case> cases{
      {"attention/check", {"error attention/check R1"}, 2},
      {"user/home", {"cancel later", "error user/home R1"}, 1},
      // The invitation logger and action are the player's business: their
      // failures end the queue as every other request's do.
      {"attention/logger", {"cancel later", "error attention/logger R1"}, 1},
  };
  start();
  for (const Case& c : cases) {
    events.clear();
    // The cases share one queue, so counts are taken relative to this start. The first case sends
    // requests 0 and 1, the second only request 2 and the third only request 3.
    const std::size_t first = net.requests().size();
    add(c.failing);
    add("later");
    garble(first);
    // The waiting request's cancel comes before the error of the request that failed, so the order
    // in the expected lists matters.
    EXPECT_EQ(events, c.events) << c.failing;
    section->queue().update();
    EXPECT_EQ(net.requests().size(), first + c.sentAfter) << c.failing;
    // Only after the invitation check was "later" really sent, and it has to be finished so that
    // the next case starts with a free queue. The error line this adds is removed by the clear at
    // the top of the next round.
    if (c.sentAfter == 2) garble(first + 1);
  }
}

TEST_F(Section, HandlersWaitForAValidRenderContextAndDieWithTheSection) {
  start();
  add("a");
  add("b");
  RenderContext::setValid(false);
  // Request a fails and b, still waiting, is cancelled. Both handlers are due now, but they are
  // held because the context is lost, and a step of Delay alone does not release them.
  garble(0);
  EXPECT_TRUE(events.empty()) << "the display cannot show the outcome";
  jp::tenu::util::Delay::step();
  EXPECT_TRUE(events.empty());
  RenderContext::setValid(true);
  jp::tenu::util::Delay::step();
  EXPECT_EQ(events, (std::vector<std::string>{"cancel b", "error a R1"})) << "in the order given";

  events.clear();
  add("c");
  RenderContext::setValid(false);
  // Request c has index 1, not 2, because b was cancelled while waiting and never reached the
  // transport.
  garble(1);
  host->gearOutside().disposeTop();
  RenderContext::setValid(true);
  // One step was enough to release the held handlers earlier, so three steps leave room for a late
  // one to show itself.
  for (int i = 0; i < 3; ++i) jp::tenu::util::Delay::step();
  EXPECT_TRUE(events.empty()) << "a disposed section's handlers never run";
}

}  // namespace
