#pragma once
// The joining cut-in of an assist character: the name and the line drawn
// on it and the voices it may play, one of which is picked for each
// showing. The pick is presentation only and comes from the platform's
// unseeded source, never from the battle's seeded generators.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"

namespace platform::random {
class UniformRandomSource;
}

namespace vavuzav::common::data::quest::battle {

class JoiningCutinInfo {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.JoiningCutinInfo";

  JoiningCutinInfo(std::string name, std::string word, std::vector<std::string> voices);

  // None without voices (and nothing drawn); otherwise one voice, each as
  // likely as the others.
  lang::Option<std::string> getVoice(platform::random::UniformRandomSource& random) const;

  std::string name;
  std::string word;
  std::vector<std::string> voices;
};

}  // namespace vavuzav::common::data::quest::battle
