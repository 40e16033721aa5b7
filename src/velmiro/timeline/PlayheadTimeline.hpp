#pragma once
// The frame script of an animation, read once from a timeline object (a
// ".timeline" file, a movie layout's `l`, a movie clip's `t`, a member of
// a UI layout's `timelines`) and shared by any number of playheads:
//
// - sequences, named stretches of frames whose kinds become control codes
//   by frame ("goto": Goto to the first sequence named `target` at `end`;
//   "loop": Goto its own `begin` at `end`; "once": Stop at `end`; "stop":
//   Stop on every frame from `begin` to `end`; any other kind nothing; a
//   later sequence's code replaces an earlier one's);
// - sounds by the frame they begin on (no sound map without sounds);
// - markers of four kinds (circles, points, rectangles, matrices), each
//   kind expanded into one entry per frame the first time it is asked for,
//   its raw keyframes then released.
//
// `totalFrames` is the largest `end` (0 without sequences). Every member is
// read with its type checked; a missing `sequences`, `sounds` or marker
// list reads as none. Frame numbers must be whole numbers, and sequence
// frames lie within kMostFrames either side of 0, since a "stop" writes a
// code per frame and every marker expands into totalFrames entries; the
// markers of a timeline expand into at most kMostMarkerEntries entries.
// A malformed timeline fails with a plain-text error naming where it was
// read from (lang::TextError); a "goto" to a missing sequence with the
// target followed by "は存在しないシーケンス名です".
//
// Apart from the marker expansion and loopOnEnd a timeline never changes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/ExpansionBudget.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/timeline/ControlCodeMap.hpp"
#include "velmiro/timeline/Sequence.hpp"
#include "velmiro/timeline/SoundFrameMap.hpp"
#include "velmiro/timeline/TimelineMarker.hpp"
#include "velmiro/timeline/TimelineSound.hpp"

namespace velmiro::timeline {

class PlayheadTimeline {
 public:
  using ValueTree = vavuzav::registry::ValueTree;
  using Where = animation::parts::LayoutWhere;
  using Data = std::shared_ptr<const ValueTree>;
  // A marker's value on each frame: entry i belongs to frame i + 1.
  using MarkerFrames = std::vector<Data>;
  using MarkerMap = std::map<std::string, MarkerFrames, std::less<>>;

  // The layouts' frame limit.
  static constexpr lang::Int kMostFrames = animation::parts::GraphicsSource::kMostFrames;
  static constexpr std::int64_t kMostMarkerEntries = animation::parts::ExpansionBudget::kMostFrameSteps;

  // where: the timeline object's place, for errors.
  PlayheadTimeline(const ValueTree& data, const Where& where);
  // A timeline object standing alone, named by its file.
  PlayheadTimeline(const ValueTree& data, std::string_view file);
  PlayheadTimeline(const PlayheadTimeline&) = delete;
  PlayheadTimeline& operator=(const PlayheadTimeline&) = delete;

  const std::vector<TimelineSound>& sounds() const noexcept { return sounds_; }
  // Null without sounds.
  const SoundFrameMap* soundFrameMap() const noexcept { return soundFrameMap_ ? &*soundFrameMap_ : nullptr; }
  const std::vector<Sequence>& sequences() const noexcept { return sequences_; }
  const ControlCodeMap& codes() const noexcept { return codes_; }
  lang::Int totalFrames() const noexcept { return totalFrames_; }

