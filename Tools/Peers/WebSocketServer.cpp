#include "WebSocketServer.h"

#include <chrono>
#include <deque>
#include <future>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include "HttpServer.h"
#include "PeerCrypto.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/Url.h"

namespace quillon::peers {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr const char* kRequiredKeys[] = {"token",    "username", "firstchannelid", "platform",
                                         "appversion", "deviceid", "latestchannelid"};
constexpr double kTokenLifetime = 86400.0;

void splitTarget(std::string_view target, std::string& path, std::map<std::string, std::string>& query) {
  size_t q = target.find('?');
  path = std::string(target.substr(0, q));
  if (q == std::string_view::npos) return;
  for (const auto& item : fnd::parseQueryItems(target.substr(q + 1))) {
    query[item.name] = item.value.value_or("");
  }
}

}  // namespace

std::string WebSocketServer::Command::qid() const {
  auto it = query.find("qid");
  return it == query.end() ? std::string() : it->second;
}

struct WebSocketServer::Impl : std::enable_shared_from_this<WebSocketServer::Impl> {
  struct Session : std::enable_shared_from_this<Session> {
    Session(Impl& server, tcp::socket socket, size_t id) : server(server), ws(std::move(socket)), id(id) {}

    Impl& server;
    websocket::stream<beast::tcp_stream> ws;
    size_t id;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    std::shared_ptr<http::response<http::string_body>> refusal;
    std::deque<std::string> outgoing;
    bool writing = false;
    bool open = false;
    bool frozen = false;

    void run() {
      auto self = shared_from_this();
      http::async_read(ws.next_layer(), buffer, request, [self](beast::error_code ec, size_t) { self->onRequest(ec); });
    }

