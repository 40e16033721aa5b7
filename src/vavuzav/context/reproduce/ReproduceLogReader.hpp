#pragma once
// Reads the entries of a stored record/replay log (ReproduceLogFormat) one
// at a time, checking the header, each entry's index and checksum, and the
// end of the text. Reading stops at the first defect, which then tells what
// is wrong and with which entry; the entries read before it are sound.
//
//   ReproduceLogReader reader(text);
//   while (auto entry = reader.next()) use(entry.get().index, entry.get().payload);
//   if (reader.defect()) report(reader.defect().get().toString());
//
// The reader refers to the text; keep the text alive while reading.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogDefect.hpp"

namespace vavuzav::context::reproduce {

class ReproduceLogReader {
 public:
  struct Entry {
    lang::Int index;
    std::string_view payload;
  };

  explicit ReproduceLogReader(std::string_view text);

  // The next sound entry; none at the end of the log or at a defect.
  lang::Option<Entry> next();
  // Set once a defect stopped the reading.
  const lang::Option<ReproduceLogDefect>& defect() const noexcept { return defect_; }
  // How many sound entries have been read.
  lang::Int entriesRead() const noexcept { return nextIndex_; }

 private:
  void readHeader();
  lang::Option<Entry> fail(ReproduceLogDefectKind kind, lang::Int entry, std::string detail);

  std::string_view text_;
  std::size_t pos_ = 0;
  lang::Int nextIndex_ = 0;
  bool stopped_ = false;
  lang::Option<ReproduceLogDefect> defect_;
};

}  // namespace vavuzav::context::reproduce
