// Showing parts animations frame by frame: 200 animations of a synthetic
// layout (30 images, two nested graphics, no clips) over its 60 frames,
// gotoAndStop and render into a painter that only counts, against a plain
// loop that puts the same precomputed matrices, alphas and blend modes on
// the same display objects and hands them to the same painter (goal: at
// most 1.5).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/MinimumRatioReporter.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/GraphicsLoopKind.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/animation/parts/ir/DurationValues.hpp"
#include "velmiro/animation/parts/ir/FrameAndGraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/FrameAndPartStateKind.hpp"

namespace {

namespace parts = velmiro::animation::parts;
using lang::Int;
using platform::display::Matrix2D;
using platform::display::Painter;

// Length of the root graphic and of one pass over it. The keys below are written to fill it
// exactly: 30 + 30 frames for an image and one 60-frame key for a nested graphic, whose 12 frames
// then loop five times. Changing it means changing the 30-frame keys too.
constexpr Int kFrames = 60;
constexpr Int kImages = 30;
constexpr int kAnimations = 200;

std::string num(Int v) { return std::to_string(v); }

// One key as JSON text. The extra members are spliced in as they stand before the closing brace,
// so they must bring their own leading comma.
std::string keyOf(Int t, Int m, const std::string& more = "") {
  return R"({"t":)" + num(t) + R"(,"m":)" + num(m) + more + "}";
}
// Packs the matrix index from bit 12 up and the alpha in the low 8 bits, leaving the blend bits
// between them at 0: mOf(7, 128) is 7 * 4096 + 128 = 28800. An alpha above 255 would spill into
// the blend bits.
Int mOf(Int matrix, Int alpha) { return (matrix << 12) | alpha; }
// The id is a position in the layout's image list for an image, and in its list of graphics for a
// nested graphic.
std::string segmentOf(parts::PartStateKind kind, Int id, const std::vector<std::string>& keys) {
  std::string out =
      R"({"s":)" + num(parts::ir::FrameAndPartStateKind::_new(0, kind)) + R"(,"i":)" + num(id) + R"(,"l":[)";
  for (std::size_t k = 0; k < keys.size(); ++k) out += (k ? "," : "") + keys[k];
  return out + "]}";
}

std::string layoutJson() {
  using parts::ir::DurationKind;
  using parts::ir::DurationValues;
  std::string t = "[";
  // The keys below refer to these matrices by index, the highest being 31, so fewer than 32
  // entries would leave some of them pointing past the end.
  for (Int k = 0; k < 32; ++k) {
    // The explicit std::string makes the first + a concatenation; two string literals cannot be
    // added.
    t += std::string(k ? "," : "") + R"({"a":)" + num(4096 + k * 37) + R"(,"b":)" + num(k * 11) + R"(,"c":)" +
         num(-k * 13) + R"(,"d":)" + num(4096 - k * 29) + R"(,"x":)" + num(k * 4096 * 3) + R"(,"y":)" +
         num(-k * 4096 * 2) + "}";
  }
  t += "]";
  std::vector<std::string> top;
  for (Int i = 0; i < kImages; ++i) {
    // Each image tweens for 30 frames from matrix i at alpha 255 to matrix (i + 7) % 32 at alpha
    // 128, then holds that second key. For image 25 the target wraps round to matrix 0. The held
    // key also gives the tween its end values, so it cannot be dropped.
    top.push_back(segmentOf(parts::PartStateKind::Image, i,
                            {keyOf(DurationValues::_new(30, DurationKind::Tween, 0), mOf(i % 32, 255)),
                             keyOf(DurationValues::_new(30, DurationKind::None, 0), mOf((i + 7) % 32, 128))}));
  }
  std::vector<std::string> nested[2];
  for (Int g = 0; g < 2; ++g) {
    for (Int i = 0; i < 5; ++i) {
      // The two nested graphics take images 0 to 4 and 5 to 9, which the root shows as well. Their
      // keys add up to 12 frames, the length written for both at the end.
      nested[g].push_back(segmentOf(parts::PartStateKind::Image, g * 5 + i,
                                    {keyOf(DurationValues::_new(6, DurationKind::Tween, 0), mOf(i, 255)),
                                     keyOf(DurationValues::_new(6, DurationKind::None, 0), mOf(i + 9, 200))}));
    }
    const std::string r = R"(,"r":)" + num(parts::ir::FrameAndGraphicsLoopKind::_new(0, parts::GraphicsLoopKind::LOOP));
    // The id is g + 1 because the root itself stands first in the list of graphics.
    top.push_back(segmentOf(parts::PartStateKind::Graphics, g + 1,
                            {keyOf(DurationValues::_new(kFrames, DurationKind::None, 0), mOf(g + 3, 255), r)}));
  }
  const auto list = [](const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t k = 0; k < items.size(); ++k) out += (k ? "," : "") + items[k];
    return out + "]";
  };
  std::string a = "[";
  std::string i = "[";
  for (Int k = 0; k < kImages; ++k) {
    // These numbers match how often the layout uses each image: twice for the first ten, which are
    // also in a nested graphic, and once for the others. They need to follow any change to the
    // segments above.
    a += std::string(k ? "," : "") + (k < 10 ? "2" : "1");
    i += std::string(k ? "," : "") + R"({"p":"img/)" + num(k) + R"("})";
  }
  a += "]";
  i += "]";
  return R"({"s":1,"a":)" + a + R"(,"o":[],"t":)" + t + R"(,"c":[],"i":)" + i + R"(,"m":[],"g":[{"s":)" + list(top) +
         R"(,"t":)" + num(kFrames) + R"(},{"s":)" + list(nested[0]) + R"(,"t":12},{"s":)" + list(nested[1]) +
         R"(,"t":12}]})";
}

