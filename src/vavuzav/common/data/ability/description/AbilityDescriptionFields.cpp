/*
 * Collects the named values of one phrase and runs them over a template. The setters return the
 * same object, so calls can be chained and ended with of. Most of them ask the generator for
 * finished text, which therefore already carries any difference marks. The generator is held by
 * pointer and must outlive the object.
 */
#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"

#include <utility>

namespace vavuzav::common::data::ability::description {

AbilityDescriptionFields& AbilityDescriptionFields::text(std::string name, std::string value) {
  context_.set(std::move(name), std::move(value));
  return *this;
}
// The integer goes in as a double, the numeric form this class gives the context.
AbilityDescriptionFields& AbilityDescriptionFields::number(std::string name, lang::Int value) {
  context_.set(std::move(name), static_cast<double>(value));
  return *this;
}
AbilityDescriptionFields& AbilityDescriptionFields::flag(std::string name, bool value) {
  context_.set(std::move(name), value);
  return *this;
}
// No limit and a limit of 2 both give false; the flag is there in either case, so a template can
// test it.
AbilityDescriptionFields& AbilityDescriptionFields::once(const TriggerLimit& limit) {
  return flag("once", limit.isSome() && limit.get() == 1);
}
AbilityDescriptionFields& AbilityDescriptionFields::target(const AbilityTargetKind& target) {
  return text("target", g_->stringfyAbilityTarget(target));
}
// Fills the two percent fields through percents and adds the same ratio as a multiplier, so a
// template can pick any of the three forms.
AbilityDescriptionFields& AbilityDescriptionFields::trio(double ratio) {
  percents(ratio);
  return text("times", g_->stringfyStrengthTimes(ratio));
}
AbilityDescriptionFields& AbilityDescriptionFields::percents(double ratio) {
  text("percent", g_->stringfyStrengthPercent(ratio));
  return text("percent_up_down", g_->stringfyStrengthPercentUpDown(ratio));
}
// Fills the same two names as percents, but takes the texts marked as thresholds instead of
// strengths. One phrase therefore carries either a strength or a threshold under these names, not
// both.
AbilityDescriptionFields& AbilityDescriptionFields::triggerPercents(double ratio, bool isPrecondition) {
  text("percent", g_->stringfyStrengthPercentForTrigger(ratio, isPrecondition));
  return text("percent_up_down", g_->stringfyStrengthPercentUpDownForTrigger(ratio, isPrecondition));
}
// The same puller feeds both fields: its text, and the flag that tells the template whether that
// text may be left out for this group target.
AbilityDescriptionFields& AbilityDescriptionFields::puller(const AbilityTriggerPullerKind& puller, bool continuous,
                                                           const GroupTarget& groupTarget) {
  text("triggerPuller", g_->stringfyTriggerPuller(puller, continuous));
  return flag("omittable", AbilityDescriptionGenerator::isTriggerPullerOmittable(puller, groupTarget, true));
}
// Stands in for puller where the whole party is meant: the text is fixed and it may be omitted at
// any time.
AbilityDescriptionFields& AbilityDescriptionFields::partyPuller() {
  text("triggerPuller", g_->get("ability_description_target_ally_all"));
  return flag("omittable", true);
}
AbilityDescriptionFields& AbilityDescriptionFields::element(lang::Int elementTarget) {
  return text("element", g_->stringfyElementTarget(elementTarget));
}
AbilityDescriptionFields& AbilityDescriptionFields::constraint(const std::vector<CharacterGroup>& groups, bool enemy) {
  return text("constraint", g_->stringfyCharacterGroups(groups, enemy));
}
// A maximum of 1 means no stacking and gives false; 2 or more gives true.
AbilityDescriptionFields& AbilityDescriptionFields::canAccumulate(lang::Int maxAccumulation) {
  return flag("can_accumulate", maxAccumulation > 1);
}

// Leaves the context unchanged, so the same fields can be run over several keys.
std::string AbilityDescriptionFields::of(std::string_view key) const {
  return g_->container().getUiStringWithContext(key, context_);
}

}  // namespace vavuzav::common::data::ability::description
