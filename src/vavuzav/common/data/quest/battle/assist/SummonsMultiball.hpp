#pragma once
// What the battle runtime makes of an assist character: the character part
// (its pixel-art layout and element) and the battle part (the ready effect,
// the appear and disappear layouts, the skill cut-in image, the action it
// runs with its name, the joining cut-in and the skill's voices). The asset
// walks book from these fields; the battle plays them.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/quest/battle/JoiningCutinInfo.hpp"
#include "vavuzav/common/data/quest/battle/assist/MultiballReadyEffectKind.hpp"

namespace vavuzav::common::data::quest::battle::assist {

struct SummonsMultiball {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.assist.SummonsMultiball";

  struct Character {
    std::string pixelArtAnimationPath;
    general::ElementKind element;
  };
  // The program the character runs, by path, and the skill name shown.
  struct Action {
    std::string path;
    std::string name;
  };
  struct Battle {
    MultiballReadyEffectKind effect1;
    std::string effect2;
    std::string effect3;
    std::string skillCutinImagePath;
    lang::Option<Action> action;
    lang::Option<JoiningCutinInfo> joiningCutinInfo;
    std::vector<std::string> skillCutinVoicePaths;
  };

  Character m;
  Battle b;
};

}  // namespace vavuzav::common::data::quest::battle::assist
