#pragma once
// WebSocketServer: a loopback push service for tests and local runs.
//
// Serves WebSocket connections on "/ws" on 127.0.0.1 (port 0 picks a free port). The upgrade
// request must carry the query keys "token", "username", "firstchannelid", "platform",
// "appversion", "deviceid" and "latestchannelid" (else 400), and a token
// "<key id>:<expiry>:<signature>" whose signature is the HMAC-SHA1 (lower-case hex) of
// "<app id>_<expiry>_<signing key>" under the signing key and whose expiry lies within the next
// day of fnd::Clock's wall time (else 401, the client's renewal path).
//
// Each text message is a command "/path?query". The server records it, then answers it with the
// texts the answerer registered for its path (none when no answerer: "/cancel" and unknown paths
// are only recorded). Pings are answered with pongs by the WebSocket layer and recorded.
//
// Fault switches: refuse every upgrade with 401; freeze the open connections (they stay open
// but read nothing more, so pings go unanswered); close the open connections with a code.
// Everything runs on one network thread; the public members may be called from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class WebSocketServer {
 public:
  struct Command {
    size_t connection = 0;  // 1 for the first accepted connection, and so on
    std::string text;       // the whole message
    std::string path;       // before "?"
    std::map<std::string, std::string> query;  // decoded query items
    std::string qid() const;
  };
  struct Handshake {
    std::string target;
    std::map<std::string, std::string> query;
    int status = 0;  // 101 accepted, else the refusal status
  };
  // The texts to send back for a command (each one WebSocket text message).
  using Answerer = std::function<std::vector<std::string>(const Command&)>;

  WebSocketServer();
  ~WebSocketServer();
  WebSocketServer(const WebSocketServer&) = delete;
  WebSocketServer& operator=(const WebSocketServer&) = delete;

  // The token settings the server checks against.
  void setTokenSecret(std::string appId, std::string signingKey, std::string keyId);
  // The token a well-behaved client would send for `expiry` (seconds since 1970).
  std::string signToken(int64_t expiry) const;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return port_; }

  void setAnswerer(const std::string& path, Answerer answerer);
  // One envelope text: {"Qid": qid, "Err": err, "Counter": counter, "Data": data}.
  static std::string envelope(const std::string& qid, int64_t err, const fnd::Value& data, int64_t counter = 1);

  // ---- fault switches ----
  void setRefuseAll(bool refuse);
  void freezeConnections();
  void closeConnections(uint16_t code, const std::string& reason = "");
  // Sends a text to every open connection.
  void pushToAll(const std::string& text);

  // ---- records ----
  std::vector<Handshake> handshakes() const;
  std::vector<Command> commands() const;
  // Ping payloads received, in order.
  std::vector<std::string> pings() const;
  // Blocks until `count` pings have arrived; false when `timeoutSeconds` (a guard against a
  // hang, not a measure) passed first.
  bool waitForPings(size_t count, double timeoutSeconds) const;
  size_t acceptedCount() const;
  size_t openCount() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace quillon::peers
