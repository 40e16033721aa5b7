/*
 * Expands a layout record's segments into one linked chain of part states per frame, sharing
 * states between frames where it can. Construction checks the frame count, charges the work to a
 * budget, sizes the frame table and then adds the segments from last to first, because a new state
 * goes in front of the frame's current head. KeyWalk supplies the parameters for each covered
 * frame, and the segment methods decide whether the previous state can serve again. That decision
 * compares addresses of parameters and of chain tails, so it depends on the later segments being
 * finished already.
 */
#include "velmiro/animation/parts/GraphicsSource.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/GraphicsLoopKind.hpp"
#include "velmiro/animation/parts/GraphicsLoopKindTools.hpp"
#include "velmiro/animation/parts/KeyWalk.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"
#include "velmiro/animation/parts/ir/FrameAndGraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/FrameAndPartStateKind.hpp"

namespace velmiro::animation::parts {

using ir::FrameAndGraphicsLoopKind;
using ir::FrameAndPartStateKind;
using vavuzav::registry::NodeKind;

namespace {

// Null until initStatic has run; identityMatrix returns this reference as it stands.
Ref<IntMatrix> identity;

// A segment's index member: a 32-bit integer, not negative.
lang::Int indexOf(const vavuzav::registry::ValueTree& segment, const LayoutWhere& where) {
  const lang::Int i = LayoutMembers::int32Member(segment, "i", where);
  if (i < 0) where.fail("i", "the index " + lang::intToText(i) + " is negative");
  return i;
}

// A tweened key of no length still gives its first frame, on the frame on
// which the next key begins: the segment's part would stand on that frame
// twice, once with the values of a key that lasts no time. The later key
// wins: before a state goes onto a frame this segment has already written,
// the earlier state is taken off again and the sharing of states (the last
// state, its parameters and nested frame) is as it was before it.
class SameFrameKeys {
 public:
  // Call this before comparing or making a state for the frame, and call wrote only once a state
  // is in place. If a key of no length wrote at offset 5 and the next key also begins at offset 5,
  // the second call puts the head back to the chain it had before the first key.
  void enter(lang::Int offset, Ref<PartState>& head, PartState*& last, const PartStateParameters*& lastParameters,
             lang::Int* lastFrame = nullptr) {
    if (written_ && offset == offset_) {
      // The tail gets its own reference before head lets go of the state in front of it, since
      // that state may be the tail's only other holder.
      Ref<PartState> below = head->next();
      head = std::move(below);
      last = before_.last;
      lastParameters = before_.parameters;
      if (lastFrame != nullptr) *lastFrame = before_.frame;
      written_ = false;
    }
    // After an undo this stores the restored values, so a third key on the same frame would return
    // to the same point.
    before_ = {last, lastParameters, lastFrame != nullptr ? *lastFrame : -1};
  }
  // A state of this segment went onto the frame at `offset`.
  void wrote(lang::Int offset) noexcept {
    written_ = true;
    offset_ = offset;
  }

