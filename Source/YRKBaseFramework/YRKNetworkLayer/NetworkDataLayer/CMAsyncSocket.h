#pragma once
// CMAsyncSocket: the TCP client of the market and trade channels.
//
// One instance keeps one connection to one server, picked at random from its server list (or
// named by the caller), directly or through a proxy (HTTP CONNECT, SOCKS4/4A, SOCKS5), and runs
// it on a detached thread of its own (128 KiB stack). The thread connects with retries, sends the
// queued packets one at a time, hands every received chunk to the delegate, watches the
// connection for silence and reconnects. The socket knows nothing of packets: it moves bytes.
//
// Threads: the server list, the send queue and the proxy data may be used from any thread. Every
// delegate call is made on the connection thread, except error 11 (no server), which the caller
// of initialInstance receives on its own thread. Handlers must not wait for the connection
// thread. The delegate is held weakly and kept alive for the duration of each call.
//
// Error codes given to rawNetworkInThreadWillDisconnectWithError:
//   1  every connect attempt failed (thread ends)
//   2  the connection stayed silent maxConnTimes times in a row (thread ends)
//   3  the proxy could not be reached            4  sending a handshake to the proxy failed
//   5  the proxy's answer was wrong or missing    6  SOCKS5: sending the credentials failed
//   7  SOCKS5: the proxy refused the credentials  8  SOCKS5: unconfigured authentication asked
//   9  HTTP tunnel without proxy data            (3..9 count as one failed connect attempt)
//   10 the peer closed, a receive or send failed, or the HTTP proxy answered other than 200
//   11 there is no server to connect to (the thread is not started)

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

struct addrinfo;
struct sockaddr;

namespace yrk {

class CMAsyncSocket;

// One server of the list.
class ServerDataInfo : public fnd::Object {
  FND_CLASS(ServerDataInfo)

 public:
  ServerDataInfo() = default;
  ServerDataInfo(std::string serverAddr, uint16_t port) : serverAddr_(std::move(serverAddr)), port_(port) {}

  const std::string& serverAddr() const { return serverAddr_; }
  void setServerAddr(std::string addr) { serverAddr_ = std::move(addr); }
  uint16_t port() const { return port_; }
  void setPort(uint16_t port) { port_ = port; }
  // Failed connections, counted by the owner through changeConnTimes.
  uint16_t connectTimes() const { return connectTimes_; }
  void setConnectTimes(uint16_t times) { connectTimes_ = times; }

 private:
  std::string serverAddr_;
  uint16_t port_ = 0;
  uint16_t connectTimes_ = 0;
};

// The proxy a connection goes through. ucConnectType: 1 direct (proxy ignored), 2 HTTP CONNECT,
// 3 SOCKS4, 4 SOCKS4A, 5 SOCKS5; any other type makes no connection.
class ProxyDataInfo : public fnd::Object {
  FND_CLASS(ProxyDataInfo)

 public:
  std::string proxyServerAddr;
  std::string userName;
  std::string password;
  uint16_t port = 0;
  bool isValidate = false;  // credentials are sent to the proxy
  uint8_t ucConnectType = 0;
};

// What a running connection thread works on.
class NetThreadBasicData : public fnd::Object {
  FND_CLASS(NetThreadBasicData)

 public:
  std::shared_ptr<ServerDataInfo> serverInfo;
  // IPv4 address (network byte order) sent in SOCKS requests; 0 sends the host name instead.
  uint32_t unServerIP = 0;
  // Packets waiting to be sent, oldest first; guarded by the socket's mutexNetRequest.
  std::deque<fnd::Bytes> requestQueue;
};

// The owner's side of the connection. Every operation has a do-nothing default.
class CMAsyncSocketDelegate {
 public:
  virtual ~CMAsyncSocketDelegate() = default;
  // A connection (direct or tunnelled) was made to the thread's server.
  virtual void rawNetworkInThreadDidConnectToHostPort(CMAsyncSocket& sock, const std::string& host, uint16_t port) {}
  // See the error codes above.
  virtual void rawNetworkInThreadWillDisconnectWithError(CMAsyncSocket& sock, int64_t errorCode) {}
  // Bytes were received: one call per receive, at most recvBufLen bytes.
  virtual void rawNetworkInThreadDidRecvData(CMAsyncSocket& sock, const fnd::Bytes& data) {}
  // Bytes were sent: one call per successful send.
  virtual void rawNetworkDidSendDataInThread(CMAsyncSocket& sock, uint64_t dataLen) {}
  // A packet will never be sent: a full queue pushed it out (on the thread of sendNetAsk), or the
  // connection thread gave up an unstarted packet for the oldest queued one. Its owner answers
  // the request it belonged to.
  virtual void rawNetworkSendDataRemovedInThread(CMAsyncSocket& sock, const fnd::Bytes& packet) {}
};

class CMAsyncSocket : public fnd::Object {
  FND_CLASS(CMAsyncSocket)

