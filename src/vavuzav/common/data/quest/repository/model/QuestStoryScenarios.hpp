#pragma once
// The story scenarios of a quest table: the scenario of every row whose kind
// is a story, every level of a nested table in table order.
#include <type_traits>
#include <vector>

#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"

namespace vavuzav::common::data::quest::repository::model {

template <class Row>
void appendStoryScenario(const Row& row, std::vector<master::runtime::scenario::MasterScenarioPath>& out) {
  using Kind = std::remove_cvref_t<decltype(row.kind)>;
  if (const auto* story = row.kind.template getIf<typename Kind::Story>()) {
    out.push_back(story->value.story_scenario_path);
  }
}
template <class V>
void appendStoryScenarios(const V& value, std::vector<master::runtime::scenario::MasterScenarioPath>& out) {
  if constexpr (requires { value->rawKeys(); }) {
    for (const auto& key : value->rawKeys()) appendStoryScenarios(value->get(key), out);
  } else {
    appendStoryScenario(*value, out);
  }
}
template <class Table>
void appendStoryScenariosOf(const master::runtime::ILogicAssetContainer& assets,
                            std::vector<master::runtime::scenario::MasterScenarioPath>& out) {
  const auto& data = assets.getMasterTable<Table>()->get_data();
  for (const auto& key : data.rawKeys()) appendStoryScenarios(data.get(key), out);
}

}  // namespace vavuzav::common::data::quest::repository::model
