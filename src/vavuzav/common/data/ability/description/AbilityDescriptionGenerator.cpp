/*
 * Builds the small pieces of ability text: numbers, limits, maxima, element names and the
 * predicates by which the assembly chooses between phrasings. A number is first formatted, then
 * usually set into a stored template through a fresh AbilityDescriptionFields, and last passed to
 * the difference, if there is one, as a strength, a threshold or a frame count. The order matters,
 * since the difference receives the finished text and not the number. Fields and generator call
 * each other: the fields fetch their values here, and many functions here fill fields.
 */
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"

#include <array>

#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/common/data/ability/description/DescriptionNumberText.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using N = DescriptionNumberText;

// Exactly Some(1). None means unlimited and is a different case throughout the functions below.
bool isOnce(const TriggerLimit& limit) { return limit.isSome() && limit.get() == 1; }

// A limit of exactly once becomes none; any other limit stays.
TriggerLimit withoutOnce(const TriggerLimit& limit) { return isOnce(limit) ? TriggerLimit() : limit; }

}  // namespace

// A null difference means plain text without marks. Both arguments are kept as bare pointers, so
// they must outlive the generator.
AbilityDescriptionGenerator::AbilityDescriptionGenerator(const master::runtime::ILogicAssetContainer& container,
                                                         const AbilityTriggerDifference* difference)
    : container_(&container), difference_(difference) {}

// Each call starts an empty context, so values of one phrase do not reach the next.
AbilityDescriptionFields AbilityDescriptionGenerator::fields() const { return AbilityDescriptionFields(*this); }

std::string AbilityDescriptionGenerator::get(std::string_view key) const { return container_->getUiString(key); }

bool AbilityDescriptionGenerator::get_simpleAbilityDescriptionEnabled() const {
  return container_->getSimpleAbilityDescriptionEnabled();
}

// Only a rule that is not unisonable gets a marker, as an icon or in full words depending on the
// simple description setting.
std::string AbilityDescriptionGenerator::stringfyUnisonable(bool unisonable) const {
  if (unisonable) return "";
  return get(get_simpleAbilityDescriptionEnabled() ? "ability_description_not_unisonable_icon"
                                                   : "ability_description_not_unisonable_full");
}

// --- Numbers.

std::string AbilityDescriptionGenerator::stringfyPercent(double ratio) const { return N::percent(ratio); }

// Applies the template but no difference mark; the strength and the threshold variants both start
// from this text and mark it in their own way.
std::string AbilityDescriptionGenerator::stringfyPercentNormal(double ratio) const {
  return fields().text("percent", stringfyPercent(ratio)).of("ability_description_percent");
}

// The sign is told by the choice of template, so the number itself goes in without it: -0.2 is
// formatted as 0.2 in the down template. Zero takes the up template.
std::string AbilityDescriptionGenerator::stringfyPercentUpDown(double ratio) const {
  if (ratio >= 0) return fields().text("percent", stringfyPercent(ratio)).of("ability_description_percent_up");
  return fields().text("percent", stringfyPercent(-ratio)).of("ability_description_percent_down");
}

// Every text that states a strength goes through here, so that a comparison can mark it; without a
// difference it comes back unchanged.
std::string AbilityDescriptionGenerator::strengthText(const std::string& text) const {
  return difference_ != nullptr ? difference_->convertStrength(text) : text;
}

// Like strengthText, but for the number a trigger must reach. isPrecondition is handed on so that
// the difference can tell a precondition's threshold from the trigger's own.
std::string AbilityDescriptionGenerator::thresholdCountText(lang::Int count, bool isPrecondition) const {
  const std::string text = N::count(count);
  return difference_ != nullptr ? difference_->convertThreshold(text, isPrecondition) : text;
}

