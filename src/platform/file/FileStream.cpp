/*
 * Reads and writes a file either directly on an open handle or asynchronously through the file
 * system's event queue. The working state sits in a shared State that queued tasks hold, so a
 * pending open or close can finish after the FileStream is gone. The phase decides what an
 * operation may do, and the generation number tells a task that a later open has replaced its own.
 * In asynchronous reading modes the open task loads the whole file into memory, and writes made
 * before it runs wait in pending.
 */
#include "platform/file/FileStream.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <utility>

namespace platform::file {

struct FileStream::State : std::enable_shared_from_this<FileStream::State> {
  // An asynchronous stream goes from AsyncOpening through AsyncOpen and AsyncClosing to Closed. A
  // close before the open task has run skips AsyncOpen, and a failed open goes straight to Closed.
  enum class Phase { Closed, SyncOpen, AsyncOpening, AsyncOpen, AsyncClosing };

  Phase phase = Phase::Closed;
  FileMode mode = FileMode::Read;
  // Weak, so that work pending on the queue never keeps the queue's own
  // file system alive through the stream.
  std::weak_ptr<FileSystem> fs;
  std::weak_ptr<EventQueue> queue;
  std::string path;
  std::unique_ptr<FileHandle> handle;
  // The offset of the next read, and of the next write outside append mode.
  std::int64_t position = 0;
  // Kept apart from position so that setPosition cannot move appends. Appending 4 bytes to a
  // 10-byte file writes at 10 and leaves this at 14, with position unchanged.
  std::int64_t appendAt = 0;
  std::vector<std::uint8_t> readBuffer;  // asynchronous reading modes
  std::vector<std::uint8_t> pending;     // writes before the asynchronous open
  std::uint64_t generation = 0;          // bumped by every open: stale tasks do nothing
  bool listening = true;

  struct Entry {
    int id;
    FileStreamEvent kind;
    Listener listener;
  };
  struct ErrorEntry {
    int id;
    ErrorListener listener;
  };
  std::vector<Entry> listeners;
  std::vector<ErrorEntry> errorListeners;
  // One counter serves both listener lists, so an id names a single listener and
  // removeEventListener can search both.
  int nextId = 1;

  bool readable() const { return mode == FileMode::Read || mode == FileMode::Update; }

  // The start of every open: the handle open so far is closed (quietly)
  // and let go, tasks of earlier opens turn stale, and the stream is closed
  // and empty, aimed at the new file. Returns the new generation.
  std::uint64_t restart(const File& file, FileMode newMode) {
    if (handle) {
      try {
        handle->close();
      } catch (const FileIoError&) {
      }
    }
    handle.reset();
    // This also cancels a close task still queued for the previous file: its handle has just been
    // closed above, and no Close event follows for it.
    const std::uint64_t gen = ++generation;
    phase = Phase::Closed;
    fs = file.fileSystem();
    queue = file.fileSystem() ? file.fileSystem()->eventQueue() : nullptr;
    path = file.nativePath();
    mode = newMode;
    position = 0;
    pending.clear();
    readBuffer.clear();
    return gen;
  }

  void fire(FileStreamEvent kind) {
    if (!listening) return;
    // Listeners are called from a copy, because one of them may add or remove listeners. One
    // removed during the round is still called in that round.
    std::vector<Listener> copy;
    for (const auto& e : listeners)
      if (e.kind == kind) copy.push_back(e.listener);
    for (auto& l : copy) l();
  }
  void fireError(const FileIoError& err) {
    if (!listening) return;
    std::vector<ErrorListener> copy;
    for (const auto& e : errorListeners) copy.push_back(e.listener);
    for (auto& l : copy) l(err);
  }

  // Posts work to the file system's queue; without a queue (the file system
  // is gone) the work is done at once.
  void post(std::function<void()> task) {
    if (auto q = queue.lock()) {
      q->post(std::move(task));
    } else {
      task();
    }
  }

  void writeNow(const std::uint8_t* data, std::size_t n) {
    if (mode == FileMode::Append) {
      // The offset advances only after the handle's write returns, so a write that throws leaves
      // it where it was.
      handle->write(appendAt, data, n);
      appendAt += static_cast<std::int64_t>(n);
    } else {
      handle->write(position, data, n);
      position += static_cast<std::int64_t>(n);
    }
  }

