// The stored log's framing: what is written reads back entry for entry,
// and a cut or damaged text yields only sound entries, stopping at the
// defect with the defective entry named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"
#include "vavuzav/context/reproduce/ReproduceLogReader.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace {

using vavuzav::context::reproduce::FileReproduceLogSink;
using vavuzav::context::reproduce::ReproduceLogDefect;
using vavuzav::context::reproduce::ReproduceLogDefectKind;
using vavuzav::context::reproduce::ReproduceLogFormat;
using vavuzav::context::reproduce::ReproduceLogReader;
using vavuzav::context::reproduce::ReproduceLogWriter;
using vavuzav::context::reproduce::StringReproduceLogSink;

const std::vector<std::string> kPayloads = {
    R"({"f":0,"k":[2,{}],"p":0})",
    R"({"f":3,"k":[0,{"c":[121,[0,1.5]],"i":-1}],"p":1})",
    R"({"text":"发生意想不到的错误 ログ"})",
    std::string(3000, 'x'),
    R"([1,2,3])",
};

std::string writeAll(const std::vector<std::string>& payloads) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.begin();
  for (const auto& p : payloads) writer.append(p);
  return sink->text();
}

struct ReadBack {
  std::vector<std::string> payloads;
  lang::Option<ReproduceLogDefect> defect;
};

ReadBack readAll(std::string_view text) {
  ReadBack out;
  ReproduceLogReader reader(text);
  while (auto e = reader.next()) {
    EXPECT_EQ(e.get().index, static_cast<lang::Int>(out.payloads.size()));
    out.payloads.emplace_back(e.get().payload);
  }
  EXPECT_EQ(reader.entriesRead(), static_cast<lang::Int>(out.payloads.size()));
  out.defect = reader.defect();
  return out;
}

// The entry whose line holds the byte at `pos` (ReproduceLogDefect::kHeader
// for the header line).
lang::Int entryAt(const std::string& text, std::size_t pos) {
  lang::Int entry = ReproduceLogDefect::kHeader;
  for (std::size_t i = 0; i < pos; ++i) {
    if (text[i] == '\n') ++entry;
  }
  return entry;
}

void expectPrefix(const ReadBack& got, std::size_t n) {
  ASSERT_EQ(got.payloads.size(), n);
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(got.payloads[i], kPayloads[i]) << "entry " << i;
}

TEST(ReproduceLogStore, WrittenEntriesReadBackInOrder) {
  const std::string text = writeAll(kPayloads);
  EXPECT_TRUE(text.starts_with("vavuzav-reproduce-log 1\n0 "));
  ReadBack got = readAll(text);
  EXPECT_EQ(got.payloads, kPayloads);
  EXPECT_TRUE(got.defect.isNone());

  // Line ends changed to CRLF on the way (mail, editors) still read.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  got = readAll(crlf);
  EXPECT_EQ(got.payloads, kPayloads);
  EXPECT_TRUE(got.defect.isNone());

  // A log without entries is a header alone.
  got = readAll(writeAll({}));
  EXPECT_TRUE(got.payloads.empty());
  EXPECT_TRUE(got.defect.isNone());
}

TEST(ReproduceLogStore, BeginStartsANewLogNumberedFromZero) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.append("a");  // begins a log by itself
  writer.append("b");
  writer.begin();
  writer.append("c");
  EXPECT_EQ(writer.entryCount(), 1);
  EXPECT_EQ(sink->text(), writeAll({"c"}));
}

// A payload checked and summed once for several logs is written as any
// other, and the once-made check refuses what writing refuses.
TEST(ReproduceLogStore, APayloadSummedOnceIsWrittenAsAnyOther) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPayloads.size()); ++i)
    writer.append(kPayloads[i], ReproduceLogFormat::checkedChecksum(i, kPayloads[i]));
  EXPECT_EQ(sink->text(), writeAll(kPayloads));
  for (const std::string& bad : {std::string("two\nlines"), std::string("cr\r"), std::string()}) {
    try {
      ReproduceLogFormat::checkedChecksum(7, bad);
      ADD_FAILURE() << "accepted a payload that cannot be stored";
    } catch (const jp::tenu::util::TenuError& e) {
      EXPECT_EQ(e.code(), ReproduceLogFormat::kUnstorableCode);
      EXPECT_NE(e.message().find("Entry 7 "), std::string::npos) << e.message();
    }
  }
}

// The in-memory log keeps its lines in blocks: lines that fill several
// blocks, one longer than a block and a begin in between read back as
// written, and the size is the text's.
TEST(ReproduceLogStore, TheInMemoryLogKeepsEveryLineAcrossItsBlocks) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.append("dropped by the begin below");
  writer.begin();
  std::vector<std::string> payloads;
  std::string expected(ReproduceLogFormat::headerLine());
  for (int i = 0; i < 3000; ++i) {
    // Lines of 20 to about 420 bytes, and once a line of 200 KB.
    std::string payload = i == 1500 ? std::string(200'000, 'l') : "p" + std::to_string(i) + std::string(i % 400, 'x');
    writer.append(payload);
    expected += ReproduceLogFormat::entryLine(i, payload);
    payloads.push_back(std::move(payload));
  }
  ASSERT_GT(expected.size(), std::size_t{512} << 10);  // several blocks
  EXPECT_EQ(sink->text(), expected);
  EXPECT_EQ(sink->size(), expected.size());
  EXPECT_EQ(readAll(sink->text()).payloads, payloads);
  sink->restart();
  EXPECT_EQ(sink->text(), "");
  EXPECT_EQ(sink->size(), 0u);
}

