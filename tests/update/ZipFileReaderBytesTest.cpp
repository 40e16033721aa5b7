/*
 * Checks ZipFileReaderBytes on archives held in memory: one spelled out byte by byte, others built
 * from HandEntry fields so that a single value can be made wrong, others written by a ZIP library.
 * A test opens the bytes, lists the entries from the central directory and unzips them, which also
 * reads the local header and checks size and CRC. Failures are compared by the text of the
 * ZipError. The queue tests run unzipAsync on a virtual clock and record each event with its time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/worker/WorkerLoop.hpp"
#include "update/ZipError.hpp"
#include "update/ZipFileReaderBytes.hpp"
#include "update/support/ZipFixture.hpp"

namespace {

using update::ZipEntry;
using update::ZipError;
using update::ZipEvent;
using update::ZipEventKind;
using update::ZipFileReaderBytes;
using vztest::zip::bytesOf;
using vztest::zip::HandEntry;
using vztest::zip::Item;
using vztest::zip::makeHandZip;
using vztest::zip::makeZip;
using vztest::zip::textOf;

// One stored entry "a.txt" holding "hi", worked out field by field: local
// header at 0 (37 bytes with name and data), central header at 37 (51
// bytes), end record at 88.
const lang::Bytes kStoredByHand = {
    0x50, 0x4B, 0x03, 0x04, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // signature .. date
    0xAC, 0x2A, 0x93, 0xD8, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,              // crc, sizes
    0x05, 0x00, 0x00, 0x00, 'a', '.', 't', 'x', 't', 'h', 'i',                           // lengths, name, data
    0x50, 0x4B, 0x01, 0x02, 0x14, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xAC, 0x2A, 0x93, 0xD8, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,              // crc, sizes
    0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // lengths, disk, attrs
    0x00, 0x00, 0x00, 0x00, 'a', '.', 't', 'x', 't',                                     // offset, name
    0x50, 0x4B, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
    0x33, 0x00, 0x00, 0x00, 0x25, 0x00, 0x00, 0x00, 0x00, 0x00,                          // size 51, offset 37
};

// "hello hello hello hello" as raw deflate data (10 bytes), CRC 0x8d3d51e3.
const lang::Bytes kHelloDeflated = {0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x57, 0xC8, 0x40, 0x27, 0x01};

// Keeps the archive next to the reader; bytes is declared first, so it is set before the reader
// opens it and destroyed after the reader. A ZipError from open leaves through the constructor.
struct Reader {
  explicit Reader(lang::Bytes b, platform::TimerService* timers = nullptr) : bytes(std::move(b)), reader(timers) {
    reader.open(bytes);
  }
  // From one listing, made at the first call.
  std::shared_ptr<ZipEntry> entry(const std::string& name) {
    // The first listing is kept, so later calls give the same ZipEntry object. That lets a test
    // see what an unzip has stored in the entry, such as its local header. An unknown name gives a
    // null pointer.
    if (entries.empty()) entries = reader.getEntries();
    for (const auto& e : entries)
      if (e->fileName() == name) return e;
    return nullptr;
  }
  std::string unzip(const std::string& name) { return textOf(reader.unzip(entry(name))); }
  lang::Bytes bytes;
  ZipFileReaderBytes reader;
  std::vector<std::shared_ptr<ZipEntry>> entries;
};

// Other exceptions pass through and fail the test. A call that does not throw gives a text no test
// expects, so it shows up as a plain mismatch.
std::string failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ZipError& e) {
    return e.text();
  }
  return "(no failure)";
}

TEST(ZipFileReaderBytes, ReadsAnArchiveWorkedOutByHand) {
  Reader r(kStoredByHand);
  ASSERT_TRUE(r.reader.endRecord());
  EXPECT_EQ(r.reader.endRecord()->position, 88u);
  const auto& entries = r.reader.getEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->fileName(), "a.txt");
  EXPECT_EQ(entries[0]->compressedSize(), 2u);
  EXPECT_EQ(entries[0]->localHeaderOffset(), 0u);
  EXPECT_FALSE(entries[0]->isDirectory());
  EXPECT_FALSE(entries[0]->isEncrypted());
  EXPECT_EQ(r.unzip("a.txt"), "hi");
  EXPECT_EQ(textOf(r.reader.rawdata(entries[0])), "hi");
  ASSERT_TRUE(entries[0]->localHeader());
  // A local header has 30 fixed bytes; with the five of the name and no extra field the data
  // starts at 35. The check comes after the unzip, which is what reads the header.
  EXPECT_EQ(entries[0]->localHeader()->dataOffset, 35u);
}

TEST(ZipFileReaderBytes, InflatesDeflateDataWorkedOutElsewhereAndGivesItRawOnRequest) {
  // Size and CRC are set by hand, so the result is measured against outside values: four times
  // "hello" and three spaces make 23 bytes.
  HandEntry e;
  e.name = bytesOf("hello.txt");
  e.data = kHelloDeflated;
  e.method = 8;
  e.crc32 = 0x8d3d51e3;
  e.uncompressedSize = 23;
  Reader r(makeHandZip({e}));
  EXPECT_EQ(r.unzip("hello.txt"), "hello hello hello hello");
  EXPECT_EQ(r.reader.rawdata(r.entry("hello.txt")), kHelloDeflated);
}

TEST(ZipFileReaderBytes, ReadsWhatTheZipLibraryWrites) {
  const std::string kComment = "an archive comment after the end record";
  std::string big(70000, 'x');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  Reader r(makeZip({{"stored.txt", "plain", 0},
                    {"deflated.txt", big, 8},
                    {"dir/", "", 0},
                    {"dir/inner.txt", "inner", 8},
                    {"empty.txt", "", 0}},
                   kComment));
  ASSERT_EQ(r.reader.getEntries().size(), 5u);
  EXPECT_EQ(r.unzip("stored.txt"), "plain");
  EXPECT_EQ(r.unzip("deflated.txt"), big);
  EXPECT_TRUE(r.entry("dir/")->isDirectory());
  EXPECT_EQ(r.unzip("dir/inner.txt"), "inner");
  EXPECT_EQ(r.entry("empty.txt")->compressedSize(), 0u);
  EXPECT_EQ(r.unzip("empty.txt"), "");
  // With a comment the end record is no longer the last 22 bytes, so the reader has to search for
  // it and cannot take its place from the archive's size.
  EXPECT_EQ(r.reader.endRecord()->commentLength, kComment.size());
}

TEST(ZipFileReaderBytes, AnArchiveOfNothingButItsEndRecordListsNoEntries) {
  Reader byLibrary(makeZip({}));
  ASSERT_EQ(byLibrary.bytes.size(), 22u);
  ASSERT_TRUE(byLibrary.reader.endRecord());
  EXPECT_EQ(byLibrary.reader.endRecord()->position, 0u);
  EXPECT_TRUE(byLibrary.reader.getEntries().empty());
}

TEST(ZipFileReaderBytes, EachListingReplacesTheList) {
  Reader r(makeZip({{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(r.reader.getEntries().size(), 2u);
  EXPECT_EQ(r.reader.getEntries().size(), 2u);
}

TEST(ZipFileReaderBytes, OpeningAndListingFailuresAreTold) {
  EXPECT_EQ(failureOf([] {
              // An end record takes at least 22 bytes, so 21 make open itself throw. The 100 bytes
              // further down pass open, and the missing end record is reported by getEntries.
              lang::Bytes shortInput(21, 0);
              ZipFileReaderBytes r;
              r.open(shortInput);
            }),
            "end of data: end of central directory record at 0");
  lang::Bytes noEnd(100, 0x41);
  ZipFileReaderBytes r;
  r.open(noEnd);
  EXPECT_FALSE(r.endRecord());
  EXPECT_EQ(failureOf([&] { r.getEntries(); }), "end of central directory record not found");
}

TEST(ZipFileReaderBytes, UnsupportedMethodsAndMissingPasswordsFailWithTheirTexts) {
  lang::Bytes archive = makeZip({{"m12.bin", "abc", 0}, {"ok.txt", "fine", 0}});
  vztest::zip::patchMethod(archive, 12);
  Reader r(archive);
  EXPECT_EQ(failureOf([&] { r.unzip("m12.bin"); }), "not support compress method : 12");
  // A failed unzip leaves the reader usable.
  EXPECT_EQ(r.unzip("ok.txt"), "fine");

  // The ZIP library marks the entry encrypted. (Its traditional encryption
  // on this machine is not the format's: Python's zipfile refuses its
  // output with the right password too, so decryption is checked against
  // entries encrypted by hand.)
  Reader locked(makeZip({{"secret.txt", "the contents", 8, std::string("pw")}}));
  EXPECT_TRUE(locked.entry("secret.txt")->isEncrypted());
  EXPECT_EQ(failureOf([&] { locked.unzip("secret.txt"); }), "password is NULL");
}

TEST(ZipFileReaderBytes, TraditionalDecryptionOfEntriesEncryptedByHand) {
  const std::string content = "hand encrypted, stored";
  HandEntry stored = vztest::zip::storedEntry("s.txt", content);
  // Flag bit 0 marks the entry as encrypted. The format puts 12 encrypted bytes in front of the
  // data, the last of which is a check byte, normally the top byte of the CRC. That CRC stays the
  // one of the plain text, since it is checked after decryption.
  stored.flags = 1;
  stored.data = vztest::zip::encryptTraditional(stored.data, "key", static_cast<std::uint8_t>(stored.crc32 >> 24));
  // With a data descriptor the check byte is the modification time's high byte.
  HandEntry deflated = vztest::zip::deflatedEntry("d.txt", content + content);
  deflated.flags = 1;
  deflated.dataDescriptor = true;
  // The high byte 0xAB is the check byte that goes into the encryption below; the two must agree.
  deflated.modTime = 0xAB12;
  deflated.data = vztest::zip::encryptTraditional(deflated.data, "key", 0xAB);
  Reader r(makeHandZip({stored, deflated}));
  // The wrong password comes first on the same reader: the next one must replace it, with nothing
  // left over from the failure.
  r.reader.setPasswordBytes(bytesOf("wrong"));
  EXPECT_EQ(failureOf([&] { r.unzip("s.txt"); }), "wrong password");
  r.reader.setPasswordBytes(bytesOf("key"));
  EXPECT_EQ(r.unzip("s.txt"), content);
  EXPECT_EQ(r.unzip("d.txt"), content + content);
}

// Turns the stored bytes around; accepts only the entries it is told of.
class ReversingDecryptor final : public update::ZipDecryptor {
 public:
  explicit ReversingDecryptor(std::string accepts) : accepts_(std::move(accepts)) {}
  bool canDecrypt(const ZipEntry& e) const override { return e.fileName() == accepts_; }
  void init(const lang::Bytes& password, const update::ZipLocalHeader&) override { password_ = textOf(password); }
  lang::Bytes decrypt(const lang::Bytes& data) override {
    // Counted before the password check, so a refused password counts as a call too. init has to
    // run first; without it password_ is empty and this throws.
    ++calls;
    if (password_ != "pw") throw ZipError("reversing: bad password");
    return lang::Bytes(data.rbegin(), data.rend());
  }
  int calls = 0;

 private:
  std::string accepts_;
  std::string password_;
};

TEST(ZipFileReaderBytes, ARegisteredDecryptorThatAcceptsTheEntryComesBeforeTheTraditionalOne) {
  HandEntry reversed = vztest::zip::storedEntry("r.txt", "olleh");
  reversed.flags = 1;
  // The CRC belongs to the decrypted contents, "hello", and not to the "olleh" that lies in the
  // archive.
  reversed.crc32 = vztest::zip::crc32Of(bytesOf("hello"));
  HandEntry traditional = vztest::zip::storedEntry("t.txt", "plain");
  traditional.flags = 1;
  traditional.data = vztest::zip::encryptTraditional(traditional.data, "pw", static_cast<std::uint8_t>(traditional.crc32 >> 24));
  Reader r(makeHandZip({reversed, traditional}));
  auto other = std::make_shared<ReversingDecryptor>("nothing");
  auto mine = std::make_shared<ReversingDecryptor>("r.txt");
  // Registered first but accepting no entry of this archive, so its count must stay at 0. t.txt is
  // accepted by neither and falls to the traditional decryption with the same password.
  r.reader.addDecrypto(other);
  r.reader.addDecrypto(mine);
  r.reader.setPassword("pw", std::string("UTF-8"));
  EXPECT_EQ(r.unzip("r.txt"), "hello");
  EXPECT_EQ(r.unzip("t.txt"), "plain");
  EXPECT_EQ(mine->calls, 1);
  EXPECT_EQ(other->calls, 0);
  EXPECT_THROW(r.reader.setPassword("pw", std::string("Shift_JIS")), ZipError);
}

TEST(ZipFileReaderBytes, ADataDescriptorEntryIsReadWithTheCentralDirectorysSizes) {
  HandEntry e = vztest::zip::deflatedEntry("dd.txt", "described afterwards, described afterwards");
  e.dataDescriptor = true;
  HandEntry after = vztest::zip::storedEntry("after.txt", "next");
  Reader r(makeHandZip({e, after}));
  EXPECT_FALSE(r.entry("dd.txt")->localHeader().has_value());
  EXPECT_EQ(r.unzip("dd.txt"), "described afterwards, described afterwards");
  // The local header of such an entry holds 0 as its size; a reader going by it would take no data
  // at all. The header is missing before the first unzip and present after it.
  EXPECT_EQ(r.entry("dd.txt")->localHeader()->compressedSize, 0u);
  EXPECT_EQ(r.unzip("after.txt"), "next");
}

TEST(ZipFileReaderBytes, NamesAreUtf8WhenFlaggedElseCodePage437) {
  HandEntry flagged = vztest::zip::storedEntry("\xE8\xB5\x84\xE6\xBA\x90.txt", "u");  // 资源.txt
  flagged.flags = 0x0800;
  HandEntry legacy = vztest::zip::storedEntry("x", "c");
  // Without the flag the bytes are looked up in code page 437: 0x80 is Ç, 0x81 is ü, 0xE1 is ß.
  // They are not valid UTF-8, so the wrong choice would show.
  legacy.name = {0x80, 0x81, 0xE1, '.', 't'};
  Reader r(makeHandZip({flagged, legacy}));
  EXPECT_EQ(r.reader.getEntries()[0]->fileName(), "资源.txt");
  EXPECT_EQ(r.reader.getEntries()[1]->fileName(), "Çüß.t");
}

TEST(ZipFileReaderBytes, AnEntryInflatesToExactlyItsDeclaredSizeWithItsCrc) {
  struct Case {
    const char* what;
    std::function<void(HandEntry&)> change;
    const char* failure;
  };
  // The true size is 5004 bytes, 5000 times z and "tail". Declared as 5003 the data runs over,
  // declared as 5005 it runs out. A cut stream gives the same text as the latter, since it too
  // ends before the declared size.
  const std::vector<Case> cases = {
      {"declared too small", [](HandEntry& e) { e.uncompressedSize -= 1; },
       "deflate data of f.txt inflates past its declared size"},
      {"declared too large", [](HandEntry& e) { e.uncompressedSize += 1; },
       "deflate data of f.txt ends short of its declared size"},
      {"stream cut", [](HandEntry& e) { e.data.resize(e.data.size() - 3); },
       "deflate data of f.txt ends short of its declared size"},
      {"crc differs", [](HandEntry& e) { e.crc32 ^= 1; }, "CRC-32 of f.txt differs from the archive's"},
  };
  for (const auto& c : cases) {
    HandEntry e = vztest::zip::deflatedEntry("f.txt", std::string(5000, 'z') + "tail");
    c.change(e);
    Reader r(makeHandZip({e}));
    EXPECT_EQ(failureOf([&] { r.unzip("f.txt"); }), c.failure) << c.what;
  }
  HandEntry stored = vztest::zip::storedEntry("s.txt", "stored text");
  // Turns r (0x72) into R (0x52). Stored data has no stream that could break, so the CRC has to
  // notice.
  stored.data[3] ^= 0x20;
  Reader r(makeHandZip({stored}));
  EXPECT_EQ(failureOf([&] { r.unzip("s.txt"); }), "CRC-32 of s.txt differs from the archive's");
}

TEST(ZipFileReaderBytes, HostileSizesAndOffsetsFailWithoutReadingPastTheBuffer) {
  auto entryFailure = [](HandEntry e) {
    Reader r(makeHandZip({e}));
    return failureOf([&] { r.reader.unzip(r.reader.getEntries().at(0)); });
  };
  HandEntry pastEnd = vztest::zip::storedEntry("a", "abc");
  // The data starts at 31, after 30 header bytes and a one-letter name. In 32 bits, 31 +
  // 4294967280 would wrap to 15 and seem to fit, so the range check must not wrap.
  pastEnd.centralCompressedSize = 0xFFFFFFF0u;
  EXPECT_EQ(entryFailure(pastEnd).rfind("end of data: entry data at ", 0), 0u);
  HandEntry badOffset = vztest::zip::storedEntry("a", "abc");
  badOffset.centralOffset = 0xFFFFFFFFu;
  EXPECT_EQ(entryFailure(badOffset), "end of data: local file header at 4294967295");
  HandEntry notLocal = vztest::zip::storedEntry("a", "abc");
  // Offset 1 lies inside the buffer, so it is the signature and not the range that has to catch
  // this.
  notLocal.centralOffset = 1;
  EXPECT_EQ(entryFailure(notLocal), "bad local file header signature at 1");

  // The central directory outside the buffer, or not a central directory.
  lang::Bytes archive = makeHandZip({vztest::zip::storedEntry("a", "abc")});
  lang::Bytes wrapped = archive;
  // No comment follows, so the end record is the last 22 bytes. Its bytes 16 to 19 hold the offset
  // of the central directory.
  const std::size_t end = wrapped.size() - 22;
  wrapped[end + 16] = wrapped[end + 17] = wrapped[end + 18] = wrapped[end + 19] = 0xFF;
  EXPECT_EQ(failureOf([&] { Reader(wrapped).reader.getEntries(); }), "central directory lies outside the archive");
  lang::Bytes badSignature = archive;
  // The one central header has 46 fixed bytes and a one-letter name, so it starts 47 bytes before
  // the end record.
  badSignature[end - 47] ^= 0xFF;  // the central header's first byte
  EXPECT_EQ(failureOf([&] { Reader(badSignature).reader.getEntries(); }).rfind("bad central directory", 0), 0u);
  lang::Bytes longName = archive;
  // Byte 28 is the low byte of the name length, which now says 255 while a single byte of name is
  // left.
  longName[end - 47 + 28] = 0xFF;  // the name length reaches past the directory
  EXPECT_EQ(failureOf([&] { Reader(longName).reader.getEntries(); }).rfind("end of data: central directory", 0), 0u);
}

TEST(ZipFileReaderBytes, AnArchiveDeclaringMoreThanTwoGibibytesIsRefusedWhenListed) {
  HandEntry a = vztest::zip::storedEntry("a", "");
  // The sum counts: 2147483647 + 2 is one past the limit, while with 1 it is exactly 2147483648
  // and still accepted. The entries hold no data, so the refusal rests on the declared sizes and
  // comes before anything is unpacked.
  a.uncompressedSize = 0x7FFFFFFFu;
  HandEntry b = vztest::zip::storedEntry("b", "");
  b.uncompressedSize = 2;
  EXPECT_EQ(failureOf([&] { Reader(makeHandZip({a, b})).reader.getEntries(); }),
            "archive declares more than 2147483648 bytes of contents");
  b.uncompressedSize = 1;
  EXPECT_EQ(Reader(makeHandZip({a, b})).reader.getEntries().size(), 2u);
}

TEST(ZipFileReaderBytes, AnArchiveCutAtAnyFourKibibytesFailsCleanly) {
  std::string body;
  for (int i = 0; i < 3000; ++i) body += std::to_string(i * 7919 % 10007) + ",";
  lang::Bytes whole = makeZip({{"one.txt", body}, {"two.txt", body + body, 0}, {"three.txt", body}});
  ASSERT_GT(whole.size(), 8192u);
  for (std::size_t cut = 4096; cut < whole.size(); cut += 4096) {
    // The cut takes the end record away with the tail. Whichever step notices, opening, listing or
    // unzipping, has to throw a ZipError; another exception fails the test.
    lang::Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(
        {
          Reader r(part);
          for (const auto& e : r.reader.getEntries()) r.reader.unzip(e);
        },
        ZipError)
        << cut;
  }
}

// The loop takes its time from the virtual clock, so a second passes without waiting and event
// times are exact. clock is declared before loop, which is built from it.
struct QueueFixture : ::testing::Test {
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  platform::worker::WorkerLoop loop{clock};
  std::vector<std::pair<double, std::string>> seen;

  // Data events are recorded as name:data:method, with a dash where the event names no method, as
  // for stored data. The listeners write to the fixture, so no event may arrive after it is gone.
  void listenAll(ZipFileReaderBytes& reader) {
    reader.addEventListener(ZipEventKind::EntryData, [this](const ZipEvent& e) {
      seen.emplace_back(loop.nowMs(), e.entry->fileName() + ":" + textOf(e.data) + ":" + e.method.value_or("-"));
    });
    reader.addEventListener(ZipEventKind::PasswordError,
                            [this](const ZipEvent& e) { seen.emplace_back(loop.nowMs(), std::string(e.type())); });
    reader.addEventListener(ZipEventKind::NoSuchMethod,
                            [this](const ZipEvent& e) { seen.emplace_back(loop.nowMs(), std::string(e.type())); });
  }
  // Virtual time by whole milliseconds, a turn of the loop at each.
  void runFor(double ms) {
    // The loop turns before each step of the clock and once more at the end, so a timer due at the
    // last millisecond still runs. After runFor(999) from 0 the clock stands at 999, and a timer
    // for 1000 has not fired.
    for (double t = 0; t < ms; ++t) {
      loop.runOnce();
      clock->advance(1);
    }
    loop.runOnce();
  }
};

TEST_F(QueueFixture, TheFirstEntryComesAfterOneSecondAndTheNextTenMillisecondsLater) {
  Reader r(makeHandZip({vztest::zip::storedEntry("s.txt", "stored"), vztest::zip::deflatedEntry("d.txt", "ddd")}),
           &loop);
  listenAll(r.reader);
  // Both are queued at time 0, yet they do not arrive together: the second is due 10 ms after the
  // first, at 1010.
  r.reader.unzipAsync(r.entry("s.txt"));
  r.reader.unzipAsync(r.entry("d.txt"));
  runFor(999);
  EXPECT_TRUE(seen.empty());
  runFor(20);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(1000.0, std::string("s.txt:stored:-")));
  // Still deflated: the listener gets the data as stored, with its method.
  EXPECT_EQ(seen[1].first, 1010.0);
  EXPECT_EQ(seen[1].second, "d.txt:" + textOf(vztest::zip::deflateRaw(bytesOf("ddd"))) + ":deflate");
}

TEST_F(QueueFixture, AnErrorEventLetsTheQueueGoOnAndAListenerMayQueueMore) {
  lang::Bytes archive = makeZip({{"m.bin", "abc", 0}});
  vztest::zip::patchMethod(archive, 12);
  Reader methods(archive, &loop);
  Reader locked(makeZip({{"secret", "s", 8, std::string("pw")}, {"open", "o", 0}}), &loop);
  listenAll(locked.reader);
  listenAll(methods.reader);
  locked.reader.unzipAsync(locked.entry("secret"));
  locked.reader.unzipAsync(locked.entry("open"));
  bool queuedFromListener = false;
  // Runs beside the listener from listenAll and queues one more unzip from within the event.
  // Without the flag each delivery of "open" would queue the next, and the queue would never run
  // dry.
  locked.reader.addEventListener(ZipEventKind::EntryData, [&](const ZipEvent&) {
    if (queuedFromListener) return;
    queuedFromListener = true;
    locked.reader.unzipAsync(locked.entry("open"));
  });
  methods.reader.unzipAsync(methods.entry("m.bin"));
  // Each reader has its own queue, so both first events come at 1000. "open" follows at 1010 and,
  // queued again by the listener, at 1020: an error neither stops the queue nor brings back the
  // one-second wait.
  runFor(1100);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::make_pair(1000.0, std::string("ZipPasswordError")));
  EXPECT_EQ(seen[1], std::make_pair(1000.0, std::string("ZipNoSuchMethod")));
  EXPECT_EQ(seen[2], std::make_pair(1010.0, std::string("open:o:-")));
  EXPECT_EQ(seen[3], std::make_pair(1020.0, std::string("open:o:-")));
}

TEST(ZipFileReaderBytes, LogsWhatItFindsThroughItsTrace) {
  // A comment holding a central directory signature, met by the scan.
  lang::Bytes archive =
      makeHandZip({vztest::zip::storedEntry("a.txt", "hi")}, std::string("PK\x01\x02", 4) + std::string(26, 'c'));
  std::vector<std::string> lines;
  auto clock = std::make_shared<lang::VirtualClock>();
  platform::worker::WorkerLoop loop(clock);
  ZipFileReaderBytes reader(&loop, [&](const std::string& l) { lines.push_back(l); });
  reader.open(archive);
  reader.unzipAsync(reader.getEntries().at(0));
  clock->advance(1000);
  loop.runOnce();
  ASSERT_EQ(lines.size(), 3u);
  // The comment is 30 bytes, 4 of signature and 26 letters, and the number logged is the position
  // just behind the signature. The entry's real central header, further in front, adds no such
  // line, as the count of three shows.
  EXPECT_EQ(lines[0], "FOUND CENTRAL " + std::to_string(archive.size() - 30 + 4));
  EXPECT_EQ(lines[1].rfind("[ZipEntry] name=a.txt method=0", 0), 0u);
  EXPECT_EQ(lines[2], "unzipping a.txt...1");
}

TEST_F(QueueFixture, AFailedDecryptionInTheQueueIsAPasswordError) {
  HandEntry secret = vztest::zip::storedEntry("secret", "s");
  secret.flags = 1;
  secret.data = vztest::zip::encryptTraditional(secret.data, "pw", static_cast<std::uint8_t>(secret.crc32 >> 24));
  Reader locked(makeHandZip({secret}), &loop);
  listenAll(locked.reader);
  // A wrong password reaches the listener as the same event type as a missing one. No data event
  // goes with it, so exactly one event is seen.
  locked.reader.setPassword("not it");
  locked.reader.unzipAsync(locked.entry("secret"));
  runFor(1001);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].second, "ZipPasswordError");
}

}  // namespace