 private:
  struct Before {
    PartState* last = nullptr;
    const PartStateParameters* parameters = nullptr;
    lang::Int frame = -1;
  };
  Before before_;
  bool written_ = false;
  lang::Int offset_ = 0;
};

}  // namespace

void GraphicsSource::initStatic() {
  // A repeated call keeps the first matrix, so references handed out earlier still lead to the
  // same object.
  if (!identity) identity = IntMatrix::getIdentity();
}

const Ref<IntMatrix>& GraphicsSource::identityMatrix() noexcept { return identity; }

GraphicsSource::GraphicsSource(const ValueTree& segments, lang::Int totalFrame, const MatrixTable& matrices,
                               const CustomTweenTable& customTweens, const ValueTree& graphicsList,
                               const LayoutWhere& record) {
  ExpansionBudget budget;
  expand(segments, totalFrame, Tables{matrices, customTweens, graphicsList}, record, budget);
}

GraphicsSource::GraphicsSource(const ValueTree& segments, lang::Int totalFrame, const MatrixTable& matrices,
                               const CustomTweenTable& customTweens, const ValueTree& graphicsList,
                               const LayoutWhere& record, ExpansionBudget& budget) {
  expand(segments, totalFrame, Tables{matrices, customTweens, graphicsList}, record, budget);
}

void GraphicsSource::expand(const ValueTree& segments, lang::Int totalFrame, const Tables& tables,
                            const LayoutWhere& record, ExpansionBudget& budget) {
  VZ_ASSERT_FRAME_THREAD();
  if (totalFrame < 0 || totalFrame > kMostFrames) {
    record.fail("the frame count " + lang::intToText(totalFrame) + " is outside 0 to " + lang::intToText(kMostFrames));
  }
  // Set before charge, which measures the keys against it. The table is sized only after charge
  // has accepted the work, and addSegments needs it at full size because frameAt indexes straight
  // into it.
  totalFrame_ = totalFrame;
  const LayoutWhere where = record.member("s");
  const ValueTree::Array& list = LayoutMembers::array(segments, where);
  charge(list, where, budget, record);
  frames_.resize(static_cast<std::size_t>(totalFrame));
  addSegments(list, where, tables);
}

GraphicsSource::~GraphicsSource() {
  // The chains are freed kLanes frames at a time, the walks taking one step
  // each in turn: a step reads a state (and releases parameters) that the
  // step before only found and asked for, and side by side those reads
  // overlap instead of each waiting in turn.
  constexpr std::size_t kLanes = 32;
  // A moved-from graphic has an empty table, so nothing is released twice.
  const std::size_t n = frames_.size();
  for (std::size_t base = 0; base < n; base += kLanes) {
    // The last batch may be shorter: 70 frames go as 32, 32 and 6.
    const std::size_t lanes = n - base < kLanes ? n - base : kLanes;
    PartState* lane[kLanes];
    PartStateParameters* held[kLanes] = {};
    // The table gives up its references here, so from now on the walk alone must release them.
    for (std::size_t k = 0; k < lanes; ++k) lane[k] = frames_[base + k].detach();
    for (bool walking = true; walking;) {
      walking = false;
      for (std::size_t k = 0; k < lanes; ++k) {
        // These parameters were found on the lane's previous turn. Releasing them now gives the
        // prefetch the other lanes' turns to finish.
        if (held[k] != nullptr) {
          PartStateParameters::releaseRef(held[k]);
          held[k] = nullptr;
        }
        if (lane[k] == nullptr) continue;
        lane[k] = PartState::releaseOne(lane[k], held[k]);
        if (lane[k] != nullptr) __builtin_prefetch(lane[k], 1);
        if (held[k] != nullptr) __builtin_prefetch(held[k], 1);
        // A lane whose chain has ended may still hold parameters, so that alone must bring another
        // round or they would never be released.
        walking = walking || lane[k] != nullptr || held[k] != nullptr;
      }
    }
  }
}

// The frame's former chain loses the table's reference; other frames that share its states keep
// their own.
void GraphicsSource::addFrame(lang::Int frame, Ref<PartState> state) {
  if (frame < 0 || static_cast<std::size_t>(frame) >= frames_.size()) {
    throw lang::TextError("frame " + lang::intToText(frame) + " is outside the graphic's " +
                          lang::intToText(totalFrame_) + " frames");
  }
  frames_[static_cast<std::size_t>(frame)] = std::move(state);
}

// A counting pass that leaves the frames alone. The steps of the whole record are taken in one go
// at the end, so a record that fails here leaves the budget as it was.
void GraphicsSource::charge(const ValueTree::Array& segments, const LayoutWhere& where, ExpansionBudget& budget,
                            const LayoutWhere& record) const {
  std::int64_t steps = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const LayoutWhere at = where.element(static_cast<std::int64_t>(i));
    const ValueTree& segment = segments[i];
    const lang::Int s = LayoutMembers::int32Member(segment, "s", at);
    if (FrameAndPartStateKind::get_kind(s).value == 3) continue;  // shows nothing
    const LayoutWhere keysAt = at.member("l");
    const ValueTree::Array& keys = LayoutMembers::arrayMember(segment, "l", at);
    // Summed in 64 bits, so many long keys cannot wrap a 32-bit total and slip under the frame
    // count.
    std::int64_t duration = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const LayoutWhere keyAt = keysAt.element(static_cast<std::int64_t>(k));
      const KeyWalk::Key key = KeyWalk::durationOf(keys[k], keyAt);
      duration += key.duration;
      steps += key.steps();
    }
    const std::int64_t first = FrameAndPartStateKind::get_referencingFrame(s);
    // The end is exclusive: keys from frame 10 lasting 20 frames fit a count of 30 but not one of
    // 29.
    if (first + duration > totalFrame_) {
      at.fail("l", "the keys run past the frame count: from frame " + lang::intToText(first) + " they last " +
                       lang::intToText(duration) + " frames of " + lang::intToText(totalFrame_));
    }
    // Once the steps exceed what is left, further segments cannot change the outcome, and the take
    // below is bound to refuse.
    if (steps > budget.left()) break;
  }
  if (!budget.take(steps)) {
    record.fail("the layout's expansion would take more than " + lang::intToText(budget.limit()) + " frame steps");
  }
}

