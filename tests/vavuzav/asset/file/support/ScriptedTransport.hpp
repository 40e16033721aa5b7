#pragma once
// An HTTP fetch for read kind 3 that answers from a table, later: answers
// are queued and delivered by deliver(), as the HTTP client's events would be.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/asset/file/IntermediateDownloadTransport.hpp"

namespace vztest::assetfile {

class ScriptedTransport final : public vavuzav::asset::file::IntermediateDownloadTransport {
 public:
  using Failure = vavuzav::asset::file::IntermediateDownloadFailure;
  struct Answer {
    int status = 200;
    std::string body;
  };
  std::map<std::string, Answer> answers;  // by URL; anything else is a 404
  std::vector<std::string> requested;

  void get(const std::string& url, std::function<void(std::vector<std::uint8_t>)> success,
           std::function<void(const Failure&)> failure) override {
    requested.push_back(url);
    const auto it = answers.find(url);
    const Answer a = it == answers.end() ? Answer{404, ""} : it->second;
    queue_.push_back([a, success, failure] {
      if (a.status == 200) return success(std::vector<std::uint8_t>(a.body.begin(), a.body.end()));
      failure(Failure{Failure::Kind::HttpStatusError, a.status, "H" + std::to_string(a.status), "HTTP status"});
    });
  }
  // Delivers what is queued, answers queued meanwhile included.
  void deliver() {
    while (!queue_.empty()) {
      auto f = std::move(queue_.front());
      queue_.pop_front();
      f();
    }
  }

 private:
  std::deque<std::function<void()>> queue_;
};

}  // namespace vztest::assetfile
