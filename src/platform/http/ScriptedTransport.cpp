/*
 * Replays scripted outcomes in place of a network. start() records the request and asks the
 * responder, if one is set, for a reply; answer() can supply or replace it while the transfer is
 * open. poll() raises a reply's status, pieces and end in that order, and stops early once a
 * listener has closed the loader. Finished entries stay in the list, which keeps the indexes used
 * by answer() stable.
 */
#include "platform/http/ScriptedTransport.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "platform/http/HttpLoader.hpp"

namespace platform::http {

ScriptedReply ScriptedReply::ok(std::string body, std::vector<HttpHeader> headers) {
  ScriptedReply r;
  r.headers = std::move(headers);
  r.body = std::move(body);
  return r;
}

ScriptedReply ScriptedReply::withStatus(lang::Int code, std::string body) {
  ScriptedReply r;
  r.status = code;
  r.body = std::move(body);
  return r;
}

ScriptedReply ScriptedReply::ioError(lang::Int id, std::string text, std::optional<lang::Int> status) {
  ScriptedReply r;
  r.status = status;
  r.end = HttpEventKind::IoError;
  r.errorId = id;
  r.errorText = std::move(text);
  return r;
}

ScriptedReply ScriptedReply::securityError(lang::Int id, std::string text) {
  ScriptedReply r;
  // Overrides the default of 200, so no HttpStatus event precedes the error.
  r.status = std::nullopt;
  r.end = HttpEventKind::SecurityError;
  r.errorId = id;
  r.errorText = std::move(text);
  return r;
}

ScriptedTransport::~ScriptedTransport() {
  for (auto& t : transfers_)
    if (!t.done && t.loader) t.loader->detachTransport();
}

void ScriptedTransport::answer(std::size_t index, ScriptedReply reply) {
  if (index >= transfers_.size() || transfers_[index].done) throw lang::TextError("no open transfer to answer");
  // Only stored here; the events come with the next poll().
  transfers_[index].reply = std::move(reply);
}

void ScriptedTransport::start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) {
  requests_.push_back(request);
  transfers_.push_back({std::move(loader), responder_ ? responder_(request) : std::nullopt, false});
}

void ScriptedTransport::abort(HttpLoader& loader) {
  for (auto& t : transfers_) {
    if (!t.done && t.loader.get() == &loader) {
      t.done = true;
      t.loader.reset();
      ++aborted_;
    }
  }
}

void ScriptedTransport::poll() {
  // Index loop: a listener may start a new transfer (and grow the list).
  for (std::size_t i = 0; i < transfers_.size(); ++i) {
    if (transfers_[i].done || !transfers_[i].reply) continue;
    transfers_[i].done = true;
    // Loader and reply move into locals because a listener's start() may reallocate the list,
    // leaving references into it dangling.
    auto loader = std::move(transfers_[i].loader);
    const ScriptedReply reply = std::move(*transfers_[i].reply);
    if (reply.status) {
      HttpEvent s;
      s.kind = HttpEventKind::HttpStatus;
      s.status = *reply.status;
      s.headers = reply.headers;
      loader->dispatch(s);
      if (!loader->isOpen()) continue;  // closed by a listener
    }
    double loaded = 0;
    for (const auto& piece : reply.chunks) {
      loader->appendData(piece);
      loaded += static_cast<double>(piece.size());
      HttpEvent p;
      p.kind = HttpEventKind::Progress;
      p.bytesLoaded = loaded;
      p.bytesTotal = reply.bytesTotal;
      loader->dispatch(p);
      if (!loader->isOpen()) break;  // closed by a listener
    }
    if (!loader->isOpen()) continue;
    if (reply.holdAfterChunks) {
      // Open again, with nothing more to say until aborted.
      transfers_[i].done = false;
      transfers_[i].loader = std::move(loader);
      // Moving the value out left the optional engaged; without the reset the next poll() would
      // take it for a new reply.
      transfers_[i].reply.reset();
      continue;
    }
    // The body follows the pieces and has no Progress event of its own: chunks "ab" and "cd" with
    // body "e" report 2 and 4 bytes, and the loader ends with "abcde".
    loader->appendData(reply.body);
    HttpEvent end;
    end.kind = reply.end;
    end.errorId = reply.errorId;
    end.text = reply.errorText;
    loader->markFinished();
    loader->dispatch(end);
  }
}

std::size_t ScriptedTransport::activeCount() const {
  std::size_t n = 0;
  for (const auto& t : transfers_) n += t.done ? 0 : 1;
  return n;
}

}  // namespace platform::http
