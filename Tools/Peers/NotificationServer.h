#pragma once
// NotificationServer: the loopback remote-notification service, what the phone's push service is
// to the application: it hands each device a token, keeps one live connection per registered
// device to deliver notifications on, and keeps what it could not deliver (a device whose program
// does not run) for that device's next start.
//
// Lines of compact JSON on a TCP connection (the program's side is ui::RemoteNotifications):
//   {"op":"register","token":T}   -> {"op":"token","token":T'}; T' = T when T is a token this
//                                    service may keep (hexadecimal, 64 characters), else a new
//                                    random one. The connection then carries the device's
//                                    {"op":"push","payload":P,"tapped":B} until it closes.
//   {"op":"pending","token":T}    -> {"op":"pending","badge":N,"launch":P|null}: the badge of
//                                    what came while the device was away, and the last tapped
//                                    notification among it; both are then forgotten.
//   {"op":"send","message":M}     -> {"op":"sent","md":ID,"devices":N}: the provider's message,
//                                    handed to the send handler (the push service records it and
//                                    delivers it back through deliver). M: {"type", "text",
//                                    "code", "name", "url", "redirect", "user" | "device",
//                                    "payload", "tapped"}.
//   {"op":"devices"}              -> {"op":"devices","tokens":[...]}: the connected devices.
// A line that is not one of these is answered {"op":"error","message":...}.
//
// Thread-safe; every connection runs on a thread of its own.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"

namespace quillon::peers {

class NotificationServer {
 public:
  // The send handler: the message's dictionary -> {"md", "devices"}.
  using SendHandler = std::function<fnd::Value(const fnd::Value& message)>;

  NotificationServer();
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }

  void setSendHandler(SendHandler handler);
  // Hands `payload` to the device: on its connection when it is connected, else kept for its next
  // start (the badge counts it; a tapped one becomes the launch notification). True when it went
  // out on a connection.
  bool deliver(const std::string& token, const fnd::Value& payload, bool tapped);
  // The tokens of the connected devices, in the order they registered.
  std::vector<std::string> connectedTokens() const;
  // Waits (real time) until `count` devices are connected.
  bool waitForDevices(size_t count, double timeoutSeconds) const;

 private:
  struct Pending {
    int64_t badge = 0;
    fnd::Value launch;
  };
  void serve(int fd);
  fnd::Value handleLine(int fd, const fnd::Value& message, std::string& registeredToken);
  std::string newToken();

  LoopbackListener listener_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  SendHandler sendHandler_;
  // token -> fd of its live connection
  std::vector<std::pair<std::string, int>> connected_;
  std::map<int, std::shared_ptr<std::mutex>> writeLocks_;
  std::map<std::string, Pending> pending_;
};

}  // namespace quillon::peers
