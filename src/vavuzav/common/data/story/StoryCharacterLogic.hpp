#pragma once
// A character who speaks or appears in a scenario, over its row of the
// story character table (8601 for an id the table lacks): its name label
// and the images of its faces. A character whose face lists are all empty
// has no face images: asking it for a face answers none, never an error.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/story/StoryCharacterFaceCompositeKey.hpp"
#include "vavuzav/common/data/story/StoryCharacterFaceImage.hpp"
#include "vavuzav/common/data/story/StoryCharacterValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::story {

class StoryCharacterLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.story.StoryCharacterLogic";
  static constexpr lang::Int FACE_LISTS_DIFFER = 3704;
  static constexpr lang::Int NO_SUCH_FACE = 3705;
  using FaceImages = std::map<StoryCharacterFaceCompositeKey, StoryCharacterFaceImage>;

  // 3704 when the row's three face lists differ in length.
  StoryCharacterLogic(std::string id, const master::runtime::ILogicAssetContainer& logicAssets);

  const std::string& get_name() const { return values.name; }
  lang::Int get_labelBackgroundColor() const { return values.name_label_background_color; }
  bool get_imageAvailable() const { return imageInfoByFace.isSome(); }
  // None without face images; 3705 for a face the images lack.
  lang::Option<StoryCharacterFaceImage> getImage(std::string_view face) const;

  // Face name -> its images, a later repeat of a name replacing the
  // earlier; None when all three lists are empty; 3704 when they differ.
  static lang::Option<FaceImages> convertToMap(const std::vector<std::string>& faces,
                                               const std::vector<lang::Option<std::string>>& bases,
                                               const std::vector<lang::Option<std::string>>& diffs);

  const std::string id;
  const StoryCharacterValues values;
  const lang::Option<FaceImages> imageInfoByFace;
};

}  // namespace vavuzav::common::data::story
