// The master-file reader over arbitrary bytes: every input must either read
// or fail with the reader's coded error (or the CSV reader's text error);
// anything else (a crash, a sanitizer report, an exception of another kind,
// an allocation past the fuzzer's limit) is a finding.
//
// The first byte chooses how the rest is read: even, as one file; odd, as
// two part files of one table, the next two bytes giving the length of the
// first (little-endian). Nodes are walked as keyed nodes of each key type
// where they read as such, and as leaves otherwise, to a bounded depth.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lang/Enum.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/RootMasterBinary.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace fuzzing {
enum class Kind { A, B, C, D };
}
template <>
struct lang::EnumInfo<fuzzing::Kind> {
  static constexpr std::string_view kTypeName = "fuzzing.Kind";
  static constexpr std::array<std::string_view, 4> kConstructors{"A", "B", "C", "D"};
};

namespace {

using namespace vavuzav::asset::master;

int budget = 0;

template <class K>
void walkMap(IMasterBinaryMap<K>& map, int depth);

void walk(IMasterBinary& node, int depth) {
  if (depth > 6 || --budget < 0) return;
  bool keyed = false;
  try {
    auto m = node.getStringMap();
    keyed = true;
    walkMap(*m, depth);
  } catch (const vavuzav::error::ClientError&) {
  }
  if (keyed) {
    try {
      auto m = node.getIntMap();
      walkMap(*m, depth);
    } catch (const vavuzav::error::ClientError&) {
    }
    try {
      auto m = node.getEnumValueMap<fuzzing::Kind>();
      walkMap(*m, depth);
    } catch (const vavuzav::error::ClientError&) {
    }
    return;
  }
  try {
    node.getTable();
    node.getRow();
  } catch (const vavuzav::error::ClientError&) {
  } catch (const lang::TextError&) {
  }
}

template <class K>
void walkMap(IMasterBinaryMap<K>& map, int depth) {
  for (lang::Int i = 0; i < map.length() && budget > 0; ++i) {
    (void)map.getIndex(map.keys()[static_cast<std::size_t>(i)]);
    auto child = map.getByIndex(i);
    walk(*child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  budget = 400;
  if (data[0] & 1) {
    if (size < 3) return 0;
    std::vector<std::uint8_t> rest(data + 3, data + size);
    std::size_t cut = std::min<std::size_t>(rest.size(), data[1] | (std::size_t{data[2]} << 8));
    std::vector<std::uint8_t> first(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(cut));
    std::vector<std::uint8_t> second(rest.begin() + static_cast<std::ptrdiff_t>(cut), rest.end());
    RootMasterBinary root({
        MasterStreamGetter{[first] { return SeekableDataInput::fromBytes(first); }, "a"},
        MasterStreamGetter{[second] { return SeekableDataInput::fromBytes(second); }, "b"},
    });
    walk(root, 0);
    root.close();
  } else {
    std::vector<std::uint8_t> rest(data + 1, data + size);
    auto input = SeekableDataInput::fromBytes(rest);
    MasterBinary node(MasterBinarySlice{input, 0, static_cast<lang::Int>(rest.size()), "fuzz"});
    walk(node, 0);
  }
  return 0;
}
