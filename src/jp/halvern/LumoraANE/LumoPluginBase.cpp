/*
 * Forwards each request to the native function of the same name through the core, which skips it
 * on an unsupported device. The answers are dropped, so a caller cannot tell a skipped call from
 * one made.
 */
#include "jp/halvern/LumoraANE/LumoPluginBase.hpp"

#include <utility>

namespace jp::halvern::LumoraANE {

using platform::extension::ExtensionValue;

LumoPluginBase::LumoPluginBase(const platform::runtime::ApplicationEvents& runtime, LumoPluginCore::Trace trace)
    : core_(kContextType, runtime, std::move(trace)) {}

// The quoted names are looked up at run time, so a misspelt one still compiles.
void LumoPluginBase::sendConversion(const std::string& text) { core_.call("sendConversion", {ExtensionValue::text(text)}); }
void LumoPluginBase::sendSession() { core_.call("sendSession"); }
void LumoPluginBase::deleteInstallId() { core_.call("deleteInstallId"); }
void LumoPluginBase::deleteAppViewerId() { core_.call("deleteAppViewerId"); }
void LumoPluginBase::setDebugLogEnabled(bool on) { core_.call("setDebugLogEnabled", {ExtensionValue::boolean(on)}); }
void LumoPluginBase::initFirebase() { core_.call("initFirebase"); }
void LumoPluginBase::setSandbox(bool on) { core_.call("setSandbox", {ExtensionValue::boolean(on)}); }

}  // namespace jp::halvern::LumoraANE
