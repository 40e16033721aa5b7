#pragma once
// What the screens read of a story quest: its outline and its movies.
#include <string>
#include <string_view>

#include "lang/Option.hpp"

namespace vavuzav::common::data::quest::story {

class StoryQuestPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.story.StoryQuestPeek";
  virtual ~StoryQuestPeek() = default;

  virtual std::string get_outline() const = 0;
  virtual lang::Option<std::string> get_movieUiScalePath() const = 0;
  virtual lang::Option<std::string> get_moviePath() const = 0;
};

}  // namespace vavuzav::common::data::quest::story