  // Where an advance from a frame lands, one step word per frame of the
  // code window worked out from the codes and the sounds, so that a
  // playhead steps with one indexed read. A plain word is the frame landed
  // on itself: the step onto a frame where a playhead, with a player or
  // without, has nothing more to do. Every frame of the window and every
  // Goto frame lies within the frame limit, far above kMarkBase, so one
  // comparison tells a plain word from a marked one, kMarkBase + j, whose
  // mark j (marks) says the rest: the frame's code stops the playhead, or
  // is a Goto to the frame itself, which changes nothing (a playhead's
  // common step then needs no comparison of where it lands with where it
  // stands), or a playhead with a player must look at its sounds where it
  // lands (sounds begin there, or the timeline has sounds with an end,
  // which may need stopping on any frame). Frames outside the window carry
  // no code: the playhead steps on by itself.
  //
  // A mark onto sounds holds the sounds that begin on the frame landed on
  // (the sound map's list of that frame), so that an advance onto them
  // reads nothing more of the timeline. The common one, a frame whose only
  // sound is a one-shot one (no `end`) on a timeline where no sound has an
  // end (so a playhead tracks none), is a word of its own range
  // (kOneShotBase + j) naming the player's call ready in oneShot(j): the
  // word alone tells it, so the call's reads need not wait for a kind's.
  struct Mark {
    // Next: one frame on, where no sound begins (but tracked ones may stop).
    enum class Kind : std::uint8_t { Stop, Stay, Next, Sounds };
    Kind kind;
    // Sounds: the frame landed on and the sounds beginning there.
    lang::Int frame;
    std::uint32_t soundCount;
    const TimelineSound* const* sounds;
  };
  // The frame landed on and what the player is given for its sound.
  struct OneShot {
    lang::Int frame;
    lang::Int repeatCount;
    const std::string* path;
    double volume;
  };
  static constexpr lang::Int kMarkBase = INT32_MIN;
  static constexpr lang::Int kOneShotBase = kMarkBase + (lang::Int{1} << 29);
  // The marks shared by every stopping step, every staying step and
  // every Next step.
  static constexpr lang::Int kStopMark = 0;
  static constexpr lang::Int kStayMark = 1;
  static constexpr lang::Int kNextMark = 2;
  static bool isPlainStep(lang::Int word) noexcept { return word > kMarkBase / 2; }
  // Of a word that is not plain.
  static bool isOneShotStep(lang::Int word) noexcept { return word >= kOneShotBase; }
  // The mark of a word that is neither plain nor a one-shot one; read, not
  // kept (loopOnEnd may add a mark).
  const Mark& mark(lang::Int word) const noexcept {
    return marks_[static_cast<std::uint32_t>(word) - static_cast<std::uint32_t>(kMarkBase)];
  }
  const OneShot& oneShot(lang::Int word) const noexcept {
    return oneShots_[static_cast<std::uint32_t>(word) - static_cast<std::uint32_t>(kOneShotBase)];
  }
  // The code window: its first frame negated (the low half, so that a
  // frame's index is one addition that leaves the frame in its register)
  // and its frame count (the high half) in one word, which a playhead
  // reads at once, and its frames' step words. Made with the timeline and
  // never moved (loopOnEnd rewrites a word in place), so a playhead may
  // keep them.
  std::uint64_t stepWindow() const noexcept { return stepWindow_; }
  const lang::Int* steps() const noexcept { return steps_.data(); }

  // Null for a kind the timeline has no markers of; expands the kind on
  // the first call and answers the same map afterwards.
  const MarkerMap* get_circles() { return expand(circles_); }
  const MarkerMap* get_points() { return expand(points_); }
  const MarkerMap* get_rectangles() { return expand(rectangles_); }
  const MarkerMap* get_matrices() { return expand(matrices_); }

  // A Goto to frame 1 at totalFrames unless a code stands there.
  void loopOnEnd();

  // The first sequence of that name; fails with the name followed by
  // "は存在しないシーケンス名です".
  const Sequence& getSequenceByName(std::string_view name) const;

  // Null for no sounds.
  static std::optional<SoundFrameMap> toSoundFrameMap(const std::vector<TimelineSound>& sounds);
  ControlCodeMap toControlCodes(const std::vector<Sequence>& sequences) const;
  MarkerMap readMarker(const std::vector<TimelineMarker>& markers) const;

 private:
  struct Markers {
    std::vector<TimelineMarker> raw;
    std::optional<MarkerMap> expanded;
  };
  const MarkerMap* expand(Markers& markers);
  void read(const ValueTree& data, const Where& where);
  // The step word of one frame of the code window, adding its mark when
  // it is not plain.
  lang::Int stepOf(lang::Int from);
  void makeSteps();

  std::vector<TimelineSound> sounds_;
  // Held in place: a playhead reaches a frame's sounds in one step less.
  std::optional<SoundFrameMap> soundFrameMap_;
  std::vector<Sequence> sequences_;
  ControlCodeMap codes_;
  lang::Int totalFrames_ = 0;
  // The code window's first frame, its frames' step words and the marks
  // they name.
  lang::Int stepsFirst_ = 0;
  std::uint32_t stepCount_ = 0;
  std::uint64_t stepWindow_ = 0;
  std::vector<lang::Int> steps_;
  std::vector<Mark> marks_;
  std::vector<OneShot> oneShots_;
  // Some sound has an `end`: a playhead may track it.
  bool hasEndedSounds_ = false;
  Markers circles_;
  Markers points_;
  Markers rectangles_;
  Markers matrices_;
};

}  // namespace velmiro::timeline