 public:
  static constexpr size_t kThreadStackSize = 131072;

  CMAsyncSocket();
  ~CMAsyncSocket() override;

  // ---- server list (any thread) ----
  // Appends a server; false (nothing added) for an empty host or port 0. Duplicates are kept.
  bool addServerInfo(const std::string& host, uint16_t port);
  void clearServerInfo();
  // Removes the first entry with this host and port.
  void removeServerInfo(const std::string& host, uint16_t port);
  // Counts a failed connection on the first matching entry and removes the entry when its count
  // before this call was maxConnTimes or more. Answers the number of entries left.
  int32_t changeConnTimes(const std::string& host, uint16_t port);
  // Sets the matching entry's count to 0; false when there is none.
  bool resetConnTimes(const std::string& host, uint16_t port);
  // A uniformly drawn index into the list; -1 for an empty list.
  int32_t getCurSerInfoIndex();
  // The entry at getCurSerInfoIndex(), or null.
  std::shared_ptr<ServerDataInfo> getRandomServerAddr();
  // A snapshot of the list.
  std::vector<std::shared_ptr<ServerDataInfo>> serverInfoList() const;

  // ---- connection ----
  // Starts the connection thread for `host`:`port`, or for a random server of the list when the
  // host is empty or the port 0. False when a thread still exists (also between endInstance and
  // the thread's end), when there is no server (error 11 on the calling thread) or when the
  // thread cannot be started.
  bool initialInstance(const std::string& host, uint16_t port, bool isAutoClose);
  // Asks the thread to stop; it ends at its next check (within a cycle or a connect slice).
  void endInstance();
  // Queues a packet (the oldest is dropped when the queue is full, and reported to the delegate).
  // False without a thread or for an empty packet.
  bool sendNetAsk(const fnd::Bytes& packet);
  // Empties the send queue.
  void cancleNetData();
  // Packets waiting in the send queue; 0 without a thread.
  int32_t getAskNum();
  // True on this socket's connection thread.
  bool isCurrentThread() const;
  // Connection threads of the process at work now: connecting, handling what they received or
  // that their connecting gave, or holding a packet not yet sent in whole. Zero when no socket
  // owes its server or its owner anything. A test on a virtual clock waits for this before
  // moving the clock, so a loaded machine's slow connection does not look like a time-out.
  static size_t threadsAtWork();
  // Stands in for send(2) when the connection thread sends a queued packet: answers the count
  // sent, or -1 with errno set. Tests script partial sends and "try again" with it; empty
  // (the default) is the system call.
  using SendFunction = std::function<int64_t(int fd, const uint8_t* data, size_t size)>;
  void setSendFunctionForTesting(SendFunction send);

