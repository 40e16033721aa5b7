/*
 * Builds layout JSON from the inside out: packed integers go into keys, keys into segments,
 * segments into graphics or clips, and those into the members of a LayoutText, whose json text
 * parse turns into a value tree. Each builder joins its pieces as raw text, so every string passed
 * in must already be valid JSON.
 */
#include "velmiro/animation/parts/support/LayoutJson.hpp"

#include <cstdint>

#include "vavuzav/registry/TypedSerializer.hpp"
#include "velmiro/animation/parts/ir/DurationValues.hpp"
#include "velmiro/animation/parts/ir/FrameAndGraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/FrameAndPartStateKind.hpp"

namespace velmiro::animation::parts::testing {

lang::Int t(lang::Int duration, ir::DurationKind kind, lang::Int easingValue) {
  return ir::DurationValues::_new(duration, kind, easingValue);
}

lang::Int m(lang::Int matrixIndex, lang::Int alpha, lang::Int blendCode) {
  // Packed here without masks or range checks: m(7, 128, 1) gives 0x7180, while an alpha above 255
  // would run into the blend bits.
  return static_cast<lang::Int>((static_cast<std::uint32_t>(matrixIndex) << 12) |
                                (static_cast<std::uint32_t>(blendCode) << 8) | static_cast<std::uint32_t>(alpha));
}

lang::Int s(lang::Int firstFrame, PartStateKind kind) { return ir::FrameAndPartStateKind::_new(firstFrame, kind); }

lang::Int r(lang::Int startFrame, GraphicsLoopKind loop) {
  return ir::FrameAndGraphicsLoopKind::_new(startFrame, loop);
}

std::string key(std::optional<lang::Int> t, lang::Int m, std::optional<lang::Int> r) {
  std::string out = "{";
  // The commas belong to the optional members, since only `m` is always present.
  if (t) out += "\"t\":" + std::to_string(*t) + ",";
  out += "\"m\":" + std::to_string(m);
  if (r) out += ",\"r\":" + std::to_string(*r);
  return out + "}";
}

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "," : "") + items[i];
  return out + "]";
}

std::string segment(lang::Int s, lang::Int i, const std::vector<std::string>& keys) {
  return "{\"s\":" + std::to_string(s) + ",\"i\":" + std::to_string(i) + ",\"l\":" + list(keys) + "}";
}

std::string graphic(const std::vector<std::string>& segments, lang::Int frames) {
  return "{\"s\":" + list(segments) + ",\"t\":" + std::to_string(frames) + "}";
}

ValueTree parse(const std::string& json) { return vavuzav::registry::parseJson(json); }

// The unqualified names here are the struct's members, which hide the free functions t, m and s.
std::string LayoutText::json() const {
  std::string out = "{\"s\":" + s + ",\"a\":" + a + ",\"o\":" + o + ",\"t\":" + t + ",\"c\":" + c + ",\"i\":" + i +
                    ",\"m\":" + m + ",\"g\":" + g;
  if (l) out += ",\"l\":" + *l;
  return out + "}";
}

std::string clip(const std::vector<std::string>& segments, lang::Int frames, const std::string& timeline,
                 const std::string& imageCounts, const std::string& movieCounts, const std::string& path) {
  // The frame count goes under `o` in a clip, where `t` is the timeline; a graphic keeps its count
  // under `t`. The path is quoted but not escaped.
  return "{\"s\":" + list(segments) + ",\"o\":" + std::to_string(frames) + ",\"t\":" + timeline +
         ",\"i\":" + imageCounts + ",\"m\":" + movieCounts + ",\"p\":\"" + path + "\"}";
}

}  // namespace velmiro::animation::parts::testing
