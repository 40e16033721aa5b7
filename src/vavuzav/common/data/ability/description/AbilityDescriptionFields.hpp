#pragma once
// The context of one phrase template, filled field by field from the atoms
// of a generator (the field names are those the stored templates read), and
// run over the template of a key. Every value is finished before it is put
// in: the template reads it as text, never as a template.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::data::ability::description {

class AbilityDescriptionFields {
 public:
  explicit AbilityDescriptionFields(const AbilityDescriptionGenerator& generator) : g_(&generator) {}

  AbilityDescriptionFields& text(std::string name, std::string value);
  AbilityDescriptionFields& number(std::string name, lang::Int value);
  AbilityDescriptionFields& flag(std::string name, bool value);
  // `once`: the limit is exactly Some(1).
  AbilityDescriptionFields& once(const TriggerLimit& limit);
  AbilityDescriptionFields& target(const AbilityTargetKind& target);
  // `percent`, `percent_up_down` and `times` of a strength.
  AbilityDescriptionFields& trio(double ratio);
  // `percent` and `percent_up_down` of a strength.
  AbilityDescriptionFields& percents(double ratio);
  // `percent` and `percent_up_down` of a threshold.
  AbilityDescriptionFields& triggerPercents(double ratio, bool isPrecondition);
  // `triggerPuller` and `omittable`.
  AbilityDescriptionFields& puller(const AbilityTriggerPullerKind& puller, bool continuous,
                                   const GroupTarget& groupTarget);
  AbilityDescriptionFields& partyPuller();
  AbilityDescriptionFields& element(lang::Int elementTarget);
  AbilityDescriptionFields& constraint(const std::vector<CharacterGroup>& groups, bool enemy);
  AbilityDescriptionFields& canAccumulate(lang::Int maxAccumulation);

  std::string of(std::string_view key) const;

 private:
  const AbilityDescriptionGenerator* g_;
  tools::UiStringContext context_;
};

}  // namespace vavuzav::common::data::ability::description
