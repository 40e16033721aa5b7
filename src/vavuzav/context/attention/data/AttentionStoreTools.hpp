#pragma once
// The invitation store a new logic status starts with: the system working,
// no polling, nothing held, counted or waiting to be sent.
#include <string_view>

#include "vavuzav/context/attention/data/AttentionStore.hpp"

namespace vavuzav::context::attention::data {

struct AttentionStoreTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.data.AttentionStoreTools";

  static AttentionStore getDefault() {
    AttentionStore store;
    store.systemState = AttentionSystemState::Enabled{};
    store.pollingState = AttentionPollingState::Stop{};
    return store;
  }
};

}  // namespace vavuzav::context::attention::data
