#pragma once
// Fetches the file lists of one directory from every asset directory at
// once and merges them: a list is the server's JSON array of entries, each
// an object naming one file in its text member `name`; the merged map (an
// object, file name to entry) keeps each name once, an entry of a list that
// answers later replacing the earlier one in place. A directory whose list
// answers 403 or 404 counts as empty; completion comes once every list has
// answered, at once when there are no paths. A list that is not JSON, not
// an array, or holds an entry without a text name raises from the event.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::file {

class IntermediateDownloadFileListsLoader : public std::enable_shared_from_this<IntermediateDownloadFileListsLoader> {
 public:
  using Map = std::shared_ptr<const registry::ValueTree>;

  static std::shared_ptr<IntermediateDownloadFileListsLoader> start(std::shared_ptr<IntermediateDownloadTransport> transport,
                                                                    const std::vector<std::string>& paths,
                                                                    std::function<void(Map)> completeHandler);
  // The bytes as JSON text, checked to be a file list.
  static registry::ValueTree convert(const std::string& location, std::vector<std::uint8_t>& bytes);

 private:
  IntermediateDownloadFileListsLoader() = default;
  void loadedHandler(const registry::ValueTree& list);
  void countComplete();

  std::size_t restCount_ = 0;
  registry::ValueTree map_ = registry::ValueTree::object();
  std::unordered_map<std::string, std::size_t> places_;
  std::function<void(Map)> completeHandler_;
};

}  // namespace vavuzav::asset::file
