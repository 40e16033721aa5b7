// Parts animations: the copies made once, frame requests and the chains
// they lay out, drawing into the painter on both paths, bounds, hit tests
// and the appearance requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/animation/support/DisplayFixtures.hpp"

namespace velmiro::animation::parts {
namespace {

using namespace velmiro::animation::parts::testing;
using animation::testing::Calls;
using animation::testing::RecordingStyle;
using animation::testing::StandInProvider;
using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::Matrix2D;
using platform::display::Painter;
using Kind = Painter::DrawKind;

// Takes the kind as a number, 0 being an image. Blend code 0 inherits the mode from around it, 1
// is "add" and 2 is "multiply".
std::string held(lang::Int first, lang::Int kind, lang::Int id, lang::Int frames, lang::Int matrix,
                 lang::Int alpha = 255, lang::Int blend = 0) {
  return segment(s(first, PartStateKind{kind}), id, {key(t(frames), m(matrix, alpha, blend))});
}

// Two images (3 and 1 copies) over five frames: frame 1 uses three copies
// of img/a and img/b, frame 2 two and img/b, frame 3 one and img/b, frames
// 4 and 5 img/b alone, in one shared chain.
LayoutText people(const std::string& images = R"([{"p":"img/a"},{"p":"img/b"}])") {
  LayoutText layout;
  layout.s = "0.5";
  layout.a = "[3,1]";
  layout.i = images;
  // Matrix numbers are in units of 1/4096: 8192 is scale 2, x 40960 is 10 and y 4096 is 1.
  layout.t = R"([{"a":4096,"d":4096},{"a":8192,"d":8192,"x":40960,"y":4096}])";
  // Segments stand in draw order. Those of img/a end after frames 3, 2 and 1, so one copy falls
  // away at each step, while img/b stays through frame 5.
  layout.g = list(
      {graphic({held(0, 0, 0, 3, 0), held(0, 0, 0, 2, 1), held(0, 0, 0, 1, 0, 128), held(0, 0, 1, 5, 0, 255, 1)}, 5)});
  return layout;
}

// Keeps the provider beside the animation, so a test can look at what was asked of it.
struct Made {
  std::shared_ptr<StandInProvider> provider = std::make_shared<StandInProvider>();
  std::shared_ptr<PartsAnimation> animation;
};

// All three paths are registered whatever the layout uses; the provider is asked only for those
// the layout needs.
Made make(const LayoutText& layout, const std::string& path = "test/people") {
  Made made;
  made.provider->addImage("img/a", 10, 20);
  made.provider->addImage("img/b", 4, 4);
  made.provider->addImage("node/c", 8, 8);
  made.animation = PartsAnimation::fromSource(animation::testing::partsSource(path, layout), made.provider);
  return made;
}

// The visible flags in child order, which is copy order: img/a's copies, then img/b's.
std::vector<bool> visibility(const PartsAnimation& a) {
  std::vector<bool> out;
  for (const auto& c : a.children()) out.push_back(c->visible);
  return out;
}

TEST(PartsAnimation, MakesEveryCopyOnceAndShowsNothingBeforeItsFirstFrame) {
  Made made = make(people(R"([{"p":"img/a","s":true},{"p":"img/b"}])"));
  PartsAnimation& a = *made.animation;
  // The provider is asked once per copy, image by image, while the animation is being built; frame
  // requests come later.
  EXPECT_EQ(made.provider->asked, (std::vector<std::string>{"img/a", "img/a", "img/a", "img/b"}));
  ASSERT_EQ(a.children().size(), 4u);
  // The cast to a reference throws when a child is not an image, so a wrong child cannot pass
  // unnoticed.
  const auto image = [&](std::size_t i) -> const platform::display::Image& {
    return dynamic_cast<const platform::display::Image&>(*a.children()[i]);
  };
  EXPECT_EQ(image(0).textureSmoothing(), platform::display::TextureSmoothing::BILINEAR);
  EXPECT_EQ(image(3).textureSmoothing(), platform::display::TextureSmoothing::NONE);
  // The two smoothings do not batch.
  EXPECT_FALSE(a.batchable());
  // No frame is current yet, so even a request for frame 1 counts as a change.
  EXPECT_EQ(a.currentFrame(), -1);
  EXPECT_EQ(a.visibleMeshCount(), 0);
  EXPECT_FALSE(a.updated);
  EXPECT_EQ(a.scaleX, 0.5);
  EXPECT_EQ(a.get_path(), "test/people");
  EXPECT_EQ(a.get_pixelSnapScale(), 1.0);
  EXPECT_FALSE(a.touchable);
  // The flags are already set although nothing is shown; the mesh count of 0 is what keeps the
  // copies from being drawn.
  EXPECT_EQ(visibility(a), (std::vector<bool>{true, true, true, true}));
}

TEST(PartsAnimation, FramesPlaceTheChainInDrawOrderAndShowOnlyTheCopiesInUse) {
  Made made = make(people());
  PartsAnimation& a = *made.animation;
  EXPECT_TRUE(a.batchable());
  const auto& kids = a.children();
  a.gotoAndStop(1);
  EXPECT_TRUE(a.updated);
  ASSERT_EQ(a.visibleMeshCount(), 4);
  // Addresses are compared: the chain takes img/a's copies in the order they were made.
  for (lang::Int i = 0; i < 3; ++i) EXPECT_EQ(&a.meshAt(i), kids[static_cast<std::size_t>(i)].get()) << i;
  EXPECT_EQ(&a.meshAt(3), kids[3].get());
  EXPECT_EQ(kids[1]->transformationMatrix(), (Matrix2D{2, 0, 0, 2, 10, 1}));
  EXPECT_EQ(kids[2]->alpha, 128 / 255.0);
  EXPECT_EQ(kids[3]->blendMode, "add");
  EXPECT_EQ(kids[0]->blendMode, "auto");
  EXPECT_EQ(visibility(a), (std::vector<bool>{true, true, true, true}));

  // Two after three: the third hidden, the others untouched.
  const auto before = kids[0]->matrixAssignments();
  a.gotoAndStop(2);
  EXPECT_EQ(a.visibleMeshCount(), 3);
  EXPECT_EQ(&a.meshAt(2), kids[3].get());
  EXPECT_EQ(visibility(a), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(kids[0]->matrixAssignments(), before);
  a.gotoAndStop(4);
  EXPECT_EQ(visibility(a), (std::vector<bool>{false, false, false, true}));
  // Three after none: all three shown again.
  a.gotoAndStop(1);
  EXPECT_EQ(visibility(a), (std::vector<bool>{true, true, true, true}));

  // Outside the frames, or the current frame: nothing.
  for (const lang::Int f : {0, -3, 6, 1}) {
    // Cleared by hand, so that a request which does work would be seen setting it again.
    a.updated = false;
    a.gotoAndStop(f);
    EXPECT_EQ(a.currentFrame(), 1) << f;
    EXPECT_FALSE(a.updated) << f;
  }
  // Frames 4 and 5 share their chain: only the frame number changes, forced
  // or not.
  a.gotoAndStop(4);
  a.updated = false;
  a.gotoAndStop(5);
  EXPECT_EQ(a.currentFrame(), 5);
  EXPECT_FALSE(a.updated);
  // Even a forced request lays nothing out when the chain is the one already shown, so `updated`
  // stays false.
  a._gotoAndStop(4, true);
  EXPECT_EQ(a.currentFrame(), 4);
  EXPECT_FALSE(a.updated);
}

TEST(PartsAnimation, EveryCopyTakesThePivotOfTheLastCopy) {
  double pivot = 0;
  LayoutText layout = people();
  Made made;
  made.provider->addImage("img/a", 10, 20);
  made.provider->addImage("img/b", 4, 4);
  // Has to be set before the animation is built, since the copies are made then. Each node gets
  // the next pivot: img/a's copies 1, 2 and 3, img/b's 4.
  made.provider->prepare = [&](DisplayNode& n) {
    pivot += 1;
    n.pivotX = pivot;
    n.pivotY = 2 * pivot;
  };
  made.animation = PartsAnimation::fromSource(animation::testing::partsSource("test/pivot", layout), made.provider);
  made.animation->gotoAndStop(1);
  // img/a's copies had pivots 1, 2 and 3: all are placed with (3, 6).
  const auto& kids = made.animation->children();
  EXPECT_EQ(kids[0]->transformationMatrix(), (Matrix2D{1, 0, 0, 1, -3, -6}));
  // The pivot is scaled before it is taken off: 10 - 2·3 = 4 and 1 - 2·6 = -11.
  EXPECT_EQ(kids[1]->transformationMatrix(), (Matrix2D{2, 0, 0, 2, 10 - 6, 1 - 12}));
  EXPECT_EQ(kids[3]->transformationMatrix(), (Matrix2D{1, 0, 0, 1, -4, -8}));
}

TEST(PartsAnimation, TheBatchedPathSnapsAndAppendsAfterTheFirstEntry) {
  Made made = make(people());
  PartsAnimation& a = *made.animation;
  Painter painter;
  // Drawing before the first frame is allowed and records nothing.
  a.render(painter);
  EXPECT_TRUE(painter.records().empty());
  a.gotoAndStop(1);
  // Fractions on both axes, one that rounds down and one that rounds up.
  painter.state().modelviewMatrix = Matrix2D{1, 0, 0, 1, 100.3, 50.6};
  painter.state().alpha = 0.5;
  painter.state().blendMode = "multiply";
  a.render(painter);
  // Drawing must leave the painter as it found it: no state left pushed, and the unsnapped matrix
  // back in place.
  EXPECT_EQ(painter.stateDepth(), 0u);
  EXPECT_EQ(painter.state().modelviewMatrix, (Matrix2D{1, 0, 0, 1, 100.3, 50.6}));
  const auto& r = painter.records();
  ASSERT_EQ(r.size(), 4u);
  const auto& kids = a.children();
  // Only the first entry starts a batch; the rest join it, which is why all copies have to be
  // batchable together.
  const std::vector<Kind> kinds{Kind::Batched, Kind::Appended, Kind::Appended, Kind::Appended};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i].kind, kinds[i]) << i;
    EXPECT_EQ(r[i].object, kids[i].get()) << i;
  }
  // The offset goes to whole pixels, 100.3 to 100 and 50.6 to 51. The animation's own scale of 0.5
  // is not in here: render starts from the matrix the painter already has.
  EXPECT_EQ(r[0].state.modelviewMatrix, (Matrix2D{1, 0, 0, 1, 100, 51}));
  // The snap comes before the mesh's own matrix, so the offsets are 100 + 10 and 51 + 1.
  EXPECT_EQ(r[1].state.modelviewMatrix, (Matrix2D{2, 0, 0, 2, 110, 52}));
  EXPECT_EQ(r[2].state.alpha, 0.5 * (128 / 255.0));
  // A mesh set to "auto" takes the painter's mode, while img/b's own "add" replaces it.
  EXPECT_EQ(r[0].state.blendMode, "multiply");
  EXPECT_EQ(r[3].state.blendMode, "add");
}

