/*
 * Makes small asset files in memory from a name and a read kind. file() looks in a shared cache
 * under a lock and, on a miss, calls make(), which strips the extension, looks the remaining path
 * up in the public path lists and picks a builder. The builders produce the plain content and then
 * pack or disguise it if the read kind asks for that. A name that matches no list gives empty
 * bytes, which file() hands out as null.
 */
#include "vavuzav/context/standin/OfflineAssetFiles.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "fileFaker/converter/MP3Converter.hpp"
#include "fileFaker/converter/PNGConverter.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/PngEncoder.hpp"
#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::standin {

namespace {

using registry::ValueTree;
using Bytes = OfflineAssetFiles::Bytes;

// The side of each picture in pixels. The JSON text in atlas() writes this size as a literal 4, so
// the two must change together.
constexpr int kSide = 4;

// Packaged files: read kinds 1 and 2 keep data files as AMF3 and text
// files compressed, and disguise pictures and sounds; 0 and 3 keep them
// plain (JSON, text).
bool packaged(lang::Int readKind) { return readKind == 1 || readKind == 2; }

Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Text is the same in each read kind; only the deflate step differs. textExtension must agree with
// this choice, as it names the form the bytes are in.
Bytes textFile(std::string_view text, lang::Int readKind) {
  Bytes bytes = textBytes(text);
  return packaged(readKind) ? asset::file::RawDeflate::deflate(bytes) : bytes;
}

// The tree and the JSON text must describe the same content: kinds 1 and 2 write only the tree,
// the others only the text, and nothing here compares them.
Bytes dataFile(const ValueTree& tree, std::string_view json, lang::Int readKind) {
  if (!packaged(readKind)) return textBytes(json);
  return asset::file::RawDeflate::deflate(registry::Amf3::write(tree));
}

// The data and text extensions of a read kind.
std::string dataExtension(lang::Int readKind) { return packaged(readKind) ? ".amf3.deflate" : ".json"; }
std::string textExtension(lang::Int readKind) { return packaged(readKind) ? ".deflate" : ""; }

// A colour of its own per path, so two placeholders are told apart.
std::uint32_t colourOf(std::string_view path) {
  // Keeps the low 24 bits of the hash and forces the alpha byte to FF: a hash ending in 12345678
  // (hex) gives FF345678. std::hash may differ between standard libraries, so no particular colour
  // can be relied on.
  return 0xFF000000u | (static_cast<std::uint32_t>(std::hash<std::string_view>{}(path)) & 0x00FFFFFFu);
}

Bytes picture(std::string_view path, lang::Int readKind) {
  Bytes png = OfflineAssetFiles::placeholderPng(colourOf(path));
  // Encodes the bytes in place. The name still ends in .png for each read kind, so only the read
  // kind tells a reader which form it gets.
  if (packaged(readKind)) fileFaker::converter::PNGConverter::encode(png);
  return png;
}

std::string regionName(std::string_view sheet) { return std::string(sheet) + "/placeholder"; }

// One region at 0,0 that covers the whole sheet, built twice: as a tree and as JSON. The name goes
// into the JSON unescaped, which holds as long as the listed paths have no quotes or backslashes.
Bytes atlas(std::string_view sheet, lang::Int readKind) {
  const std::string name = regionName(sheet);
  ValueTree region = ValueTree::object({{"n", ValueTree::text(name)},
                                        {"x", ValueTree::integer(0)},
                                        {"y", ValueTree::integer(0)},
                                        {"w", ValueTree::integer(kSide)},
                                        {"h", ValueTree::integer(kSide)}});
  const std::string json = "[{\"n\":\"" + name + "\",\"x\":0,\"y\":0,\"w\":4,\"h\":4}]";
  return dataFile(ValueTree::array({std::move(region)}), json, readKind);
}

Bytes fontDescription(std::string_view font, lang::Int readKind) {
  // The part after the last slash: "scene/general/font/size32_fafafa" gives "size32_fafafa".
  // Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole name is kept.
  const std::string face(font.substr(font.rfind('/') + 1));
  return textFile("<?xml version=\"1.0\"?><font><info face=\"" + face +
                      "\" size=\"24\"/><common lineHeight=\"24\"/><chars count=\"0\"/></font>",
                  readKind);
}

Bytes frameAnimation(lang::Int readKind) {
  return dataFile(ValueTree::object({{"frames", ValueTree::array()}}), "{\"frames\":[]}", readKind);
}

Bytes sound(lang::Int readKind) {
  Bytes mp3 = OfflineAssetFiles::silentMp3();
  if (packaged(readKind)) fileFaker::converter::MP3Converter::encode(mp3);
  return mp3;
}

bool listed(const std::vector<std::string_view>& paths, std::string_view path) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The file of a name, made at its first request.
Bytes make(std::string_view name, lang::Int kind) {
  // Gives the name without the extension, or an empty view if it does not end in it. A name that
  // is nothing but the extension also gives an empty view and so counts as no match. The result
  // points into name, not into the extension, so the joined temporary strings passed below may go.
  const auto cut = [&](std::string_view extension) -> std::string_view {
    if (!name.ends_with(extension)) return {};
    return name.substr(0, name.size() - extension.size());
  };
  // The extensions depend on the read kind, so a name must carry the one for its own kind:
  // "rich_text/style_bundled.css" is found in kind 0, but kind 1 needs
  // "rich_text/style_bundled.css.deflate".
  const std::string data = dataExtension(kind);
  const std::string text = textExtension(kind);
  // Sheets and fonts share the .png extension, so both lists are searched.
  if (const auto p = cut(".png"); !p.empty()) {
    if (listed(OfflineAssetFiles::spriteSheets(), p) || listed(OfflineAssetFiles::bitmapFonts(), p))
      return picture(p, kind);
  }
  if (const auto p = cut(".atlas" + data); !p.empty() && listed(OfflineAssetFiles::spriteSheets(), p))
    return atlas(p, kind);
  if (const auto p = cut(".xml" + text); !p.empty() && listed(OfflineAssetFiles::bitmapFonts(), p))
    return fontDescription(p, kind);
  if (const auto p = cut(".frame" + data); !p.empty() && listed(OfflineAssetFiles::animationLayouts(), p))
    return frameAnimation(kind);
  if (const auto p = cut(".css" + text); !p.empty() && listed(OfflineAssetFiles::styleSheets(), p))
    return textFile(".default { font-size: 24; color: #ffffff; }", kind);
  if (const auto p = cut(".mp3"); !p.empty() && listed(OfflineAssetFiles::sounds(), p)) return sound(kind);
  // Empty means that the set lacks the name; each builder above returns at least some bytes, so
  // the two cases cannot be confused.
  return {};
}

}  // namespace

