#pragma once
// One running cursor over a shared timeline: the frame shown now (from 1)
// and whether it plays. Its owner calls advanceFrame once per displayed
// frame: the playhead obeys the control code of the frame it leaves (Goto
// moves, Stop stops it there) or steps one frame on. Nothing bounds the
// frame: past the last sequence it runs on, and the current-sequence
// queries then fail with "INTERNAL ERROR".
//
// Sounds: with a sound player (kept only when the timeline has sounds),
// every frame change of advanceFrame and of the playing and stopping jumps
// first stops the tracked sounds whose range begin <= frame < end no
// longer holds the frame, then starts the sounds that begin on the new
// frame, in list order, skipping only one already tracked (a non-null
// handle). setCurrentFrame, reset, gotoSequenceBeginFrameAndPlay and
// gotoCurrentSequenceEndFrame neither start nor stop sounds.
//
// An advance reads the timeline's step word of its frame (where it lands,
// or the mark saying whether it stops, and whether sounds begin there and
// which) by index, from the step table the timeline keeps, and allocates
// nothing beyond what the sound player does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "velmiro/timeline/ControlCodeMap.hpp"
#include "velmiro/timeline/IPlayhead.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"
#include "velmiro/timeline/Sequence.hpp"
#include "velmiro/timeline/SoundFrameMap.hpp"
#include "velmiro/timeline/TimelineSound.hpp"

namespace velmiro::timeline {

class Playhead final : public IPlayhead {
 public:
  using Handle = ISoundPlayer::Handle;
  using Data = PlayheadTimeline::Data;
  using MarkerFrames = PlayheadTimeline::MarkerFrames;
  // A started sound with an `end` and its handle (null from a player that
  // gives none: such a sound counts as untracked).
  struct LoopingSound {
    const TimelineSound* sound;
    Handle handle;
  };

  // Frame 1, playing, silent.
  explicit Playhead(std::shared_ptr<PlayheadTimeline> timeline);
  // The playhead moved from keeps its frame but no sounds and no player:
  // it stays silent.
  Playhead(Playhead&& other) noexcept;

  // The timeline (shared, not owned; never another one).
  const std::shared_ptr<PlayheadTimeline> source;
  lang::Int currentFrame = 1;
  bool isPlaying = true;
  // Makes the first gotoAndPlay play its frame's sounds even without a
  // frame change.
  bool isFirstPlaySound = true;

 private:
  // Whether any sound is tracked (sounds_->looping not empty), kept in
  // the playhead itself so that an advance onto one-shot sounds asks
  // nothing more of the list. The timeline's code window is read through
  // source (PlayheadTimeline::steps, which never moves while the timeline
  // lives): the window is the same for every playhead of a timeline and
  // stays in the cache, while a playhead of 40 bytes lets a thousand of
  // them advance within the first-level data cache, which one of 64 bytes
  // did not.
  bool tracking_ = false;

 public:

  // ---- Play state and frame
  void play() override { isPlaying = true; }
  void stop() override { isPlaying = false; }
  // Frame 1 and a fresh first play; the play state, the player and the
  // tracked sounds stay.
  void reset() noexcept {
    currentFrame = 1;
    isFirstPlaySound = true;
  }
  // Raised to 1, then lowered to totalFrames.
  void setCurrentFrame(lang::Int frame) noexcept;
  lang::Int get_totalFrames() const override { return source->totalFrames(); }
  void advanceFrame() override {
    if (!isPlaying) return;
    const PlayheadTimeline& timeline = *source;
    const std::uint64_t window = timeline.stepWindow();
    const std::uint32_t i = static_cast<std::uint32_t>(currentFrame) + static_cast<std::uint32_t>(window);
    if (i >= static_cast<std::uint32_t>(window >> 32)) [[unlikely]] {
      advanceOutside();
      return;
    }
    const lang::Int word = timeline.steps()[i];
    if (!PlayheadTimeline::isPlainStep(word)) [[unlikely]] {
      if (PlayheadTimeline::isOneShotStep(word)) [[likely]] {
        advanceOneShot(timeline.oneShot(word));
      } else {
        advanceMarked(timeline.mark(word));
      }
      return;
    }
    currentFrame = word;
  }

