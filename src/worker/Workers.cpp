/*
 * Writes an image as plain text (program name, version and build digit on separate lines) and
 * recognises one by rebuilding that text for both builds and comparing all its bytes.
 */
#include "worker/Workers.hpp"

#include <string>
#include <string_view>

#include "worker/BackgroundWorker.hpp"

namespace worker {

namespace {

std::string descriptor(WorkerBuild build) {
  return std::string(BackgroundWorker::PROGRAM_NAME) + "\n" + std::string(BackgroundWorker::VERSION) + "\n" +
         (build == WorkerBuild::One ? "1" : "2");
}

lang::Bytes bytesOf(const std::string& text) { return lang::Bytes(text.begin(), text.end()); }

}  // namespace

lang::Bytes Workers::BackgroundWorker() { return image(WorkerBuild::Two); }

lang::Bytes Workers::image(WorkerBuild build) { return bytesOf(descriptor(build)); }

std::unique_ptr<platform::worker::WorkerProgram> Workers::loadProgram(const lang::Bytes& image) {
  for (WorkerBuild build : {WorkerBuild::One, WorkerBuild::Two}) {
    if (image == bytesOf(descriptor(build))) return std::make_unique<worker::BackgroundWorker>(build);
  }
  // One differing byte, such as another version, ends here, so callers must check for null.
  return nullptr;
}

}  // namespace worker
