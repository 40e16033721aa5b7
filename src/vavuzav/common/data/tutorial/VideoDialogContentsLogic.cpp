/*
 * Copies the rows of one video dialog out of the master table and turns them into page kinds on
 * request.
 */
#include "vavuzav/common/data/tutorial/VideoDialogContentsLogic.hpp"

#include <utility>

#include "vavuzav/common/data/tutorial/TriggeredTutorialTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

// id must stay declared before rows: the lookup reads the member, since id_ has already been moved
// from.
VideoDialogContentsLogic::VideoDialogContentsLogic(std::string id_,
                                                   const master::runtime::ILogicAssetContainer& logicAssets)
    : id(std::move(id_)), rows(*logicAssets.getMasterTable<VideoDialogContentsTable>()->get_data().get(id)) {}

// Gives one kind per row in row order, repeats included.
std::vector<VideoDialogContentKind> VideoDialogContentsLogic::getContentsKinds() const {
  std::vector<VideoDialogContentKind> kinds;
  for (const auto& row : rows) kinds.push_back(convertRowToContentsKinds(row));
  return kinds;
}

}  // namespace vavuzav::common::data::tutorial
