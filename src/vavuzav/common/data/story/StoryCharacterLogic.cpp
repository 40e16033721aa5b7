/*
 * Resolves a story character's face names to image paths. The constructor reads the character's
 * row and joins its three parallel lists into one map, which getImage then searches. A character
 * without faces has no map at all, which is kept distinct from a face name that is unknown.
 */
#include "vavuzav/common/data/story/StoryCharacterLogic.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::story {

// Each initialiser reads the member before it, so the class must declare id, values and
// imageInfoByFace in this order.
StoryCharacterLogic::StoryCharacterLogic(std::string id_, const master::runtime::ILogicAssetContainer& logicAssets)
    : id(std::move(id_)),
      values(*logicAssets.getMasterTable<StoryCharacterTable>()->get_data().get(id)),
      imageInfoByFace(convertToMap(values.face, values.base_image_path, values.face_image_path)) {}

lang::Option<StoryCharacterFaceImage> StoryCharacterLogic::getImage(std::string_view face) const {
  // Without a map, every face name yields None rather than an error.
  if (imageInfoByFace.isNone()) return lang::None;
  const auto& images = imageInfoByFace.get();
  const auto it = images.find(getStoryCharacterFaceKey(face));
  if (it == images.end()) {
    throw error::ClientError(NO_SUCH_FACE,
                             "没有与" + std::string(face) + " 相对应的图片, " + lang::show(images));
  }
  return lang::Some(it->second);
}

lang::Option<StoryCharacterLogic::FaceImages> StoryCharacterLogic::convertToMap(
    const std::vector<std::string>& faces, const std::vector<lang::Option<std::string>>& bases,
    const std::vector<lang::Option<std::string>>& diffs) {
  // Checked before the empty case, so paths without any face names are an error too. The loop
  // below relies on equal lengths when it indexes all three lists.
  if (faces.size() != bases.size() || faces.size() != diffs.size()) {
    throw error::ClientError(FACE_LISTS_DIFFER, "表情差异和图片路径不对应。, faceKeys:" + lang::show(faces) +
                                                    ", basePaths:" + lang::show(bases) +
                                                    ", diffPaths:" + lang::show(diffs));
  }
  if (faces.empty()) return lang::None;
  FaceImages images;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // A repeated face name overwrites the earlier entry, so the last paths win.
    images[getStoryCharacterFaceKey(faces[i])] = StoryCharacterFaceImage{bases[i], diffs[i]};
  }
  return lang::Some(std::move(images));
}

}  // namespace vavuzav::common::data::story
