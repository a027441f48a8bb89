#pragma once
// YRKURLSession: the URL session the image cache loads through. One session thread drives
// every transfer of the session (libcurl's multi interface), so any number of slow answers cost
// no more threads; each transfer is a YRKURLSessionDataTask whose completion runs on that
// thread, once, with the body, the response and the error.
//
// Errors use the platform's URL-loading codes: kCancelled (-999) after cancel(), kTimedOut
// (-1001) when the request's time-out passed, kCannotConnectToHost (-1004) and kUnsupportedURL
// (-1002), kDataLengthExceedsMaximum (-1103) for a body larger than the request's
// maxBodyBytes, kServerCertificateUntrusted (-1202) for an https server whose certificate no
// trusted authority signed (TlsTrust: the system's and the launcher's); any other transport
// failure is kNetworkConnectionLost (-1005). A response with
// any HTTP status is no error. Only http and https URLs are loaded: a "file:" URL from a
// server's list never reads a local file. Redirects are followed only on the host asked for, at
// most HttpTransferLimits::kMaxRedirects in a row; a redirect elsewhere is answered as it is.
//
// Thread-safe. Destroying the session cancels what is still running (their completions run with
// kCancelled) and joins its thread (or, when the last owner lets go inside a completion, lets
// the thread finish on its own).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

struct YRKURLRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  fnd::Bytes body;
  double timeoutInterval = 60;  // seconds for the whole exchange
  // The largest answer body taken; a larger one fails with kDataLengthExceedsMaximum.
  size_t maxBodyBytes = size_t(16) << 20;
};

struct YRKURLResponse {
  int64_t statusCode = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // of the final answer
  // The first header of that name (compared without case), or "".
  std::string header(std::string_view name) const;
};

struct YRKURLError {
  static constexpr int64_t kCancelled = -999;
  static constexpr int64_t kTimedOut = -1001;
  static constexpr int64_t kUnsupportedURL = -1002;
  static constexpr int64_t kCannotConnectToHost = -1004;
  static constexpr int64_t kNetworkConnectionLost = -1005;
  static constexpr int64_t kDataLengthExceedsMaximum = -1103;
  static constexpr int64_t kServerCertificateUntrusted = -1202;
  int64_t code = 0;
  std::string message;
};

struct YRKURLSessionCore;

class YRKURLSessionDataTask : public fnd::Object {
  FND_CLASS(YRKURLSessionDataTask)

 public:
  // data: the body (absent when none arrived); response: absent when no answer came.
  using Completion = std::function<void(std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                        std::optional<YRKURLError> error)>;
  enum class State { Suspended, Running, Canceling, Completed };
  // Streaming (set before resume): the final answer's status and headers, once, before its
  // first body chunk (or at its end when it has no body), then every chunk as it arrives, both
  // on the session thread; the completion then gets no body. The answers of redirects followed
  // on the way are not streamed. maxBodyBytes still bounds the whole body.
  struct Stream {
    std::function<void(const YRKURLResponse& response)> response;
    std::function<void(const uint8_t* data, size_t size)> data;
  };
  void setStream(Stream stream) { stream_ = std::move(stream); }
  bool isStreaming() const { return stream_.response || stream_.data; }

  const YRKURLRequest& originalRequest() const { return request_; }
  State state() const { return state_.load(); }
  // Starts the transfer (once; later calls do nothing).
  void resume();
  // Ends the transfer; its completion runs with kCancelled unless it already ran.
  void cancel();

  // Made by YRKURLSession::dataTaskWithRequest.
  YRKURLSessionDataTask(std::weak_ptr<YRKURLSessionCore> session, YRKURLRequest request, Completion completion);

 private:
  friend struct YRKURLSessionCore;
  std::weak_ptr<YRKURLSessionCore> session_;
  YRKURLRequest request_;
  Completion completion_;
  Stream stream_;
  std::atomic<State> state_{State::Suspended};
};

using YRKURLSessionDataTaskPtr = std::shared_ptr<YRKURLSessionDataTask>;

class YRKURLSession {
 public:
  static std::shared_ptr<YRKURLSession> create();
  // The process's session. Its thread ends at exit, before the libraries it calls are cleaned up,
  // even when a transfer still holds an owner of the session.
  static std::shared_ptr<YRKURLSession> sharedSession();
  ~YRKURLSession();
  YRKURLSession(const YRKURLSession&) = delete;
  YRKURLSession& operator=(const YRKURLSession&) = delete;

  // A suspended task; resume() starts it.
  YRKURLSessionDataTaskPtr dataTaskWithRequest(YRKURLRequest request, YRKURLSessionDataTask::Completion completion);

  struct PrivateTag {};
  explicit YRKURLSession(PrivateTag);

 private:
  // Ends the transfers (as cancelled) and the thread; what is started afterwards never runs.
  void stopThread();

  // The queues and transfers; shared with the session thread, which may outlive this object.
  std::shared_ptr<YRKURLSessionCore> core_;
  std::thread thread_;
};

}  // namespace yrk
