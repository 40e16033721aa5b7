#pragma once
// Lays a frame's chain of part states onto the display objects a parts
// animation made, and passes the appearance requests, the sound player,
// resets and frame advances on to its elements: one per layout image and
// one per movie clip (none where the maximum number is 0).
//
// Laying out: each part's matrix comes first, then its parent's; alphas
// multiply; a part's blend code 0 takes its parent's. A nested graphic is
// laid out in place, depth first. Mesh positions are handed out rising
// from the first, and each placed object is moved into its position by one
// exchange, so positions 0 to n - 1 end up holding the frame's objects in
// draw order. A part outside its layout's counts (its image or clip has no
// element, its id lies outside the lists, or the frame needs more copies
// or slots than were made) is skipped; nothing is made while laying out.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/MeshStyle.hpp"
#include "velmiro/animation/parts/PartState.hpp"
#include "velmiro/animation/parts/PartsAnimationImageElement.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"

namespace velmiro::movie {
class PartsAnimationMovieElement;
}

namespace velmiro::animation::parts {

class PartsAnimation;

class PartsAnimationImageProvider {
 public:
  explicit PartsAnimationImageProvider(PartsAnimation& root);
  ~PartsAnimationImageProvider();
  PartsAnimationImageProvider(const PartsAnimationImageProvider&) = delete;
  PartsAnimationImageProvider& operator=(const PartsAnimationImageProvider&) = delete;

  // In index order on every image element, then every movie element.
  void white(bool on);
  void red(bool on);
  void black(double level);
  void setStyle(const std::shared_ptr<platform::display::MeshStyle>& style);
  void setSmoothing(std::string_view smoothing);
  void setDefaultColorOffset(double r, double g, double b);
  void setColor(lang::Int color);
  // Every movie element's.
  void setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player);
  void reset();
  void advanceFrame();
  // Every element, images first, after a frame was laid out.
  void completeUpdate();

  // Lays out the chain from its head; answers the number of objects placed.
  lang::Int moveImages(const PartState* head, double pa, double pb, double pc, double pd, double ptx, double pty,
                       double palpha, lang::Int pblend, lang::Int firstPosition, double place);
  lang::Int moveImage(const PartState& state, double pa, double pb, double pc, double pd, double ptx, double pty,
                      double palpha, lang::Int pblend, lang::Int position, double place);
  // Moves the object to the position and puts the placement on it.
  void applyMoveImage(double a, double b, double c, double d, double tx, double ty, double alpha, lang::Int blend,
                      double pivotX, double pivotY, lang::Int object, lang::Int position);

  PartsAnimation& root;
  std::vector<std::unique_ptr<PartsAnimationImageElement>> images;
  std::vector<std::unique_ptr<movie::PartsAnimationMovieElement>> movies;
};

}  // namespace velmiro::animation::parts
