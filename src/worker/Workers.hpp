#pragma once
// The worker program's images, which the main program carries, and the
// closed table that turns an image into the program it names. An image is
// a small descriptor: the program's name, its version and its build.
//
// The one image the drivers take by default is build two, the only build
// WorkerDecode and WorkerDemo can run (they take no image of their
// caller); WorkerResourceLoader is handed the build-one image.
#include <memory>

#include "lang/Bytes.hpp"
#include "platform/worker/WorkerProgram.hpp"
#include "worker/WorkerBuild.hpp"

namespace worker {

class Workers {
 public:
  // A new copy of the default image at every call.
  static lang::Bytes BackgroundWorker();
  static lang::Bytes image(WorkerBuild build);
  // The program of an image; none for bytes that name no build.
  static std::unique_ptr<platform::worker::WorkerProgram> loadProgram(const lang::Bytes& image);
};

}  // namespace worker
