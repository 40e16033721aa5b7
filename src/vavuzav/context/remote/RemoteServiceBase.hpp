#pragma once
// The base of the server client's services: what every request a service
// makes falls back to. A failure nobody handles goes to the logic as the
// instant input RemoteCommon(Error(error)) through the root entrance, and
// the root logic shows it to the player; a cancelled request does nothing.
// General requests (RemoteTransfers) go out with the configuration's
// connectionTotalTimeout and that default error handler.
#include <functional>
#include <string>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "platform/http/HttpRequest.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::remote {

class RemoteServiceBase {
 public:
  // `root` is the input gateway's root entrance (HookForSection::dispatcher()).
  RemoteServiceBase(input::HookEntrancePtr<SectionCommand> root, const config::core::DevConfig& config,
                    jp::tenu::util::Note* note, RemoteTransfer transfer = {})
      : root_(std::move(root)), config_(&config), note_(note), transfer_(transfer) {}

  void defaultErrorHandler(const RemoteErrorPtr& error) const;
  static void defaultCancelHandler() {}
  // `headers` are appended in their order.
  void startGeneralRequest(std::string url, std::string method, RemoteDataFormat format,
                           std::vector<platform::http::HttpHeader> headers, std::string data,
                           std::function<void(const GeneralAnswer&)> success) const;

  const config::core::DevConfig& config() const noexcept { return *config_; }
  jp::tenu::util::Note* note() const noexcept { return note_; }
  const input::HookEntrancePtr<SectionCommand>& root() const noexcept { return root_; }

 private:
  input::HookEntrancePtr<SectionCommand> root_;
  const config::core::DevConfig* config_;
  jp::tenu::util::Note* note_;
  RemoteTransfer transfer_;
};

}  // namespace vavuzav::context::remote
