#pragma once
// The input equality rule over the scene vocabulary (SceneKind), compiled
// in kParts sources, each over one range of its constructors: the walk over
// every scene's parameters is too much for one translation unit.
// InputEqualityScene.cpp picks the part by the index.
#include <cstddef>
#include <utility>

#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/InputEquality.hpp"

namespace vavuzav::context::inputEquality::sceneParts {

using ::vavuzav::common::data::scene::SceneKind;

inline constexpr std::size_t kParts = 4;
inline constexpr std::size_t kPerPart = (SceneKind::kCount + kParts - 1) / kParts;

// Two scenes of one constructor in part Part's range: equal parameters.
// Each part is defined in InputEqualityScene_<Part>.cpp.
template <std::size_t Part>
bool samePayload(const SceneKind& a, const SceneKind& b);
template <>
bool samePayload<0>(const SceneKind& a, const SceneKind& b);
template <>
bool samePayload<1>(const SceneKind& a, const SceneKind& b);
template <>
bool samePayload<2>(const SceneKind& a, const SceneKind& b);
template <>
bool samePayload<3>(const SceneKind& a, const SceneKind& b);

// The definition of part Part, for its one source.
template <std::size_t Part>
bool samePayloadOfPart(const SceneKind& a, const SceneKind& b) {
  constexpr std::size_t low = Part * kPerPart;
  constexpr std::size_t high = low + kPerPart < SceneKind::kCount ? low + kPerPart : SceneKind::kCount;
  return samePayloadInRange<low>(a, b, std::make_index_sequence<high - low>{});
}

}  // namespace vavuzav::context::inputEquality::sceneParts