// Reached from frameAt. charge accepts keys that end exactly at the frame count, so a tweened key
// of no length at the very end passes there and is caught here: in a graphic of 10 frames it asks
// for frame 10, while the last one is 9.
void GraphicsSource::pastTheFrames(std::int64_t frame, const LayoutWhere& where) const {
  where.fail("l",
             "a key's frame " + lang::intToText(frame) + " is past the frame count " + lang::intToText(totalFrame_));
}

void GraphicsSource::addSegments(const ValueTree::Array& segments, const LayoutWhere& where, const Tables& tables) {
  const std::size_t n = segments.size();
  // The last segment first: each expansion puts its states in front of the
  // chains of the segments after it.
  for (std::size_t p = 1; p <= n; ++p) {
    const std::size_t i = n - p;
    const LayoutWhere at = where.element(static_cast<std::int64_t>(i));
    const ValueTree& segment = segments[i];
    const PartStateKind kind = FrameAndPartStateKind::get_kind(LayoutMembers::int32Member(segment, "s", at));
    // Counted from the end of the list: of three segments, the first gets 3 and the last gets 1.
    // Segments of every kind use up a number, but images are not passed theirs and carry 0.
    const auto pathIndex = static_cast<lang::Int>(p);
    if (kind == PartStateKind::Image) {
      addImageSegment(segment, at, tables);
    } else if (kind == PartStateKind::Movie) {
      addMovieSegment(segment, at, tables, pathIndex);
    } else if (kind == PartStateKind::Graphics) {
      addGraphicsSegment(segment, at, tables, pathIndex);
    }
  }
}

void GraphicsSource::addImageSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables) {
  addPlacedSegment(PartStateKind::Image, segment, where, tables, 0);
}

void GraphicsSource::addMovieSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables,
                                     lang::Int pathIndex) {
  addPlacedSegment(PartStateKind::Movie, segment, where, tables, pathIndex);
}

void GraphicsSource::addPlacedSegment(PartStateKind kind, const ValueTree& segment, const LayoutWhere& where,
                                      const Tables& tables, lang::Int pathIndex) {
  // Held in 64 bits so that adding an offset below cannot overflow before frameAt checks the
  // result.
  const std::int64_t first =
      FrameAndPartStateKind::get_referencingFrame(LayoutMembers::int32Member(segment, "s", where));
  const lang::Int id = indexOf(segment, where);
  const LayoutWhere keysAt = where.member("l");
  const ValueTree::Array& keys = LayoutMembers::arrayMember(segment, "l", where);
  // The last state made or reused, and its parameters (which it holds).
  PartState* last = nullptr;
  // Bare pointers are enough, because the frame on which the last state was placed keeps it alive.
  const PartStateParameters* lastParameters = nullptr;
  SameFrameKeys sameFrame;
  // The per-key callback is empty because an image or movie clip needs nothing from a key beyond
  // its parameters.
  KeyWalk::run(
      keys, keysAt, tables.matrices, tables.customTweens, [](const ValueTree&, const LayoutWhere&) {},
      // A record the walk gives up (a tween's in-between frame) moves into
      // the new state; a key's own, given again, is copied.
      [&]<class P>(P&& p, lang::Int offset, lang::Int) {
        Ref<PartState>& head = frameAt(first + offset, where);
        sameFrame.enter(offset, head, last, lastParameters);
        // Read before p is forwarded, since a moved-from p may no longer point at the parameters.
        const PartStateParameters* const parameters = p.get();
        // A state can serve again only if its tail is also this frame's chain. Say this segment
        // holds one pose over frames 0 to 9, while the segment after it has state T1 on frames 0
        // to 3 and T2 from 4 on. Frame 0 makes a state in front of T1, shared up to frame 3; at
        // frame 4 the head is T2, so a second state is made and shared up to frame 9.
        if (parameters == lastParameters && last != nullptr && head == last->next()) {
          head = Ref<PartState>(last);
        } else {
          // The frame's present head moves into the new state as its next, which keeps the parts
          // of later segments behind this one.
          head = Ref<PartState>::make(kind, id, 0, pathIndex, std::forward<P>(p), std::move(head));
        }
        last = head.get();
        lastParameters = parameters;
        sameFrame.wrote(offset);
      });
}

