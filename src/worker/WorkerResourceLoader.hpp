#pragma once
// The main side of a build-one worker: it creates the worker (with the main
// program's access to files), sends it one command at a time and hands the
// results to its callbacks. `poll`, called once per frame on the main
// thread, delivers the running report (`onReady` with the loader's id) and
// the results; nothing is delivered from the worker's thread.
//
// Busy is one flag: `sendLoad` and `sendUnZip` set it, the next result of
// any kind clears it. The worker has no configuration, so the loader
// refuses a URL that does not begin with "https:" when told the
// configuration is strict (ClientError 5120), as every request of the
// client does.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "jp/tenu/util/Note.hpp"
#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/Worker.hpp"
#include "platform/worker/WorkerEnvironment.hpp"

namespace worker {

class WorkerResourceLoader {
 public:
  using ReadyCallback = std::function<void(lang::Int id)>;
  using CompleteCallback = std::function<void(const std::string& url)>;
  using ErrorCallback = std::function<void(const std::string& url, const std::string& message)>;

  struct Wiring {
    platform::worker::WorkerEnvironment environment;
    // The configuration's isStrictRemote.
    bool strictRemote = true;
  };

  WorkerResourceLoader(lang::Int id, ReadyCallback onReady, CompleteCallback onComplete, ErrorCallback onError,
                       Wiring wiring);
  ~WorkerResourceLoader();
  WorkerResourceLoader(const WorkerResourceLoader&) = delete;
  WorkerResourceLoader& operator=(const WorkerResourceLoader&) = delete;

  // From the given image, else from Workers' default one.
  void createWorker(std::optional<lang::Bytes> image = std::nullopt);
  void sendLoad(const std::string& url, const std::string& localPath);
  // The bytes move to the worker: `bytes` is empty afterwards.
  void sendUnZip(lang::Bytes& bytes, const std::string& url, const std::string& localPath);
  void sendTest(const std::string& ignored1, const std::string& ignored2);
  bool isReady() const noexcept { return isReady_; }
  bool isBusy() const noexcept { return isBusy_; }
  void dispose();
  void poll();

 private:
  void send(std::vector<std::string> command);
  void onResult();

  lang::Int id_;
  ReadyCallback onReady_;
  CompleteCallback onComplete_;
  ErrorCallback onError_;
  Wiring wiring_;
  std::shared_ptr<platform::worker::Worker> worker_;
  std::shared_ptr<platform::worker::MessageChannel> commandChannel_;
  std::shared_ptr<platform::worker::MessageChannel> resultChannel_;
  bool isReady_ = false;
  bool isBusy_ = false;
  bool disposed_ = false;
  jp::tenu::util::Note note_;
};

}  // namespace worker