std::string AbilityDescriptionGenerator::stringfyStrengthPercent(double ratio) const {
  return strengthText(stringfyPercentNormal(ratio));
}
std::string AbilityDescriptionGenerator::stringfyStrengthPercentUpDown(double ratio) const {
  return strengthText(stringfyPercentUpDown(ratio));
}
std::string AbilityDescriptionGenerator::stringfyStrengthPercentForTrigger(double ratio, bool isPrecondition) const {
  const std::string text = stringfyPercentNormal(ratio);
  return difference_ != nullptr ? difference_->convertThreshold(text, isPrecondition) : text;
}
std::string AbilityDescriptionGenerator::stringfyStrengthPercentUpDownForTrigger(double ratio,
                                                                                bool isPrecondition) const {
  const std::string text = stringfyPercentUpDown(ratio);
  return difference_ != nullptr ? difference_->convertThreshold(text, isPrecondition) : text;
}
// States the ratio itself as a multiplier, not turned into a percentage, and marks it as a
// strength like the percent forms.
std::string AbilityDescriptionGenerator::stringfyStrengthTimes(double ratio) const {
  return strengthText(fields().text("strength", N::standard(ratio)).of("ability_description_times"));
}

// The bare number of seconds, unmarked. The two phrases below set it into a template and mark the
// result as a frame count.
std::string AbilityDescriptionGenerator::stringfySecond(lang::Int frames) const { return N::seconds(frames); }

std::string AbilityDescriptionGenerator::stringfySecondDuring(lang::Int frames) const {
  const std::string text = fields().text("second", stringfySecond(frames)).of("ability_description_for_second");
  return difference_ != nullptr ? difference_->convertFrame(text) : text;
}
std::string AbilityDescriptionGenerator::stringfySecondDuringExtend(lang::Int frames) const {
  const std::string text =
      fields().text("second", stringfySecond(frames)).of("ability_description_for_second_extend");
  return difference_ != nullptr ? difference_->convertFrame(text) : text;
}

std::string AbilityDescriptionGenerator::stringfyParameterReference(lang::Int reference) const {
  switch (reference) {
    case 0: return get("ability_description_prameter_reference_max_hp");
    case 1: return get("ability_description_prameter_reference_current_hp");
    case 2: return get("ability_description_prameter_reference_attack");
    default: return "";  // no rule names another reference
  }
}

// The count here is the size of an effect and is marked as a strength, whereas stringfyCount
// states how often something must happen and is marked as a threshold.
std::string AbilityDescriptionGenerator::stringfyCountUp(lang::Int count) const {
  return strengthText(fields().number("count", count).of("ability_description_count_up"));
}
std::string AbilityDescriptionGenerator::stringfyCountDown(lang::Int count) const {
  return strengthText(fields().number("count", count).of("ability_description_count_down"));
}
std::string AbilityDescriptionGenerator::stringfyCount(lang::Int count, bool isPrecondition) const {
  // Once is left unsaid. The return comes before the difference is asked, so a count of 1 gives
  // empty text in a comparison too.
  if (count == 1) return "";
  const std::string text = fields().number("count", count).of("ability_description_n_times");
  return difference_ != nullptr ? difference_->convertThreshold(text, isPrecondition) : text;
}

// --- Maxima and limits.

std::string AbilityDescriptionGenerator::stringfyMaxStrength(
    const std::string& phrase, const TriggerLimit& limit, bool continuation,
    const std::function<std::string(lang::Int)>& formatter) const {
  // The prefix for no limit is empty, so the phrase comes back alone.
  if (limit.isNone()) return stringfyPrefixTriggerLimit(limit, continuation) + phrase;
  // An effect that can happen once has no maximum worth adding, so the phrase is just prefixed. A
  // continuation with a limit of 1 goes on to the maximum below instead.
  if (isOnce(limit) && !continuation) return get("ability_description_instant_trigger_limit_once") + phrase;
  // The formatter turns the number of times into the total. It runs within this call, which is why
  // the callers' lambdas may capture by reference.
  return phrase + fields().text("max_strength", formatter(limit.get())).of("ability_description_instant_max_strength");
}

// The maximum is the strength of one time multiplied by the limit: a ratio of 0.1 with a limit of
// Some(5) states 0.5 as the maximum. The sign stays, so a lowering effect gets a maximum in the
// down form.
std::string AbilityDescriptionGenerator::stringfyMaxStrengthPercent(const std::string& phrase,
                                                                    const TriggerLimit& limit, bool continuation,
                                                                    double ratio) const {
  return stringfyMaxStrength(phrase, limit, continuation, [&](lang::Int n) {
    return stringfyStrengthPercentUpDown(ratio * static_cast<double>(n));
  });
}

