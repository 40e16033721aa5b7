/*
 * Matches the occurrences of a nested clip from one update to the next, so that each goes on
 * playing where it was. During an update fetchDisplayObject hands out slots in call order and
 * notes their places; completeUpdate must then run once to pair playheads, show the slots and turn
 * the next lists into the current ones. Playheads move in advanceFrame, but a slot takes up the
 * new frame only at the following completeUpdate.
 */
#include "velmiro/movie/PartsAnimationMovieElement.hpp"

#include <utility>

#include "velmiro/animation/parts/PartsAnimationMovieElementPlace.hpp"

namespace velmiro::movie {

namespace {

std::size_t at(lang::Int i) { return static_cast<std::size_t>(i); }

}  // namespace

PartsAnimationMovieElement::PartsAnimationMovieElement(const MovieSource& movieSource,
                                                       const PartsAnimation::Layout& owner, lang::Int maxNumberIn,
                                                       const std::shared_ptr<animation::IPartsAssetProvider>& provider,
                                                       lang::Int firstObject)
    : path(movieSource.path), maxNumber(maxNumberIn), firstObject_(firstObject) {
  // The slots use a copy of the owner's layout with the clip's own graphic and counts put in. The
  // copy holds plain pointers into movieSource, which therefore has to stay in place while the
  // slots use them.
  PartsAnimation::Layout layout = owner;
  layout.source = &movieSource;
  layout.defaultScale = 1;
  layout.imageMaxNumbers = &movieSource.imageMaxNumbers;
  layout.movieMaxNumbers = &movieSource.movieMaxNumbers;
  const double initial = animation::parts::PartsAnimationMovieElementPlace::_new();
  for (lang::Int i = 0; i < maxNumber; ++i) {
    auto slot = std::make_shared<PartsAnimation>(std::nullopt, layout, provider);
    slot->visible = false;
    animations.push_back(std::move(slot));
    playheads.push_back(std::make_unique<timeline::Playhead>(movieSource.timeline));
    currentPlayheads_.push_back(i);
  }
  // These places are only filler: lookups stop at currentNumber_, which is still 0, and
  // fetchDisplayObject writes a next place before it is read.
  currentPlaces_.assign(at(maxNumber), initial);
  nextPlaces_.assign(at(maxNumber), initial);
  nextResets_.assign(at(maxNumber), 0);
  nextPlayheads_.assign(at(maxNumber), 0);
  taken_.assign(at(maxNumber), 0);
}

// With firstObject 5 and two slots, the calls of one update give 5, 6 and then -1.
lang::Int PartsAnimationMovieElement::fetchDisplayObject(double place) noexcept {
  if (nextNumber_ >= maxNumber) return -1;
  const std::size_t slot = at(nextNumber_);
  nextPlaces_[slot] = place;
  bool seen = false;
  // Places are compared exactly, so an occurrence has to give the identical number in each update
  // to keep its playhead. Pairing takes the first match, so it relies on places being distinct
  // within an update.
  for (lang::Int j = 0; j < currentNumber_ && !seen; ++j) seen = currentPlaces_[at(j)] == place;
  nextResets_[slot] = seen ? 0 : 1;
  ++nextNumber_;
  return firstObject_ + static_cast<lang::Int>(slot);
}

// Say three slots showed places A, B on playheads 0, 1 and the update now brings B, C. B keeps
// playhead 1, playhead 0 is disposed and then reset for C, and the list ends as 1, 0, 2.
void PartsAnimationMovieElement::completeUpdate() {
  // Pair the occurrences that stay with their playheads.
  for (std::size_t p = 0; p < taken_.size(); ++p) taken_[p] = 0;
  for (lang::Int i = 0; i < nextNumber_; ++i) {
    if (nextResets_[at(i)]) continue;
    for (lang::Int j = 0; j < currentNumber_; ++j) {
      if (currentPlaces_[at(j)] == nextPlaces_[at(i)]) {
        nextPlayheads_[at(i)] = currentPlayheads_[at(j)];
        taken_[at(currentPlayheads_[at(j)])] = 1;
        break;
      }
    }
  }
  // The playheads of occurrences that left stop their sounds, then new
  // occurrences take the free playheads, from frame 1.
  for (lang::Int j = 0; j < currentNumber_; ++j) {
    // This has to come before free playheads are given out: once a new occurrence has taken one,
    // it counts as taken and its old sounds would go on.
    const lang::Int p = currentPlayheads_[at(j)];
    if (!taken_[at(p)]) playheads[at(p)]->dispose();
  }
  // The cursor needs no bound: nextNumber_ is at most maxNumber and each occurrence takes at most
  // one playhead, so one is left for each new occurrence.
  lang::Int freeCursor = 0;
  for (lang::Int i = 0; i < nextNumber_; ++i) {
    if (!nextResets_[at(i)]) continue;
    while (taken_[at(freeCursor)]) ++freeCursor;
    nextPlayheads_[at(i)] = freeCursor;
    taken_[at(freeCursor)] = 1;
    playheads[at(freeCursor)]->reset();
  }
  for (lang::Int i = 0; i < nextNumber_; ++i) {
    PartsAnimation& slot = *animations[at(i)];
    slot.visible = true;
    slot.gotoAndStop(playheads[at(nextPlayheads_[at(i)])]->currentFrame);
  }
  // Slots past currentNumber_ are hidden already, so only those the previous update showed need
  // hiding.
  for (lang::Int i = nextNumber_; i < currentNumber_; ++i) animations[at(i)]->visible = false;
  std::swap(currentPlaces_, nextPlaces_);
  std::swap(currentPlayheads_, nextPlayheads_);
  // Slots beyond this update keep pairing their playheads with themselves
  // in order, so that every playhead stays in the list once.
  {
    // The list just swapped in was written only for the shown slots; the rest still holds numbers
    // from an older update.
    for (std::size_t p = 0; p < taken_.size(); ++p) taken_[p] = 0;
    for (lang::Int i = 0; i < nextNumber_; ++i) taken_[at(currentPlayheads_[at(i)])] = 1;
    lang::Int cursor = 0;
    for (lang::Int i = nextNumber_; i < maxNumber; ++i) {
      while (taken_[at(cursor)]) ++cursor;
      currentPlayheads_[at(i)] = cursor;
      taken_[at(cursor)] = 1;
    }
  }
  currentNumber_ = nextNumber_;
  nextNumber_ = 0;
}

void PartsAnimationMovieElement::advanceFrame() {
  for (lang::Int i = 0; i < currentNumber_; ++i) playheads[at(currentPlayheads_[at(i)])]->advanceFrame();
}

void PartsAnimationMovieElement::reset() {
  for (const auto& p : playheads) p->reset();
}

// Unused playheads get the player too, since a later update may hand them to a new occurrence.
void PartsAnimationMovieElement::setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player) {
  for (const auto& p : playheads) p->setSoundPlayer(player);
}

// completeUpdate sets only a slot's visibility and frame, so hidden slots must get style changes
// now or they would reappear with the old look.
void PartsAnimationMovieElement::white(bool on) {
  for (const auto& a : animations) a->white(on);
}
void PartsAnimationMovieElement::red(bool on) {
  for (const auto& a : animations) a->red(on);
}
void PartsAnimationMovieElement::black(double level) {
  for (const auto& a : animations) a->black(level);
}
void PartsAnimationMovieElement::setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) {
  for (const auto& a : animations) a->set_style(style);
}
void PartsAnimationMovieElement::setSmoothing(std::string_view smoothing) {
  for (const auto& a : animations) a->set_smoothing(smoothing);
}
void PartsAnimationMovieElement::setDefaultColorOffset(double r, double g, double b) {
  for (const auto& a : animations) a->setDefaultColorOffset(r, g, b);
}
void PartsAnimationMovieElement::setColor(lang::Int color) {
  for (const auto& a : animations) a->set_color(color);
}

}  // namespace velmiro::movie
