#pragma once
// The publisher channel as the holder makes it on the device; it adds
// nothing.
#include <string_view>

#include "vavuzav/channels/kestrun/ChannelKestrunSDK.hpp"

namespace vavuzav::channels::kestrun {

class ChannelKestrunSDKAndroid final : public ChannelKestrunSDK {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.kestrun.ChannelKestrunSDKAndroid";
  using ChannelKestrunSDK::ChannelKestrunSDK;
};

}  // namespace vavuzav::channels::kestrun
