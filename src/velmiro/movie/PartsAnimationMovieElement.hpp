#pragma once
// The occurrences of one nested movie clip inside a parts animation: a
// fixed number of slots, each a parts animation of the clip (made hidden)
// driven by a playhead over the clip's timeline. Each update pairs the
// occurrences with playheads by their places: an occurrence whose place
// stood in the previous update goes on with that occurrence's playhead,
// wherever it moved in draw order; a new one takes a free playhead put
// back to frame 1. Slots left unused are hidden, and the sounds their
// playheads were playing are stopped (the playheads stay for pairing).
//
// Slots are known by their object number in the owning animation (made
// consecutively from the first).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/MeshStyle.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/PartsAnimationElement.hpp"
#include "velmiro/movie/MovieSource.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/Playhead.hpp"

namespace velmiro::movie {

class PartsAnimationMovieElement final : public animation::parts::PartsAnimationElement {
 public:
  using PartsAnimation = animation::parts::PartsAnimation;

  // owner: the layout of the animation that holds the element (its lists
  // and keeper); firstObject: the object number of the first slot.
  PartsAnimationMovieElement(const MovieSource& movieSource, const PartsAnimation::Layout& owner, lang::Int maxNumber,
                             const std::shared_ptr<animation::IPartsAssetProvider>& provider, lang::Int firstObject);

  // The object number of the slot the occurrence at that place takes, or
  // -1 when this update has used every slot (the occurrence is skipped).
  lang::Int fetchDisplayObject(double place) noexcept;
  void completeUpdate() override;
  // The playheads of the slots shown in the last update, one frame each.
  void advanceFrame();
  // Every playhead back to frame 1.
  void reset();
  // Every playhead whose timeline has sounds keeps the player.
  void setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player);

  // To every slot's animation, shown or not, through its own checks.
  void white(bool on) override;
  void red(bool on) override;
  void black(double level) override;
  void setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) override;
  void setSmoothing(std::string_view smoothing) override;
  void setDefaultColorOffset(double r, double g, double b) override;
  void setColor(lang::Int color);

  const std::string path;
  const lang::Int maxNumber;
  std::vector<std::shared_ptr<PartsAnimation>> animations;
  std::vector<std::unique_ptr<timeline::Playhead>> playheads;
  // The playhead each slot shown in the previous update was paired with.
  const timeline::Playhead& playheadOfSlot(lang::Int slot) const {
    return *playheads[static_cast<std::size_t>(currentPlayheads_[static_cast<std::size_t>(slot)])];
  }
  lang::Int currentNumber() const noexcept { return currentNumber_; }

 private:
  lang::Int firstObject_;
  std::vector<double> currentPlaces_;
  std::vector<double> nextPlaces_;
  std::vector<char> nextResets_;
  std::vector<lang::Int> currentPlayheads_;
  std::vector<lang::Int> nextPlayheads_;
  std::vector<char> taken_;
  lang::Int currentNumber_ = 0;
  lang::Int nextNumber_ = 0;
};

}  // namespace velmiro::movie