TEST(PartsAnimation, TheUnbatchedPathReplaysUnchangedEntriesFromTheRenderCache) {
  // Different smoothings keep the copies from batching, which forces the other path.
  Made made = make(people(R"([{"p":"img/a","s":true},{"p":"img/b"}])"));
  PartsAnimation& a = *made.animation;
  ASSERT_FALSE(a.batchable());
  Painter painter;
  painter.setFrameID(1);
  // Frame 3 shows one copy of img/a and img/b, hence two records.
  a.gotoAndStop(3);
  painter.state().modelviewMatrix = Matrix2D{2, 0, 0, 2, 0.5, 0};
  a.render(painter);
  ASSERT_EQ(painter.records().size(), 2u);
  EXPECT_EQ(painter.records()[0].kind, Kind::Batched);
  // No snapping on this path.
  EXPECT_EQ(painter.records()[0].state.modelviewMatrix, (Matrix2D{2, 0, 0, 2, 0.5, 0}));
  const auto& kids = a.children();
  // The tokens mark the stretch img/b took in the render cache. They are read now because the
  // replay below must cover exactly this stretch.
  const auto push = kids[3]->pushToken;
  const auto pop = kids[3]->popToken;

  // Nothing changed: both entries come from the cache.
  painter.clearRecords();
  painter.setFrameID(2);
  a.render(painter);
  ASSERT_EQ(painter.records().size(), 2u);
  EXPECT_EQ(painter.records()[1].kind, Kind::Replayed);
  EXPECT_EQ(painter.records()[1].from, push);
  EXPECT_EQ(painter.records()[1].to, pop);

  // The animation moved: every entry is drawn again.
  painter.clearRecords();
  painter.setFrameID(3);
  // The painter's matrix stays the same; the change on the animation itself is enough to drop the
  // cached entries.
  a.x = 7;
  a.render(painter);
  ASSERT_EQ(painter.records().size(), 2u);
  EXPECT_EQ(painter.records()[0].kind, Kind::Batched);
  EXPECT_EQ(painter.records()[1].kind, Kind::Batched);

  // Frame id 0: no cache at all, however often it draws.
  for (int i = 0; i < 2; ++i) {
    painter.clearRecords();
    painter.setFrameID(0);
    a.render(painter);
    EXPECT_EQ(painter.records()[1].kind, Kind::Batched);
  }
}

