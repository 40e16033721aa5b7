#pragma once
// The input gateway as sections see it: its root entrance, through which a
// section sends whole SectionCommand values (logged with the entrance index
// -1). The entrance exists once the gateway runs.
#include <memory>
#include <string_view>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context {

class HookForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.HookForSection";
  virtual ~HookForSection() = default;
  // Null until the gateway runs.
  virtual std::shared_ptr<input::HookEntrance<SectionCommand>> dispatcher() const = 0;
  // An instant input through the root entrance, the whole command moved
  // on (the entrance's own call takes it by value); dropped while the
  // gateway has no entrance.
  virtual void instantWhole(SectionCommand&& command, lang::SourcePos pos);
};

}  // namespace vavuzav::context
