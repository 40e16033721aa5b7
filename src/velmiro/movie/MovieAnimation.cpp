/*
 * Builds a parts animation from the parts layout held inside a movie source and ties it to a
 * playhead. Both are required, and a null one throws.
 */
#include "velmiro/movie/MovieAnimation.hpp"

#include <utility>

#include "lang/TextError.hpp"

namespace velmiro::movie {

namespace {

animation::parts::PartsAnimation::Layout layoutOfMovie(
    const std::shared_ptr<const animation::parts::MovieAnimationSource>& source) {
  if (!source) throw lang::TextError("a movie animation needs its source");
  // The parts layout inside the movie source, kept alive by the source.
  animation::parts::PartsAnimation::Layout layout = animation::parts::PartsAnimation::layoutOf(
      std::shared_ptr<const animation::parts::PartsAnimationSource>(source, &source->parts));
  return layout;
}

}  // namespace

// The base's arguments have no fixed order of evaluation, so the path tests source itself instead
// of relying on layoutOfMovie to throw first.
MovieAnimation::MovieAnimation(const std::shared_ptr<const animation::parts::MovieAnimationSource>& source,
                               std::shared_ptr<timeline::Playhead> playheadIn,
                               const std::shared_ptr<animation::IPartsAssetProvider>& provider)
    : PartsAnimation(source ? std::optional<std::string>(source->parts.path) : std::nullopt, layoutOfMovie(source),
                     provider),
      playhead(std::move(playheadIn)) {
  // Tests the member, as playheadIn has been moved from.
  if (!playhead) throw lang::TextError("a movie animation needs its playhead");
}

}  // namespace velmiro::movie
