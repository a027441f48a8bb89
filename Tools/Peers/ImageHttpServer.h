#pragma once
// ImageHttpServer: the loopback web image server. Tests register the bytes of a picture per path
// (PNG, JPEG, GIF or anything else); the server answers GET requests of that path:
//
// - with "Last-Modified" when the picture has one, and 304 without a body when the request's
//   "If-Modified-Since" is that same date or a later one;
// - a path can be told to fail (setFailure: an HTTP status with a short text body, or a cut
//   connection), or to be slow: a held path answers only once released (release) or the server
//   stops, so a test decides when a slow answer comes, without waiting on the clock;
// - a path nobody registered is answered 404; any method but GET 405.
// Every request is recorded with its headers and the status it got.
//
// Thread-safe; binds to 127.0.0.1 only.

#include "HttpServer.h"
#include "KeptRecords.h"

#include "Foundation/Value.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

class ImageHttpServer {
 public:
  struct Recorded {
    HttpRequest request;
    int status = 0;  // 0: the connection was cut
  };

  ImageHttpServer();
  ~ImageHttpServer();
  ImageHttpServer(const ImageHttpServer&) = delete;
  ImageHttpServer& operator=(const ImageHttpServer&) = delete;

  // Serves HTTPS with `tls` instead of HTTP (before start; null: HTTP again).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_.useTls(std::move(tls)); }
  bool start(uint16_t port = 0);
  // Releases every held answer, then stops.
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>" ("https://" when serving TLS) followed by `path` (which starts
  // with "/").
  std::string urlFor(std::string_view path) const;

  // Serves `bytes` at `path` with that content type and, when not empty, "Last-Modified".
  void setImage(const std::string& path, fnd::Bytes bytes, std::string contentType, std::string lastModified = "");
  // 0: serve normally again; -1: cut the connection; other: answer that status.
  void setFailure(const std::string& path, int status);
  // Held answers wait until release(path) (or stop).
  void setHeld(const std::string& path, bool held);
  void release(const std::string& path);

  // The newest requests (KeptRecords' bounds), which the counts below count.
  std::vector<Recorded> requests(std::string_view path) const;
  size_t requestCount(std::string_view path) const;
  // Requests of `path` that are being held now.
  size_t heldCount(std::string_view path) const;
  // Waits (real time, a bound for broken tests) until `count` requests of `path` arrived.
  bool waitForRequests(std::string_view path, size_t count, double timeoutSeconds) const;

  // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") of seconds since 1970.
  static std::string httpDate(int64_t secondsSince1970);

 private:
  struct Entry {
    fnd::Bytes bytes;
    std::string contentType;
    std::string lastModified;
    int failure = 0;
    bool held = false;
    uint64_t releases = 0;  // bumped by release(): held requests of an older round go
  };
  HttpResponse handle(const HttpRequest& request);

  HttpServer http_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::map<std::string, Entry, std::less<>> entries_;
  KeptRecords<std::pair<std::string, Recorded>> requests_;
  std::map<std::string, size_t, std::less<>> holding_;
  bool stopping_ = false;
};

}  // namespace quillon::peers
