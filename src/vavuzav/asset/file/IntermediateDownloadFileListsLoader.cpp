/*
 * Starts one files loader per path and merges the lists they bring into a single map. The
 * callbacks of each loader hold this object, so it lives on without its creator keeping it. A path
 * counts down through loadedHandler() when its list arrived, or directly when the file was
 * missing; the step that reaches zero hands the map over.
 */
#include "vavuzav/asset/file/IntermediateDownloadFileListsLoader.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::asset::file {

std::shared_ptr<IntermediateDownloadFileListsLoader> IntermediateDownloadFileListsLoader::start(
    std::shared_ptr<IntermediateDownloadTransport> transport, const std::vector<std::string>& paths,
    std::function<void(Map)> completeHandler) {
  std::shared_ptr<IntermediateDownloadFileListsLoader> lists(new IntermediateDownloadFileListsLoader());
  lists->completeHandler_ = std::move(completeHandler);
  // One more than the lists, released below, so that completion cannot come
  // while the loaders are still being started.
  lists->restCount_ = paths.size() + 1;
  for (const std::string& path : paths) {
    // The loader gets a single candidate, so a missing list runs its failure handler straight away
    // and still counts as answered.
    IntermediateDownloadFilesLoader::start(
        transport, {path},
        [lists](const std::string& location, std::vector<std::uint8_t>& bytes) -> std::function<void()> {
          // Checked before anything is merged, so a malformed list raises without leaving part of
          // itself in the map.
          auto list = std::make_shared<registry::ValueTree>(convert(location, bytes));
          return [lists, list] { lists->loadedHandler(*list); };
        },
        [lists] { lists->countComplete(); });
  }
  // With three paths the count starts at 4, the answers bring it to 1 and this call to 0 if they
  // are all in. With no paths it goes from 1 to 0 here, before start() returns.
  lists->countComplete();
  return lists;
}

registry::ValueTree IntermediateDownloadFileListsLoader::convert(const std::string& location,
                                                                 std::vector<std::uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  bytes.clear();
  registry::ValueTree list = registry::parseJson(text);
  if (list.kind() != registry::NodeKind::Array) throw lang::TextError("file list is not an array: " + location);
  // loadedHandler() reads each name without testing it and relies on this check.
  for (const registry::ValueTree& entry : list.asArray()) {
    const registry::ValueTree* name = entry.member("name");
    if (name == nullptr || name->kind() != registry::NodeKind::Text) {
      throw lang::TextError("file list entry without a name: " + location);
    }
  }
  return list;
}

void IntermediateDownloadFileListsLoader::loadedHandler(const registry::ValueTree& list) {
  auto& members = map_.asObject();
  for (const registry::ValueTree& entry : list.asArray()) {
    const std::string& name = entry.member("name")->asText();
    // For a new name the stored place is the index the entry is about to take. Lists [a, b] then
    // [b, c] give a 0, b 1 and c 2, with b's entry replaced at 1.
    const auto [it, fresh] = places_.try_emplace(name, members.size());
    if (fresh) {
      members.emplace_back(name, entry);
    } else {
      members[it->second].second = entry;
    }
  }
  countComplete();
}

void IntermediateDownloadFileListsLoader::countComplete() {
  if (--restCount_ != 0) return;
  // Moved into a local, so that what the handler captured is released once it has run.
  auto done = std::move(completeHandler_);
  if (done) done(std::make_shared<const registry::ValueTree>(std::move(map_)));
}

}  // namespace vavuzav::asset::file
