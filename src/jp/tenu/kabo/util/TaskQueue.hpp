#pragma once
// One need-task entry of a gear: the key and its neighbours in the gear's
// list of pending need tasks (or in the pool of idle entries).
#include "jp/tenu/kabo/core/EnumKey.hpp"

namespace jp::tenu::kabo::util {

struct TaskQueue {
  core::EnumKey key;
  TaskQueue* prev = nullptr;
  TaskQueue* next = nullptr;
};

}  // namespace jp::tenu::kabo::util
