#pragma once
// The pages of one video dialog, read when the object is made (8601 for a
// contents id the table lacks), in showing order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/tutorial/VideoDialogContentKind.hpp"
#include "vavuzav/common/data/tutorial/VideoDialogContentsValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::tutorial {

class VideoDialogContentsLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.VideoDialogContentsLogic";

  VideoDialogContentsLogic(std::string id, const master::runtime::ILogicAssetContainer& logicAssets);

  std::vector<VideoDialogContentKind> getContentsKinds() const;
  static VideoDialogContentKind convertRowToContentsKinds(const VideoDialogContentsValues& row) { return row.kind; }

  const std::string id;
  const std::vector<VideoDialogContentsValues> rows;
};

}  // namespace vavuzav::common::data::tutorial
