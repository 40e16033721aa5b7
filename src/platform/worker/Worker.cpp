/*
 * Runs a program on its own thread and reports to the creator by polling. start launches run,
 * which builds the services, starts the program, raises running_ and stays in the loop until asked
 * to stop. poll turns that flag into a state change and delivers channel notices. state_ and the
 * listener lists have no lock: they belong to the creator's side.
 */
#include "platform/worker/Worker.hpp"

#include <iostream>
#include <utility>

#include "platform/http/CurlTransport.hpp"

namespace platform::worker {

namespace {

void traceToStandardError(const std::string& line) {
  // One mutex for the whole process keeps lines from several workers from mixing.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::clog << "[Worker] " << line << '\n';
}

std::string failureText(std::exception_ptr e) {
  try {
    std::rethrow_exception(std::move(e));
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Refers to objects local to run, so a program must not use it after run ends.
class ThreadContext final : public WorkerContext {
 public:
  ThreadContext(WorkerLoop& loop, http::HttpTransport& http, std::shared_ptr<file::FileSystem> files,
                SharedProperties& properties, std::function<void(const std::string&)> trace)
      : loop_(loop), http_(http), files_(std::move(files)), properties_(properties), trace_(std::move(trace)) {}

  WorkerLoop& loop() override { return loop_; }
  http::HttpTransport& http() override { return http_; }
  std::shared_ptr<file::FileSystem> files() override { return files_; }
  SharedProperties& properties() override { return properties_; }
  void trace(const std::string& line) override { trace_(line); }

 private:
  WorkerLoop& loop_;
  http::HttpTransport& http_;
  std::shared_ptr<file::FileSystem> files_;
  SharedProperties& properties_;
  std::function<void(const std::string&)> trace_;
};

}  // namespace

Worker::Worker(lang::Bytes image, bool withFileAccess, ProgramLoader loader, WorkerEnvironment environment)
    : image_(std::move(image)),
      withFileAccess_(withFileAccess),
      loader_(std::move(loader)),
      environment_(std::move(environment)) {
  // run calls the trace without testing it, so it has to be set here.
  if (!environment_.trace) environment_.trace = &traceToStandardError;
}

Worker::~Worker() { terminate(); }

std::shared_ptr<MessageChannel> Worker::createMessageChannel() {
  auto channel = MessageChannel::create();
  std::lock_guard lock(channelsMutex_);
  // Held weakly: the list serves only to close channels on terminate, not to keep them alive.
  channels_.push_back(channel);
  return channel;
}

void Worker::addStateListener(StateListener listener) { stateListeners_.push_back(std::move(listener)); }

void Worker::listen(std::shared_ptr<MessageChannel> channel, std::function<void()> onMessage) {
  listening_.push_back({std::move(channel), std::move(onMessage)});
}

void Worker::start() {
  // state_ stays New until poll sees the worker running, so the thread is tested too; otherwise a
  // second start could replace a live one.
  if (state_ != WorkerState::New || thread_.joinable()) return;
  thread_ = std::jthread([this](std::stop_token stop) { run(std::move(stop)); });
}

void Worker::terminate() {
  if (state_ == WorkerState::Terminated) return;
  state_ = WorkerState::Terminated;
  if (!thread_.joinable()) return;
  thread_.request_stop();
  {
    std::lock_guard lock(channelsMutex_);
    // Closing has to come before the join: a program blocked in send doesn't watch the stop token,
    // and the join would wait for it forever.
    for (auto& weak : channels_)
      if (auto c = weak.lock()) c->close();
  }
  thread_.join();
}

void Worker::poll() {
  if (state_ == WorkerState::Terminated) return;
  if (state_ == WorkerState::New && running_.load()) {
    state_ = WorkerState::Running;
    // A copy, since a listener may add another; the state is tested before each call because a
    // listener may also terminate the worker.
    auto listeners = stateListeners_;
    for (auto& l : listeners) {
      if (state_ != WorkerState::Running) return;
      l(WorkerState::Running);
    }
  }
  // Goes by index and copies the entry, because onMessage may call listen and make the vector
  // reallocate.
  for (std::size_t i = 0; i < listening_.size(); ++i) {
    auto l = listening_[i];
    for (std::size_t n = l.channel->takeNotices(); n > 0; --n) {
      if (state_ == WorkerState::Terminated) return;
      l.onMessage();
    }
  }
}

void Worker::run(std::stop_token stop) {
  const auto& trace = environment_.trace;
  // Declared before the transport and the storage, so it is destroyed after them.
  WorkerLoop loop;
  loop.setErrorHandler([&](std::exception_ptr e) { trace("uncaught error: " + failureText(std::move(e))); });
  std::unique_ptr<http::HttpTransport> transport;
  std::shared_ptr<file::FileSystem> files;
  std::unique_ptr<WorkerProgram> program;
  try {
    transport = environment_.http ? environment_.http() : std::make_unique<http::CurlTransport>();
    if (withFileAccess_ && environment_.files) files = environment_.files(loop.events());
    program = loader_ ? loader_(image_) : nullptr;
  } catch (...) {
    trace("worker failed to start: " + failureText(std::current_exception()));
    program.reset();
  }
  if (!program) return;  // nothing runs: the creator never hears of a running worker
  http::HttpTransport& http = *transport;
  // Reporting active transfers shortens the loop's wait from 100 ms to 1 ms, so they keep moving.
  loop.addPoller([&http] {
    http.poll();
    return http.activeCount() > 0;
  });
  ThreadContext context(loop, http, files, properties_, trace);
  try {
    program->start(context);
  } catch (...) {
    // A failed start is only traced: the loop still runs, and the creator still hears of a running
    // worker.
    trace("uncaught error: " + failureText(std::current_exception()));
  }
  running_.store(true);
  loop.run(stop);
  // The program goes first: its transfers and streams end while the
  // transport and the storage still exist.
  program.reset();
}

}  // namespace platform::worker
