// The factory and the source kinds: each kind gives its animation on frame
// 1, the kinds print as their constructor and path, and an animation that
// would make too many display objects is refused before making any.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "velmiro/animation/Animation.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"
#include "velmiro/animation/frame/FrameAnimation.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/PartsObjectBudget.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/animation/support/DisplayFixtures.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::animation {
namespace {

using namespace velmiro::animation::parts::testing;
using parts::PartStateKind;
using testing::StandInProvider;

LayoutText twoFrames() {
  LayoutText layout;
  layout.a = "[1]";
  layout.i = R"([{"p":"img/a"}])";
  layout.g = list({graphic({segment(s(1, PartStateKind::Image), 0, {key(t(1), m(0))})}, 2)});
  return layout;
}

TEST(AnimationFactory, EachKindGivesItsAnimationOnFrameOne) {
  auto provider = std::make_shared<StandInProvider>();
  provider->addImage("img/a", 4, 4);
  provider->addFrames("fx/a", {"fx/a2", "fx/a4"});
  const AnimationSourceKind partsKind{AnimationSourceKind::Parts{testing::partsSource("test/two", twoFrames())}};
  const auto parts = Animation::parse(partsKind, provider);
  // parse returns the common base, so the cast is what proves which animation the kind led to; the
  // assertion after it stops the test before a null pointer is used.
  const auto* asParts = dynamic_cast<const parts::PartsAnimation*>(parts.get());
  ASSERT_NE(asParts, nullptr);
  EXPECT_EQ(asParts->currentFrame(), 1);
  // Nothing is visible on frame 1 because the only image key of twoFrames is at t(1), not at the
  // start.
  EXPECT_EQ(asParts->visibleMeshCount(), 0);
  EXPECT_EQ(parts->get_path(), "test/two");

  const AnimationSourceKind frameKind{AnimationSourceKind::Frame{
      std::make_shared<const vavuzav::registry::ValueTree>(parse(R"({"name":"fx/a","scale":1})"))}};
  const auto frames = Animation::parse(frameKind, provider);
  const auto* asFrames = dynamic_cast<const frame::FrameAnimation*>(frames.get());
  ASSERT_NE(asFrames, nullptr);
  // The clip counts its textures from 0. The first texture is numbered 2 and so covers frames 1
  // and 2, which puts frame 1 on texture 0.
  EXPECT_EQ(asFrames->movieClip->currentFrame(), 0u);
  EXPECT_EQ(frames->get_path(), "fx/a");

  EXPECT_EQ(lang::show(partsKind), "Parts(test/two)");
  EXPECT_EQ(lang::show(frameKind), "Frame(fx/a)");
  // The indices fix the order of the alternatives in the kind: Parts first, Frame second.
  EXPECT_EQ(partsKind.index(), 0u);
  EXPECT_EQ(frameKind.index(), 1u);
}

TEST(AnimationFactory, ObjectCountsMultiplyThroughNestedClipsAndTooManyAreRefused) {
  // m[1] makes n copies of m[0], which makes n images.
  const auto layoutOf = [](int n) {
    LayoutText layout;
    layout.a = "[0]";
    layout.i = R"([{"p":"img/a"}])";
    layout.o = "[0,1]";
    const std::string none = timeline::testing::timelineJson({});
    const std::string count = std::to_string(n);
    // The second list of each clip counts nested clips by index: the outer one asks for n of m[0]
    // and none of itself, which keeps the nesting finite.
    layout.m = list({clip({}, 1, none, "[" + count + "]", "[0,0]", "clip/inner"),
                     clip({}, 1, none, "[0]", "[" + count + ",0]", "clip/outer")});
    layout.g = list({graphic({}, 1)});
    return layout;
  };
  // With n = 3 the count is 1 + 3 * (1 + 3) = 13: four clips and nine images.
  const auto small = testing::partsSource("test/small", layoutOf(3));
  // One outer slot, three inner slots, three images each.
  EXPECT_EQ(parts::PartsObjectBudget::count(small->imageMaxNumbers, small->movieMaxNumbers, small->movieClips),
            1u + 3u * (1u + 3u));
  auto provider = std::make_shared<StandInProvider>();
  provider->addImage("img/a", 4, 4);
  const auto made = parts::PartsAnimation::fromSource(small, provider);
  // Only images are asked of the provider, hence 3 * 3 = 9 and not 13.
  EXPECT_EQ(provider->asked.size(), 9u);

  // With n = 300 the full count would be 1 + 300 * 301 = 90301. count() gives one more than the
  // limit instead, which is enough to refuse and keeps the number from growing with deeper
  // nesting.
  const auto big = testing::partsSource("test/big", layoutOf(300));
  EXPECT_EQ(parts::PartsObjectBudget::count(big->imageMaxNumbers, big->movieMaxNumbers, big->movieClips),
            parts::PartsObjectBudget::kMostDisplayObjects + 1);
  // Cleared so that the nine requests of the small animation do not hide whether the big one asks
  // for any.
  provider->asked.clear();
  EXPECT_EQ(timeline::testing::failureOf([&] { parts::PartsAnimation::fromSource(big, provider); }),
            "test/big: the animation would make more than 65536 display objects");
  EXPECT_TRUE(provider->asked.empty());
}

}  // namespace
}  // namespace velmiro::animation
