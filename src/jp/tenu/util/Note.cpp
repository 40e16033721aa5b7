/*
 * Prints tagged log lines through replaceable printers and decides by a tag filter which loggers
 * are displayed. All loggers share one process-wide state. A logger made before setTags starts out
 * displayed and joins a waiting list; setTags stores the filter and applies it to the loggers on
 * that list, while later ones apply it in their constructor. The filter can be set once, and the
 * first line emitted without it is preceded by a notice.
 */
#include "jp/tenu/util/Note.hpp"

#include <algorithm>
#include <iostream>

#include "lang/NumberText.hpp"

namespace jp::tenu::util {

namespace {

struct ProcessState {
  TagState tagState = TagState::Yet;
  std::vector<NoteCategory> displayTags;
  std::vector<NoteCategory> hideTags;
  // Loggers made before the filter was set, in creation order. A logger
  // leaves the list when it is destroyed, so setTags never reaches a dead one.
  std::vector<Note*> waitInstances;
  bool allowTemporal = true;
  Note::Printer logFunction = &Note::defaultLog;
  Note::Printer debugFunction = &Note::defaultDebug;
};

ProcessState& state() {
  // Made on first use, so static loggers can register during start-up. Every constructor of Note
  // comes here, so the state is complete before such a logger is, and is destroyed after it.
  static ProcessState s;
  return s;
}

// Tags named A and B give " <A, B>", and no tags give " <>"; the leading space separates the
// suffix from the text.
std::string buildTagsString(const std::vector<NoteCategory>& tags) {
  std::string out = " <";
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (i > 0) out += ", ";
    out += tags[i].name();
  }
  return out + ">";
}

bool inList(const NoteCategory& tag, const std::vector<NoteCategory>& list) {
  // The filter's entry is asked whether it matches the logger's tag, not the other way round.
  return std::any_of(list.begin(), list.end(), [&](const NoteCategory& t) { return t.matches(tag); });
}

}  // namespace

// The suffix is built from the member because the parameter has been moved from by then, which
// needs localTags_ to be declared before tagsString_.
Note::Note(std::vector<NoteCategory> tags) : localTags_(std::move(tags)), tagsString_(buildTagsString(localTags_)) {
  registerIfWaiting();
}

Note::Note(const Note& other)
    : localTags_(other.localTags_),
      tagsString_(other.tagsString_),
      display_(other.display_),
      isFirstDebug_(other.isFirstDebug_) {
  // The waiting list holds addresses, so the copy must register itself; this also replaces the
  // copied display_.
  registerIfWaiting();
}

Note::Note(Note&& other) noexcept
    : localTags_(std::move(other.localTags_)),
      tagsString_(std::move(other.tagsString_)),
      display_(other.display_),
      isFirstDebug_(other.isFirstDebug_) {
  registerIfWaiting();
}

// Assignment keeps this logger's own place on the waiting list.
Note& Note::operator=(const Note& other) {
  localTags_ = other.localTags_;
  tagsString_ = other.tagsString_;
  display_ = other.display_;
  isFirstDebug_ = other.isFirstDebug_;
  return *this;
}

Note& Note::operator=(Note&& other) noexcept {
  localTags_ = std::move(other.localTags_);
  tagsString_ = std::move(other.tagsString_);
  display_ = other.display_;
  isFirstDebug_ = other.isFirstDebug_;
  return *this;
}

