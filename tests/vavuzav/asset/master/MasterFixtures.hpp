#pragma once
// Master files made by the encoder for the reader's tests, and a file
// reader over in-memory files that answers at once or when told.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/master/MasterBinarySlice.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"

namespace vztest {

using Bytes = std::vector<std::uint8_t>;

inline vavuzav::asset::master::MasterBinarySlice wholeFile(const Bytes& bytes, std::string debugInfo = "/t.orderedmap") {
  auto in = vavuzav::asset::master::SeekableDataInput::fromBytes(bytes);
  return {in, 0, static_cast<lang::Int>(bytes.size()), std::move(debugInfo)};
}

// A keyed node of the given keys, each over a one-row leaf holding the key.
inline vavuzav::asset::master::MasterNode keysNode(const std::vector<std::string>& keys) {
  auto n = vavuzav::asset::master::MasterNode::keyed();
  for (const auto& k : keys) n.add(k, vavuzav::asset::master::MasterNode::leaf({{k}}));
  return n;
}

class FakeMasterFileReader final : public vavuzav::asset::master::MasterFileReader {
 public:
  std::map<std::string, Bytes> files;  // by logical name, "master/..." with the extension
  bool deferred = false;                // answer only when flush() is called
  std::vector<std::string> opened;

  void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) override {
    std::string name = path + extension;
    // The double slash of "master" + "/" + "/part" is reduced.
    for (std::size_t k; (k = name.find("//")) != std::string::npos;) name.erase(k, 1);
    opened.push_back(name);
    auto answer = [this, name, handler] {
      auto it = files.find(name);
      if (it == files.end()) return handler(std::nullopt);
      Bytes b = it->second;
      handler(vavuzav::asset::master::MasterStreamGetter{
          [b] { return vavuzav::asset::master::SeekableDataInput::fromBytes(b); }, name});
    };
    if (deferred) {
      pending.push_back(answer);
    } else {
      answer();
    }
  }
  void readDataFile(const std::string&, const std::string&, DataHandler) override {}
  void flush() {
    auto p = std::move(pending);
    pending.clear();
    for (auto& f : p) f();
  }
  std::vector<std::function<void()>> pending;
};

}  // namespace vztest
