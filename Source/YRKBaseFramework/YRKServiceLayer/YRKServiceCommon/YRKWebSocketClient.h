#pragma once
// YRKWebSocketClient: a plain (unencrypted) WebSocket client connection.
//
// The connection runs its own network thread; every event reaches the delegate on the main
// queue, in the order it happened, and the ready state moves on the main thread as the events
// are delivered, so a delegate that sees "open" may send at once. Calls are made on the main
// thread. After close() (or when the delegate is gone) no further events are delivered except
// the close event that close() leads to. Destroying the client cuts the connection at once and
// delivers nothing more.
//
// Failures come as an error whose user info carries "HTTPResponseStatusCode" when the server
// answered the upgrade request with another status (a 401 refusal, say).

#include <cstdint>
#include <memory>
#include <string>

#include "DLError.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKWebSocketClient;

inline constexpr char kYRKWebSocketErrorDomain[] = "YRKWebSocketErrorDomain";
inline constexpr char kHTTPResponseStatusCodeKey[] = "HTTPResponseStatusCode";

class YRKWebSocketClientDelegate {
 public:
  virtual ~YRKWebSocketClientDelegate() = default;
  virtual void webSocketDidOpen(YRKWebSocketClient& webSocket) {}
  virtual void webSocketDidFailWithError(YRKWebSocketClient& webSocket, const DLErrorPtr& error) {}
  // A text message arrives as a string value, a binary one as data.
  virtual void webSocketDidReceiveMessage(YRKWebSocketClient& webSocket, const fnd::Value& message) {}
  virtual void webSocketDidCloseWithCodeReasonWasClean(YRKWebSocketClient& webSocket, int64_t code,
                                                       const std::string& reason, bool wasClean) {}
  virtual void webSocketDidReceivePong(YRKWebSocketClient& webSocket, const fnd::Bytes& payload) {}
};

class YRKWebSocketClient {
 public:
  enum class ReadyState { Connecting, Open, Closing, Closed };

  // A client for "ws://host[:port]/path?query" (port 80 when none). Not connected until open().
  explicit YRKWebSocketClient(std::string url);
  ~YRKWebSocketClient();
  YRKWebSocketClient(const YRKWebSocketClient&) = delete;
  YRKWebSocketClient& operator=(const YRKWebSocketClient&) = delete;

  const std::string& url() const { return url_; }
  // Held weakly; null detaches.
  void setDelegate(std::weak_ptr<YRKWebSocketClientDelegate> delegate);
  ReadyState readyState() const { return state_; }

  // Starts connecting (once; later calls do nothing). A URL that cannot be read fails at once
  // (the failure event still comes on the main queue).
  void open();
  // Starts the closing handshake with code 1000; the close event follows.
  void close();
  // Sends a text message; false (and nothing sent) unless open.
  bool send(const std::string& text);
  // Sends a ping with the given payload (at most 125 bytes); false unless open.
  bool sendPing(const fnd::Bytes& payload);

  struct Impl;

 private:
  friend struct Impl;
  std::string url_;
  ReadyState state_ = ReadyState::Connecting;
  bool opened_ = false;
  std::weak_ptr<YRKWebSocketClientDelegate> delegate_;
  std::shared_ptr<Impl> impl_;
  // Lets events queued on the main queue find out whether this client still exists.
  std::shared_ptr<YRKWebSocketClient*> self_;
};

}  // namespace yrk
