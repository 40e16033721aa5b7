#pragma once
// The parts animation of a whole movie layout, kept in step with the
// playhead that chooses its frame: synchronize lays out the playhead's
// frame, forced (nested clips take their playheads' new frames) and also
// while hidden. A frame outside the layout's first graphic changes nothing.
#include <memory>

#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/timeline/Playhead.hpp"

namespace velmiro::movie {

class MovieAnimation final : public animation::parts::PartsAnimation {
 public:
  MovieAnimation(const std::shared_ptr<const animation::parts::MovieAnimationSource>& source,
                 std::shared_ptr<timeline::Playhead> playhead,
                 const std::shared_ptr<animation::IPartsAssetProvider>& provider);

  void synchronize() { _gotoAndStop(playhead->currentFrame, true); }

  const std::shared_ptr<timeline::Playhead> playhead;
};

}  // namespace velmiro::movie
