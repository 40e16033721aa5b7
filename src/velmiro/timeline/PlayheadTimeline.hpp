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

  // Where an advance from a frame lands, one step per frame of the code
  // window worked out from the codes and the sounds, so that a playhead
  // steps with one indexed read. Its word: the frame landed on shifted
  // left by two, its lowest bit set when a playhead with a player must
  // look at its sounds there (sounds begin there, or the timeline has
  // sounds with an end, which may need stopping on any frame); or one of
  // the reserved words, which have the second bit set: kStepStop where the
  // frame's code stops the playhead, kStepStay where it is a Goto to the
  // frame itself, which changes nothing (a playhead's common step then
  // needs no comparison of where it lands with where it stands), and
  // kStepOutside for frames outside the window, which carry no code (the
  // playhead steps on by itself). A playhead's common step, onto a frame
  // without sounds, is the one whose two low bits are clear.
  //
  // Beside the word lie the sounds that begin on the frame landed on (the
  // sound map's list of that frame), so that an advance onto them reads
  // nothing more of the timeline.
  struct Step {
    lang::Int word;
    std::uint32_t soundCount;
    const TimelineSound* const* sounds;
  };
  static constexpr lang::Int kStepStop = 2;
  static constexpr lang::Int kStepStay = 6;
  static constexpr lang::Int kStepOutside = 10;
  lang::Int step(lang::Int from) const noexcept {
    const std::uint32_t i = static_cast<std::uint32_t>(from) - static_cast<std::uint32_t>(stepsFirst_);
    return i < stepCount_ ? steps_[i].word : kStepOutside;
  }
  // The code window: its first frame, its frames and their steps. Made
  // with the timeline and never moved (loopOnEnd rewrites a step in
  // place), so a playhead may keep them.
  lang::Int stepsFirst() const noexcept { return stepsFirst_; }
  std::uint32_t stepCount() const noexcept { return stepCount_; }
  const Step* steps() const noexcept { return steps_.data(); }
  // A step onto a frame without sounds.
  static bool isPlainStep(lang::Int word) noexcept { return (word & 3) == 0; }
  static bool isReservedStep(lang::Int word) noexcept { return (word & 2) != 0; }
  // The frame a step word other than the reserved ones lands on.
  static lang::Int stepFrame(lang::Int word) noexcept { return word >> 2; }
  static bool stepStartsSounds(lang::Int word) noexcept { return (word & 1) != 0; }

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
  // The step of one frame of the code window.
  Step stepOf(lang::Int from) const noexcept;
  void makeSteps();

  std::vector<TimelineSound> sounds_;
  // Held in place: a playhead reaches a frame's sounds in one step less.
  std::optional<SoundFrameMap> soundFrameMap_;
  std::vector<Sequence> sequences_;
  ControlCodeMap codes_;
  lang::Int totalFrames_ = 0;
  // The code window's first frame and its frames' steps.
  lang::Int stepsFirst_ = 0;
  std::uint32_t stepCount_ = 0;
  std::vector<Step> steps_;
  // Some sound has an `end`: a playhead may track it.
  bool hasEndedSounds_ = false;
  Markers circles_;
  Markers points_;
  Markers rectangles_;
  Markers matrices_;
};

}  // namespace velmiro::timeline
