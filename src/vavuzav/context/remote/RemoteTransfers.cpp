/*
 * Runs plain transfers by one pattern: trace the request, check its URL, build the callbacks, then
 * let run attach the watcher and start the loader. State that outlives the call, such as a copy of
 * the request, the received bytes or the part file, sits in shared pointers captured by the
 * callbacks, which hold the loader itself only weakly. Downloads drain the loader at each progress
 * event and once more on completion. Parse and file errors found after the transfer go to the same
 * failure callable as the errors the watcher reports.
 */
#include "vavuzav/context/remote/RemoteTransfers.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include "lang/NumberText.hpp"
#include "platform/http/HttpLoader.hpp"
#include "vavuzav/context/remote/RemoteEventListenerManager.hpp"
#include "vavuzav/context/remote/RemoteTrace.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::remote {

namespace {

using platform::http::HttpEvent;
using platform::http::HttpLoader;
using platform::http::HttpRequest;
namespace K = RemoteErrorKind_;

// The request data as a trace shows it: a JSON record masked, anything else
// by its length only (it may carry what the masks cannot recognise).
std::string tracedData(const std::string& data) {
  if (data.empty()) return {};
  try {
    return RemoteTrace::record(registry::parseJson(data));
  } catch (const std::exception&) {
    return RemoteTrace::length(data);
  }
}

// withData is false for uploads, whose body is left out of the trace altogether, without even a
// length.
void traceRequest(jp::tenu::util::Note* logger, const HttpRequest& request, bool withData) {
  if (!logger) return;
  logger->lazyLog([&] {
    std::string s = "[Http请求] " + RemoteTrace::url(request.url) + "\n\t" + RemoteTrace::headers(request.headers, "\n\t") +
                    "\n\t";
    if (withData) s += tracedData(request.data) + "\n\t";
    return s;
  });
}

void traceAnswer(jp::tenu::util::Note* logger, const HttpRequest& request, const ResponseInfo& info,
                 const std::string& what) {
  if (!logger) return;
  logger->lazyLog([&] {
    return "[Http收到] " + RemoteTrace::url(request.url) + " 状态代码:" + lang::intToText(info.httpStatus) +
           " 工作时间:" + lang::numberToText(info.responseTime) + "ms\n\t" +
           RemoteTrace::headers(info.responseHeaders, "\n\t") + "\n\t" + what + "\n\t";
  });
}

lang::Bytes toBytes(const std::string& s) { return lang::Bytes(s.begin(), s.end()); }

// A total of 0 or less means the size is unknown and gives 0 instead of a division by zero; 50 of
// 200 bytes gives 0.25.
double fraction(double loaded, double total) { return total > 0 ? loaded / total : 0.0; }

// Watches and starts one transfer; a start that throws leaves no listener.
void run(const RemoteTransfer& transfer, const std::shared_ptr<HttpLoader>& loader, HttpRequest request,
         RemoteEventListenerManager::Success success, RemoteEventListenerManager::Failure failure,
         RemoteEventListenerManager::Progress progress, lang::Option<lang::Int> timeoutMilSec) {
  const std::string url = request.url;
  // The listeners are attached before load, so no event of the transfer can come ahead of them.
  // transfer.clock must be set, since it is dereferenced here.
  auto manager = RemoteEventListenerManager::watch(loader, std::move(success), std::move(failure), std::move(progress),
                                                   timeoutMilSec, url, *transfer.clock);
  try {
    loader->load(std::move(request));
  } catch (...) {
    manager->removeListeners();
    throw;
  }
}

// The file a download writes into until it is complete.
struct PartFile {
  // The part file sits beside its target, "a.zip.part" for "a.zip", so the final rename stays
  // within one directory.
  std::filesystem::path target;
  std::filesystem::path part;
  std::ofstream out;
  // Bytes written: 64 bits, since a download may pass 2 GiB.
  std::int64_t size = 0;
  // Once set by open or write it stays set: later pieces are ignored and commit refuses to rename.
  bool failed = false;

  explicit PartFile(std::filesystem::path file)
      : target(std::move(file)), part(target.string() + std::string(RemoteTransfers::kPartSuffix)) {}
  void open() {
    // Truncating clears whatever an earlier, interrupted download left under the same part name.
    out.open(part, std::ios::binary | std::ios::trunc);
    failed = !out;
  }
  void write(const std::string& bytes) {
    if (bytes.empty() || failed) return;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    size += static_cast<std::int64_t>(bytes.size());
    failed = !out;
  }
  // Closes and renames into place; false (and no file left) when any write failed.
  bool commit() {
    // Closing flushes the buffered bytes, so a full disk may show only here; the stream is
    // therefore tested again after the close.
    out.close();
    if (failed || !out) {
      discard();
      return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, target, ec);
    if (ec) discard();
    return !ec;
  }
  void discard() {
    if (out.is_open()) out.close();
    std::error_code ec;
    // The error_code form does not throw, so discard can run inside a catch block and when no part
    // file exists.
    std::filesystem::remove(part, ec);
  }
};

RemoteErrorPtr fileError(const std::string& url, const std::string& text) {
  return RemoteError::make(K::IoError{-1, text}, url);
}

}  // namespace