  // ---- Sound player
  void setSoundPlayer(std::shared_ptr<ISoundPlayer> player) override { set_sound(std::move(player)); }
  // Stores the player (null: none) when the timeline has sounds, making
  // the tracked-sound list on the first setting; otherwise nothing.
  std::shared_ptr<ISoundPlayer> set_sound(std::shared_ptr<ISoundPlayer> player);
  const std::shared_ptr<ISoundPlayer>& get_sound() const noexcept;
  // Null until a player was first set on a timeline with sounds; entries
  // in the order they were first stored.
  const std::vector<LoopingSound>* loopingSounds() const noexcept {
    return sounds_ != nullptr ? &sounds_->looping : nullptr;
  }
  void playSoundWhenExists(lang::Int frame) {
    // A player is kept only on a timeline with sounds, whose map is then
    // the timeline's.
    if (player() == nullptr) return;
    playStarting(frame, source->soundFrameMap()->at(frame));
  }
  // Stops every tracked sound (a player present).
  void dispose();

  // ---- Sequences (the current one: the first whose end is at or after
  // the current frame)
  const Sequence& get_currentSequence() const override;
  lang::Int get_currentSequenceLength() const override;
  lang::Int getOffset() const;
  bool isInSequence(std::string_view name) const;
  bool isSequenceBeginFrame(std::string_view name) const;
  bool isSequenceEndFrame(std::string_view name) const;
  bool isCurrentSequenceEndFrame() const;
  bool existsSequence(std::string_view name) const;
  const Sequence& getSequenceByName(std::string_view name) const { return source->getSequenceByName(name); }
  lang::Int getSequenceBeginFrameIndex(std::string_view name) const { return getSequenceByName(name).begin; }
  lang::Int getSequenceEndFrameIndex(std::string_view name) const { return getSequenceByName(name).end; }
  lang::Int getSequenceTotalFrames(std::string_view name) const;

  // ---- Jumps (a name is looked up before anything changes; frames are
  // the sequence's begin plus the offset, wrapped to 32 bits)
  void gotoAndPlayWithOffset(std::string_view name, lang::Int offset) override;
  void gotoAndPlay(std::string_view name) override { gotoAndPlayWithOffset(name, 0); }
  void gotoAndStopWithOffset(std::string_view name, lang::Int offset);
  void gotoAndStop(std::string_view name) override { gotoAndStopWithOffset(name, 0); }
  void gotoAndPlayComplex(std::string_view name) override;
  void gotoAndStopComplex(std::string_view name) override;
  void gotoSequenceBeginFrameAndPlay(std::string_view name);
  void gotoSequenceEndFrameAndPlay(std::string_view name);
  void gotoCurrentSequenceEndFrame();

  // ---- Markers: Exists, the whole per-frame array (null for a missing
  // kind or path), the current frame's entry (a new empty array for a
  // missing kind or path, null outside 1 to totalFrames).
  bool rectangleExists(std::string_view path) { return exists(&PlayheadTimeline::get_rectangles, path); }
  const MarkerFrames* getRectangleByPath(std::string_view path) {
    return byPath(&PlayheadTimeline::get_rectangles, path);
  }
  Data getCurrentRectangles(std::string_view path) { return current(&PlayheadTimeline::get_rectangles, path); }
  bool pointExists(std::string_view path) { return exists(&PlayheadTimeline::get_points, path); }
  const MarkerFrames* getPointByPath(std::string_view path) { return byPath(&PlayheadTimeline::get_points, path); }
  Data getCurrentPoints(std::string_view path) { return current(&PlayheadTimeline::get_points, path); }
  bool matrixExists(std::string_view path) { return exists(&PlayheadTimeline::get_matrices, path); }
  const MarkerFrames* getMatrixByPath(std::string_view path) { return byPath(&PlayheadTimeline::get_matrices, path); }
  Data getCurrentMatrices(std::string_view path) { return current(&PlayheadTimeline::get_matrices, path); }
  bool circleExists(std::string_view path) { return exists(&PlayheadTimeline::get_circles, path); }
  const MarkerFrames* getCircleByPath(std::string_view path) { return byPath(&PlayheadTimeline::get_circles, path); }
  Data getCurrentCircles(std::string_view path) { return current(&PlayheadTimeline::get_circles, path); }

