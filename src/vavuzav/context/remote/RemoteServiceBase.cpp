/*
 * Packs loose request parts into an HttpRequest and hands it to RemoteTransfers, with the
 * service's own error path as the failure callable.
 */
#include "vavuzav/context/remote/RemoteServiceBase.hpp"

#include <utility>

#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::remote {

void RemoteServiceBase::defaultErrorHandler(const RemoteErrorPtr& error) const {
  input::RootSend::instant(*root_, SectionCommand_::RemoteCommon{RemoteCommonInput::Error{error}});
}

void RemoteServiceBase::startGeneralRequest(std::string url, std::string method, RemoteDataFormat format,
                                            std::vector<platform::http::HttpHeader> headers, std::string data,
                                            std::function<void(const GeneralAnswer&)> success) const {
  platform::http::HttpRequest request;
  request.url = std::move(url);
  request.method = std::move(method);
  request.headers = std::move(headers);
  request.data = std::move(data);
  // The failure callable captures this, so the service must outlive the transfer. config_ must
  // point to a live configuration here, and root_ must be set by the time an error arrives.
  RemoteTransfers::startGeneralRequest(
      transfer_, std::move(request), format, std::move(success),
      [this](const RemoteErrorPtr& e) { defaultErrorHandler(e); }, note_, config_->connectionTotalTimeout);
}

}  // namespace vavuzav::context::remote
