#pragma once
// What the logic caches and containers need of the asset file reader:
// master tables and data files (MasterFileReader), timelines and movie
// layouts read into their animation sources, remote file lists, the
// existence tests, synchronous data reads, the read kind and the start-up
// preparation. FileReaderForLogic gives it over the asset file reader; tests
// give it over files in memory.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"

namespace velmiro::timeline {
class PlayheadTimeline;
}
namespace velmiro::animation::parts {
class MovieAnimationSource;
}

namespace vavuzav::asset::logic {

class LogicFileReader : public master::MasterFileReader {
 public:
  using FileListHandler = std::function<void(std::shared_ptr<const registry::ValueTree>)>;
  using Timeline = std::shared_ptr<velmiro::timeline::PlayheadTimeline>;
  using Movie = std::shared_ptr<const velmiro::animation::parts::MovieAnimationSource>;

  // The timeline of path + ".timeline".
  virtual void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) = 0;
  // The movie layout of path + ".movie".
  virtual void readMovie(const std::string& path, std::function<void(Movie)> complete) = 0;

  // The merged file list of one directory on the development server: an
  // object from file name to entry.
  virtual void readIntermediateDownloadFileList(const std::string& path, FileListHandler complete) = 0;
  virtual bool existsAssetFile(std::string_view path, std::string_view extension) = 0;
  virtual bool existsImageFile(std::string_view path) = 0;
  virtual std::shared_ptr<const registry::ValueTree> readDataFileSync(std::string_view path,
                                                                      std::string_view extension) = 0;
  virtual lang::Int readKind() const = 0;
  virtual void initialize() = 0;
};

}  // namespace vavuzav::asset::logic
