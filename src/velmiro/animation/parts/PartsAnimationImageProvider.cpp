/*
 * Turns a frame's linked part states into placed display objects through two methods that call
 * each other. moveImages steps along the siblings, and moveImage combines one part's matrix, alpha
 * and blend code with its parent's. An image or clip then goes to applyMoveImage, while a graphic
 * goes back to moveImages with the combined values as the new parent. The number of objects placed
 * travels back up and sets the next free position. The remaining methods pass one request on to
 * the elements in the two lists.
 */
#include "velmiro/animation/parts/PartsAnimationImageProvider.hpp"

#include <array>
#include <cstddef>

#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutTools.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/PartsAnimationMovieElementPlace.hpp"
#include "velmiro/movie/PartsAnimationMovieElement.hpp"

namespace velmiro::animation::parts {

namespace {

// byte / 255.0 for every alpha byte: what a part under an opaque parent
// multiplies to (1.0 × byte is the byte itself).
constexpr std::array<double, 256> kByteAlphas = [] {
  std::array<double, 256> out{};
  for (std::size_t b = 0; b < out.size(); ++b) out[b] = static_cast<double>(b) / 255.0;
  return out;
}();

}  // namespace

// Keeps a reference only, so the owner must outlive this object. Both lists start empty and are
// filled from outside.
PartsAnimationImageProvider::PartsAnimationImageProvider(PartsAnimation& owner) : root(owner) {}

// Defined here because the header only declares the movie element, and unique_ptr needs the full
// type to delete it.
PartsAnimationImageProvider::~PartsAnimationImageProvider() = default;

// Empty slots stay in the lists so that an element's index equals its part id; they are passed
// over here.
template <class E, class F>
static void each(std::vector<std::unique_ptr<E>>& list, F f) {
  for (auto& e : list) {
    if (e) f(*e);
  }
}

void PartsAnimationImageProvider::white(bool on) {
  each(images, [on](auto& e) { e.white(on); });
  each(movies, [on](auto& e) { e.white(on); });
}
void PartsAnimationImageProvider::red(bool on) {
  each(images, [on](auto& e) { e.red(on); });
  each(movies, [on](auto& e) { e.red(on); });
}
void PartsAnimationImageProvider::black(double level) {
  each(images, [level](auto& e) { e.black(level); });
  each(movies, [level](auto& e) { e.black(level); });
}
void PartsAnimationImageProvider::setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) {
  each(images, [&](auto& e) { e.setStyle(style); });
  each(movies, [&](auto& e) { e.setStyle(style); });
}
void PartsAnimationImageProvider::setSmoothing(std::string_view smoothing) {
  each(images, [&](auto& e) { e.setSmoothing(smoothing); });
  each(movies, [&](auto& e) { e.setSmoothing(smoothing); });
}
void PartsAnimationImageProvider::setDefaultColorOffset(double r, double g, double b) {
  each(images, [&](auto& e) { e.setDefaultColorOffset(r, g, b); });
  each(movies, [&](auto& e) { e.setDefaultColorOffset(r, g, b); });
}
void PartsAnimationImageProvider::setColor(lang::Int color) {
  each(images, [color](auto& e) { e.setColor(color); });
  each(movies, [color](auto& e) { e.setColor(color); });
}
void PartsAnimationImageProvider::setSoundPlayer(const std::shared_ptr<timeline::ISoundPlayer>& player) {
  each(movies, [&](auto& e) { e.setSoundPlayer(player); });
}
void PartsAnimationImageProvider::reset() {
  each(movies, [](auto& e) { e.reset(); });
}
void PartsAnimationImageProvider::advanceFrame() {
  each(movies, [](auto& e) { e.advanceFrame(); });
}
void PartsAnimationImageProvider::completeUpdate() {
  each(images, [](auto& e) { e.completeUpdate(); });
  each(movies, [](auto& e) { e.completeUpdate(); });
}

lang::Int PartsAnimationImageProvider::moveImages(const PartState* head, double pa, double pb, double pc, double pd,
                                                  double ptx, double pty, double palpha, lang::Int pblend,
                                                  lang::Int firstPosition, double place) {
  lang::Int placed = 0;
  for (const PartState* s = head; s != nullptr; s = s->next().get()) {
    // A skipped part leaves no gap: from first position 3, parts that place 1, 0 and 2 objects
    // start at 3, 4 and 4, and the chain answers 3.
    placed += moveImage(*s, pa, pb, pc, pd, ptx, pty, palpha, pblend, firstPosition + placed, place);
  }
  return placed;
}