TEST(PartsAnimation, BoundsAndHitTestsFollowTheDrawnMeshes) {
  Made made = make(people());
  PartsAnimation& a = *made.animation;
  // A parent gives the bounds another space to be measured in, where the animation's position and
  // scale count.
  auto stage = std::make_shared<DisplayNode>("stage");
  stage->addChild(made.animation);
  a.x = 100;
  a.y = 10;
  // No frame yet: a zero-size rectangle at the origin.
  EXPECT_EQ(a.getBounds(stage.get()), (Bounds{100, 10, 0, 0}));
  a.gotoAndStop(2);
  // a0 (0,0,10,20), a1 scaled 2 at (10,1): (10,1,20,40), b0 (0,0,4,4); at
  // scale 0.5 from (100, 10).
  EXPECT_EQ(a.getBounds(stage.get()), (Bounds{100, 10, 15, 20.5}));
  Bounds given;
  // Measured in its own space, neither the position nor the scale of 0.5 applies. The result is
  // written into the rectangle passed in.
  a.getBounds(&a, &given);
  EXPECT_EQ(given, (Bounds{0, 0, 30, 41}));

  // Untouchable until a caller makes it so; hidden answers none.
  EXPECT_EQ(a.hitTest(5, 5), nullptr);
  a.touchable = true;
  // The animation itself is returned, not the mesh that was hit.
  EXPECT_EQ(a.hitTest(5, 5), &a);
  // This point lies only in the second copy, which spans x 10 to 30 and y 1 to 41; hit points are
  // in the animation's own unscaled space.
  EXPECT_EQ(a.hitTest(29, 40), &a);
  EXPECT_EQ(a.hitTest(31, 5), nullptr);
  a.visible = false;
  EXPECT_EQ(a.hitTest(5, 5), nullptr);
}

