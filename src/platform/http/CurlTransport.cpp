/*
 * Runs HTTP transfers on one curl multi handle that moves only while poll() is running. start()
 * sets up an easy handle whose callbacks collect headers and body bytes in its Transfer; poll()
 * turns these into queued events and then delivers the queue to the loaders. A Transfer holds its
 * loader strongly, a queued event only weakly, so events of a loader that nobody else holds after
 * its transfer ended are skipped. Curl keeps raw pointers into each Transfer, which therefore must
 * not move or die before release().
 */
#include "platform/http/CurlTransport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/http/HttpLoader.hpp"

namespace platform::http {

namespace {

// curl_global_init is not thread-safe and must run once before any handle.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trim(std::string s) {
  auto notBlank = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notBlank));
  s.erase(std::find_if(s.rbegin(), s.rend(), notBlank).base(), s.end());
  return s;
}

}  // namespace

struct CurlTransport::Impl {
  // One running transfer. Lives in a std::list so its address (handed to
  // curl's callbacks) stays put.
  struct Transfer {
    std::shared_ptr<HttpLoader> loader;
    CURL* easy = nullptr;
    // Curl doesn't copy this list, so it has to outlive the easy handle's use of it.
    curl_slist* headerList = nullptr;
    std::string body;  // the request data; curl reads it in place
    // Body bytes not yet handed over; progress() and finish() take them out.
    std::string received;
    std::vector<HttpHeader> responseHeaders;
    bool sawStatusLine = false;
    double loaded = 0;  // bytes handed to the loader in Progress events and still to come
  };
  struct Queued {
    std::weak_ptr<HttpLoader> loader;
    // Only compared by address in abort(), never dereferenced: the loader may already be gone.
    HttpLoader* key;
    HttpEvent event;
    std::string data;  // appended to the loader before the event is raised
  };

  CURLM* multi = nullptr;
  std::list<Transfer> transfers;
  std::deque<Queued> events;
  long idleTimeoutMs = 0;

  // Returning any count other than the one given would make curl fail the transfer with a write
  // error.
  static size_t onBody(char* ptr, size_t size, size_t n, void* user) {
    static_cast<Transfer*>(user)->received.append(ptr, size * n);
    return size * n;
  }
  // Called by curl once per header line. The split is at the first colon, so a value may contain
  // colons itself; the blank line that ends the headers has none and is ignored.
  static size_t onHeader(char* ptr, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(ptr, size * n);
    if (line.rfind("HTTP/", 0) == 0) {
      // A new status line (after "100 Continue", say) starts the headers afresh.
      t->responseHeaders.clear();
      t->sawStatusLine = true;
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
      t->responseHeaders.push_back({trim(line.substr(0, colon)), trim(line.substr(colon + 1))});
    }
    return size * n;
  }

  // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
  // list it refers to is freed last. The caller still has to erase the Transfer.
  void release(Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headerList);
  }

  // What arrived since the last poll, handed over with a Progress event.
  void progress(Transfer& t) {
    if (t.received.empty()) return;
    t.loaded += static_cast<double>(t.received.size());
    // Curl reports -1 for an unknown length; that and 0 both become 0 in the event.
    curl_off_t total = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    HttpEvent e;
    e.kind = HttpEventKind::Progress;
    e.bytesLoaded = t.loaded;
    e.bytesTotal = total > 0 ? static_cast<double>(total) : 0.0;
    // Emptying the buffer here makes each event carry only new bytes, while the count is a running
    // total: 300 bytes in one poll and 200 in the next give bytesLoaded 300, then 500.
    events.push_back({t.loader, t.loader.get(), std::move(e), std::exchange(t.received, std::string())});
  }

  void finish(std::list<Transfer>::iterator it, CURLcode code) {
    Transfer& t = *it;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpLoader* key = t.loader.get();
    // Taken before the erase below, which drops the transfer's own strong reference.
    std::weak_ptr<HttpLoader> weak = t.loader;
    // A transfer that failed before any response, such as a refused connection, has only its end
    // event.
    if (t.sawStatusLine && status > 0) {
      HttpEvent e;
      e.kind = HttpEventKind::HttpStatus;
      e.status = static_cast<lang::Int>(status);
      e.headers = t.responseHeaders;
      events.push_back({weak, key, std::move(e), {}});
    }
    HttpEvent end;
    if (code == CURLE_OK) {
      end.kind = HttpEventKind::Complete;
    } else {
      end.kind = isSecurityFailure(code) ? HttpEventKind::SecurityError : HttpEventKind::IoError;
      end.errorId = static_cast<lang::Int>(code);
      end.text = curl_easy_strerror(code);
    }
    // The last bytes travel with the end event, so the loader's body is whole when its Complete
    // listeners run.
    events.push_back({weak, key, std::move(end), std::move(t.received)});
    release(t);
    transfers.erase(it);
  }
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
  globalInit();
  impl_->multi = curl_multi_init();
  if (!impl_->multi) throw lang::TextError("curl_multi_init failed");
}

