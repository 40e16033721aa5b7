// The small sections of the shell in the booted composition root: the back
// key's processor, and the local store's start with its device record, its
// account and the options the facade hands out over it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/random/UniformRandomSource.hpp"
#include "vavuzav/common/data/option/DeviceId.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/localStore/ApplicationOptionLocalStore.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"
#include "vavuzav/context/localStore/MiscLocalStore.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/backButton/BackButtonEventProcessor.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"

namespace vavuzav::context {
namespace {

using platform::display::KeyEvent;
using platform::display::KeyEventKind;

// Runs a complete Top over a headless display, a headless keyboard and an in-memory file system,
// with time and frames moved by hand. The constructor boots the client and runs one frame, so a
// test starts with the start-up inputs already in the record log. Tests then act through the
// keyboard or the local store and check the result as log text, as stored files or through the
// options facade. The members outlive the client they are lent to, because the destructor disposes
// top before any of them goes.
struct Booted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  std::shared_ptr<platform::display::HeadlessKeyboard> keys = std::make_shared<platform::display::HeadlessKeyboard>();
  std::shared_ptr<platform::file::MemoryFileSystem> files = std::make_shared<platform::file::MemoryFileSystem>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<Top> top;

  explicit Booted(std::shared_ptr<platform::file::MemoryFileSystem> storage = nullptr,
                  std::shared_ptr<platform::random::UniformRandomSource> random = nullptr) {
    // Passing the file system of an earlier client makes this boot a restart over its files;
    // without one, the fresh empty one stays. The swap has to come before the platform record
    // copies the pointer.
    if (storage) files = std::move(storage);
    // The clock captures this and the queue is handed over by address, so a Booted must stay where
    // it was built while top lives.
    TopPlatform p{root, [this] { return now; }, &events};
    p.files = files;
    p.keys = keys;
    p.random = std::move(random);
    top = std::make_shared<Top>(std::move(p), config, nullptr);
    top->initialize();
    frame();
  }
  ~Booted() {
    // Null when a test has already disposed and released the client itself.
    if (top) top->dispose();
  }
  void frame() {
    // Time moves first, so whatever runs in this frame reads the new time, about 16.67 ms later.
    // The event queue is pumped last and so also delivers what the frame handlers and delayed
    // calls queued.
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
      // A plain substring match over the whole entry text, which keeps the order of the log; the
      // name may stand anywhere in the entry.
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
  // Exactly two entries: the press logs value 0, the release value 1, and key 65 adds nothing.
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_NE(inputs[0].find("BackButton(0)"), std::string::npos) << inputs[0];
  EXPECT_NE(inputs[1].find("BackButton(1)"), std::string::npos) << inputs[1];
}

TEST(BackButtonTest, WithTheDefaultBehaviourOnOrAfterDisposalTheKeySendsNothing) {
  Booted b;
  // Set after the boot, so the processor has to consult the flag when the key arrives, not only
  // when it starts listening.
  b.top->backButton().defaultEventBehavior = true;
  EXPECT_FALSE(b.keys->dispatch(KeyEventKind::Down, KeyEvent::kBack));
  b.frame();
  EXPECT_TRUE(b.logged("BackButton").empty());
  b.top->dispose();
  // Releasing the pointer keeps the destructor from disposing a second time; the keyboard belongs
  // to Booted and can still be asked for its listeners.
  b.top.reset();
  EXPECT_EQ(b.keys->listenerCount(), 0u);
  EXPECT_FALSE(b.keys->dispatch(KeyEventKind::Down, KeyEvent::kBack));
}

TEST(LocalStoreSectionTest, TheStartSendsBothStoredRecordsToTheLogic) {
  Booted b;
  const auto loads = b.logged("LocalStoreLoad");
  // The order is fixed too: the application options come first, the misc data second.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_NE(loads[0].find("ApplicationOptionLoaded"), std::string::npos) << loads[0];
  EXPECT_NE(loads[1].find("MiscDataLoaded"), std::string::npos) << loads[1];
  // A first start writes nothing; a save goes into the storage directory.
  auto& files = *b.top->localStore().files();
  EXPECT_FALSE(b.files->exists(files.miscDataPath()));
  b.top->localStore().saveMiscData(localStore::LocalStoreFiles::defaultMiscData(), {});
  EXPECT_TRUE(b.files->exists(files.miscDataPath()));
  EXPECT_EQ(files.miscDataPath(), b.config->getStorageDirectory().string() + "/misc_data");

  // The two files' operations under their own names, over the section.
  auto& section = b.top->localStore();
  EXPECT_EQ(localStore::MiscLocalStore::getMiscDataFile(section), files.miscDataPath());
  EXPECT_EQ(localStore::ApplicationOptionLocalStore::getApplicationOptionDataFile(section),
            b.config->getStorageDirectory().string() + "/application_option");
  EXPECT_EQ(localStore::ApplicationOptionLocalStore::getDefault(section), files.defaultApplicationOption());
  // Asking for the path and the defaults above must not create the file, so its appearance below
  // is the work of reset alone.
  EXPECT_FALSE(b.files->exists(files.applicationOptionPath()));
  localStore::ApplicationOptionLocalStore::reset(section);
  EXPECT_TRUE(b.files->exists(files.applicationOptionPath()));
  EXPECT_EQ(localStore::MiscLocalStore::getDefault(), localStore::LocalStoreFiles::defaultMiscData());
}

// Gives the same number at each draw and counts the draws, which shows both what an id is made
// from and whether one was made at all.
class FixedRandom final : public platform::random::UniformRandomSource {
 public:
  explicit FixedRandom(double r) : r_(r) {}
  double random() override {
    ++draws;
    return r_;
  }
  int draws = 0;

