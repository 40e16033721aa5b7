#pragma once
// What travels between a program and its background worker: a text, an
// array of texts, or a shareable byte array. Texts and arrays are copies;
// a shareable byte array is one buffer that both threads see (the sender
// hands it over and must not touch it while the receiver works on it).
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "lang/Bytes.hpp"

namespace platform::worker {

using SharedBytes = std::shared_ptr<lang::Bytes>;

// Moves the bytes into a new shareable buffer; `bytes` is empty afterwards.
inline SharedBytes shareBytes(lang::Bytes& bytes) {
  auto shared = std::make_shared<lang::Bytes>();
  shared->swap(bytes);
  return shared;
}

using WorkerMessage = std::variant<std::string, std::vector<std::string>, SharedBytes>;

}  // namespace platform::worker
