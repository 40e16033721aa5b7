#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"

namespace vavuzav::channels::dummy {

void ChannelSDKDummy::sdkInit(const std::string&, Action onReady) {
  note_.log("channel sdk dummy init ok");
  if (onReady) onReady();
}

void ChannelSDKDummy::sdKAgreePrivacyComplete(TextAction onAgreed) {
  if (onAgreed) onAgreed("");
}

void ChannelSDKDummy::sdkLogin(TextAction onLoginDone) {
  if (onLoginDone) onLoginDone("");
}

void ChannelSDKDummy::sdkLoginManual(TextAction onLoginDone) {
  note_.log("channel sdk dummy start...");
  note_.log("channel sdk dummy login complete");
  if (onLoginDone) onLoginDone("");
}

void ChannelSDKDummy::startLoginServer(TextAction onServerLoginDone) {
  if (onServerLoginDone) onServerLoginDone("");
}

}  // namespace vavuzav::channels::dummy
