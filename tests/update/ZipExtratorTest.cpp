/*
 * Unpacks archives built in memory through ZipExtrator and checks what lands in the file system
 * and what the two callbacks report. startExtra reads the archive and starts the writes, which
 * finish as the shared event queue runs, so a test can look at the state in between. Outcomes are
 * collected as strings beginning with "ok:" or "error:". The cases cover write order, failed
 * writes, refused names, damaged archives and, on a real disk, names that pass through a symbolic
 * link.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "update/ZipExtrator.hpp"
#include "update/support/ZipFixture.hpp"

namespace {

using update::ZipExtrator;
using vztest::zip::HandEntry;
using vztest::zip::Item;
using vztest::zip::makeHandZip;
using vztest::zip::makeZip;

std::string name2(int i) { return (i < 10 ? "f0" : "f") + std::to_string(i) + ".txt"; }

struct ExtractFixture : ::testing::Test {
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  std::vector<std::string> reports;

  // Takes the fs pointer of this moment, so a test that swaps fs must do so before calling this.
  // The callbacks append to the fixture's reports and must not run after it is gone.
  std::unique_ptr<ZipExtrator> extractor() {
    return std::make_unique<ZipExtrator>(
        update::UpdaterServices{nullptr, nullptr, fs}, "req", [this](const std::string& u) { reports.push_back("ok:" + u); },
        [this](const std::string& u, const std::string& m) { reports.push_back("error:" + u + ":" + m); });
  }
  // Unpacks and runs the writes to their end.
  void extract(lang::Bytes archive, const std::string& dir = "/storage/t") {
    // The extractor stays in scope until the drain is over, because its writes go on after
    // startExtra returns. The archive must come back empty after a failure too.
    auto x = extractor();
    x->startExtra(dir, archive);
    EXPECT_TRUE(archive.empty());
    events->drain();
  }
  std::string text(const std::string& path) { return vztest::zip::textOf(fs->contents(path)); }
  // Every path below the directory, sorted.
  std::vector<std::string> tree(const std::string& dir) {
    std::vector<std::string> out;
    if (!fs->isDirectory(dir)) return out;
    for (const auto& n : fs->list(dir)) {
      out.push_back(dir + "/" + n);
      for (auto& below : tree(dir + "/" + n)) out.push_back(below);
    }
    return out;
  }
  static lang::Bytes files(int count) {
    std::vector<Item> items;
    for (int i = 1; i <= count; ++i) items.push_back({name2(i), "content " + std::to_string(i)});
    return makeZip(items);
  }
};

TEST_F(ExtractFixture, TheTargetGetsASlashUnlessItEndsInASeparator) {
  // Both spellings must lead to the same path. A new file system per round keeps the first round's
  // file from satisfying the second.
  for (const std::string dir : {"/storage/a/b", "/storage/a/b/"}) {
    fs = std::make_shared<platform::file::MemoryFileSystem>(events);
    reports.clear();
    extract(makeZip({{"x.txt", "X"}}), dir);
    EXPECT_EQ(text("/storage/a/b/x.txt"), "X") << dir;
    EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  }
  // A closing backslash counts as a separator as well: no slash is added, and the backslash stays
  // in the file's path.
  extract(makeZip({{"x.txt", "Y"}}), "/storage/a/c\\");
  EXPECT_EQ(text("/storage/a/c\\x.txt"), "Y");
}

TEST_F(ExtractFixture, AFileTakesThePlaceOfADirectoryStandingAtItsTarget) {
  fs->putFile("/storage/t/x.txt/inner.txt", std::string_view("old"));
  extract(makeZip({{"x.txt", "new"}}));
  EXPECT_FALSE(fs->isDirectory("/storage/t/x.txt"));
  EXPECT_EQ(text("/storage/t/x.txt"), "new");
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
}

TEST_F(ExtractFixture, ADirectoryEntryClearsItsPathBeforeAnyFileIsWritten) {
  fs->putFile("/storage/t/d/old.txt", std::string_view("old"));
  fs->putFile("/storage/t/e/old.txt", std::string_view("old"));
  fs->putFile("/storage/t/e2", std::string_view("a file where a directory is listed"));
  lang::Bytes archive = makeZip({{"d/", "", 0}, {"d/new.txt", "new"}, {"e/", "", 0}, {"e2/", "", 0}});
  auto x = extractor();
  x->startExtra("/storage/t", archive);
  // Before the queue runs, the old contents of d and e and the file e2 are already gone. Only d
  // stands again, since a file goes below it; a directory entry without files leaves no directory
  // behind.
  EXPECT_EQ(tree("/storage/t"), (std::vector<std::string>{"/storage/t/d"}));
  events->drain();
  EXPECT_EQ(tree("/storage/t"), (std::vector<std::string>{"/storage/t/d", "/storage/t/d/new.txt"}));
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
}

TEST_F(ExtractFixture, TenWritesStartAtOnceTheLastListedFirstThenOnePerCompletion) {
  auto x = extractor();
  lang::Bytes archive = files(25);
  x->startExtra("/storage/t", archive);
  EXPECT_EQ(x->needExtratCount(), 25);
  EXPECT_EQ(x->curInExtrating(), 10);
  EXPECT_EQ(x->pendingWrites(), 15u);
  EXPECT_TRUE(tree("/storage/t").empty());
  // One pump finishes the first ten writes, f25 down to f16, and each completion starts a waiting
  // one: 15 waiting become 5, with ten running again. Success is reported after the last of the
  // 25, not per batch.
  events->pump();
  std::vector<std::string> written;
  for (int i = 16; i <= 25; ++i) written.push_back("/storage/t/" + name2(i));
  EXPECT_EQ(tree("/storage/t"), written);
  EXPECT_EQ(x->isExtrated(), 10);
  EXPECT_EQ(x->curInExtrating(), 10);
  EXPECT_EQ(x->pendingWrites(), 5u);
  EXPECT_TRUE(reports.empty());
  events->drain();
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  EXPECT_EQ(tree("/storage/t").size(), 25u);
  EXPECT_EQ(text("/storage/t/f07.txt"), "content 7");
  EXPECT_TRUE(x->settled());
}

TEST_F(ExtractFixture, EachFailedWriteReportsOnceAndNoCompletionFollows) {
  // Both names are among the first ten writes, so both are running before either failure is known.
  // The other eight succeed; f15, the eleventh, would have been started by a completion and never
  // is.
  fs->setOpenFailure("/storage/t/f25.txt", true);
  fs->setOpenFailure("/storage/t/f20.txt", true);
  extract(files(25));
  EXPECT_EQ(reports, (std::vector<std::string>{"error:req:input/output error: /storage/t/f25.txt",
                                               "error:req:input/output error: /storage/t/f20.txt"}));
  // The writes already running went on; those not yet started were dropped.
  EXPECT_EQ(tree("/storage/t").size(), 8u);
  EXPECT_TRUE(fs->exists("/storage/t/f16.txt"));
  EXPECT_FALSE(fs->exists("/storage/t/f15.txt"));
}

TEST_F(ExtractFixture, AnUnreadableEntryFailsWithTheReadersTextAndWritesNothing) {
  // Here the unreadable entry comes first, in the second archive it comes last. Neither order
  // leaves a file behind, so the entries have to be read through before the first write starts.
  lang::Bytes method12 = makeZip({{"m.bin", "abc", 0}, {"other.txt", "o"}});
  vztest::zip::patchMethod(method12, 12);
  extract(method12);
  extract(makeZip({{"ok.txt", "o"}, {"secret.txt", "s", 8, std::string("pw")}}));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "error:req:not support compress method : 12\n    at update.ZipExtrator.startExtra (reading m.bin)");
  EXPECT_EQ(reports[1], "error:req:password is NULL\n    at update.ZipExtrator.startExtra (reading secret.txt)");
  EXPECT_TRUE(tree("/storage/t").empty());
}

TEST_F(ExtractFixture, NamesThatLeadOutsideTheTargetAreRefusedBeforeAnythingIsTouched) {
  // Marked as a symbolic link made on Unix: the high byte 3 of versionMadeBy names the system, and
  // the upper 16 bits of the attributes hold the mode 0120777. The name is ordinary, so the
  // refusal must rest on the attributes.
  HandEntry link = vztest::zip::storedEntry("link", "/storage/outside.txt");
  link.versionMadeBy = (3 << 8) | 20;
  link.externalAttributes = 0120777u << 16;
  std::vector<HandEntry> hostile;
  for (const std::string name : {"../x", "a/../../x", "..\\x", "/storage/abs.txt", "\\abs.txt", "C:/x.txt", "c:x.txt",
                                 "file:x", "", ".", "./"}) {
    hostile.push_back(vztest::zip::storedEntry(name, "bad"));
  }
  // The explicit length 8 keeps the zero byte and what follows it; without it the string would end
  // after "nul".
  hostile.push_back(vztest::zip::storedEntry(std::string("nul\0.txt", 8), "bad"));
  hostile.push_back(link);
  for (const auto& bad : hostile) {
    fs = std::make_shared<platform::file::MemoryFileSystem>(events);
    fs->putFile("/storage/outside.txt", std::string_view("outside"));
    fs->putFile("/storage/t/ok.txt", std::string_view("kept"));
    reports.clear();
    // An acceptable entry in front of the bad one, aimed at an existing file. That file must keep
    // its text, so the names of the whole archive are checked before any path is cleared or
    // written.
    HandEntry first = vztest::zip::storedEntry("ok.txt", "replaced");
    extract(makeHandZip({first, bad}));
    const std::string name = vztest::zip::textOf(bad.name);
    ASSERT_EQ(reports.size(), 1u) << name;
    EXPECT_EQ(reports[0].rfind("error:req:illegal entry name: " + name + "\n", 0), 0u) << reports[0];
    EXPECT_EQ(text("/storage/t/ok.txt"), "kept") << name;
    EXPECT_EQ(text("/storage/outside.txt"), "outside") << name;
    EXPECT_EQ(tree("/storage").size(), 3u) << name;  // outside.txt, t, t/ok.txt
  }
}

TEST_F(ExtractFixture, NamesThatClimbBackWithinTheTargetAreUnpackedWhereTheyEnd) {
  // Dots are resolved on the name alone: a/../b.txt becomes b.txt, and neither a nor c/d is
  // created on the way. Backslashes separate parts just as slashes do.
  extract(makeZip({{"a/../b.txt", "B"}, {"c/d/../e.txt", "E"}, {"f\\..\\g.txt", "G"}}));
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  EXPECT_EQ(text("/storage/t/b.txt"), "B");
  EXPECT_EQ(text("/storage/t/c/e.txt"), "E");
  EXPECT_EQ(text("/storage/t/g.txt"), "G");
  EXPECT_EQ(tree("/storage/t"), (std::vector<std::string>{"/storage/t/b.txt", "/storage/t/c", "/storage/t/c/e.txt",
                                                           "/storage/t/g.txt"}));
}

TEST_F(ExtractFixture, AnEmptyTargetIsRefusedBeforeAnythingIsWritten) {
  lang::Bytes archive = makeZip({{"x.txt", "X"}});
  auto x = extractor();
  // A slash added to an empty target would send the entry to /x.txt at the root, the path checked
  // at the end.
  x->startExtra("", archive);
  events->drain();
  EXPECT_TRUE(archive.empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("error:req:the target directory is empty", 0), 0u) << reports[0];
  EXPECT_FALSE(fs->exists("/x.txt"));
}

// A directory below the target that is a link on disk would take the file
// wherever it points.
TEST(ZipExtratorOnDisk, ANameThroughALinkIsRefusedAndNothingIsWritten) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vz-zip-link-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "t" / "real");
  std::filesystem::create_directories(root / "outside");
  std::filesystem::create_directory_symlink(root / "outside", root / "t" / "l");
  auto events = std::make_shared<platform::EventQueue>();
  auto disk = std::make_shared<platform::file::LocalFileSystem>(events, root.string(), root.string(), root.string());
  std::vector<std::string> reports;
  // The extractor lives inside this call, so the loop keeps it alive until a report has come. It
  // waits at most 400 times 5 ms, about two seconds, after which the caller's check of reports
  // fails.
  const auto run = [&](std::vector<Item> items) {
    reports.clear();
    ZipExtrator x(
        update::UpdaterServices{nullptr, nullptr, disk}, "req", [&](const std::string& u) { reports.push_back("ok:" + u); },
        [&](const std::string& u, const std::string& m) { reports.push_back("error:" + u + ":" + m); });
    lang::Bytes archive = makeZip(items);
    x.startExtra((root / "t").string(), archive);
    // The writes finish from the event queue; the wait is bounded.
    for (int i = 0; i < 400 && reports.empty(); ++i) {
      events->drain();
      if (reports.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  // The link is met directly, after ".." has been resolved, and above a directory that does not
  // exist. ok.txt is listed first yet must be missing, so links are looked for before any write.
  for (const std::string name : {"l/x.txt", "real/../l/x.txt", "l/deeper/x.txt"}) {
    run({{"ok.txt", "O"}, {name, "X"}});
    ASSERT_EQ(reports.size(), 1u) << name;
    EXPECT_EQ(reports[0].rfind("error:req:illegal entry name: " + name + "\n", 0), 0u) << reports[0];
    EXPECT_TRUE(std::filesystem::is_empty(root / "outside")) << name;
    EXPECT_FALSE(std::filesystem::exists(root / "t" / "ok.txt")) << name;
  }
  // A name that only looks like the link's is unpacked.
  run({{"lx/x.txt", "X"}, {"real/x.txt", "R"}});
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  EXPECT_TRUE(std::filesystem::exists(root / "t" / "lx" / "x.txt"));
  EXPECT_TRUE(std::filesystem::exists(root / "t" / "real" / "x.txt"));
  std::filesystem::remove_all(root);
}

TEST_F(ExtractFixture, AnArchiveWithoutFilesCompletesAtOnce) {
  // No drain follows: with no files to write, startExtra must report success before it returns.
  // The loop variable is a copy of each archive, as startExtra needs one it can empty.
  for (lang::Bytes archive : {makeZip({}), makeZip({{"only/", "", 0}, {"dirs/", "", 0}})}) {
    reports.clear();
    auto x = extractor();
    x->startExtra("/storage/t", archive);
    EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  }
}

TEST_F(ExtractFixture, ACutOrChangedArchiveFailsCleanlyAndWritesNothing) {
  std::string body;
  for (int i = 0; i < 2500; ++i) body += std::to_string(i * 31337 % 65521) + ";";
  lang::Bytes whole = makeZip({{"a.txt", body}, {"b.txt", body + "b", 0}, {"c.txt", body + "c"}});
  int cuts = 0;
  for (std::size_t cut = 4096; cut < whole.size(); cut += 4096, ++cuts) {
    reports.clear();
    extract(lang::Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("error:req:", 0), 0u) << cut;
    EXPECT_TRUE(tree("/storage/t").empty()) << cut;
  }
  EXPECT_GE(cuts, 3);
  lang::Bytes changed = makeZip({{"s.txt", "stored text", 0}, {"d.txt", "deflated"}});
  // Turns the third byte of "stored text" from o (0x6F) to n (0x6E). The length still fits, so the
  // checksum has to tell, and the intact d.txt must not be written either.
  changed[vztest::zip::firstDataOffset(changed) + 2] ^= 0x01;
  reports.clear();
  extract(changed);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "error:req:CRC-32 of s.txt differs from the archive's\n"
                         "    at update.ZipExtrator.startExtra (reading s.txt)"}));
  EXPECT_TRUE(tree("/storage/t").empty());
}

TEST_F(ExtractFixture, TheDeveloperCheckUnpacksTheApplicationsTestArchive) {
  auto x = extractor();
  // Nothing is at the archive's fixed path yet, so this call reports an error without any
  // draining. The second extractor finds the file put there and unpacks it below /storage/dummy.
  x->testExtraZip();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("error:req:", 0), 0u);
  reports.clear();
  fs->putFile("/app/vavuzav-0.0.6-1-eab15b89.zip", makeZip({{"inside/x.txt", "developer"}}));
  x = extractor();
  x->testExtraZip();
  events->drain();
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:req"}));
  EXPECT_EQ(text("/storage/dummy/inside/x.txt"), "developer");
}

}  // namespace