  // ---- proxy ----
  // Replaces the proxy data by the system HTTP proxy (fnd::systemProxySettings()): validate on,
  // credentials from "HTTPProxyUsername"/"HTTPProxyPassword" (empty when absent), type 2. A
  // loopback server, or one the settings' "ExceptionsList" (no_proxy) covers, gets no proxy:
  // "*" covers all, a name covers its subdomains, "a.b.c.d/n" an IPv4 network.
  void setProxyInfo();
  void clearProxyInfo();
  // Creates proxy data; false when some already exists. Host and port are set only when the
  // port is non-zero and the host non-empty.
  bool addProxyInfo(const std::string& host, uint16_t port, bool validate, const std::string& userName,
                    const std::string& password, uint8_t type);
  // Whether initialInstance replaces the proxy data by the system's HTTP proxy (the default).
  // An owner that set its own proxy with addProxyInfo turns this off so that it is kept.
  // Whether a connection to `host` goes around the system proxy described by `settings`
  // (fnd::systemProxySettings()): loopback hosts always do, and hosts that an entry of
  // "ExceptionsList" (no_proxy) covers: "*" covers all; "name", ".name" and "*.name" cover the
  // name and its subdomains; an address itself; "a.b.c.d/n" an IPv4 network; a ":port" after a
  // name or IPv4 address is ignored. Names compare without regard to case.
  static bool bypassesSystemProxy(const fnd::Value& settings, const std::string& host);
  // Whether one entry of the proxy exceptions list covers `host` (lower-case, without brackets).
  static bool proxyExceptionCovers(const std::string& entry, const std::string& host);
  bool usesSystemProxy() const { return usesSystemProxy_.load(); }
  void setUsesSystemProxy(bool uses) { usesSystemProxy_.store(uses); }

  // ---- properties ----
  std::shared_ptr<NetThreadBasicData> requestData() const;
  std::shared_ptr<ProxyDataInfo> proxyData() const;
  std::shared_ptr<CMAsyncSocketDelegate> delegate() const;
  void setDelegate(std::weak_ptr<CMAsyncSocketDelegate> delegate);
  // The thread runs; endInstance clears it.
  bool isThreadStatus() const { return isThreadStatus_.load(); }
  bool isAutoClose() const { return isAutoClose_.load(); }
  // True makes the connected descriptor non-blocking (the name is historical).
  bool isBlockMode() const { return isBlockMode_.load(); }
  void setIsBlockMode(bool v) { isBlockMode_.store(v); }
  bool isTrade() const { return isTrade_.load(); }
  void setIsTrade(bool v) { isTrade_.store(v); }
  int32_t maxConnTimes() const { return maxConnTimes_.load(); }
  void setMaxConnTimes(int32_t v) { maxConnTimes_.store(v); }
  // Silent cycles (about 100 ms each) before a connection counts as dead.
  int32_t netAliveTimeout() const { return netAliveTimeout_.load(); }
  void setNetAliveTimeout(int32_t v) { netAliveTimeout_.store(v); }
  int32_t netConnRepCount() const { return netConnRepCount_.load(); }
  void setNetConnRepCount(int32_t v) { netConnRepCount_.store(v); }
  // Seconds per connect attempt.
  int32_t netConnTimeout() const { return netConnTimeout_.load(); }
  void setNetConnTimeout(int32_t v) { netConnTimeout_.store(v); }
  uint32_t maxRequestNum() const { return maxRequestNum_.load(); }
  void setMaxRequestNum(uint32_t v) { maxRequestNum_.store(v); }
  uint32_t recvWaitTime() const { return recvWaitTime_.load(); }
  void setRecvWaitTime(uint32_t v) { recvWaitTime_.store(v); }
  uint32_t sendWaitTime() const { return sendWaitTime_.load(); }
  void setSendWaitTime(uint32_t v) { sendWaitTime_.store(v); }
  uint32_t recvBufLen() const { return recvBufLen_.load(); }
  void setRecvBufLen(uint32_t v) { recvBufLen_.store(v); }

  // ---- descriptor helpers ----
  // Sets or clears O_NONBLOCK; answers the previous state.
  static bool setNoBlockMode(int fd, bool isNoBlock);
  // Waits up to s seconds + ms milliseconds; > 0 when ready, 0 on time-out, < 0 on error.
  static int canRead(int fd, int waitSecTime, int waitMiniSecTime);
  static int canWrite(int fd, int waitSecTime, int waitMiniSecTime);
  // select(2), retried while interrupted (at most 3 calls).
  static int select(int nfds, void* readSet, void* writeSet, void* exceptSet, void* timeOut);
  // Non-blocking connect that waits for writability (5 s when `seconds` <= 0). 0 or -1.
  // `keepGoing`, when given, is polled every 100 ms so that a stopping thread is not held.
  static int connectTimeOut(int fd, const sockaddr* addr, unsigned addrLen, int seconds,
                            const std::atomic<bool>* keepGoing = nullptr);
  // A socket of the address's family connected to it, or -1 (the socket is closed on failure).
  static int connectIPV4OrIPV6(const addrinfo* addr, int seconds, const std::atomic<bool>* keepGoing = nullptr);
  // Resolves `host` (IPv4 and IPv6, in the resolver's order) and connects to the first address
  // that accepts; -1 when none does. `isBlock` is not used.
  static int connect(const char* host, uint16_t port, int seconds, bool isBlock,
                     const std::atomic<bool>* keepGoing = nullptr);

