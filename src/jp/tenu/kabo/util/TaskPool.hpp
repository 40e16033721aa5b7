#pragma once
// The idle need-task entries shared by every gear, so that making and
// disposing gears does not allocate them again and again. Single-threaded.
#include <vector>

#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/util/TaskQueue.hpp"

namespace jp::tenu::kabo::util {

class TaskPool {
 public:
  TaskPool() = default;
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;
  ~TaskPool();

  // The process-wide pool every gear uses.
  static TaskPool& shared();

  // Takes out the idle entry for the key that was released first, or makes
  // a new entry for the key. The caller owns it until it is released.
  TaskQueue* fetch(const core::EnumKey& key);
  // Clears the entry's links and puts it back, after the idle entries of
  // its key.
  void release(TaskQueue* entry);

 private:
  // Idle entries are kept per key (there are only a few keys), so a fetch
  // never walks past entries of other keys.
  struct Bucket {
    core::EnumKey key;
    TaskQueue* first = nullptr;
    TaskQueue* last = nullptr;
  };
  Bucket& bucketOf(const core::EnumKey& key);
  std::vector<Bucket> buckets_;
};

}  // namespace jp::tenu::kabo::util
