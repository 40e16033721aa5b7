#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>

#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::data::attention::key {

namespace {

// The two digits of 0..99, for writing a six-digit draw by pairs: a key is
// made at every invitation check.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

}  // namespace

AttentionKey AttentionKeyGenerator::generate(random::RandomNumberGenerator& random) {
  const lang::Int drawn = random.randomRange(RANDOM_NUMBER_MIN, RANDOM_NUMBER_MAX);
  // One allocation and one copy for the key (it is past a short string's
  // room): the prefix and the digits are put together here first.
  char text[PREFIX.size() + 24];
  PREFIX.copy(text, PREFIX.size());
  const char* end;
  if (drawn >= 100000 && drawn <= 999999) {
    // Six digits, as std::to_chars writes them.
    const auto value = static_cast<unsigned>(drawn);
    char* const at = text + PREFIX.size();
    std::memcpy(at, kDigitPairs + 2 * (value / 10000), 2);
    std::memcpy(at + 2, kDigitPairs + 2 * (value / 100 % 100), 2);
    std::memcpy(at + 4, kDigitPairs + 2 * (value % 100), 2);
    end = at + 6;
  } else {
    // Only a generator answering outside the range it was asked for.
    end = std::to_chars(text + PREFIX.size(), text + sizeof text, drawn).ptr;
  }
  return AttentionKey{std::string(text, static_cast<std::size_t>(end - text))};
}

}  // namespace vavuzav::common::data::attention::key
