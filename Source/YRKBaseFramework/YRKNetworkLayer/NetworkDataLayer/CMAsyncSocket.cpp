/*
 * Keeps one TCP connection alive on a detached thread and passes bytes between it and a delegate.
 * initialInstance chooses a server, may load the system proxy, and starts threadMain. That loop
 * connects directly or through an HTTP or SOCKS tunnel, then receives, sends and counts silence
 * until it is stopped or gives up. sendNetAsk queues packets from other threads and writes to an
 * event descriptor to interrupt the loop's wait. mutexNetRequest guards the queue, thread data and
 * proxy data, listMutex_ guards the server list, and delegateMutex_ guards the delegate. Delegate
 * callbacks run with none of these locks held.
 */
#include "CMAsyncSocket.h"
#include "CryptoPrimitives.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

#include "Base64.h"
#include "CMLogMessage.h"
#include "Foundation/Reachability.h"
#include "Foundation/Thread.h"

// Lines written by the connection thread carry the thread procedure's name.
#define NETLOG(level, ...) ::yrk::CMLogMessage(__FILE__, "NetThreadProcFunc", __LINE__, (level), __VA_ARGS__)

namespace yrk {

namespace cm_async_socket_detail {

// Resets the caller's descriptor to -1, so closing again later, as the end of threadMain does,
// cannot hit a number the system has since given to another file.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// EINTR counts as "try again" too: an interrupted call says nothing about the state of the
// connection, so it must not be taken for a lost one.
bool isTryAgain(int err) { return err == EAGAIN || err == EWOULDBLOCK || err == EINTR; }

// Answers a positive number when ready, 0 on timeout and negative on failure. Negative waits count
// as zero, so the sum never becomes poll's "wait for ever". For example, 1 s and 250 ms give 1250
// ms.
int pollOne(int fd, short events, int waitSecTime, int waitMiniSecTime) {
  if (fd < 0) return -1;
  const long long ms = static_cast<long long>(std::max(0, waitSecTime)) * 1000 + std::max(0, waitMiniSecTime);
  pollfd p{fd, events, 0};
  int rc;
  // At most three polls are made. Each one starts again with the full timeout, so an interrupted
  // 1000 ms wait can last close to 3000 ms.
  int calls = 0;
  do {
    rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(ms, 0x7fffffff)));
  } while (rc < 0 && errno == EINTR && ++calls < 3);
  // Errors and hang-ups count as ready, so the caller goes on to its own socket call and learns
  // the real error there.
  if (rc > 0 && (p.revents & (events | POLLERR | POLLHUP | POLLNVAL)) == 0) return 0;
  return rc;
}

// Each thread has its own generator, so callers need no lock for the random state.
uint32_t randomIndex() {
  thread_local std::mt19937 gen{std::random_device{}()};
  return static_cast<uint32_t>(gen());
}

// Set once by threadMain on its own thread and compared by isCurrentThread. On other threads it
// stays null.
thread_local const CMAsyncSocket* tl_threadSocket = nullptr;

// Shared by all sockets. It counts running AtWork scopes, plus one for each socket whose
// send-pending flag is set.
std::atomic<size_t> g_threadsAtWork{0};

// Counts its scope as work of a connection thread.
struct AtWork {
  AtWork() { ++g_threadsAtWork; }
  ~AtWork() { --g_threadsAtWork; }
  // A copied scope would count down twice after counting up once, so copying is disabled.
  AtWork(const AtWork&) = delete;
  AtWork& operator=(const AtWork&) = delete;
};

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The host without IPv6 brackets, lower-case.
std::string bareHost(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return lowerCase(host);
}

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || (host.size() > 10 && host.ends_with(".localhost"))) return true;
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    // ::ffff:127.x.x.x
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
  }
  return false;
}

// Whether an entry of the proxy exceptions ("no_proxy") covers the host: "*" covers every host;
// "example.com", ".example.com" and "*.example.com" cover that domain and its subdomains; an
// address covers itself, and an IPv4 network written "a.b.c.d/n" its addresses. A ":port"
// after a name or IPv4 address is ignored.
bool exceptionCovers(std::string entry, const std::string& host) {
  // Only the entry is normalised here. The host must already be bare and lower-case or the
  // comparisons below miss it.
  entry = lowerCase(entry);
  if (entry == "*") return true;
  // "[::1]:8080" becomes "::1". Without brackets, a port is cut off only when there is exactly one
  // colon, since several colons mean a plain IPv6 address that must stay whole.
  if (entry.starts_with("[")) {
    const size_t close = entry.find(']');
    entry = close == std::string::npos ? entry : entry.substr(1, close - 1);
  } else if (std::count(entry.begin(), entry.end(), ':') == 1) {
    entry = entry.substr(0, entry.find(':'));
  }
  if (const size_t slash = entry.find('/'); slash != std::string::npos) {
    in_addr net{}, addr{};
    int bits = -1;
    try {
      bits = std::stoi(entry.substr(slash + 1));
    } catch (...) {
      return false;
    }
    if (bits < 0 || bits > 32 || ::inet_pton(AF_INET, entry.substr(0, slash).c_str(), &net) != 1 ||
        ::inet_pton(AF_INET, host.c_str(), &addr) != 1)
      return false;
    const uint32_t mask = bits == 0 ? 0 : ~uint32_t(0) << (32 - bits);
    return (ntohl(net.s_addr) & mask) == (ntohl(addr.s_addr) & mask);
  }
  // "*.example.com" loses its star here and its dot on the next line, leaving "example.com", so
  // all three spellings share the comparison at the end.
  if (entry.starts_with("*.")) entry.erase(0, 1);
  if (entry.starts_with(".")) entry.erase(0, 1);
  // An empty suffix ends every string, so without this check an entry such as "." would cover a
  // host written with a trailing dot.
  if (entry.empty()) return false;
  // The character before the suffix must be a dot. "a.example.com" matches "example.com", but
  // "notexample.com" has a "t" there and does not.
  return host == entry || (host.size() > entry.size() && host.ends_with(entry) &&
                           host[host.size() - entry.size() - 1] == '.');
}