GeneralAnswer RemoteTransfers::readAnswer(RemoteDataFormat format, const std::string& received) {
  switch (format) {
    case RemoteDataFormat::JsonData:
      return registry::parseJson(received);
    case RemoteDataFormat::Binary:
      return toBytes(received);
    case RemoteDataFormat::Text:
      return received;
    case RemoteDataFormat::UrlVariables:
      return platform::http::decodeUrlVariables(received);
  }
  // Reached only by a value outside the enumerators. In a general request the exception is caught
  // with the parse errors and becomes a ParseError.
  throw std::logic_error("unknown RemoteDataFormat");
}

void RemoteTransfers::startGeneralRequest(const RemoteTransfer& transfer, HttpRequest request, RemoteDataFormat format,
                                          std::function<void(const GeneralAnswer&)> success, Failure failure,
                                          jp::tenu::util::Note* logger, lang::Int timeoutMilSec) {
  auto loader = std::make_shared<HttpLoader>(*transfer.transport);
  traceRequest(logger, request, true);
  // Throws ClientError to the caller instead of calling failure. It follows the trace, so a
  // refused request still appears in the log.
  RemoteUtil::validateRequest(request, transfer.strictRemote);
  // The callbacks need the URL after the request itself has been moved into the loader, so they
  // share this copy.
  auto req = std::make_shared<HttpRequest>(request);
  std::weak_ptr<HttpLoader> weak = loader;
  auto onComplete = [req, format, success, failure, logger, weak](const ResponseInfo& info) {
    auto l = weak.lock();
    if (!l) return;
    const std::string& received = l->data();
    // The bytes by their size; a text by its length too, since an answer
    // may carry what the masks cannot recognise.
    traceAnswer(logger, *req, info,
                format == RemoteDataFormat::Binary ? "大小:" + lang::intToText(static_cast<std::int64_t>(received.size()))
                                                   : RemoteTrace::length(received));
    GeneralAnswer answer;
    // Only the reading is guarded. success runs outside the try, so an exception it throws is not
    // reported as a ParseError and does not make failure run as well.
    try {
      answer = readAnswer(format, received);
    } catch (const std::exception& e) {
      if (logger) logger->log("[模式错误]" + std::string(e.what()));
      failure(RemoteError::make(K::ParseError{e.what()}, req->url));
      return;
    }
    success(answer);
  };
  // With the loader still alive, what it received is traced by length before failure runs;
  // otherwise the error is passed on alone.
  auto onFailure = [req, failure, logger, weak](const RemoteErrorPtr& e) {
    auto l = weak.lock();
    if (l) RemoteUtil::requestFailHandler(*req, failure, logger, *l, e);
    else failure(e);
  };
  run(transfer, loader, std::move(request), std::move(onComplete), std::move(onFailure), nullptr,
      lang::Some(timeoutMilSec));
}

void RemoteTransfers::startDownloadInMemory(const RemoteTransfer& transfer, HttpRequest request,
                                            std::function<void(const lang::Bytes&)> success, Failure failure,
                                            Progress progress, jp::tenu::util::Note* logger, lang::Int timeoutMilSec,
                                            std::size_t maxBytes) {
  traceRequest(logger, request, true);
  RemoteUtil::validateRequest(request, transfer.strictRemote);
  auto loader = std::make_shared<HttpLoader>(*transfer.transport);
  struct Received {
    lang::Bytes bytes;
    // Counts the received bytes, dropped ones included, so progress goes on rising after an
    // overflow has emptied the buffer.
    double count = 0;
    bool overflow = false;
  };
  auto received = std::make_shared<Received>();
  auto req = std::make_shared<HttpRequest>(request);
  std::weak_ptr<HttpLoader> weak = loader;
  auto take = [weak, received, maxBytes] {
    if (auto l = weak.lock()) {
      const std::string piece = l->takeData();
      received->count += static_cast<double>(piece.size());
      // With maxBytes 10, a first piece of 6 is kept and a second makes 12, so the buffer is
      // released. The flag must persist: a third piece of 6 would pass this test again against the
      // emptied buffer. Exactly 10 bytes are accepted.
      if (maxBytes != 0 && received->bytes.size() + piece.size() > maxBytes) {
        received->overflow = true;
        // Swapping with an empty temporary gives the memory back, which clear() need not do.
        lang::Bytes().swap(received->bytes);
      }
      if (!received->overflow) received->bytes.insert(received->bytes.end(), piece.begin(), piece.end());
    }
  };
  auto onProgress = [take, received, progress](const HttpEvent& e) {
    take();
    if (progress) progress(fraction(received->count, e.bytesTotal));
  };
  auto onComplete = [take, received, req, success, failure, logger, maxBytes](const ResponseInfo& info) {
    // Picks up the bytes that arrived after the last progress event. The overflow test must follow
    // it, since this last piece may be the one that passes the bound.
    take();
    if (received->overflow) {
      failure(fileError(req->url, "download larger than " + lang::intToText(static_cast<std::int64_t>(maxBytes)) +
                                      " bytes refused"));
      return;
    }
    traceAnswer(logger, *req, info,
                "下载大小: " + lang::intToText(static_cast<std::int64_t>(received->bytes.size())));
    success(received->bytes);
  };
  run(transfer, loader, std::move(request), std::move(onComplete), std::move(failure), std::move(onProgress),
      lang::Some(timeoutMilSec));
}

