#pragma once
// The path of a directory whose file list the development asset server
// serves; a voice counts as present there when its directory's list names it.
#include <string>
#include <string_view>

namespace vavuzav::asset::path {

struct IntermediateDownloadFileListPath {
  // The list of one character's battle voices.
  static std::string ofCharacerBattleVoice(std::string_view characterTextId) {
    return "character/" + std::string(characterTextId) + "/voice/battle";
  }
};

}  // namespace vavuzav::asset::path