// Whether a connection to `host` goes around the system proxy: loopback never goes through
// one, nor a host the settings' exceptions list covers.
bool bypassesProxy(const fnd::Value& settings, const std::string& rawHost) {
  const std::string host = bareHost(rawHost);
  // An unknown host keeps the proxy even when the list holds "*". setProxyInfo passes an empty
  // host while no connection thread has a server.
  if (host.empty()) return false;
  if (isLoopbackHost(host)) return true;
  for (const fnd::Value& entry : settings["ExceptionsList"].items()) {
    if (exceptionCovers(entry.str(), host)) return true;
  }
  return false;
}

}  // namespace cm_async_socket_detail

// What one connection thread keeps between its cycles.
struct CMAsyncSocket::ThreadState {
  std::shared_ptr<NetThreadBasicData> data;
  // -1 means there is no connection, which makes the next cycle connect.
  int fd = -1;
  fnd::Bytes current;  // the packet being sent
  // Stays set across a reconnect, so a packet that was not fully sent is kept for the next
  // connection.
  bool hasCurrent = false;
  // Bytes of the current packet already handed to the system. Above zero, the packet can no longer
  // be swapped for another.
  size_t offset = 0;
  // Counts loop turns without traffic, not seconds.
  int idle = 0;
  // Counts closures for silence since data last went in or out. A successful connect alone does
  // not reset it.
  int reconnect = 0;
  fnd::Bytes recvBuf;
};

// Non-blocking, so neither waking nor draining can stall a thread. If creation fails the
// descriptor is negative, and the loop then notices new packets only when its receive wait ends.
CMAsyncSocket::CMAsyncSocket() : wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

