/*
 * Keeps idle entries in one linked list per key: release appends at the tail and fetch takes from
 * the head. The pool deletes only the entries idle in it when it is destroyed.
 */
#include "jp/tenu/kabo/util/TaskPool.hpp"

namespace jp::tenu::kabo::util {

TaskPool::~TaskPool() {
  for (Bucket& b : buckets_) {
    TaskQueue* e = b.first;
    while (e != nullptr) {
      // Read before the delete, which destroys the link too.
      TaskQueue* next = e->next;
      delete e;
      e = next;
    }
  }
}

TaskPool& TaskPool::shared() {
  // Never destroyed: gears released during program exit still return
  // their entries to it.
  static TaskPool* pool = new TaskPool();
  return *pool;
}

TaskPool::Bucket& TaskPool::bucketOf(const core::EnumKey& key) {
  for (Bucket& b : buckets_) {
    if (b.key == key) return b;
  }
  // This may move the buckets, so a reference from an earlier call must not be used after it.
  buckets_.push_back(Bucket{key});
  return buckets_.back();
}

TaskQueue* TaskPool::fetch(const core::EnumKey& key) {
  for (Bucket& b : buckets_) {
    if (b.key == key && b.first != nullptr) {
      TaskQueue* e = b.first;
      b.first = e->next;
      if (b.first != nullptr) b.first->prev = nullptr;
      else b.last = nullptr;
      // prev needs no reset, as the head entry has none.
      e->next = nullptr;
      return e;
    }
  }
  return new TaskQueue{key, nullptr, nullptr};
}

void TaskPool::release(TaskQueue* entry) {
  Bucket& b = bucketOf(entry->key);
  entry->next = nullptr;
  entry->prev = b.last;
  if (b.last != nullptr) b.last->next = entry;
  else b.first = entry;
  b.last = entry;
}

}  // namespace jp::tenu::kabo::util
