/*
 * Turns login, group and send calls into numbered JSON frames on one TCP connection and matches
 * the acks that come back to the callbacks waiting for them. A call goes through send, which gets
 * the connection from connect, files the callbacks in pending_ under a sequence number and writes
 * the frame. A reader thread owned by the connection parses incoming frames and passes them to
 * received, or calls dropped when the stream ends. Both ignore a connection that is no longer
 * connection_. User callbacks are posted to the main queue and never run under mutex_, which
 * guards the listeners, pending_ and connection_.
 */
#include "SDK/IMKit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"

namespace sdk {

namespace IMKit_detail {

// Four characters come out for each started group of three bytes, so 4 bytes give 4 * ((4 + 2) /
// 3) = 8. EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
std::string base64(const fnd::Bytes& data) {
  std::string out(4 * ((data.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

// EVP_DecodeBlock counts padding as decoded zero bytes, so the size is cut by one for each
// trailing '='. "QQ==" decodes to 3 bytes, less 2, which leaves 1. Malformed text gives nullopt,
// while empty text gives empty bytes.
std::optional<fnd::Bytes> unbase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  fnd::Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  size_t size = static_cast<size_t>(n);
  if (!text.empty() && text.back() == '=') --size;
  if (text.size() > 1 && text[text.size() - 2] == '=') --size;
  out.resize(size);
  return out;
}

// The keys and kind names here must match those elemFrom reads. Custom bytes go as Base64 because
// a JSON string cannot carry arbitrary bytes.
fnd::Value elemValue(const IMElem& e) {
  switch (e.kind) {
    case IMElem::Kind::Text: return fnd::Value::dictionary({{"kind", "text"}, {"text", e.text}});
    case IMElem::Kind::Custom: return fnd::Value::dictionary({{"kind", "custom"}, {"data", base64(e.data)}});
    case IMElem::Kind::GroupSystem:
      return fnd::Value::dictionary({{"kind", "groupSystem"}, {"group", e.group}, {"notice", e.noticeType}});
  }
  return fnd::Value::dictionary();
}

// Returns nullopt for an unknown kind, a text element whose text is not a string, or bad Base64.
// The caller then leaves out that element and keeps the rest of the message.
std::optional<IMElem> elemFrom(const fnd::Value& v) {
  const std::string kind = v.stringFor("kind");
  if (kind == "text" && v["text"].isString()) return IMElem::textElem(v["text"].str());
  if (kind == "custom") {
    auto bytes = unbase64(v.stringFor("data"));
    if (!bytes) return std::nullopt;
    return IMElem::customElem(std::move(*bytes));
  }
  if (kind == "groupSystem") return IMElem::groupSystemElem(v.stringFor("group"), static_cast<int>(v.intFor("notice")));
  return std::nullopt;
}

// send may take only part of the buffer, so the loop advances until all of it is out. MSG_NOSIGNAL
// makes a closed peer an error return here instead of a SIGPIPE that would end the process.
bool writeAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// A TCP read can stop anywhere inside a frame, so this loops until n bytes are in. False covers
// both an error and the peer's orderly close; n = 0 succeeds without a read.
bool readAll(int fd, uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t r = ::recv(fd, p, n, 0);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// Runs `block` on the main queue while the manager behind `alive` lives.
void onMain(const std::weak_ptr<int>& alive, std::function<void()> block) {
  // The block carries only a weak hold on the token, so queued work does not keep it alive and is
  // skipped once the manager has released it.
  fnd::DispatchQueue::mainQueue().async([alive, block = std::move(block)] {
    if (alive.lock()) block();
  });
}

}  // namespace IMKit_detail

namespace ikd = IMKit_detail;

IMElem IMElem::textElem(std::string text) {
  IMElem e;
  e.kind = Kind::Text;
  e.text = std::move(text);
  return e;
}
IMElem IMElem::customElem(fnd::Bytes data) {
  IMElem e;
  e.kind = Kind::Custom;
  e.data = std::move(data);
  return e;
}
IMElem IMElem::groupSystemElem(std::string group, int noticeType) {
  IMElem e;
  e.kind = Kind::GroupSystem;
  e.group = std::move(group);
  e.noticeType = noticeType;
  return e;
}

void IMMessage::setReceived(TIMConversationType type, std::string peer, std::string sender) {
  conversationType_ = type;
  conversationPeer_ = std::move(peer);
  sender_ = std::move(sender);
}

// The elements are encoded before this returns, so the caller may change or reuse the message
// straight afterwards.
void IMConversation::sendMessage(const IMMessage& message, IMSucc succ, IMFail fail) {
  fnd::Value elems = fnd::Value::array();
  for (const IMElem& e : message.elems()) elems.append(ikd::elemValue(e));
  owner_.send(fnd::Value::dictionary({{"op", "send"},
                                      {"conv", fnd::Value::dictionary({{"type", static_cast<int>(type_)}, {"peer", peer_}})},
                                      {"elems", elems}}),
              std::move(succ), std::move(fail));
}

// One socket with the thread that reads it. The descriptor stays open until the destructor has
// dealt with the reader, so its number cannot be reused for another socket while the reader may
// still be in recv.
struct IMManager::Connection {
  int fd = -1;
  std::thread reader;
  std::mutex writeMutex;
  std::atomic<bool> closing{false};

  bool write(const fnd::Value& frame) {
    const std::string text = fnd::json::write(frame);
    // The length goes out high byte first: 300 bytes of text give 0, 0, 1, 44.
    uint8_t head[4] = {uint8_t(text.size() >> 24), uint8_t(text.size() >> 16), uint8_t(text.size() >> 8), uint8_t(text.size())};
    // Header and body go out under one lock, since frames from two threads would otherwise mix and
    // the service would lose the frame boundaries.
    std::lock_guard lock(writeMutex);
    return ikd::writeAll(fd, head, 4) && ikd::writeAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  void close() {
    // Set before the shutdown, which wakes a reader blocked in recv: the reader must find the flag
    // up to know that this end closed the stream and not call dropped.
    closing = true;
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
  }
  ~Connection() {
    close();
    if (reader.joinable()) {
      // The reader takes a temporary hold while it handles a frame, so the last release can happen
      // on the reader itself. A thread cannot join itself, hence the detach.
      if (reader.get_id() == std::this_thread::get_id())
        reader.detach();
      else
        reader.join();
    }
    if (fd >= 0) ::close(fd);
  }
};

IMManager& IMManager::sharedInstance() {
  // Allocated once and never deleted, so its destructor does not run during process exit, when
  // other statics may already be gone.
  static IMManager* manager = new IMManager();
  return *manager;
}

IMManager::IMManager() : alive_(std::make_shared<int>(0)) {}

IMManager::~IMManager() {
  // Released before the disconnect, so blocks already waiting on the main queue are skipped.
  alive_.reset();
  disconnect();
}

// Read when a connection is opened; one that is already open stays with its old server.
void IMManager::setServer(std::string hostAndPort) {
  std::lock_guard lock(mutex_);
  server_ = std::move(hostAndPort);
}

int IMManager::initSdk(int appId) {
  std::lock_guard lock(mutex_);
  appId_ = appId;
  return 0;
}

std::string IMManager::version() const { return "quillon-im 1.0"; }

void IMManager::setMessageListener(std::shared_ptr<IMMessageListener> listener) {
  std::lock_guard lock(mutex_);
  messageListener_ = std::move(listener);
}
void IMManager::setConnListener(std::shared_ptr<IMConnListener> listener) {
  std::lock_guard lock(mutex_);
  connListener_ = std::move(listener);
}
void IMManager::setUserStatusListener(std::shared_ptr<IMUserStatusListener> listener) {
  std::lock_guard lock(mutex_);
  userStatusListener_ = std::move(listener);
}

std::shared_ptr<IMManager::Connection> IMManager::connect(std::string* error, bool* opened) {
  // One connection at a time: two first calls from two threads must not each open one (the
  // answers of the replaced one would be lost).
  std::lock_guard connecting(connectMutex_);
  *opened = false;
  // The address is copied under mutex_ and the lock is let go before the blocking connect below,
  // so listeners can still be set and frames received meanwhile. The lock order is connectMutex_,
  // then mutex_.
  std::string server;
  {
    std::lock_guard lock(mutex_);
    if (connection_ && !connection_->closing) return connection_;
    server = server_;
  }
  const auto colon = server.rfind(':');
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (colon == std::string::npos || inet_pton(AF_INET, server.substr(0, colon).c_str(), &address.sin_addr) != 1) {
    *error = "no IM server set";
    return nullptr;
  }
  address.sin_port = htons(static_cast<uint16_t>(std::atoi(server.c_str() + colon + 1)));
  auto connection = std::make_shared<Connection>();
  connection->fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection->fd < 0 || ::connect(connection->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    *error = "connection refused";
    return nullptr;
  }
  // Requests are small frames, which Nagle's algorithm could otherwise hold back while earlier
  // data is unacknowledged.
  const int one = 1;
  ::setsockopt(connection->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // The reader gets a weak pointer because a shared one would keep its own connection alive for
  // good. Reading through raw is valid because the destructor joins this thread before the members
  // go, except when it runs on this thread, which the expiry check covers.
  std::weak_ptr<Connection> weak = connection;
  Connection* raw = connection.get();
  connection->reader = std::thread([this, weak, raw, alive = std::weak_ptr<int>(alive_)] {
    for (;;) {
      uint8_t head[4];
      if (!ikd::readAll(raw->fd, head, 4)) break;
      const size_t size = (size_t(head[0]) << 24) | (size_t(head[1]) << 16) | (size_t(head[2]) << 8) | head[3];
      // Checked before the allocation, so a length from the wire cannot ask for more than
      // kMaxFrameBytes.
      if (size > kMaxFrameBytes) break;
      fnd::Bytes body(size);
      if (!ikd::readAll(raw->fd, body.data(), size)) break;
      const fnd::Value frame = fnd::json::parse(body);
      // The whole body has been read by now, so an unusable frame can be passed over with the
      // stream still at a frame boundary.
      if (!frame.isDictionary()) continue;
      {
        auto self = weak.lock();
        if (!self || !alive.lock()) return;
        received(self, frame);
      }
      // Released the last hold: the connection is gone (destroyed on this thread), and `raw`
      // with it.
      if (weak.expired()) return;
    }
    // Only an end that this side did not start is reported as a drop.
    auto self = weak.lock();
    if (self && alive.lock() && !self->closing) dropped(self);
  });
  std::lock_guard lock(mutex_);
  connection_ = connection;
  *opened = true;
  return connection;
}

// The common path of all requests. It opens the connection when there is none, so the calling
// thread may block while TCP connects.
void IMManager::send(fnd::Value request, IMSucc succ, IMFail fail) {
  std::string error;
  bool opening = false;
  auto connection = connect(&error, &opening);
  std::shared_ptr<IMConnListener> conn;
  {
    std::lock_guard lock(mutex_);
    conn = connListener_;
  }
  if (!connection) {
    // The connection listener and the request's own fail both hear of it; nothing has been added
    // to pending_ yet.
    ikd::onMain(alive_, [conn, fail, error] {
      if (conn) conn->onConnFailed(kCodeNetwork, error);
      if (fail) fail(kCodeNetwork, error);
    });
    return;
  }
  // Posted before the request is written, and so ahead of any answer to it.
  if (opening && conn) ikd::onMain(alive_, [conn] { conn->onConnSucc(); });
  int64_t seq;
  {
    // The callbacks must be filed before the frame is written, because the ack can reach the
    // reader thread before write returns.
    std::lock_guard lock(mutex_);
    seq = nextSeq_++;
    pending_.push_back({seq, Pending{std::move(succ), std::move(fail)}});
  }
  request.set("seq", seq);
  if (!connection->write(request)) connection->close();
}

void IMManager::received(const std::shared_ptr<Connection>& from, const fnd::Value& frame) {
  const std::string op = frame.stringFor("op");
  std::lock_guard lock(mutex_);
  // A late frame from a replaced or disconnected connection must not touch the current one's
  // requests or listeners.
  if (from != connection_) return;
  if (op == "ack") {
    const int64_t seq = frame.intFor("seq");
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->first != seq) continue;
      // Taken out of the list before its callback is posted, so a second ack with the same number
      // finds nothing and is ignored.
      Pending p = std::move(it->second);
      pending_.erase(it);
      const int code = static_cast<int>(frame.intFor("code"));
      const std::string desc = frame.stringFor("desc");
      ikd::onMain(alive_, [p, code, desc] {
        if (code == 0) {
          if (p.succ) p.succ();
        } else if (p.fail) {
          p.fail(code, desc);
        }
      });
      return;
    }
  } else if (op == "msg") {
    auto message = std::make_shared<IMMessage>();
    const fnd::Value conv = frame["conv"];
    const int64_t type = conv.intFor("type");
    // The range is checked before the cast, so listeners never see a value outside
    // TIMConversationType; such a message is dropped whole.
    if (type < 1 || type > 3) return;
    message->setReceived(static_cast<TIMConversationType>(type), conv.stringFor("peer"), frame.stringFor("sender"));
    for (const fnd::Value& e : frame["elems"].items())
      if (auto elem = ikd::elemFrom(e)) message->addElem(std::move(*elem));
    // The block holds the listener that was set when the message arrived, so replacing it later
    // does not redirect a message already queued.
    auto listener = messageListener_;
    if (listener) ikd::onMain(alive_, [listener, message] { listener->onNewMessage({message}); });
  } else if (op == "forceOffline") {
    auto listener = userStatusListener_;
    if (listener) ikd::onMain(alive_, [listener] { listener->onForceOffline(); });
  }
}

void IMManager::dropped(const std::shared_ptr<Connection>& from) {
  std::vector<std::pair<int64_t, Pending>> failed;
  std::shared_ptr<IMConnListener> conn;
  {
    std::lock_guard lock(mutex_);
    if (from != connection_) return;
    // connection_ stays in place but is marked, which makes the next connect open a new one.
    from->closing = true;
    // Swapping empties pending_ under the lock, so each request taken here is failed once, in the
    // order the requests were filed and after onDisconnect.
    failed.swap(pending_);
    conn = connListener_;
  }
  ikd::onMain(alive_, [failed = std::move(failed), conn] {
    if (conn) conn->onDisconnect(kCodeNetwork, "connection closed");
    for (const auto& [seq, p] : failed)
      if (p.fail) p.fail(kCodeNetwork, "connection closed");
  });
}

// Returns 0 even when no connection can be made; that failure arrives through fail.
int IMManager::login(const IMLoginParam& param, IMSucc succ, IMFail fail) {
  send(fnd::Value::dictionary({{"op", "login"},
                               {"identifier", param.identifier},
                               {"sig", param.userSig},
                               {"appid", param.appidAt3rd},
                               {"acctype", param.accountType}}),
       std::move(succ), std::move(fail));
  return 0;
}

int IMManager::logout(IMSucc succ, IMFail fail) {
  {
    std::lock_guard lock(mutex_);
    // Checked first because send would otherwise open a connection just to log out. Neither
    // callback is called in this case.
    if (!connection_ || connection_->closing) return kCodeNotLoggedIn;
  }
  send(fnd::Value::dictionary({{"op", "logout"}}), std::move(succ), std::move(fail));
  return 0;
}

void IMManager::joinGroup(const std::string& group, const std::string& requestMessage, IMSucc succ, IMFail fail) {
  send(fnd::Value::dictionary({{"op", "join"}, {"group", group}, {"msg", requestMessage}}), std::move(succ), std::move(fail));
}

void IMManager::quitGroup(const std::string& group, IMSucc succ, IMFail fail) {
  send(fnd::Value::dictionary({{"op", "quit"}, {"group", group}}), std::move(succ), std::move(fail));
}

// The conversation keeps a reference to this manager, so it must not be used after the manager is
// gone.
IMConversationPtr IMManager::getConversation(TIMConversationType type, const std::string& peer) {
  return std::make_shared<IMConversation>(*this, type, peer);
}

// Conversations are made anew on each request and not stored, so there is nothing to remove.
bool IMManager::deleteConversation(TIMConversationType, const std::string&) { return true; }

void IMManager::disconnect() {
  std::shared_ptr<Connection> connection;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but destroyed after it: the destructor joins the reader, which may
    // itself be waiting for mutex_ in received. The requests in flight are discarded without
    // calling their callbacks.
    connection.swap(connection_);
    pending_.clear();
  }
  connection.reset();  // closes and joins the reader
}

}  // namespace sdk
