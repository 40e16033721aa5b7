// A compressor kept between texts gives, for each text, the bytes a fresh
// compression gives: nothing of an earlier text (its dictionary, its length)
// carries into the next, also after a refused one.
#include "vavuzav/remote/util/TextCompressor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::remote::util {
namespace {

std::vector<std::uint8_t> bytesOf(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

TEST(TextCompressor, EachTextAsAFreshCompressionGivesIt) {
  std::string large;
  for (int i = 0; large.size() < 60000; ++i) large += "{\"questId\":" + std::to_string(100000 + i * 7) + "},";
  const std::vector<std::string> texts = {large, "{\"version\":20}", "", large.substr(0, 30000) + "日本語",
                                          std::string(CompressUtil::MAX_TEXT_BYTES, 'x'), "{\"version\":20}"};
  TextCompressor compressor;
  for (const auto& text : texts) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(bytesOf(compressor.compress(text)), CompressUtil::compressString(text));
  }
  EXPECT_THROW(compressor.compress(std::string(CompressUtil::MAX_TEXT_BYTES + 1, 'x')), lang::TextError);
  EXPECT_EQ(bytesOf(compressor.compress(large)), CompressUtil::compressString(large));
}

}  // namespace
}  // namespace vavuzav::remote::util