// The connection thread holds a shared_ptr to this object, so destruction cannot begin while
// threadMain still uses the wake descriptor. Clearing the pending flag gives back this socket's
// share of the global work count.
CMAsyncSocket::~CMAsyncSocket() {
  isThreadStatus_.store(false);
  setSendPending(false);
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

// ---- server list ----

bool CMAsyncSocket::addServerInfo(const std::string& host, uint16_t port) {
  if (host.empty() || port == 0) return false;
  std::lock_guard lock(listMutex_);
  // Duplicates are kept, and a server listed twice is twice as likely to be picked. Removing or
  // counting by address and port affects only the first match.
  serverInfoList_.push_back(std::make_shared<ServerDataInfo>(host, port));
  return true;
}

void CMAsyncSocket::clearServerInfo() {
  std::lock_guard lock(listMutex_);
  serverInfoList_.clear();
}

void CMAsyncSocket::removeServerInfo(const std::string& host, uint16_t port) {
  std::lock_guard lock(listMutex_);
  auto it = std::find_if(serverInfoList_.begin(), serverInfoList_.end(),
                         [&](const auto& s) { return s->serverAddr() == host && s->port() == port; });
  if (it != serverInfoList_.end()) serverInfoList_.erase(it);
}

// Adds one connect attempt to the server's count and answers how many servers remain. The test
// uses the count from before the increment: with a limit of 3, calls see 0, 1, 2 and 3, and the
// fourth removes the server.
int32_t CMAsyncSocket::changeConnTimes(const std::string& host, uint16_t port) {
  std::lock_guard lock(listMutex_);
  auto it = std::find_if(serverInfoList_.begin(), serverInfoList_.end(),
                         [&](const auto& s) { return s->serverAddr() == host && s->port() == port; });
  if (it != serverInfoList_.end()) {
    const uint16_t before = (*it)->connectTimes();
    (*it)->setConnectTimes(static_cast<uint16_t>(before + 1));
    if (static_cast<int32_t>(before) >= maxConnTimes_.load()) serverInfoList_.erase(it);
  }
  return static_cast<int32_t>(serverInfoList_.size());
}

bool CMAsyncSocket::resetConnTimes(const std::string& host, uint16_t port) {
  std::lock_guard lock(listMutex_);
  for (auto& s : serverInfoList_) {
    if (s->serverAddr() == host && s->port() == port) {
      s->setConnectTimes(0);
      return true;
    }
  }
  return false;
}

// The index is random, not a remembered position, and it holds only until the list next changes,
// because the lock is released on return. -1 means an empty list.
int32_t CMAsyncSocket::getCurSerInfoIndex() {
  std::lock_guard lock(listMutex_);
  if (serverInfoList_.empty()) return -1;
  return static_cast<int32_t>(cm_async_socket_detail::randomIndex() % serverInfoList_.size());
}

// Picks and copies the pointer under one lock, so the entry stays valid even if another thread
// clears the list right afterwards.
std::shared_ptr<ServerDataInfo> CMAsyncSocket::getRandomServerAddr() {
  std::lock_guard lock(listMutex_);
  if (serverInfoList_.empty()) return nullptr;
  return serverInfoList_[cm_async_socket_detail::randomIndex() % serverInfoList_.size()];
}

std::vector<std::shared_ptr<ServerDataInfo>> CMAsyncSocket::serverInfoList() const {
  std::lock_guard lock(listMutex_);
  // The vector is a copy but its elements are shared, so connect counts changed later show through
  // it.
  return serverInfoList_;
}

// ---- properties ----

std::shared_ptr<NetThreadBasicData> CMAsyncSocket::requestData() const {
  // Null whenever no connection thread is registered, which is also how sendNetAsk tells that
  // there is nowhere to queue.
  std::lock_guard lock(mutexNetRequest);
  return requestData_;
}

std::shared_ptr<ProxyDataInfo> CMAsyncSocket::proxyData() const {
  std::lock_guard lock(mutexNetRequest);
  return proxyData_;
}

std::shared_ptr<CMAsyncSocketDelegate> CMAsyncSocket::delegate() const {
  std::lock_guard lock(delegateMutex_);
  // The strong pointer keeps the delegate alive for the length of a callback. When the delegate is
  // gone the result is null and callers skip the notification.
  return delegate_.lock();
}

void CMAsyncSocket::setDelegate(std::weak_ptr<CMAsyncSocketDelegate> delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

// ---- proxy ----

void CMAsyncSocket::setProxyInfo() {
  std::lock_guard lock(mutexNetRequest);
  setProxyInfoLocked(requestData_ && requestData_->serverInfo ? requestData_->serverInfo->serverAddr() : std::string());
}

void CMAsyncSocket::setProxyInfoLocked(const std::string& serverHost) {
  // Clearing first means every early return below leaves a direct connection. It is also needed
  // because addProxyInfoLocked refuses to replace existing data. The caller must hold
  // mutexNetRequest.
  proxyData_.reset();
  const fnd::Value settings = fnd::systemProxySettings();
  if (!settings.isDictionary()) return;
  const std::string host = settings["HTTPProxy"].str();
  if (settings["HTTPEnable"].intValue() == 0 || host.empty()) return;
  if (cm_async_socket_detail::bypassesProxy(settings, serverHost)) {
    CMLOG(CMLogLevelDebug, "!> %@ connects without the system proxy", serverHost);
    return;
  }
  const auto port = static_cast<uint16_t>(settings["HTTPPort"].intValue() & 0xFFFF);
  // "HTTPProxyAuthenticated" is not consulted: the tunnel always carries credentials, empty ones
  // when none are configured.
  addProxyInfoLocked(host, port, true, settings["HTTPProxyUsername"].str(), settings["HTTPProxyPassword"].str(), 2);
}

void CMAsyncSocket::clearProxyInfo() {
  std::lock_guard lock(mutexNetRequest);
  proxyData_.reset();
}

bool CMAsyncSocket::addProxyInfo(const std::string& host, uint16_t port, bool validate, const std::string& userName,
                                 const std::string& password, uint8_t type) {
  std::lock_guard lock(mutexNetRequest);
  return addProxyInfoLocked(host, port, validate, userName, password, type);
}

bool CMAsyncSocket::addProxyInfoLocked(const std::string& host, uint16_t port, bool validate,
                                       const std::string& userName, const std::string& password, uint8_t type) {
  // The first entry wins: later ones are refused until clearProxyInfo, or the end of a thread that
  // uses the system proxy, removes it.
  if (proxyData_) return false;
  auto proxy = std::make_shared<ProxyDataInfo>();
  proxy->isValidate = validate;
  proxy->ucConnectType = type;
  if (port != 0 && !host.empty()) {
    proxy->proxyServerAddr = host;
    proxy->port = port;
  }
  proxy->userName = userName;
  proxy->password = password;
  proxyData_ = std::move(proxy);
  return true;
}

// ---- connection ----

bool CMAsyncSocket::initialInstance(const std::string& host, uint16_t port, bool isAutoClose) {
  std::shared_ptr<ServerDataInfo> server;
  if (!host.empty() && port != 0) {
    server = std::make_shared<ServerDataInfo>(host, port);
  } else {
    server = getRandomServerAddr();
    if (!server) {
      CMLOG(CMLogLevelInfo, "---- no server list to connect");
      // Unlike the other errors, this one reaches the delegate on the caller's own thread, before
      // any connection thread exists.
      notifyError(11);
      CMLOG(CMLogLevelError, "!> get server list error");
      return false;
    }
  }
  CMLOG(CMLogLevelInfo, "----server to connect: %@, port :%d istrade:%d", server->serverAddr(), server->port(),
        isTrade_.load());
  // The thread captures this pointer, which keeps the socket alive until threadMain returns even
  // if its owners let go earlier.
  auto self = std::dynamic_pointer_cast<CMAsyncSocket>(weak_from_this().lock());
  if (!self) {
    CMLOG(CMLogLevelError, "!> net pthread create error");  // the socket must live in a shared_ptr
    return false;
  }
  std::lock_guard lock(mutexNetRequest);
  // One thread per socket. After endInstance this still answers false until the old thread has
  // finished and dropped its data, so an immediate restart can be refused.
  if (requestData_) return false;
  if (usesSystemProxy_.load()) setProxyInfoLocked(server->serverAddr());
  isAutoClose_.store(isAutoClose);
  // The flag must be up before the thread starts, or its loop would end at once. The lock is held
  // until return, so a fast-ending thread cannot run its cleanup between these steps.
  isThreadStatus_.store(true);
  auto data = std::make_shared<NetThreadBasicData>();
  data->serverInfo = server;
  requestData_ = data;
  auto thread = fnd::Thread::detach([self, data] { self->threadMain(data); }, "CMAsyncSocket", kThreadStackSize);
  if (!thread) {
    CMLOG(CMLogLevelError, "!> net pthread create error");
    requestData_.reset();
    isThreadStatus_.store(false);
    return false;
  }
  CMLOG(CMLogLevelInfo, "!> net pthread create ok");
  return true;
}

// Only asks for the stop and returns without waiting. Packets still queued are discarded with the
// thread data and are not reported to the delegate.
void CMAsyncSocket::endInstance() {
  isThreadStatus_.store(false);
  wake();
}

void CMAsyncSocket::wake() {
  if (wakeFd_ >= 0) {
    const uint64_t one = 1;
    // Several wakes before the thread reads merge into one. The result can be ignored because a
    // write refused for a full counter means a wake is already waiting.
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  }
}

// True means the packet was queued, not sent. Safe to call from any thread, since the queue is
// touched only under the lock and the thread is woken afterwards.
bool CMAsyncSocket::sendNetAsk(const fnd::Bytes& packet) {
  std::vector<fnd::Bytes> dropped;
  {
    std::lock_guard lock(mutexNetRequest);
    if (packet.empty()) {
      CMLOG(CMLogLevelError, "!> sendNetAsk4 invalidData");
      return false;
    }
    // No connection thread: the connection is down or closing (the program going away, the
    // network lost). Not a fault of the request; it is answered when its time runs out.
    if (!requestData_) {
      CMLOG(CMLogLevelWarn, "!> sendNetAsk4 no connection");
      return false;
    }
    auto& queue = requestData_->requestQueue;
    const size_t capacity = maxRequestNum_.load();
    // The oldest packets make room. With capacity 3 and A, B, C queued, adding D drops A. With
    // capacity 0 the queue is emptied and the new packet still goes in.
    while (!queue.empty() && queue.size() >= capacity) {
      dropped.push_back(std::move(queue.front()));
      queue.pop_front();
    }
    queue.push_back(packet);
    // Set under the same lock that the thread holds when it clears the flag, so it cannot be
    // cleared for a packet that has just been added.
    setSendPending(true);
  }
  // Waking after the lock is released spares the thread from running straight into it. The dropped
  // packets are also reported unlocked, on the caller's thread, so the delegate may call back into
  // this socket.
  wake();
  reportDropped(dropped);
  return true;
}

void CMAsyncSocket::reportDropped(const std::vector<fnd::Bytes>& packets) {
  if (packets.empty()) return;
  if (auto d = delegate()) {
    for (const auto& p : packets) d->rawNetworkSendDataRemovedInThread(*this, p);
  }
}

void CMAsyncSocket::cancleNetData() {
  std::lock_guard lock(mutexNetRequest);
  // A packet the thread has already taken from the queue is still sent. The cleared ones are not
  // reported, and the thread resets the pending flag on a later cycle.
  if (requestData_) requestData_->requestQueue.clear();
}

size_t CMAsyncSocket::threadsAtWork() { return cm_async_socket_detail::g_threadsAtWork.load(); }

void CMAsyncSocket::setSendPending(bool pending) {
  // Only a real change moves the global count, so repeated calls are harmless and a socket with
  // three queued packets still counts once.
  if (sendPending_.exchange(pending) == pending) return;
  if (pending) {
    ++cm_async_socket_detail::g_threadsAtWork;
  } else {
    --cm_async_socket_detail::g_threadsAtWork;
  }
}

int32_t CMAsyncSocket::getAskNum() {
  std::lock_guard lock(mutexNetRequest);
  // The packet being sent has left the queue and is not included.
  return requestData_ ? static_cast<int32_t>(requestData_->requestQueue.size()) : 0;
}

void CMAsyncSocket::setSendFunctionForTesting(SendFunction send) {
  std::lock_guard lock(delegateMutex_);
  // Kept in a shared_ptr so that the thread's copy survives a replacement during a call. An empty
  // function restores the system send. Proxy handshakes do not go through it.
  sendFunction_ = send ? std::make_shared<const SendFunction>(std::move(send)) : nullptr;
}

bool CMAsyncSocket::bypassesSystemProxy(const fnd::Value& settings, const std::string& host) {
  return cm_async_socket_detail::bypassesProxy(settings, host);
}

bool CMAsyncSocket::proxyExceptionCovers(const std::string& entry, const std::string& host) {
  // The host is passed on as it stands, so it must be lower-case and without brackets.
  // bypassesSystemProxy normalises it itself.
  return cm_async_socket_detail::exceptionCovers(entry, host);
}

bool CMAsyncSocket::isCurrentThread() const { return cm_async_socket_detail::tl_threadSocket == this; }

// Codes used here: 1 no connection, 2 silence after repeated reconnects, 3 proxy unreachable, 4
// handshake data not sent, 5 unusable proxy answer, 6 proxy login not sent, 7 login rejected, 8
// login method not available, 10 stream ended, failed or refused by an HTTP proxy, 11 no server.
void CMAsyncSocket::notifyError(int64_t code) {
  if (auto d = delegate()) d->rawNetworkInThreadWillDisconnectWithError(*this, code);
}

// ---- the connection thread ----

void CMAsyncSocket::threadMain(const std::shared_ptr<NetThreadBasicData>& data) {
  cm_async_socket_detail::tl_threadSocket = this;
  ThreadState st;
  st.data = data;
  // At least one byte, because recv with a zero length answers 0, which the loop would take for
  // the end of the stream.
  st.recvBuf.resize(std::max<uint32_t>(1, recvBufLen_.load()));
  bool gaveUp = false;

  while (isThreadStatus_.load()) {
    // 1. Connect.
    if (st.fd < 0) {
      const cm_async_socket_detail::AtWork connecting;
      // With a proxy, each of these attempts repeats the proxy connect as many times again. A
      // count of 3 can mean nine tries and three errors 3 before the final error 1.
      const int attempts = netConnRepCount_.load();
      for (int i = 0; i < attempts && isThreadStatus_.load(); ++i) {
        st.fd = connectServer(st);
        if (st.fd >= 0) break;
      }
      if (st.fd < 0) {
        if (!isThreadStatus_.load()) break;  // asked to stop while connecting
        NETLOG(CMLogLevelError, "!> connect SOCK_NET_DONOTCON");
        notifyError(1);
        gaveUp = true;
        break;
      }
      // The parameter asks for non-blocking mode, so a true isBlockMode_ turns O_NONBLOCK on.
      setNoBlockMode(st.fd, isBlockMode_.load());
      if (auto d = delegate()) {
        d->rawNetworkInThreadDidConnectToHostPort(*this, data->serverInfo->serverAddr(), data->serverInfo->port());
      }
      st.idle = 0;
      // A packet cut off by the lost connection starts again from its first byte, since the new
      // stream has seen none of it.
      st.offset = 0;
      continue;
    }

    // 2. Receive. The wake descriptor cuts the wait short when a packet is queued or the thread
    // is asked to stop.
    {
      pollfd fds[2] = {{st.fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
      const int n = ::poll(fds, wakeFd_ >= 0 ? 2 : 1, static_cast<int>(recvWaitTime_.load()));
      if (n > 0 && wakeFd_ >= 0 && (fds[1].revents & POLLIN)) {
        uint64_t drained;
        // Reading resets the counter to zero. Left undrained, the descriptor would stay readable
        // and the loop would spin without waiting.
        [[maybe_unused]] ssize_t r = ::read(wakeFd_, &drained, sizeof drained);
      }
      // Checked right after the wait, so a stop takes effect before more data is read or handed
      // over.
      if (!isThreadStatus_.load()) break;
      if (n > 0 && (fds[0].revents & (POLLIN | POLLERR | POLLHUP))) {
        const ssize_t got = ::recv(st.fd, st.recvBuf.data(), st.recvBuf.size(), 0);
        if (got > 0) {
          // The delegate gets what one recv returned, which may be part of a message or several
          // together, so it must do the framing itself.
          const fnd::Bytes chunk(st.recvBuf.begin(), st.recvBuf.begin() + got);
          const cm_async_socket_detail::AtWork handling;
          if (auto d = delegate()) d->rawNetworkInThreadDidRecvData(*this, chunk);
          // What the replies' handling left in the crypto library for this thread (a key
          // exchange's random state) goes now: the thread may still run when the program ends.
          CryptoPrimitives::releaseThreadState();
          st.idle = 0;
          st.reconnect = 0;
        } else if (got < 0 && cm_async_socket_detail::isTryAgain(errno)) {
          continue;
        } else {
          // Reached on end of stream as well as on errors. The loop goes on and reconnects. Only
          // failed connects and repeated silence make the thread give up.
          notifyError(10);
          cm_async_socket_detail::closeFd(st.fd);
        }
      }
    }

    // 3. Send.
    bool queued;
    {
      std::lock_guard lock(mutexNetRequest);
      queued = !data->requestQueue.empty();
      if (!queued && !(st.hasCurrent && !st.current.empty())) setSendPending(false);
    }
    if (queued || (st.hasCurrent && !st.current.empty())) {
      // The receive step may just have closed the connection. The packet waits in place while the
      // next cycle reconnects.
      if (st.fd < 0) {
        ++st.idle;
        continue;
      }
      // A packet is chosen only once the socket can take data, so until then a waiting one can
      // still give way to others.
      if (canWrite(st.fd, 0, static_cast<int>(sendWaitTime_.load())) > 0 && choosePacket(st)) {
        std::shared_ptr<const SendFunction> sendFunction;
        {
          std::lock_guard lock(delegateMutex_);
          sendFunction = sendFunction_;
        }
        const uint8_t* from = st.current.data() + st.offset;
        const size_t left = st.current.size() - st.offset;
        // MSG_NOSIGNAL turns a write to a closed peer into an error. Otherwise SIGPIPE would by
        // default end the whole process.
        const ssize_t sent = sendFunction ? static_cast<ssize_t>((*sendFunction)(st.fd, from, left))
                                          : ::send(st.fd, from, left, MSG_NOSIGNAL);
        if (sent > 0) {
          // The system may take only part. If 600 of 1000 bytes go out, the next cycle sends the
          // remaining 400 from offset 600.
          st.offset += static_cast<size_t>(sent);
          if (st.offset >= st.current.size()) {
            st.hasCurrent = false;
            st.current.clear();
            st.offset = 0;
            std::lock_guard lock(mutexNetRequest);
            if (data->requestQueue.empty()) setSendPending(false);
          }
          // Reports the bytes of this piece, so a large packet can produce several calls.
          if (auto d = delegate()) d->rawNetworkDidSendDataInThread(*this, static_cast<uint64_t>(sent));
          st.idle = 0;
          st.reconnect = 0;
        } else if (!(sent < 0 && cm_async_socket_detail::isTryAgain(errno))) {
          notifyError(10);
          cm_async_socket_detail::closeFd(st.fd);
          ++st.idle;
          continue;
        }
      }
    }

    // 4. Silence.
    ++st.idle;
    if (st.fd >= 0 && st.idle > netAliveTimeout_.load()) {
      ++st.reconnect;
      cm_async_socket_detail::closeFd(st.fd);
      // With a limit of 3, the first two silent stretches lead to a reconnect and the third ends
      // the thread. Any traffic in between starts the count again.
      if (st.reconnect >= maxConnTimes_.load()) {
        NETLOG(CMLogLevelError, "send fail NET_CONTIMEOUT\n");
        notifyError(2);
        gaveUp = true;
        break;
      }
    }
  }

  cm_async_socket_detail::closeFd(st.fd);
  st.recvBuf = fnd::Bytes();
  {
    // Dropping the thread data and clearing the running flag happen together, so that a new
    // thread started right after cannot have its flag cleared by this one.
    std::lock_guard lock(mutexNetRequest);
    if (requestData_ == data) {
      requestData_.reset();
      setSendPending(false);
      // System proxy settings are read afresh at each start. Proxy data added by hand stays for
      // the next connection when the system proxy is not in use.
      if (usesSystemProxy_.load()) proxyData_.reset();
      isThreadStatus_.store(false);
    }
  }
  // An error only when the thread gave up on its server; a thread asked to stop ends normally.
  NETLOG(gaveUp ? CMLogLevelError : CMLogLevelInfo, "!> Thread end\n");
}

// Decides what the next send works on and answers whether there is anything to send. Runs only on
// the connection thread, which owns the state, and locks just for the queue.
bool CMAsyncSocket::choosePacket(ThreadState& st) {
  std::vector<fnd::Bytes> dropped;
  bool chosen = false;
  {
    std::lock_guard lock(mutexNetRequest);
    auto& queue = st.data->requestQueue;
    // A packet whose first bytes are out is never replaced, or the peer would receive a torn
    // stream. An unstarted one gives way only under backlog: with a limit of 10, when six or more
    // are queued.
    const bool replace = !st.hasCurrent || (st.offset == 0 && queue.size() > maxRequestNum_.load() / 2);
    if (replace && !queue.empty()) {
      // An unstarted current packet gives way to the oldest queued one (it is reported as never
      // sent); equal queued packets go out once.
      if (st.hasCurrent && !st.current.empty() && st.current != queue.front()) dropped.push_back(std::move(st.current));
      // Copied, not moved, because the removal below compares every queued packet with it, the
      // front one included. From A, B, A the thread takes A and leaves B.
      st.current = queue.front();
      st.hasCurrent = true;
      st.offset = 0;
      queue.erase(std::remove(queue.begin(), queue.end(), st.current), queue.end());
    }
    chosen = st.hasCurrent && !st.current.empty();
  }
  reportDropped(dropped);
  return chosen;
}

int CMAsyncSocket::connectServer(ThreadState& st) {
  // One snapshot serves the whole attempt: proxy data cleared meanwhile on another thread cannot
  // leave a tunnel half-way without it, so error 9 (HTTP tunnel without proxy data) never arises.
  const auto proxy = proxyData();
  const auto& server = st.data->serverInfo;
  if (proxy) {
    NETLOG(CMLogLevelDebug, "!> Connect Server use proxy");
    // Type 1 leaves the switch and connects directly. The tunnel types answer a descriptor only
    // after the proxy has accepted the request, so threadMain can treat every result as the
    // server's own stream.
    switch (proxy->ucConnectType) {
      case 1:
        break;
      case 2:
        return connectHttp11(st, *proxy);
      case 3:
      case 4:
        return connectSock4or4A(st, *proxy);
      case 5:
        return connectSock5(st, *proxy);
      default:
        return -1;
    }
  } else {
    NETLOG(CMLogLevelInfo, "---cmasyncsocket start connect:%@ : %d", server->serverAddr(), server->port());
  }
  return connect(server->serverAddr().c_str(), server->port(), netConnTimeout_.load(), isBlockMode_.load(),
                 &isThreadStatus_);
}

// A stop request ends the attempts without an error. Error 3 is reported only when every attempt
// failed while the thread was meant to run.
int CMAsyncSocket::connectProxyServer(const ProxyDataInfo& proxy) {
  const int attempts = netConnRepCount_.load();
  for (int i = 0; i < attempts; ++i) {
    if (!isThreadStatus_.load()) return -1;
    const int fd = connect(proxy.proxyServerAddr.c_str(), proxy.port, netConnTimeout_.load(), isBlockMode_.load(),
                           &isThreadStatus_);
    if (fd >= 0) return fd;
  }
  if (!isThreadStatus_.load()) return -1;
  NETLOG(CMLogLevelError, "!> connect proxy NET_NOTIFY_DONOTCON");
  notifyError(3);
  return -1;
}

int CMAsyncSocket::connectHttp11(ThreadState& st, const ProxyDataInfo& proxy) {
  int fd = connectProxyServer(proxy);
  if (fd < 0) return -1;
  const auto& server = *st.data->serverInfo;
  std::string request;
  if (proxy.isValidate) {
    // The colon keeps this from being empty even without a user name or password, so the encoder
    // never falls back to measuring the text itself.
    const std::string credentials = proxy.userName + ":" + proxy.password;
    if (credentials.size() > 511) {
      NETLOG(CMLogLevelError, "!> http11往代理服务器发送数据失败！");
      notifyError(4);
      cm_async_socket_detail::closeFd(fd);
      return -1;
    }
    std::string encoded;
    urlBase64Encode(credentials.data(), credentials.size(), encoded);
    request = "CONNECT " + server.serverAddr() + ":" + std::to_string(server.port()) +
              " HTTP/1.0\r\nProxy-Authorization: Basic " + encoded + "\r\n\r\n";
  } else {
    request = "CONNECT " + server.serverAddr() + ":" + std::to_string(server.port()) +
              " HTTP/1.1\r\nHost:" + proxy.proxyServerAddr + ":" + std::to_string(proxy.port) + "\r\n\r\n";
  }
  const int len = static_cast<int>(request.size());
  if (send(fd, reinterpret_cast<const uint8_t*>(request.data()), len, 0, static_cast<int>(sendWaitTime_.load())) !=
      len) {
    NETLOG(CMLogLevelError, "!> http11往代理服务器发送数据失败！");
    notifyError(4);
    cm_async_socket_detail::closeFd(fd);
    return -1;
  }
  uint8_t answer[4096];
  const int got = recvUnknowLen(fd, answer, sizeof answer, 0, static_cast<int>(recvWaitTime_.load()));
  // An answer of seven bytes or more without a 200 status, such as a 407, gives error 10. A
  // shorter one, a closed stream or a timeout gives error 5.
  if (got > 6) {
    const std::string_view text(reinterpret_cast<const char*>(answer), static_cast<size_t>(got));
    if (text.rfind("HTTP/1.0 200", 0) == 0 || text.rfind("HTTP/1.1 200", 0) == 0) return fd;
    notifyError(10);
  } else {
    NETLOG(CMLogLevelError, "!> http11代理服务器返回数据错误！");
    notifyError(5);
  }
  cm_async_socket_detail::closeFd(fd);
  return -1;
}

int CMAsyncSocket::connectSock4or4A(ThreadState& st, const ProxyDataInfo& proxy) {
  int fd = connectProxyServer(proxy);
  if (fd < 0) return -1;
  const auto& server = *st.data->serverInfo;
  // Version 4, command 1 for connect, then the port with its high byte first: 443 is 0x01BB and
  // goes out as 0x01, 0xBB.
  fnd::Bytes request = {0x04, 0x01, static_cast<uint8_t>(server.port() >> 8), static_cast<uint8_t>(server.port())};
  const uint32_t ip = st.data->unServerIP;
  if (ip != 0) {
    // The address bytes are copied as they lie in memory, so unServerIP has to be in network byte
    // order.
    const auto* b = reinterpret_cast<const uint8_t*>(&ip);
    request.insert(request.end(), b, b + 4);
    request.push_back(0);
  } else {
    request.insert(request.end(), {0, 0, 0, 1, 0});
    request.insert(request.end(), server.serverAddr().begin(), server.serverAddr().end());
    request.push_back(0);
  }
  const int len = static_cast<int>(request.size());
  if (server.serverAddr().size() > 255 ||
      send(fd, request.data(), len, 0, static_cast<int>(sendWaitTime_.load())) != len) {
    NETLOG(CMLogLevelError, "!> Sock4往代理服务器发送数据失败！");
    notifyError(4);
    cm_async_socket_detail::closeFd(fd);
    return -1;
  }
  uint8_t answer[512];
  const int got = recvUnknowLen(fd, answer, sizeof answer, 0, static_cast<int>(sendWaitTime_.load()));
  // A SOCKS4 reply has eight bytes, starting with zero and then the result, where 0x5A means
  // granted.
  if (got >= 8 && answer[0] == 0 && answer[1] == 0x5A) return fd;
  NETLOG(CMLogLevelError, "!> Sock4代理服务器返回的数据有误!");
  notifyError(5);
  cm_async_socket_detail::closeFd(fd);
  return -1;
}

int CMAsyncSocket::connectSock5(ThreadState& st, const ProxyDataInfo& proxy) {
  if (!st.data || !st.data->serverInfo) return -1;
  int fd = connectProxyServer(proxy);
  if (fd < 0) return -1;
  const auto& server = *st.data->serverInfo;
  const int sendWait = static_cast<int>(sendWaitTime_.load());
  const int recvWait = static_cast<int>(recvWaitTime_.load());
  // Holds the descriptor by reference, so each failure path reports its code, closes the proxy
  // connection and returns -1 in one step.
  auto fail = [&](int64_t code, const char* line) {
    NETLOG(CMLogLevelError, "%s", line);
    notifyError(code);
    cm_async_socket_detail::closeFd(fd);
    return -1;
  };

  // 1-3. Greeting and method.
  const fnd::Bytes greeting = proxy.isValidate ? fnd::Bytes{0x05, 0x02, 0x02, 0x00} : fnd::Bytes{0x05, 0x01, 0x00};
  if (send(fd, greeting.data(), static_cast<int>(greeting.size()), 0, sendWait) != static_cast<int>(greeting.size())) {
    return fail(4, "!> Sock5往代理服务器发送数据失败!");
  }
  uint8_t method[2];
  // Exactly two bytes are read, so whatever follows stays in the socket for the next step. 0xFF
  // means the proxy accepts none of the offered methods.
  if (recv(fd, method, 2, 0, recvWait) != 2 || method[0] != 0x05 || method[1] == 0xFF) {
    return fail(5, "!> Sock5代理服务器返回数据错误！");
  }
  if (method[1] == 0x02 && proxy.isValidate) {
    // 4. User name and password (RFC 1929).
    if (proxy.userName.size() > 255 || proxy.password.size() > 255) {
      return fail(6, "!> Sock5往代理服务器发送用户验证数据失败！");
    }
    fnd::Bytes auth = {0x01, static_cast<uint8_t>(proxy.userName.size())};
    auth.insert(auth.end(), proxy.userName.begin(), proxy.userName.end());
    auth.push_back(static_cast<uint8_t>(proxy.password.size()));
    auth.insert(auth.end(), proxy.password.begin(), proxy.password.end());
    if (send(fd, auth.data(), static_cast<int>(auth.size()), 0, sendWait) != static_cast<int>(auth.size())) {
      return fail(6, "!> Sock5往代理服务器发送用户验证数据失败！");
    }
    uint8_t status[2];
    if (recv(fd, status, 2, 0, recvWait) != 2 || status[1] != 0x00) {
      return fail(7, "Scok5代理服务器返回用户验证数据错误！");
    }
  } else if (method[1] != 0x00) {
    return fail(8, "!> Sock5代理服务器要求用户验证!");
  }

  // 5. Connect request.
  fnd::Bytes request = {0x05, 0x01, 0x00};
  const uint32_t ip = st.data->unServerIP;
  if (ip != 0) {
    request.push_back(0x01);
    const auto* b = reinterpret_cast<const uint8_t*>(&ip);
    request.insert(request.end(), b, b + 4);
  } else {
    if (server.serverAddr().size() > 255) return fail(4, "!> Sock5往代理服务器发送数据失败！");
    // Type 3 is a name with a length byte in front: "example.com" goes out as 0x03, 0x0B and
    // eleven characters. The proxy then resolves it.
    request.push_back(0x03);
    request.push_back(static_cast<uint8_t>(server.serverAddr().size()));
    request.insert(request.end(), server.serverAddr().begin(), server.serverAddr().end());
  }
  request.push_back(static_cast<uint8_t>(server.port() >> 8));
  request.push_back(static_cast<uint8_t>(server.port()));
  if (send(fd, request.data(), static_cast<int>(request.size()), 0, sendWait) != static_cast<int>(request.size())) {
    return fail(4, "!> Sock5往代理服务器发送数据失败！");
  }
  // 6. Reply.
  uint8_t answer[256];
  // The reply's length depends on the address type it carries, so it is read once with whatever
  // arrives instead of as a fixed count.
  const int got = recvUnknowLen(fd, answer, sizeof answer, 0, recvWait);
  if (got >= 5 && answer[0] == 0x05 && answer[1] == 0x00) return fd;
  return fail(5, "!> Sock5接收代理服务器返回数据失败！\n");
}

// ---- handshake transfers ----

// Sends all bytes, waiting for writability whenever the system says "try again". Answers the
// count sent; 0 on another error; what was sent (-1 for nothing) when a wait times out or the
// thread stops.
int CMAsyncSocket::send(int fd, const uint8_t* p, int bytes, int second, int miniSec) {
  int done = 0;
  while (done < bytes) {
    // Tested before each piece, so a stop request ends a slow handshake. Callers compare the
    // result with the full length, which makes every short answer a failure.
    if (!isThreadStatus_.load()) return done > 0 ? done : -1;
    const ssize_t n = ::send(fd, p + done, static_cast<size_t>(bytes - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<int>(n);
    } else if (n < 0 && cm_async_socket_detail::isTryAgain(errno)) {
      if (canWrite(fd, second, miniSec) <= 0) return done > 0 ? done : -1;
    } else {
      return 0;
    }
  }
  return done;
}

// Receives exactly `bytes` the same way; 0 also on end of stream.
int CMAsyncSocket::recv(int fd, uint8_t* p, int bytes, int second, int miniSec) {
  int done = 0;
  while (done < bytes) {
    if (!isThreadStatus_.load()) return done > 0 ? done : -1;
    const ssize_t n = ::recv(fd, p + done, static_cast<size_t>(bytes - done), 0);
    if (n > 0) {
      done += static_cast<int>(n);
    } else if (n < 0 && cm_async_socket_detail::isTryAgain(errno)) {
      // The wait applies to each pause, not to the whole transfer, so data that trickles in can
      // take longer than one wait in total.
      if (canRead(fd, second, miniSec) <= 0) return done > 0 ? done : -1;
    } else {
      return 0;
    }
  }
  return done;
}

// Receives once; when nothing is there yet and a wait is given, waits once and receives once
// more. The count; 0 on end of stream or another error; negative when nothing arrived.
int CMAsyncSocket::recvUnknowLen(int fd, uint8_t* p, int maxLen, int second, int miniSec) {
  for (int round = 0; round < 2; ++round) {
    const ssize_t n = ::recv(fd, p, static_cast<size_t>(maxLen), 0);
    if (n > 0) return static_cast<int>(n);
    if (n == 0 || !cm_async_socket_detail::isTryAgain(errno)) return 0;
    // Without a wait the first empty try is final. The second round happens only after canRead has
    // reported something to read.
    if (round == 1 || (second <= 0 && miniSec <= 0)) break;
    if (canRead(fd, second, miniSec) <= 0) return -1;
  }
  return -1;
}

// ---- descriptor helpers ----

bool CMAsyncSocket::setNoBlockMode(int fd, bool isNoBlock) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0) return false;
  const bool previous = (flags & O_NONBLOCK) != 0;
  ::fcntl(fd, F_SETFL, isNoBlock ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
  // Answers the mode from before the change, not whether the change succeeded. False can also mean
  // the flags could not be read.
  return previous;
}

int CMAsyncSocket::canRead(int fd, int waitSecTime, int waitMiniSecTime) {
  return cm_async_socket_detail::pollOne(fd, POLLIN, waitSecTime, waitMiniSecTime);
}

int CMAsyncSocket::canWrite(int fd, int waitSecTime, int waitMiniSecTime) {
  return cm_async_socket_detail::pollOne(fd, POLLOUT, waitSecTime, waitMiniSecTime);
}

int CMAsyncSocket::select(int nfds, void* readSet, void* writeSet, void* exceptSet, void* timeOut) {
  int rc;
  int calls = 0;
  do {
    // The pointers must be null or refer to fd_set and timeval objects, since they are cast
    // unchecked. An interrupted call is repeated until three have been made.
    rc = ::select(nfds, static_cast<fd_set*>(readSet), static_cast<fd_set*>(writeSet), static_cast<fd_set*>(exceptSet),
                  static_cast<timeval*>(timeOut));
  } while (rc < 0 && errno == EINTR && ++calls < 3);
  return rc;
}

int CMAsyncSocket::connectTimeOut(int fd, const sockaddr* addr, unsigned addrLen, int seconds,
                                  const std::atomic<bool>* keepGoing) {
  // The socket stays non-blocking afterwards, and the handshake transfers rely on this for their
  // timed waits. The earlier mode is used only in the log lines.
  const bool previous = setNoBlockMode(fd, true);
  int rc = ::connect(fd, addr, static_cast<socklen_t>(addrLen));
  int err = rc == 0 ? 0 : errno;
  int result = rc == 0 ? 0 : -1;
  if (rc != 0 && err == EINPROGRESS) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::seconds(seconds > 0 ? seconds : 5);
    int ready = 0;
    while (ready == 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
      if (left <= 0 || (keepGoing && !keepGoing->load())) break;
      // With a stop flag the wait is cut into slices of at most 100 ms, so a stop is noticed
      // quickly. For 250 ms left, these are 100, 100 and 50.
      ready = canWrite(fd, 0, static_cast<int>(keepGoing ? std::min<long long>(left, 100) : left));
    }
    // Writable means the attempt finished: it succeeded only when the socket holds no error (a
    // refused connection becomes writable too).
    if (ready > 0) {
      int soError = 0;
      socklen_t len = sizeof soError;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0) {
        result = 0;
        err = 0;
      } else {
        err = soError != 0 ? soError : errno;
      }
    } else {
      // Also set when the thread was stopped or poll failed. It serves only the log, and the
      // caller just sees -1.
      err = ETIMEDOUT;
    }
  }
  if (result == 0) {
    CMLOG(CMLogLevelWarn, "!> connect successful (error code:%d -%s ret:%d prestate:%d)", err, std::strerror(err),
          result, previous);
  } else {
    CMLOG(CMLogLevelWarn, "!> connect fail (error code:%d -%s ret:%d prestate:%d)", err, std::strerror(err), result,
          previous);
  }
  return result;
}

int CMAsyncSocket::connectIPV4OrIPV6(const addrinfo* addr, int seconds, const std::atomic<bool>* keepGoing) {
  if (!addr || (addr->ai_family != AF_INET && addr->ai_family != AF_INET6)) return -1;
  int fd = ::socket(addr->ai_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return -1;
  // Without a positive timeout this is a plain blocking connect, which the stop flag cannot
  // interrupt.
  const int rc = seconds > 0 ? connectTimeOut(fd, addr->ai_addr, addr->ai_addrlen, seconds, keepGoing)
                             : ::connect(fd, addr->ai_addr, addr->ai_addrlen);
  // Closing also sets fd to -1, so the return below gives either a connected socket, owned by the
  // caller, or -1.
  if (rc != 0) cm_async_socket_detail::closeFd(fd);
  return fd;
}

int CMAsyncSocket::connect(const char* host, uint16_t port, int seconds, bool isBlock,
                           const std::atomic<bool>* keepGoing) {
  (void)isBlock;
  if (!host || !*host) return -1;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for stream sockets keeps each address from being listed once per socket type. The port
  // is missing from the lookup and is filled in for each result below.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* results = nullptr;
  // The name lookup blocks and does not look at keepGoing, so a stop request takes effect only
  // after it returns.
  if (::getaddrinfo(host, nullptr, &hints, &results) != 0 || !results) return -1;
  int fd = -1;
  for (addrinfo* ai = results; ai && fd < 0; ai = ai->ai_next) {
    if (ai->ai_family == AF_INET) {
      reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_port = htons(port);
    } else if (ai->ai_family == AF_INET6) {
      reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_port = htons(port);
    } else {
      continue;
    }
    if (keepGoing && !keepGoing->load()) break;
    // Addresses are tried in the resolver's order until one connects. The timeout applies to each,
    // so three silent addresses at 5 s can take 15 s.
    fd = connectIPV4OrIPV6(ai, seconds, keepGoing);
  }
  ::freeaddrinfo(results);
  return fd;
}

// ---- Base64 ----

size_t CMAsyncSocket::urlBase64Encode(const void* in, size_t insize, std::string& out) {
  const auto* p = static_cast<const uint8_t*>(in);
  // A size of zero means "measure it", so the input must then end with a zero byte. A null pointer
  // gives an empty result.
  if (insize == 0 && p) insize = std::strlen(reinterpret_cast<const char*>(p));
  out = p ? Base64::encode(std::span<const uint8_t>(p, insize), false) : std::string();
  return out.size();
}

// Answers 0 on success, -2 for malformed input, and -1 when dst is null or too small. With -1,
// dlen holds the size needed, so a first call with a null dst can measure. On success dlen is the
// number of bytes written.
int CMAsyncSocket::base64Decode(uint8_t* dst, size_t& dlen, const uint8_t* src, size_t slen) {
  auto value = [](uint8_t c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  // First pass: validate and count.
  size_t symbols = 0;
  size_t pads = 0;
  for (size_t i = 0; i < slen; ++i) {
    const uint8_t c = src[i];
    if (c == '\n') continue;
    // A carriage return is accepted only directly before a line feed. Alone, it fails the symbol
    // test below and gives -2.
    if (c == '\r' && i + 1 < slen && src[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (c == '=') {
      if (++pads > 2) return -2;
      continue;
    }
    // Once padding has begun no symbol may follow, so "QQ=Q" is refused.
    if (value(c) < 0 || pads > 0) return -2;
    ++symbols;
  }
  // Each symbol carries six bits and an incomplete byte is dropped: "QUI=" has three symbols, 18
  // bits, so two bytes.
  const size_t needed = (symbols * 6) / 8;
  if (!dst || dlen < needed) {
    dlen = needed;
    return -1;
  }
  uint32_t acc = 0;
  int bits = 0;
  size_t n = 0;
  for (size_t i = 0; i < slen; ++i) {
    const int v = value(src[i]);
    // After the first pass only padding and line breaks can still be non-symbols, so skipping them
    // is enough.
    if (v < 0) continue;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      dst[n++] = static_cast<uint8_t>(acc >> bits);
    }
  }
  dlen = n;
  return 0;
}

}  // namespace yrk
