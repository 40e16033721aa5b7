/*
 * Moves a frame number over a shared timeline and starts and stops sounds to match. The current
 * sequence is not stored but looked up from the frame, so the name, offset and end-frame queries
 * follow any jump at once. Sound state is made only when a timeline with sounds is given a player,
 * and the sounds that have an end are tracked there until the frame leaves their range or dispose
 * stops them.
 */
#include "velmiro/timeline/Playhead.hpp"

#include <algorithm>
#include <utility>

#include "lang/TextError.hpp"
#include "velmiro/timeline/SequenceTools.hpp"

namespace velmiro::timeline {

Playhead::Playhead(std::shared_ptr<PlayheadTimeline> timeline)
    : source(std::move(timeline)) {}

// The timeline is shared with the old playhead, but the sound state moves over, so tracking_ is
// cleared in the old one, whose sounds_ is now null.
Playhead::Playhead(Playhead&& other) noexcept
    : source(other.source),
      currentFrame(other.currentFrame),
      isPlaying(other.isPlaying),
      isFirstPlaySound(other.isFirstPlaySound),
      tracking_(std::exchange(other.tracking_, false)),
      sounds_(std::move(other.sounds_)) {}

// Clamps into the timeline without starting sounds: with 10 frames, 0 becomes 1 and 12 becomes 10.
// The upper bound is applied last, so a timeline of no frames gives 0.
void Playhead::setCurrentFrame(lang::Int frame) noexcept {
  lang::Int f = frame < 1 ? 1 : frame;
  const lang::Int total = source->totalFrames();
  if (f > total) f = total;
  currentFrame = f;
}

void Playhead::advanceOutside() {
  currentFrame = lang::wrapAdd(currentFrame, 1);
  playSoundWhenExists(currentFrame);
}

// ---- Sound player

std::shared_ptr<ISoundPlayer> Playhead::set_sound(std::shared_ptr<ISoundPlayer> player) {
  // The player is handed back but not kept, and get_sound goes on giving null.
  if (source->soundFrameMap() == nullptr) return player;
  if (sounds_ == nullptr) {
    sounds_ = std::make_unique<Sounds>();
    // Only sounds with an end are tracked, so this reserves room for one entry per such sound and
    // startSounds need not grow the list while playing.
    const auto tracked = std::count_if(source->sounds().begin(), source->sounds().end(),
                                       [](const TimelineSound& s) { return s.end != -1; });
    sounds_->looping.reserve(static_cast<std::size_t>(tracked));
  }
  sounds_->player = player;
  // Map and player are set or cleared together. playerOf is a borrowed pointer, valid only while
  // player holds the object, so it is renewed here too.
  sounds_->map = player ? source->soundFrameMap() : nullptr;
  sounds_->playerOf = sounds_->player.get();
  return player;
}

const std::shared_ptr<ISoundPlayer>& Playhead::get_sound() const noexcept {
  // A static null lets the function return a reference even when there is no sound state.
  static const std::shared_ptr<ISoundPlayer> none;
  return sounds_ != nullptr ? sounds_->player : none;
}

// Sounds are told apart by address in the timeline, not by path. The result is valid only until
// the list changes, and sounds_ must exist.
Playhead::LoopingSound* Playhead::trackedEntry(const TimelineSound* sound) noexcept {
  for (LoopingSound& entry : sounds_->looping) {
    if (entry.sound == sound) return &entry;
  }
  return nullptr;
}

void Playhead::stopSoundsOutside(lang::Int frame) {
  // In storing order; the entries that stay keep theirs.
  std::vector<LoopingSound>& looping = sounds_->looping;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < looping.size(); ++i) {
    LoopingSound& entry = looping[i];
    // The end is exclusive: a sound from 5 to 8 is kept on frames 5, 6 and 7 and stopped on 8.
    if (frame < entry.sound->begin || frame >= entry.sound->end) {
      sounds_->player->stopSoundEffect(entry.handle);
      continue;
    }
    // Closes the gaps in place: if the second of three entries is dropped, the third moves to
    // index 1 and the resize leaves two.
    if (kept != i) looping[kept] = std::move(entry);
    ++kept;
  }
  looping.resize(kept);
  noteTracking();
}

void Playhead::startSounds(SoundFrameMap::Sounds sounds) {
  // Nothing tracked (one-shot sounds only, or none started yet): no entry
  // to look for.
  const bool anyTracked = !sounds_->looping.empty();
  for (const TimelineSound* s : sounds) {
    LoopingSound* entry = anyTracked ? trackedEntry(s) : nullptr;
    // Only the tracked sound itself is skipped; those after it still start.
    if (entry != nullptr && entry->handle != nullptr) continue;
    // Reached also for a tracked sound whose handle is null, so a player that gave no handle is
    // asked again and the existing entry is filled instead of a second one added.
    Handle handle = sounds_->player->playSoundEffectWithRepeat(s->path, s->repeatCount(), s->playVolume());
    // Without an end there is nothing to stop later, so the handle is let go.
    if (s->end == -1) continue;
    if (entry != nullptr) {
      entry->handle = std::move(handle);
    } else {
      sounds_->looping.push_back(LoopingSound{s, std::move(handle)});
    }
  }
  noteTracking();
}

