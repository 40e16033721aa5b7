#include "worker/Workers.hpp"

#include <string>
#include <string_view>

#include "worker/BackgroundWorker.hpp"

namespace worker {

namespace {

// Appended in place: g++ 12 reports a false out-of-bounds copy in a chain
// of operator+ over temporaries when the standard headers come precompiled.
std::string descriptor(WorkerBuild build) {
  std::string text(BackgroundWorker::PROGRAM_NAME);
  text += '\n';
  text += BackgroundWorker::VERSION;
  text += '\n';
  text += build == WorkerBuild::One ? "1" : "2";
  return text;
}

lang::Bytes bytesOf(const std::string& text) { return lang::Bytes(text.begin(), text.end()); }

}  // namespace

lang::Bytes Workers::BackgroundWorker() { return image(WorkerBuild::Two); }

lang::Bytes Workers::image(WorkerBuild build) { return bytesOf(descriptor(build)); }

std::unique_ptr<platform::worker::WorkerProgram> Workers::loadProgram(const lang::Bytes& image) {
  for (WorkerBuild build : {WorkerBuild::One, WorkerBuild::Two}) {
    if (image == bytesOf(descriptor(build))) return std::make_unique<worker::BackgroundWorker>(build);
  }
  return nullptr;
}

}  // namespace worker
