/*
 * Runs commands inside the worker and reports their outcome over the result channel. start fetches
 * both channels and listens; each notice then leads to one received message, which the build's
 * handler passes to a download, an unpacking, a test write or a decode. Running requests are owned
 * by the lists loads_, unzips_ and testWrites_ until they have reported. They are released on a
 * later turn of the event loop, because a report is called from within the request itself.
 */
#include "worker/BackgroundWorker.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "lang/Utf16.hpp"
#include "platform/file/File.hpp"

namespace worker {

namespace {

// Gives an empty string for an index past the end, so a short command reads as having empty
// arguments and an empty one matches no command name. The static string keeps the returned
// reference valid.
const std::string& element(const std::vector<std::string>& command, std::size_t i) {
  static const std::string none;
  return i < command.size() ? command[i] : none;
}

// "7" is 0x37: low bits 7, bit 6 clear, so 7. "f" is 0x66: low bits 6, bit 6 set, so 6 + 9 = 15.
std::uint8_t nibble(std::uint32_t code) { return static_cast<std::uint8_t>((code & 0xF) + ((code & 64) ? 9 : 0)); }

// Works on both char and UTF-16 units. The halved size drops an odd last unit: "4a7" gives the
// single byte 0x4A, from 4 << 4 | 10.
template <class Units>
lang::Bytes pairsToBytes(const Units& units) {
  lang::Bytes out(units.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto hi = static_cast<std::uint32_t>(units[2 * i]);
    const auto lo = static_cast<std::uint32_t>(units[2 * i + 1]);
    out[i] = static_cast<std::uint8_t>((nibble(hi) << 4) | nibble(lo));
  }
  return out;
}

}  // namespace

BackgroundWorker::~BackgroundWorker() = default;

lang::Bytes BackgroundWorker::convertOfHex(std::string_view text) {
  // In pure ASCII each UTF-8 byte equals its UTF-16 unit, so the conversion can be skipped. Other
  // text must be converted first: a character such as "é" is two bytes but one unit, and pairing
  // by bytes would shift everything after it.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return pairsToBytes(text);
  return pairsToBytes(lang::toUtf16(text));
}

void BackgroundWorker::start(platform::worker::WorkerContext& context) {
  // Set before the first trace, which writes nothing without a context.
  context_ = &context;
  std::string init = "--------------- background worker init -------------- ";
  if (build_ == WorkerBuild::One) init += std::to_string(static_cast<long long>(context.loop().nowMs()));
  trace(init);
  services_ = update::UpdaterServices{&context.http(), &context.loop(), context.files()};
  commands_ = context.properties().channel(std::string(INCOMING_COMMAND_CHANNEL));
  results_ = context.properties().channel(std::string(RESULT_CHANNEL));
  // Listening comes last, so that services_ and results_ are in place before a command can be
  // handled.
  if (commands_) context.loop().listen(commands_, [this] { handleCommandMessage(); });
}

void BackgroundWorker::trace(const std::string& line) {
  if (context_) context_->trace(line);
}

// Takes at most one message per notice. A notice without a message, or a message of another type
// than a string array, ends here without an answer.
void BackgroundWorker::handleCommandMessage() {
  if (!commands_->messageAvailable()) return;
  std::optional<platform::worker::WorkerMessage> message = commands_->receive();
  if (!message) return;
  const auto* command = std::get_if<std::vector<std::string>>(&*message);
  if (!command) return;
  if (build_ == WorkerBuild::One) {
    handleBuildOne(*command);
  } else {
    handleBuildTwo(*command);
  }
}

void BackgroundWorker::handleBuildOne(const std::vector<std::string>& command) {
  const std::string& name = element(command, 0);
  if (name == "load") {
    load(element(command, 1), element(command, 2));
  } else if (name == "unzip") {
    unzip(element(command, 1), element(command, 2));
  } else if (name == "testwrite") {
    testWriteLocalFile();
  }
}

void BackgroundWorker::handleBuildTwo(const std::vector<std::string>& command) {
  if (element(command, 0) == "decode") decodeText(command);
}

void BackgroundWorker::load(const std::string& url, const std::string& localPath) {
  trace("-- load url: " + url + " localpath: " + localPath);
  auto preloader = std::make_unique<update::ResourcePreloader>(
      services_, [this](const std::string& u) { sendSuccess(u); },
      [this](const std::string& u, const std::string& m) { sendFailure(u, m); });
  update::ResourcePreloader& p = *preloader;
  // Owned by loads_ before it starts, so a report made during loadRes finds the request alive. The
  // reference stays valid when the vector grows, since only the pointers move.
  loads_.push_back(std::move(preloader));
  p.loadRes(url, localPath);
}

void BackgroundWorker::unzip(const std::string& url, const std::string& localPath) {
  trace("-- unzip");
  // The local pointer holds the shared archive for the length of the startExtra call. When the
  // property has no bytes, the extractor is given an empty array.
  platform::worker::SharedBytes archive = context_->properties().bytes(std::string(ZIP_BYTES));
  lang::Bytes none;
  auto extractor = std::make_unique<update::ZipExtrator>(
      services_, url, [this](const std::string& u) { sendSuccess(u); },
      [this](const std::string& u, const std::string& m) { sendFailure(u, m); });
  update::ZipExtrator& x = *extractor;
  unzips_.push_back(std::move(extractor));
  x.startExtra(localPath, archive ? *archive : none);
}

void BackgroundWorker::testWriteLocalFile() {
  trace("-- test write");
  // Four 32-bit integers of value 1, most significant byte first.
  lang::Bytes bytes;
  for (int i = 0; i < 4; ++i) bytes.insert(bytes.end(), {0, 0, 0, 1});
  platform::file::File target;
  // Without file services the target stays a default File, and the write is still started with it.
  if (services_.files) {
    target = platform::file::File::applicationStorageDirectory(services_.files).resolvePath(TEST_WRITE_FILE);
  }
  auto write = std::make_shared<update::ExtratInfo>(std::move(bytes), target);
  testWrites_.push_back(write);
  update::ExtratInfo* raw = write.get();
  // Finds the write by address and holds only a raw pointer, so the callbacks given to the write
  // do not own it. Once the entry is gone, a further call finds nothing and returns.
  auto done = [this, raw] {
    auto it = std::find_if(testWrites_.begin(), testWrites_.end(), [raw](const auto& w) { return w.get() == raw; });
    if (it == testWrites_.end()) return;
    // Let go on the next turn: its own report is still running.
    context_->loop().events()->post([keep = std::move(*it)] {});
    testWrites_.erase(it);
  };
  write->startExtrat(
      [this, done] {
        // The answer goes out before the write is released.
        sendSuccess("test");
        done();
      },
      [this, done](const std::string& message) {
        sendFailure("test", message);
        done();
      });
}

// Only the exact text "true" reads the shared property; otherwise the third element is decoded.
// ["decode", "false", "4a"] answers with the one byte 0x4A.
void BackgroundWorker::decodeText(const std::vector<std::string>& command) {
  const std::string text =
      element(command, 1) == "true" ? context_->properties().text(std::string(DECODE_TEXT)) : element(command, 2);
  lang::Bytes bytes = convertOfHex(text);
  send(platform::worker::shareBytes(bytes));
}

void BackgroundWorker::sendSuccess(const std::string& url) {
  send(std::vector<std::string>{"1", url});
  sweepLater();
}

void BackgroundWorker::sendFailure(const std::string& url, const std::string& message) {
  send(std::vector<std::string>{"0", url, message});
  sweepLater();
}

// Without a result channel the answer is dropped, while the work and its later release go on as
// usual.
void BackgroundWorker::send(platform::worker::WorkerMessage message) {
  if (results_) results_->send(std::move(message));
}

void BackgroundWorker::sweepLater() {
  // Requests that can report no more are let go on the next turn of the
  // loop, never inside one of their own reports.
  if (sweepPosted_ || !context_) return;
  sweepPosted_ = true;
  context_->loop().events()->post([this] {
    // Cleared first, so a report after this sweep can post the next one. Several reports before
    // the sweep share a single post. Requests that are not settled stay in their lists, and test
    // writes are released by their own callback instead.
    sweepPosted_ = false;
    std::erase_if(loads_, [](const auto& p) { return p->settled(); });
    std::erase_if(unzips_, [](const auto& x) { return x->settled(); });
  });
}

}  // namespace worker
