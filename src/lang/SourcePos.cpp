#include "lang/SourcePos.hpp"

#include <unordered_map>
#include <utility>

#include "lang/NumberText.hpp"

namespace lang {

namespace {
// Every call site passes the same function-name pointer each time, so the
// split of a signature is done once per site and looked up afterwards: the
// framework records a position on every call.
struct SplitSite {
  std::string fileName;
  std::string className;
  std::string methodName;
};

const SplitSite& splitSite(const std::source_location& loc) {
  thread_local std::unordered_map<const char*, std::unordered_map<const char*, SplitSite>> cache;
  auto& byFile = cache[loc.function_name()];
  auto it = byFile.find(loc.file_name());
  if (it != byFile.end()) return it->second;
  SplitSite site;
  std::string_view file = loc.file_name();
  auto slash = file.find_last_of("/\\");
  site.fileName = std::string(slash == std::string_view::npos ? file : file.substr(slash + 1));
  splitFunctionName(loc.function_name(), site.className, site.methodName);
  return byFile.emplace(loc.file_name(), std::move(site)).first->second;
}
}  // namespace

SourcePos SourcePos::here(std::source_location loc) { return from(loc); }

SourcePos SourcePos::from(const std::source_location& loc) {
  const SplitSite& site = splitSite(loc);
  SourcePos p;
  p.fileName = site.fileName;
  p.lineNumber = static_cast<int>(loc.line());
  p.className = site.className;
  p.methodName = site.methodName;
  return p;
}

void splitFunctionName(std::string_view sig, std::string& className, std::string& methodName) {
  // Drop the parameter list: the last '(' at template/paren depth zero.
  auto paren = std::string_view::npos;
  int depth = 0;
  for (std::size_t i = 0; i < sig.size(); ++i) {
    char c = sig[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == '(' && depth == 0) {
      paren = i;
      break;
    }
  }
  std::string_view head = paren == std::string_view::npos ? sig : sig.substr(0, paren);
  // Drop the return type: the last blank at depth zero.
  depth = 0;
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == ' ' && depth == 0) nameStart = i + 1;
  }
  std::string_view qualified = head.substr(nameStart);
  // Split at the last "::" at depth zero.
  depth = 0;
  std::size_t lastSep = std::string_view::npos;
  for (std::size_t i = 0; i + 1 < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == ':' && qualified[i + 1] == ':' && depth == 0) {
      lastSep = i;
      ++i;
    }
  }
  std::string cls;
  if (lastSep == std::string_view::npos) {
    methodName = std::string(qualified);
  } else {
    methodName = std::string(qualified.substr(lastSep + 2));
    std::string_view q = qualified.substr(0, lastSep);
    for (std::size_t i = 0; i < q.size(); ++i) {
      if (q[i] == ':' && i + 1 < q.size() && q[i + 1] == ':') {
        cls.push_back('.');
        ++i;
      } else {
        cls.push_back(q[i]);
      }
    }
  }
  className = std::move(cls);
}

std::string SourcePos::toString() const {
  return fileName + ":" + intToText(lineNumber) + " " + className + "." + methodName;
}

}  // namespace lang
