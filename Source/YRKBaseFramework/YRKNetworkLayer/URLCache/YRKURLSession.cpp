/*
 * Loads URLs with libcurl on one session thread and reports each outcome through the task's
 * completion. Callers on other threads change a task's atomic state, put it in a mutex-guarded
 * queue of the core and wake the thread. The loop in run() empties those queues, turns started
 * tasks into easy handles, lets libcurl move the data through the callbacks here, then follows a
 * redirect or completes the task. Transfers are touched by the session thread alone, so they need
 * no lock. The core is shared with the thread and can outlive the session object.
 */
#include "YRKURLSession.h"

#include <cstdlib>

#include <curl/curl.h>
#include <strings.h>

#include <map>

#include "HttpTransferLimits.h"
#include "TlsTrust.h"

namespace yrk {

namespace yrk_url_session_detail {

// The body of a transfer, read up to its cap.
struct CappedBody {
  fnd::Bytes bytes;
  size_t cap = 0;
  // Set just before appendBody refuses a chunk, so that run() can tell this abort from a network
  // failure.
  bool overflowed = false;
  // Streaming transfers: the task's stream, the handle and headers to answer with, and what
  // was handed on so far.
  const YRKURLSessionDataTask::Stream* stream = nullptr;
  CURL* easy = nullptr;
  std::vector<std::pair<std::string, std::string>>* headers = nullptr;
  bool responded = false;
  size_t streamed = 0;
};

// Reached from the first body chunk and again when the transfer ends; the flag lets the first call
// through and covers answers without a body. The headers are copied, because run() still moves
// them into the completion's response.
void streamResponse(CappedBody& body) {
  if (body.responded) return;
  body.responded = true;
  long status = 0;
  curl_easy_getinfo(body.easy, CURLINFO_RESPONSE_CODE, &status);
  if (body.stream->response) body.stream->response(YRKURLResponse{status, *body.headers});
}

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<CappedBody*>(user);
  // libcurl takes any return value other than n as a failed write and aborts the transfer, so even
  // skipped bytes must be reported as consumed.
  const size_t n = size * count;
  if (body->stream) {
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(body->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(body->easy, CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 && status <= 399 && location) return n;  // a redirect's body: not the answer
    // The check comes before the chunk is handed on, so the stream never receives more than cap
    // bytes in total. With a cap of 10 and 8 bytes streamed, a chunk of 2 passes and a chunk of 3
    // ends the transfer.
    if (body->streamed + n > body->cap) {
      body->overflowed = true;
      return 0;
    }
    streamResponse(*body);
    body->streamed += n;
    if (body->stream->data) body->stream->data(reinterpret_cast<const uint8_t*>(data), n);
    return n;
  }
  // A body of exactly cap bytes is accepted: with a cap of 10, ten bytes pass since 10 > 10 is
  // false, while a cap of 9 refuses them.
  if (body->bytes.size() + n > body->cap) {
    body->overflowed = true;
    return 0;  // stops the transfer
  }
  body->bytes.insert(body->bytes.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n);
  return n;
}

// Keeps the headers of the last answer only: a status line starts a new answer (redirects,
// "100 Continue").
size_t collectHeader(char* data, size_t size, size_t count, void* user) {
  auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  // The data from libcurl is not null-terminated, hence a view with an explicit length. The blank
  // line that closes the headers becomes empty here and matches neither branch below.
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.rfind("HTTP/", 0) == 0) {
    headers->clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    headers->emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// Meant for failures other than an exceeded cap, which run() sorts out first: libcurl reports that
// one as a write error, and it would land in the default case.
int64_t errorCodeFor(CURLcode rc) {
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      return YRKURLError::kTimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
      return YRKURLError::kCannotConnectToHost;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return YRKURLError::kUnsupportedURL;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return YRKURLError::kServerCertificateUntrusted;
    default:
      return YRKURLError::kNetworkConnectionLost;
  }
}

void globalInit() {
  static std::once_flag once;
  // Sessions may be created on several threads at once, while libcurl's global set-up should run a
  // single time before other calls.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace yrk_url_session_detail

std::string YRKURLResponse::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k.size() == name.size() && strncasecmp(k.data(), name.data(), name.size()) == 0) return v;
  return {};
}

struct YRKURLSessionCore {
  struct Transfer;
  void start(const YRKURLSessionDataTaskPtr& task);
  void cancel(const YRKURLSessionDataTaskPtr& task);
  void run();
  // curl_multi_wakeup is the one multi call that may come from another thread; the other uses of
  // the handle belong to the session thread while it runs.
  void wake() { curl_multi_wakeup(multi); }
  void stop();
  // The thread's lambda owns a reference to the core, so this runs only after run() has returned
  // and released its easy handles.
  ~YRKURLSessionCore() { curl_multi_cleanup(multi); }

