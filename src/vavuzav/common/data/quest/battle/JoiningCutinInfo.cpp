/*
 * Holds the texts and voices of a cut-in and picks a voice by scaling one random draw to the
 * number of voices, then clamping the result to a valid position in the list.
 */
#include "vavuzav/common/data/quest/battle/JoiningCutinInfo.hpp"

#include <cstddef>
#include <utility>

#include "lang/Int.hpp"
#include "platform/random/UniformRandomSource.hpp"

namespace vavuzav::common::data::quest::battle {

JoiningCutinInfo::JoiningCutinInfo(std::string name_, std::string word_, std::vector<std::string> voices_)
    : name(std::move(name_)), word(std::move(word_)), voices(std::move(voices_)) {}

lang::Option<std::string> JoiningCutinInfo::getVoice(platform::random::UniformRandomSource& random) const {
  if (voices.empty()) return lang::None;
  const lang::Int count = static_cast<lang::Int>(voices.size());
  lang::Int index = lang::toInt(random.random() * static_cast<double>(count));
  // A draw just below 1 may round up to the count itself.
  if (index >= count) index = count - 1;
  // A negative index would become a huge position in the unsigned cast below.
  if (index < 0) index = 0;
  return lang::Some(voices[static_cast<std::size_t>(index)]);
}

}  // namespace vavuzav::common::data::quest::battle