TEST(PartsAnimation, AppearanceRequestsReachThePartsOnlyWhenTheyChange) {
  // One list is shared by the styles, so the calls of all four copies land together in the order
  // they were made.
  auto calls = std::make_shared<Calls>();
  Made made;
  made.provider->addImage("img/a", 10, 20);
  made.provider->addImage("img/b", 4, 4);
  made.provider->style = std::make_shared<RecordingStyle>(calls);
  made.animation = PartsAnimation::fromSource(animation::testing::partsSource("test/people", people()), made.provider);
  PartsAnimation& a = *made.animation;
  a.white(true);
  // Repeating white(true) is dropped, but a repeated black reaches the parts again: the expected
  // list has one round of white and two of black.
  a.white(true);
  a.black(0.5);
  a.black(0.5);
  a.red(false);
  a.setDefaultColorOffset(1, 2, 3);
  // One request makes one call on each of the four copies.
  const auto four = [](const std::string& c) { return Calls(4, c); };
  Calls expected;
  for (const auto* c : {"white true", "black 0.5", "black 0.5", "red false", "offset 1 2 3"}) {
    const Calls more = four(c);
    expected.insert(expected.end(), more.begin(), more.end());
  }
  EXPECT_EQ(*calls, expected);
  EXPECT_EQ(a.colorKind, Animation::kColorNone);

  // The first tint 0 matches the remembered colour: nothing.
  const auto& copy = dynamic_cast<const platform::display::Mesh&>(*a.children()[0]);
  a.set_color(0);
  EXPECT_EQ(copy.color(), 0xFFFFFFu);
  a.set_color(0x112233);
  EXPECT_EQ(copy.color(), 0x112233u);

  // Styles by identity: each copy takes a clone; none falls back to the
  // default style, which takes no colour requests.
  auto other = std::make_shared<RecordingStyle>(calls);
  EXPECT_EQ(a.set_style(other), other);
  const auto* first = copy.style().get();
  EXPECT_NE(first, other.get());
  // The same style again leaves the clone in place; comparing by identity avoids making another.
  a.set_style(other);
  EXPECT_EQ(copy.style().get(), first);
  a.set_style(nullptr);
  // Emptied so that only calls made after the return to the default style would show.
  calls->clear();
  a.white(true);
  EXPECT_TRUE(calls->empty());
  a.set_color(0x445566);
  // The tint is set on the mesh itself, so it works without a recording style.
  EXPECT_EQ(copy.color(), 0x445566u);

  a.set_smoothing(platform::display::TextureSmoothing::TRILINEAR);
  EXPECT_EQ(copy.textureSmoothing(), platform::display::TextureSmoothing::TRILINEAR);
  // All copies now have the same smoothing, so the animation can still be batched.
  EXPECT_TRUE(a.batchable());
  EXPECT_EQ(a.set_pixelSnapScale(2), 2.0);
  EXPECT_EQ(a.get_pixelSnapScale(), 2.0);
  EXPECT_THROW((void)a.get_color(), lang::TextError);
}

