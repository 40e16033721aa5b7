/*
 * Tests the file helpers: extensions, whole-file reads and writes, names confined to a directory,
 * asynchronous transfers and zip archives. Except for the 4 GiB case, they run on a memory file
 * system with a fixed clock. Reading a missing file gives an empty option, while refusals are
 * ClientErrors told apart by code: 8101 for a wrong extension, 8110 for a failed write, 8111 for a
 * name that leaves its directory. Asynchronous results need the event queue drained and, for
 * reads, a valid render context at a Delay step.
 */
#include <gtest/gtest.h>

#include <minizip/unzip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/file/File.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"
#include "vavuzav/asset/file/MemoryZipIo.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using jp::tenu::util::Delay;
using platform::file::File;
using vavuzav::asset::file::Bytes;
using vavuzav::asset::file::FileUtil;

struct Files : ::testing::Test {
  void SetUp() override { Delay::resetForTesting(); }
  void TearDown() override {
    // Made valid before the drain, so that a read still pending is not held back by a test that
    // ended with the context lost.
    platform::display::RenderContext::setValid(true);
    events->drain();
    Delay::resetForTesting();
    EXPECT_EQ(vavuzav::asset::file::FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  }
  File at(const std::string& p) { return File(fs, p); }
  static int codeOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const vavuzav::error::ClientError& e) {
      return e.code();
    }
    return 0;
  }

  // Declared before fs, which is given its address, and so destroyed after it. It supplies the
  // modification dates that the zip test reads back.
  lang::VirtualClock clock{1767225600000.0};  // 2026-01-01 00:00:00 UTC
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::MemoryFileSystem> fs =
      std::make_shared<platform::file::MemoryFileSystem>(events, &clock);
};

TEST_F(Files, Extensions) {
  struct Case {
    const char* path;
    // The dot is part of the match and case counts: ".png" matches with nothing before it, "png"
    // and "a/b.PNG" do not.
    bool png;
  } cases[] = {{"a/b.png", true}, {".png", true}, {"png", false}, {"a/b.PNG", false}, {"a/b_png", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(FileUtil::matchExtension(c.path, "png"), c.png) << c.path;
  EXPECT_EQ(FileUtil::removeImageExtension("ui/icon.png"), "ui/icon");
  try {
    // A different extension is an error and does not return the name unchanged.
    FileUtil::removeExtension("data.json", "png");
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8101);
    EXPECT_EQ(e.messageText(), "扩展名不同。");
  }
}

TEST_F(Files, WholeFileReadsAndWritesNeverOverwrite) {
  File dir = at("/storage");
  EXPECT_TRUE(FileUtil::readStorageFile(dir, "opt.json").isNone());
  FileUtil::writeStorageFile(dir, "opt.json", "{\"v\":1}");
  EXPECT_EQ(FileUtil::readStorageFile(dir, "opt.json"), lang::Some(std::string("{\"v\":1}")));
  try {
    FileUtil::writeFile(dir.resolvePath("opt.json"), "other");
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8110);
    EXPECT_EQ(e.messageText(), "/storage/opt.json file already exists.");
  }
  EXPECT_EQ(FileUtil::readFile(dir.resolvePath("opt.json")).get(), "{\"v\":1}");
  // Text and binary writes refuse an existing file with the same code.
  EXPECT_EQ(codeOf([&] { FileUtil::writeBinaryFile(dir.resolvePath("opt.json"), {1}); }), 8110);

  // An empty file reads as a present empty string, which keeps it apart from a missing one.
  FileUtil::writeFile(at("/empty"), "");
  EXPECT_EQ(FileUtil::readFile(at("/empty")), lang::Some(std::string()));
  FileUtil::writeBinaryFile(at("/bin"), {0, 255, 7});
  EXPECT_EQ(FileUtil::readBinaryFile(at("/bin")).get(), (Bytes{0, 255, 7}));
  EXPECT_EQ(FileUtil::readFileAsByteArray(at("/bin")).get(), (Bytes{0, 255, 7}));
  EXPECT_TRUE(FileUtil::readBinaryFile(at("/none")).isNone());
  FileUtil::deleteFile(dir, "opt.json");
  FileUtil::deleteFile(dir, "opt.json");  // nothing when missing
  EXPECT_FALSE(dir.resolvePath("opt.json").exists());
}