  void performAsyncOpen(std::uint64_t gen) {
    if (gen != generation || phase == Phase::Closed) return;
    // With a close already requested the open still goes through, so that pending writes reach the
    // file. The phase then stays AsyncClosing for the close task queued behind this one.
    bool closeRequested = phase == Phase::AsyncClosing;
    try {
      auto system = fs.lock();
      if (!system) throw FileIoError(FileIoError::kIo, "the file system is gone");
      handle = system->open(path, mode);
      // Needed before the pending writes go out, since append mode writes at this offset.
      appendAt = handle->size();
      if (readable()) {
        readBuffer.resize(static_cast<std::size_t>(handle->size()));
        std::size_t got = handle->read(0, readBuffer.data(), readBuffer.size());
        // A short read shrinks the buffer to what arrived, so bytesAvailable does not count bytes
        // that were never read.
        readBuffer.resize(got);
      }
      if (!pending.empty()) {
        std::vector<std::uint8_t> p;
        p.swap(pending);
        writeNow(p.data(), p.size());
      }
    } catch (const FileIoError& err) {
      handle.reset();
      // A close task queued behind a failed open now finds the phase Closed and does nothing, so
      // listeners get the error and no Close event.
      phase = Phase::Closed;
      pending.clear();
      fireError(err);
      return;
    }
    if (!closeRequested) phase = Phase::AsyncOpen;
    // Fired after the phase is set, so a listener can read at once; readBytes also accepts
    // AsyncClosing.
    if (readable()) fire(FileStreamEvent::Complete);
  }

