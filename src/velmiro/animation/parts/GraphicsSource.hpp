#pragma once
// One graphic of a parts layout: a fixed number of frames, each the head of
// the chain of part states the frame shows, from the bottom part to the top
// one. Built once, when the layout is read, by expanding every segment (a
// placed image, a nested movie clip or a nested graphic, animated by its
// keys) over the frames it covers; read-only afterwards, and shared by any
// number of animations.
//
// Chains: frame f holds one state for every segment that shows something on
// f, in the order of the segment list (the first segment's state at the
// head, drawn at the bottom). States are shared: consecutive frames hold
// the same head exactly when every part is the same on both, and a held
// pose costs one state per part however long it is held.
//
// The segments are read from the layout's value tree with every member's
// type and range checked; a malformed layout fails with a plain-text error
// naming the layout path and the member (lang::TextError), a state beyond
// the packed limits with ClientError 10000. A graphic of more than
// kMostFrames frames, or whose expansion would take more frame steps than
// its layout's budget has left, is refused before its frame table exists.
#include <cstdint>
#include <functional>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/ExpansionBudget.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/LayoutTables.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/PartState.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class GraphicsSource {
 public:
  using ValueTree = vavuzav::registry::ValueTree;

  // About 4.8 hours at 60 frames a second, far above any animation.
  static constexpr lang::Int kMostFrames = 1048576;

  // segments: the record's `s`; totalFrame: its frame count (a graphic's
  // `t`, a movie clip's `o`); graphicsList: the layout's raw `g`, where
  // nested graphics' frame counts are read; record: where the record
  // stands in the layout ("g[2]"), for errors; budget: the frame steps the
  // layout has left, charged with this graphic's.
  GraphicsSource(const ValueTree& segments, lang::Int totalFrame, const MatrixTable& matrices,
                 const CustomTweenTable& customTweens, const ValueTree& graphicsList, const LayoutWhere& record,
                 ExpansionBudget& budget);
  // A graphic with a budget of its own.
  GraphicsSource(const ValueTree& segments, lang::Int totalFrame, const MatrixTable& matrices,
                 const CustomTweenTable& customTweens, const ValueTree& graphicsList, const LayoutWhere& record);
  GraphicsSource(const GraphicsSource&) = delete;
  GraphicsSource& operator=(const GraphicsSource&) = delete;
  GraphicsSource(GraphicsSource&&) noexcept = default;
  GraphicsSource& operator=(GraphicsSource&&) noexcept = default;
  ~GraphicsSource();

  // (4096, 0, 0, 4096, 0, 0), made once by the start-up routine and not
  // interned.
  static void initStatic();
  static const Ref<IntMatrix>& identityMatrix() noexcept;

  lang::Int totalFrame() const noexcept { return totalFrame_; }
  // The head of each frame's chain (none for a frame nothing shows on).
  const std::vector<Ref<PartState>>& frames() const noexcept { return frames_; }
  // Makes the state the head of that frame, replacing its chain.
  void addFrame(lang::Int frame, Ref<PartState> state);

  // The key walk over a segment's `l`: the visitor receives every covered
  // frame in order with the key, its interned parameters, the frame offset
  // from the segment's first frame and the step within the key.
  using Visitor = std::function<void(const ValueTree& key, const Ref<PartStateParameters>& parameters,
                                     lang::Int frameOffset, lang::Int step)>;
  static void resolvePartStates(const ValueTree& segment, const MatrixTable& matrices,
                                const CustomTweenTable& customTweens, const Visitor& visitor, const LayoutWhere& where);
  // The interned parameters of a key's own matrix and alpha and blend mode.
  static Ref<PartStateParameters> createPartState(const ValueTree& key, const MatrixTable& matrices,
                                                  const LayoutWhere& where);
  static Ref<PartStateParameters> _createPartStateParameters(const Ref<IntMatrix>& matrix, lang::Int alphaAndBlendMode);
  // Both absent, or both present with equal lengths and equal elements
  // (objects and arrays by identity, other values by value); nullptr is an
  // absent list.
  static bool isSameParts(const ValueTree::Array* a, const ValueTree::Array* b);

 private:
  struct Tables {
    const MatrixTable& matrices;
    const CustomTweenTable& customTweens;
    const ValueTree& graphicsList;
  };
  void expand(const ValueTree& segments, lang::Int totalFrame, const Tables& tables, const LayoutWhere& record,
              ExpansionBudget& budget);
  void charge(const ValueTree::Array& segments, const LayoutWhere& where, ExpansionBudget& budget,
              const LayoutWhere& record) const;
  void addSegments(const ValueTree::Array& segments, const LayoutWhere& where, const Tables& tables);
  void addImageSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables);
  void addMovieSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables, lang::Int pathIndex);
  void addGraphicsSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables,
                          lang::Int pathIndex);
  void addPlacedSegment(PartStateKind kind, const ValueTree& segment, const LayoutWhere& where, const Tables& tables,
                        lang::Int pathIndex);
  // The head of a frame the keys reach (every frame step looks one up).
  Ref<PartState>& frameAt(std::int64_t frame, const LayoutWhere& where) {
    if (frame < 0 || frame >= totalFrame_) pastTheFrames(frame, where);
    return frames_[static_cast<std::size_t>(frame)];
  }
  [[noreturn]] void pastTheFrames(std::int64_t frame, const LayoutWhere& where) const;

  lang::Int totalFrame_ = 0;
  std::vector<Ref<PartState>> frames_;
};

}  // namespace velmiro::animation::parts