// Cutting the text anywhere: reading returns only whole entries, in order,
// and reports the entry it stopped in unless the cut fell on a line end.
TEST(ReproduceLogStore, ACutAnywhereYieldsTheWholeEntriesBeforeItAndNamesTheCutOne) {
  const std::string text = writeAll(kPayloads);
  const std::size_t headerEnd = text.find('\n') + 1;
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::string part = text.substr(0, cut);
    ReadBack got = readAll(part);
    // Whole entries in the part: its line feeds, less the header's.
    const auto feeds = static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
    const std::size_t whole = feeds == 0 ? 0 : feeds - 1;
    if (cut < headerEnd) {
      ASSERT_TRUE(got.defect.isSome());
      EXPECT_EQ(got.defect.get().entry, ReproduceLogDefect::kHeader);
      EXPECT_EQ(got.defect.get().kind,
                cut == 0 ? ReproduceLogDefectKind::BadHeader : ReproduceLogDefectKind::Truncated);
      expectPrefix(got, 0);
    } else if (text[cut - 1] == '\n') {
      EXPECT_TRUE(got.defect.isNone());  // a shorter log, but a sound one
      expectPrefix(got, whole);
    } else {
      ASSERT_TRUE(got.defect.isSome());
      EXPECT_EQ(got.defect.get().kind, ReproduceLogDefectKind::Truncated);
      EXPECT_EQ(got.defect.get().entry, static_cast<lang::Int>(whole));
      expectPrefix(got, whole);
    }
  }
}

// Damaging any one byte: reading stops at the entry holding it, with the
// entries before it intact, and never returns the damaged entry.
TEST(ReproduceLogStore, AnyDamagedByteStopsReadingAtItsEntry) {
  const std::string text = writeAll(kPayloads);
  const unsigned char flips[] = {0x01, 0x20, 0x80};
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    std::vector<char> replacements;
    for (unsigned char f : flips) replacements.push_back(static_cast<char>(text[pos] ^ f));
    if (text[pos] != '\n') replacements.push_back('\n');
    for (char r : replacements) {
      SCOPED_TRACE("byte " + std::to_string(pos) + " -> " + std::to_string(static_cast<unsigned char>(r)));
      std::string damaged = text;
      damaged[pos] = r;
      ReadBack got = readAll(damaged);
      const lang::Int entry = entryAt(text, pos);
      ASSERT_TRUE(got.defect.isSome());
      EXPECT_EQ(got.defect.get().entry, entry);
      if (entry == ReproduceLogDefect::kHeader) {
        EXPECT_EQ(got.defect.get().kind, ReproduceLogDefectKind::BadHeader);
      } else if (pos == text.size() - 1) {
        EXPECT_EQ(got.defect.get().kind, ReproduceLogDefectKind::Truncated);  // its line feed is gone
      } else {
        EXPECT_EQ(got.defect.get().kind, ReproduceLogDefectKind::Corrupt);
      }
      expectPrefix(got, entry == ReproduceLogDefect::kHeader ? 0 : static_cast<std::size_t>(entry));
    }
  }
}

TEST(ReproduceLogStore, MissingRepeatedAndForeignLinesAreReported) {
  const std::string text = writeAll(kPayloads);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl + 1 - start));
    start = nl + 1;
  }
  struct Case {
    std::string name;
    std::string text;
    ReproduceLogDefectKind kind;
    lang::Int entry;
    std::string detailPart;
  };
  const std::vector<Case> cases = {
      {"entry 2 missing", lines[0] + lines[1] + lines[2] + lines[4], ReproduceLogDefectKind::Corrupt, 2,
       "carries the index 3"},
      {"entry 1 repeated", lines[0] + lines[1] + lines[2] + lines[2], ReproduceLogDefectKind::Corrupt, 2,
       "carries the index 1"},
      {"blank line", lines[0] + lines[1] + "\n" + lines[2], ReproduceLogDefectKind::Corrupt, 1, "entry index"},
      {"leading zero", lines[0] + "0" + lines[1], ReproduceLogDefectKind::Corrupt, 0, "entry index"},
      {"uppercase checksum", lines[0] + "0 ABCDEF01 x\n", ReproduceLogDefectKind::Corrupt, 0, "checksum"},
      {"no payload", lines[0] + "0 00000000 \n", ReproduceLogDefectKind::Corrupt, 0, "no content"},
      {"huge index", lines[0] + "123456789012 00000000 x\n", ReproduceLogDefectKind::Corrupt, 0, "entry index"},
      {"other version", "vavuzav-reproduce-log 2\n" + lines[1], ReproduceLogDefectKind::BadHeader,
       ReproduceLogDefect::kHeader, "version \"2\""},
      {"not a log", "{\"f\":0}\n", ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "begins with"},
      {"empty text", "", ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "empty"},
      {"header without line feed", "vavuzav-reproduce-log 1", ReproduceLogDefectKind::Truncated,
       ReproduceLogDefect::kHeader, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadBack got = readAll(c.text);
    ASSERT_TRUE(got.defect.isSome());
    EXPECT_EQ(got.defect.get().kind, c.kind);
    EXPECT_EQ(got.defect.get().entry, c.entry);
    EXPECT_NE(got.defect.get().detail.find(c.detailPart), std::string::npos) << got.defect.get().detail;
    expectPrefix(got, c.entry < 0 ? 0 : static_cast<std::size_t>(c.entry));
  }
}

