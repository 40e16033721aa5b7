// The assets one loaded program lists before its battle: per command, with
// and without view, element variants by the program's element, the
// generic condition and barrier effects, multiballs and spawned enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/battle/action/ActionDslAssetResolver.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/zone/support/ZoneTables.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"
#include "vavuzav/online/serialize/CommandUnserializer.hpp"

namespace {

namespace dsl = vavuzav::battle::action::dsl;
namespace gen = vavuzav::master::generated;
using vavuzav::common::data::battle::action::ActionDslAssetResolver;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;
using Strings = std::vector<std::string>;

// The zone tables plus a multiball table whose only row is 7, with character "c7". The summoning
// row of the big table relies on id 7 being there, and the last test relies on 9 being absent.
std::shared_ptr<vztest::EnemyAssets> assets() {
  auto a = vztest::zoneTables();
  a->put<vavuzav::common::data::battle::multiball::MultiballTable>(
      keyed({{"7", rowNode(gen::MultiballValues{"c7", lang::Some(gen::MultiballActionValues{"multiball/seven"})})}}));
  return a;
}

// Wraps the root command in the serialized ActionDsl envelope and reads it with the real
// unserializer, so the text built by the helpers below must match each command's field order
// exactly. The reader is static and is built once, at the first call.
dsl::ActionDsl program(const std::string& root) {
  static const auto reader = vavuzav::online::serialize::CommandUnserializer::forType(dsl::ActionDsl::kTypeName, false);
  return reader.unserialize<dsl::ActionDsl>(R"(["ActionDsl",0,false,false,)" + root + "]");
}
std::string command(const std::string& c) { return "[\"Command\"," + c + "]"; }
// Joins the items with commas, none before the first, so an empty list gives ["Block",[]], which
// serves as the empty program.
std::string block(const Strings& items) {
  std::string s = "[\"Block\",[";
  for (std::size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + items[i];
  return s + "]]";
}
// Stands wherever a command takes a level range. Its numbers show up in no expected path.
const std::string kLevel = R"({"min":1,"max":2})";
// Code 255 means the program's own element; other codes fix one. The codes count from 1 while
// ElementKind counts from 0: code 3 is yellow here, and so is ElementKind 2 when a program is
// resolved. Mixing the two shifts every colour by one.
std::string byElement(const std::string& path, int code) {
  return "[\"ResolveByElement\",\"" + path + "\"," + std::to_string(code) + "]";
}
std::string direct(const std::string& path) { return "[\"SpecifyEffectDirectly\",\"" + path + "\"]"; }
// The element uses the same codes as byElement, 255 included. The hit is spliced in as ready-made
// JSON, so the caller passes a complete array such as ["Coarse"].
std::string normalAttack(int element, const std::string& hit) {
  return command("[\"CreateNormalAttack\",1," + std::to_string(element) + ",[],[],1," + kLevel + "," + kLevel +
                 ",true,true,true,true," + kLevel + "," + kLevel + "," + hit + "]");
}
std::string condition(const Strings& kinds, const std::string& hit) {
  std::string list = "[";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string& k = kinds[i];
    // Each kind is written with its own number of parameters: tolerance adds an element between
    // its levels, regeneration has two levels and nothing more, and the rest take two levels and a
    // 3. A new kind falls into that last form, so one with another shape needs its own branch.
    std::string params = k == "ACToleranceOfElement" ? kLevel + ",1," + kLevel + ",3"
                         : k == "ACRegeneration"     ? kLevel + "," + kLevel
                                                     : kLevel + "," + kLevel + ",3";
    list += std::string(i ? "," : "") + "[\"" + k + "\"," + params + "]";
  }
  return command("[\"CreateCondition\",1," + list + "]," + kLevel + "," + hit + ",true,false]");
}
std::string showEffect(const std::string& effect) {
  return command("[\"ShowEffect\",\"s\"," + effect +
                 R"(,1,["ForesideOfCharacter"],["PlayOnlyFirstSequence"],["AB"],0,0,0.5,true,true,["None"]])");
}

// The buff path comes before the debuff path, in the order the resolver lists them; the
// comparisons depend on it.
const std::string kGenericStun[] = {"battle/effect/hit/condition/buff_ease_stun/buff_ease_stun",
                                    "battle/effect/hit/condition/debuff_ease_stun/debuff_ease_stun"};

// Gives 14 paths, all seven buff ones before the debuff ones, each run starting with "all". The
// folder is spelled "defence" and the file "defense", as in
// battle/effect/hit/condition/buff_element_defence/buff_defense_red/buff_defense_red; both
// spellings must stay as they are for the paths to match.
Strings defence() {
  Strings out;
  for (std::string sign : {"buff", "debuff"}) {
    for (std::string e : {"all", "red", "blue", "yellow", "green", "white", "black"}) {
      const std::string n = sign + "_defense_" + e;
      out.push_back("battle/effect/hit/condition/" + sign + "_element_defence/" + n + "/" + n);
    }
  }
  return out;
}

struct Listed {
  Strings layouts;   // animation layouts, each once at its first place
  Strings timeline;  // paths that went to the timelines directly
  Strings lines;     // every call, in order
};

// The element passed here is the program's own, the one code 255 resolves to. The other
// ElementKind is held at 1, so only this one varies between cases. Every call uses a new builder
// and new assets, so nothing carries over from one case to the next.
Listed resolve(const std::string& root, lang::Int element, bool withoutView = false) {
  vztest::RecordingBuilder b;
  ActionDslAssetResolver::resolve(b, 14, ElementKind{1}, ElementKind{element}, program(root), assets(), withoutView);
  // The builder records a line for every call, repeats included, so the layouts are reduced here
  // to their first occurrences. Tests that care about repeats must look at the lines instead.
  vavuzav::common::ds::OrderedSet<std::string> layouts;
  for (const std::string& line : b.lines) {
    // rfind with position 0 can match only at the start, so this is a prefix test; substr(7) then
    // drops "layout " with its space.
    if (line.rfind("layout ", 0) == 0) layouts.add(line.substr(7));
  }
  return {layouts.toArray(), b.timeline_.toArray(), b.lines};
}

// An effect by element repeats the last part of its path with the colour as folder and file: "b/e"
// for element 2 becomes b/e/e_yellow/e_yellow. A one-colour hit such as ThunderSmall gets no
// colour suffix. Generic heals list no layout, unlike generic conditions and barriers. Row 7 of
// the multiball table turns into character/c7/pixelart/pixelart.
TEST(ActionProgramAssets, EachCommandListsItsEffects) {
  const std::string hit = "battle/effect/hit/";
  const struct {
    const char* what;
    std::string root;
    lang::Int element;
    Strings layouts;
  } cases[] = {
      {"an empty program", block({}), 2, {}},
      {"an effect of the program's element", showEffect(byElement("b/e", 255)), 2, {"b/e/e_yellow/e_yellow"}},
      {"an effect of a fixed element", showEffect(byElement("b/e", 1)), 5, {"b/e/e_red/e_red"}},
      {"an effect by path", showEffect(direct("b/e")), 5, {"b/e"}},
      {"a coloured hit in the attack's element",
       normalAttack(4, R"(["Coarse"])"),
       0,
       {hit + "normal_damage/coarse/coarse_green/coarse_green"}},
      {"a coloured hit of the program's element",
       normalAttack(255, R"(["CriticalSlash"])"),
       5,
       {hit + "normal_damage/slash_strong/slash_strong_black/slash_strong_black"}},
      {"a one-colour hit",
       normalAttack(1, R"(["ThunderSmall"])"),
       0,
       {hit + "normal_damage/thunder_small/thunder_small"}},
      {"no hit", normalAttack(1, R"(["None"])"), 0, {}},
      {"a direct hit resolves with the program's element, not the attack's",
       normalAttack(1, "[\"SpecifyHitEffectDirectly\"," + byElement("h/d", 255) + ",true]"),
       2,
       {"h/d/d_yellow/d_yellow"}},
      {"gauges",
       block({command("[\"AddSkillPoint\",1," + kLevel + "]"), command("[\"SubtractFeverPoint\"," + kLevel + "]")}),
       0,
       {hit + "up_skill_gauge/up_skill_gauge/up_skill_gauge",
        hit + "up_skill_gauge/up_skill_gauge_unconverted/up_skill_gauge_unconverted",
        hit + "down_fever_gauge/down_fever_gauge/down_fever_gauge",
        hit + "down_fever_gauge/down_fever_gauge_unconverted/down_fever_gauge_unconverted"}},
      {"ratio and fixed attacks",
       block({command("[\"CreateRatioAttack\",1,2," + kLevel + "]"),
              command("[\"CreateFixedAttack\",1," + kLevel + ",[\"Generic\"]]"),
              command("[\"CreateFixedAttack\",1," + kLevel + ",[\"Specific\"," + direct("f/x") + ",true]]")}),
       0,
       {hit + "ratio_damage/quotient", hit + "fixed_damage/fixed", "f/x"}},
      {"heals name only a direct effect",
       block({command("[\"CreateNormalHeal\",1," + kLevel + ",[]," + kLevel + ",[\"GenericHealHitEffect\"]]"),
              command("[\"CreateRatioHeal\",1,1," + kLevel + ",[]," + kLevel + ",[\"SpecifyHealEffectDirectly\"," +
                      direct("h/r") + "]]")}),
       0,
       {"h/r"}},
      {"generic condition effects in list order, a kind twice once",
       condition({"ACStun", "ACPoison", "ACToleranceOfElement", "ACStun", "ACRegeneration"},
                 R"(["GenericConditionHitEffect"])"),
       0,
       [] {
         // The expected list is 2 stun paths, 14 defence paths and 1 regeneration path, 17 in all.
         // ACPoison adds no layout and the second ACStun nothing new. All 14 defence paths appear
         // although the tolerance names a single element.
         Strings s{kGenericStun[0], kGenericStun[1]};
         for (const std::string& p : defence()) s.push_back(p);
         s.push_back("battle/effect/hit/condition/enhancing_regeneration/enhancing_regeneration");
         return s;
       }()},
      {"a condition without its hit effect", condition({"ACStun"}, R"(["None"])"), 0, {}},
      {"the generic barrier",
       command("[\"CreateBarrier\",1," + kLevel + ",[\"GenericBarrierHitEffect\"]]"),
       0,
       {hit + "condition/barrier/barrier_ball", hit + "condition/barrier/barrier_ball_boss",
        hit + "condition/barrier/breaking_barrier", hit + "condition/barrier/breaking_barrier_boss"}},
      {"coffins",
       block({command(R"(["DecreaseCoffinCount",1,2,["Generic"]])"),
              command("[\"Revive\",1,[\"Specific\"," + byElement("c/r", 3) + "]]")}),
       0,
       {hit + "heal/heal_decrease/heal_decrease", "c/r/r_yellow/r_yellow"}},
      {"the shockwave's effect before its sub-program's",
       command("[\"CreateShockWaveAttack\",\"s\",1,[\"AB\"],1,2,0.5,[\"Donut\"]," + direct("w/s") +
               R"(,["NonPixelArt"],3,1,1,)" + command("[\"CreateRatioAttack\",1,2," + kLevel + "]") + "]"),
       0,
       {"w/s", hit + "ratio_damage/quotient"}},
      {"a bomb multiball",
       command("[\"CreateBombMultiball\",1,\"bomb/anim\",[\"E2\"," + direct("r/1") + "," + direct("r/2") + "," +
               direct("r/3") + "]," + direct("e/4") + "," + direct("e/5") + ",\"p/named\"]"),
       0,
       {"bomb/anim", "r/1", "r/2", "r/3", "e/4", "e/5"}},
      {"a summoned multiball",
       command("[\"CreateSummonsMultiball\",1,7," + kLevel + ",[\"E1\"," + direct("r/1") + "]," + direct("e/5") + "," +
               direct("e/6") + "]"),
       0,
       {"character/c7/pixelart/pixelart", "r/1", "e/5", "e/6"}},
      {"boss effects",
       block({command(R"(["CreateWindAttack",1,0.5,2])"),
              command(R"(["CreateGravitationalField",1,0.5,1,2,3,4,5,["Left"],["Top"],true])"),
              command(R"(["CreateTornado",1,2,3,0.5,4,5,"p/t",true])"),
              command(R"(["CreateTargetAttack",1,2,3,["Specify",5],"p/a"])"),
              command(R"(["CreateShield",0.5,1,2,["UntilStateGroupChanges"],["Fixed",1]])"),
              command(R"(["CreateFlood",1])")}),
       0,
       {"battle/boss/common/boss_wind/boss_wind", "battle/boss/common/boss_gravity_field/boss_gravity_field",
        "battle/boss/common/boss_tornado/boss_tornado", "battle/boss/common/boss_target_sight/boss_target_sight",
        "battle/boss/common/boss_shield/boss_shield", "battle/boss/common/boss_flood/boss_flood"}},
      {"commands that list nothing",
       block({command(R"(["Trace","t"])"), command(R"(["MoveBall",1,["AB"],0.5,1,0.5,["Stop"],true])"),
              command(R"(["DeleteCondition",1,["DCPoison"],2])"), command(R"(["HideCharacter",1,2])")}),
       0,
       {}},
      {"a spawned small enemy's own assets",
       command(R"(["SpawnFunnel",["Zako","z"],1,["FunnelGroup",1],[]])"),
       0,
       {"zako_shadow", "zako_fore"}},
  };
  // Only layouts are compared, in order. Calls of other kinds pass unnoticed here, so a row such
  // as the bomb multiball does not check what becomes of its "p/named" program.
  for (const auto& c : cases) EXPECT_EQ(resolve(c.root, c.element).layouts, c.layouts) << c.what;
}

// The block mixes commands whose effects move to the timelines with commands whose layouts stay,
// so both lists come from a single run and each shows what the other must not contain.
TEST(ActionProgramAssets, WithoutViewOnlyTimelinesSaveGaugeBossAndSpawnedAssets) {
  const Listed l = resolve(
      block({showEffect(byElement("b/e", 255)), command("[\"AddSkillPoint\",1," + kLevel + "]"),
             command(R"(["CreateShield",0.5,1,2,["UntilStateGroupChanges"],["Fixed",1]])"),
             normalAttack(2, R"(["Fine"])"), command(R"(["SpawnFunnel",["Zako","z"],1,["FunnelGroup",1],[]])")}),
      3, true);
  // The shown effect takes the program's element, 3, which is green; the normal attack keeps its
  // own code 2, which is blue. Both would be layouts with the view on. The marker comes from the
  // spawned enemy.
  EXPECT_EQ(l.timeline, (Strings{"b/e/e_green/e_green", "battle/effect/hit/normal_damage/fine/fine_blue/fine_blue",
                                 "zako_marker"}));
  // Gauge and boss effects stay layouts without the view, as do the spawned enemy's shadow and
  // fore. Neither b/e nor the blue hit may show up among them.
  EXPECT_EQ(l.layouts,
            (Strings{"battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge",
                     "battle/effect/hit/up_skill_gauge/up_skill_gauge_unconverted/up_skill_gauge_unconverted",
                     "battle/boss/common/boss_shield/boss_shield", "zako_shadow", "zako_fore"}));
}

// Both runs write to one builder, as when a program is listed for two elements in turn. Only the
// effect with code 255 differs between them: yellow for element 2, black for element 5.
TEST(ActionProgramAssets, AProgramListedForTwoElementsAddsEachVariantOnce) {
  vztest::RecordingBuilder b;
  const auto p = program(block({showEffect(byElement("b/e", 255)), showEffect(direct("b/plain"))}));
  ActionDslAssetResolver::resolve(b, 14, ElementKind{1}, ElementKind{2}, p, assets(), false);
  ActionDslAssetResolver::resolve(b, 14, ElementKind{1}, ElementKind{5}, p, assets(), false);
  // The raw lines are compared, so b/plain appears twice: the resolver does not remember earlier
  // runs, and dropping repeats is left to the collection that receives the paths.
  EXPECT_EQ(b.lines, (Strings{"layout b/e/e_yellow/e_yellow", "layout b/plain", "layout b/e/e_black/e_black",
                              "layout b/plain"}));
}

// Id 9 has no row in the table, and the resolver raises an error instead of listing the remaining
// effects without the multiball.
TEST(ActionProgramAssets, AMissingMultiballRowFails) {
  const auto e = vztest::raised<vavuzav::error::ClientError>([] {
    resolve(command("[\"CreateSummonsMultiball\",1,9," + kLevel + ",[\"E1\"," + direct("r") + "]," + direct("e") + "," +
                    direct("e") + "]"),
            0);
  });
  // This stops the test when nothing was raised, before the code is read from an empty result.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
