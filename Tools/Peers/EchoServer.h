#pragma once
// EchoServer: a loopback TCP peer for transport tests.
//
// By default it echoes every byte back. With a responder it answers instead: the responder sees
// all bytes received on the connection and not yet consumed (it erases what it has handled) and
// answers the bytes to write back (possibly none). Tests can also push bytes to every live
// connection, cut all connections, and count connections and received bytes.
//
// BlackHoleListener: a loopback port whose accept queue is full, so that a further connect
// attempt gets no answer at all and runs into its time-out.

#include "HttpServer.h"

#include "Foundation/Value.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

namespace quillon::peers {

class EchoServer {
 public:
  using Responder = std::function<fnd::Bytes(fnd::Bytes& inbound)>;

  EchoServer();
  explicit EchoServer(Responder responder);
  ~EchoServer();
  EchoServer(const EchoServer&) = delete;
  EchoServer& operator=(const EchoServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }

  // Writes `bytes` to every live connection; answers how many got them.
  size_t broadcast(const fnd::Bytes& bytes);
  // Cuts every live connection.
  void closeConnections() { listener_.closeConnections(); }
  size_t acceptedCount() const { return listener_.acceptedCount(); }
  size_t liveCount() const;
  uint64_t receivedBytes() const { return received_.load(); }

 private:
  void serve(int fd);

  Responder responder_;
  LoopbackListener listener_;
  mutable std::mutex mutex_;
  std::set<int> live_;
  std::atomic<uint64_t> received_{0};
};

class BlackHoleListener {
 public:
  BlackHoleListener();
  ~BlackHoleListener();
  BlackHoleListener(const BlackHoleListener&) = delete;
  BlackHoleListener& operator=(const BlackHoleListener&) = delete;

  // 0 when the port could not be set up.
  uint16_t port() const { return port_; }

 private:
  int listenFd_ = -1;
  int fillerFd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace quillon::peers
