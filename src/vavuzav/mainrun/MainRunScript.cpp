/*
 * Turns the script's text into steps ordered by frame, and hands a Send step's command to the root
 * entrance. Parsing walks the text line by line, takes the frame and the verb off the front, and
 * checks what is left by the verb's own rule. The first line that breaks a rule throws, so a
 * partly filled list never reaches the caller.
 */
#include "vavuzav/mainrun/MainRunScript.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::mainrun {

namespace {

// A displayed frame no run reaches; keeps the sum below an Int's range.
constexpr lang::Int kLastFrame = 1'000'000'000;

// The result is a view into the caller's text, not a copy. Stripping the carriage return lets
// lines ending in CR LF read like plain ones; a line of blanks gives an empty view.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Takes the first word off `rest` and leaves the remainder, leading blank included: "120 back"
// gives "120" and leaves " back". An empty `rest` gives an empty word.
std::string_view word(std::string_view& rest) {
  rest = trim(rest);
  const auto end = rest.find_first_of(" \t");
  std::string_view w = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return w;
}

}  // namespace

std::vector<ScriptedInput> MainRunScript::parse(std::string_view text) {
  std::vector<ScriptedInput> out;
  lang::Int lineNumber = 0;
  // With `<=`, text ending in a newline yields one more, empty line, which is skipped; `pos` then
  // passes the size and the loop ends.
  for (std::size_t pos = 0; pos <= text.size();) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view rest = trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNumber;
    if (rest.empty() || rest.front() == '#') continue;
    const std::string_view frameText = word(rest);
    auto fail = [&](const std::string& why) -> lang::TextError {
      return lang::TextError("script line " + std::to_string(lineNumber) + ": " + why);
    };
    lang::Int frame = -1;
    const auto [ptr, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
    // The number must fill the whole word: "12x" stops at the x and is refused, while "-1" parses
    // and fails the range test.
    if (ec != std::errc{} || ptr != frameText.data() + frameText.size() || frame < 0 || frame > kLastFrame) {
      throw fail("\"" + std::string(frameText) + "\" is not a displayed frame (0 to " + std::to_string(kLastFrame) +
                 ")");
    }
    const std::string_view verb = word(rest);
    rest = trim(rest);
    if (verb == "back") {
      if (!rest.empty()) throw fail("back takes nothing after it");
      out.push_back({frame, ScriptedInput::Kind::BackKey, nullptr, {}, lineNumber});
    } else if (verb == "deactivate" || verb == "activate") {
      if (!rest.empty()) throw fail(std::string(verb) + " takes nothing after it");
      out.push_back({frame, verb == "activate" ? ScriptedInput::Kind::Activate : ScriptedInput::Kind::Deactivate,
                     nullptr, {}, lineNumber});
    } else if (verb == "open") {
      if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos) {
        throw fail("open needs one link without blanks");
      }
      out.push_back({frame, ScriptedInput::Kind::OpenUrl, nullptr, std::string(rest), lineNumber});
    } else if (verb == "send") {
      if (rest.empty()) throw fail("send needs an input in its stored form");
      // Rethrown so that the reader's own message also carries the script's line number.
      try {
        out.push_back({frame, ScriptedInput::Kind::Send, context::SectionCommandRecordTools::commandFromText(rest), {}, lineNumber});
      } catch (const std::exception& e) {
        throw fail(std::string("the input does not read: ") + e.what());
      }
    } else {
      throw fail("unknown step \"" + std::string(verb) + "\" (back, send, deactivate, activate, open)");
    }
  }
  // Must be stable: steps written for frames 300, 120, 300 come out as 120, then the two 300s in
  // their written order.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return out;
}

void MainRunScript::send(const ScriptedInput& step, context::input::HookEntrance<context::SectionCommand>& root,
                         lang::SourcePos pos) {
  // Dereferences the command, which parse() sets for Send steps alone; a step of another kind
  // holds null here.
  context::input::RootSend::instantWhole(root, *step.command, std::move(pos));
}

}  // namespace vavuzav::mainrun
