/*
 * Runs an HTTP/1.x server on the loopback interface with one thread per connection, and a small
 * blocking client to talk to it. The accept thread waits on the listening socket and a wake pipe,
 * and gives each accepted descriptor to a new thread that runs the handler and then closes it. One
 * mutex guards the connection list and the descriptors in it, so other threads may shut a socket
 * down while its own thread still does the closing. For HTTP that handler is serveConnection,
 * which reads requests out of one buffer and answers them in turn. Stopping wakes the accept
 * thread first, then ends and joins the connections.
 */
#include "HttpServer.h"
#include "LoopbackTls.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <system_error>

namespace quillon::peers {

// ---------------------------------------------------------------------------------------------
// LoopbackListener

LoopbackListener::~LoopbackListener() { stop(); }

// Members are set only once socket, bind, listen and pipe have all succeeded, so a failed start
// leaves the listener as it was and can be tried again. Returns false when already running or when
// the handler is empty.
bool LoopbackListener::start(uint16_t port, ConnectionHandler handler) {
  if (running_.load() || !handler) return false;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    return false;
  }
  // With port 0 the system picks a free port; reading the address back is how port_ learns the
  // real one.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  if (::pipe2(wakePipe_, O_CLOEXEC) != 0) {
    ::close(fd);
    return false;
  }
  listenFd_ = fd;
  port_ = ntohs(addr.sin_port);
  handler_ = std::move(handler);
  accepted_.store(0);
  // Set before the thread exists, because acceptLoop leaves at once when it finds this false. The
  // descriptors and the handler are in place by now for the same reason.
  running_.store(true);
  acceptThread_ = std::thread([this] { acceptLoop(); });
  return true;
}

// The exchange lets one caller do the work; a second call, or one without a start, returns at
// once. A handler must not call this, since it would wait for its own thread.
void LoopbackListener::stop() {
  if (!running_.exchange(false)) return;
  const char wake = 1;
  [[maybe_unused]] ssize_t w = ::write(wakePipe_[1], &wake, 1);
  // After this join nothing can be added to connections_, and nobody polls the listening socket or
  // the pipe, so both can be closed.
  if (acceptThread_.joinable()) acceptThread_.join();
  ::close(listenFd_);
  listenFd_ = -1;
  ::close(wakePipe_[0]);
  ::close(wakePipe_[1]);
  wakePipe_[0] = wakePipe_[1] = -1;

  std::list<std::unique_ptr<Connection>> connections;
  {
    // Shutdown makes a blocked recv return, but leaves closing to the connection's thread. The
    // list is moved out so that the joins run without the lock, which each thread still needs to
    // clear its fd; joining under it would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& c : connections_)
      if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
    connections.swap(connections_);
  }
  for (auto& c : connections)
    if (c->thread.joinable()) c->thread.join();
}

// Ends the present connections while the listener goes on accepting. The entries stay in the list
// until reapFinished or stop joins their threads.
void LoopbackListener::closeConnections() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& c : connections_)
    if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
}

// Counts entries whose descriptor is still open; one that has ended but is not yet reaped has fd
// -1 and is left out.
size_t LoopbackListener::liveCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<size_t>(
      std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return c->fd >= 0; }));
}

// Joins only threads that have set done, their last step, so the accept thread hardly waits here.
// Connections still being served are left alone.
void LoopbackListener::reapFinished() {
  std::list<std::unique_ptr<Connection>> finished;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = connections_.begin(); it != connections_.end();) {
      if ((*it)->done.load()) {
        finished.push_back(std::move(*it));
        it = connections_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& c : finished)
    if (c->thread.joinable()) c->thread.join();
}

