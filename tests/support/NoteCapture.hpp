#pragma once
// Captures what the tagged logger prints. Construct one at the start of a
// test: it puts the logger's process-wide state back to its start (filter
// unset) and records every line of both printers until it is destroyed.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/Note.hpp"

namespace vztest {

struct NoteLine {
  bool debug;  // printed through the debug printer
  std::string text;
  lang::SourcePos pos;
};

class NoteCapture {
 public:
  NoteCapture() {
    jp::tenu::util::Note::resetForTesting();
    jp::tenu::util::Note::setDisplayFunction(
        [this](const std::string& t, const lang::SourcePos& p) {
          lines.push_back({false, t, p});
        },
        [this](const std::string& t, const lang::SourcePos& p) {
          lines.push_back({true, t, p});
        });
  }
  ~NoteCapture() { jp::tenu::util::Note::resetForTesting(); }
  NoteCapture(const NoteCapture&) = delete;
  NoteCapture& operator=(const NoteCapture&) = delete;

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
  }

  std::vector<NoteLine> lines;
};

// How many captured lines hold the text.
inline long linesWith(const NoteCapture& notes, std::string_view text) {
  return std::count_if(notes.lines.begin(), notes.lines.end(),
                       [&](const NoteLine& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace vztest
