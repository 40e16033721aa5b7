#pragma once
// The developer start states' logic status: built from loaded data, it
// holds the configuration's start commands, which then run through the
// holding rule like any developer command. (The configuration package
// cannot name the logic status, so these live with the commands.)
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/GlobalDebugInputFwd.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"

namespace vavuzav::context::debug {

class DevStartStatusTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.DevStartStatusTools";

  // A new status with the loaded data and, held, a copy of the
  // configuration's start commands; past the tutorial, as the global load
  // leaves a client (the resident groups, the back stack to the title and
  // home, the default option and miscellany, payment unsupported, the
  // generator seeded from the data), so the held commands run over it.
  static std::shared_ptr<reproduce::LogicStatus> createLogicStatus(const common::data::save::LoadedData& data,
                                                                   const config::core::DevConfig& config);
  // The stage selection of a main chapter from 1 to 7 first unleashes it:
  // appends that chapter's quest command; other chapters add nothing.
  static void stageSelectFromChapter(lang::Int chapter, std::vector<GlobalDebugInput>& commands);
};

}  // namespace vavuzav::context::debug