// Works like addPlacedSegment, but each state also records which frame of the nested graphic it
// shows, so that frame takes part in the sharing test.
void GraphicsSource::addGraphicsSegment(const ValueTree& segment, const LayoutWhere& where, const Tables& tables,
                                        lang::Int pathIndex) {
  const std::int64_t first =
      FrameAndPartStateKind::get_referencingFrame(LayoutMembers::int32Member(segment, "s", where));
  const lang::Int id = indexOf(segment, where);
  // The nested graphic's frame count, as the layout's `g` gives it.
  const LayoutWhere graphicsAt = LayoutWhere::root(where.path(), "g");
  const ValueTree::Array& graphics = LayoutMembers::array(tables.graphicsList, graphicsAt);
  // indexOf has refused negative values, so the cast keeps the index unchanged.
  if (static_cast<std::size_t>(id) >= graphics.size()) {
    where.fail("i", "the graphic " + lang::intToText(id) + " is not in g, which has " +
                        lang::intToText(static_cast<std::int64_t>(graphics.size())));
  }
  const LayoutWhere nestedAt = graphicsAt.element(id);
  // Taken from the raw value tree, so the nested graphic need not be built yet and may stand
  // before or after this one in g.
  const lang::Int total = LayoutMembers::int32Member(graphics[static_cast<std::size_t>(id)], "t", nestedAt);
  const LayoutWhere keysAt = where.member("l");
  const ValueTree::Array& keys = LayoutMembers::arrayMember(segment, "l", where);
  PartState* last = nullptr;
  const PartStateParameters* lastParameters = nullptr;
  // No nested frame that passes the range test below is -1, so the first state is always made new.
  lang::Int lastFrame = -1;
  // The current key's loop kind and start frame (its `r`).
  GraphicsLoopKind loop = GraphicsLoopKind::SINGLE_FRAME;
  lang::Int start = 0;
  SameFrameKeys sameFrame;
  KeyWalk::run(
      keys, keysAt, tables.matrices, tables.customTweens,
      [&](const ValueTree& key, const LayoutWhere& at) {
        // The walk hands over a key ahead of its frames, so the frame callback below works with
        // this key's loop kind and start.
        const lang::Int r = LayoutMembers::int32Member(key, "r", at);
        loop = FrameAndGraphicsLoopKind::get_kind(r);
        start = FrameAndGraphicsLoopKind::get_referencingFrame(r);
      },
      [&]<class P>(P&& p, lang::Int offset, lang::Int step) {
        Ref<PartState>& head = frameAt(first + offset, where);
        // Comes before the early returns, so a later key that shows nothing still takes the
        // earlier key's state off their common frame.
        sameFrame.enter(offset, head, last, lastParameters, &lastFrame);
        // A graphic without frames, or a frame outside it, shows nothing.
        if (total <= 0) return;
        // With 5 frames, start 3 and step 4, LOOP gives 7 % 5 = 2, PLAY_ONCE holds at 4 and
        // SINGLE_FRAME stays at 3.
        const lang::Int nested = GraphicsLoopKindTools::getFutureFrame(loop, start, step, total);
        // SINGLE_FRAME returns the start unchecked, so a start of 7 in a graphic of 5 frames ends
        // here, and the chain of the later segments stays as it is.
        if (nested < 0 || nested >= total) return;
        const PartStateParameters* const parameters = p.get();
        // A nested graphic that plays on needs a new state whenever its frame changes. PLAY_ONCE
        // from 3 in a graphic of 5 frames shows 3, 4, 4, 4, which takes two states while
        // parameters and tail stay the same.
        if (nested == lastFrame && parameters == lastParameters && last != nullptr && head == last->next()) {
          head = Ref<PartState>(last);
        } else {
          head =
              Ref<PartState>::make(PartStateKind::Graphics, id, nested, pathIndex, std::forward<P>(p), std::move(head));
        }
        last = head.get();
        lastParameters = parameters;
        lastFrame = nested;
        sameFrame.wrote(offset);
      });
}

