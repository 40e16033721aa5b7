/*
 * Sends push and local notification calls to the native extension and turns its statuses into
 * events for listeners. A status carries a code and a level: the code picks the event, and for the
 * token, remote and local codes the handler calls back into the extension for the record before
 * dispatching. For those three the level becomes the type that listeners are matched on; the two
 * switch codes use a fixed type and read the level as the outcome. Calls go through core_, whose
 * context may be absent.
 */
#include "jp/halvern/LumoraANE/LumoPluginPush.hpp"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace jp::halvern::LumoraANE {

using platform::extension::ExtensionValue;

namespace {

// The record's text members in order, or none when the answer is not a
// record holding each of them as text.
std::optional<std::vector<std::string>> texts(const ExtensionValue& answer, std::initializer_list<std::string_view> names) {
  if (!answer.isRecord()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto name : names) {
    const auto* m = answer.member(name);
    // One missing or non-text member rejects the whole record, so callers can index the result by
    // the position of the name they passed.
    if (m == nullptr || !m->isText()) return std::nullopt;
    out.push_back(m->asText());
  }
  return out;
}

// Milliseconds since the epoch, written as a number; none otherwise.
std::optional<double> millisOf(const std::string& text) {
  double value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12ab" parses as 12 with ptr short
  // of end and gives none. It also accepts "inf" and "nan", which isfinite turns away.
  if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The match is exact: an empty or unknown level counts as FAILURE, just as LEVEL_FAIL does.
PushCallbackResult resultOf(const std::string& level) {
  return level == PushEnableChangedEvent::LEVEL_SUCCESS ? PushCallbackResult::SUCCESS : PushCallbackResult::FAILURE;
}

}  // namespace

LumoPluginPush::LumoPluginPush(const platform::runtime::ApplicationEvents& runtime, LumoPluginCore::Trace trace)
    : core_(kContextType, runtime, std::move(trace)) {
  // Without a context nothing is registered and listening_ stays false. The callback holds this,
  // so it has to be removed before the object goes.
  if (core_.context()) {
    statusListener_ =
        core_.context()->addStatusListener([this](const platform::extension::StatusEvent& s) { onStatusEvent(s); });
    listening_ = true;
  }
}

LumoPluginPush::~LumoPluginPush() { dispose(); }

void LumoPluginPush::startPush(const std::string& text) { core_.call("startPush", {ExtensionValue::text(text)}); }
void LumoPluginPush::updateCountry(const std::string& text) {
  core_.call("updateCountry", {ExtensionValue::text(text)});
}
void LumoPluginPush::scheduleLocalNotificationByMsec(const std::string& a, std::int32_t b, const std::string& c,
                                                     const LocalPushPriority& priority, std::int32_t d,
                                                     const std::string& e) {
  core_.call("scheduleLocalNotificationByMsec",
             {ExtensionValue::text(a), ExtensionValue::number(b), ExtensionValue::text(c),
              ExtensionValue::number(priority.number_), ExtensionValue::number(d), ExtensionValue::text(e)});
}
void LumoPluginPush::cancelLocalNotification(const std::string& text) {
  core_.call("cancelLocalNotification", {ExtensionValue::text(text)});
}
void LumoPluginPush::cancelAllLocalNotification() { core_.call("cancelAllLocalNotification"); }
void LumoPluginPush::setNotificationsEnabled(bool on) {
  core_.call("setNotificationsEnabled", {ExtensionValue::boolean(on)});
}
bool LumoPluginPush::isNotificationsEnabled() {
  const auto answer = core_.call("isRemoteNotificationEnabled");
  // An answer that is not a boolean reads as disabled.
  return answer.isBoolean() && answer.asBoolean();
}
void LumoPluginPush::focus() {
  if (core_.device().android) core_.call("focus");
}

void LumoPluginPush::dispose() {
  // Removal needs the context, so it comes before core_.dispose(). The flag keeps a second call,
  // such as the destructor's after an explicit dispose, from removing the listener twice.
  if (listening_ && core_.context()) core_.context()->removeStatusListener(statusListener_);
  listening_ = false;
  core_.dispose();
}

std::optional<TokenInfo> LumoPluginPush::getToken() {
  const auto t = texts(core_.call("getToken"), {"token"});
  if (!t) return std::nullopt;
  return TokenInfo{lang::SecretText((*t)[0])};
}

std::optional<RemotePushInfo> LumoPluginPush::getPushRemoteDataModel() {
  const auto t = texts(core_.call("getPushRemoteDataModel"), {"messageId", "message", "extra"});
  if (!t) return std::nullopt;
  return RemotePushInfo{(*t)[0], (*t)[1], (*t)[2]};
}

std::optional<LocalPushInfo> LumoPluginPush::getPushLocalDataModel() {
  // Values are placed by position below, so the order of these names must stay in step with the
  // fields of LocalPushInfo.
  const auto t = texts(core_.call("getPushLocalDataModel"),
                       {"scheduleId", "messageTitle", "messageText", "millis", "labelId", "imagePath", "extraText"});
  if (!t) return std::nullopt;
  const auto& v = *t;
  return LocalPushInfo{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

std::uint64_t LumoPluginPush::addEventListener(std::string_view type, Listener listener) {
  // Ids start at 1 and are not reused after a removal, so erasing an old id cannot hit a newer
  // listener. Adding the same listener twice gives two ids and two calls.
  const std::uint64_t id = nextListener_++;
  listeners_.emplace(id, std::make_pair(std::string(type), std::move(listener)));
  return id;
}

void LumoPluginPush::removeEventListener(std::uint64_t id) { listeners_.erase(id); }

void LumoPluginPush::onStatusEvent(const platform::extension::StatusEvent& status) {
  const auto& code = status.code;
  const auto& level = status.level;
  if (code == TokenEvent::CODE_EVENT) {
    auto info = getToken();
    // A missing token drops the event without a trace, unlike the two records below.
    if (!info) return;
    dispatch(level, TokenEvent{level, info->token});
  } else if (code == RemotePushEvent::CODE_EVENT) {
    auto info = getPushRemoteDataModel();
    if (!info) {
      core_.trace("ERROR!!! pushRemote == null");
      return;
    }
    dispatch(level, RemotePushEvent{level, info->messageId, info->message, info->extra});
  } else if (code == LocalPushEvent::CODE_EVENT) {
    auto info = getPushLocalDataModel();
    if (!info) {
      core_.trace("ERROR!!! pushLocal == null");
      return;
    }
    // A millis text that does not parse leaves the time empty, but the event is still dispatched.
    dispatch(level, LocalPushEvent{level, info->scheduleId, info->messageText, info->labelId, info->extraText,
                                   millisOf(info->millis)});
  } else if (code == PushEnableChangedEvent::CODE_EVENT) {
    dispatch(PushEnableChangedEvent::RECEIVED, PushEnableChangedEvent{resultOf(level)});
  } else if (code == CountryChangedEvent::CODE_EVENT) {
    // The country outcome is judged by the success level of PushEnableChangedEvent too.
    dispatch(CountryChangedEvent::RECEIVED, CountryChangedEvent{resultOf(level)});
  }
}

void LumoPluginPush::dispatch(std::string_view type, const Event& event) {
  // Ids are collected first because a listener may add or remove listeners, which could invalidate
  // a running map iteration. One added during the dispatch is not called for this event, and one
  // removed before its turn is skipped.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : listeners_) {
    if (entry.first == type) ids.push_back(id);
  }
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // Called through a copy, so a listener that removes itself does not destroy the function while
    // it runs.
    auto listener = it->second.second;
    listener(event);
  }
}

}  // namespace jp::halvern::LumoraANE
