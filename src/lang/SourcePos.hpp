#pragma once
// The source position record every framework call and coded error carries:
// file, line, class and method of the caller. Filled from
// std::source_location at the call site:
//   void f(lang::SourcePos pos = lang::SourcePos::here());
#include <source_location>
#include <string>
#include <string_view>

namespace lang {

struct SourcePos {
  std::string fileName;
  int lineNumber = 0;
  std::string className;
  std::string methodName;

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