    void onRequest(beast::error_code ec) {
      if (ec) return;
      Handshake record;
      record.target = std::string(request.target());
      std::string path;
      splitTarget(record.target, path, record.query);
      int status = 101;
      if (path != "/ws" || !websocket::is_upgrade(request)) {
        status = 404;
      } else {
        for (const char* key : kRequiredKeys) {
          if (!record.query.count(key)) status = 400;
        }
        if (status == 101 && (server.refuseAll() || !server.tokenValid(record.query["token"]))) status = 401;
      }
      record.status = status;
      server.recordHandshake(record);
      if (status != 101) return refuse(status);
      ws.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
        if (kind == websocket::frame_type::ping) server.recordPing(std::string(payload));
      });
      auto self = shared_from_this();
      ws.async_accept(request, [self](beast::error_code ec) {
        if (ec) return;
        self->open = true;
        self->doRead();
        self->writeNext();
      });
    }

    void refuse(int status) {
      refusal = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(status), request.version());
      refusal->set(http::field::content_type, "text/plain");
      refusal->body() = status == 401 ? "token refused" : "bad request";
      refusal->keep_alive(false);
      refusal->prepare_payload();
      auto self = shared_from_this();
      http::async_write(ws.next_layer(), *refusal, [self](beast::error_code, size_t) {
        beast::error_code ignored;
        self->ws.next_layer().socket().shutdown(tcp::socket::shutdown_send, ignored);
        self->ws.next_layer().close();
      });
    }

    void doRead() {
      auto self = shared_from_this();
      ws.async_read(buffer, [self](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
      if (ec || frozen) {
        if (!frozen) open = false;
        return;
      }
      std::string text = beast::buffers_to_string(buffer.data());
      buffer.consume(buffer.size());
      Command command;
      command.connection = id;
      command.text = text;
      splitTarget(text, command.path, command.query);
      for (auto& answer : server.commandReceived(command)) send(std::move(answer));
      doRead();
    }

    void send(std::string text) {
      if (!open || frozen) return;
      outgoing.push_back(std::move(text));
      if (!writing) writeNext();
    }

    void writeNext() {
      if (outgoing.empty() || !open || frozen) {
        writing = false;
        return;
      }
      writing = true;
      ws.text(true);
      auto self = shared_from_this();
      ws.async_write(net::buffer(outgoing.front()), [self](beast::error_code ec, size_t) {
        self->outgoing.pop_front();
        if (ec) {
          self->writing = false;
          return;
        }
        self->writeNext();
      });
    }

    void freeze() {
      if (!open) return;
      frozen = true;
      // Nothing is pending on a frozen session any more: the server holds it so that its socket
      // stays open.
      server.frozenSessions.push_back(shared_from_this());
      ws.next_layer().cancel();
    }

    void closeWith(uint16_t code, const std::string& reason) {
      if (!open || frozen) return;
      open = false;
      auto self = shared_from_this();
      websocket::close_reason why;
      why.code = code;
      why.reason = reason.substr(0, 120);
      ws.async_close(why, [self](beast::error_code) {});
    }

    void cut() {
      open = false;
      frozen = true;
      ws.next_layer().close();
    }
  };

  net::io_context ioc;
  std::optional<net::executor_work_guard<net::io_context::executor_type>> guard;
  tcp::acceptor acceptor{ioc};
  net::steady_timer retry{ioc};
  AcceptBackOff backOff;  // network thread only
  std::thread thread;
  // Network thread only: every session not yet ended (also those still in the upgrade).
  std::vector<std::weak_ptr<Session>> live;
  std::vector<std::shared_ptr<Session>> frozenSessions;
  size_t nextId = 0;

  mutable std::mutex mutex;
  std::string appId, signingKey, keyId;
  bool refuse = false;
  std::map<std::string, Answerer> answerers;
  std::vector<Handshake> handshakes;
  std::vector<Command> commands;
  std::vector<std::string> pings;
  mutable std::condition_variable pinged;

  bool refuseAll() const {
    std::lock_guard<std::mutex> lock(mutex);
    return refuse;
  }

  std::string sign(int64_t expiry) const {
    std::string expiryText = std::to_string(expiry);
    std::string message = appId + "_" + expiryText + "_" + signingKey;
    auto mac = crypto::hmac(crypto::Digest::Sha1, crypto::bytesOf(signingKey), crypto::bytesOf(message));
    return keyId + ":" + expiryText + ":" + crypto::hex(mac);
  }

  bool tokenValid(const std::string& token) const {
    size_t a = token.find(':');
    size_t b = a == std::string::npos ? a : token.find(':', a + 1);
    if (b == std::string::npos) return false;
    std::string expiryText = token.substr(a + 1, b - a - 1);
    if (expiryText.empty() || expiryText.size() > 18) return false;
    for (char c : expiryText) {
      if (c < '0' || c > '9') return false;
    }
    int64_t expiry = std::stoll(expiryText);
    double now = fnd::Clock::wall();
    if (expiry <= now || expiry > now + kTokenLifetime + 1) return false;
    std::lock_guard<std::mutex> lock(mutex);
    return !signingKey.empty() && token == sign(expiry);
  }

  void recordHandshake(Handshake record) {
    std::lock_guard<std::mutex> lock(mutex);
    handshakes.push_back(std::move(record));
  }

  void recordPing(std::string payload) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      pings.push_back(std::move(payload));
    }
    pinged.notify_all();
  }

  std::vector<std::string> commandReceived(const Command& command) {
    Answerer answerer;
    {
      std::lock_guard<std::mutex> lock(mutex);
      commands.push_back(command);
      auto it = answerers.find(command.path);
      if (it != answerers.end()) answerer = it->second;
    }
    return answerer ? answerer(command) : std::vector<std::string>{};
  }

  void doAccept() {
    auto self = shared_from_this();
    acceptor.async_accept([self](beast::error_code ec, tcp::socket socket) {
      if (ec == net::error::operation_aborted || !self->acceptor.is_open()) return;
      if (ec) {
        // Out of descriptors (or another failure): the service tries again after a while rather
        // than giving up accepting for good.
        self->retry.expires_after(std::chrono::milliseconds(self->backOff.next()));
        self->retry.async_wait([self](beast::error_code e) {
          if (!e) self->doAccept();
        });
        return;
      }
      self->backOff.reset();
      auto session = std::make_shared<Session>(*self, std::move(socket), ++self->nextId);
      self->live.push_back(session);
      session->run();
      self->doAccept();
    });
  }

  template <class F>
  void forEachLive(F f) {
    std::vector<std::weak_ptr<Session>> kept;
    for (auto& w : live) {
      if (auto s = w.lock()) {
        f(*s);
        kept.push_back(s);
      }
    }
    live.swap(kept);
  }

  // Runs `f` on the network thread and waits for it.
  template <class F>
  void onNetworkThread(F f) {
    if (!thread.joinable()) return;
    std::promise<void> done;
    auto future = done.get_future();
    net::post(ioc, [&] {
      f();
      done.set_value();
    });
    future.wait();
  }
};

