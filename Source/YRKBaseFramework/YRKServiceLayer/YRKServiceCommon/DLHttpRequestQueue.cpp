/*
 * Runs HTTP and HTTPS exchanges, one detached thread per request, and hands each result to the
 * completion queue. Sending fills an Operation, lists it under the mutex and starts its thread,
 * which parses the URL, connects, does the TLS handshake, writes the request and reads the answer,
 * ending at the first stage that fails. The socket is non-blocking, so these stages pause in wait,
 * where a cancel or the deadline is noticed. The thread and cancelAllOperations compete for the
 * finished flag, and whoever sets it first queues the completion. The list and its mutex are
 * shared pointers because a thread may outlive the queue object.
 */
#include "DLHttpRequestQueue.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "Foundation/Clock.h"

namespace yrk {

namespace {

// Limits the body; readAnswer allows another 64 KiB on top of it for the head.
constexpr size_t kMaxResponseBytes = 16u * 1024u * 1024u;
// Longest single poll, and so roughly the delay before a waiting request notices a cancel or its
// deadline.
constexpr int kSliceMs = 20;

struct ParsedUrl {
  std::string host;
  std::string port;
  std::string path;
  bool tls = false;
};

std::optional<ParsedUrl> parseUrl(std::string_view url) {
  ParsedUrl out;
  constexpr std::string_view plain = "http://";
  constexpr std::string_view secure = "https://";
  if (url.size() > secure.size() && url.substr(0, secure.size()) == secure) {
    out.tls = true;
    url.remove_prefix(secure.size());
  } else if (url.size() > plain.size() && url.substr(0, plain.size()) == plain) {
    url.remove_prefix(plain.size());
  } else {
    return std::nullopt;
  }
  size_t slash = url.find('/');
  std::string_view authority = url.substr(0, slash);
  out.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  if (authority.empty()) return std::nullopt;
  if (authority.front() == '[') {  // [IPv6]:port
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets are stripped because getaddrinfo and inet_pton take the bare address:
    // "[::1]:8080" has its bracket at index 4, so the host is the three characters "::1".
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      out.port = std::string(rest.substr(1));
    }
  } else {
    size_t colon = authority.rfind(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) out.port = std::string(authority.substr(colon + 1));
  }
  if (out.port.empty()) out.port = out.tls ? "443" : "80";
  // The order matters: length and digits are checked before std::stoi, which would throw on text
  // or on a number too large for int. "65536" passes the first two checks and is refused by the
  // last.
  if (out.host.empty() || out.port.size() > 5 ||
      !std::all_of(out.port.begin(), out.port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      std::stoi(out.port) > 65535)
    return std::nullopt;
  return out;
}

// Owns one socket descriptor and closes it on destruction or when reset takes another. Copying is
// deleted because two owners would close the same number twice. A negative value means there is
// nothing to close.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Gives the offset just past the blank line that ends the head, which is where the body starts, or
// npos while that line has not arrived. "HTTP/1.1 200 OK" followed by the blank line gives 15 + 4
// = 19.
size_t findHeaderEnd(const fnd::Bytes& buf) {
  static const char kEnd[] = "\r\n\r\n";
  auto it = std::search(buf.begin(), buf.end(), kEnd, kEnd + 4);
  return it == buf.end() ? std::string::npos : static_cast<size_t>(it - buf.begin()) + 4;
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values, so bytes above 127 pass through unsigned char
  // first.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct HttpsContextDeleter {
  void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
struct HttpsSessionDeleter {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using HttpsContextPtr = std::unique_ptr<SSL_CTX, HttpsContextDeleter>;
using HttpsSessionPtr = std::unique_ptr<SSL, HttpsSessionDeleter>;

// A client context that verifies the server: against the system's roots, or only against the
// certificates of `trustedPem` when given. TLS 1.2 at least.
HttpsContextPtr makeHttpsClientContext(const std::string& trustedPem) {
  HttpsContextPtr ctx(SSL_CTX_new(TLS_client_method()));
  if (!ctx) return nullptr;
  SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
  if (trustedPem.empty()) {
    if (SSL_CTX_set_default_verify_paths(ctx.get()) != 1) return nullptr;
    return ctx;
  }
  // A new context's store holds no certificates, so adding just the given ones leaves the system's
  // roots out.
  X509_STORE* store = SSL_CTX_get_cert_store(ctx.get());
  BIO* bio = BIO_new_mem_buf(trustedPem.data(), static_cast<int>(trustedPem.size()));
  bool any = false;
  // Reads certificates until the PEM reader returns null. Reaching the end of the text also counts
  // as a reader error, which is why the error queue is cleared below: SSL_get_error would
  // otherwise look at the leftover entry.
  while (X509* cert = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr) {
    // The add stands left of the || so that it runs even after an earlier success. The store takes
    // its own reference, so the certificate is freed here either way.
    any = X509_STORE_add_cert(store, cert) == 1 || any;
    X509_free(cert);
  }
  BIO_free(bio);
  ERR_clear_error();
  // Text without a usable certificate yields null, which ends the request with -1200 rather than
  // falling back to the system's roots.
  return any ? std::move(ctx) : nullptr;
}

bool isHttpsIpLiteral(const std::string& host) {
  in6_addr v6{};
  in_addr v4{};
  return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

}  // namespace

// State of one request, shared by its thread, the list of running requests and the queued
// completion. The request fields are set before the thread starts and not changed after that; from
// then on just the two atomic flags are written.
struct DLHttpRequestQueue::Operation {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  fnd::Bytes body;
  std::string trustedCertificates;
  double deadline = 0;  // clock time at which the request times out
  Completion completion;
  // Asks the thread to stop, whereas finished records that an answer has been claimed. They are
  // separate because a cancelled request is answered at once, while its thread may still be on its
  // way out.
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};

  // Waits until `fd` is ready for `events`; false (with *code set) on cancel, time-out or error.
  bool wait(int fd, short events, int64_t* code) const {
    for (;;) {
      if (cancelled.load()) {
        *code = kErrorCancelled;
        return false;
      }
      if (fnd::Clock::monotonic() >= deadline) {
        *code = kErrorTimedOut;
        return false;
      }
      pollfd p{fd, events, 0};
      int n = ::poll(&p, 1, kSliceMs);
      // poll also returns a positive count for a hang-up or a socket error; the socket call that
      // follows then reports it.
      if (n > 0) return true;
      // A signal merely interrupts the slice, so the loop goes round and checks the flag and the
      // deadline again.
      if (n < 0 && errno != EINTR) {
        *code = kErrorNetworkConnectionLost;
        return false;
      }
    }
  }

  // One request, stage by stage: the connection, TLS when the URL asks for it, the request, the
  // answer. A stage that fails gives the error the request ends with.
  Response run() const {
    Response r;
    r.url = url;
    const auto target = parseUrl(url);
    if (!target) {
      r.errorCode = kErrorBadURL;
      return r;
    }
    Connection c;
    r.errorCode = connect(*target, c);
    if (r.errorCode == kErrorNone && target->tls) r.errorCode = secure(*target, c);
    if (r.errorCode == kErrorNone) r.errorCode = sendRequest(*target, c);
    if (r.errorCode == kErrorNone) readAnswer(c, r);
    return r;
  }

  // The connection of a request: its socket, its TLS session when HTTPS, and what the last
  // transfer found it must wait for.
  struct Connection {
    // Members are destroyed in reverse order, so the TLS session goes first, then its context, and
    // the socket is closed last. SSL_set_fd leaves ownership of the descriptor with Fd.
    Fd fd;
    HttpsContextPtr ctx;
    HttpsSessionPtr ssl;
    short events = 0;
  };

  // Connects to the first address of the host that takes the connection.
  int64_t connect(const ParsedUrl& target, Connection& c) const {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) != 0 || !found)
      return kErrorCannotFindHost;
    int64_t code = kErrorCannotConnectToHost;
    for (addrinfo* ai = found; ai; ai = ai->ai_next) {
      // Taking the new socket closes the one left from the previous address.
      c.fd.reset(::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol));
      if (c.fd.get() < 0) continue;
      int rc = ::connect(c.fd.get(), ai->ai_addr, ai->ai_addrlen);
      // A non-blocking connect normally returns EINPROGRESS, which means the attempt is under way
      // and not that it failed.
      if (rc != 0 && errno != EINPROGRESS) {
        code = kErrorCannotConnectToHost;
        continue;
      }
      if (rc != 0) {
        if (!wait(c.fd.get(), POLLOUT, &code)) {
          // A cancel or time-out concerns the whole request and ends the search; other failures
          // move on to the next address. If none accepts, the code of the last failure is
          // returned.
          if (code == kErrorCancelled || code == kErrorTimedOut) break;
          continue;
        }
        // Becoming writable only says that the attempt has ended. SO_ERROR tells whether it
        // succeeded, with 0 for a connection.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(c.fd.get(), SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
          code = kErrorCannotConnectToHost;
          continue;
        }
      }
      code = kErrorNone;
      break;
    }
    ::freeaddrinfo(found);
    return code;
  }

  // TLS: the server's certificate must verify for the host asked for.
  int64_t secure(const ParsedUrl& target, Connection& c) const {
    c.ctx = makeHttpsClientContext(trustedCertificates);
    if (c.ctx) c.ssl.reset(SSL_new(c.ctx.get()));
    if (!c.ssl || SSL_set_fd(c.ssl.get(), c.fd.get()) != 1) return kErrorSecureConnectionFailed;
    // The expected host must be set before SSL_connect, because it is checked along with the
    // certificate chain during the handshake.
    X509_VERIFY_PARAM* param = SSL_get0_param(c.ssl.get());
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    const bool ip = isHttpsIpLiteral(target.host);
    // An address is matched against the certificate's IP entries. A name is matched against its
    // host names and is also sent as the server name indication, which does not carry IP
    // addresses.
    if (ip ? X509_VERIFY_PARAM_set1_ip_asc(param, target.host.c_str()) != 1
           : (X509_VERIFY_PARAM_set1_host(param, target.host.c_str(), 0) != 1 ||
              SSL_set_tlsext_host_name(c.ssl.get(), target.host.c_str()) != 1))
      return kErrorSecureConnectionFailed;
    for (;;) {
      const int rc = SSL_connect(c.ssl.get());
      if (rc == 1) return kErrorNone;
      const int err = SSL_get_error(c.ssl.get(), rc);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        int64_t code = kErrorNone;
        if (!wait(c.fd.get(), err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, &code)) return code;
        continue;
      }
      // The verification result separates a certificate that was refused (-1202) from other
      // handshake failures (-1200). It is not OK for a trusted certificate issued to a different
      // host as well.
      const long verified = SSL_get_verify_result(c.ssl.get());
      ERR_clear_error();
      return verified != X509_V_OK ? kErrorServerCertificateUntrusted : kErrorSecureConnectionFailed;
    }
  }

  // One write or read on the connection: bytes moved (> 0), 0 at its end, -1 when it must wait
  // for `c.events` first, -2 on an error.
  static ssize_t transfer(Connection& c, bool writing, void* data, size_t size) {
    if (!c.ssl) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
      // could end the process.
      ssize_t n = writing ? ::send(c.fd.get(), data, size, MSG_NOSIGNAL) : ::recv(c.fd.get(), data, size, 0);
      if (n >= 0) return n;
      if (errno == EAGAIN || errno == EINTR) {
        c.events = writing ? POLLOUT : POLLIN;
        return -1;
      }
      return -2;
    }
    // The TLS calls take an int length, so the size is capped at 2^30 and the caller's loop moves
    // the rest.
    const int want = static_cast<int>(std::min<size_t>(size, 1 << 30));
    const int n = writing ? SSL_write(c.ssl.get(), data, want) : SSL_read(c.ssl.get(), data, want);
    if (n > 0) return n;
    const int err = SSL_get_error(c.ssl.get(), n);
    if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
      // The direction comes from TLS and not from the caller: a write may first need to read from
      // the socket, and the reverse.
      c.events = err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
      return -1;
    }
    ERR_clear_error();
    // The server closed (with or without its closing notice).
    if (!writing && (err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && n == 0))) return 0;
    return -2;
  }

  int64_t sendRequest(const ParsedUrl& target, Connection& c) const {
    const bool post = method != "GET";
    std::string head = method + " " + target.path + " HTTP/1.1\r\nHost: " + target.host + ":" + target.port + "\r\n";
    bool typed = false;
    for (const auto& [name, value] : headers) {
      // Header injection: a name or value with a line break is dropped.
      if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) continue;
      if (lower(name) == "content-type") typed = true;
      // These fields are left to this function, which writes its own values; passing them on would
      // send them twice.
      if (lower(name) == "content-length" || lower(name) == "host" || lower(name) == "connection") continue;
      head += name + ": " + value + "\r\n";
    }
    if (post && !typed) head += "Content-Type: application/octet-stream\r\n";
    head += "Accept: */*\r\n";
    if (post) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    // Asking the server to close lets an answer without Content-Length be delimited by the end of
    // the connection.
    head += "Connection: close\r\n\r\n";
    fnd::Bytes out(head.begin(), head.end());
    if (post) out.insert(out.end(), body.begin(), body.end());
    size_t sent = 0;
    c.events = POLLOUT;
    while (sent < out.size()) {
      int64_t code = kErrorNone;
      if (c.events && !wait(c.fd.get(), c.events, &code)) return code;
      c.events = 0;
      // After a -1 the loop repeats the call with the same pointer and length, as SSL_write
      // requires for a retry. This holds because neither out nor sent changes in between.
      ssize_t n = transfer(c, true, out.data() + sent, out.size() - sent);
      if (n == -1) continue;
      if (n <= 0) return kErrorNetworkConnectionLost;
      sent += static_cast<size_t>(n);
    }
    return kErrorNone;
  }

  // Reads the answer into `r`: its status and body, or the error it ends with.
  void readAnswer(Connection& c, Response& r) const {
    fnd::Bytes in;
    size_t headerEnd = std::string::npos;
    std::optional<size_t> contentLength;
    uint8_t chunk[16384];
    c.events = POLLIN;
    for (;;) {
      // Stops once the announced body is complete, without waiting for the server to close. With a
      // head of 40 bytes and Content-Length 5, reading ends at 45 bytes.
      if (headerEnd != std::string::npos && contentLength && in.size() - headerEnd >= *contentLength) break;
      // Bytes TLS already holds are read without waiting for the socket.
      if (c.ssl && c.events == POLLIN && SSL_pending(c.ssl.get()) > 0) c.events = 0;
      int64_t code = kErrorNone;
      if (c.events && !wait(c.fd.get(), c.events, &code)) {
        r.errorCode = code;
        return;
      }
      c.events = 0;
      ssize_t n = transfer(c, false, chunk, sizeof chunk);
      if (n == -1) continue;
      if (n < 0) {
        r.errorCode = kErrorNetworkConnectionLost;
        return;
      }
      c.events = POLLIN;
      if (n == 0) {  // end of the connection
        // A close before the head is complete or short of Content-Length is a lost connection.
        // Without a Content-Length the close is the regular end of the body.
        if (headerEnd == std::string::npos || (contentLength && in.size() - headerEnd < *contentLength)) {
          r.errorCode = kErrorNetworkConnectionLost;
          return;
        }
        break;
      }
      in.insert(in.end(), chunk, chunk + n);
      if (in.size() > kMaxResponseBytes + 65536) {
        r.errorCode = kErrorBadServerResponse;
        return;
      }
      if (headerEnd == std::string::npos) {
        headerEnd = findHeaderEnd(in);
        if (headerEnd == std::string::npos) {
          if (in.size() > 65536) {
            r.errorCode = kErrorBadServerResponse;
            return;
          }
          continue;
        }
        r.errorCode = readHead(std::string(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(headerEnd)), r.statusCode,
                               contentLength);
        if (r.errorCode != kErrorNone) return;
      }
    }
    // Bytes received beyond Content-Length are left out of the body.
    size_t length = contentLength ? *contentLength : in.size() - headerEnd;
    r.body.assign(in.begin() + static_cast<std::ptrdiff_t>(headerEnd),
                  in.begin() + static_cast<std::ptrdiff_t>(headerEnd + length));
    // Checked after the body is copied, so a 404 ends with -1011 and still carries its status and
    // text.
    if (r.statusCode < 200 || r.statusCode > 299) r.errorCode = kErrorBadServerResponse;
  }

  // The answer's head: its status ("HTTP/1.x NNN reason") and its Content-Length when it has one.
  static int64_t readHead(const std::string& headers, int& statusCode, std::optional<size_t>& contentLength) {
    // Twelve characters are the shortest usable status line start, as in "HTTP/1.1 200".
    if (headers.compare(0, 5, "HTTP/") != 0 || headers.size() < 12) return kErrorBadServerResponse;
    size_t sp = headers.find(' ');
    statusCode = std::atoi(headers.c_str() + sp + 1);
    std::string lowered = lower(headers);
    // Not used by the servers this client talks to.
    if (lowered.find("\r\ntransfer-encoding: chunked") != std::string::npos) return kErrorBadServerResponse;
    // The leading line break ties the match to the start of a line, so "x-content-length:" is not
    // taken for it. The searched text is 17 characters long, hence the offset below.
    size_t cl = lowered.find("\r\ncontent-length:");
    if (cl != std::string::npos) {
      unsigned long long v = std::strtoull(lowered.c_str() + cl + 17, nullptr, 10);
      // strtoull gives its largest value on overflow, so an absurdly long number is refused here
      // too.
      if (v > kMaxResponseBytes) return kErrorBadServerResponse;
      contentLength = static_cast<size_t>(v);
    }
    return kErrorNone;
  }
};

