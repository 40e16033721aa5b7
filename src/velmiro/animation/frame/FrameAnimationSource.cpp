/*
 * Builds the frame table once, in the constructor, from texture ids whose order decides both the
 * indices stored and the frames covered. The resource's members are read first, because the length
 * of the name tells where an id's number begins. A malformed member throws before the table is
 * started.
 */
#include "velmiro/animation/frame/FrameAnimationSource.hpp"

#include <cstdint>
#include <utility>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"

namespace velmiro::animation::frame {

namespace {

using parts::LayoutMembers;
using parts::LayoutWhere;

// The decimal number after the prefix, or -1 when the rest is empty or not
// all digits; numbers beyond the frame limit read as the limit.
std::int64_t frameNumber(const std::string& id, std::size_t prefix) {
  if (id.size() <= prefix) return -1;
  std::int64_t n = 0;
  for (std::size_t i = prefix; i < id.size(); ++i) {
    const char c = id[i];
    if (c < '0' || c > '9') return -1;
    // Growth stops once n passes the limit, so a long run of digits cannot overflow, while the
    // loop still checks the remaining characters.
    if (n <= parts::GraphicsSource::kMostFrames) n = n * 10 + (c - '0');
  }
  return n > parts::GraphicsSource::kMostFrames ? parts::GraphicsSource::kMostFrames : n;
}

double numberOr(const vavuzav::registry::ValueTree& resource, std::string_view name, double absent,
                const LayoutWhere& where) {
  const auto* v = LayoutMembers::optionalMember(resource, name, where);
  return v == nullptr ? absent : LayoutMembers::number(*v, where.member(name));
}

}  // namespace

FrameAnimationSource::FrameAnimationSource(const std::vector<std::string>& textureIds,
                                           std::shared_ptr<const ValueTree> resourceIn)
    : resource(std::move(resourceIn)) {
  if (!resource) throw lang::TextError("a frame animation needs its resource");
  const ValueTree& r = *resource;
  const LayoutWhere top = LayoutWhere::root("frame animation", "");
  name = LayoutMembers::textMember(r, "name", top);
  const LayoutWhere where = LayoutWhere::root(name, "");
  scale = numberOr(r, "scale", 1, where);
  x = numberOr(r, "x", 0, where);
  y = numberOr(r, "y", 0, where);
  if (const auto* s = LayoutMembers::optionalMember(r, "smoothing", where)) {
    smoothing = LayoutMembers::boolean(*s, where.member("smoothing"));
  }
  std::int64_t cursor = 0;
  for (std::size_t k = 0; k < textureIds.size(); ++k) {
    // For the name "walk", ids walk02 and walk05 give the table 0, 0, 1, 1, 1. Unpadded, walk10
    // sorts before walk2 and covers ten frames, leaving walk2 none. A skipped id still uses up its
    // index k.
    const std::int64_t n = frameNumber(textureIds[k], name.size());
    for (; cursor < n; ++cursor) imageFrames.push_back(static_cast<lang::Int>(k));
  }
}

}  // namespace velmiro::animation::frame
