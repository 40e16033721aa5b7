#pragma once
// One API request as the services queue it: where it goes, its body (a
// record; the queue adds api_count and viewer_id), its three handlers, how
// it names the player and how it takes part in the access counter, and
// extra headers appended in their order.
//
// accessCountMode: 0 no api_count, counter unchanged; 1 no api_count,
// counter set to 1 on success; 2 api_count = the counter when the attempt is
// built, counter + 1 on success.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "platform/http/HttpRequest.hpp"
#include "vavuzav/context/remote/PlayerIdMode.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {

struct RequestSetting {
  std::string basePath;
  std::string endPoint;
  registry::ValueTree body = registry::ValueTree::object();
  std::function<void(const ResponseData&)> successHandler;
  std::function<void(const RemoteErrorPtr&)> errorHandler;
  std::function<void()> cancelHandler;
  PlayerIdMode playerIdMode = PlayerIdMode::None{};
  lang::Int accessCountMode = 0;
  std::vector<platform::http::HttpHeader> headers;

  std::string url() const { return basePath + "/" + endPoint; }
};

using RequestSettingPtr = std::shared_ptr<RequestSetting>;

}  // namespace vavuzav::context::remote