TEST_F(Files, StoragePathsStayInsideTheirDirectory) {
  fs->putFile("/secret.txt", std::string_view("key"));
  fs->putFile("/storage/sub/ok.txt", std::string_view("fine"));
  File dir = at("/storage");
  using namespace std::string_literals;
  // Covers climbing out directly, through a subfolder and with backslashes, then absolute paths, a
  // drive prefix, the empty name, an embedded zero byte and the bare parent. The s suffix matters
  // for the zero byte: a plain literal would end at "sub/ok.txt", which is a permitted name.
  for (const std::string& bad : {"../secret.txt"s, "sub/../../secret.txt"s, "sub\\..\\..\\secret.txt"s, "/secret.txt"s,
                                "\\secret.txt"s, "C:secret.txt"s, ""s, "sub/ok.txt\0.bak"s, ".."s}) {
    EXPECT_EQ(codeOf([&] { FileUtil::readStorageFile(dir, bad); }), 8111) << bad;
    EXPECT_EQ(codeOf([&] { FileUtil::writeStorageFile(dir, bad, "x"); }), 8111) << bad;
    EXPECT_EQ(codeOf([&] { FileUtil::deleteFile(dir, bad); }), 8111) << bad;
  }
  // The refused writes and deletes left the outside file untouched.
  EXPECT_EQ(FileUtil::readFile(at("/secret.txt")).get(), "key");
  // Names with dots and nested folders are still reached.
  EXPECT_EQ(FileUtil::readStorageFile(dir, "sub/ok.txt").get(), "fine");
  // Begins with two dots but is an ordinary name, so a check that merely searched for ".." would
  // refuse it wrongly.
  FileUtil::writeStorageFile(dir, "sub/..hidden", "y");
  EXPECT_EQ(FileUtil::readFile(at("/storage/sub/..hidden")).get(), "y");
}

TEST_F(Files, AsyncReadsWaitForAValidRenderContext) {
  bool missingAnswered = false;
  FileUtil::readBinaryFileAsync(at("/missing"), [&](lang::Option<Bytes> b) {
    missingAnswered = true;
    EXPECT_TRUE(b.isNone());
  });
  // A missing file is answered within the call and does not wait for an event.
  EXPECT_TRUE(missingAnswered);  // before the call returned

  fs->putFile("/data.bin", std::string_view("xyz"));
  lang::Option<Bytes> got;
  int calls = 0;
  FileUtil::readBinaryFileAsync(at("/data.bin"), [&](lang::Option<Bytes> b) {
    ++calls;
    got = std::move(b);
  });
  EXPECT_EQ(calls, 0);
  // The context is lost after the call but before the event runs, so it is the delivery that
  // waits, not the request.
  platform::display::RenderContext::setValid(false);
  events->drain();
  Delay::step();
  EXPECT_EQ(calls, 0);  // held while the context is lost
  platform::display::RenderContext::setValid(true);
  Delay::step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got.get(), (Bytes{'x', 'y', 'z'}));
}

TEST_F(Files, AsyncWritesCallBackAfterTheClose) {
  int calls = 0;
  FileUtil::writeBinaryFileAsync(at("/out/log.bin"), {9, 8, 7}, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  events->drain();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(fs->contents("/out/log.bin"), (Bytes{9, 8, 7}));
  // An existing target is refused by the call itself, so no drain is needed to see the error.
  EXPECT_EQ(codeOf([&] { FileUtil::writeBinaryFileAsync(at("/out/log.bin"), {1}, [] {}); }), 8110);

  fs->setOpenFailure("/bad", true);
  // Here the call succeeds and the failure comes out of the drain, with the same code 8110 but an
  // "I/O error: " message.
  FileUtil::writeBinaryFileAsync(at("/bad"), {1}, [] {});
  try {
    events->drain();
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8110);
    EXPECT_EQ(e.messageText().rfind("I/O error: ", 0), 0u);
  }
}

struct Entry {
  std::string name;
  std::string data;
  int method;
  int year;
};

