// serialconv: reads a value tree from standard input and writes it to
// standard output in the other form, with the serializer's codecs and limits.
//   serialconv json-to-msgpack < entry.json > entry.msgpack
//   serialconv msgpack-to-json < entry.msgpack
// Standard input is read up to the serializer's input limit.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "ToolFiles.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

int main(int argc, char** argv) {
  if (!vavuzav::runStaticInitOrReport("serialconv")) return 1;
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "json-to-msgpack" && mode != "msgpack-to-json") {
    std::cerr << "usage: serialconv json-to-msgpack|msgpack-to-json < input > output\n";
    return 2;
  }
  return toolkit::runTool("serialconv", [&] {
    const vavuzav::registry::SerializerSettings limits;
    const std::string input = toolkit::readStandardInputBounded(limits.maxInputBytes);
    if (mode == "json-to-msgpack") {
      const auto bytes = vavuzav::registry::toMessagePack(vavuzav::registry::parseJson(input, limits));
      std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } else {
      const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
      std::cout << vavuzav::registry::toJson(vavuzav::registry::parseMessagePack(data, limits)) << '\n';
    }
    return 0;
  });
}
