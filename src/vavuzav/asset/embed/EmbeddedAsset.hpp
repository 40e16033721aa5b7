#pragma once
// Files compiled into the program, found by path and extension through the
// class name of EmbeddedAssetTools; it stands by itself and never falls back
// to the file reader. A path that names no compiled file gives none.
#include <cstdint>
#include <span>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/asset/embed/EmbeddedAssetTable.hpp"

namespace vavuzav::asset::embed {

struct EmbeddedAsset {
  // The file's bytes.
  static lang::Option<std::span<const std::uint8_t>> resolve(std::string_view path, std::string_view extension,
                                                             const EmbeddedAssetTable& table = EmbeddedAssetTable::compiled());
  static bool exists(std::string_view path, std::string_view extension,
                     const EmbeddedAssetTable& table = EmbeddedAssetTable::compiled());
};

}  // namespace vavuzav::asset::embed