// Reads an archive back with minizip, entry by entry in archive order. buf must outlive uf, which
// reads through it until unzClose.
std::vector<Entry> unzipAll(const Bytes& archive) {
  vavuzav::asset::file::MemoryZipBuffer buf{archive, 0};
  zlib_filefunc64_def io = vavuzav::asset::file::memoryZipIo(buf);
  unzFile uf = unzOpen2_64("memory", &io);
  EXPECT_NE(uf, nullptr);
  std::vector<Entry> out;
  // A function that returns a value cannot use ASSERT, so the null handle is reported above and
  // handled here.
  if (!uf) return out;
  for (int rc = unzGoToFirstFile(uf); rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
    char name[256];
    unz_file_info64 info;
    // The buffer takes names of up to 255 characters plus the terminator, ample for the names used
    // here.
    unzGetCurrentFileInfo64(uf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
    EXPECT_EQ(unzOpenCurrentFile(uf), UNZ_OK);
    std::string data(info.uncompressed_size, '\0');
    unzReadCurrentFile(uf, data.data(), static_cast<unsigned>(data.size()));
    EXPECT_EQ(unzCloseCurrentFile(uf), UNZ_OK);  // checks the CRC-32
    out.push_back({name, data, static_cast<int>(info.compression_method), static_cast<int>(info.tmu_date.tm_year)});
  }
  unzClose(uf);
  return out;
}

TEST_F(Files, ZipArchivesOfTheFilesThatExist) {
  // No file exists: an archive of no entries, its end record alone.
  Bytes empty = FileUtil::zipFilesToBytes({at("/a"), at("/b")});
  // The smallest zip there is: a 22-byte end record whose signature is followed by zero counts,
  // sizes and offsets.
  Bytes endRecord(22, 0);
  endRecord[0] = 'P', endRecord[1] = 'K', endRecord[2] = 5, endRecord[3] = 6;
  EXPECT_EQ(empty, endRecord);
  fs->putFile("/logs/one/battle.csv", std::string_view("1,2,3\n"));
  fs->putFile("/logs/two/battle.csv", std::string(5000, 'z'));
  fs->putFile("/misc.json", std::string_view("{}"));
  // The missing "/gone" is skipped without an error, so four files give three entries, in the
  // order given.
  Bytes zip = FileUtil::zipFilesToBytes(
      {at("/logs/one/battle.csv"), at("/gone"), at("/logs/two/battle.csv"), at("/misc.json")});
  auto entries = unzipAll(zip);
  ASSERT_EQ(entries.size(), 3u);
  // Entries are named by the last part of the path, so files from different folders may share a
  // name and are told apart by position.
  EXPECT_EQ(entries[0].name, "battle.csv");
  EXPECT_EQ(entries[0].data, "1,2,3\n");
  EXPECT_EQ(entries[1].name, "battle.csv");  // same name, own entry
  EXPECT_EQ(entries[1].data, std::string(5000, 'z'));
  EXPECT_EQ(entries[2].name, "misc.json");
  for (const auto& e : entries) {
    // Method 8 is deflate, used even for the two-byte file.
    EXPECT_EQ(e.method, 8);
    // The clock stands at midnight UTC on New Year's Day, so a time zone west of UTC still has
    // 2025.
    EXPECT_TRUE(e.year == 2025 || e.year == 2026) << e.year;  // the modification date, in local time
  }
  FileUtil::zipFiles({at("/misc.json")}, at("/out.zip"));
  EXPECT_EQ(codeOf([&] { FileUtil::zipFiles({at("/misc.json")}, at("/out.zip")); }), 8110);
}

TEST_F(Files, ZipRefusesAFileTooLargeForAnEntry) {
  // A sparse file: its size is 4 GiB, its blocks are never written or read.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("vz-zip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const std::string big = (dir / "big.bin").string();
  { std::ofstream(big, std::ios::binary); }
  // 0x100000000 is 4294967296, one more than a 32-bit size field can hold. The file was created
  // empty just before because resize_file needs an existing one.
  std::filesystem::resize_file(big, 0x100000000ull);
  auto local = std::make_shared<platform::file::LocalFileSystem>(nullptr, dir.string(), dir.string(), dir.string());
  // The refusal is a std::runtime_error and not a ClientError. EXPECT lets the test go on to
  // remove the directory if it fails.
  EXPECT_THROW(FileUtil::zipFilesToBytes({File(local, big)}), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