// Answers every image path with a new Image over one shared texture, so display objects are
// separate while the texture stays the same throughout.
class AtlasProvider final : public velmiro::animation::IPartsAssetProvider {
 public:
  std::shared_ptr<platform::display::DisplayNode> getImage(const std::string&) override {
    return std::make_shared<platform::display::Image>(atlas_);
  }
  std::vector<std::string> getTextureIds(const std::string&) override { return {}; }
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string&) override { return nullptr; }

 private:
  std::shared_ptr<platform::display::Texture> atlas_ =
      platform::display::Texture::fromBitmapData(platform::display::Bitmap::make(64, 64, true), false, false, 1);
};

// Both benchmarks work on this one scene, and so on the same display objects. The animations are
// all made from a single source.
struct Scene {
  std::shared_ptr<const parts::PartsAnimationSource> source;
  std::vector<std::shared_ptr<parts::PartsAnimation>> animations;
};

// Built on the first call, which both benchmarks make before their timed loop, so parsing and
// construction stay out of the measurements. That call must come after initAnimationStatic in
// main.
Scene& scene() {
  static Scene s = [] {
    Scene out;
    out.source = std::make_shared<const parts::PartsAnimationSource>("bench/display",
                                                                     vavuzav::registry::parseJson(layoutJson()));
    auto provider = std::make_shared<AtlasProvider>();
    for (int k = 0; k < kAnimations; ++k)
      out.animations.push_back(parts::PartsAnimation::fromSource(out.source, provider));
    return out;
  }();
  return s;
}

void BM_PartsAnimationFrames(benchmark::State& state) {
  Scene& s = scene();
  Painter painter(false);
  for (auto _ : state) {
    // Frames count from 1. One iteration shows 200 animations on 60 frames, 12,000 steps in all,
    // the same number as the anchor's.
    for (Int f = 1; f <= kFrames; ++f) {
      for (const auto& a : s.animations) {
        a->gotoAndStop(f);
        a->render(painter);
      }
    }
  }
  benchmark::DoNotOptimize(painter.drawCount());
}

// What the animations put on their objects on each frame, recorded once.
struct Recorded {
  // Borrowed, not owned: the animations held by the static scene have to keep the object alive
  // while the records are in use.
  platform::display::Image* object;
  Matrix2D matrix;
  double alpha;
  std::string blendMode;
};

// Plays every frame once untimed to record the results, then times only putting them back and
// drawing.
void BM_PlainPutAnchor(benchmark::State& state) {
  Scene& s = scene();
  // Indexed by frame - 1, then by animation, then by visible mesh.
  std::vector<std::vector<std::vector<Recorded>>> frames(static_cast<std::size_t>(kFrames));
  for (Int f = 1; f <= kFrames; ++f) {
    auto& perAnimation = frames[static_cast<std::size_t>(f - 1)];
    for (const auto& a : s.animations) {
      a->gotoAndStop(f);
      std::vector<Recorded> entries;
      for (Int i = 0; i < a->visibleMeshCount(); ++i) {
        // The cast is unchecked. It relies on the provider handing out nothing but Image objects,
        // so another kind of mesh in the layout would break it.
        auto& object = static_cast<platform::display::Image&>(a->meshAt(i));
        entries.push_back({&object, object.transformationMatrix(), object.alpha, object.blendMode});
      }
      perAnimation.push_back(std::move(entries));
    }
  }
  Painter painter(false);
  for (auto _ : state) {
    for (const auto& perAnimation : frames) {
      for (const auto& entries : perAnimation) {
        // Each animation gets its own painter state, so what the loop writes to it ends with the
        // matching popState.
        painter.pushState();
        for (std::size_t i = 0; i < entries.size(); ++i) {
          const Recorded& r = entries[i];
          r.object->setTransformationMatrix(r.matrix);
          r.object->alpha = r.alpha;
          r.object->blendMode = r.blendMode;
          // The recorded values replace those in the state instead of being combined with them, so
          // no entry depends on the one before it.
          painter.state().modelviewMatrix = r.matrix;
          painter.state().alpha = r.alpha;
          painter.state().blendMode = r.blendMode;
          // The first mesh of each animation goes through batchMesh and the rest through
          // appendMesh.
          if (i == 0) {
            painter.batchMesh(*r.object);
          } else {
            painter.appendMesh(*r.object);
          }
        }
        painter.popState();
      }
    }
  }
  benchmark::DoNotOptimize(painter.drawCount());
}

// Registered without arguments, so the plain function names serve as the names that main passes to
// printRatio.
BENCHMARK(BM_PartsAnimationFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPutAnchor)->Unit(benchmark::kMillisecond);


}  // namespace

// Initialize takes out the flags it knows, and whatever is left over ends the run with status 1.
// The static set-up has to precede the benchmarks because they build the scene. A ratio above the
// goal does not change the exit status.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  velmiro::animation::initAnimationStatic();
  bench::MinimumRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio("parts animations shown frame by frame against the plain put loop", "BM_PartsAnimationFrames",
                      "BM_PlainPutAnchor", 1.5);
  benchmark::Shutdown();
  return 0;
}
