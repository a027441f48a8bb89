#pragma once
// JsonHttpServer: the loopback web JSON service. Tests register a body per path; the server
// answers GET requests of that path with it. Every request is recorded with its headers, and
// the client's identification header can be required:
//
// - only GET is served: any other method is answered 405;
// - a path nobody registered is answered 404 (an empty JSON object);
// - while a required header is set (requireHeader), a request without it, or with another
//   value, is answered 403 and recorded as refused;
// - a path is matched without its query; the recorded target keeps the query.
//
// Thread-safe: requests are served on the listener's connection threads; every other call may
// come from any thread. Binds to 127.0.0.1 only.

#include "HttpServer.h"
#include "KeptRecords.h"

#include "Foundation/Value.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

class JsonHttpServer {
 public:
  struct Recorded {
    HttpRequest request;
    bool refused = false;  // answered 403 for a missing or wrong required header
  };

  JsonHttpServer();
  ~JsonHttpServer();
  JsonHttpServer(const JsonHttpServer&) = delete;
  JsonHttpServer& operator=(const JsonHttpServer&) = delete;

  // Serves HTTPS with `tls` (before start).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_.useTls(std::move(tls)); }
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>" (https when serving TLS) followed by `path` (which starts with "/").
  std::string urlFor(std::string_view path) const;

  // Serves `json` written as compact JSON text (a list or a dictionary).
  void setJson(const std::string& path, const fnd::Value& json);
  // Serves the bytes as they are, with `status` and "Content-Type: application/json".
  void setBody(const std::string& path, std::string body, int status = 200);
  // Cuts the connection instead of answering `path`.
  void setDropConnection(const std::string& path);
  // Answers `path` with a redirect (`status`, "Location: <location>") and a small JSON body.
  void setRedirect(const std::string& path, std::string location, int status = 302);
  void removePath(const std::string& path);

  // Requires the header `name` with exactly `value` on every request (an empty name: none).
  void requireHeader(std::string name, std::string value);

  // The newest requests (KeptRecords' bounds), which the counts below count.
  std::vector<Recorded> requests() const;
  // Requests whose path (without query) is `path`.
  size_t requestCount(std::string_view path) const;
  // Waits (real time) until `count` requests of `path` arrived.
  bool waitForRequests(std::string_view path, size_t count, double timeoutSeconds) const;
  void clearRequests();

 private:
  struct Entry {
    int status = 200;
    std::string body;
    bool drop = false;
    std::string location;  // a redirect's target
  };
  HttpResponse handle(const HttpRequest& request);
  static std::string pathOf(std::string_view target);

  HttpServer http_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::string requiredName_;
  std::string requiredValue_;
  KeptRecords<Recorded> requests_;
};

}  // namespace quillon::peers
