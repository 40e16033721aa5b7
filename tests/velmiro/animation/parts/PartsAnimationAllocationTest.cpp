// Frame requests and drawing allocate nothing once warmed up: parts
// animations shown frame by frame, and a movie advanced, synchronised and
// drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Painter.hpp"
#include "support/CountingAllocator.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/animation/support/DisplayFixtures.hpp"
#include "velmiro/movie/MoviePlayhead.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::animation::parts {
namespace {

using namespace velmiro::animation::parts::testing;
using animation::testing::StandInProvider;

// One segment with a single keyframe. `first` counts from 0, so first 2 with 2 frames covers
// frames 3 and 4.
std::string part(lang::Int first, PartStateKind kind, lang::Int id, lang::Int frames, lang::Int matrix,
                 lang::Int alpha = 255) {
  return segment(s(first, kind), id, {key(t(frames), m(matrix, alpha))});
}

TEST(PartsAnimationAllocation, FrameRequestsAndDrawsAllocateNothingInSteadyState) {
  auto provider = std::make_shared<StandInProvider>();
  provider->addImage("img/a", 8, 8);
  provider->addImage("img/b", 4, 4);
  LayoutText layout;
  // Frame 2 shows img/a twice, so two copies are needed; the copy of img/b serves the nested
  // graphic g[1].
  layout.a = "[2,1]";
  layout.o = "[2]";
  layout.i = R"([{"p":"img/a"},{"p":"img/b"}])";
  layout.t = R"([{"a":4096,"d":4096},{"a":8192,"d":8192,"x":40960,"y":4096}])";
  // The clip brings its own counts: no img/a, one img/b and no nested clips.
  layout.m = list({clip({part(0, PartStateKind::Image, 1, 2, 1)}, 2,
                        timeline::testing::timelineJson({timeline::testing::sequence("c", "pass", 1, 2)}), "[0,1]",
                        "[0]", "clip/c")});
  layout.g = list({graphic({part(0, PartStateKind::Image, 0, 3, 0), part(1, PartStateKind::Image, 0, 2, 1, 128),
                            segment(s(0, PartStateKind::Graphics), 1, {key(t(3), m(0), r(0, GraphicsLoopKind::LOOP))}),
                            part(2, PartStateKind::Movie, 0, 2, 1)},
                           4),
                   graphic({part(0, PartStateKind::Image, 1, 1, 1)}, 1)});
  const auto source = animation::testing::partsSource("test/steady", layout);
  auto animation = PartsAnimation::fromSource(source, provider);
  auto plain = std::make_shared<StandInProvider>();
  plain->addImage("img/a", 8, 8);
  plain->addImage("img/b", 4, 4);
  LayoutText still = layout;
  // The clip stays in `m`, so `o` must keep one entry for it; a count of 0 makes no copy, and
  // without movie parts the animation can be batched. Both drawing paths are thus measured.
  still.o = "[0]";
  still.g = list({graphic({part(0, PartStateKind::Image, 0, 3, 0), part(1, PartStateKind::Image, 0, 2, 1, 128)}, 4)});
  auto batched = PartsAnimation::fromSource(animation::testing::partsSource("test/batched", still), plain);
  ASSERT_TRUE(batched->batchable());
  ASSERT_FALSE(animation->batchable());

  platform::display::Painter painter;
  // Room for the records is taken up front, so that the painter's own list does not grow inside
  // the window.
  painter.reserveRecords(64);
  // Ids start at 1 because id 0 turns the render cache off.
  std::int32_t frameId = 1;
  const auto cycle = [&] {
    for (lang::Int f = 1; f <= 4; ++f) {
      painter.clearRecords();
      painter.setFrameID(frameId++);
      // After frame 4 the next cycle asks for frame 1 again, so no request is for the current
      // frame and each one does its work.
      animation->gotoAndStop(f);
      batched->gotoAndStop(f);
      animation->render(painter);
      batched->render(painter);
    }
  };
  // The first pass may allocate; it has to run before the window opens.
  cycle();
  vztest::AllocationWindow window;
  cycle();
  cycle();
  EXPECT_EQ(window.allocations(), 0u);
  // Guards against a count of zero from drawing nothing. Records are cleared per frame, so this
  // looks at frame 4, where only the movie part is left.
  EXPECT_FALSE(painter.records().empty());
}

TEST(PartsAnimationAllocation, AMovieAdvancesAndSynchronisesWithoutAllocating) {
  auto provider = std::make_shared<StandInProvider>();
  provider->addImage("img/a", 8, 8);
  LayoutText layout;
  // The root shows no image itself; img/a appears only inside the clip, which has its own count of
  // 1.
  layout.a = "[0]";
  layout.o = "[2]";
  layout.i = R"([{"p":"img/a"}])";
  layout.m = list({clip({part(0, PartStateKind::Image, 0, 3, 0)}, 3,
                        timeline::testing::timelineJson({timeline::testing::sequence("c", "pass", 1, 3)}), "[1]", "[0]",
                        "clip/c")});
  // The two parts cover frames 1 to 3 and 2 to 5. They overlap on frames 2 and 3, hence the two
  // copies in `o`.
  layout.g = list({graphic({part(0, PartStateKind::Movie, 0, 3, 0), part(1, PartStateKind::Movie, 0, 4, 0)}, 5)});
  layout.l = timeline::testing::timelineJson({timeline::testing::sequence("main", "pass", 1, 5)});
  movie::MoviePlayhead head(animation::testing::movieSource("test/movie", layout));
  const auto& a = head.getAnimation(provider);
  platform::display::Painter painter;
  painter.reserveRecords(64);
  const auto cycle = [&] {
    for (int i = 0; i < 5; ++i) {
      painter.clearRecords();
      // The playhead moves first, then the animation catches up with it, then it is drawn.
      head.advanceFrame();
      a->synchronize();
      a->render(painter);
    }
  };
  cycle();
  vztest::AllocationWindow window;
  cycle();
  cycle();
  EXPECT_EQ(window.allocations(), 0u);
}

}  // namespace
}  // namespace velmiro::animation::parts