  void performAsyncClose(std::uint64_t gen) {
    if (gen != generation || phase != Phase::AsyncClosing) return;
    // Set before closing and firing, so that a listener sees a closed stream and may open it
    // again. A failed close reports an error in place of the Close event.
    phase = Phase::Closed;
    try {
      if (handle) handle->close();
      handle.reset();
    } catch (const FileIoError& err) {
      handle.reset();
      fireError(err);
      return;
    }
    fire(FileStreamEvent::Close);
  }
};

FileStream::FileStream() : s_(std::make_shared<State>()) {}

FileStream::~FileStream() {
  // Silences the shared state first, since tasks still queued may run after the stream's owner is
  // gone.
  s_->listening = false;
  s_->listeners.clear();
  s_->errorListeners.clear();
  switch (s_->phase) {
    case State::Phase::SyncOpen:
      try {
        s_->handle->close();
      } catch (const FileIoError&) {
      }
      s_->phase = State::Phase::Closed;
      break;
    case State::Phase::AsyncOpening:
    case State::Phase::AsyncOpen:
      // Closes through the queue rather than dropping the state, so that writes still pending are
      // carried out. A stream already in AsyncClosing has its task queued and needs nothing more.
      close();
      break;
    default:
      break;
  }
}

void FileStream::open(const File& file, FileMode mode) {
  auto& s = *s_;
  s.restart(file, mode);
  if (!file.fileSystem()) throw FileIoError(FileIoError::kIo, "file reference without a file system");
  s.handle = file.fileSystem()->open(s.path, mode);
  s.appendAt = s.handle->size();
  // Set last, so that an open that throws leaves the phase Closed.
  s.phase = State::Phase::SyncOpen;
}

void FileStream::openAsync(const File& file, FileMode mode) {
  auto& s = *s_;
  // A refused open leaves the stream closed, never marked open without a
  // handle.
  const std::uint64_t gen = s.restart(file, mode);
  if (!file.fileSystem()) throw FileIoError(FileIoError::kIo, "file reference without a file system");
  s.phase = State::Phase::AsyncOpening;
  s.post([state = s_, gen] { state->performAsyncOpen(gen); });
}

void FileStream::close() {
  auto& s = *s_;
  switch (s.phase) {
    case State::Phase::Closed:
      return;
    case State::Phase::SyncOpen: {
      // The phase is changed and the handle moved out before closing, so if close throws, the
      // stream is already closed and the handle is still released.
      s.phase = State::Phase::Closed;
      auto h = std::move(s.handle);
      h->close();
      return;
    }
    case State::Phase::AsyncOpening:
    case State::Phase::AsyncOpen: {
      s.phase = State::Phase::AsyncClosing;
      std::uint64_t gen = s.generation;
      // Relies on the queue running tasks in the order they were posted: ahead of the open task,
      // this one would set Closed and the open would then do nothing.
      s.post([state = s_, gen] { state->performAsyncClose(gen); });
      return;
    }
    case State::Phase::AsyncClosing:
      return;
  }
}

bool FileStream::isOpenForIo() const {
  return s_->phase == State::Phase::SyncOpen || s_->phase == State::Phase::AsyncOpen;
}

int FileStream::addEventListener(FileStreamEvent kind, Listener listener) {
  int id = s_->nextId++;
  s_->listeners.push_back({id, kind, std::move(listener)});
  return id;
}
int FileStream::addIoErrorListener(ErrorListener listener) {
  int id = s_->nextId++;
  s_->errorListeners.push_back({id, std::move(listener)});
  return id;
}
void FileStream::removeEventListener(int id) {
  std::erase_if(s_->listeners, [id](const auto& e) { return e.id == id; });
  std::erase_if(s_->errorListeners, [id](const auto& e) { return e.id == id; });
}

std::int64_t FileStream::position() const { return s_->position; }
// Negative positions become 0. A position past the end is accepted and leaves no bytes available.
void FileStream::setPosition(std::int64_t position) { s_->position = std::max<std::int64_t>(0, position); }

std::size_t FileStream::bytesAvailable() const {
  const auto& s = *s_;
  std::int64_t total = 0;
  if (s.phase == State::Phase::SyncOpen && s.readable()) {
    total = s.handle->size();
  } else if ((s.phase == State::Phase::AsyncOpen || s.phase == State::Phase::AsyncClosing) && s.readable()) {
    total = static_cast<std::int64_t>(s.readBuffer.size());
  }
  // The comparison keeps a position past the end from turning into a huge unsigned count: of 10
  // bytes, position 4 leaves 6 and position 12 leaves 0.
  return total > s.position ? static_cast<std::size_t>(total - s.position) : 0;
}

std::vector<std::uint8_t> FileStream::readBytes(std::size_t n) {
  auto& s = *s_;
  bool syncRead = s.phase == State::Phase::SyncOpen;
  bool asyncRead = s.phase == State::Phase::AsyncOpen || s.phase == State::Phase::AsyncClosing;
  if ((!syncRead && !asyncRead) || !s.readable()) throw FileIoError(FileIoError::kNotOpen, "file not open for reading");
  std::size_t avail = bytesAvailable();
  // Zero asks for all that is left, which at the end of the file is an empty result and not an
  // error.
  if (n == 0) n = avail;
  // A read is all or nothing. With 6 bytes left, asking for 7 throws and the position stays put.
  if (n > avail) throw FileIoError(FileIoError::kEndOfFile, "end of file");
  std::vector<std::uint8_t> out(n);
  if (syncRead) {
    std::size_t got = s.handle->read(s.position, out.data(), n);
    if (got != n) throw FileIoError(FileIoError::kEndOfFile, "end of file");
  } else if (n) {
    std::memcpy(out.data(), s.readBuffer.data() + s.position, n);
  }
  s.position += static_cast<std::int64_t>(n);
  return out;
}

std::string FileStream::readUTFBytes(std::size_t n) {
  auto b = readBytes(n);
  return std::string(b.begin(), b.end());
}

void FileStream::write(const std::uint8_t* data, std::size_t n) {
  auto& s = *s_;
  switch (s.phase) {
    case State::Phase::SyncOpen:
      if (s.mode == FileMode::Read) throw FileIoError(FileIoError::kIo, "file not open for writing");
      s.writeNow(data, n);
      return;
    case State::Phase::AsyncOpening:
      if (s.mode == FileMode::Read) throw FileIoError(FileIoError::kIo, "file not open for writing");
      // The bytes are copied, so the caller may reuse its buffer; a failure to write them surfaces
      // later as an error event from the open task.
      s.pending.insert(s.pending.end(), data, data + n);
      return;
    case State::Phase::AsyncOpen:
      if (s.mode == FileMode::Read) throw FileIoError(FileIoError::kIo, "file not open for writing");
      try {
        s.writeNow(data, n);
      } catch (const FileIoError& err) {
        // An asynchronous stream reports write failures as events.
        s.post([state = s_, err] { state->fireError(err); });
      }
      return;
    default:
      // Closing streams end up here too: after close() reads of the loaded buffer still work, but
      // writes are refused.
      throw FileIoError(FileIoError::kNotOpen, "file not open");
  }
}

namespace {
template <class T>
void putBigEndian(std::uint8_t* out, T v) {
  // Puts the highest byte first whatever the machine's own order: 0x0102 as 16 bits is shifted by
  // 8 for 01, then by 0 for 02.
  for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * (sizeof(T) - 1 - i)));
}
}  // namespace

