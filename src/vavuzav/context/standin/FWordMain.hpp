#pragma once
// The publisher's word filter, in place of its SDK, which this machine
// lacks: every section tree initialises it once with its file reader, from
// which the real filter reads its word lists. It filters nothing; it keeps
// the reader of the newest tree (weakly: the reader goes with its tree)
// and counts the initialisations.
#include <memory>
#include <string_view>

namespace vavuzav::asset::file {
class FileReader;
}

namespace vavuzav::context::standin {

class FWordMain {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.FWordMain";

  static void Init(const std::shared_ptr<asset::file::FileReader>& fileReader) {
    fileReader_ = fileReader;
    ++initCount_;
  }
  // Null before the first Init and once that tree's reader has gone.
  static std::shared_ptr<asset::file::FileReader> fileReader() { return fileReader_.lock(); }
  static int initCount() noexcept { return initCount_; }

 private:
  static inline std::weak_ptr<asset::file::FileReader> fileReader_;
  static inline int initCount_ = 0;
};

}  // namespace vavuzav::context::standin
