#pragma once
// The source position record every framework call and coded error carries:
// file, line, class and method of the caller. Filled from
// std::source_location at the call site:
//   void f(lang::SourcePos pos = lang::SourcePos::here());
//
// A position is made on every framework call, so it holds views and is
// copied for free: the texts of a call site are split once and kept for the
// rest of the program. A position filled by hand takes string literals (or
// other texts that live as long as the program).
#include <source_location>
#include <string>
#include <string_view>

namespace lang {

struct SourcePos {
  std::string_view fileName;
  int lineNumber = 0;
  std::string_view className;
  std::string_view methodName;

  static SourcePos here(std::source_location loc = std::source_location::current());
  static SourcePos from(const std::source_location& loc);

  // "File.cpp:42 Class.method": the form used inside error messages.
  std::string toString() const;
  bool operator==(const SourcePos&) const = default;
};

// Splits a compiler function signature ("void ns::Cls::run(int)") into the
// class ("ns.Cls") and method ("run") parts. Exposed for tests.
void splitFunctionName(std::string_view signature, std::string& className, std::string& methodName);

}  // namespace lang
