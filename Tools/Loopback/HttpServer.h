#pragma once
// Loopback serving helpers shared by the peers:
//
// - LoopbackListener: a TCP listener on 127.0.0.1 (port 0 picks a free port) that runs every
//   accepted connection on a thread of its own and can cut all live connections at once.
// - HttpServer: a small HTTP/1.1 server on such a listener: request line, headers and a
//   Content-Length body (answering "Expect: 100-continue"), one handler call per request,
//   Content-Length answers, keep-alive optional; over TLS when given a LoopbackTlsContext
//   (LoopbackTls.h).
//
// - LoopbackClient: a blocking TCP client for tests of the peers, with read time-outs, and a
//   one-shot HTTP POST on it.
//
// Everything binds to (or connects to) the loopback address only. stop() (and destruction) ends
// every connection and joins every thread.

#include "Foundation/Value.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quillon::peers {

// How long an accept loop that found no descriptor (or memory) for a connection waits before it
// tries again, the connection waiting in the backlog meanwhile: kFirst milliseconds, doubling
// up to kLongest; a connection accepted starts the count afresh.
class AcceptBackOff {
 public:
  static constexpr int kFirst = 10, kLongest = 640;
  // The errors of an accept that say the process or the system is at its limit.
  static bool outOfResources(int error);
  // The wait before the next try, in milliseconds (longer each time); the observer hears it.
  int next();
  void reset() { wait_ = 0; }
  // The wait now due (0: none).
  int current() const { return wait_; }
  // For tests: `observer` hears every wait the process's accept loops start (in milliseconds),
  // on the loop's thread, just before the wait begins; null ends it.
  static void observe(std::function<void(int waitMs)> observer);

 private:
  int wait_ = 0;
};

class LoopbackListener {
 public:
  // Runs on the connection's own thread and returns when it is done with the connection; the
  // listener closes the socket afterwards.
  using ConnectionHandler = std::function<void(int fd)>;

  LoopbackListener() = default;
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  // Listens on 127.0.0.1:`port` (0: any free port). False when already started or the port
  // cannot be bound.
  bool start(uint16_t port, ConnectionHandler handler);
  // Stops accepting, cuts every live connection and waits for all connection threads.
  void stop();
  bool isRunning() const { return running_.load(); }
  uint16_t port() const { return port_; }

  // Cuts every live connection (both directions); their handlers see the end of the stream.
  void closeConnections();
  // Connections accepted since start, and those still open.
  size_t acceptedCount() const { return accepted_.load(); }
  size_t liveCount() const;

 private:
  void acceptLoop();
  void reapFinished();

  struct Connection {
    int fd = -1;
    std::thread thread;
    std::atomic<bool> done{false};
  };

  ConnectionHandler handler_;
  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  uint16_t port_ = 0;
  std::atomic<bool> running_{false};
  std::atomic<size_t> accepted_{0};
  std::thread acceptThread_;
  mutable std::mutex mutex_;
  std::list<std::unique_ptr<Connection>> connections_;
};

// Writes all of `data` to a socket (no SIGPIPE); false when the peer is gone.
bool writeAll(int fd, const uint8_t* data, size_t size);
inline bool writeAll(int fd, const fnd::Bytes& data) { return writeAll(fd, data.data(), data.size()); }

// `text` with "%XX" escapes and "+" (a space) decoded; a malformed escape stays as it is.
std::string percentDecode(std::string_view text);
// The decoded value of `name` in a query ("a=1&b=2", without the "?"); nullopt when absent.
std::optional<std::string> queryValue(std::string_view query, std::string_view name);
// `text` written as HTML text: "&", "<", ">", '"' and "'" as their character references.
std::string htmlEscaped(std::string_view text);

struct HttpRequest {
  std::string method;
  std::string target;
  std::string version;
  std::vector<std::pair<std::string, std::string>> headers;
  fnd::Bytes body;
  // The first header of that name (compared without case), or "".
  std::string header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Length/Connection
  fnd::Bytes body;
  // Cut the connection without any answer (a peer that is "down" mid-exchange).
  bool closeWithoutAnswer = false;
  // The peer writes the whole answer itself on the socket (status line, headers, body: an
  // answer without Content-Length, a slow one, one cut off), then the connection ends.
  std::function<void(int fd)> writeRaw;
};

class LoopbackTlsContext;

class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // The largest request body taken; a larger one is answered 413 and the connection closed.
  static constexpr size_t kMaxBodySize = size_t(16) << 20;

  explicit HttpServer(Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Serves HTTPS with `tls` instead of HTTP (before start; null: HTTP again).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { tls_ = std::move(tls); }
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }
  // "127.0.0.1:<port>".
  std::string address() const;
  // "http://127.0.0.1:<port>", or "https://..." when serving TLS.
  std::string baseUrl() const;

  // Keep connections open between requests (default true); when false every answer carries
  // "Connection: close" and the connection ends after it.
  void setKeepAlive(bool keepAlive) { keepAlive_.store(keepAlive); }
  void closeConnections() { listener_.closeConnections(); }
  size_t requestCount() const { return requests_.load(); }

  // Serves HTTP on an accepted socket until the client closes, an error, or (without
  // keep-alive) the first answer. `alreadyRead` holds bytes taken from the socket before (a
  // server that sniffed the protocol). Answers the number of requests served.
  static size_t serveConnection(int fd, std::string alreadyRead, const Handler& handler, bool keepAlive);

 private:
  Handler handler_;
  std::shared_ptr<const LoopbackTlsContext> tls_;
  LoopbackListener listener_;
  std::atomic<bool> keepAlive_{true};
  std::atomic<size_t> requests_{0};
};

// A blocking client of a loopback peer, for tests.
class LoopbackClient {
 public:
  LoopbackClient() = default;
  ~LoopbackClient() { close(); }
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;

  bool connect(uint16_t port);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  bool send(const fnd::Bytes& bytes);
  bool send(std::string_view text);
  // The bytes of one receive, waiting up to `timeoutSeconds`; empty on time-out or end of stream
  // (ended() then tells which).
  fnd::Bytes receiveSome(double timeoutSeconds);
  // Exactly `count` bytes (fewer when the stream ends or the time-out passes first).
  fnd::Bytes receive(size_t count, double timeoutSeconds);
  // True once the peer closed the stream.
  bool ended() const { return ended_; }

 private:
  int fd_ = -1;
  bool ended_ = false;
};

// The answer of one HTTP exchange as LoopbackClient read it; status 0 when none came.
struct HttpClientResult {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  fnd::Bytes body;
};
// POSTs `body` to `path` of 127.0.0.1:`port` on a new connection ("Connection: close").
HttpClientResult httpPost(uint16_t port, const fnd::Bytes& body, double timeoutSeconds = 10, std::string_view path = "/");

}  // namespace quillon::peers