const std::vector<std::string_view>& OfflineAssetFiles::spriteSheets() {
  static const std::vector<std::string_view> paths{
      "character_pedestal/sprite_sheet", "scene/general/sprite_sheet", "scene/general/sprite_sheet_minimal",
      "scene/quest_result/sprite_sheet", "scene/title_bundled_extend/sprite_sheet"};
  return paths;
}

const std::vector<std::string_view>& OfflineAssetFiles::bitmapFonts() {
  static const std::vector<std::string_view> paths{
      "scene/general/font/item_thumbnail_font",         "scene/general/font/item_thumbnail_font_border",
      "scene/general/font/item_thumbnail_mini_font",    "scene/general/font/size24_medium_ffffff",
      "scene/general/font/size28_regular_ffffff",       "scene/general/font/size30_ffffff_bold",
      "scene/general/font/size32_border4_fafafa_6b6b6b", "scene/general/font/size32_border4_fafafa_ff9f1c",
      "scene/general/font/size32_fafafa"};
  return paths;
}

const std::vector<std::string_view>& OfflineAssetFiles::animationLayouts() {
  static const std::vector<std::string_view> paths{
      "scene/general/animation/character_level_up_effect", "scene/general/animation/effect_drag_particle",
      "scene/general/animation/effect_long_touch",         "scene/general/animation/effect_touch",
      "scene/general/animation/effect_touch_particle",     "scene/general/animation/loading_indicator"};
  return paths;
}

const std::vector<std::string_view>& OfflineAssetFiles::styleSheets() {
  static const std::vector<std::string_view> paths{"rich_text/style_bundled"};
  return paths;
}

// The sounds of the offline master data's sound tables (OfflineMasterAssets).
const std::vector<std::string_view>& OfflineAssetFiles::sounds() {
  static const std::vector<std::string_view> paths{
      "sound_effect/common/se_offline_tap", "sound_effect/common/se_offline_cancel",
      "sound_effect/common/se_offline_reward", "bgm/common/offline_menu"};
  return paths;
}

Bytes OfflineAssetFiles::silentMp3() {
  // Frame header: sync, MPEG-1, Layer III, no CRC (FF FB); 128 kbit/s,
  // 44.1 kHz, no padding (90); mono (C0). 144 * 128000 / 44100 = 417 bytes
  // a frame; side information and main data all zero decode as silence.
  Bytes frame(417, 0);
  // 144 * 128000 / 44100 is 417.96, and the fraction is dropped as the frame has no padding. The
  // 413 bytes after these four stay zero.
  frame[0] = 0xFF;
  frame[1] = 0xFB;
  frame[2] = 0x90;
  frame[3] = 0xC0;
  return frame;
}

Bytes OfflineAssetFiles::placeholderPng(std::uint32_t argb) {
  auto bitmap = platform::display::Bitmap::make(kSide, kSide, false);
  std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), argb);
  return platform::display::PngEncoder::encode(bitmap);
}

std::shared_ptr<const Bytes> OfflineAssetFiles::file(std::string_view name, lang::Int readKind) {
  // Made once per name and kind; the client runs on one thread, tests may
  // run on several.
  static std::mutex mutex;
  // Entries are never removed, so each file made stays in memory until the program ends. Names the
  // set lacks are kept too, as null.
  static std::map<std::pair<std::string, lang::Int>, std::shared_ptr<const Bytes>, std::less<>> made;
  // Held while the file is made, so threads asking for the same name at once share one object. The
  // mutex is not recursive: a builder must not call file().
  const std::lock_guard lock(mutex);
  // The key owns a copy of the name, since the caller's view may end before the cache does.
  auto key = std::make_pair(std::string(name), readKind);
  if (const auto it = made.find(key); it != made.end()) return it->second;
  Bytes bytes = make(name, readKind);
  auto held = bytes.empty() ? nullptr : std::make_shared<const Bytes>(std::move(bytes));
  made.emplace(std::move(key), held);
  return held;
}

}  // namespace vavuzav::context::standin
