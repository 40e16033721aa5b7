#pragma once
// What the application holds for one movie: the playhead of the movie's
// timeline and, made on first request, the movie animation it drives.
// Advancing does not lay the animation out: its user advances, then calls
// synchronize on the animation, once a frame.
//
// The sound player set last is kept here too, so that an animation made
// later hands it to its nested clips even when the movie's own timeline
// has no sounds (and so its playhead keeps no player).
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/movie/MovieAnimation.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/Playhead.hpp"
#include "velmiro/timeline/Sequence.hpp"

namespace velmiro::movie {

class MoviePlayhead {
 public:
  explicit MoviePlayhead(std::shared_ptr<const animation::parts::MovieAnimationSource> source);

  // Made on the first call with that provider; later calls give the same
  // animation and ignore their argument.
  const std::shared_ptr<MovieAnimation>& getAnimation(const std::shared_ptr<animation::IPartsAssetProvider>& provider);

  // The movie's playhead once, then the nested clips shown last.
  void advanceFrame();
  // The movie's playhead and every nested clip's back to frame 1.
  void reset();
  void gotoAndPlay(std::string_view sequence) { playhead->gotoAndPlay(sequence); }
  void setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player);

  lang::Int currentFrame() const noexcept { return playhead->currentFrame; }
  const timeline::Sequence& getCurrentSequence() const { return playhead->get_currentSequence(); }

  const std::shared_ptr<const animation::parts::MovieAnimationSource> source;
  const std::shared_ptr<timeline::Playhead> playhead;

 private:
  std::shared_ptr<MovieAnimation> animation_;
  std::shared_ptr<timeline::ISoundPlayer> soundPlayer_;
};

}  // namespace velmiro::movie
