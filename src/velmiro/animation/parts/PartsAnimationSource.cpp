/*
 * Reads a layout's value tree into typed tables and refuses it at the first rule it breaks. The
 * constructor drives the work: the counts come first, then the matrix and tween tables, which live
 * only as long as the constructor and are lent to the clips and graphics while those expand. Each
 * later step leans on earlier ones, since the clips are checked against the images and counts
 * already read. Cycle checks come last in each list, once all its entries exist. A LayoutWhere
 * travels along with the values so that an error can name the member at fault.
 */
#include "velmiro/animation/parts/PartsAnimationSource.hpp"

#include <cstdint>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/GraphicsNesting.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/movie/MovieNesting.hpp"

namespace velmiro::animation::parts {

using vavuzav::registry::NodeKind;

namespace {

using ValueTree = vavuzav::registry::ValueTree;

std::string countText(std::size_t n) { return lang::intToText(static_cast<std::int64_t>(n)); }

// Instance counts (`a`, `o`, a clip's `i` and `m`) are never negative.
void refuseNegative(const std::vector<lang::Int>& counts, const LayoutWhere& where) {
  for (std::size_t k = 0; k < counts.size(); ++k) {
    // Zero is accepted. The place of an entry is worked out only when that entry is refused.
    if (counts[k] < 0) {
      const LayoutWhere at = where.element(static_cast<std::int64_t>(k));
      at.fail("the count " + lang::intToText(counts[k]) + " is negative");
    }
  }
}

// Reads and checks in one step for the layout's own lists. A clip's lists are read by its
// MovieSource, so parseMovieClips calls refuseNegative on them itself.
std::vector<lang::Int> countsOf(const ValueTree& value, const LayoutWhere& where) {
  std::vector<lang::Int> counts = LayoutMembers::int32Array(value, where);
  refuseNegative(counts, where);
  return counts;
}

// A list of counts must hold one per entry of the layout's list.
void refuseOutOfStep(const std::vector<lang::Int>& counts, std::size_t entries, std::string_view list,
                     std::string_view what, const LayoutWhere& where) {
  if (counts.size() == entries) return;
  where.fail(countText(counts.size()) + " counts, but " + std::string(list) + " has " + countText(entries) + " " +
             std::string(what));
}

// A matrix member: a number cut toward zero to 32 bits; a missing one 0.
lang::Int matrixComponent(const ValueTree& matrix, std::string_view name, const LayoutWhere& where) {
  const ValueTree* value = LayoutMembers::optionalMember(matrix, name, where);
  if (value == nullptr) return 0;
  // A whole number keeps its low 32 bits without passing through a double, so it wraps rather than
  // saturates: 4294967297 becomes 1 and 2147483648 becomes -2147483648.
  if (value->kind() == NodeKind::Int) return static_cast<lang::Int>(static_cast<std::uint32_t>(value->asInt()));
  const LayoutWhere at = where.member(name);
  // Other numbers lose their fraction: 2.9 becomes 2 and -2.9 becomes -2.
  return lang::toInt(LayoutMembers::number(*value, at));
}

}  // namespace

// The path is stored first because every place built below, here and in the parse methods, starts
// from it. The order of the steps matters: parseMovieClips compares against movieMaxNumbers and
// images, so both must be filled before it runs.
PartsAnimationSource::PartsAnimationSource(std::string layoutPath, const ValueTree& layout)
    : path(std::move(layoutPath)) {
  // Part-state values are counted with plain integers, not atomics, so a layout must not be read
  // on another thread.
  VZ_ASSERT_FRAME_THREAD();
  const LayoutWhere top = LayoutWhere::root(path, {});
  const LayoutWhere scaleAt = top.member("s");
  defaultScale = LayoutMembers::number(LayoutMembers::member(layout, "s", top), scaleAt);
  const LayoutWhere aAt = top.member("a");
  imageMaxNumbers = countsOf(LayoutMembers::member(layout, "a", top), aAt);
  const LayoutWhere oAt = top.member("o");
  movieMaxNumbers = countsOf(LayoutMembers::member(layout, "o", top), oAt);
  const MatrixTable matrices = parseMatrix(layout, path);
  const CustomTweenTable customTweens = parseCustomTweens(layout, path);

  const LayoutWhere iAt = top.member("i");
  const ValueTree::Array& imageList = LayoutMembers::arrayMember(layout, "i", top);
  images.reserve(imageList.size());
  for (std::size_t k = 0; k < imageList.size(); ++k) {
    const LayoutWhere at = iAt.element(static_cast<std::int64_t>(k));
    LayoutImage image;
    image.p = LayoutMembers::textMember(imageList[k], "p", at);
    // Without an `s` the image keeps the default that LayoutImage gives it.
    if (const ValueTree* s = LayoutMembers::optionalMember(imageList[k], "s", at)) {
      const LayoutWhere sAt = at.member("s");
      image.s = LayoutMembers::boolean(*s, sAt);
    }
    images.push_back(std::move(image));
  }
  // The counts were read before the images, so their number can only be compared now.
  refuseOutOfStep(imageMaxNumbers, images.size(), "i", "images", aAt);

  // Passed by reference through both calls, so what the clips spend is no longer there for the
  // graphics.
  ExpansionBudget budget;
  parseMovieClips(layout, matrices, customTweens, budget);
  parseGraphics(layout, matrices, customTweens, budget);
}

MatrixTable PartsAnimationSource::parseMatrix(const ValueTree& layout, std::string_view path) {
  const LayoutWhere top = LayoutWhere::root(path, {});
  const LayoutWhere tAt = top.member("t");
  const ValueTree::Array& list = LayoutMembers::arrayMember(layout, "t", top);
  MatrixTable table;
  table.reserve(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const LayoutWhere at = tAt.element(static_cast<std::int64_t>(k));
    const ValueTree& m = LayoutMembers::object(list[k], at);
    // Entry k of the table comes from entry k of the list, repeats included; equal matrices take
    // separate entries even though they are interned.
    table.push_back(MatrixHashTable::get(matrixComponent(m, "a", at), matrixComponent(m, "b", at),
                                         matrixComponent(m, "c", at), matrixComponent(m, "d", at),
                                         matrixComponent(m, "x", at), matrixComponent(m, "y", at)));
  }
  return table;
}

CustomTweenTable PartsAnimationSource::parseCustomTweens(const ValueTree& layout, std::string_view path) {
  const LayoutWhere top = LayoutWhere::root(path, {});
  const LayoutWhere cAt = top.member("c");
  const ValueTree::Array& list = LayoutMembers::arrayMember(layout, "c", top);
  CustomTweenTable table;
  table.reserve(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const LayoutWhere at = cAt.element(static_cast<std::int64_t>(k));
    table.emplace_back(LayoutMembers::int32Array(list[k], at));
  }
  return table;
}

void PartsAnimationSource::parseMovieClips(const ValueTree& layout, const MatrixTable& matrices,
                                           const CustomTweenTable& customTweens, ExpansionBudget& budget) {
  const LayoutWhere top = LayoutWhere::root(path, {});
  const LayoutWhere mAt = top.member("m");
  const ValueTree::Array& list = LayoutMembers::arrayMember(layout, "m", top);
  const LayoutWhere oAt = top.member("o");
  // Compared before the first clip is built, so a mismatched layout is refused without expanding
  // any frames.
  refuseOutOfStep(movieMaxNumbers, list.size(), "m", "movie clips", oAt);
  // The clips get the raw tree because the parsed graphics list is still empty at this point.
  // Whether it is an array is checked for the layout itself in parseGraphics.
  const ValueTree& graphicsList = LayoutMembers::member(layout, "g", top);
  movieClips.reserve(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const LayoutWhere at = mAt.element(static_cast<std::int64_t>(k));
    movieClips.emplace_back(list[k], matrices, customTweens, graphicsList, at, budget);
    const movie::MovieSource& clip = movieClips.back();
    const LayoutWhere clipImagesAt = at.member("i");
    const LayoutWhere clipMoviesAt = at.member("m");
    // These lists sit inside the clip but are indexed by the layout's images and clips. In a
    // layout of 3 images and 2 clips, every clip needs 3 counts in `i` and 2 in `m`, zeros
    // included.
    refuseNegative(clip.imageMaxNumbers, clipImagesAt);
    refuseNegative(clip.movieMaxNumbers, clipMoviesAt);
    refuseOutOfStep(clip.imageMaxNumbers, images.size(), "i", "images", clipImagesAt);
    refuseOutOfStep(clip.movieMaxNumbers, list.size(), "m", "movie clips", clipMoviesAt);
  }
  // A clip's counts may name a clip later in the list, so cycles can only be looked for once all
  // are read. PartsObjectBudget::count relies on this check.
  movie::MovieNesting::refuseCycles(path, movieClips);
}

void PartsAnimationSource::parseGraphics(const ValueTree& layout, const MatrixTable& matrices,
                                         const CustomTweenTable& customTweens, ExpansionBudget& budget) {
  const LayoutWhere top = LayoutWhere::root(path, {});
  const LayoutWhere gAt = top.member("g");
  const ValueTree& graphicsList = LayoutMembers::member(layout, "g", top);
  const ValueTree::Array& list = LayoutMembers::array(graphicsList, gAt);
  graphics.reserve(list.size());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const LayoutWhere at = gAt.element(static_cast<std::int64_t>(k));
    const lang::Int frames = LayoutMembers::int32Member(list[k], "t", at);
    graphics.emplace_back(LayoutMembers::member(list[k], "s", at), frames, matrices, customTweens, graphicsList, at,
                          budget);
  }
  // The addresses are taken after the loop, when the vector has stopped growing, and serve only
  // the call below.
  std::vector<const GraphicsSource*> pointers;
  pointers.reserve(graphics.size());
  for (const GraphicsSource& g : graphics) pointers.push_back(&g);
  GraphicsNesting::refuseCycles(path, pointers);
}

// Adds to whatever the list already holds and shares the timelines rather than copying them. Each
// clip counts once, however many instances it has, and graphics add nothing.
void PartsAnimationSource::getAllTimelines(Timelines& list) const {
  for (const movie::MovieSource& clip : movieClips) list.push_back(clip.timeline);
}

}  // namespace velmiro::animation::parts