// The whole-number counterpart: a strength of 2 with a limit of Some(3) states 6. The product
// wraps on overflow.
std::string AbilityDescriptionGenerator::stringfyMaxStrengthCount(const std::string& phrase,
                                                                  const TriggerLimit& limit, bool continuation,
                                                                  lang::Int strength) const {
  return stringfyMaxStrength(phrase, limit, continuation, [&](lang::Int n) {
    return strengthText(N::count(lang::wrapMul(strength, n)));
  });
}

// The cap here is the number of stacks and not a trigger limit. With one stack the maximum would
// equal the strength already stated, so nothing is added; a ratio of 0.25 with 4 stacks adds a
// maximum of 1.0.
std::string AbilityDescriptionGenerator::stringfyMaxAccumulationPercent(const std::string& phrase,
                                                                        lang::Int maxAccumulation,
                                                                        double ratio) const {
  if (maxAccumulation == 1) return phrase;
  return phrase + fields()
                      .text("max_strength", stringfyStrengthPercentUpDown(ratio * static_cast<double>(maxAccumulation)))
                      .of("ability_description_instant_max_accumulation");
}

// Same rule as for percents, with a wrapping integer product: a strength of 3 with 2 stacks adds a
// maximum of 6.
std::string AbilityDescriptionGenerator::stringfyMaxAccumulationCount(const std::string& phrase,
                                                                      lang::Int maxAccumulation,
                                                                      lang::Int strength) const {
  if (maxAccumulation == 1) return phrase;
  return phrase + fields()
                      .text("max_strength", strengthText(N::count(lang::wrapMul(strength, maxAccumulation))))
                      .of("ability_description_instant_max_accumulation");
}

// States the limit in front of a phrase. No limit gives empty text, and so does a limit of one on
// a continuation; any other number is put into the n-times template.
std::string AbilityDescriptionGenerator::stringfyPrefixTriggerLimit(const TriggerLimit& limit,
                                                                    bool continuation) const {
  if (limit.isNone()) return "";
  if (isOnce(limit)) return continuation ? "" : get("ability_description_instant_trigger_limit_once");
  return fields().number("count", limit.get()).of("ability_description_instant_trigger_limit_n_times");
}

// Unlike the prefix, this has a text for the unlimited case as well, and it fetches the n-times
// text without putting the number in.
std::string AbilityDescriptionGenerator::stringfyConjuctionTriggerLimit(const TriggerLimit& limit) const {
  if (limit.isNone()) return get("ability_description_instant_conjunction_trigger_limit_no_limit");
  if (isOnce(limit)) return get("ability_description_instant_conjunction_trigger_limit_once");
  return get("ability_description_instant_conjunction_trigger_limit_n_times");
}

// --- Elements and members.

std::string AbilityDescriptionGenerator::stringfyElementTarget(lang::Int elementTarget) const {
  // The position in the list is the element target, with 0 for all elements; the names are parts
  // of the stored keys and have to match them.
  static constexpr std::array<std::string_view, 7> kNames{"all", "red", "blue", "yellow", "green", "white", "black"};
  if (elementTarget < 0 || elementTarget > 6) return "";  // no rule names another element target
  const std::string name(kNames[static_cast<std::size_t>(elementTarget)]);
  // Target 0 keeps its full name even in simple mode. Target 2 there reads element_kind_blue_icon,
  // and element_kind_blue_full otherwise.
  const bool icon = elementTarget != 0 && get_simpleAbilityDescriptionEnabled();
  return get("element_kind_" + name + (icon ? "_icon" : "_full"));
}

// Takes an element kind rather than an element target, so there is no value for all elements here.
std::string AbilityDescriptionGenerator::stringfyElementShort(lang::Int element) const {
  const general::ElementKind e{element};
  return get_simpleAbilityDescriptionEnabled() ? general::ElementKindTools::getIconTag(e, *container_)
                                               : general::ElementKindTools::getName(e, *container_);
}
std::string AbilityDescriptionGenerator::stringfyElementFull(lang::Int element) const {
  return stringfyElementShort(element);
}

// Indexes count from 1. One outside 1 to 3 leaves the index field empty, and the template is still
// run.
std::string AbilityDescriptionGenerator::getWithIndex(std::string_view key, lang::Int index) const {
  std::string text;
  if (index >= 1 && index <= 3) text = get("ability_description_target_member_" + N::count(index));
  return fields().text("index", std::move(text)).of(key);
}

