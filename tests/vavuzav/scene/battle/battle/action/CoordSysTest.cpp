// Evaluating a program's coordinate system: GH follows the subject its
// variable holds, the others carry over.
#include <gtest/gtest.h>

#include "vavuzav/battle/action/dsl/ImaginaryTarget.hpp"
#include "vavuzav/battle/action/dsl/const/CoordSysSource.hpp"
#include "vavuzav/scene/battle/battle/action/CoordSys.hpp"

namespace {

using vavuzav::battle::action::dsl::ImaginaryTarget;
using vavuzav::battle::action::dsl::subj::ActionSubjectId;
using vavuzav::scene::battle::battle::action::CoordSys;
using vavuzav::scene::battle::battle::action::PosAndDirTrackingTarget;
using Source = vavuzav::battle::action::dsl::const_::CoordSysSource;

TEST(CoordSys, GHFollowsTheSubjectOfItsVariable) {
  ImaginaryTarget a(1, 2), b(3, 4);
  std::vector<ActionSubjectId> asked;
  // The return type is spelled out because a lambda would otherwise return a copy, and the address
  // compared below would not be that of a. Each id other than 7 gives b, so asking for a wrong id
  // shows up as a wrong target.
  auto subjectOf = [&](ActionSubjectId id) -> const PosAndDirTrackingTarget& {
    asked.push_back(id);
    return id.value == 7 ? a : b;
  };
  EXPECT_EQ(CoordSys::evaluate(Source{Source::AB{}}, subjectOf).index(), 0u);
  EXPECT_EQ(CoordSys::evaluate(Source{Source::CD{}}, subjectOf).index(), 1u);
  EXPECT_EQ(CoordSys::evaluate(Source{Source::EF{}}, subjectOf).index(), 2u);
  // The first three kinds must not consult the lookup at all.
  EXPECT_TRUE(asked.empty());
  const CoordSys gh = CoordSys::evaluate(Source{Source::GH{ActionSubjectId{7}}}, subjectOf);
  ASSERT_TRUE(gh.is<CoordSys::GH>());
  // The result points at the subject itself, not at a copy of its position, so the subject has to
  // outlive it.
  EXPECT_EQ(gh.as<CoordSys::GH>().value, &a);
  EXPECT_EQ(asked, (std::vector<ActionSubjectId>{ActionSubjectId{7}}));
}

}  // namespace