void FileStream::writeBoolean(bool v) { writeByte(v ? 1 : 0); }
void FileStream::writeByte(std::int32_t v) {
  // Keeps the low 8 bits, so -1 is written as FF and 300 as 2C.
  std::uint8_t b = static_cast<std::uint8_t>(v);
  write(&b, 1);
}
void FileStream::writeShort(std::int32_t v) {
  std::uint8_t b[2];
  putBigEndian(b, static_cast<std::uint16_t>(v));
  write(b, 2);
}
void FileStream::writeInt(std::int32_t v) { writeUnsignedInt(static_cast<std::uint32_t>(v)); }
void FileStream::writeUnsignedInt(std::uint32_t v) {
  std::uint8_t b[4];
  putBigEndian(b, v);
  write(b, 4);
}
void FileStream::writeFloat(double v) {
  std::uint8_t b[4];
  // Narrowed to float first, as it is the 4-byte pattern that is written; precision beyond a float
  // is lost.
  putBigEndian(b, std::bit_cast<std::uint32_t>(static_cast<float>(v)));
  write(b, 4);
}
void FileStream::writeDouble(double v) {
  std::uint8_t b[8];
  putBigEndian(b, std::bit_cast<std::uint64_t>(v));
  write(b, 8);
}
void FileStream::writeUTF(std::string_view text) {
  // The length prefix is 16 bits and counts bytes, not characters. "abc" is written as 00 03 61 62
  // 63, in a single write.
  if (text.size() > 65535) throw FileIoError(FileIoError::kIo, "text longer than 65535 bytes");
  std::vector<std::uint8_t> b(2 + text.size());
  putBigEndian(b.data(), static_cast<std::uint16_t>(text.size()));
  std::memcpy(b.data() + 2, text.data(), text.size());
  write(b.data(), b.size());
}
void FileStream::writeUTFBytes(std::string_view text) {
  write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
void FileStream::writeMultiByte(std::string_view text, std::string_view charSet) {
  std::string cs(charSet);
  std::transform(cs.begin(), cs.end(), cs.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The name is compared in lower case, so "UTF-8" passes; the text itself is written unchanged.
  if (cs != "utf-8" && cs != "utf8") throw FileIoError(FileIoError::kIo, "unsupported character set: " + cs);
  writeUTFBytes(text);
}
void FileStream::writeBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t length) {
  if (offset > bytes.size()) throw FileIoError(FileIoError::kIo, "offset past the end of the buffer");
  // A length of 0 means the rest of the buffer: 10 bytes with offset 4 gives 6.
  std::size_t n = length == 0 ? bytes.size() - offset : length;
  // Compared by subtraction because offset plus length could overflow; the check on offset above
  // keeps the subtraction from wrapping.
  if (n > bytes.size() - offset) throw FileIoError(FileIoError::kIo, "length past the end of the buffer");
  write(bytes.data() + offset, n);
}

void FileStream::writeBytes(std::vector<std::uint8_t>&& bytes) {
  auto& s = *s_;
  // The buffer can be taken over without copying only while it would be the first pending write;
  // appending to earlier ones needs a copy anyway.
  if (s.phase == State::Phase::AsyncOpening && s.mode != FileMode::Read && s.pending.empty()) {
    s.pending = std::move(bytes);
    // A moved-from vector has unspecified contents, so this makes sure the caller gets it back
    // empty.
    bytes.clear();
    return;
  }
  // As an lvalue this selects the copying overload, which leaves the caller's bytes in place and
  // applies the usual phase and mode checks.
  const std::vector<std::uint8_t>& copied = bytes;
  writeBytes(copied);
}

}  // namespace platform::file
