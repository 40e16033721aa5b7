#pragma once
// The background worker program, in both builds. It takes its two channels
// from the shared properties when it starts, then takes one command per
// message notice from "incomingCommandChannel" and answers on
// "resultChannel":
//   build one: ["load", url, dir] downloads and unpacks (ResourcePreloader),
//     ["unzip", name, dir] unpacks the archive in "zipbytes" (ZipExtrator),
//     ["testwrite"] writes "dummy/testwrite.txt" in the storage directory;
//     each answers ["1", name] or ["0", name, message] ("test" is the name
//     of the test write, answered once its file is closed or has failed);
//   build two: ["decode", "true"] decodes "decode_text", ["decode", x, t]
//     decodes t, and answers with the bytes as a shareable byte array.
// A message that is not an array, and a command the build does not know,
// get no answer. Work started by a command goes on while further commands
// are taken.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Bytes.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/WorkerProgram.hpp"
#include "update/ExtratInfo.hpp"
#include "update/ResourcePreloader.hpp"
#include "update/UpdaterServices.hpp"
#include "update/ZipExtrator.hpp"
#include "worker/WorkerBuild.hpp"

namespace worker {

class BackgroundWorker final : public platform::worker::WorkerProgram {
 public:
  static constexpr std::string_view PROGRAM_NAME = "BackgroundWorker";
  static constexpr std::string_view VERSION = "0.0.0";
  static constexpr std::string_view INCOMING_COMMAND_CHANNEL = "incomingCommandChannel";
  static constexpr std::string_view RESULT_CHANNEL = "resultChannel";
  static constexpr std::string_view ZIP_BYTES = "zipbytes";
  static constexpr std::string_view DECODE_TEXT = "decode_text";
  static constexpr std::string_view TEST_WRITE_FILE = "dummy/testwrite.txt";

  explicit BackgroundWorker(WorkerBuild build) : build_(build) {}
  ~BackgroundWorker() override;

  void start(platform::worker::WorkerContext& context) override;
  WorkerBuild build() const noexcept { return build_; }

  // Pairs of characters to bytes: each character's lowest four bits, plus 9
  // when its bit 6 is set ("0"-"9" 0-9, "A"-"F" and "a"-"f" 10-15), the
  // first of a pair the high half. A last character without a partner is
  // dropped; nothing is validated. Characters are UTF-16 code units.
  static lang::Bytes convertOfHex(std::string_view text);

 private:
  void handleCommandMessage();
  void handleBuildOne(const std::vector<std::string>& command);
  void handleBuildTwo(const std::vector<std::string>& command);
  void load(const std::string& url, const std::string& localPath);
  void unzip(const std::string& url, const std::string& localPath);
  void testWriteLocalFile();
  void decodeText(const std::vector<std::string>& command);
  void sendSuccess(const std::string& url);
  void sendFailure(const std::string& url, const std::string& message);
  void send(platform::worker::WorkerMessage message);
  void trace(const std::string& line);
  void sweepLater();

  WorkerBuild build_;
  platform::worker::WorkerContext* context_ = nullptr;
  std::shared_ptr<platform::worker::MessageChannel> commands_;
  std::shared_ptr<platform::worker::MessageChannel> results_;
  update::UpdaterServices services_;
  std::vector<std::unique_ptr<update::ResourcePreloader>> loads_;
  std::vector<std::unique_ptr<update::ZipExtrator>> unzips_;
  std::vector<std::shared_ptr<update::ExtratInfo>> testWrites_;
  bool sweepPosted_ = false;
};

}  // namespace worker