TEST(PartsAnimation, NestedGraphicsAreLaidOutInPlaceWithTheirParentsPlacement) {
  LayoutText layout;
  // Both images belong to the nested graphic, yet they draw on the root's count for img/a.
  layout.a = "[2]";
  layout.i = R"([{"p":"img/a"}])";
  layout.t = R"([{"a":4096,"d":4096},{"a":8192,"d":8192,"x":40960,"y":4096}])";
  // g[1]: img/a with its own blend code 2 and one inheriting, alpha 128.
  layout.g = list(
      {graphic({segment(s(0, PartStateKind::Graphics), 1, {key(t(1), m(1, 255, 1), r(0, GraphicsLoopKind::LOOP))})}, 1),
       graphic({held(0, 0, 0, 1, 1, 128), held(0, 0, 0, 1, 0, 255, 2)}, 1)});
  Made made = make(layout, "test/nested");
  PartsAnimation& a = *made.animation;
  a.gotoAndStop(1);
  ASSERT_EQ(a.visibleMeshCount(), 2);
  const auto& kids = a.children();
  // The part's matrix first, then the graphic's: scale 4 at 2·10 + 10.
  EXPECT_EQ(kids[0]->transformationMatrix(), (Matrix2D{4, 0, 0, 4, 30, 3}));
  // Alphas multiply along the nesting: 255/255 for the graphic times 128/255 for the part.
  EXPECT_EQ(kids[0]->alpha, 128 / 255.0);
  // The first part has code 0 and takes "add" from the graphic; the second keeps its own
  // "multiply".
  EXPECT_EQ(kids[0]->blendMode, "add");
  EXPECT_EQ(kids[1]->blendMode, "multiply");
}

TEST(PartsAnimation, PartsOutsideTheLayoutsCountsAreSkippedAndTheRestLaidOut) {
  LayoutText layout;
  // img/a may show once, img/b never; frame 1 asks for img/a twice, img/b
  // once, an image 7 that does not exist and a graphic 5 likewise.
  layout.a = "[1,0]";
  layout.i = R"([{"p":"img/a"},{"p":"img/b"}])";
  layout.g =
      list({graphic({held(0, 0, 0, 1, 0), held(0, 0, 1, 1, 0), held(0, 0, 7, 1, 0), held(0, 0, 0, 1, 0, 128)}, 1)});
  Made made = make(layout, "test/over");
  PartsAnimation& a = *made.animation;
  // A count of 0 makes no copy, so img/b is not even asked for.
  EXPECT_EQ(made.provider->asked, std::vector<std::string>{"img/a"});
  a.gotoAndStop(1);
  EXPECT_EQ(a.visibleMeshCount(), 1);
  // The one copy went to the first segment, with alpha 255; had the last one taken it, this would
  // be 128/255.
  EXPECT_EQ(a.children()[0]->alpha, 1.0);
}

TEST(PartsAnimation, AllNestedEntriesKeepTheExtremesAndHitNothing) {
  LayoutText layout;
  layout.a = "[1]";
  layout.i = R"([{"p":"node/c"}])";
  layout.g = list({graphic({held(0, 0, 0, 1, 0)}, 1)});
  Made made = make(layout, "test/nodes");
  PartsAnimation& a = *made.animation;
  EXPECT_FALSE(a.batchable());
  a.gotoAndStop(1);
  // Made touchable, so the miss below comes from the entries and not from the flag.
  a.touchable = true;
  const Bounds b = a.getBounds(&a);
  // No entry adds to the bounds, so the starting values remain: the left edge at the largest and
  // the right edge at the smallest.
  EXPECT_EQ(b.x, 1.79e308);
  // Right minus left goes past the range of a double, so both sides are minus infinity and compare
  // equal.
  EXPECT_EQ(b.width, -1.79e308 - 1.79e308);
  EXPECT_EQ(a.hitTest(0, 0), nullptr);
}

}  // namespace
}  // namespace velmiro::animation::parts
