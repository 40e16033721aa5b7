#pragma once
// What the reader's queue reports: an entry's data (decrypted, not
// inflated; the method name "deflate" for a deflated entry, none for a
// stored one), or one of its two error events.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"
#include "update/ZipEntry.hpp"

namespace update {

enum class ZipEventKind { EntryData, PasswordError, NoSuchMethod };

struct ZipEvent {
  static constexpr std::string_view PASSWORD_ERROR = "ZipPasswordError";
  static constexpr std::string_view NO_SUCH_METHOD = "ZipNoSuchMethod";
  static constexpr std::string_view DEFLATE = "deflate";

  ZipEventKind kind = ZipEventKind::EntryData;
  // EntryData only.
  std::shared_ptr<ZipEntry> entry;
  lang::Bytes data;
  std::optional<std::string> method;

  // The event's type name: "ZipPasswordError", "ZipNoSuchMethod", or "" for
  // entry data.
  std::string_view type() const noexcept {
    switch (kind) {
      case ZipEventKind::PasswordError:
        return PASSWORD_ERROR;
      case ZipEventKind::NoSuchMethod:
        return NO_SUCH_METHOD;
      default:
        return {};
    }
  }
};

}  // namespace update