WebSocketServer::WebSocketServer() : impl_(std::make_shared<Impl>()) {}

WebSocketServer::~WebSocketServer() { stop(); }

void WebSocketServer::setTokenSecret(std::string appId, std::string signingKey, std::string keyId) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->appId = std::move(appId);
  impl_->signingKey = std::move(signingKey);
  impl_->keyId = std::move(keyId);
}

std::string WebSocketServer::signToken(int64_t expiry) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->sign(expiry);
}

bool WebSocketServer::start(uint16_t port) {
  if (impl_->thread.joinable()) return false;
  beast::error_code ec;
  tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
  impl_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl_->acceptor.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    beast::error_code ignored;
    impl_->acceptor.close(ignored);
    return false;
  }
  port_ = impl_->acceptor.local_endpoint().port();
  impl_->guard.emplace(net::make_work_guard(impl_->ioc));
  impl_->doAccept();
  auto impl = impl_;
  impl_->thread = std::thread([impl] { impl->ioc.run(); });
  return true;
}

void WebSocketServer::stop() {
  auto& impl = *impl_;
  if (!impl.thread.joinable()) return;
  net::post(impl.ioc, [&impl] {
    beast::error_code ignored;
    impl.acceptor.close(ignored);
    impl.retry.cancel();
    impl.forEachLive([](Impl::Session& s) { s.cut(); });
    impl.live.clear();
    impl.frozenSessions.clear();
  });
  impl.guard.reset();
  impl.thread.join();
}

void WebSocketServer::setAnswerer(const std::string& path, Answerer answerer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->answerers[path] = std::move(answerer);
}

std::string WebSocketServer::envelope(const std::string& qid, int64_t err, const fnd::Value& data, int64_t counter) {
  fnd::Value dict = fnd::Value::dictionary();
  dict.set("Qid", qid);
  dict.set("Err", err);
  dict.set("Counter", counter);
  dict.set("Data", data);
  return fnd::json::write(dict);
}

void WebSocketServer::setRefuseAll(bool refuse) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->refuse = refuse;
}

void WebSocketServer::freezeConnections() {
  impl_->onNetworkThread([this] { impl_->forEachLive([](Impl::Session& s) { s.freeze(); }); });
}

void WebSocketServer::closeConnections(uint16_t code, const std::string& reason) {
  impl_->onNetworkThread([&] { impl_->forEachLive([&](Impl::Session& s) { s.closeWith(code, reason); }); });
}

void WebSocketServer::pushToAll(const std::string& text) {
  impl_->onNetworkThread([&] { impl_->forEachLive([&](Impl::Session& s) { s.send(text); }); });
}

std::vector<WebSocketServer::Handshake> WebSocketServer::handshakes() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->handshakes;
}

std::vector<WebSocketServer::Command> WebSocketServer::commands() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->commands;
}

std::vector<std::string> WebSocketServer::pings() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->pings;
}

bool WebSocketServer::waitForPings(size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  return impl_->pinged.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                [&] { return impl_->pings.size() >= count; });
}

size_t WebSocketServer::acceptedCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t n = 0;
  for (const auto& h : impl_->handshakes) n += h.status == 101 ? 1 : 0;
  return n;
}

size_t WebSocketServer::openCount() const {
  size_t n = 0;
  const_cast<Impl&>(*impl_).onNetworkThread([&] {
    impl_->forEachLive([&](Impl::Session& s) { n += (s.open && !s.frozen) ? 1 : 0; });
  });
  return n;
}

}  // namespace quillon::peers
