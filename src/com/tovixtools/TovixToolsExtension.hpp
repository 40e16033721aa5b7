#pragma once
// The one wrapper of the publisher's tools extension ("com.tovixtools"):
// its four native calls, and of its statuses only "TOVIXTOOLS_READFILE",
// passed on to the listeners with its level. A device without the
// extension fails getInstance with "tovixtools extCtx is null." and keeps
// no wrapper; after dispose the calls do nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "platform/extension/ExtensionContext.hpp"

namespace com::tovixtools {

class TovixToolsExtension {
 public:
  static constexpr std::string_view kTypeName = "com.tovixtools.TovixToolsExtension";
  static constexpr std::string_view kExtensionId = "com.tovixtools";
  static constexpr std::string_view READFILE = "TOVIXTOOLS_READFILE";
  using Listener = std::function<void(const platform::extension::StatusEvent&)>;

  static TovixToolsExtension& getInstance();
  // Drops the wrapper (the end of the process, and between tests).
  static void releaseInstance();

  ~TovixToolsExtension();
  TovixToolsExtension(const TovixToolsExtension&) = delete;
  TovixToolsExtension& operator=(const TovixToolsExtension&) = delete;

  std::uint64_t addEventListener(Listener listener);
  void removeEventListener(std::uint64_t id);

  void init(const std::string& a, const std::string& b);
  void destroy();
  void readfile(const std::string& a, const std::string& b);
  void setLocalStorePath(const std::string& path);
  // Closes the context; the calls do nothing from then on.
  void dispose();

 private:
  explicit TovixToolsExtension(std::shared_ptr<platform::extension::ExtensionContext> context);
  void call(std::string_view function, std::vector<platform::extension::ExtensionValue> arguments);

  std::shared_ptr<platform::extension::ExtensionContext> context_;
  lang::Option<std::uint64_t> statusListener_;
  std::uint64_t nextListener_ = 1;
  std::map<std::uint64_t, Listener> listeners_;
};

}  // namespace com::tovixtools
