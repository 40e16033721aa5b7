/*
 * Finds compiled-in files by turning path and extension into the class name that the table is
 * keyed by.
 */
#include "vavuzav/asset/embed/EmbeddedAsset.hpp"

#include <string>

#include "vavuzav/asset/embed/EmbeddedAssetTools.hpp"

namespace vavuzav::asset::embed {

namespace {

// The extension is joined on before the split, so "d1/f" with ".png" looks for
// vavuzav.asset.embed.d1.f__png.
const EmbeddedAssetTable::Entry* lookup(std::string_view path, std::string_view extension, const EmbeddedAssetTable& table) {
  return table.find(EmbeddedAssetTools::toFullName(EmbeddedAssetTools::toPath(std::string(path) + std::string(extension))));
}

}  // namespace

lang::Option<std::span<const std::uint8_t>> EmbeddedAsset::resolve(std::string_view path, std::string_view extension,
                                                                   const EmbeddedAssetTable& table) {
  // The span views the table's own bytes without a copy. An empty file gives an empty span, not
  // None.
  if (const auto* e = lookup(path, extension, table)) return lang::Some(std::span<const std::uint8_t>(e->data, e->size));
  return lang::None;
}

bool EmbeddedAsset::exists(std::string_view path, std::string_view extension, const EmbeddedAssetTable& table) {
  return lookup(path, extension, table) != nullptr;
}

}  // namespace vavuzav::asset::embed