TEST(ReproduceLogStore, ADefectReadsAsACodedErrorNamingTheEntry) {
  const ReproduceLogDefect cut{ReproduceLogDefectKind::Truncated, 12, "the log ends inside it"};
  EXPECT_EQ(cut.toString(),
            "Entry 12 of the stored record/replay log is cut short: the log ends inside it. Replay stops before it.");
  const jp::tenu::util::TenuError e = cut.toError();
  EXPECT_EQ(e.code(), 6003);
  EXPECT_EQ(e.message(), cut.toString());

  const ReproduceLogDefect header{ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "the text is empty"};
  EXPECT_EQ(header.toString(),
            "The stored record/replay log has no valid header: the text is empty. Nothing of it is replayed.");
}

TEST(ReproduceLogStore, AnUnstorablePayloadIsRefusedAndNothingIsWritten) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.begin();
  writer.append("first");
  const std::string before = sink->text();
  for (const std::string& bad : {std::string("two\nlines"), std::string("cr\r"), std::string()}) {
    try {
      writer.append(bad);
      ADD_FAILURE() << "accepted a payload that cannot be stored";
    } catch (const jp::tenu::util::TenuError& e) {
      EXPECT_EQ(e.code(), ReproduceLogFormat::kUnstorableCode);
      EXPECT_NE(e.message().find("Entry 1 "), std::string::npos) << e.message();
    }
  }
  EXPECT_EQ(sink->text(), before);
  EXPECT_EQ(writer.entryCount(), 1);
  writer.append("second");
  EXPECT_EQ(readAll(sink->text()).payloads, (std::vector<std::string>{"first", "second"}));
}

// The checksum is the CRC-32 a reader of the stored log expects, pinned to
// values worked out apart from this code.
TEST(ReproduceLogStore, TheChecksumIsCrc32) {
  std::string table;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) table += static_cast<char>(b);
  table += "tail";
  std::string nines;
  for (int i = 0; i < 8; ++i) nines += "123456789";
  struct Case {
    std::string payload;
    std::uint32_t crc;
  };
  for (const Case& c : std::vector<Case>{{"123456789", 0xcbf43926u},
                                         {nines, 0x8811a440u},
                                         {table, 0x35f6edc8u},
                                         {std::string(3000, 'x'), 0x98ee17e7u}}) {
    EXPECT_EQ(ReproduceLogFormat::checksum(c.payload), c.crc) << c.payload.size();
  }
}

// An entry's head: its index in decimal, its checksum in eight lower-case
// hexadecimal digits, a space after each; every digit value at every place.
TEST(ReproduceLogStore, AnEntrysHeadIsItsIndexAndItsChecksumInHexadecimal) {
  struct Case {
    lang::Int index;
    std::uint32_t crc;
    std::string_view head;
  };
  for (const Case& c : std::vector<Case>{{0, 0x00000000u, "0 00000000 "},
                                         {7, 0xffffffffu, "7 ffffffff "},
                                         {1234, 0x0123abcdu, "1234 0123abcd "},
                                         {56, 0x456789efu, "56 456789ef "},
                                         {ReproduceLogFormat::kMaxEntries - 1, 0x9a0f5e1bu, "99999998 9a0f5e1b "},
                                         {3, 0xa0b1c2d3u, "3 a0b1c2d3 "}}) {
    char room[ReproduceLogFormat::kMaxHeadBytes];
    EXPECT_EQ(ReproduceLogFormat::entryHead(c.index, c.crc, room), c.head) << c.index;
  }
}

TEST(ReproduceLogStore, AFileLogGrowsByAppendingAndRestartsEmpty) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  const std::string path = "/storage/reproduce/record.log";
  auto sink = std::make_shared<FileReproduceLogSink>(fs, path);
  ReproduceLogWriter writer(sink);
  writer.begin();
  std::string expected = ReproduceLogFormat::headerLine();
  for (const auto& p : kPayloads) {
    writer.append(p);
    expected += ReproduceLogFormat::entryLine(writer.entryCount() - 1, p);
    // Each entry is in the file as soon as it is written: a crash loses nothing before it.
    const auto bytes = fs->contents(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  }
  writer.begin();
  writer.append("again");
  const auto bytes = fs->contents(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), writeAll({"again"}));
}

}  // namespace