// --- Predicates of the assembly.

bool AbilityDescriptionGenerator::isInitialTrigger(const instant::InstantAbilityTriggerKind& trigger) {
  return trigger.is<instant::InstantAbilityTriggerKind::Initial>();
}

// Tells whether an effect counts as a continuation, which decides how a limit of one is worded:
// such an effect gets no once prefix and has its maximum stated instead. Common content always
// counts, character and battle content are asked in turn, and the rest do not.
bool AbilityDescriptionGenerator::isContinuationInstantContent(const instant::InstantAbilityContent& content) {
  using K = instant::InstantAbilityContent;
  if (content.is<K::Common>()) return true;
  if (const auto* c = content.getIf<K::InstantCharacter>()) return isContinuationInstantCharacterContent(c->content);
  if (const auto* b = content.getIf<K::InstantBattle>()) return isContinuationInstantBattleContent(b->content);
  return false;
}

// These four kinds are the ones treated as continuations; a new kind is not one until it is added
// here.
bool AbilityDescriptionGenerator::isContinuationInstantCharacterContent(
    const instant::InstantAbilityInstantCharacterContent& content) {
  using K = instant::InstantAbilityInstantCharacterContent;
  return content.is<K::CoffinBaseCountDown>() || content.is<K::CoffinBaseCountUp>() || content.is<K::Hp>() ||
         content.is<K::ConditionExtend>();
}

bool AbilityDescriptionGenerator::isContinuationInstantBattleContent(
    const instant::InstantAbilityInstantBattleContent&) {
  // The answer is the same for every battle content, so the parameter stays unnamed.
  return false;
}

// Picks the limit that the effect's text should mention. A battle trigger's limit is returned as
// it is, Some(1) included. For an initial trigger, Some(1) becomes none, so no once is written,
// while Some(3) stays.
TriggerLimit AbilityDescriptionGenerator::getContentTriggerLimit(const instant::InstantAbilityTriggerKind& trigger) {
  using T = instant::InstantAbilityTriggerKind;
  using I = instant::InitialAbilityTriggerKind;
  if (const auto* b = trigger.getIf<T::Battle>()) return b->triggerLimit;
  // Relies on a trigger that is not a battle one being an initial one; a further kind would need
  // its own branch before this line.
  const auto& initial = trigger.as<T::Initial>().trigger;
  if (const auto* m = initial.getIf<I::Member>()) return withoutOnce(m->triggerLimit);
  if (const auto* v = initial.getIf<I::Variety>()) return withoutOnce(v->triggerLimit);
  // The other initial kinds have no limit read from them and count as unlimited.
  return TriggerLimit();
}

// The same choice for during triggers, on the character or the battle side. Only a Condition
// trigger supplies a limit, and Some(1) is dropped from it; everything else counts as unlimited.
TriggerLimit AbilityDescriptionGenerator::getContentDuringTriggerLimit(const during::DuringAbilityTriggerKind& trigger) {
  using T = during::DuringAbilityTriggerKind;
  if (const auto* c = trigger.getIf<T::Character>()) {
    if (const auto* k = c->trigger.getIf<during::DuringCharacterAbilityTriggerKind::Condition>())
      return withoutOnce(k->limit);
    return TriggerLimit();
  }
  // Anything but a character trigger is taken to be a battle trigger here.
  if (const auto* k = trigger.as<T::Battle>().trigger.getIf<during::DuringBattleAbilityTriggerKind::Condition>())
    return withoutOnce(k->limit);
  return TriggerLimit();
}

// Returns the key of a text, not the text itself. Counter kind 0 alone has one; for others the key
// is empty, so callers have to look at it before fetching.
std::string AbilityDescriptionGenerator::getCharacterCountUpUiString(lang::Int counterKind) {
  return counterKind == 0 ? "ability_description_instant_content_count_up_skill_invoke" : "";
}
// The key of the shorter wording, under the same rule for counter kinds.
std::string AbilityDescriptionGenerator::getCharacterCountUpMinimalUiString(lang::Int counterKind) {
  return counterKind == 0 ? "ability_description_instant_content_count_up_skill_invoke_minimal" : "";
}

}  // namespace vavuzav::common::data::ability::description
