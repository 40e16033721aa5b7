/*
 * Builds town contents from the table on request and chooses one by time in two passes, events
 * before normal ones. The table pointer is taken once at construction, while the container is kept
 * because each TownContentLogic looks up its own row through it.
 */
#include "vavuzav/common/data/town/TownContentRepository.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::town {

TownContentRepository::TownContentRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : logicAssets_(std::move(logicAssets)), townContentTable_(logicAssets_->getMasterTable<TownContentTable>()) {}

TownContentLogic TownContentRepository::getTownContentByTime(time::AppTime time) const {
  std::vector<TownContentLogic> contents;
  for (const lang::Int id : townContentTable_->get_data().rawKeys()) contents.emplace_back(id, *logicAssets_);
  for (const auto& content : contents) {
    if (content.isWithinPeriod(time)) return content;
  }
  // Runs only after every event has been tried, so an event in its period wins even when a normal
  // content stands earlier in the table.
  for (const auto& content : contents) {
    if (content.values.kind.is<TownContentKind::Normal>()) return content;
  }
  throw error::ClientError(NO_NORMAL_CONTENT, std::string("TownContent主数据中没有目录种类: Normal "));
}

TownContentLogic TownContentRepository::getTownContentById(lang::Int id) const {
  return TownContentLogic(id, *logicAssets_);
}

}  // namespace vavuzav::common::data::town
