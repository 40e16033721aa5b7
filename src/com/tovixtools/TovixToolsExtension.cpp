#include "com/tovixtools/TovixToolsExtension.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "platform/extension/ExtensionHost.hpp"

namespace com::tovixtools {

using platform::extension::ExtensionValue;

namespace {

std::unique_ptr<TovixToolsExtension>& instance() {
  static auto* one = new std::unique_ptr<TovixToolsExtension>();
  return *one;
}

}  // namespace

TovixToolsExtension& TovixToolsExtension::getInstance() {
  if (!instance()) {
    auto context = platform::extension::ExtensionHost::create(kExtensionId, "");
    if (!context) throw lang::TextError("tovixtools extCtx is null.");
    instance().reset(new TovixToolsExtension(std::move(context)));
  }
  return *instance();
}

void TovixToolsExtension::releaseInstance() { instance().reset(); }

TovixToolsExtension::TovixToolsExtension(std::shared_ptr<platform::extension::ExtensionContext> context)
    : context_(std::move(context)) {
  statusListener_ = lang::Some(context_->addStatusListener([this](const platform::extension::StatusEvent& status) {
    if (status.code != READFILE) return;
    std::vector<std::uint64_t> ids;
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (auto id : ids) {
      auto it = listeners_.find(id);
      if (it == listeners_.end()) continue;
      Listener listener = it->second;
      listener(status);
    }
  }));
}

TovixToolsExtension::~TovixToolsExtension() { dispose(); }

std::uint64_t TovixToolsExtension::addEventListener(Listener listener) {
  const std::uint64_t id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void TovixToolsExtension::removeEventListener(std::uint64_t id) { listeners_.erase(id); }

void TovixToolsExtension::call(std::string_view function, std::vector<ExtensionValue> arguments) {
  if (context_) context_->call(function, std::move(arguments));
}

void TovixToolsExtension::init(const std::string& a, const std::string& b) {
  call("init", {ExtensionValue::text(a), ExtensionValue::text(b)});
}
void TovixToolsExtension::destroy() { call("destroy", {}); }
void TovixToolsExtension::readfile(const std::string& a, const std::string& b) {
  call("readfile", {ExtensionValue::text(a), ExtensionValue::text(b)});
}
void TovixToolsExtension::setLocalStorePath(const std::string& path) {
  call("setlocalstore", {ExtensionValue::text(path)});
}

void TovixToolsExtension::dispose() {
  if (!context_) return;
  if (const auto* id = statusListener_.getIf(); id && !context_->disposed()) context_->removeStatusListener(*id);
  statusListener_ = lang::None;
  context_->dispose();
  context_.reset();
}

}  // namespace com::tovixtools