  // ---- Base64 on raw memory ----
  // Standard Base64 (A-Z a-z 0-9 + /, "=" padding) of `insize` bytes (0: a zero-terminated
  // input) into `out`; answers its length.
  static size_t urlBase64Encode(const void* in, size_t insize, std::string& out);
  // Decodes standard Base64, skipping "\n" and "\r\n". 0 with the decoded length in `dlen`; -1
  // with the needed size in `dlen` when `dst` (of `dlen` bytes) is too small; -2 for a
  // character outside the alphabet, more than two "=" or data after "=".
  static int base64Decode(uint8_t* dst, size_t& dlen, const uint8_t* src, size_t slen);

 private:
  struct ThreadState;

  void threadMain(const std::shared_ptr<NetThreadBasicData>& data);
  int connectServer(ThreadState& st);
  int connectProxyServer(const ProxyDataInfo& proxy);
  int connectSock4or4A(ThreadState& st, const ProxyDataInfo& proxy);
  int connectSock5(ThreadState& st, const ProxyDataInfo& proxy);
  int connectHttp11(ThreadState& st, const ProxyDataInfo& proxy);
  // Handshake transfers, see the .cpp.
  int recvUnknowLen(int fd, uint8_t* p, int maxLen, int second, int miniSec);
  int recv(int fd, uint8_t* p, int bytes, int second, int miniSec);
  int send(int fd, const uint8_t* p, int bytes, int second, int miniSec);
  void notifyError(int64_t code);
  // Tells the delegate of packets that will never be sent (outside the queue's lock).
  void reportDropped(const std::vector<fnd::Bytes>& packets);
  // Takes the packet to send next out of the queue (see the .cpp).
  bool choosePacket(ThreadState& st);
  // `serverHost`: the server the proxy would lead to (empty: not known); loopback hosts and
  // hosts of the settings' "ExceptionsList" (no_proxy) get no proxy.
  void setProxyInfoLocked(const std::string& serverHost);
  bool addProxyInfoLocked(const std::string& host, uint16_t port, bool validate, const std::string& userName,
                          const std::string& password, uint8_t type);
  // Cuts the thread's wait short (a packet was queued, or the thread is asked to stop).
  void wake();
  // Whether this socket holds packets not yet sent, counted in threadsAtWork().
  void setSendPending(bool pending);

  mutable std::mutex listMutex_;
  std::vector<std::shared_ptr<ServerDataInfo>> serverInfoList_;
  const int wakeFd_;  // an eventfd the thread waits on beside its socket

  mutable std::mutex mutexNetRequest;  // guards requestData_, its queue and proxyData_
  std::shared_ptr<NetThreadBasicData> requestData_;
  std::shared_ptr<ProxyDataInfo> proxyData_;

  mutable std::mutex delegateMutex_;
  std::weak_ptr<CMAsyncSocketDelegate> delegate_;
  std::shared_ptr<const SendFunction> sendFunction_;  // guarded by delegateMutex_

  std::atomic<bool> isThreadStatus_{false};
  std::atomic<bool> isAutoClose_{false};
  std::atomic<bool> isBlockMode_{true};
  std::atomic<bool> isTrade_{false};
  std::atomic<bool> usesSystemProxy_{true};
  std::atomic<bool> sendPending_{false};
  std::atomic<int32_t> maxConnTimes_{2};
  std::atomic<int32_t> netAliveTimeout_{400};
  std::atomic<int32_t> netConnRepCount_{3};
  std::atomic<int32_t> netConnTimeout_{7};
  std::atomic<uint32_t> maxRequestNum_{10};
  std::atomic<uint32_t> recvWaitTime_{100};
  std::atomic<uint32_t> sendWaitTime_{100};
  std::atomic<uint32_t> recvBufLen_{512000};
};

}  // namespace yrk
