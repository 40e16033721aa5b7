#pragma once
// The key of a face in a story character's face image table: the face name.
#include <string>
#include <string_view>

namespace vavuzav::common::data::story {

using StoryCharacterFaceCompositeKey = std::string;

inline StoryCharacterFaceCompositeKey getStoryCharacterFaceKey(std::string_view face) { return std::string(face); }

}  // namespace vavuzav::common::data::story