  std::mutex mutex;
  std::vector<YRKURLSessionDataTaskPtr> toStart;
  std::vector<YRKURLSessionDataTaskPtr> toCancel;
  // Guarded by the mutex like both queues, and never reset: a stopped core stays stopped.
  bool stopping = false;
  CURLM* multi = curl_multi_init();
};

YRKURLSessionDataTask::YRKURLSessionDataTask(std::weak_ptr<YRKURLSessionCore> session, YRKURLRequest request,
                                             Completion completion)
    : session_(std::move(session)), request_(std::move(request)), completion_(std::move(completion)) {}

void YRKURLSessionDataTask::resume() {
  State expected = State::Suspended;
  // Only the change from Suspended to Running queues the task, so a second resume(), or one after
  // cancel(), does nothing.
  if (!state_.compare_exchange_strong(expected, State::Running)) return;
  if (auto s = session_.lock()) s->start(sharedAs<YRKURLSessionDataTask>());
}

void YRKURLSessionDataTask::cancel() {
  State s = state_.load();
  while (s == State::Suspended || s == State::Running) {
    // A failed exchange reloads s, so the loop looks again at the new state and gives up once the
    // task is Canceling or Completed. The state changes before the task is queued, which lets
    // run() skip a start that is still waiting.
    if (state_.compare_exchange_weak(s, State::Canceling)) {
      if (auto session = session_.lock()) session->cancel(sharedAs<YRKURLSessionDataTask>());
      return;
    }
  }
}

// Everything one easy handle needs while it runs. libcurl keeps raw pointers to the body, the
// headers and the error buffer, so a Transfer must stay at one address until its handle is cleaned
// up.
struct YRKURLSessionCore::Transfer {
  YRKURLSessionDataTaskPtr task;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  yrk_url_session_detail::CappedBody body;
  std::vector<std::pair<std::string, std::string>> headers;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string url;  // the address being fetched (after the redirects followed)
  long redirects = 0;
};

namespace yrk_url_session_detail {

// Runs the completion once, whatever raced to end the task.
void finish(const YRKURLSessionDataTaskPtr& task, std::optional<fnd::Bytes> data,
            std::optional<YRKURLResponse> response, std::optional<YRKURLError> error,
            std::atomic<YRKURLSessionDataTask::State>& state, YRKURLSessionDataTask::Completion& completion) {
  // The exchange returns the previous state, so only the first caller gets past this line, and a
  // late cancel of a finished task has no effect.
  if (state.exchange(YRKURLSessionDataTask::State::Completed) == YRKURLSessionDataTask::State::Completed) return;
  // Moving the completion out of the task drops its captures when this function returns, which
  // also breaks a cycle if the completion holds its own task.
  auto done = std::move(completion);
  completion = nullptr;
  if (done) done(std::move(data), std::move(response), std::move(error));
}

}  // namespace yrk_url_session_detail

std::shared_ptr<YRKURLSession> YRKURLSession::create() {
  auto session = std::make_shared<YRKURLSession>(PrivateTag{});
  // The thread captures the core and not the session; otherwise the session would keep itself
  // alive and its destructor would never run.
  session->thread_ = std::thread([core = session->core_] { core->run(); });
  return session;
}

std::shared_ptr<YRKURLSession> YRKURLSession::sharedSession() {
  // Never destroyed: the workers of the global queues run on while the program exits, and a task
  // among them may still ask for the session after the statics' destructors have run.
  static const auto* shared = new std::shared_ptr<YRKURLSession>(create());
  // A transfer in flight holds its completion, which often holds the session's owner (the image
  // cache), so the session can outlive every static and its thread would go on into the TLS and
  // digest libraries after their clean-up at exit. Those were set up while the session was made,
  // before this handler is registered, so the handler runs before their clean-up. Transfers
  // started after it wait for good: the program is ending.
  static const bool stoppedAtExit = std::atexit([] { (*shared)->stopThread(); }) == 0;
  (void)stoppedAtExit;
  return *shared;
}

YRKURLSession::YRKURLSession(PrivateTag) {
  // Must come before the core is made, because the core's multi handle is created by its member
  // initializer.
  yrk_url_session_detail::globalInit();
  core_ = std::make_shared<YRKURLSessionCore>();
}

YRKURLSession::~YRKURLSession() { stopThread(); }

void YRKURLSession::stopThread() {
  // The stop request has to precede the join, or the join would wait on a loop that has no reason
  // to end.
  core_->stop();
  // A second call finds the thread already joined or detached, as when the destructor follows an
  // earlier stop.
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id())
    thread_.detach();  // released from a completion: the thread ends once it returns
  else
    thread_.join();
}