// Walks the keys without building states: no budget is charged and no frame count is checked, so
// the caller must bound the work. The visitor must not be empty, as calling an empty std::function
// throws.
void GraphicsSource::resolvePartStates(const ValueTree& segment, const MatrixTable& matrices,
                                       const CustomTweenTable& customTweens, const Visitor& visitor,
                                       const LayoutWhere& where) {
  VZ_ASSERT_FRAME_THREAD();
  const LayoutWhere keysAt = where.member("l");
  const ValueTree::Array& keys = LayoutMembers::arrayMember(segment, "l", where);
  // Points into the segment's own tree and is set by the key callback before that key's first
  // frame is visited.
  const ValueTree* current = nullptr;
  KeyWalk::run(
      keys, keysAt, matrices, customTweens, [&](const ValueTree& key, const LayoutWhere&) { current = &key; },
      [&](const Ref<PartStateParameters>& p, lang::Int offset, lang::Int step) { visitor(*current, p, offset, step); });
}

Ref<PartStateParameters> GraphicsSource::createPartState(const ValueTree& key, const MatrixTable& matrices,
                                                         const LayoutWhere& where) {
  // The one packed integer `m` gives both the matrix index and the alpha and blend mode.
  const lang::Int m = LayoutMembers::int32Member(key, "m", where);
  return _createPartStateParameters(KeyWalk::matrixOf(m, matrices, where),
                                    ir::MatrixIndexAlphaAndBlendMode::get_alphaAndMatrix(m));
}

Ref<PartStateParameters> GraphicsSource::_createPartStateParameters(const Ref<IntMatrix>& matrix,
                                                                    lang::Int alphaAndBlendMode) {
  // The sharing tests of the expansion compare parameters by address, so equal values lead to a
  // shared state only when they are one interned object.
  return PartStateParametersHashTable::get(matrix, alphaAndBlendMode);
}

bool GraphicsSource::isSameParts(const ValueTree::Array* a, const ValueTree::Array* b) {
  // An absent list equals another absent list but not an empty one.
  if (a == nullptr || b == nullptr) return a == b;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    const ValueTree& x = (*a)[i];
    const ValueTree& y = (*b)[i];
    const bool xHeld = x.kind() == NodeKind::Object || x.kind() == NodeKind::Array;
    const bool yHeld = y.kind() == NodeKind::Object || y.kind() == NodeKind::Array;
    if (xHeld || yHeld) {
      // Objects and arrays match by address alone, so two with the same content in different
      // places count as different.
      if (&x != &y) return false;
    } else if (x.kind() != y.kind()) {
      // Integer and floating-point nodes may match across kinds, so 2 equals 2.0; any other mix of
      // kinds is a difference.
      const bool numbers = (x.kind() == NodeKind::Int || x.kind() == NodeKind::Float) &&
                           (y.kind() == NodeKind::Int || y.kind() == NodeKind::Float);
      if (!numbers || x.asNumber() != y.asNumber()) return false;
    } else if (!(x == y)) {
      return false;
    }
  }
  return true;
}

}  // namespace velmiro::animation::parts
