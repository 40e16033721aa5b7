#include "lang/SourcePos.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "lang/NumberText.hpp"

namespace lang {

namespace {
// The split texts of one call site. Positions view them, so a site once made
// is kept for the rest of the program.
struct SplitSite {
  std::string fileName;
  std::string className;
  std::string methodName;
};

// A call site is told apart by its function-name and file-name pointers:
// every call from one site passes the same two.
using SiteKey = std::pair<const char*, const char*>;

struct SiteKeyHash {
  std::size_t operator()(const SiteKey& k) const noexcept {
    return std::hash<const char*>{}(k.first) * 31 + std::hash<const char*>{}(k.second);
  }
};

// Every site of every thread. Never destroyed: a position may still be
// shown while the program shuts down.
struct SiteStore {
  std::mutex mutex;
  std::unordered_map<SiteKey, std::unique_ptr<const SplitSite>, SiteKeyHash> sites;
};

SiteStore& siteStore() {
  static auto* store = new SiteStore;
  return *store;
}

// Out of line: each site comes here once per thread, the lookup below on
// every call.
[[gnu::noinline, gnu::cold]] const SplitSite& makeSite(const char* function, const char* file) {
  SiteStore& store = siteStore();
  const std::lock_guard<std::mutex> lock(store.mutex);
  auto& slot = store.sites[SiteKey{function, file}];
  if (!slot) {
    auto site = std::make_unique<SplitSite>();
    std::string_view name = file;
    auto slash = name.find_last_of("/\\");
    site->fileName = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
    splitFunctionName(function, site->className, site->methodName);
    slot = std::move(site);
  }
  return *slot;
}

// The framework makes a position on every call: each thread keeps the sites
// it met last in a small table looked up without a lock.
struct CachedSite {
  const char* function = nullptr;
  const char* file = nullptr;
  const SplitSite* site = nullptr;
};
constexpr std::size_t kCachedSites = 512;
thread_local std::array<CachedSite, kCachedSites> cachedSites;

const SplitSite& splitSite(const std::source_location& loc) {
  const char* function = loc.function_name();
  const char* file = loc.file_name();
  const auto bits = reinterpret_cast<std::uintptr_t>(function) ^ (reinterpret_cast<std::uintptr_t>(file) >> 7);
  CachedSite& cached = cachedSites[(bits >> 3) % kCachedSites];
  if (cached.function == function && cached.file == file) return *cached.site;
  const SplitSite& site = makeSite(function, file);
  cached = CachedSite{function, file, &site};
  return site;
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
  const std::string line = intToText(lineNumber);
  std::string out;
  out.reserve(fileName.size() + line.size() + className.size() + methodName.size() + 3);
  out.append(fileName).append(":").append(line).append(" ").append(className).append(".").append(methodName);
  return out;
}

}  // namespace lang
