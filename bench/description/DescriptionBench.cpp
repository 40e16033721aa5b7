// Ability texts: one six-rule ability, plain and with differences, and 200
// such texts (a roster screen), against the anchor of one frame's worth of
// template runs; a three-field template against snprintf of the same text
// (the anchor of the template engine's cost).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/text/TextTemplate.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;

// Every key's text is a template that reads each field of its context, run
// anew at every call as the client's container does.
class TemplateStrings final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  // Holds no tables and answers null for any class asked, so the texts measured here have to come
  // from the two string methods below.
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass&) const override {
    return nullptr;
  }
  // The text is the key's first 12 characters; a shorter key is returned whole, since substr stops
  // at the end.
  std::string getUiString(std::string_view key) const override { return std::string(key.substr(0, 12)); }
  // Appends one placeholder per context field and then runs the result as a template. The key
  // "ability_description" with the fields target and percent becomes "ability_desc ::target::
  // ::percent::" before the run. A context without fields leaves the cut key alone, which still
  // goes through the template engine.
  std::string getUiStringWithContext(std::string_view key,
                                     const vavuzav::common::tools::UiStringContext& context) const override {
    std::string text(key.substr(0, 12));
    for (const auto& field : context.fields()) text += " ::" + field.first + "::";
    return vavuzav::common::text::TextTemplate::run(text, context);
  }
};

const lang::Option<lang::Int> kNone;

// Wraps a content in the same shell each time: no condition beyond Always, the target Myself, and
// a battle trigger of the Count kind. Only the content and the threshold vary, so the rules built
// here differ in nothing else.
ab::AbilityTrigger instant(InstantAbilityInstantCharacterContent c, lang::Int threshold) {
  return ab::AbilityTrigger::Instant{std::make_shared<const InstantAbilitySource>(
      ab::pre::AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Always{}},
      InstantAbilityContent::InstantCharacter{ab::AbilityTargetKind::Myself{}, std::move(c)},
      InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Count{3, threshold, false, 0}, kNone},
      ab::AbilityPowerValue(1, 1))};
}
// The counterpart for effects that last: the target is the Party and the trigger is Fever, so only
// the content varies.
ab::AbilityTrigger lasting(CommonAbilityCharacterContent c) {
  return ab::AbilityTrigger::During{std::make_shared<const DuringAbilitySource>(
      ab::pre::AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Always{}},
      DuringAbilityTriggerKind::Battle{DuringBattleAbilityTriggerKind::Fever{}},
      CommonAbilityContent::Character{ab::AbilityTargetKind::Party{}, std::move(c)})};
}

// The scale reaches three of the six rules: heal, barrier and attack. At 1 they are 0.1, 0.2 and
// 0.15, at 2 they are 0.2, 0.4 and 0.3. The other three stay equal, so a comparison of two scales
// meets both changed and unchanged rules.
std::vector<ab::AbilityTrigger> sixRules(double scale) {
  using IC = InstantAbilityInstantCharacterContent;
  using CC = CommonAbilityCharacterContent;
  return {instant(IC::RatioHeal{0.1 * scale}, 5), instant(IC::Barrier{0.2 * scale}, 5),
          instant(IC::SkillGauge{0.3}, 3),        lasting(CC::AttackPoint{0.15 * scale}),
          lasting(CC::SkillDamage{0.2}),          ab::AbilityTrigger::Opening{ab::OpeningAbilityKind::ManaBoost{0.1}}};
}

struct Fixture {
  Fixture() { vavuzav::runStaticInit(); }
  TemplateStrings strings;
  // Both lists have the same kinds of rule in the same order; keep that when changing sixRules, so
  // that the difference benchmark compares like with like.
  std::vector<ab::AbilityTrigger> low = sixRules(1), high = sixRules(2);
};
// Built on the first call and then shared by the benchmarks of ability texts. Each of them calls
// it before its timed loop, so the set-up is not measured.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void PlainText(benchmark::State& state) {
  auto& f = fixture();
  // The entries are made once, outside the loop, with a filter that accepts every index; the loop
  // times only the generator that turns them into text.
  const auto entries = ab::description::AbilityDescriptionEntryTools::plain(f.low, [](std::size_t) { return true; });
  for (auto _ : state)
    benchmark::DoNotOptimize(ab::description::AbilityGroupingDescriptionGenerator(f.strings).stringfy(entries, true).size());
}
BENCHMARK(PlainText);

void DifferenceText(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    // Unlike the plain benchmark, the entries are rebuilt in every iteration, so the time covers
    // the comparison of the two lists as well as the text. The two results are therefore not a
    // like-for-like measure of the generator.
    const auto entries = ab::description::AbilityDescriptionEntryTools::withDifferences(
        f.low, [](std::size_t) { return true; }, f.high, f.strings);
    benchmark::DoNotOptimize(ab::description::AbilityGroupingDescriptionGenerator(f.strings).stringfy(entries, true).size());
  }
}
BENCHMARK(DifferenceText);

// A roster screen: 200 plain texts; compare with the 16.7 ms of one frame.
void RosterOf200(benchmark::State& state) {
  auto& f = fixture();
  const auto entries = ab::description::AbilityDescriptionEntryTools::plain(f.low, [](std::size_t) { return true; });
  // One iteration makes all 200 texts, so the reported time is for the whole screen; divide it by
  // 200 to set it beside PlainText.
  for (auto _ : state)
    for (int i = 0; i < 200; ++i)
      benchmark::DoNotOptimize(ab::description::AbilityGroupingDescriptionGenerator(f.strings).stringfy(entries, true).size());
}
BENCHMARK(RosterOf200)->Unit(benchmark::kMillisecond);

void ThreeFieldTemplate(benchmark::State& state) {
  // The context is made once, so the loop pays for the template run alone. With once set to true
  // the conditional part is kept and the text is "ally +15% once".
  const vavuzav::common::tools::UiStringContext context{{"target", std::string("ally")}, {"percent", std::string("15")},
                                                        {"once", true}};
  for (auto _ : state) {
    std::string text = vavuzav::common::text::TextTemplate::run("::target:: +::percent::%::if once:: once::end::", context);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(ThreeFieldTemplate);

// The anchor: the same text made by snprintf.
void ThreeFieldSnprintf(benchmark::State& state) {
  const std::string target = "ally", percent = "15";
  const bool once = true;
  for (auto _ : state) {
    char buffer[64];
    // The doubled percent sign prints a single one, giving the same 14 characters as the template,
    // well within the 64-byte buffer. The copy into a string below lets both sides end with the
    // same kind of result.
    std::snprintf(buffer, sizeof buffer, "%s +%s%%%s", target.c_str(), percent.c_str(), once ? " once" : "");
    std::string text(buffer);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(ThreeFieldSnprintf);

}  // namespace

BENCHMARK_MAIN();
