#include "vavuzav/config/core/DevConfig_individual.hpp"

#include "vavuzav/config/DummyRemoteDefaults.hpp"

namespace vavuzav::config::core {

DevConfig_individual::DevConfig_individual() {
  remote = kind::RemoteKind::DummyRemote{DummyRemoteDefaults::dummyRemoteConfig};
  socket = 0;
  payment = kind::PaymentKind::DummyPayment{};
  remoteFormatKind = 0;
  lumoraMode = lang::None;
  broadcasting = kind::BroadcastingConfigKind::Disabled{};
  twitterPostingKind = kind::TwitterPostingKind::Dummy{};
  noteTags = {};
}

}  // namespace vavuzav::config::core
