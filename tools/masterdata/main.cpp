// masterdata: looks into master files and makes them.
//
//   masterdata dump FILE.orderedmap          the node tree: keys, leaves and row counts
//   masterdata rows FILE.orderedmap [KEY...] the rows below the keys, as CSV, each row
//                                            preceded by the keys that lead to it
//   masterdata pack SRC OUT [--crlf]         every SRC/**/NAME.csv to OUT/**/NAME.orderedmap
//                                            (or one .csv file to one .orderedmap file)
//
// A file does not record the kind of its nodes; the tool reads a node as a
// keyed node when its index block reads, else as a leaf, down to
// kMaxDepth levels. A walk reads no more bytes than the file holds
// (MasterWalkBudget): children that point at one node again and again end
// it with an error instead of expanding a small file without end. Sources for pack follow MasterSourcePacker.hpp: a row
// of column names, "#" marking key columns. Inputs are read up to
// kMaxInputBytes; outputs are renamed into place once written whole
// (toolkit), and an output that names its source is refused.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ToolFiles.hpp"
#include "vavuzav/asset/master/MasterBinarySlice.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace fs = std::filesystem;
using namespace vavuzav::asset::master;

namespace {

constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;
// Deeper than any table's keys; the walks below recurse once per level.
constexpr int kMaxDepth = 256;

std::vector<std::uint8_t> readFile(const fs::path& p) {
  const std::string text = toolkit::readFileBounded(p, kMaxInputBytes);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

void checkDepth(int depth) {
  if (depth > kMaxDepth) throw std::runtime_error("keyed nodes nested deeper than " + std::to_string(kMaxDepth));
}

MasterBinarySlice open(const fs::path& p) {
  auto bytes = readFile(p);
  auto size = static_cast<lang::Int>(bytes.size());
  return MasterBinarySlice{SeekableDataInput::fromBytes(std::move(bytes)), 0, size, p.string()};
}

std::optional<KeyedIndex> asKeyed(const MasterBinarySlice& s) {
  try {
    return s.readIndex();
  } catch (const vavuzav::error::ClientError&) {
    // A spent walk is not a leaf.
    if (s.budget && s.budget->exhausted()) throw;
    return std::nullopt;
  }
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

void dump(const MasterBinarySlice& s, int depth, std::ostream& out) {
  checkDepth(depth);
  std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
  if (auto index = asKeyed(s)) {
    out << pad << "keyed node, " << index->children.size() << " keys (" << s.length << " bytes)\n";
    for (const auto& c : index->children) {
      out << pad << "  " << quoted(c.keyText) << ":\n";
      dump(s.child(*index, c), depth + 2, out);
    }
    return;
  }
  Table t = s.getTable();
  out << pad << "leaf, " << t.size() << (t.size() == 1 ? " row" : " rows") << " (" << s.length << " bytes)";
  if (!t.empty()) out << ": " << writeCsv({t.front()}).substr(0, 60);
  if (t.empty() || writeCsv({t.front()}).size() <= 60) {
    out << (t.empty() ? "\n" : "");
  } else {
    out << "...\n";
  }
}

void rows(const MasterBinarySlice& s, std::vector<std::string>& prefix, std::ostream& out) {
  checkDepth(static_cast<int>(prefix.size()));
  if (auto index = asKeyed(s)) {
    for (const auto& c : index->children) {
      prefix.emplace_back(c.keyText);
      rows(s.child(*index, c), prefix, out);
      prefix.pop_back();
    }
    return;
  }
  for (const auto& r : s.getTable()) {
    Row line = prefix;
    line.insert(line.end(), r.begin(), r.end());
    out << writeCsv({line});
  }
}

int packOne(const fs::path& src, const fs::path& dst, std::string_view rowEnd) {
  toolkit::refuseOutputOverInput(dst, src);
  auto bytes = readFile(src);
  MasterNode node = packCsvSource(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rowEnd);
  const std::vector<std::uint8_t> file = encodeMasterFile(node);
  toolkit::writeFileReplacing(dst, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  std::cout << src.string() << " -> " << dst.string() << "\n";
  return 1;
}

int usage() {
  std::cerr << "usage: masterdata dump FILE | rows FILE [KEY...] | pack SRC OUT [--crlf]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return usage();
  return toolkit::runTool("masterdata", [&] {
    const std::string& cmd = args[0];
    if (cmd == "dump") {
      auto s = open(args[1]);
      std::cout << args[1] << "\n";
      dump(s, 1, std::cout);
    } else if (cmd == "rows") {
      auto s = open(args[1]);
      std::vector<std::string> prefix;
      for (std::size_t i = 2; i < args.size(); ++i) {
        auto index = asKeyed(s);
        if (!index) throw std::runtime_error("a leaf has no key " + args[i]);
        bool found = false;
        for (const auto& c : index->children) {
          if (c.keyText == args[i]) {
            s = s.child(*index, c);
            found = true;
            break;
          }
        }
        if (!found) throw std::runtime_error("no key " + args[i]);
        prefix.push_back(args[i]);
      }
      rows(s, prefix, std::cout);
    } else if (cmd == "pack") {
      if (args.size() < 3) return usage();
      std::string_view rowEnd = args.size() > 3 && args[3] == "--crlf" ? "\r\n" : "\n";
      fs::path src = args[1], dst = args[2];
      int count = 0;
      if (!fs::is_directory(src)) {
        count += packOne(src, dst, rowEnd);
      } else {
        for (const auto& e : fs::recursive_directory_iterator(src)) {
          if (!e.is_regular_file() || e.path().extension() != ".csv") continue;
          fs::path rel = fs::relative(e.path(), src);
          count += packOne(e.path(), dst / rel.replace_extension(".orderedmap"), rowEnd);
        }
      }
      std::cout << count << " files packed\n";
    } else {
      return usage();
    }
    return 0;
  });
}