// A given completion queue is kept as a plain pointer and used by the request threads, so it must
// outlive the requests and not merely this object.
DLHttpRequestQueue::DLHttpRequestQueue(fnd::DispatchQueue* completionQueue)
    : completionQueue_(completionQueue ? completionQueue : &fnd::DispatchQueue::mainQueue()),
      mutex_(std::make_shared<std::mutex>()),
      operations_(std::make_shared<std::vector<std::shared_ptr<Operation>>>()) {}

// Does not wait for the threads: they hold their own references to the list, the mutex and their
// operation.
DLHttpRequestQueue::~DLHttpRequestQueue() { cancelAllOperations(); }

void DLHttpRequestQueue::post(const std::string& url, fnd::Bytes body, double timeoutSeconds, Completion completion) {
  Request request;
  request.url = url;
  request.body = std::move(body);
  request.timeoutSeconds = timeoutSeconds;
  send(std::move(request), std::move(completion));
}

void DLHttpRequestQueue::send(Request request, Completion completion) {
  auto op = std::make_shared<Operation>();
  op->method = std::move(request.method);
  op->url = std::move(request.url);
  op->headers = std::move(request.headers);
  op->body = std::move(request.body);
  op->trustedCertificates = std::move(request.trustedCertificates);
  op->deadline = fnd::Clock::monotonic() + request.timeoutSeconds;  // counted from the start, not from the thread's
  op->completion = std::move(completion);
  {
    // The operation is listed before its thread starts; otherwise a fast thread could try to
    // remove it first and leave it in the list for good.
    std::lock_guard<std::mutex> lock(*mutex_);
    operations_->push_back(op);
  }
  // Local copies keep the thread from capturing this, which may be destroyed while it runs.
  auto mutex = mutex_;
  auto operations = operations_;
  auto* queue = completionQueue_;
  std::thread([op, mutex, operations, queue] {
    Response response = op->run();
    if (op->finished.exchange(true)) return;  // cancelled meanwhile: already answered
    {
      std::lock_guard<std::mutex> lock(*mutex);
      // Removal comes before the completion is queued, so a completion that asks for
      // operationCount no longer finds its own request counted.
      operations->erase(std::remove(operations->begin(), operations->end(), op), operations->end());
    }
    queue->async([op, response = std::move(response)] {
      if (op->completion) op->completion(response);
    });
  }).detach();
}

void DLHttpRequestQueue::cancelAllOperations() {
  std::vector<std::shared_ptr<Operation>> running;
  {
    std::lock_guard<std::mutex> lock(*mutex_);
    // Taking the whole list under the lock lets the answers be queued outside it. Requests sent
    // after this point are not affected.
    running.swap(*operations_);
  }
  for (auto& op : running) {
    op->cancelled.store(true);
    // The thread got there first and delivers its real result, so no -999 is queued for it.
    if (op->finished.exchange(true)) continue;
    Response response;
    response.url = op->url;
    response.errorCode = kErrorCancelled;
    completionQueue_->async([op, response] {
      if (op->completion) op->completion(response);
    });
  }
}

size_t DLHttpRequestQueue::operationCount() const {
  std::lock_guard<std::mutex> lock(*mutex_);
  return operations_->size();
}

}  // namespace yrk
