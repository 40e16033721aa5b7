// The drawing side of the display stand-in: redraw notifications on changed
// drawing properties only, pixel snapping, movie clips, and the painter's
// state stack and tokens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/MatrixUtil.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"

namespace {

using namespace platform::display;

// Counts the notifications by overriding the hook that the property setters reach. It still calls
// the base, so a counted node reacts to a change as a plain one does.
class Counting final : public DisplayNode {
 public:
  void setRequiresRedraw() override {
    ++redraws;
    DisplayNode::setRequiresRedraw();
  }
  int redraws = 0;
};

std::shared_ptr<Texture> texture(int w, int h) {
  return Texture::fromBitmapData(Bitmap::make(w, h, true), false, false, 1);
}

TEST(Drawing, OnlyAChangedDrawingPropertyRaisesTheRedrawNotification) {
  auto parent = std::make_shared<DisplayNode>();
  auto node = std::make_shared<Counting>();
  parent->addChild(node);
  // These four assignments repeat the values a new node already has, so none of them counts as a
  // change.
  node->x = 0;
  node->alpha = 1;
  node->visible = true;
  node->blendMode = BlendModes::AUTO;
  EXPECT_EQ(node->redraws, 0);
  // Five changes follow: x to 4, x to 5 through the compound assignment, the visibility, the blend
  // mode and the matrix. The matrix is not written back into x, which still reads 5 after an
  // identity matrix.
  node->x = 4;
  node->x += 1;
  node->visible = false;
  node->blendMode = BlendModes::ADD;
  node->setTransformationMatrix(Matrix2D{});
  EXPECT_EQ(node->redraws, 5);
  EXPECT_EQ(node->x, 5.0);
  node->touchable = false;  // not a drawing property
  EXPECT_EQ(node->redraws, 5);
  // The stamp is the painter's frame id, up the tree too.
  Painter painter;
  painter.setFrameID(7);
  node->alpha = 0.5;
  EXPECT_EQ(node->lastParentOrSelfChangeFrameID, 7);
  EXPECT_EQ(parent->lastChildChangeFrameID, 7);
  // The nodes were never handed this painter, so the frame id they stamp is shared state. It goes
  // back to 0 so that it does not carry over into other tests.
  painter.setFrameID(0);
}

TEST(Drawing, PixelSnappingMovesOnlyUnrotatedTranslations) {
  struct Case {
    Matrix2D in;
    double pixel;
    Matrix2D out;
  };
  // Halves round up, also below zero: 10.5 gives 11 and -1.5 gives -1. With a pixel of 0.5, 10.3
  // is 20.6 pixels, rounded to 21, which is 10.5. A skewed matrix or a pixel of 0 leaves the
  // translation alone.
  const std::vector<Case> cases = {
      {{1, 0, 0, 1, 10.4, 10.5}, 1, {1, 0, 0, 1, 10, 11}},
      {{2, 0, 0, 0.5, -1.5, -1.6}, 1, {2, 0, 0, 0.5, -1, -2}},
      {{1, 0, 0, 1, 10.3, 0.2}, 0.5, {1, 0, 0, 1, 10.5, 0}},
      {{1, 0.1, 0, 1, 10.4, 10.4}, 1, {1, 0.1, 0, 1, 10.4, 10.4}},
      {{1, 0, 0, 1, 10.4, 10.4}, 0, {1, 0, 0, 1, 10.4, 10.4}},
  };
  for (const Case& c : cases) {
    Matrix2D m = c.in;
    MatrixUtil::snapToPixels(m, c.pixel);
    EXPECT_EQ(m, c.out) << c.in.tx << " " << c.pixel;
  }
  // The scales invert to 1/2 and 1/4, and the translation becomes -10/2 and -20/4.
  Matrix2D m{2, 0, 0, 4, 10, 20};
  MatrixUtil::invert(m);
  EXPECT_EQ(m, (Matrix2D{0.5, 0, 0, 0.25, -5, -5}));
}

TEST(Drawing, AMovieClipShowsTheTextureOfItsIndex) {
  auto a = texture(4, 4);
  auto b = texture(8, 2);
  MovieClip clip({a, b});
  EXPECT_EQ(clip.numFrames(), 2u);
  EXPECT_EQ(clip.texture(), a);
  clip.setCurrentFrame(1);
  EXPECT_EQ(clip.texture(), b);
  EXPECT_EQ(clip.vertexBounds(), (Bounds{0, 0, 8, 2}));
  // An index past the end never becomes the current frame: with two frames, 9 leaves the clip on
  // 1.
  clip.setCurrentFrame(9);
  EXPECT_EQ(clip.currentFrame(), 1u);
  EXPECT_EQ(clip.fps(), 60.0);
}

TEST(Drawing, ThePainterRestoresStatesAndItsTokensCountWhatWasDrawn) {
  Painter painter;
  Image one(texture(4, 4));
  Image other(texture(4, 4));
  BatchToken push;
  BatchToken pop;
  painter.state().alpha = 0.5;
  painter.pushState(&push);
  painter.state().alpha = 0.25;
  painter.batchMesh(one);
  painter.appendMesh(one);
  painter.batchMesh(other);  // another texture: a batch of its own
  painter.popState(&pop);
  EXPECT_EQ(painter.state().alpha, 0.5);
  // The token taken at the push holds the counts before any drawing. At the pop they are two
  // batches and three meshes, as the appended mesh stays in the batch of the one before it.
  EXPECT_EQ(push, (BatchToken{0, 0}));
  EXPECT_EQ(pop, (BatchToken{2, 3}));
  ASSERT_EQ(painter.records().size(), 3u);
  EXPECT_EQ(painter.records()[1].kind, Painter::DrawKind::Appended);
  // A record keeps the state its mesh was drawn with, so the later pop does not change it.
  EXPECT_EQ(painter.records()[2].state.alpha, 0.25);
  // A painter made with false keeps no records but still counts its draws.
  Painter counting(false);
  counting.batchMesh(one);
  EXPECT_TRUE(counting.records().empty());
  EXPECT_EQ(counting.drawCount(), 1u);
}

}  // namespace
