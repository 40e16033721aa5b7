#pragma once
// A replay waiting to start at the next close of an out-frame phase.
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"
#include "lang/Enum.hpp"

namespace jp::tenu::kabo::reproduce {

namespace BookReplay_ {
struct None {
  auto tie() const { return std::tie(); }
  bool operator==(const None&) const = default;
};
struct Book {
  std::shared_ptr<ReplayLog> log;
  auto tie() const { return std::tie(log); }
  bool operator==(const Book&) const = default;
};
}  // namespace BookReplay_

struct BookReplay : lang::Enum<BookReplay_::None, BookReplay_::Book> {
  using Enum::Enum;
  using None = BookReplay_::None;
  using Book = BookReplay_::Book;
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.BookReplay";
  static constexpr std::array<std::string_view, 2> kConstructors{"None", "Book"};
};

}  // namespace jp::tenu::kabo::reproduce
