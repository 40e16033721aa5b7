#pragma once
// The read-only views of a skill handed to screens.
#include <string>

#include "lang/Int.hpp"

namespace vavuzav::common::data::skill {

class SkillPeek {
 public:
  virtual ~SkillPeek() = default;
  // The name on one line.
  virtual std::string get_name() const = 0;
  // The description after the replacement table's replacements when
  // `replaced` is set, else as stored.
  virtual std::string getDescription(bool replaced) const = 0;
};

class ActionSkillPeek : public SkillPeek {
 public:
  // The gauge weight at the skill level the skill was built for.
  virtual lang::Int get_skillWeight() const = 0;
  // How much shorter the weight is at the highest level than at level 1.
  virtual lang::Int get_maxLevelSkillWeightShorten() const = 0;
  virtual std::string get_id() const = 0;
  virtual std::string get_iconId() const = 0;
};

}  // namespace vavuzav::common::data::skill
