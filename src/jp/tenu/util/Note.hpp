#pragma once
// The tagged logger of the whole client, the component framework included.
//
// Every logger carries a fixed list of categories. One process-wide filter,
// set once by the first composition root (setTags), decides for every logger
// whether its ordinary and debug output is shown; warnings always are. Lines
// go to two replaceable printers (log and debug) that append the caller's
// position; the log sink installs its own at start-up.
//
//   jp::tenu::util::Note note({vavuzav::NoteTag::Scene});
//   note.log("opened " + name);                 // "[Note]opened x <Scene>"
//   if (note.display()) note.log(costlyText());  // or note.lazyLog([&] { ... });
//   note.warning("late");                        // never filtered
//
// Loggers made before the filter is set show everything until it is set and
// then decide once. Single-threaded, like the rest of the logic.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/NoteCategory.hpp"
#include "jp/tenu/util/TagState.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::util {

class Note {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.util.Note";

  // A printer receives the finished text and the caller's position.
  using Printer = std::function<void(const std::string& text, const lang::SourcePos& pos)>;

  static constexpr std::string_view TAG_LOG = "[Note]";
  static constexpr std::string_view TAG_DEBUG = "[Debug]";
  static constexpr std::string_view TAG_WARNING = "[Warning!]";
  static constexpr std::string_view TAG_EXCEPTION = "[Exception]";
  static constexpr std::string_view NO_FILTER_WARNING =
      "フィルター設定をする前にNoteが使われています。出力をフィルタリングするには、Note.setTagsを使用してください。";
  static constexpr std::string_view HIDE_DEBUG_WARNING = "デバッグ表示が残っています。";
  static constexpr std::string_view NO_ALLOW_TEMPORAL = "staticな一時的表示は現在許可されていません。";
  static constexpr std::string_view SET_TAGS_TWICE = "タグの設定を変更することは想定されていません";

  explicit Note(std::vector<NoteCategory> tags);
  Note(const Note& other);
  Note(Note&& other) noexcept;
  Note& operator=(const Note& other);
  Note& operator=(Note&& other) noexcept;
  ~Note();

  // Whether ordinary and debug output is shown; test it before building a
  // costly message.
  bool display() const noexcept { return display_; }
  const std::vector<NoteCategory>& localTags() const noexcept { return localTags_; }
  // " <A, B>": a blank, the category names joined by ", " in angle brackets.
  const std::string& tagsString() const noexcept { return tagsString_; }

  template <class T>
  void log(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    if (!display_) return;
    emit(TAG_LOG, lang::show(value), logPrinter(), pos);
  }
  // The producer is called only when the logger is shown.
  template <class F>
  void lazyLog(F&& producer, lang::SourcePos pos = lang::SourcePos::here()) {
    if (!display_) return;
    emit(TAG_LOG, lang::show(std::forward<F>(producer)()), logPrinter(), pos);
  }
  template <class T>
  void warning(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    emit(TAG_WARNING, lang::show(value), debugPrinter(), pos);
  }
  // A hidden logger prints, once, a notice that debug output is left in.
  template <class T>
  void debug(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    if (!display_) {
      checkDebugFirst(pos);
      return;
    }
    emit(TAG_DEBUG, lang::show(value), debugPrinter(), pos);
  }
  // The once-per-logger notice of debug alone.
  void checkDebugFirst(lang::SourcePos pos = lang::SourcePos::here());
  // The general form: prefix, value as text and the categories, through the
  // given printer.
  template <class T>
  void displayMessage(std::string_view prefix, const T& value, const Printer& printer,
                      lang::SourcePos pos = lang::SourcePos::here()) {
    emit(prefix, lang::show(value), printer, pos);
  }

  // Whether any of the own categories is in the list.
  static bool isTag(const std::vector<NoteCategory>& own, const std::vector<NoteCategory>& list);
  // Decides display from the process-wide filter.
  void checkTags();

  // Process-wide operations.

  // Sets the filter once; a second call raises TenuError 5000 and keeps the
  // first filter. Loggers waiting for it decide, in creation order.
  static void setTags(std::vector<NoteCategory> displayTags, std::vector<NoteCategory> hideTags,
                      lang::SourcePos pos = lang::SourcePos::here());
  static bool get_canSetTag();
  static TagState tagState();
  static void setDisplayFunction(Printer logFunction, Printer debugFunction);
  static void setAllowTemporal(bool allow);

  // The default printers: the line to the trace output.
  static void defaultLog(const std::string& text, const lang::SourcePos& pos);
  static void defaultDebug(const std::string& text, const lang::SourcePos& pos);
  // text, two blanks, "file:method(line)".
  static std::string logLine(std::string_view text, const lang::SourcePos& pos);
  // "d", a tab, then the log line.
  static std::string debugLine(std::string_view text, const lang::SourcePos& pos);

  // "[Exception]" and the value through the log printer; no categories, no
  // filter.
  template <class T>
  static void defaultException(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    callLog(std::string(TAG_EXCEPTION) + lang::show(value), pos);
  }
  // Temporary displays without a logger; refused (TenuError 5001) while not
  // allowed.
  template <class T>
  static void temporal(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    checkTemporal(pos);
    callDebug(lang::show(value) + "<NoteStatic>", pos);
  }
  template <class T>
  static void valueDisplay_(const T& value, lang::SourcePos pos = lang::SourcePos::here()) {
    checkTemporal(pos);
    callDebug(lang::show(value), pos);
  }

  // Puts the process-wide state back as it is at start (filter unset,
  // default printers, temporary displays allowed). For tests only: the
  // client never resets the filter.
  static void resetForTesting();

 private:
  static const Printer& logPrinter();
  static const Printer& debugPrinter();
  static void callLog(const std::string& text, const lang::SourcePos& pos);
  static void callDebug(const std::string& text, const lang::SourcePos& pos);
  static void checkTemporal(const lang::SourcePos& pos);
  void emit(std::string_view prefix, const std::string& text, const Printer& printer, const lang::SourcePos& pos);
  void registerIfWaiting();

  std::vector<NoteCategory> localTags_;
  std::string tagsString_;
  bool display_ = true;
  bool isFirstDebug_ = true;
};

}  // namespace jp::tenu::util
