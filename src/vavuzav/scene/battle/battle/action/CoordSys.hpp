#pragma once
// A coordinate system as a running program uses it: a program's
// CoordSysSource with GH's subject id replaced by the subject its variable
// holds. GH refers to that subject without owning it; it is never stored
// in a file and lives no longer than the command that evaluated it.
#include <array>
#include <functional>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/battle/action/dsl/subj/ActionSubjectId.hpp"
#include "vavuzav/scene/battle/battle/action/PosAndDirTrackingTarget.hpp"

namespace vavuzav::battle::action::dsl::const_ {
struct CoordSysSource;
}

namespace vavuzav::scene::battle::battle::action {

namespace CoordSys_ {
struct AB {
  auto tie() const { return std::tie(); }
  bool operator==(const AB&) const = default;
};
struct CD {
  auto tie() const { return std::tie(); }
  bool operator==(const CD&) const = default;
};
struct EF {
  auto tie() const { return std::tie(); }
  bool operator==(const EF&) const = default;
};
struct GH {
  const PosAndDirTrackingTarget* value = nullptr;
  auto tie() const { return std::tie(value); }
  bool operator==(const GH&) const = default;
};
}  // namespace CoordSys_

struct CoordSys : lang::Enum<CoordSys_::AB, CoordSys_::CD, CoordSys_::EF, CoordSys_::GH> {
  using Enum::Enum;
  using AB = CoordSys_::AB;
  using CD = CoordSys_::CD;
  using EF = CoordSys_::EF;
  using GH = CoordSys_::GH;
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.action.CoordSys";
  static constexpr std::array<std::string_view, 4> kConstructors{"AB", "CD", "EF", "GH"};

  using SubjectOf = std::function<const PosAndDirTrackingTarget&(vavuzav::battle::action::dsl::subj::ActionSubjectId)>;
  // AB, CD and EF as they are; GH(id) following `subjectOf(id)`.
  static CoordSys evaluate(const vavuzav::battle::action::dsl::const_::CoordSysSource& source,
                           const SubjectOf& subjectOf);
};

}  // namespace vavuzav::scene::battle::battle::action