CurlTransport::~CurlTransport() {
  // The loaders of running transfers, and of finished ones whose events were
  // not raised yet, are told that no event will arrive.
  for (auto& t : impl_->transfers) {
    impl_->release(t);
    t.loader->detachTransport();
  }
  // A loader can turn up here several times, once per queued event; after the first call there is
  // nothing left to detach.
  for (const auto& q : impl_->events)
    if (auto loader = q.loader.lock()) loader->detachTransport();
  curl_multi_cleanup(impl_->multi);
}

bool CurlTransport::isSecurityFailure(int curlCode) {
  switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return true;
    // Failures such as name lookup, connecting and timeouts end up here, and finish() reports them
    // as IoError.
    default:
      return false;
  }
}

void CurlTransport::start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) {
  // Placed in the list before curl is told anything, because the addresses of t and of its body
  // are handed over below.
  auto& t = impl_->transfers.emplace_back();
  auto it = std::prev(impl_->transfers.end());
  t.loader = std::move(loader);
  t.body = request.data;
  t.easy = curl_easy_init();
  if (!t.easy) {
    impl_->transfers.erase(it);
    throw lang::TextError("curl_easy_init failed");
  }
  CURL* e = t.easy;
  // Curl copies string options like this one, unlike the POST body, which it reads from t.body.
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_PROXY, "");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  if (request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
    // The explicit size lets the body contain zero bytes; without it curl would measure the data
    // with strlen.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
  } else if (request.method != "GET") {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  for (const auto& h : request.headers) {
    // "Name;" is curl's form of a header with an empty value.
    std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
    // The append copies the line, so the local string may go.
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  // Without this curl adds "Expect: 100-continue" to large bodies.
  t.headerList = curl_slist_append(t.headerList, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  if (impl_->idleTimeoutMs > 0) {
    // Less than one byte a second for the idle time ends the transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl counts whole seconds: 2500 ms becomes 2, and 500 ms is raised from 0 to 1, since 0
    // would switch the limit off.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, impl_->idleTimeoutMs / 1000));
  }
  curl_multi_add_handle(impl_->multi, e);
}

void CurlTransport::abort(HttpLoader& loader) {
  auto& ts = impl_->transfers;
  for (auto it = ts.begin(); it != ts.end(); ++it) {
    if (it->loader.get() == &loader) {
      impl_->release(*it);
      ts.erase(it);
      break;
    }
  }
  // Runs even when no transfer matched, since a finished one has left the list while its events
  // may still wait. A listener may get here from poll()'s delivery loop, which holds its current
  // event by value and looks at the queue afresh each round.
  std::erase_if(impl_->events, [&](const Impl::Queued& q) { return q.key == &loader; });
}

void CurlTransport::poll() {
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto& ts = impl_->transfers;
    auto it = std::find_if(ts.begin(), ts.end(), [&](const Impl::Transfer& t) { return t.easy == msg->easy_handle; });
    // The result is passed by value because msg doesn't survive the removal of the easy handle
    // inside finish().
    if (it != ts.end()) impl_->finish(it, msg->data.result);
  }
  // Only unfinished transfers are left in the list by now.
  for (auto& t : impl_->transfers) impl_->progress(t);
  // Curl is done with this round: now the listeners may run.
  while (!impl_->events.empty()) {
    // Taken off the queue before the listeners run, so a throw loses only this event's remaining
    // listeners and the next poll() goes on with the following event.
    Impl::Queued q = std::move(impl_->events.front());
    impl_->events.pop_front();
    auto loader = q.loader.lock();
    if (!loader) continue;
    if (!q.data.empty()) loader->appendData(q.data);
    const bool last = q.event.kind != HttpEventKind::HttpStatus && q.event.kind != HttpEventKind::Progress;
    // Marked before the dispatch so that a listener of the end event can call load() on the same
    // loader, which throws while it is open.
    if (last) loader->markFinished();
    loader->dispatch(q.event);
  }
}

void CurlTransport::setIdleTimeoutMs(int ms) { impl_->idleTimeoutMs = ms; }

// A finished transfer no longer counts, even if its events are still queued.
std::size_t CurlTransport::activeCount() const { return impl_->transfers.size(); }

}  // namespace platform::http