YRKURLSessionDataTaskPtr YRKURLSession::dataTaskWithRequest(YRKURLRequest request,
                                                            YRKURLSessionDataTask::Completion completion) {
  // The task keeps only a weak reference to the core, so tasks that are still held do not prolong
  // its life.
  return std::make_shared<YRKURLSessionDataTask>(core_, std::move(request), std::move(completion));
}

void YRKURLSessionCore::stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake();
}

void YRKURLSessionCore::start(const YRKURLSessionDataTaskPtr& task) {
  {
    std::lock_guard lock(mutex);
    toStart.push_back(task);
  }
  wake();
}

void YRKURLSessionCore::cancel(const YRKURLSessionDataTaskPtr& task) {
  {
    std::lock_guard lock(mutex);
    toCancel.push_back(task);
  }
  wake();
}

void YRKURLSessionCore::run() {
  namespace d = yrk_url_session_detail;
  // Keyed by easy handle because libcurl's messages name the handle. The unique_ptr keeps each
  // Transfer's address fixed.
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  auto complete = [](Transfer& t, std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                     std::optional<YRKURLError> error) {
    d::finish(t.task, std::move(data), std::move(response), std::move(error), t.task->state_, t.task->completion_);
  };
  // The order matters: the handle leaves the multi before its clean-up, the header list is freed
  // once no handle uses it, and the Transfer goes last because the handle points into it.
  auto release = [&](std::map<CURL*, std::unique_ptr<Transfer>>::iterator it) {
    curl_multi_remove_handle(multi, it->first);
    curl_easy_cleanup(it->first);
    curl_slist_free_all(it->second->headerList);
    transfers.erase(it);
  };
  const YRKURLError cancelled{YRKURLError::kCancelled, "cancelled"};

  for (;;) {
    std::vector<YRKURLSessionDataTaskPtr> starting, cancelling;
    bool ending;
    {
      std::lock_guard lock(mutex);
      // The queues are swapped out under the lock and worked through without it, so a completion
      // may resume or cancel tasks without deadlock.
      starting.swap(toStart);
      cancelling.swap(toCancel);
      ending = stopping;
    }
    for (auto& task : starting) {
      if (task->state() != YRKURLSessionDataTask::State::Running) continue;  // cancelled before it started
      auto t = std::make_unique<Transfer>();
      t->task = task;
      t->easy = curl_easy_init();
      // The reference stays valid for the whole transfer, since the Transfer holds the task that
      // owns the request.
      const YRKURLRequest& r = task->request_;
      CURL* e = t->easy;
      t->url = r.url;
      t->body.cap = r.maxBodyBytes;
      if (task->isStreaming()) {
        t->body.stream = &task->stream_;
        t->body.easy = e;
        t->body.headers = &t->headers;
      }
      curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
      // Another scheme makes libcurl fail with an unsupported protocol, which errorCodeFor turns
      // into kUnsupportedURL.
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      // Redirects are followed below, each checked (HttpTransferLimits), not by the library.
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
      // Keeps libcurl from using signals for time-outs, which would be unsafe in a process with
      // several threads.
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
      TlsTrust::applyTo(e);
      // Seconds become whole milliseconds: 1.5 gives 1500. Zero or a negative interval gives 0,
      // which libcurl reads as no time-out.
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(r.timeoutInterval > 0 ? r.timeoutInterval * 1000 : 0));
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, d::appendBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
      curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, d::collectHeader);
      curl_easy_setopt(e, CURLOPT_HEADERDATA, &t->headers);
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
      if (r.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      } else {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        // The explicit size allows zero bytes inside the body. libcurl does not copy the body
        // itself; it reads from the request, which the task keeps alive.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      }
      for (const auto& [k, v] : r.headers) t->headerList = curl_slist_append(t->headerList, (k + ": " + v).c_str());
      // libcurl would otherwise add "Expect: 100-continue" to larger bodies.
      t->headerList = curl_slist_append(t->headerList, "Expect:");
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
      curl_multi_add_handle(multi, e);
      transfers.emplace(e, std::move(t));
    }
    for (auto& task : cancelling) {
      auto it = transfers.begin();
      while (it != transfers.end() && it->second->task != task) ++it;
      if (it != transfers.end()) {
        complete(*it->second, std::nullopt, std::nullopt, cancelled);
        release(it);
      } else {
        // No transfer exists when the task was never resumed, was skipped above or has already
        // ended. finish() runs the completion in the first two cases and does nothing in the last.
        d::finish(task, std::nullopt, std::nullopt, cancelled, task->state_, task->completion_);
      }
    }
    // Checked after both lists, so tasks started in this same pass are also completed as cancelled
    // instead of being dropped.
    if (ending) {
      while (!transfers.empty()) {
        complete(*transfers.begin()->second, std::nullopt, std::nullopt, cancelled);
        release(transfers.begin());
      }
      return;
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = transfers.find(msg->easy_handle);
      if (it == transfers.end()) continue;
      Transfer& t = *it->second;
      // The result is copied out now because the message becomes invalid once its handle is
      // removed from the multi.
      const CURLcode rc = msg->data.result;
      // Any HTTP status counts as success here, so a 404 reaches the completion as a response and
      // not as an error.
      if (rc == CURLE_OK) {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        // The count is tested before it grows: if the maximum were 3, a looping address would be
        // requested four times and the fourth redirect would be the answer.
        if (status >= 300 && status <= 399 && location && t.redirects < HttpTransferLimits::kMaxRedirects &&
            HttpTransferLimits::mayFollowRedirect(t.url, location)) {
          // The same transfer again, at the new address on the same host.
          t.url = location;
          ++t.redirects;
          t.body.bytes.clear();
          t.body.responded = false;
          t.body.streamed = 0;
          t.headers.clear();
          // A finished handle starts again only after being removed and added anew. Its other
          // options, such as method and headers, stay set, and the continue skips release() so
          // that the Transfer lives on.
          curl_multi_remove_handle(multi, t.easy);
          curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
          curl_multi_add_handle(multi, t.easy);
          continue;
        }
        // Must precede the next line, which moves the headers that streamResponse copies.
        if (t.body.stream) d::streamResponse(t.body);
        YRKURLResponse response{status, std::move(t.headers)};
        std::optional<fnd::Bytes> body;
        // An empty body is reported as absent. Streaming transfers never fill bytes, so they end
        // up here without a body too.
        if (!t.body.bytes.empty()) body = std::move(t.body.bytes);
        complete(t, std::move(body), std::move(response), std::nullopt);
      } else if (t.body.overflowed) {
        YRKURLError error{YRKURLError::kDataLengthExceedsMaximum,
                          "the answer is larger than " + std::to_string(t.body.cap) + " bytes"};
        complete(t, std::nullopt, std::nullopt, std::move(error));
      } else {
        // libcurl may leave the buffer empty, in which case the general text for the code is used.
        YRKURLError error{d::errorCodeFor(rc), t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(rc)};
        complete(t, std::nullopt, std::nullopt, std::move(error));
      }
      // Comes after the completion, which reads from the Transfer through t.
      release(it);
    }
    // Sleeps until a socket is ready, a wake-up arrives or one second passes. A wake-up sent
    // before this call makes it return at once, so a task queued since the swap does not wait.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace yrk