// True for a lack of descriptors, socket buffers or memory, where trying again at once would fail
// the same way. After other accept errors the loop retries without a wait.
bool AcceptBackOff::outOfResources(int error) {
  return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

namespace http_server_detail {
// Allocated and never deleted, so a thread still backing off while statics are destroyed finds a
// live mutex.
std::mutex& backOffObserverMutex() {
  static std::mutex* mutex = new std::mutex();  // lives for the whole run
  return *mutex;
}
std::function<void(int)>& backOffObserver() {
  static auto* observer = new std::function<void(int)>();  // lives for the whole run
  return *observer;
}
}  // namespace http_server_detail

// The first failure waits kFirst, each further one twice as long up to kLongest, until a reset.
// The observer runs under the mutex, so it must not call observe itself.
int AcceptBackOff::next() {
  wait_ = wait_ == 0 ? kFirst : std::min(2 * wait_, kLongest);
  std::lock_guard<std::mutex> lock(http_server_detail::backOffObserverMutex());
  if (const auto& observer = http_server_detail::backOffObserver()) observer(wait_);
  return wait_;
}

void AcceptBackOff::observe(std::function<void(int waitMs)> observer) {
  std::lock_guard<std::mutex> lock(http_server_detail::backOffObserverMutex());
  http_server_detail::backOffObserver() = std::move(observer);
}

void LoopbackListener::acceptLoop() {
  // Out of descriptors, the listener backs off, waiting on the wake pipe alone (so stop() still
  // ends it) before it tries again.
  AcceptBackOff backOff;
  while (running_.load()) {
    if (backOff.current() > 0) {
      // A wait that times out returns 0 and goes on to another accept; a readable pipe means
      // stop() was called. The listening socket is left out because its pending connection would
      // end the wait immediately.
      pollfd wake{wakePipe_[0], POLLIN, 0};
      if (::poll(&wake, 1, backOff.current()) > 0) break;
    }
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    int n = ::poll(fds, 2, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) break;
    if ((fds[0].revents & POLLIN) == 0) continue;
    reapFinished();  // descriptors of ended connections go back before the next accept
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (AcceptBackOff::outOfResources(errno)) backOff.next();
      continue;
    }
    backOff.reset();
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    accepted_.fetch_add(1);
    auto connection = std::make_unique<Connection>();
    Connection* c = connection.get();
    c->fd = fd;
    // Held until the entry is in the list. A handler that returns at once blocks on this mutex
    // before clearing fd, so done cannot be set on a connection the list does not hold yet.
    std::lock_guard<std::mutex> lock(mutex_);
    try {
      c->thread = std::thread([this, c, fd] {
        handler_(fd);
        {
          // Forget the descriptor before closing it, so closeConnections never touches a number
          // the system has handed out again.
          std::lock_guard<std::mutex> guard(mutex_);
          c->fd = -1;
        }
        ::close(fd);
        // Set last, after the close: once it is true, reapFinished may join the thread and free
        // the Connection that c points to.
        c->done.store(true);
      });
    } catch (const std::system_error&) {
      // No thread to be had: the connection is refused (closed) and the listener backs off.
      ::close(fd);
      backOff.next();
      continue;
    }
    connections_.push_back(std::move(connection));
  }
}

