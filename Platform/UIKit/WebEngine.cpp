/*
 * Runs page navigations without a network and draws the result as HTML or PDF. A load passes
 * through offer, begin, resolveAndFinish and answer, then ends in finish, which commits it to the
 * history, or in fail, which leaves the history as it was. Client calls and handlers can re-enter
 * the engine, so deferred work carries two guards: a weak reference to alive_, which expires with
 * the engine, and a copy of generation_, which moves on when a load begins or ends. Protocol
 * handlers, the engine factory and the data remover are process-wide and held in function statics.
 */
#include "UIKit/WebEngine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>
#include <vector>

#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"
#include "Graphics/Context.h"
#include "Graphics/HtmlDocument.h"
#include "Graphics/PdfDocument.h"

namespace ui {

namespace web_engine_detail {

// Built on the first call, so a handler registered during static initialisation elsewhere still
// finds a constructed list. The order is the order of registration, which protocolHandlerFor reads
// backwards.
std::vector<std::shared_ptr<URLProtocolHandler>>& handlers() {
  static std::vector<std::shared_ptr<URLProtocolHandler>> list;
  return list;
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The address a redirect answer sends to ("" when the answer is no redirect).
std::string redirectTarget(const URLResponse& response) {
  // Other 3xx codes, such as 304, are treated as ordinary answers.
  const int status = response.statusCode;
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return {};
  for (const auto& [name, value] : response.headers) {
    // Header names are compared without regard to case. An empty value looks the same to the
    // caller as no redirect, so the answer's body is then shown.
    if (lower(name) == "location") return value;
  }
  return {};
}

WebError cannotFindHost(const std::string& url) {
  WebError e;
  e.code = kWebErrorCannotFindHost;
  e.description = "A server with the specified hostname could not be found.";
  e.failingURL = url;
  return e;
}

// Strips leading blanks and any trailing mix of blanks and semicolons, so " document.title ; ;"
// becomes "document.title". setScriptResult and evaluate both build their keys with it, which is
// what makes a stored script match the one run later.
std::string trimScript(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && (std::isspace(static_cast<unsigned char>(s[e - 1])) || s[e - 1] == ';')) --e;
  return s.substr(b, e - b);
}

// One pass from left to right that never reads its own output again, so "&amp;lt;" gives "&lt;"
// and not "<". An ampersand that starts no entity of the table is copied as it stands.
std::string decodeEntities(const std::string& s) {
  static const std::pair<const char*, const char*> table[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool hit = false;
    if (s[i] == '&') {
      for (const auto& [from, to] : table) {
        if (s.compare(i, std::char_traits<char>::length(from), from) == 0) {
          out += to;
          i += std::char_traits<char>::length(from);
          hit = true;
          break;
        }
      }
    }
    if (!hit) out += s[i++];
  }
  return out;
}

// Text of the first <title> element, blanks collapsed as a browser shows it.
std::string titleOf(const std::string& html) {
  // Lowering works byte by byte and keeps the length, so positions found in `low` are valid in
  // `html`, from which the title is cut with its own capitals.
  const std::string low = lower(html);
  size_t open = low.find("<title");
  if (open == std::string::npos) return "";
  // Looking for the closing bracket steps over attributes of the title tag.
  size_t start = low.find('>', open);
  if (start == std::string::npos) return "";
  size_t end = low.find("</title", start);
  if (end == std::string::npos) return "";
  std::string raw = decodeEntities(html.substr(start + 1, end - start - 1));
  std::string out;
  bool space = false;
  for (char c : raw) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // A blank is only remembered here and written before the next visible character. Leading
      // blanks are dropped because `out` is still empty, and trailing ones because nothing
      // follows: "  A \n B " gives "A B".
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

// The part of a MIME type before its parameters, in lower case.
std::string bareType(const std::string& mimeType) { return lower(mimeType.substr(0, mimeType.find(';'))); }

std::string escapeText(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// Whole numbers print without a fraction, 640.0 as "640"; others keep six significant digits, so
// 1234.567 gives "1234.57".
std::string numberText(double v) {
  char buf[64];
  if (v == static_cast<double>(static_cast<long long>(v))) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  } else {
    std::snprintf(buf, sizeof buf, "%g", v);
  }
  return buf;
}

}  // namespace web_engine_detail

// --- WebEngine: the engine of scripted pages

namespace web_engine_detail {
std::function<std::unique_ptr<WebEngine>()>& scriptingFactory() {
  static std::function<std::unique_ptr<WebEngine>()> factory;
  return factory;
}
}  // namespace web_engine_detail

std::unique_ptr<WebEngine> WebEngine::makeScriptingEngine() {
  if (auto& factory = web_engine_detail::scriptingFactory()) {
    // A factory that returns null falls through to the headless engine, so the caller gets an
    // engine either way.
    if (auto engine = factory()) return engine;
  }
  return std::make_unique<HeadlessWebEngine>();
}

void WebEngine::setScriptingEngineFactory(std::function<std::unique_ptr<WebEngine>()> factory) {
  web_engine_detail::scriptingFactory() = std::move(factory);
}

// --- WebEngine: website data

namespace web_engine_detail {
std::function<void()>& websiteDataRemover() {
  static std::function<void()> remover;
  return remover;
}
}  // namespace web_engine_detail

void WebEngine::removeWebsiteData() {
  // An empty std::function would throw when called, hence the test.
  if (auto& remover = web_engine_detail::websiteDataRemover()) remover();
}

void WebEngine::setWebsiteDataRemover(std::function<void()> remover) {
  web_engine_detail::websiteDataRemover() = std::move(remover);
}

// --- WebEngine: protocol handlers

void WebEngine::registerProtocolHandler(const std::shared_ptr<URLProtocolHandler>& handler) {
  if (!handler) return;
  auto& list = web_engine_detail::handlers();
  // Registering a handler twice keeps its first position. To have it asked earlier, unregister it
  // and register it again.
  if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

void WebEngine::unregisterProtocolHandler(const std::shared_ptr<URLProtocolHandler>& handler) {
  auto& list = web_engine_detail::handlers();
  list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

std::shared_ptr<URLProtocolHandler> WebEngine::protocolHandlerFor(const URLRequest& request) {
  auto list = web_engine_detail::handlers();  // a handler may unregister itself while asked
  // Walking from the back lets a later registration override an earlier one for the same address.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if ((*it)->canHandleRequest(request)) return *it;
  }
  return nullptr;
}

URLResponse URLProtocolHandler::startLoading(const URLRequest& request, std::optional<WebError>* error) {
  WebError e;
  e.code = kWebErrorBadURL;
  e.description = "The handler answers this request asynchronously only.";
  e.failingURL = request.url;
  // The caller may pass null when it does not want the reason.
  if (error) *error = e;
  return {};
}

// Adapts a synchronous handler: the completion runs before this returns, so the caller must be
// ready for its answer before it has a load to hold. An error takes precedence over the response
// that came with it.
std::shared_ptr<URLProtocolLoad> URLProtocolHandler::startLoadingAsync(const URLRequest& request,
                                                                       Completion completion) {
  std::optional<WebError> error;
  URLResponse response = startLoading(request, &error);
  if (error) completion(std::nullopt, error);
  else completion(std::move(response), std::nullopt);
  return nullptr;
}

// --- HeadlessWebEngine

HeadlessWebEngine::HeadlessWebEngine() : alive_(std::make_shared<int>(0)) {}

HeadlessWebEngine::~HeadlessWebEngine() {
  // Goes first: stopping a load may make a handler call its completion, which then sees the engine
  // as gone and returns before touching any member. That also keeps resourceLoads_ unchanged while
  // the loop below walks it.
  alive_.reset();
  stopProtocolLoad();
  for (auto& load : resourceLoads_) load->stopLoading();
}

void HeadlessWebEngine::stopProtocolLoad() {
  // The member is emptied before the call, so a stopLoading that leads back here finds nothing to
  // stop a second time.
  if (auto load = std::exchange(protocolLoad_, nullptr)) load->stopLoading();
}

void HeadlessWebEngine::loadResource(const std::string& url, URLProtocolHandler::Completion done) {
  std::weak_ptr<int> alive = alive_;
  // Even an answer from the page table waits for the queue, so `done` never runs inside
  // loadResource. makeDocument relies on this while it is still looping over its pictures.
  fnd::DispatchQueue::mainQueue().async([this, alive, url, done = std::move(done)]() mutable {
    if (alive.expired()) return;
    URLRequest request;
    request.url = url;
    request.isMainFrame = false;
    if (auto handler = protocolHandlerFor(request)) {
      // Weak: the load keeps this completion, the engine keeps the load.
      auto slot = std::make_shared<std::weak_ptr<URLProtocolLoad>>();
      auto load = handler->startLoadingAsync(
          request, [this, alive, slot, done](std::optional<URLResponse> response, std::optional<WebError> error) {
            if (alive.expired()) return;
            // When the handler answers at once the slot is still empty, lock gives null and there
            // is nothing to remove.
            if (auto finished = slot->lock()) std::erase(resourceLoads_, finished);
            if (done) done(std::move(response), std::move(error));
          });
      // Kept while the handler works (a handler that answered at once returns none).
      if (load) {
        *slot = load;
        resourceLoads_.push_back(load);
      }
      // Once a handler accepts the address, its answer is final; the tables and the hook are not
      // tried after it.
      return;
    }
    std::optional<WebError> error;
    std::optional<URLResponse> response;
    if (auto it = pages_.find(url); it != pages_.end()) response = it->second;
    else if (auto e = pageErrors_.find(url); e != pageErrors_.end()) error = e->second;
    else if (fetchHook_) response = fetchHook_(request, &error);
    if (!error && !response) error = web_engine_detail::cannotFindHost(url);
    // An error wins over a response, so `done` gets exactly one of the two.
    if (error) {
      if (error->failingURL.empty()) error->failingURL = url;
      response.reset();
    }
    if (done) done(std::move(response), std::move(error));
  });
}

void HeadlessWebEngine::setPage(const std::string& url, const std::string& html) {
  URLResponse r;
  r.body = html;
  setPageResponse(url, r);
}

void HeadlessWebEngine::setPageResponse(const std::string& url, const URLResponse& response) {
  // An address sits in at most one of the two tables: setting a page clears its error, and
  // setPageError does the reverse. The last call for an address decides.
  pageErrors_.erase(url);
  pages_[url] = response;
}

void HeadlessWebEngine::setPageError(const std::string& url, const WebError& error) {
  pages_.erase(url);
  pageErrors_[url] = error;
}

void HeadlessWebEngine::setScriptResult(const std::string& script, const std::string& result) {
  scriptTable_[web_engine_detail::trimScript(script)] = result;
}

// Filters the record kept by offer. Each allowed redirect step was offered too, so one load that
// was redirected twice appears here as three requests.
std::vector<URLRequest> HeadlessWebEngine::loads() const {
  std::vector<URLRequest> out;
  for (const auto& n : navigations_) {
    if (n.allowed && n.request.isMainFrame) out.push_back(n.request);
  }
  return out;
}

bool HeadlessWebEngine::offer(const URLRequest& request, WebNavigationType type) {
  // Without a client everything is allowed. The record is added after the decision, so a
  // navigation the client starts while deciding is listed before the one it was asked about.
  const bool allowed = client_ ? client_->engineShouldStartLoad(request, type) : true;
  navigations_.push_back({request, type, allowed});
  return allowed;
}

void HeadlessWebEngine::loadRequest(const URLRequest& request) {
  if (!offer(request, WebNavigationType::Other)) return;
  Pending p;
  p.request = request;
  begin(std::move(p));
}

void HeadlessWebEngine::loadHTMLString(const std::string& html, const std::string& baseURL) {
  URLRequest request;
  request.url = baseURL.empty() ? "about:blank" : baseURL;
  if (!offer(request, WebNavigationType::Other)) return;
  Pending p;
  p.request = request;
  // Having the HTML at hand makes resolveAndFinish skip handlers, tables and the fetch hook; the
  // base URL only names the page.
  p.html = html;
  begin(std::move(p));
}

bool HeadlessWebEngine::fireNavigation(const std::string& url, WebNavigationType type, bool mainFrame,
                                       std::optional<std::string> sourceUrl) {
  URLRequest request;
  request.url = url;
  request.isMainFrame = mainFrame;
  request.fromDocument = true;
  request.sourceUrl = sourceUrl ? *sourceUrl : shown_.url;
  if (!offer(request, type)) return false;
  // A frame's navigation ends with the client's decision: nothing is loaded, and a main-frame load
  // under way continues.
  if (mainFrame) {
    Pending p;
    p.request = request;
    p.type = type;
    begin(std::move(p));
  }
  return true;
}

void HeadlessWebEngine::reload() {
  if (index_ < 0) return;
  // A copy, because the client is asked next and may change history_, which would leave a
  // reference dangling.
  const HistoryItem item = history_[static_cast<size_t>(index_)];
  if (!offer(item.request, WebNavigationType::Reload)) return;
  Pending p;
  p.request = item.request;
  p.type = WebNavigationType::Reload;
  // Set for a page loaded from a string, which is shown again from this text. Otherwise it is
  // empty and the address is resolved afresh.
  p.html = item.html;
  p.replace = true;
  begin(std::move(p));
}

void HeadlessWebEngine::goBack() {
  if (canGoBack()) navigateHistory(index_ - 1);
}

void HeadlessWebEngine::goForward() {
  if (canGoForward()) navigateHistory(index_ + 1);
}

// `target` must be a valid index; goBack and goForward check that first. index_ itself moves only
// in finish, so a move that is refused, cancelled or failed leaves the position in the history
// unchanged.
void HeadlessWebEngine::navigateHistory(long target) {
  const HistoryItem item = history_[static_cast<size_t>(target)];
  if (!offer(item.request, WebNavigationType::BackForward)) return;
  Pending p;
  p.request = item.request;
  p.type = WebNavigationType::BackForward;
  p.html = item.html;
  p.historyTarget = target;
  begin(std::move(p));
}

void HeadlessWebEngine::begin(Pending pending) {
  // A newer navigation cancels the one under way, which is told so.
  if (loading_) {
    WebError cancelled;
    cancelled.code = kWebErrorCancelled;
    cancelled.description = "cancelled";
    cancelled.failingURL = pending_.request.url;
    // Must come before pending_ is overwritten: fail also stops the old handler's load and
    // advances generation_, which turns the old load's queued callbacks into no-ops.
    fail(cancelled);
  }
  pending_ = std::move(pending);
  loading_ = true;
  // Names this load. Redirects keep the number, while finish, fail or a newer begin changes it.
  const uint64_t generation = ++generation_;
  setProgress(0.1);
  std::weak_ptr<int> alive = alive_;
  if (client_) client_->engineDidStartLoad();
  // The client may have stopped this load or begun another from engineDidStartLoad; going on would
  // queue work for a load that is over.
  if (alive.expired() || generation != generation_ || !loading_) return;

  // The clock starts once per load and is not restarted by redirects, so the limit covers the
  // whole chain. Zero or a negative interval means no limit. It also runs when auto-completion is
  // off.
  if (pending_.request.timeoutInterval > 0) {
    fnd::DispatchQueue::mainQueue().after(pending_.request.timeoutInterval, [this, alive, generation] {
      if (alive.expired() || generation != generation_ || !loading_) return;
      WebError e;
      e.code = kWebErrorTimedOut;
      e.description = "The request timed out.";
      e.failingURL = pending_.request.url;
      fail(e);
    });
  }
  if (autoComplete_) {
    fnd::DispatchQueue::mainQueue().async([this, alive, generation] {
      if (alive.expired() || generation != generation_ || !loading_) return;
      resolveAndFinish(generation);
    });
  }
}

// Takes the same path as an automatic completion, so a handler that answers later can leave the
// load pending after this returns.
void HeadlessWebEngine::completePendingLoad() {
  if (loading_) resolveAndFinish(generation_);
}

void HeadlessWebEngine::failPendingLoad(const WebError& error) {
  if (!loading_) return;
  WebError e = error;
  if (e.failingURL.empty()) e.failingURL = pending_.request.url;
  fail(e);
}

void HeadlessWebEngine::resolveAndFinish(uint64_t generation) {
  if (generation != generation_ || !loading_) return;
  if (pending_.html) {
    finish(*pending_.html);
    return;
  }
  // Copied because a handler or hook may start another navigation, which replaces pending_ while
  // the request is still in use.
  const URLRequest request = pending_.request;
  if (auto handler = protocolHandlerFor(request)) {
    std::weak_ptr<int> alive = alive_;
    auto load = handler->startLoadingAsync(
        request, [this, alive, generation](std::optional<URLResponse> response, std::optional<WebError> error) {
          // A late answer for a load given up (or an engine gone) is dropped.
          if (alive.expired() || generation != generation_ || !loading_) return;
          // Let go before answering: the handler's work is done, and fail would otherwise call
          // stopLoading on a load that has already answered.
          protocolLoad_.reset();
          answer(std::move(response), std::move(error));
        });
    // Still waiting for the handler (it did not answer at once): kept to be stopped.
    if (generation == generation_ && loading_) protocolLoad_ = load;
    return;
  }
  std::optional<WebError> error;
  std::optional<URLResponse> response;
  if (auto it = pages_.find(request.url); it != pages_.end()) {
    response = it->second;
  } else if (auto e = pageErrors_.find(request.url); e != pageErrors_.end()) {
    error = e->second;
  } else if (fetchHook_) {
    response = fetchHook_(request, &error);
  }
  // The hooks may have started another navigation or stopped this one.
  if (generation != generation_ || !loading_) return;
  answer(std::move(response), std::move(error));
}

// Settles an answer from any source: an error wins, no answer at all becomes "cannot find host",
// then a redirect is followed, and only then is the content looked at. Other status codes are not
// errors here: a 404 with a body is shown as a page.
void HeadlessWebEngine::answer(std::optional<URLResponse> response, std::optional<WebError> error) {
  const URLRequest& request = pending_.request;
  if (!error && !response) error = web_engine_detail::cannotFindHost(request.url);
  if (!error) {
    if (auto location = web_engine_detail::redirectTarget(*response); !location.empty()) {
      redirect(location);
      return;
    }
  }
  if (error) {
    if (error->failingURL.empty()) error->failingURL = request.url;
    fail(*error);
    return;
  }
  if (web_engine_detail::bareType(response->mimeType) == "application/pdf") {
    std::string reason;
    // Opened before the commit, so a damaged document can still fail the load without entering the
    // history. The opened one waits in pendingPdf_ until makeDocument takes it.
    pendingPdf_ = gfx::PdfDocument::open(response->body, &reason);
    if (!pendingPdf_) {
      WebError e;
      e.code = kWebErrorCannotDecodeContent;
      e.description = "The PDF document cannot be shown: " + reason;
      e.failingURL = request.url;
      // Drawn before the failure is reported, so a client that redraws on engineDidFailLoad
      // already finds the error page. shown_ and the history still describe the page before.
      showPdfError(reason);
      fail(e);
      return;
    }
  }
  finish(response->body, response->mimeType);
}

void HeadlessWebEngine::showPdfError(const std::string& reason) {
  // The reason is escaped because it is placed inside markup. Keeping the page in html_ lets
  // setPageColors rebuild it in new colours.
  html_ = "<div style=\"padding: 60px 24px; text-align: center\"><p style=\"font-size: 17px\">" +
          std::string(kPdfErrorText) + "</p><p style=\"font-size: 13px; color: #8c8c8c\">" +
          web_engine_detail::escapeText(reason) + "</p></div>";
  makeDocument("text/html");
  if (client_) client_->engineDidChangeContent();
}

void HeadlessWebEngine::redirect(const std::string& location) {
  // The count starts at 0 and grows after each step followed, so 20 redirects are followed and the
  // 21st fails.
  if (pending_.redirects >= kMaxRedirects) {
    WebError e;
    e.code = kWebErrorHTTPTooManyRedirects;
    e.description = "too many HTTP redirects";
    e.failingURL = pending_.request.url;
    fail(e);
    return;
  }
  URLRequest next = pending_.request;
  // A relative "Location" is read against the address that redirected.
  const auto base = fnd::Url::parse(pending_.request.url);
  const auto target = base ? fnd::Url::parse(location, *base) : std::nullopt;
  // When either address cannot be parsed, the header's text is used unchanged.
  next.url = target ? target->string() : location;
  next.fromDocument = true;
  next.sourceUrl = pending_.request.url;
  const uint64_t generation = generation_;
  std::weak_ptr<int> alive = alive_;
  const bool allowed = offer(next, WebNavigationType::Other);
  // The client may have started another load or stopped this one while it decided.
  if (alive.expired() || generation != generation_ || !loading_) return;
  if (!allowed) {
    WebError e;
    e.code = kWebErrorCancelled;
    e.description = "the redirect was refused";
    e.failingURL = next.url;
    fail(e);
    return;
  }
  // Only the request changes. The type, history target and replace flag stay, so a reload that is
  // redirected still replaces its own entry.
  pending_.request = std::move(next);
  ++pending_.redirects;
  resolveAndFinish(generation_);
}

void HeadlessWebEngine::finish(const std::string& html, const std::string& mimeType) {
  html_ = html;
  // Set before makeDocument, which hands shown_.url to the new document as its address.
  shown_ = pending_.request;
  makeDocument(mimeType);
  // Three ways to update the history. A back or forward move only shifts index_, a reload rewrites
  // the current entry, and a new page drops everything ahead of it. With three entries and index_
  // at 1, a new page cuts the list to two, is appended, and index_ becomes 2. From the empty state
  // index_ is -1, so the list is cut to none and the page becomes entry 0.
  if (pending_.historyTarget >= 0) {
    index_ = pending_.historyTarget;
  } else if (pending_.replace && index_ >= 0) {
    history_[static_cast<size_t>(index_)] = {pending_.request, pending_.html};
  } else {
    history_.resize(static_cast<size_t>(index_ + 1));
    history_.push_back({pending_.request, pending_.html});
    index_ = static_cast<long>(history_.size()) - 1;
  }
  loading_ = false;
  // Retires the time-out still queued for this load. The number is read again below, after this
  // step, so the check after engineDidCommitLoad detects only what the client did there.
  ++generation_;
  std::weak_ptr<int> alive = alive_;
  const uint64_t generation = generation_;
  if (client_) client_->engineDidCommitLoad();
  // The client may have started another load from there: that one is reported, not this finish.
  if (alive.expired() || generation != generation_ || loading_) return;
  setProgress(1.0);
  if (client_) client_->engineDidFinishLoad();
}

void HeadlessWebEngine::fail(const WebError& error) {
  stopProtocolLoad();
  // Cleared before the client hears of the failure, so it sees an idle engine and can start a new
  // load from the callback without that load cancelling this one again.
  loading_ = false;
  ++generation_;
  // Progress reaches 1 on failure as well, which lets a progress bar finish.
  setProgress(1.0);
  if (client_) client_->engineDidFailLoad(error);
}

void HeadlessWebEngine::stopLoading() {
  // Idle engines report nothing, so a client gets no stray cancellation.
  if (!loading_) return;
  WebError e;
  e.code = kWebErrorCancelled;
  e.description = "cancelled";
  e.failingURL = pending_.request.url;
  fail(e);
}

void HeadlessWebEngine::setProgress(double p) {
  progress_ = p;
  if (client_) client_->engineDidChangeProgress(p);
}

URLRequest HeadlessWebEngine::currentRequest() const { return loading_ ? pending_.request : shown_; }

// Answers in a fixed order: the handler, the table of exact scripts, then a few built-in
// expressions. nullopt means that none knew the script; evaluateJavaScript turns that into "" and
// the asynchronous form into an error.
std::optional<std::string> HeadlessWebEngine::evaluate(const std::string& script) {
  // Recorded untrimmed and before any lookup, so unknown scripts are listed too.
  scripts_.push_back(script);
  if (scriptHandler_) {
    if (auto r = scriptHandler_(script)) return r;
  }
  const std::string key = web_engine_detail::trimScript(script);
  if (auto it = scriptTable_.find(key); it != scriptTable_.end()) return it->second;
  if (key == "document.title") return web_engine_detail::titleOf(html_);
  if (key == "location.href" || key == "window.location.href" || key == "document.URL" ||
      key == "document.location.href") {
    return shown_.url;
  }
  if (key == "document.body.offsetHeight" || key == "document.body.scrollHeight" ||
      key == "document.documentElement.scrollHeight") {
    return web_engine_detail::numberText(contentHeight());
  }
  return std::nullopt;
}

std::string HeadlessWebEngine::evaluateJavaScript(const std::string& script) {
  return evaluate(script).value_or("");
}

void HeadlessWebEngine::evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) {
  // The script runs now, in the page shown at the time of the call, and even without a completion;
  // only the answer is deferred.
  auto result = evaluate(script);
  if (!completion) return;
  std::optional<WebError> error;
  // An empty string is a valid result. Only nullopt counts as a failure.
  if (!result) {
    error = WebError{};
    error->domain = "WebKitErrorDomain";
    error->code = kWebErrorJavaScript;
    error->description = "A JavaScript exception occurred";
  }
  // The closure holds its own values and not the engine, so the answer still arrives if the engine
  // is destroyed first.
  fnd::DispatchQueue::mainQueue().async(
      [completion = std::move(completion), value = result.value_or(""), error] { completion(value, error); });
}

// --- HeadlessWebEngine: the page drawn

void HeadlessWebEngine::makeDocument(const std::string& mimeType) {
  // Remembered with its parameters so that setPageColors can build the same page again from html_.
  documentMime_ = mimeType;
  const std::string type = web_engine_detail::bareType(mimeType);
  if (type == "application/pdf") {
    // Read when it was answered (a new document starts unzoomed); a redraw in other colours
    // keeps the document shown.
    if (pendingPdf_) {
      pdf_ = std::move(pendingPdf_);
      zoom_ = 1;
    }
    document_.reset();
    return;
  }
  pdf_.reset();
  std::string html;
  // A missing type is taken as HTML.
  if (type.empty() || type == "text/html" || type == "application/xhtml+xml") {
    html = html_;
  } else if (type.rfind("text/", 0) == 0) {
    // Plain text shows as it is, in its own lines.
    html = "<pre style=\"white-space: pre-wrap\">";
    for (char c : html_) {
      if (c == '<') html += "&lt;";
      else if (c == '&') html += "&amp;";
      else if (c == '>') html += "&gt;";
      else html += c;
    }
    html += "</pre>";
  } else {
    // Any other type leaves nothing to draw, though the load itself still succeeds.
    document_.reset();
    return;
  }
  gfx::HtmlDocument::Style style;
  style.background = pageBackground_;
  style.text = pageText_;
  // Numbers this build of the document. A picture that arrives for an earlier build is dropped, as
  // its answer belongs to a document already replaced.
  const uint64_t serial = ++documentSerial_;
  std::vector<std::string> wanted;
  auto document = std::make_unique<gfx::HtmlDocument>(html, shown_.url, style,
                                                      [&wanted](const std::string& url) { wanted.push_back(url); });
  // Pictures of the page shown before (the same page drawn in other colours) are kept.
  std::map<std::string, gfx::Image> kept;
  // Only pictures the new document asks for are carried over; the rest go when pictures_ is
  // replaced. Those carried over are not fetched again below.
  for (const auto& url : wanted) {
    if (auto it = pictures_.find(url); it != pictures_.end()) {
      document->setImage(url, it->second);
      kept.insert(*it);
    }
  }
  pictures_ = std::move(kept);
  document_ = std::move(document);
  std::weak_ptr<int> alive = alive_;
  for (const auto& url : wanted) {
    if (pictures_.count(url)) continue;
    loadResource(url, [this, alive, serial, url](std::optional<URLResponse> response, std::optional<WebError> error) {
      if (alive.expired() || serial != documentSerial_ || !document_) return;
      gfx::Image image;
      if (response && !error) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(response->body.data());
        image = gfx::Image::decode(std::span<const uint8_t>(bytes, response->body.size()));
      }
      // A picture that failed is stored as an empty image too, so a rebuild in other colours does
      // not request it again.
      pictures_[url] = image;
      document_->setImage(url, image);
      if (client_) client_->engineDidChangeContent();
    });
  }
}

gfx::HtmlDocument* HeadlessWebEngine::laidOutDocument() const {
  if (!document_) return nullptr;
  // Laid out on each use, so setViewportSize only has to store the size. Heights, drawing and taps
  // go through here and therefore agree on positions.
  document_->layout(viewport_.width, viewport_.height);
  return document_.get();
}

double HeadlessWebEngine::contentHeight() const {
  // A height set by setBodyOffsetHeight goes before the PDF and the HTML layout.
  if (bodyHeight_ >= 0) return bodyHeight_;
  if (pdf_) {
    const auto frames = pdfPageFrames();
    return frames.empty() ? 0 : frames.back().maxY() + kPdfMargin;
  }
  auto* doc = laidOutDocument();
  return doc ? doc->height() : 0;
}

// Stacks the pages, scaling each to one common width. With a viewport 375 wide and zoom 1 that
// width is 375 - 16 = 359, so a 200 by 300 page becomes 538.5 high; the first starts at y 8 and
// the second at 8 + 538.5 + 8 = 554.5. Zoom scales the pages but not the margins or gaps.
std::vector<gfx::Rect> HeadlessWebEngine::pdfPageFrames() const {
  std::vector<gfx::Rect> frames;
  if (!pdf_) return frames;
  // The floor of 1 keeps the width positive in a viewport narrower than its two margins.
  const double width = std::max(1.0, viewport_.width - 2 * kPdfMargin) * zoom_;
  double y = kPdfMargin;
  for (int i = 0; i < pdf_->pageCount(); ++i) {
    const gfx::Size size = pdf_->pageSize(i);
    const double height = size.height * width / size.width;
    frames.push_back({kPdfMargin, y, width, height});
    y += height + kPdfGap;
  }
  return frames;
}

double HeadlessWebEngine::contentWidth() const {
  if (!pdf_) return 0;
  // Must use the same width formula as pdfPageFrames, or the scrollable width and the pages drift
  // apart. At zoom 2 in a 375 wide viewport it gives 718 + 16 = 734.
  return std::max(1.0, viewport_.width - 2 * kPdfMargin) * zoom_ + 2 * kPdfMargin;
}

void HeadlessWebEngine::setPageZoom(double zoom) {
  // Written as a negation so that NaN is refused along with zero and negative values. What passes
  // is clamped: 0.5 becomes 1 and 9 becomes 4.
  if (!(zoom > 0)) return;
  zoom_ = std::clamp(zoom, 1.0, kMaxPdfZoom);
}

void HeadlessWebEngine::drawPdf(gfx::Context& ctx, const gfx::Rect& visible) const {
  const auto frames = pdfPageFrames();
  for (size_t i = 0; i < frames.size(); ++i) {
    const gfx::Rect& frame = frames[i];
    // The 4 points of slack keep a page's edge and shadow drawn when the page itself lies just
    // outside the visible part.
    if (frame.maxY() + 4 < visible.minY()) continue;
    // Frames run from top to bottom, so the first one below the visible part ends the loop.
    if (frame.minY() - 4 > visible.maxY()) break;
    // The sheet's edge and a soft shadow under it, so white pages stand apart on a light page.
    ctx.save();
    ctx.setFillColor({0, 0, 0, 0.10});
    ctx.fillRect({frame.origin.x + 1, frame.origin.y + 2, frame.size.width, frame.size.height});
    ctx.setFillColor({0, 0, 0, 0.18});
    ctx.fillRect(frame.insetBy(-0.5, -0.5));
    ctx.restore();
    pdf_->drawPage(ctx, static_cast<int>(i), frame);
  }
}

void HeadlessWebEngine::setViewportSize(gfx::Size size) {
  // A view not yet laid out may report no width; the last usable size is then kept.
  if (size.width > 0) viewport_ = size;
}

void HeadlessWebEngine::setPageColors(gfx::Color background, gfx::Color text) {
  // Equal colours return early, as a rebuild would parse the whole page again.
  if (background == pageBackground_ && text == pageText_) return;
  pageBackground_ = background;
  pageText_ = text;
  // With a PDF or no page shown the colours are only stored, and the next HTML page picks them up.
  if (document_) makeDocument(documentMime_);
}

void HeadlessWebEngine::drawPage(gfx::Context& ctx, const gfx::Rect& visible) {
  if (pdf_) {
    drawPdf(ctx, visible);
    return;
  }
  if (auto* doc = laidOutDocument()) doc->draw(ctx, visible);
}

bool HeadlessWebEngine::tapAt(gfx::Point point) {
  auto* doc = laidOutDocument();
  if (!doc) return false;
  gfx::Rect box;
  const std::string url = doc->linkAt(point, &box);
  if (url.empty()) return false;
  // Stored before the navigation, since the client is asked synchronously and may read lastLinkBox
  // while deciding.
  lastLinkBox_ = box;
  fireNavigation(url, WebNavigationType::LinkClicked, true);
  // Reports that a link was hit, even when the client refused to follow it.
  return true;
}

}  // namespace ui
