#pragma once
// ui::RemoteNotifications: the phone's remote notifications as the application sees them, fed
// by a loopback notification service (the launcher's "notify" service). It hands the delegate a
// device token on registration, delivers notifications with the application's state, keeps
// what came while the application was away for its next launch, and sets the icon badge.
//
// The service: one TCP connection to 127.0.0.1:<port>, lines of compact JSON each way.
//   device -> service  {"op":"register","token":T}   T: the token of an earlier run ("" none)
//   service -> device  {"op":"token","token":T}      the device's token (hexadecimal text)
//   service -> device  {"op":"push","payload":P,"tapped":B}
//   device -> service  {"op":"pending","token":T}    (a connection of its own, at launch)
//   service -> device  {"op":"pending","badge":N,"launch":P|null}
// The token is kept in a file of the sandbox between runs, as a phone keeps its token for the
// application; the description handed to the delegate is the platform's: "<" then the hex text
// in groups of eight characters separated by blanks, then ">".
//
// Delivery (deliver; the service's pushes arrive there on the main queue, tests call it):
//   - active application: handed over at once (Application::receiveRemoteNotification);
//   - not active and not tapped: kept in delivered() (the notification centre) and the badge
//     takes "aps"."badge" when it is a number;
//   - tapped: the application comes to the front and hears it in state Inactive.
// A notification the service could not hand over while the program did not run comes back with
// takeLaunchNotification at the next start: the badge of what came, and the tapped one as the
// launch notification.
//
// Only loopback addresses are accepted: the stand-in contacts nothing else. Main thread, except
// the connection's own reading thread, which hands everything to the main queue.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Value.h"

namespace ui {

class Application;

class RemoteNotifications {
 public:
  RemoteNotifications();
  ~RemoteNotifications();
  RemoteNotifications(const RemoteNotifications&) = delete;
  RemoteNotifications& operator=(const RemoteNotifications&) = delete;

  // The program's.
  static RemoteNotifications& shared();

  // "127.0.0.1:<port>" or "localhost:<port>"; false (and no service) for anything else.
  bool setServiceAddress(const std::string& hostPort);
  const std::string& serviceAddress() const { return host_; }
  // Default: "RemoteNotificationToken" in the sandbox's Library folder.
  void setTokenFile(std::string path) { tokenFile_ = std::move(path); }
  std::string tokenFile() const;

  // Asks for notifications; later, on the main queue, the delegate of `app` hears the token
  // description or the failure. The connection stays open for the pushes until unregister.
  void registerForRemoteNotifications(Application& app, int64_t types);
  void unregister();
  // An application going away ends the registrations it made with every instance: nothing is
  // told to it later.
  static void applicationGone(const Application& app);
  bool isRegistered() const { return registered_.load(); }
  std::string deviceToken() const;
  // The description the platform gives a token.
  static std::string tokenDescription(const std::string& hexToken);

  // What came while the program did not run (blocking, at most `timeout` seconds): sets the
  // badge and answers the launch notification (absent: none, or no service).
  fnd::Value takeLaunchNotification(Application& app, double timeout = 1.0);

  void deliver(Application& app, const fnd::Value& payload, bool tapped);
  std::vector<fnd::Value> delivered() const;
  // The person taps the delivered notification `index`; false when there is none.
  bool tapDelivered(Application& app, size_t index);

 private:
  struct Connection;
  std::string storedToken() const;
  void storeToken(const std::string& token) const;

  std::string host_;
  uint16_t port_ = 0;
  std::string tokenFile_;
  mutable std::mutex mutex_;
  std::string token_;
  std::vector<fnd::Value> delivered_;
  std::atomic<bool> registered_{false};
  std::shared_ptr<Connection> connection_;
  const Application* application_ = nullptr;  // the one the standing registration tells
};

}  // namespace ui
