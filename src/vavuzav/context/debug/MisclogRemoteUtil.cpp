/*
 * Builds the upload request from a record and hands it to the general transfer code. register_
 * calls request for the finished message, validates it, and then either reports the missing
 * network itself or passes both callables on to the transfer. The request depends only on the
 * record, the device and build constants, so it can be built and inspected without sending.
 */
#include "vavuzav/context/debug/MisclogRemoteUtil.hpp"

#include <utility>
#include <variant>

#include "lang/NumberText.hpp"
#include "platform/http/UrlVariables.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

namespace vavuzav::context::debug {

namespace {

using remote::RemoteUtil;

}  // namespace

platform::http::HttpRequest MisclogRemoteUtil::request(remote::DeviceHeaderSource& device,
                                                       const MisclogRecord& record) {
  platform::http::UrlVariables form;
  if (record.category.isSome()) form.emplace_back("category", record.category.get());
  // The field name keeps the array index, so gaps stay visible: with only entries 0 and 3 set, the
  // form holds bigint_0 and bigint_3.
  for (std::size_t i = 0; i < record.bigint.size(); ++i)
    if (record.bigint[i].isSome())
      form.emplace_back("bigint_" + std::to_string(i), lang::intToText(record.bigint[i].get()));
  for (std::size_t i = 0; i < record.varchar.size(); ++i)
    if (record.varchar[i].isSome()) form.emplace_back("varchar_" + std::to_string(i), record.varchar[i].get());
  if (record.text_0.isSome()) form.emplace_back("text_0", record.text_0.get());
  // Read once for two uses: alone in the form, and followed by the system's name in the
  // DEVICE_NAME header.
  const std::string deviceName = RemoteUtil::getDeviceName(device);
  form.emplace_back("device_name", deviceName);
  form.emplace_back("client_create_time", macro::BuildInfo::get_buildTime().getOr(std::string()));

  platform::http::HttpRequest r;
  r.method = "POST";
  r.url = config::kind::ApiServerKindTools::getServerBasePath(config::kind::ApiServerKind::Dev1{}) +
          std::string(kEntryPath);
  r.headers = {{"DEVICE", lang::intToText(RemoteUtil::kDeviceKind)},
               {"APP_VER", AppInfo::VERSION},
               {"DEVICE_NAME", deviceName + " " + RemoteUtil::getOsName(device)},
               {"Content-Type", std::string(kFormType)}};
  r.data = platform::http::encodeUrlVariables(form);
  return r;
}

void MisclogRemoteUtil::register_(const MisclogChannel& channel, bool strictRemote, const MisclogRecord& record,
                                  Success success, Failure failure, jp::tenu::util::Note* logger,
                                  lang::Int timeoutMilSec) {
  // A named local, so that the reference passed to request stays valid when the channel has no
  // device.
  remote::NoDeviceHeaderSource noDevice;
  auto r = request(channel.device ? *channel.device : static_cast<remote::DeviceHeaderSource&>(noDevice), record);
  // Comes before the network check, so a refused address shows up even on a machine that cannot
  // send.
  RemoteUtil::validateRequest(r, strictRemote);
  if (channel.transport == nullptr || channel.clock == nullptr) {
    // A machine without a network: the upload fails as a connection would.
    failure(remote::RemoteError::make(remote::RemoteErrorKind::IoError{-1, "no network"}, r.url));
    return;
  }
  const remote::RemoteTransfer transfer{channel.transport, channel.clock.get(), strictRemote};
  remote::RemoteTransfers::startGeneralRequest(
      transfer, std::move(r), remote::RemoteDataFormat::JsonData,
      [success = std::move(success)](const remote::GeneralAnswer& answer) {
        // The get relies on JsonData being requested above; another format would need another
        // alternative.
        success(std::get<registry::ValueTree>(answer));
      },
      std::move(failure), logger, timeoutMilSec);
}

}  // namespace vavuzav::context::debug
