/*
 * Turns a scenario path into what the story scene needs by walking the scenario's command rows.
 * Loading has two phases: leadingResolvePathCollection books the scenario table from the path
 * alone, and once that table is loaded resolvePathCollection can read its commands and book
 * images, voices and music. get_commands is the one way to the rows, and each walk picks out the
 * command kinds it cares about and passes over the rest. Character images take a detour through
 * the story character table, where readFaceImage matches face names to image paths.
 */
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::story {

namespace {

using data::story::ScenarioCommandKind;

// Puts commas only between entries: "a" and "b" give "a,b", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ",";
    out += texts[i];
  }
  return out;
}

}  // namespace

ScenarioCommandSource::ScenarioCommandSource(master::runtime::scenario::MasterScenarioPath path_,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : path(std::move(path_)), logicAssets_(std::move(logicAssets)) {}

// The path serves twice: the container finds the table by it, and its text is then the key of the
// entry inside that table.
std::shared_ptr<const data::story::ScenarioCommands> ScenarioCommandSource::get_commands() const {
  const auto table = std::dynamic_pointer_cast<data::story::ScenarioCommandTable>(
      logicAssets_->getMasterTableWithPath(path.value));
  // The cast gives null for a table of another class, and this check stops it before it is
  // dereferenced.
  if (!table) throw lang::TextError("the table loaded from " + path.value.value.path + " is not a scenario table");
  return table->get_data().get(path.value.value.path);
}

std::vector<std::string> ScenarioCommandSource::getStoryCharacterIds() const {
  std::vector<std::string> ids;
  // The shared pointer is held in a local so that the reference taken from it stays valid through
  // the loop.
  const auto commandsHeld = get_commands();
  const auto& commands = *commandsHeld;
  for (lang::Int i = 0; i < commands.length(); ++i) {
    const auto& command = commands.getByIndex(i).get()->command;
    if (const auto* text = command.getIf<ScenarioCommandKind::Text>()) ids.push_back(text->value.text_character_id);
    if (const auto* in = command.getIf<ScenarioCommandKind::CharacterIn>()) ids.push_back(in->value.character_in_id);
  }
  return ids;
}

// Builds one character per id, so a character who speaks three times appears three times.
std::vector<data::story::StoryCharacterLogic> ScenarioCommandSource::getStoryCharacters() const {
  std::vector<data::story::StoryCharacterLogic> characters;
  for (const auto& id : getStoryCharacterIds()) characters.emplace_back(id, *logicAssets_);
  return characters;
}

// Walks the row's faces rather than the asked ones, so images are added in row order. With row
// faces a, b, c and c, a asked, index 0 makes found 1, index 2 makes it 2, and the call returns.
// The asked names must be distinct, because found is compared with their number: asking a twice
// against a row with a single a reaches the throw. Images added before a throw stay in the set.
void ScenarioCommandSource::readFaceImage(data::story::StoryCharacterTable& characterTable,
                                          vavuzav::common::ds::OrderedSet<std::string>& paths, const std::string& characterId,
                                          const std::vector<std::string>& faces) {
  const auto& row = *characterTable.get_data().get(characterId);
  std::size_t found = 0;
  for (std::size_t i = 0; i < row.face.size(); ++i) {
    bool asked = false;
    for (const auto& face : faces) asked = asked || face == row.face[i];
    if (!asked) continue;
    // The image columns run parallel to the face column by index. Where one is shorter, that image
    // is left out but the face still counts as found.
    if (i < row.base_image_path.size()) paths.addOption(row.base_image_path[i]);
    if (i < row.face_image_path.size()) paths.addOption(row.face_image_path[i]);
    ++found;
    if (found == faces.size()) return;
  }
  throw error::ClientError(FACE_IMAGE_NOT_FOUND, "找不到角色" + characterId + "脸" + joined(faces) + "的图片。");
}

std::vector<std::string> ScenarioCommandSource::getImagePaths() const {
  vavuzav::common::ds::OrderedSet<std::string> paths;
  const auto characters = logicAssets_->getMasterTable<data::story::StoryCharacterTable>();
  const auto commandsHeld = get_commands();
  const auto& commands = *commandsHeld;
  for (lang::Int i = 0; i < commands.length(); ++i) {
    const auto& command = commands.getByIndex(i).get()->command;
    if (const auto* in = command.getIf<ScenarioCommandKind::CharacterIn>()) {
      readFaceImage(*characters, paths, in->value.character_in_id, in->value.character_in_face);
    } else if (const auto* face = command.getIf<ScenarioCommandKind::CharacterFace>()) {
      readFaceImage(*characters, paths, face->value.character_face_id, face->value.character_face_face);
    } else if (const auto* background = command.getIf<ScenarioCommandKind::Background>()) {
      // A background command carries its image path itself and needs no table lookup.
      paths.addOption(background->value.background_path);
    }
  }
  return paths.toArray();
}

// Bookings go straight to the builder, so if a face image is missing, the ones made before
// getImagePaths stay there.
void ScenarioCommandSource::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.bookSoundFromMaster(SOUND_LOADING_GROUP, *logicAssets_);
  builder.addAnimationLayout("scene/general/animation/tap_icon");
  builder.addUis({"scene/story_quest/story_quest", "scene/story_quest/character_motion"});
  builder.addImages(getImagePaths());
  const auto commandsHeld = get_commands();
  const auto& commands = *commandsHeld;
  for (lang::Int i = 0; i < commands.length(); ++i) {
    const auto& command = commands.getByIndex(i).get()->command;
    if (const auto* text = command.getIf<ScenarioCommandKind::Text>()) {
      // The voice is optional, and a line without one books nothing.
      if (text->value.text_voice_path.isSome()) builder.addSoundEffect(text->value.text_voice_path.get());
    } else if (const auto* bgm = command.getIf<ScenarioCommandKind::Bgm>()) {
      builder.addBgm(bgm->value.bgm_id);
    } else if (const auto* fadeIn = command.getIf<ScenarioCommandKind::BgmFadeIn>()) {
      builder.addBgm(fadeIn->value.bgm_fade_in_id);
    }
  }
}

// Touches only the stored path and never calls get_commands, which is why it can run before the
// scenario table is loaded.
void ScenarioCommandSource::leadingResolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addMaster(::vavuzav::asset::logic::MasterGroupAssetPath::createFromPath(
      path.value.value.path, master::runtime::MasterTableClass::of<data::story::ScenarioCommandTable>()));
}

}  // namespace vavuzav::common::data::quest::story
