/*
 * Forwards client operations to a native extension context and fans its status events out to typed
 * listeners. Outgoing operations wrap their strings as ExtensionValue and pass by function name to
 * context_; incoming statuses go through onStatus, which filters them, and then dispatch. The
 * wrapper slot and the trace are process-wide, while listeners and the init flag belong to one
 * wrapper. getInstance fills the slot and installs two hooks, the property reader and the rank-up
 * forwarder; releaseInstance clears them again.
 */
#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"

#include <array>
#include <exception>
#include <utility>

#include "lang/TextError.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/channels/PublisherProperties.hpp"

namespace com::tovax::kestrunaar {

using platform::extension::ExtensionValue;

namespace {

// Never destroyed: channels held until the end of the process detach from
// the wrapper while static objects go away.
std::unique_ptr<KestrunSDKExtension>& instance() {
  static auto* one = new std::unique_ptr<KestrunSDKExtension>();
  return *one;
}

// Allocated once and never freed, like the wrapper slot, so a debug line written during static
// destruction still finds a valid object.
KestrunSDKExtension::Trace& trace() {
  static auto* t = new KestrunSDKExtension::Trace();
  return *t;
}

// Without the test, an unset trace would throw std::bad_function_call.
void debugLine(const std::string& line) {
  if (trace()) trace()(line);
}

// The statuses the SDK vocabulary names; each is dispatched under its own
// code.
constexpr std::array<std::string_view, 11> kKnownCodes = {
    CallBack::INITCALLBACK,         CallBack::LOGINCALLBACK,        CallBack::LOGOUTCALLBACK,
    CallBack::QUITCALLBACK,         CallBack::RECEIVECLIENTIDBACK,  CallBack::PAYCALLBACK,
    CallBack::PAYWALLCALLBACK,      CallBack::DEVICETOKENCALLBACK,  CallBack::AGREEPRIVACYCALLBACK,
    CallBack::MONITORINGNETWORKCALLBACK, CallBack::StartCALLBACK};

ExtensionValue text(const std::string& s) { return ExtensionValue::text(s); }

}  // namespace

// The throw comes before getInstance assigns the slot or installs its hooks, so a failed creation
// leaves both untouched. The constructor is private, which is why make_unique cannot be used here.
std::unique_ptr<KestrunSDKExtension> KestrunSDKExtension::create() {
  auto context = platform::extension::ExtensionHost::create(kExtensionId, "");
  if (!context) throw lang::TextError("extCtx is null.");
  return std::unique_ptr<KestrunSDKExtension>(new KestrunSDKExtension(std::move(context)));
}

KestrunSDKExtension::KestrunSDKExtension(std::shared_ptr<platform::extension::ExtensionContext> context)
    : context_(std::move(context)) {
  // The callback holds a raw this, so it must be removed before the wrapper is destroyed; the
  // destructor does that through dispose.
  statusListener_ = lang::Some(
      context_->addStatusListener([this](const platform::extension::StatusEvent& status) { onStatus(status); }));
}

KestrunSDKExtension::~KestrunSDKExtension() { dispose(); }

KestrunSDKExtension& KestrunSDKExtension::getInstance() {
  if (!instance()) {
    // The slot is filled before the hooks go in, so a property read through the new reader finds
    // this wrapper instead of creating another.
    instance() = create();
    vavuzav::channels::PublisherProperties::installReader(
        [](const std::string& name) { return getInstance().getPropertiesValue(name); });
    // The player model's rank-up reports reach the SDK from now on.
    vavuzav::channels::KestrunSDKExtension::getInstance().forwardTo([](const std::string& text) {
      // Uses existingInstance so that a rank-up report never creates a wrapper; with none present
      // the report is dropped.
      if (auto* sdk = existingInstance()) sdk->levelUpReport(text);
    });
  }
  return *instance();
}

// Listeners and the init flag are not carried over, and references to the old wrapper dangle
// afterwards. If creation throws, the old wrapper is already gone and both hooks stay cleared.
KestrunSDKExtension& KestrunSDKExtension::resetInstance() {
  releaseInstance();
  return getInstance();
}

void KestrunSDKExtension::releaseInstance() {
  if (!instance()) return;
  instance()->dispose();
  instance().reset();
  // Empty functions replace both hooks, so neither keeps pointing at the dropped wrapper; the next
  // getInstance installs them again.
  vavuzav::channels::PublisherProperties::installReader({});
  vavuzav::channels::KestrunSDKExtension::getInstance().forwardTo({});
}

void KestrunSDKExtension::setTrace(Trace t) { trace() = std::move(t); }

KestrunSDKExtension* KestrunSDKExtension::existingInstance() noexcept { return instance().get(); }

std::uint64_t KestrunSDKExtension::addEventListener(std::string_view type, Listener listener) {
  // Ids only grow and listeners_ is a std::map, so walking it by id gives the order of addition.
  const std::uint64_t id = nextListener_++;
  listeners_.emplace(id, Entry{std::string(type), std::move(listener)});
  return id;
}

void KestrunSDKExtension::removeEventListener(std::uint64_t id) { listeners_.erase(id); }

// Can be called repeatedly: the id is cleared at the end, so the destructor's call after
// releaseInstance finds nothing to remove. A context that is already disposed is not asked to
// remove the listener. Entries in listeners_ stay.
void KestrunSDKExtension::dispose() {
  if (const auto* id = statusListener_.getIf(); id && context_ && !context_->disposed()) {
    context_->removeStatusListener(*id);
  }
  statusListener_ = lang::None;
}

void KestrunSDKExtension::onStatus(const platform::extension::StatusEvent& status) {
  bool known = false;
  // Compares the string values, not the constants' names: "RECEIVECLIENTID" passes, while
  // "EXCHANGECALLBACK" is dropped because the table leaves it out.
  for (auto code : kKnownCodes) known = known || code == status.code;
  if (!known) return;
  if (status.code == CallBack::INITCALLBACK) {
    // Set before dispatch, so an INITCALLBACK listener already sees isInited() as true.
    inited_ = true;
    debugLine("INITCALLBACK " + status.level);
  } else if (status.code == CallBack::DEVICETOKENCALLBACK) {
    debugLine("TOKEN_SUCCESS " + status.level);
  }
  dispatch(CallBack{status.code, status.level});
}

void KestrunSDKExtension::dispatch(const CallBack& event) {
  // A listener may add or remove listeners: the ones of this moment hear it,
  // unless removed before their turn.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : listeners_) {
    if (entry.type == event.type) ids.push_back(id);
  }
  // Each id is looked up afresh because an earlier listener may have erased it. With ids 1 and 2
  // collected, if listener 1 removes 2 and adds 3, then 2 is skipped and 3 waits for the next
  // event.
  for (auto id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // Runs a copy, so a listener that removes itself does not destroy the function while it is
    // executing.
    Listener listener = it->second.listener;
    listener(event);
  }
}