namespace http_server_detail {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace http_server_detail

// Decodes a query component: "a%20b+c" becomes "a b c", and "%41" gives 4 * 16 + 1 = 65, 'A'. A
// '%' without two hex digits after it, as in "5%" or "%zz", is kept as it stands.
std::string percentDecode(std::string_view text) {
  using http_server_detail::hexValue;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else if (text[i] == '+') {
      out.push_back(' ');
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Works in one pass, so the '&' of an entity it has just written is not escaped again. Both quotes
// are covered, which lets the result stand in an attribute value as well as in text.
std::string htmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Splits before decoding, so an encoded separator stays in the value: for "x&a=1%262", name "a"
// gives "1&2" and name "x" gives an empty string. Absent names give none, and the first of
// repeated names wins.
std::optional<std::string> queryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const size_t eq = pair.find('=');
    if (percentDecode(pair.substr(0, eq)) == name)
      return eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a peer that has gone away
// into a false return instead of a SIGPIPE that would end the process.
bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// HTTP

namespace {

// Compares without regard to case, as header names require. The casts matter: tolower is undefined
// for negative char values.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// Reads more bytes into `buffer`; false at the end of the stream or on an error.
bool readMore(int fd, std::string& buffer) {
  char chunk[16384];
  for (;;) {
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      buffer.append(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

bool sendText(int fd, const std::string& text) {
  return writeAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// An answer to HEAD carries the length of the body it describes but not the body.
bool sendResponse(int fd, const HttpResponse& response, bool keepAlive, bool headOnly = false) {
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  if (!headOnly) head.append(response.body.begin(), response.body.end());
  return sendText(fd, head);
}

// Parses the head (request line and headers, without the blank line). None when malformed.
std::optional<HttpRequest> parseHead(std::string_view head) {
  HttpRequest request;
  size_t lineEnd = head.find("\r\n");
  std::string_view line = head.substr(0, lineEnd);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from 4,
  // "/a".
  size_t s1 = line.find(' ');
  size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
  if (s1 == std::string_view::npos || s2 == std::string_view::npos) return std::nullopt;
  request.method = std::string(line.substr(0, s1));
  request.target = std::string(line.substr(s1 + 1, s2 - s1 - 1));
  request.version = std::string(line.substr(s2 + 1));
  if (request.method.empty() || request.version.rfind("HTTP/1.", 0) != 0) return std::nullopt;
  // lineEnd marks the break before the next header line. The head comes without its blank line, so
  // the last header finds no further break and ends the loop.
  while (lineEnd != std::string_view::npos) {
    size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    std::string_view h =
        head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
    if (h.empty()) continue;
    size_t colon = h.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    request.headers.emplace_back(trim(h.substr(0, colon)), trim(h.substr(colon + 1)));
  }
  return request;
}

HttpResponse plainError(int status, std::string reason) {
  HttpResponse r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

}  // namespace

// Returns the first match. A missing header and an empty one look the same to the caller.
std::string HttpRequest::header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (iequals(n, name)) return v;
  return {};
}

// Answers requests until the peer ends, an error occurs or the connection is not to be kept, and
// returns how many reached the handler. `buffer` may start with bytes already read from fd;
// closing fd is left to the caller.
size_t HttpServer::serveConnection(int fd, std::string buffer, const Handler& handler, bool keepAlive) {
  static constexpr size_t kMaxHeadSize = 64 * 1024;
  size_t served = 0;
  for (;;) {
    size_t headEnd;
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (buffer.size() > kMaxHeadSize) {
        sendResponse(fd, plainError(431, "Request Header Fields Too Large"), false);
        return served;
      }
      if (!readMore(fd, buffer)) return served;
    }
    std::optional<HttpRequest> request = parseHead(std::string_view(buffer).substr(0, headEnd));
    // Drops the head and its 4-byte blank line but keeps what follows: the start of the body, or a
    // further request sent without waiting.
    buffer.erase(0, headEnd + 4);
    if (!request) {
      sendResponse(fd, plainError(400, "Bad Request"), false);
      return served;
    }
    // Only Content-Length bodies are read. The end of a chunked body would not be found, so the
    // connection ends here.
    if (!request->header("Transfer-Encoding").empty()) {
      sendResponse(fd, plainError(411, "Length Required"), false);
      return served;
    }
    size_t length = 0;
    const std::string lengthText = request->header("Content-Length");
    if (!lengthText.empty()) {
      char* end = nullptr;
      // strtoull reports overflow only through errno, which must be cleared first. It also accepts
      // "-1" and wraps it to a huge value, hence the test for '-'; "12x" is refused because *end
      // is not the terminator.
      errno = 0;
      unsigned long long v = std::strtoull(lengthText.c_str(), &end, 10);
      if (errno != 0 || end == lengthText.c_str() || *end != '\0' || lengthText[0] == '-') {
        sendResponse(fd, plainError(400, "Bad Request"), false);
        return served;
      }
      if (v > kMaxBodySize) {
        sendResponse(fd, plainError(413, "Payload Too Large"), false);
        return served;
      }
      length = static_cast<size_t>(v);
    }
    // A client that sent this header may hold its body back until told to go on, so waiting for it
    // in silence could stall both sides. Nothing is sent when the body is already here.
    if (length > 0 && buffer.size() < length && iequals(request->header("Expect"), "100-continue"))
      if (!sendText(fd, "HTTP/1.1 100 Continue\r\n\r\n")) return served;
    while (buffer.size() < length)
      if (!readMore(fd, buffer)) return served;
    request->body.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
    buffer.erase(0, length);

    HttpResponse response = handler(*request);
    ++served;
    if (response.closeWithoutAnswer) return served;
    // The callback writes the whole answer itself. Its framing is unknown here, so the connection
    // is not used for another request.
    if (response.writeRaw) {
      response.writeRaw(fd);
      return served;
    }
    const bool keep = keepAlive && !iequals(request->header("Connection"), "close") && request->version != "HTTP/1.0";
    if (!sendResponse(fd, response, keep, request->method == "HEAD") || !keep) return served;
  }
}

// ---------------------------------------------------------------------------------------------
// LoopbackClient

bool LoopbackClient::connect(uint16_t port) {
  close();
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return false;
  }
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fd_ = fd;
  ended_ = false;
  return true;
}

void LoopbackClient::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LoopbackClient::send(const fnd::Bytes& bytes) { return fd_ >= 0 && writeAll(fd_, bytes); }

bool LoopbackClient::send(std::string_view text) {
  return fd_ >= 0 && writeAll(fd_, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// An empty result means a timeout, an end or no connection; ended() tells them apart, as it turns
// true when recv reports the end or an error.
fnd::Bytes LoopbackClient::receiveSome(double timeoutSeconds) {
  if (fd_ < 0 || ended_) return {};
  pollfd p{fd_, POLLIN, 0};
  int n;
  do {
    n = ::poll(&p, 1, static_cast<int>(timeoutSeconds * 1000));
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return {};
  uint8_t chunk[65536];
  ssize_t got;
  do {
    got = ::recv(fd_, chunk, sizeof chunk, 0);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    ended_ = true;
    return {};
  }
  return fnd::Bytes(chunk, chunk + got);
}

// `count` is a minimum to wait for, not a limit: asked for 10 bytes when 25 arrive together, it
// returns all 25. It returns fewer when the stream ends or the time runs out.
fnd::Bytes LoopbackClient::receive(size_t count, double timeoutSeconds) {
  fnd::Bytes out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (out.size() < count && !ended_) {
    const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    fnd::Bytes some = receiveSome(left);
    // Not a failure in itself: the loop condition and the deadline decide whether to go on.
    if (some.empty()) continue;
    out.insert(out.end(), some.begin(), some.end());
  }
  return out;
}

HttpClientResult httpPost(uint16_t port, const fnd::Bytes& body, double timeoutSeconds, std::string_view path) {
  HttpClientResult result;
  LoopbackClient client;
  if (!client.connect(port)) return result;
  std::string head = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                     "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  if (!client.send(head) || !client.send(body)) return result;
  std::string all;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // The request asks for "Connection: close", so the end of the stream marks the end of the answer
  // and Content-Length is not consulted.
  while (!client.ended()) {
    const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    fnd::Bytes some = client.receiveSome(left);
    all.append(some.begin(), some.end());
  }
  const size_t headEnd = all.find("\r\n\r\n");
  if (headEnd == std::string::npos || all.compare(0, 9, "HTTP/1.1 ") != 0) return result;
  result.status = std::atoi(all.c_str() + 9);
  // Starts after the status line. Without headers the first break is at headEnd itself, so
  // lineStart is headEnd + 2 and the loop does not run.
  size_t lineStart = all.find("\r\n") + 2;
  while (lineStart < headEnd) {
    size_t lineEnd = all.find("\r\n", lineStart);
    std::string line = all.substr(lineStart, lineEnd - lineStart);
    size_t colon = line.find(':');
    if (colon != std::string::npos)
      result.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    lineStart = lineEnd + 2;
  }
  result.body.assign(all.begin() + static_cast<std::ptrdiff_t>(headEnd + 4), all.end());
  return result;
}

HttpServer::HttpServer(Handler handler) : handler_(std::move(handler)) {}

HttpServer::~HttpServer() { stop(); }

// The lambdas run on connection threads, so the request handler may be called from several at
// once. keepAlive_ is read once per connection; changing it does not affect those already being
// served.
bool HttpServer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) {
    // Takes the descriptor as a parameter because under TLS serveTls calls it with the one to
    // speak plain HTTP on, so both cases share the same serving code.
    const auto serve = [this](int plainFd) {
      serveConnection(
          plainFd, {},
          [this](const HttpRequest& r) {
            requests_.fetch_add(1);
            return handler_(r);
          },
          keepAlive_.load());
    };
    if (tls_)
      serveTls(fd, *tls_, serve);
    else
      serve(fd);
  });
}

void HttpServer::stop() { listener_.stop(); }

std::string HttpServer::address() const { return "127.0.0.1:" + std::to_string(port()); }

std::string HttpServer::baseUrl() const { return (tls_ ? "https://" : "http://") + address(); }

}  // namespace quillon::peers