Note::~Note() {
  // Once the filter is set the list is empty and this removes nothing.
  auto& w = state().waitInstances;
  w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

void Note::registerIfWaiting() {
  if (state().tagState != TagState::Ready) {
    display_ = true;
    state().waitInstances.push_back(this);
  } else {
    checkTags();
  }
}

bool Note::isTag(const std::vector<NoteCategory>& own, const std::vector<NoteCategory>& list) {
  return std::any_of(own.begin(), own.end(), [&](const NoteCategory& t) { return inList(t, list); });
}

void Note::checkTags() {
  const auto& s = state();
  // Hiding wins over displaying, and one matching tag is enough for either. With A displayed and B
  // hidden, a logger tagged A shows, and one tagged A and B does not. An empty display list admits
  // every logger that is not hidden.
  display_ = (s.displayTags.empty() || isTag(localTags_, s.displayTags)) && !isTag(localTags_, s.hideTags);
}

void Note::checkDebugFirst(lang::SourcePos pos) {
  if (!isFirstDebug_) return;
  // Cleared before printing, so a printer that uses this logger does not set off the notice again.
  // Copies take over the flag, so a copy of a logger that has given the notice stays quiet.
  isFirstDebug_ = false;
  callDebug(std::string(HIDE_DEBUG_WARNING) + tagsString_, pos);
}

void Note::emit(std::string_view prefix, const std::string& text, const Printer& printer, const lang::SourcePos& pos) {
  // A copy, so a printer that replaces the printers is not destroyed mid-call.
  Printer print = printer;
  if (state().tagState == TagState::Yet) {
    // The state moves first, so a printer that logs does not repeat the notice.
    state().tagState = TagState::DisplayWarning;
    // The notice goes to the same printer as the line that caused it. setTags is still accepted
    // afterwards, as only Ready refuses it.
    print(std::string(NO_FILTER_WARNING), pos);
  }
  std::string line;
  line.reserve(prefix.size() + text.size() + tagsString_.size());
  line.append(prefix).append(text).append(tagsString_);
  print(line, pos);
}

void Note::setTags(std::vector<NoteCategory> displayTags, std::vector<NoteCategory> hideTags, lang::SourcePos pos) {
  auto& s = state();
  // Thrown before anything changes, so a second call leaves the first filter in force.
  if (s.tagState == TagState::Ready) throw TenuError(5000, std::string(SET_TAGS_TWICE), std::move(pos));
  s.tagState = TagState::Ready;
  s.displayTags = std::move(displayTags);
  s.hideTags = std::move(hideTags);
  std::vector<Note*> waiting;
  // The list is emptied for good: with the state at Ready, new loggers call checkTags themselves
  // and no longer join it.
  waiting.swap(s.waitInstances);
  for (Note* n : waiting) n->checkTags();
}

bool Note::get_canSetTag() { return state().tagState != TagState::Ready; }

TagState Note::tagState() { return state().tagState; }

void Note::setDisplayFunction(Printer logFunction, Printer debugFunction) {
  state().logFunction = std::move(logFunction);
  state().debugFunction = std::move(debugFunction);
}

void Note::setAllowTemporal(bool allow) { state().allowTemporal = allow; }

std::string Note::logLine(std::string_view text, const lang::SourcePos& pos) {
  std::string out(text);
  out += "  ";
  out += pos.fileName;
  out += ":";
  out += pos.methodName;
  out += "(";
  out += lang::intToText(pos.lineNumber);
  out += ")";
  return out;
}

std::string Note::debugLine(std::string_view text, const lang::SourcePos& pos) { return "d\t" + logLine(text, pos); }

void Note::defaultLog(const std::string& text, const lang::SourcePos& pos) { std::clog << logLine(text, pos) << '\n'; }

void Note::defaultDebug(const std::string& text, const lang::SourcePos& pos) {
  std::clog << debugLine(text, pos) << '\n';
}

const Note::Printer& Note::logPrinter() { return state().logFunction; }
const Note::Printer& Note::debugPrinter() { return state().debugFunction; }

// Prints directly, without the tag suffix and the missing-filter notice that emit adds.
void Note::callLog(const std::string& text, const lang::SourcePos& pos) {
  Printer print = state().logFunction;
  print(text, pos);
}

void Note::callDebug(const std::string& text, const lang::SourcePos& pos) {
  Printer print = state().debugFunction;
  print(text, pos);
}

void Note::checkTemporal(const lang::SourcePos& pos) {
  // The position goes into the message as well as into the error, so the text alone shows where
  // the call was made.
  if (!state().allowTemporal) throw TenuError(5001, std::string(NO_ALLOW_TEMPORAL) + pos.toString(), pos);
}

void Note::resetForTesting() {
  auto& s = state();
  s.tagState = TagState::Yet;
  s.displayTags.clear();
  s.hideTags.clear();
  // Loggers still alive are forgotten here: they keep their present display_, and the next setTags
  // does not reach them.
  s.waitInstances.clear();
  s.allowTemporal = true;
  s.logFunction = &Note::defaultLog;
  s.debugFunction = &Note::defaultDebug;
}

}  // namespace jp::tenu::util
