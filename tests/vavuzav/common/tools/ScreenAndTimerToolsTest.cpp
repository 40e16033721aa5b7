/*
 * Checks small helpers: unique ids, a polled timer, class-name text, font shrinking and
 * screenshots. Hand-written doubles take the place of the platform interfaces: a scripted random
 * source feeds chosen draws, while a fake text field, stage and clipboard record what is done to
 * them. The records are compared as ordered lists, so an extra, missing or reordered call fails as
 * surely as a wrong value. Time is passed in as plain numbers, so no test waits for a real clock.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/file/File.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/tools/ScreenShotTools.hpp"
#include "vavuzav/common/tools/SimpleTimer.hpp"
#include "vavuzav/common/tools/TextFieldTools.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/common/tools/UIDUtil.hpp"

namespace {

using namespace vavuzav::common::tools;
using vavuzav::common::time::AppTime;

// Replays the given draws in order and returns the fallback from then on, so a test scripts just
// the draws it cares about.
class ScriptedRandom : public platform::random::UniformRandomSource {
 public:
  explicit ScriptedRandom(std::deque<double> values, double fallback = 0.0)
      : values_(std::move(values)), fallback_(fallback) {}
  double random() override {
    if (values_.empty()) return fallback_;
    const double v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<double> values_;
  double fallback_;
};

TEST(UIDUtil, Layout) {
  // 2021-01-01 00:00:00 UTC is 0x5FEE6600 seconds.
  const lang::VirtualClock clock(1609459200999.0);
  std::deque<double> draws;
  // Draw i lies a little above (i % 16) / 16 and so picks digit i % 16: draw 10 is 0.635 and gives
  // A. The added 0.01 keeps the draws off the border between two digits.
  for (int i = 0; i < 27; ++i) draws.push_back((i % 16) / 16.0 + 0.01);
  ScriptedRandom random(draws);
  // The 27 draws fill 8, 4, 3, 4 and 8 places. The 4 that opens the third group and the seconds
  // 5FEE6600 use no draw, so the counting digits continue from 2 to 3 across the seconds. The
  // clock's last 999 ms are dropped.
  EXPECT_EQ(UIDUtil::createUID(clock, random), "01234567-89AB-4CDE-F012-5FEE66003456789A");

  platform::random::SystemUniformRandom system;
  const std::string a = UIDUtil::createUID(clock, system), b = UIDUtil::createUID(clock, system);
  ASSERT_EQ(a.size(), 40u);
  for (std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(a[dash], '-');
  EXPECT_EQ(a[14], '4');
  // Both ids are made at the same clock time, so their eight digits of seconds must agree.
  EXPECT_EQ(a.substr(24, 8), b.substr(24, 8));
  EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
}

TEST(UIDUtil, DrawAtTheVeryTopAddsNoCharacter) {
  ScriptedRandom top({1.0 - 1e-12});
  EXPECT_EQ(UIDUtil::randomHex(top), "");
  ScriptedRandom almost({15.5 / 16});
  EXPECT_EQ(UIDUtil::randomHex(almost), "F");
  // One top draw loses one digit and the fallback supplies the others: 40 - 1 = 39 characters. The
  // length of an id is therefore not fixed.
  ScriptedRandom shortOne({1.0 - 1e-12}, 0.0);
  EXPECT_EQ(UIDUtil::createUID(lang::VirtualClock(0), shortOne).size(), 39u);
}

TEST(SimpleTimer, CallsOnceDueUntilDone) {
  SimpleTimer timer;
  int calls = 0;
  bool done = false;
  // Nothing is pending yet, so even a very late time must pass without effect.
  timer.update(AppTime::make(1e9));
  // Due at 1000 + 500 = 1500, that moment included. The callback captures by reference, so the
  // test can change its answer later through done.
  timer.delay(
      [&] {
        ++calls;
        return done;
      },
      AppTime::make(1000), 500);
  timer.update(AppTime::make(1499));
  EXPECT_EQ(calls, 0);
  timer.update(AppTime::make(1500));
  EXPECT_EQ(calls, 1);
  // A call that returned false stays due and runs again on the next update, without another wait
  // of 500.
  timer.update(AppTime::make(1501));
  EXPECT_EQ(calls, 2);
  done = true;
  timer.update(AppTime::make(1502));
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(timer.executeAt().isNone());
  timer.update(AppTime::make(1503));
  EXPECT_EQ(calls, 3);

  // A new delay replaces the pending call.
  int first = 0, second = 0;
  timer.delay(
      [&] {
        ++first;
        return true;
      },
      AppTime::make(0), 100);
  timer.delay(
      [&] {
        ++second;
        return true;
      },
      AppTime::make(0), 200);
  // 150 is past the first call's due time of 100, so the first would run here if the second delay
  // had not replaced it.
  timer.update(AppTime::make(150));
  timer.update(AppTime::make(250));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // A call that delays itself again keeps the new delay.
  int again = 0;
  std::function<bool()> f = [&] {
    // Runs inside update at 300 and sets the next due time to 300 + 100 = 400. The true returned
    // afterwards must not clear that new delay.
    if (++again == 1) timer.delay(f, AppTime::make(300), 100);
    return true;
  };
  timer.delay(f, AppTime::make(0), 300);
  timer.update(AppTime::make(300));
  ASSERT_TRUE(timer.executeAt().isSome());
  timer.update(AppTime::make(400));
  EXPECT_EQ(again, 2);
  EXPECT_TRUE(timer.executeAt().isNone());
}

struct SampleTable {
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.UiStringTable";
};

TEST(TypeTools, QualifiedNames) {
  // Only the last dot turns into "::"; the dots between the packages stay.
  EXPECT_EQ(TypeTools::getRawClassName<SampleTable>(), "vavuzav.master.generated::UiStringTable");
  EXPECT_EQ(TypeTools::rawClassName("Top"), "Top");
}

// A text whose measured size is proportional to its font size.
class FakeField : public platform::display::FittableTextField {
 public:
  FakeField(double w, double h, double size, double widthPerPoint)
      : w_(w), h_(h), size_(size), perPoint_(widthPerPoint) {}
  double width() const override { return w_; }
  double height() const override { return h_; }
  double defaultFontSize() const override { return size_; }
  // Overwrites the value defaultFontSize() returns, so after one step the field reports the
  // shrunken size as its default. The measured width and height follow it too.
  void applyFontSize(double size) override {
    size_ = size;
    applied.push_back(size);
  }
  std::string plainText() const override { return "text"; }
  void setText(const std::string& text, bool html) override { texts.push_back(text + (html ? "/html" : "/plain")); }
  double textWidth() const override { return size_ * perPoint_; }
  double textHeight() const override { return size_; }
  std::vector<double> applied;
  std::vector<std::string> texts;

 private:
  double w_, h_, size_, perPoint_;
};

TEST(TextFieldTools, ShrinksOnePointAtATime) {
  // Fits at size 10 (width 100 <= ceil(103.5) - 4 = 100): the sizes applied
  // are 12 (unchanged first), 11 and 10.
  FakeField f(103.5, 50, 12, 10);
  TextFieldTools::autoScale(f, true);
  EXPECT_EQ(f.applied, (std::vector<double>{12, 11, 10}));
  // The text is set once for each size applied, three times here.
  EXPECT_EQ(f.texts.size(), 3u);
  EXPECT_EQ(f.texts.front(), "text/html");

  FakeField fits(200, 50, 12, 10);
  // 12 x 10 = 120 is within 200 - 4 = 196, so neither size nor text is touched.
  TextFieldTools::autoScale(fits, false);
  EXPECT_TRUE(fits.applied.empty());

  FakeField never(10, 50, 8, 10);
  // The limit is 10 - 4 = 6 and even size 5 measures 50. Shrinking ends at 5 although the text
  // still does not fit.
  TextFieldTools::autoScale(never, false);
  EXPECT_EQ(never.applied, (std::vector<double>{8, 7, 6, 5}));
  FakeField tiny(1, 1, 4, 10);
  // A field that starts below 5 is left alone, even when its text is too wide.
  TextFieldTools::autoScale(tiny, false);
  EXPECT_TRUE(tiny.applied.empty());
}

class FakeStage : public platform::display::StageRenderer {
 public:
  double stageWidth() const override { return 100; }
  double stageHeight() const override { return 50; }
  int backBufferWidth() const override { return bw; }
  int backBufferHeight() const override { return bh; }
  // Takes the new size over, so later reads see it, and keeps the history that shows whether the
  // old size came back.
  void configureBackBuffer(int width, int height) override {
    bw = width;
    bh = height;
    configured.push_back(std::to_string(width) + "x" + std::to_string(height));
  }
  void drawStage(platform::display::Bitmap& target, double imageWidth, double imageHeight) override {
    drawn.push_back(std::to_string(imageWidth) + "x" + std::to_string(imageHeight) + " into " +
                    std::to_string(target.width) + "x" + std::to_string(target.height));
    for (auto& p : target.pixels) p = 0xFF336699u;
  }
  int bw = 200, bh = 100;
  std::vector<std::string> configured, drawn;
};

class KeptClipboard : public platform::display::Clipboard {
 public:
  void setBitmap(const platform::display::Bitmap& b) override { kept.push_back(b); }
  std::vector<platform::display::Bitmap> kept;
};

TEST(ScreenShotTools, CapturesAtScaleAndRestoresTheBackBuffer) {
  FakeStage stage;
  const auto shot = ScreenShotTools::takeScreenShot(&stage, 0.333);
  EXPECT_EQ(shot.width, 34);   // ceil(33.3)
  EXPECT_EQ(shot.height, 17);  // ceil(16.65)
  EXPECT_FALSE(shot.transparent);
  // The buffer is first set to the image's size, then back to the 200x100 it had before.
  EXPECT_EQ(stage.configured, (std::vector<std::string>{"34x17", "200x100"}));
  ASSERT_EQ(stage.drawn.size(), 1u);
  // The rounded-up pixels are divided by the scale: 34 / 0.333 is about 102.1, a little more than
  // the stage's 100. Both sides go through std::to_string, so six decimals are compared.
  EXPECT_EQ(stage.drawn[0], std::to_string(34 / 0.333) + "x" + std::to_string(17 / 0.333) + " into 34x17");

  FakeStage untouched;
  // A scale of 0 leaves no pixels to draw: the result is a 1x1 bitmap and the stage's buffer is
  // never configured.
  const auto none = ScreenShotTools::takeScreenShot(&untouched, 0);
  EXPECT_EQ(none.width * none.height, 1);
  EXPECT_TRUE(untouched.configured.empty());
  EXPECT_EQ(ScreenShotTools::takeScreenShot(nullptr, 1).width, 1);
  EXPECT_EQ(ScreenShotTools::takeScreenShotWithBackBufferSize(&untouched).width, 200);

  KeptClipboard clipboard;
  ScreenShotTools::copyToClipboard(nullptr, clipboard, 1);
  EXPECT_TRUE(clipboard.kept.empty());
  // At scale 1 the copy has the stage's width of 100, not the back buffer's 200.
  ScreenShotTools::copyToClipboard(&stage, clipboard, 1);
  ASSERT_EQ(clipboard.kept.size(), 1u);
  EXPECT_EQ(clipboard.kept[0].width, 100);
}

TEST(ScreenShotTools, SavesPng) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  const platform::file::File file(fs, "/storage/shot.png");
  FakeStage stage;
  ScreenShotTools::saveToFile(nullptr, file, 1);
  EXPECT_FALSE(file.exists());
  ScreenShotTools::saveToFile(&stage, file, 0.5);
  ASSERT_TRUE(file.exists());
  // The PNG signature alone takes 8 bytes, so a larger file holds more than the signature.
  EXPECT_GT(file.size(), 8);
}

}  // namespace