void RemoteTransfers::startDownload(const RemoteTransfer& transfer, HttpRequest request, std::filesystem::path file,
                                    std::function<void()> success, Failure failure, Progress progress,
                                    lang::Int timeoutMilSec, jp::tenu::util::Note* logger) {
  traceRequest(logger, request, true);
  RemoteUtil::validateRequest(request, transfer.strictRemote);
  auto loader = std::make_shared<HttpLoader>(*transfer.transport);
  // Shared by the callbacks, so the stream stays open between events after this function has
  // returned.
  auto out = std::make_shared<PartFile>(std::move(file));
  auto req = std::make_shared<HttpRequest>(request);
  std::weak_ptr<HttpLoader> weak = loader;
  auto take = [weak, out] {
    if (auto l = weak.lock()) out->write(l->takeData());
  };
  auto onProgress = [take, out, progress](const HttpEvent& e) {
    take();
    if (progress) progress(fraction(static_cast<double>(out->size), e.bytesTotal));
  };
  auto onComplete = [take, out, req, success, failure, logger](const ResponseInfo& info) {
    // The remaining bytes must be written before commit closes the file, and commit must succeed
    // before success runs, so the caller finds the finished file at its destination.
    take();
    if (!out->commit()) {
      failure(fileError(req->url, "cannot write " + out->target.string()));
      return;
    }
    traceAnswer(logger, *req, info, "下载大小: " + lang::intToText(out->size));
    success();
  };
  auto onFailure = [out, failure](const RemoteErrorPtr& e) {
    out->discard();
    failure(e);
  };
  // Opened only after the URL check, so a refused request creates no file. A path that cannot be
  // written fails here, before the transfer starts.
  out->open();
  if (out->failed) {
    out->discard();
    failure(fileError(req->url, "cannot write " + out->part.string()));
    return;
  }
  try {
    run(transfer, loader, std::move(request), std::move(onComplete), std::move(onFailure), std::move(onProgress),
        lang::Some(timeoutMilSec));
  } catch (...) {
    // When the start throws, neither callback is relied on to clean up, so the part file is
    // removed here before the exception goes on.
    out->discard();
    throw;
  }
}

void RemoteTransfers::startAwsPresignBytesUpload(const RemoteTransfer& transfer, std::string presignedUrl,
                                                 lang::Bytes bytes, std::function<void()> success, Failure failure,
                                                 jp::tenu::util::Note* logger, lang::Int timeoutMilSec) {
  HttpRequest request;
  request.method = "PUT";
  request.url = std::move(presignedUrl);
  request.headers = {{"Content-Type", std::string(kZipType)}};
  traceRequest(logger, request, false);  // the bytes are not traced
  RemoteUtil::validateRequest(request, transfer.strictRemote);
  // The body is filled in after the URL check, so a refused address costs no copy of the bytes.
  request.data.assign(bytes.begin(), bytes.end());
  auto loader = std::make_shared<HttpLoader>(*transfer.transport);
  auto req = std::make_shared<HttpRequest>(request);
  // The callbacks use this copy for its URL and for tracing; dropping its data avoids holding the
  // upload in memory a second time.
  req->data.clear();
  std::weak_ptr<HttpLoader> weak = loader;
  auto onComplete = [req, success, logger, weak](const ResponseInfo& info) {
    auto l = weak.lock();
    traceAnswer(logger, *req, info, l ? RemoteTrace::length(l->data()) : std::string());
    success();
  };
  auto onFailure = [req, failure, logger, weak](const RemoteErrorPtr& e) {
    auto l = weak.lock();
    if (l) RemoteUtil::requestFailHandler(*req, failure, logger, *l, e);
    else failure(e);
  };
  run(transfer, loader, std::move(request), std::move(onComplete), std::move(onFailure), nullptr,
      lang::Some(timeoutMilSec));
}

void RemoteTransfers::startAwsPresignFileUpload(const RemoteTransfer& transfer, std::string presignedUrl,
                                                const std::filesystem::path& file, std::function<void()> success,
                                                Failure failure, jp::tenu::util::Note* logger,
                                                lang::Int timeoutMilSec) {
  std::ifstream in(file, std::ios::binary);
  lang::Bytes bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that cannot be opened sets the fail bit without the end-of-file bit and is refused
  // here. An empty file passes and uploads zero bytes.
  if (!in && !in.eof()) {
    // The error carries the masked address, so the signing query does not travel with it.
    failure(fileError(RemoteTrace::url(presignedUrl), "cannot read " + file.string()));
    return;
  }
  startAwsPresignBytesUpload(transfer, std::move(presignedUrl), std::move(bytes), std::move(success),
                             std::move(failure), logger, timeoutMilSec);
}

}  // namespace vavuzav::context::remote