// Drops the native answer; getPropertiesValue and getDeviceInfo need it and therefore go to
// context_ directly.
void KestrunSDKExtension::call(std::string_view function, std::vector<ExtensionValue> arguments) {
  context_->call(function, std::move(arguments));
}

void KestrunSDKExtension::init(const std::string& t) { call("init", {text(t)}); }
void KestrunSDKExtension::initGetui() { call("initGetui"); }
void KestrunSDKExtension::getuiTurnOnPush() { call("getuiTurnOnPush"); }
void KestrunSDKExtension::getuiTurnOffPush() { call("getuiTurnOffPush"); }
void KestrunSDKExtension::registerPush() { call("registerPush"); }
void KestrunSDKExtension::login() { call("login"); }
void KestrunSDKExtension::activate() { call("activate"); }
void KestrunSDKExtension::pay(const std::string& t) { call("pay", {text(t)}); }
void KestrunSDKExtension::accountCenter() { call("accountCenter"); }
void KestrunSDKExtension::helper(const std::string& a, const std::string& b, const std::string& c) {
  call("helper", {text(a), text(b), text(c)});
}
// Reaches the same native function as helper, with one argument instead of three.
void KestrunSDKExtension::helperIos(const std::string& a) { call("helper", {text(a)}); }
void KestrunSDKExtension::logout() { call("logout"); }
void KestrunSDKExtension::quit() { call("quit"); }
void KestrunSDKExtension::loginReport(const std::string& t) { call("loginReport", {text(t)}); }
void KestrunSDKExtension::createRoleReport(const std::string& t) { call("createRoleReport", {text(t)}); }
void KestrunSDKExtension::levelUpReport(const std::string& t) { call("levelUpReport", {text(t)}); }

// Nothing is caught here, unlike in getDeviceInfo, so an exception from the context reaches
// whoever asked for the property.
std::string KestrunSDKExtension::getPropertiesValue(const std::string& key) {
  return context_->call("getPropertiesValue", {text(key)}).asText();
}

lang::Option<std::string> KestrunSDKExtension::getDeviceInfo(const std::string& kind) {
  try {
    ExtensionValue answer = context_->call("getDeviceInfo", {text(kind)});
    // An answer that is not text gives None silently; only an exception leaves a debug line.
    if (!answer.isText()) return lang::None;
    return lang::Some(answer.asText());
  } catch (const std::exception& e) {
    debugLine(std::string("getDeviceInfo error") + e.what());
    return lang::None;
  }
}

void KestrunSDKExtension::eventReport(const std::string& a, const std::string& b, const std::string& c) {
  call("eventReport", {text(a), text(b), text(c)});
}
void KestrunSDKExtension::showTips(const std::string& t) { call("showTips", {text(t)}); }
void KestrunSDKExtension::logD(const std::string& t) { call("logD", {text(t)}); }
void KestrunSDKExtension::showPrivacy() { call("showPrivacy"); }
// The iOS variants share one native function, "start", which takes a page name and a second text,
// empty here and for the licence but filled by showMicroCommunityIos.
void KestrunSDKExtension::showPrivacyIos() { call("start", {text("Privacy"), text("")}); }
void KestrunSDKExtension::showLicense() { call("showLicense"); }
void KestrunSDKExtension::showLicenseIos() { call("start", {text("License"), text("")}); }
void KestrunSDKExtension::tapWake() { call("tapWake"); }
void KestrunSDKExtension::tapComment() { call("tapComment"); }
void KestrunSDKExtension::channelStore() { call("channelStore"); }
void KestrunSDKExtension::showStoreReview(const std::string& t) {
  if (t.empty()) {
    call("showStoreReview");
  } else {
    // The text is passed on only in this branch; the empty case calls showStoreReview with no
    // arguments at all.
    call("openMarketReview", {text(t)});
  }
}
void KestrunSDKExtension::showMicroCommunity(const std::string& t) { call("showMicroCommunity", {text(t)}); }
void KestrunSDKExtension::showMicroCommunityIos(const std::string& t) {
  call("start", {text("MicroCommunity"), text(t)});
}
void KestrunSDKExtension::startActivity(const std::string& t) { call("startActivity", {text(t)}); }

}  // namespace com::tovax::kestrunaar