 private:
  double r_;
};

TEST(LocalStoreSectionTest, TheDeviceIdIsMadeOnceAndKeptOverRestarts) {
  auto storage = std::make_shared<platform::file::MemoryFileSystem>();
  // The largest double below 1, so the id comes out at the top of its range.
  auto first = std::make_shared<FixedRandom>(std::nextafter(1.0, 0.0));
  common::data::option::DeviceId id;
  {
    Booted b(storage, first);
    id = b.top->localStore().device().deviceId;
    // This is 2^42 - 1, which a double holds exactly.
    EXPECT_EQ(id.value, 4398046511103.0);
    EXPECT_EQ(b.top->localStore().device().logSequenceNumber, 0);
  }
  EXPECT_EQ(first->draws, 5);
  auto later = std::make_shared<FixedRandom>(0.5);
  Booted again(storage, later);
  EXPECT_EQ(again.top->localStore().device().deviceId, id);
  // An id made anew would have drawn from this source; no draws and an equal id mean it was read
  // back from the storage.
  EXPECT_EQ(later->draws, 0);
}

TEST(LocalStoreSectionTest, TheViewerIdComesFromTheStoredAccount) {
  Booted b;
  auto& store = b.top->localStore();
  EXPECT_EQ(store.getViewerId(), lang::None);
  remote::StoredAccount account;
  account.viewerId = 123456789;
  store.storeAccount(account);
  // The id is visible right after storing the account, with no frame or restart between.
  EXPECT_EQ(store.getViewerId(), lang::Some(common::data::player::ViewerId{123456789}));
}

// The facade over the loaded options and the section: the sections' view
// reads, the logic's view writes the file.
TEST(LocalStoreSectionTest, TheFacadeHandsOutTheLoadedOptions) {
  Booted b;
  auto& global = b.top->logic().globalLogic();
  const auto peek = global.getApplicationOption();
  EXPECT_TRUE(peek->shouldNotifyStamina());
  EXPECT_EQ(peek->getWeightSavingMode(), 0);
  auto options = global.getApplicationOptionLogic();
  options.setAutoSkillMode(0);
  auto& files = *b.top->localStore().files();
  // Loads the record again through the files instead of asking the view that made the change: mode
  // 0 is stored as a cleared enable flag.
  EXPECT_EQ(files.loadApplicationOption().record.autoSkillMode.enable, false);
  // A newly fetched view turns the stored flag back into mode 0.
  EXPECT_EQ(global.getApplicationOptionLogic().getAutoSkillMode(), 0);
}

}  // namespace
}  // namespace vavuzav::context
