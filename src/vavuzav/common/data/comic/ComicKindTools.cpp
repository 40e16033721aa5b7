/*
 * Checks a raw number against the two known kinds before wrapping it, so no other value leaves
 * here as a ComicKind.
 */
#include "vavuzav/common/data/comic/ComicKindTools.hpp"

#include <string>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::comic {

ComicKind ComicKindTools::fromInt(lang::Int value) {
  if (value != ComicKind::Normal.value && value != ComicKind::Help.value) {
    throw error::ClientError(2034, "ComicKind " + std::to_string(value) + " 不存在。");
  }
  return ComicKind{value};
}

}  // namespace vavuzav::common::data::comic
