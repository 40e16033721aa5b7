// serialconv: reads a value tree from standard input and writes it to
// standard output in the other form, with the serializer's codecs and limits.
//   serialconv json-to-msgpack < entry.json > entry.msgpack
//   serialconv msgpack-to-json < entry.msgpack
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

int main(int argc, char** argv) {
  if (!vavuzav::runStaticInitOrReport("serialconv")) return 1;
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "json-to-msgpack" && mode != "msgpack-to-json") {
    std::cerr << "usage: serialconv json-to-msgpack|msgpack-to-json < input > output\n";
    return 2;
  }
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  try {
    if (mode == "json-to-msgpack") {
      const auto bytes = vavuzav::registry::toMessagePack(vavuzav::registry::parseJson(input));
      std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } else {
      const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
      std::cout << vavuzav::registry::toJson(vavuzav::registry::parseMessagePack(data)) << '\n';
    }
  } catch (const vavuzav::registry::SerialError& e) {
    std::cerr << "serialconv: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
