#pragma once
// DLHttpRequestQueue: a small HTTP/1.1 client with an operation queue, for requests whose answers
// are taken as raw bytes (the dispatch-server request, the trade HTTP requests).
//
// - Each request runs on a thread of its own; its completion runs on the completion queue (the
//   main queue unless another is given), exactly once.
// - The time-out is measured on fnd::Clock, so tests drive it with a virtual clock.
// - "http://host:port/path" and "https://host:port/path" URLs; the answer needs a 2xx status.
//   HTTPS takes TLS 1.2 or later and a server certificate that verifies, for the host asked for
//   (name or IP address), against the system's roots (or only the request's
//   trustedCertificates when given); otherwise -1202 (untrusted) or -1200 (no secure connection). Bodies are read by
//   Content-Length (or to the end of the connection) and limited to 16 MiB.
// - Error codes follow the platform's URL loading system: -999 cancelled, -1000 bad URL, -1001
//   timed out, -1003 host not found, -1004 cannot connect, -1005 connection lost, -1011 bad
//   server response (including a non-2xx status, whose body is still handed over).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Dispatch.h"
#include "Foundation/Value.h"

namespace yrk {

class DLHttpRequestQueue {
 public:
  enum ErrorCode : int64_t {
    kErrorNone = 0,
    kErrorCancelled = -999,
    kErrorBadURL = -1000,
    kErrorTimedOut = -1001,
    kErrorCannotFindHost = -1003,
    kErrorCannotConnectToHost = -1004,
    kErrorNetworkConnectionLost = -1005,
    kErrorBadServerResponse = -1011,
    kErrorSecureConnectionFailed = -1200,
    kErrorServerCertificateUntrusted = -1202,
  };

  struct Request {
    std::string method = "POST";  // "GET" or "POST"
    std::string url;
    // Header fields; a POST without "Content-Type" is sent as application/octet-stream.
    std::vector<std::pair<std::string, std::string>> headers;
    fnd::Bytes body;  // POST only
    double timeoutSeconds = 15;
    // PEM certificates that alone are trusted for an HTTPS server (empty: the system's roots).
    std::string trustedCertificates;
  };

  struct Response {
    std::string url;
    int64_t errorCode = kErrorNone;
    int statusCode = 0;
    fnd::Bytes body;
    bool ok() const { return errorCode == kErrorNone; }
  };
  using Completion = std::function<void(const Response&)>;

  // `completionQueue` null: the main queue.
  explicit DLHttpRequestQueue(fnd::DispatchQueue* completionQueue = nullptr);
  // Cancels what is still running (their completions still run, with -999).
  ~DLHttpRequestQueue();
  DLHttpRequestQueue(const DLHttpRequestQueue&) = delete;
  DLHttpRequestQueue& operator=(const DLHttpRequestQueue&) = delete;

  // Starts a POST of `body` to `url` with the given time-out (seconds).
  void post(const std::string& url, fnd::Bytes body, double timeoutSeconds, Completion completion);
  // Starts any request.
  void send(Request request, Completion completion);
  // Cancels every running request: each completes with -999.
  void cancelAllOperations();
  // Requests started and not yet completed.
  size_t operationCount() const;

 private:
  struct Operation;

  fnd::DispatchQueue* completionQueue_;
  std::shared_ptr<std::mutex> mutex_;
  std::shared_ptr<std::vector<std::shared_ptr<Operation>>> operations_;
};

}  // namespace yrk