 private:
  using Kind = const PlayheadTimeline::MarkerMap* (PlayheadTimeline::*)();
  bool exists(Kind kind, std::string_view path) { return byPath(kind, path) != nullptr; }
  const MarkerFrames* byPath(Kind kind, std::string_view path);
  Data current(Kind kind, std::string_view path);

  // A step from outside the code window: one frame on.
  void advanceOutside();
  // The sound work of a frame change onto frame, whose beginning sounds
  // are starting (a player present).
  void playStarting(lang::Int frame, SoundFrameMap::Sounds starting) {
    if (tracking_) stopSoundsOutside(frame);
    if (starting.empty()) return;
    if (tracking_) {
      startSounds(starting);
      return;
    }
    // Nothing tracked: the one-shot sounds at the front of the list start
    // here, the rest (from the first sound with an end) out of line.
    for (std::size_t i = 0; i < starting.size(); ++i) {
      const TimelineSound& sound = *starting[i];
      if (sound.end != -1) {
        startSounds(starting.subspan(i));
        return;
      }
      sounds_->playerOf->playSoundEffectWithRepeat(sound.path, sound.repeatCount(), sound.playVolume());
    }
  }
  // An advance by a step that stops, stays, or must look at sounds where
  // it lands.
  // A lone one-shot sound on a timeline whose playheads never track a
  // sound: its call is ready.
  void advanceOneShot(const PlayheadTimeline::OneShot& step) {
    currentFrame = step.frame;
    if (ISoundPlayer* const p = player()) p->playSoundEffectWithRepeat(*step.path, step.repeatCount, step.volume);
  }
  void advanceMarked(const PlayheadTimeline::Mark& mark) {
    using Kind = PlayheadTimeline::Mark::Kind;
    if (mark.kind == Kind::Stop || mark.kind == Kind::Stay) {
      // A Goto to the frame itself changes nothing.
      if (mark.kind == Kind::Stop) isPlaying = false;
      return;
    }
    // Within the code window, one frame on does not wrap.
    currentFrame = mark.kind == Kind::Next ? currentFrame + 1 : mark.frame;
    if (player() != nullptr) playStarting(currentFrame, SoundFrameMap::Sounds(mark.sounds, mark.soundCount));
  }
  void stopSoundsOutside(lang::Int frame);
  void startSounds(SoundFrameMap::Sounds sounds);
  LoopingSound* trackedEntry(const TimelineSound* sound) noexcept;
  void noteTracking() noexcept { tracking_ = !sounds_->looping.empty(); }
  // The kept player, null when none is kept.
  ISoundPlayer* player() const noexcept { return sounds_ != nullptr ? sounds_->playerOf : nullptr; }

  // What only a playhead with sounds needs, kept out of line so that the
  // many silent playheads stay small: made when a player is first set on
  // a timeline with sounds.
  struct Sounds {
    // The timeline's sound map while a player is kept, else null.
    const SoundFrameMap* map = nullptr;
    std::shared_ptr<ISoundPlayer> player;
    // player.get().
    ISoundPlayer* playerOf = nullptr;
    // Reserved for every sound with an `end` when made, so that storing
    // one never allocates.
    std::vector<LoopingSound> looping;
  };
  std::unique_ptr<Sounds> sounds_;
};

}  // namespace velmiro::timeline