// Stops what has a handle and leaves the frame and player as they were, so the playhead can be
// used again. Entries with a null handle stay for startSounds to fill.
void Playhead::dispose() {
  if (sounds_ == nullptr || !sounds_->player) return;
  std::vector<LoopingSound>& looping = sounds_->looping;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < looping.size(); ++i) {
    LoopingSound& entry = looping[i];
    if (entry.handle != nullptr) {
      sounds_->player->stopSoundEffect(entry.handle);
      continue;
    }
    if (kept != i) looping[kept] = std::move(entry);
    ++kept;
  }
  looping.resize(kept);
  noteTracking();
}

// ---- Sequences

const Sequence& Playhead::get_currentSequence() const {
  // Takes the first sequence that ends at or after the frame, which relies on the list being in
  // frame order. With sequences 1 to 10 and 11 to 25, frame 11 gives the second and frame 26
  // throws.
  for (const Sequence& s : source->sequences()) {
    if (s.end >= currentFrame) return s;
  }
  throw lang::TextError("INTERNAL ERROR");
}

lang::Int Playhead::get_currentSequenceLength() const { return SequenceTools::getLength(get_currentSequence()); }

lang::Int Playhead::getOffset() const { return lang::wrapSub(currentFrame, get_currentSequence().begin); }

bool Playhead::isInSequence(std::string_view name) const { return get_currentSequence().name == name; }

bool Playhead::isSequenceBeginFrame(std::string_view name) const {
  const Sequence& s = get_currentSequence();
  return s.name == name && currentFrame == s.begin;
}

bool Playhead::isSequenceEndFrame(std::string_view name) const {
  const Sequence& s = get_currentSequence();
  return s.name == name && currentFrame == s.end;
}

bool Playhead::isCurrentSequenceEndFrame() const { return currentFrame == get_currentSequence().end; }

bool Playhead::existsSequence(std::string_view name) const {
  const auto& list = source->sequences();
  return std::any_of(list.begin(), list.end(), [name](const Sequence& s) { return s.name == name; });
}

lang::Int Playhead::getSequenceTotalFrames(std::string_view name) const {
  const Sequence& s = getSequenceByName(name);
  // Both ends count, so 11 to 25 is 15 frames.
  return lang::wrapAdd(lang::wrapSub(s.end, s.begin), 1);
}

// ---- Jumps

void Playhead::gotoAndPlayWithOffset(std::string_view name, lang::Int offset) {
  // The offset is not held within the sequence: begin 11 with offset 20 goes to frame 31, whatever
  // sequence that is in.
  const lang::Int frame = lang::wrapAdd(getSequenceByName(name).begin, offset);
  const lang::Int from = currentFrame;
  currentFrame = frame;
  isPlaying = true;
  // Jumping to the frame already shown does not start its sounds again, except on the first such
  // jump, when they have not been played yet.
  if (frame != from || isFirstPlaySound) playSoundWhenExists(frame);
  isFirstPlaySound = false;
}

void Playhead::gotoAndStopWithOffset(std::string_view name, lang::Int offset) {
  const lang::Int frame = lang::wrapAdd(getSequenceByName(name).begin, offset);
  const lang::Int from = currentFrame;
  currentFrame = frame;
  isPlaying = false;
  if (frame != from) playSoundWhenExists(frame);
}

void Playhead::gotoAndPlayComplex(std::string_view name) {
  // Asking again for the current sequence lets it run on instead of starting it over.
  if (get_currentSequence().name != name) {
    gotoAndPlay(name);
  } else {
    play();
  }
}

void Playhead::gotoAndStopComplex(std::string_view name) {
  if (get_currentSequence().name != name) {
    gotoAndStop(name);
  } else {
    stop();
  }
}

void Playhead::gotoSequenceBeginFrameAndPlay(std::string_view name) {
  // Sets the frame directly, so the sounds of the begin frame are not started here.
  currentFrame = getSequenceByName(name).begin;
  isPlaying = true;
}

void Playhead::gotoSequenceEndFrameAndPlay(std::string_view name) {
  // The jump must come first, since the end is then read from whatever sequence the frame is in.
  // The end frame's own sounds are not started.
  gotoAndPlay(name);
  currentFrame = get_currentSequence().end;
}

void Playhead::gotoCurrentSequenceEndFrame() { currentFrame = get_currentSequence().end; }

// ---- Markers

const Playhead::MarkerFrames* Playhead::byPath(Kind kind, std::string_view path) {
  // kind is a pointer to one of the timeline's accessors, so a single lookup serves the different
  // marker maps.
  const PlayheadTimeline::MarkerMap* map = ((*source).*kind)();
  if (map == nullptr) return nullptr;
  const auto it = map->find(path);
  return it == map->end() ? nullptr : &it->second;
}

// An unknown path gives an empty array, while a known path with the frame outside the timeline
// gives null. Entries are stored from index 0, so frame 1 reads entry 0.
Playhead::Data Playhead::current(Kind kind, std::string_view path) {
  const MarkerFrames* frames = byPath(kind, path);
  if (frames == nullptr)
    return std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::ValueTree::array());
  if (currentFrame < 1 || currentFrame > source->totalFrames()) return nullptr;
  return (*frames)[static_cast<std::size_t>(currentFrame - 1)];
}

}  // namespace velmiro::timeline
