/*
 * Turns a program's coordinate system source into its running form, looking up a subject only for
 * GH.
 */
#include "vavuzav/scene/battle/battle/action/CoordSys.hpp"

#include "vavuzav/battle/action/dsl/const/CoordSysSource.hpp"

namespace vavuzav::scene::battle::battle::action {

CoordSys CoordSys::evaluate(const vavuzav::battle::action::dsl::const_::CoordSysSource& source,
                            const SubjectOf& subjectOf) {
  using Source = vavuzav::battle::action::dsl::const_::CoordSysSource;
  switch (source.index()) {
    case 0:
      return CoordSys{AB{}};
    case 1:
      return CoordSys{CD{}};
    case 2:
      return CoordSys{EF{}};
    default:
      // Takes the address of what subjectOf returns, so that must be a lasting subject and not a
      // temporary.
      return CoordSys{GH{&subjectOf(source.as<Source::GH>().value)}};
  }
}

}  // namespace vavuzav::scene::battle::battle::action