lang::Int PartsAnimationImageProvider::moveImage(const PartState& s, double pa, double pb, double pc, double pd,
                                                 double ptx, double pty, double palpha, lang::Int pblend,
                                                 lang::Int position, double place) {
  const PartStateParameters& p = *s.parameters();
  const IntMatrix& m = *p.matrix;
  const double a = m.get_a();
  const double b = m.get_b();
  const double c = m.get_c();
  const double d = m.get_d();
  const double tx = m.get_tx();
  const double ty = m.get_ty();
  // Row-vector order, the part's matrix on the left; swapping the factors would change the result.
  // With a = 2, tx = 10, pa = 3, ptx = 5 and b, c, ty, pb and pc all 0, A is 6 and TX is 10 * 3 +
  // 5 = 35.
  const double A = a * pa + b * pc;
  const double B = a * pb + b * pd;
  const double C = c * pa + d * pc;
  const double D = c * pb + d * pd;
  const double TX = tx * pa + ty * pc + ptx;
  const double TY = tx * pb + ty * pd + pty;
  const lang::Int byte = p.get_intAlpha();
  // The byte must lie in 0 to 255, as it indexes the table directly. Under a parent alpha of 0.5,
  // byte 51 gives 0.5 * 51 / 255 = 0.1.
  const double alpha = palpha == 1.0 ? kByteAlphas[static_cast<std::size_t>(byte)] : palpha * byte / 255.0;
  lang::Int blend = p.get_blendMode();
  // The resolved code is what nested parts receive, so a 0 several graphics deep still takes the
  // nearest nonzero code above it.
  if (blend == 0) blend = pblend;
  const lang::Int id = s.get_id();
  // A negative id becomes a huge unsigned index, so the single upper bound checks below refuse it
  // too.
  const std::size_t index = static_cast<std::size_t>(id);
  const PartStateKind kind = s.get_kind();
  if (kind == PartStateKind::Image) {
    if (index >= images.size() || !images[index]) return 0;
    PartsAnimationImageElement& element = *images[index];
    const lang::Int object = element.fetchDisplayObject();
    // A negative number means there is no object to place; answering 0 leaves the position free
    // for the next part.
    if (object < 0) return 0;
    applyMoveImage(A, B, C, D, TX, TY, alpha, blend, element.pivotX, element.pivotY, object, position);
    return 1;
  }
  if (kind == PartStateKind::Movie) {
    if (index >= movies.size() || !movies[index]) return 0;
    const double childPlace = PartsAnimationMovieElementPlace::next(place, s.get_indexForPath());
    const lang::Int object = movies[index]->fetchDisplayObject(childPlace);
    if (object < 0) return 0;
    // A clip's pivot is read from its display node, where an image's comes from its element.
    const platform::display::DisplayNode& nested = root.objectAt(object);
    applyMoveImage(A, B, C, D, TX, TY, alpha, blend, nested.pivotX, nested.pivotY, object, position);
    return 1;
  }
  if (kind == PartStateKind::Graphics) {
    const std::vector<GraphicsSource>& graphics = root.graphics();
    if (index >= graphics.size()) return 0;
    const GraphicsSource& graphic = graphics[index];
    const std::size_t frame = static_cast<std::size_t>(s.get_referencingFrame());
    // A frame outside the graphic's list shows nothing; it is neither wrapped nor clamped here.
    if (frame >= graphic.frames().size()) return 0;
    const double childPlace = PartsAnimationMovieElementPlace::next(place, s.get_indexForPath());
    return moveImages(graphic.frames()[frame].get(), A, B, C, D, TX, TY, alpha, blend, position, childPlace);
  }
  return 0;
}

void PartsAnimationImageProvider::applyMoveImage(double a, double b, double c, double d, double tx, double ty,
                                                 double alpha, lang::Int blend, double pivotX, double pivotY,
                                                 lang::Int object, lang::Int position) {
  // Positions rise, so the exchange displaces only an object not yet placed in this frame. From X
  // Y Z, placing Z at 0 gives Z Y X, then X at 1 gives Z X Y. The object number still finds the
  // same object after the move.
  root.moveToPosition(object, position);
  LayoutTools::apply(a, b, c, d, tx, ty, alpha, blend, pivotX, pivotY, root.objectAt(object));
}

}  // namespace velmiro::animation::parts
