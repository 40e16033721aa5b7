// The real server client over a scripted transport: debug operations act
// only in developer configurations, and every operation of the API table
// that has an outcome uses its own row's endpoint; an invitation check
// waits in the queue at most once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/http/ScriptedTransport.hpp"
#include "support/NoteCapture.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/support/RootRecorder.hpp"

namespace {

using namespace vavuzav::context::remote;
using vavuzav::context::SectionCommand;
using platform::http::ScriptedTransport;

TEST(RealRemote, DebugOperationsActOnlyInDeveloperConfigurations) {
  struct Case {
    const char* name;
    vavuzav::config::kind::PublishTargetKind target;
    std::size_t sent;
  };
  const Case cases[] = {
      {"release", vavuzav::config::kind::PublishTargetKind::Release{}, 0},
      {"developer", vavuzav::config::kind::PublishTargetKind::Dev{}, 1},
  };
  for (const auto& c : cases) {
    vztest::NoteCapture notes;
    jp::tenu::util::Note note({vavuzav::NoteTag::Remote});
    ScriptedTransport net;
    vztest::RemoteQueueHarness h(net);
    h.useAccount();
    h.config.publishTarget = c.target;
    real::RealRemoteWiring w;
    w.service.queue = h.queue.get();
    w.service.config = &h.config;
    w.service.root = vztest::nullRoot();
    w.service.note = &note;
    real::RealRemote remote(*h.queue, std::move(w));
    remote.debugSetStamina(999);
    ASSERT_EQ(net.requests().size(), c.sent) << c.name;
    if (c.sent) {
      EXPECT_TRUE(net.requests()[0].url.ends_with("/debug/set_stamina")) << net.requests()[0].url;
    } else {
      bool warned = false;
      for (const auto& line : notes.texts()) warned = warned || line.find("debugSetStamina") != std::string::npos;
      EXPECT_TRUE(warned) << c.name;
    }
  }
}

// Checks made while one still waits for its turn add nothing: against a
// slow server they would pile up in the one-at-a-time queue.
TEST(RealRemote, AnInvitationCheckIsQueuedOnlyOnceWhileItWaits) {
  jp::tenu::util::Note note({vavuzav::NoteTag::Remote});
  ScriptedTransport net;
  vztest::RemoteQueueHarness h(net);
  h.useAccount();
  real::RealRemoteWiring w;
  w.service.queue = h.queue.get();
  w.service.config = &h.config;
  w.service.root = vztest::nullRoot();
  w.service.note = &note;
  real::RealRemote remote(*h.queue, std::move(w));
  remote.attentionCheck();  // in flight at once
  remote.attentionCheck();  // waits
  remote.attentionCheck();
  remote.attentionCheck();
  EXPECT_EQ(net.requests().size(), 1u);
  EXPECT_EQ(h.queue->queuedCount(), 1u);
  EXPECT_TRUE(net.requests()[0].url.ends_with("/attention/check")) << net.requests()[0].url;
}

// A failed check goes to the invitation system as its own input, which
// pauses it, and never to the common error path with its dialog.
TEST(RealRemote, AFailedInvitationCheckBecomesTheInvitationSystemsInput) {
  struct RecordingRoot final : vavuzav::context::input::HookEntrance<SectionCommand> {
    std::vector<SectionCommand> sent;
    void ready(SectionCommand c, lang::SourcePos) override { sent.push_back(std::move(c)); }
    void readyWithHandler(SectionCommand c, std::function<void()>, lang::SourcePos) override { sent.push_back(std::move(c)); }
    void instant(SectionCommand c, lang::SourcePos) override { sent.push_back(std::move(c)); }
    void instantWithHandler(SectionCommand c, std::function<void()>, lang::SourcePos) override {
      sent.push_back(std::move(c));
    }
  };
  jp::tenu::util::Note note({vavuzav::NoteTag::Remote});
  ScriptedTransport net;
  vztest::RemoteQueueHarness h(net);
  h.useAccount();
  auto root = std::make_shared<RecordingRoot>();
  real::RealRemoteWiring w;
  w.service.queue = h.queue.get();
  w.service.config = &h.config;
  w.service.root = root;
  w.service.note = &note;
  real::RealRemote remote(*h.queue, std::move(w));
  h.queue->failRequest();  // the next request fails at once, unsent
  remote.attentionCheck();
  EXPECT_TRUE(net.requests().empty());
  ASSERT_EQ(root->sent.size(), 1u);
  const auto* attention = root->sent[0].getIf<SectionCommand::Attention>();
  ASSERT_NE(attention, nullptr);
  EXPECT_TRUE(attention->value.is<vavuzav::context::attention::AttentionInput::IgnorableRemoteError>());
}

}  // namespace
