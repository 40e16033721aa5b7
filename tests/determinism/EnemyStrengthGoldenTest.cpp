// The enemy strength formulas on awkward factors: every compiler must form
// the products left to right, without fused multiply-adds, to land on the
// same floors (a hit point more or less changes a battle's replay).
#include <gtest/gtest.h>

#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"

namespace {

using S = vavuzav::common::data::battle::enemy::EnemyStrength;

TEST(EnemyStrengthGolden, OneTablePerFormula) {
  struct Hit {
    double p, b, f1, f2, c, self, scaling;
    lang::Int hp;
  } hits[] = {{1.37, 2.91, 1.2, 0.85, 1.13, 1.4, 0.55, 1326}, {3.3, 1.1, 1.7, 0.3, 2.9, 1.0, 1.0, 2013},
              {0.1, 0.2, 0.3, 0.7, 1.9, 3.1, 0.55, 5}};
  for (const auto& h : hits) EXPECT_EQ(S::hitHp(h.p, h.b, h.f1, h.f2, h.c, h.self, h.scaling), h.hp);
  struct Fix {
    double f, f1, f2, self, scaling;
    lang::Int hp;
  } fixes[] = {{4321.5, 1.15, 0.95, 1.3, 0.55, 3375}, {1e6, 0.1, 0.3, 0.7, 1, 21000}, {99.9, 1.1, 1.1, 1.1, 0.55, 73}};
  for (const auto& f : fixes) EXPECT_EQ(S::fixHp(f.f, f.f1, f.f2, f.self, f.scaling), f.hp);
  struct Atk {
    double h, a, k, correction, hits;
    lang::Int atk;
  } attacks[] = {{1.7, 2.3, 0.9, 1.05, 3, 794}, {0.3, 0.7, 1.1, 1.3, 7, 27}, {12.5, 3.7, 1.9, 0.35, 2, 9918}};
  for (const auto& a : attacks) EXPECT_EQ(S::attack(a.h, a.a, a.k, a.correction, a.hits), a.atk);
  struct Tp {
    double basic, t, scaling;
    lang::Int tp;
  } tps[] = {{123.4, 5.6, 0.5, 345}, {1000, 0.3, 1, 300}, {77.7, 1.3, 0.5, 50}};
  for (const auto& t : tps) EXPECT_EQ(S::toughness(t.basic, t.t, t.scaling), t.tp);
}

}  // namespace
