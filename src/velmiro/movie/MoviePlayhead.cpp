/*
 * Keeps one movie's timeline playhead and its lazily made animation in step. Both work from the
 * same source, and the animation is given the playhead itself, so a jump or step made here is what
 * it reads. Frame steps, resets and sound players go to the playhead first and then to the nested
 * clips, once an animation exists.
 */
#include "velmiro/movie/MoviePlayhead.hpp"

#include <utility>

#include "lang/TextError.hpp"

namespace velmiro::movie {

namespace {

std::shared_ptr<timeline::Playhead> playheadOf(const std::shared_ptr<const animation::parts::MovieAnimationSource>& s) {
  if (!s || !s->timeline) throw lang::TextError("a movie playhead needs a movie source with its timeline");
  return std::make_shared<timeline::Playhead>(s->timeline);
}

}  // namespace

// The playhead is built from the member, since sourceIn has been moved from; source must stay
// declared before playhead.
MoviePlayhead::MoviePlayhead(std::shared_ptr<const animation::parts::MovieAnimationSource> sourceIn)
    : source(std::move(sourceIn)), playhead(playheadOf(source)) {}

const std::shared_ptr<MovieAnimation>& MoviePlayhead::getAnimation(
    const std::shared_ptr<animation::IPartsAssetProvider>& provider) {
  if (!animation_) {
    auto made = std::make_shared<MovieAnimation>(source, playhead, provider);
    if (soundPlayer_) made->imageProvider().setSoundPlayer(soundPlayer_);
    animation_ = std::move(made);
  }
  return animation_;
}

void MoviePlayhead::advanceFrame() {
  playhead->advanceFrame();
  if (animation_) animation_->imageProvider().advanceFrame();
}

void MoviePlayhead::reset() {
  playhead->reset();
  if (animation_) animation_->imageProvider().reset();
}

void MoviePlayhead::setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player) {
  soundPlayer_ = player;
  playhead->setSoundPlayer(player);
  if (animation_) animation_->imageProvider().setSoundPlayer(player);
}

}  // namespace velmiro::movie
