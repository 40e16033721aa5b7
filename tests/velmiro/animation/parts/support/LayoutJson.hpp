#pragma once
// Small parts layouts for the tests, written as JSON text the way layout
// files hold them: the packed members come from the encoders of the packed
// values, then the text is decoded into the value tree the library reads.
#include <optional>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/GraphicsLoopKind.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/ir/DurationKind.hpp"

namespace velmiro::animation::parts::testing {

using vavuzav::registry::ValueTree;

// A key's `t`: DurationValues::_new.
lang::Int t(lang::Int duration, ir::DurationKind kind = ir::DurationKind::None, lang::Int easingValue = 0);
// A key's `m`: the matrix index above the blend code and the alpha byte.
lang::Int m(lang::Int matrixIndex, lang::Int alpha = 255, lang::Int blendCode = 0);
// A segment's `s`: FrameAndPartStateKind::_new.
lang::Int s(lang::Int firstFrame, PartStateKind kind);
// A Graphics key's `r`: FrameAndGraphicsLoopKind::_new.
lang::Int r(lang::Int startFrame, GraphicsLoopKind loop);

// A key: {"t":..,"m":..,"r":..}, `t` and `r` only when given.
std::string key(std::optional<lang::Int> t, lang::Int m, std::optional<lang::Int> r = std::nullopt);
// A segment: {"s":..,"i":..,"l":[keys]}.
std::string segment(lang::Int s, lang::Int i, const std::vector<std::string>& keys);
// A graphic: {"s":[segments],"t":frames}.
std::string graphic(const std::vector<std::string>& segments, lang::Int frames);
// A JSON array of the items.
std::string list(const std::vector<std::string>& items);

ValueTree parse(const std::string& json);

// A whole parts layout, each member's JSON text (the identity matrix as the
// one entry of `t`); `l` makes it a movie layout.
struct LayoutText {
  std::string s = "1";
  std::string a = "[]";
  std::string o = "[]";
  std::string t = R"([{"a":4096,"b":0,"c":0,"d":4096,"x":0,"y":0}])";
  std::string c = "[]";
  std::string i = "[]";
  std::string m = "[]";
  std::string g = "[]";
  std::optional<std::string> l;
  std::string json() const;
};
// A movie clip record: {"s":[segments],"o":frames,"t":timeline,"i":..,"m":..,"p":..}.
std::string clip(const std::vector<std::string>& segments, lang::Int frames, const std::string& timeline,
                 const std::string& imageCounts, const std::string& movieCounts, const std::string& path);

}  // namespace velmiro::animation::parts::testing
