// The small sections of the shell in the booted composition root: the back
// key's processor and the local store's start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"

namespace vavuzav::context {
namespace {

using platform::display::KeyEvent;
using platform::display::KeyEventKind;

struct Booted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  std::shared_ptr<platform::display::HeadlessKeyboard> keys = std::make_shared<platform::display::HeadlessKeyboard>();
  std::shared_ptr<platform::file::MemoryFileSystem> files = std::make_shared<platform::file::MemoryFileSystem>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<Top> top;

  Booted() {
    TopPlatform p{root, [this] { return now; }, &events};
    p.files = files;
    p.keys = keys;
    top = std::make_shared<Top>(std::move(p), config, nullptr);
    top->initialize();
    frame();
  }
  ~Booted() {
    if (top) top->dispose();
  }
  void frame() {
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
  // The logged inputs, as the log shows them.
  std::vector<std::string> logged(std::string_view constructor) const {
    std::vector<std::string> out;
    for (const auto& part : *top->reproduce().getRecordLog()->list) {
      const std::string text = part->toString();
      if (text.find(constructor) != std::string::npos) out.push_back(text);
    }
    return out;
  }
};

TEST(BackButtonTest, APressAndReleaseGiveTwoInputsAndKeepTheKeyFromThePlatform) {
  Booted b;
  EXPECT_TRUE(b.keys->dispatch(KeyEventKind::Down, KeyEvent::kBack));
  EXPECT_TRUE(b.keys->dispatch(KeyEventKind::Up, KeyEvent::kBack));
  EXPECT_FALSE(b.keys->dispatch(KeyEventKind::Down, 65));  // any other key is left alone
  b.frame();
  const auto inputs = b.logged("BackButton");
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_NE(inputs[0].find("BackButton(0)"), std::string::npos) << inputs[0];
  EXPECT_NE(inputs[1].find("BackButton(1)"), std::string::npos) << inputs[1];
}

TEST(BackButtonTest, WithTheDefaultBehaviourOnOrAfterDisposalTheKeySendsNothing) {
  Booted b;
  b.top->backButton().defaultEventBehavior = true;
  EXPECT_FALSE(b.keys->dispatch(KeyEventKind::Down, KeyEvent::kBack));
  b.frame();
  EXPECT_TRUE(b.logged("BackButton").empty());
  b.top->dispose();
  b.top.reset();
  EXPECT_EQ(b.keys->listenerCount(), 0u);
  EXPECT_FALSE(b.keys->dispatch(KeyEventKind::Down, KeyEvent::kBack));
}

TEST(LocalStoreSectionTest, TheStartSendsBothStoredRecordsToTheLogic) {
  Booted b;
  const auto loads = b.logged("LocalStoreLoad");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_NE(loads[0].find("ApplicationOptionLoaded"), std::string::npos) << loads[0];
  EXPECT_NE(loads[1].find("MiscDataLoaded"), std::string::npos) << loads[1];
  // A first start writes nothing; a save goes into the storage directory.
  auto& files = *b.top->localStore().files();
  EXPECT_FALSE(b.files->exists(files.miscDataPath()));
  b.top->localStore().saveMiscData(localStore::LocalStoreFiles::defaultMiscData());
  EXPECT_TRUE(b.files->exists(files.miscDataPath()));
  EXPECT_EQ(files.miscDataPath(), b.config->getStorageDirectory().string() + "/misc_data");
}

}  // namespace
}  // namespace vavuzav::context
