#include "YRKWebSocketClient.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include "Foundation/Dispatch.h"

namespace yrk {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

struct WsUrlParts {
  std::string host;
  std::string port;
  std::string target;
};

// "ws://host[:port]/path?query"; host may be a bracketed IPv6 literal.
bool parseWsUrl(const std::string& url, WsUrlParts& out) {
  constexpr std::string_view scheme = "ws://";
  if (url.compare(0, scheme.size(), scheme) != 0) return false;
  std::string rest = url.substr(scheme.size());
  size_t slash = rest.find_first_of("/?");
  std::string authority = rest.substr(0, slash);
  out.target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (!out.target.empty() && out.target[0] == '?') out.target = "/" + out.target;
  if (authority.empty()) return false;
  if (authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return false;
    out.host = authority.substr(1, close - 1);
    std::string tail = authority.substr(close + 1);
    if (tail.empty()) {
      out.port = "80";
    } else if (tail[0] == ':' && tail.size() > 1) {
      out.port = tail.substr(1);
    } else {
      return false;
    }
  } else {
    size_t colon = authority.rfind(':');
    out.host = authority.substr(0, colon);
    out.port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
  }
  if (out.host.empty() || out.port.empty()) return false;
  for (char c : out.port) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

DLErrorPtr makeError(const std::string& description, int64_t code, int statusCode) {
  fnd::Value info = fnd::Value::dictionary();
  info.set(kNSLocalizedDescriptionKey, description);
  if (statusCode != 0) info.set(kHTTPResponseStatusCodeKey, statusCode);
  return DLError::make(kYRKWebSocketErrorDomain, code, info);
}

}  // namespace

// The network side: all members below are used on the network thread only, except `stopping`.
struct YRKWebSocketClient::Impl : std::enable_shared_from_this<Impl> {
  struct Outgoing {
    enum class Kind { Text, Ping, Close } kind;
    std::string payload;
  };

  net::io_context ioc;
  tcp::resolver resolver{ioc};
  websocket::stream<beast::tcp_stream> ws{ioc};
  websocket::response_type upgradeResponse;
  beast::flat_buffer readBuffer;
  std::deque<Outgoing> outgoing;
  bool writing = false;
  bool closeRequested = false;
  bool finished = false;  // the one final event (failure or close) was handed over
  std::atomic<bool> stopping{false};
  std::thread thread;
  WsUrlParts url;
  std::weak_ptr<YRKWebSocketClient*> owner;

  // Hands `fn` to the main queue; it runs only while the client still exists.
  template <class F>
  void deliver(F fn) {
    if (stopping.load()) return;
    fnd::DispatchQueue::mainQueue().async([owner = owner, fn = std::move(fn)]() mutable {
      auto cell = owner.lock();
      if (!cell || *cell == nullptr) return;
      fn(**cell);
    });
  }

  void deliverFailure(DLErrorPtr error) {
    if (finished) return;
    finished = true;
    deliver([error](YRKWebSocketClient& client) {
      client.state_ = ReadyState::Closed;
      if (auto d = client.delegate_.lock()) d->webSocketDidFailWithError(client, error);
    });
  }

  void deliverClose(int64_t code, std::string reason, bool clean) {
    if (finished) return;
    finished = true;
    deliver([code, reason = std::move(reason), clean](YRKWebSocketClient& client) {
      client.state_ = ReadyState::Closed;
      if (auto d = client.delegate_.lock()) d->webSocketDidCloseWithCodeReasonWasClean(client, code, reason, clean);
    });
  }

  void start() {
    auto self = shared_from_this();
    resolver.async_resolve(url.host, url.port, [self](beast::error_code ec, tcp::resolver::results_type results) {
      self->onResolve(ec, std::move(results));
    });
    thread = std::thread([self] { self->ioc.run(); });
  }

  void onResolve(beast::error_code ec, tcp::resolver::results_type results) {
    if (stopping.load()) return;
    if (ec) return deliverFailure(makeError(ec.message(), ec.value(), 0));
    beast::get_lowest_layer(ws).expires_after(kConnectTimeout);
    auto self = shared_from_this();
    beast::get_lowest_layer(ws).async_connect(results, [self](beast::error_code ec, const tcp::endpoint&) {
      self->onConnect(ec);
    });
  }

  void onConnect(beast::error_code ec) {
    if (stopping.load()) return;
    if (ec) return deliverFailure(makeError(ec.message(), ec.value(), 0));
    beast::get_lowest_layer(ws).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = kHandshakeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    ws.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
      if (kind != websocket::frame_type::pong) return;
      fnd::Bytes bytes(payload.begin(), payload.end());
      deliver([bytes](YRKWebSocketClient& client) {
        if (auto d = client.delegate_.lock()) d->webSocketDidReceivePong(client, bytes);
      });
    });
    std::string hostHeader = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
    hostHeader += ":" + url.port;
    auto self = shared_from_this();
    ws.async_handshake(upgradeResponse, hostHeader, url.target, [self](beast::error_code ec) { self->onHandshake(ec); });
  }

  void onHandshake(beast::error_code ec) {
    if (stopping.load()) return;
    if (ec) {
      int status = static_cast<int>(upgradeResponse.result_int());
      if (status == 101) status = 0;  // upgraded, then failed: no refusal status to report
      std::string text = status != 0 ? "Invalid HTTP upgrade, status " + std::to_string(status) : ec.message();
      return deliverFailure(makeError(text, status != 0 ? status : ec.value(), status));
    }
    deliver([](YRKWebSocketClient& client) {
      if (client.state_ != ReadyState::Connecting) return;  // closed meanwhile
      client.state_ = ReadyState::Open;
      if (auto d = client.delegate_.lock()) d->webSocketDidOpen(client);
    });
    doRead();
  }

  void doRead() {
    auto self = shared_from_this();
    ws.async_read(readBuffer, [self](beast::error_code ec, size_t) { self->onRead(ec); });
  }

  void onRead(beast::error_code ec) {
    if (stopping.load()) return;
    if (ec) {
      if (closeRequested) return;  // the close handler reports
      if (ec == websocket::error::closed) {
        auto reason = ws.reason();
        return deliverClose(reason.code, std::string(reason.reason.data(), reason.reason.size()), true);
      }
      return deliverFailure(makeError(ec.message(), ec.value(), 0));
    }
    fnd::Value message;
    auto data = readBuffer.data();
    const auto* p = static_cast<const char*>(data.data());
    if (ws.got_text()) {
      message = fnd::Value(std::string(p, data.size()));
    } else {
      message = fnd::Value::data(p, data.size());
    }
    readBuffer.consume(readBuffer.size());
    deliver([message](YRKWebSocketClient& client) {
      if (client.state_ != ReadyState::Open) return;
      if (auto d = client.delegate_.lock()) d->webSocketDidReceiveMessage(client, message);
    });
    doRead();
  }

  void enqueue(Outgoing item) {
    if (finished || stopping.load()) return;
    if (item.kind == Outgoing::Kind::Close) closeRequested = true;
    outgoing.push_back(std::move(item));
    if (!writing) writeNext();
  }

  void writeNext() {
    if (outgoing.empty() || finished || stopping.load()) {
      writing = false;
      return;
    }
    writing = true;
    auto self = shared_from_this();
    Outgoing& item = outgoing.front();
    switch (item.kind) {
      case Outgoing::Kind::Text:
        ws.text(true);
        ws.async_write(net::buffer(item.payload), [self](beast::error_code ec, size_t) { self->onWritten(ec); });
        break;
      case Outgoing::Kind::Ping:
        ws.async_ping(websocket::ping_data(item.payload.data(), item.payload.size()),
                      [self](beast::error_code ec) { self->onWritten(ec); });
        break;
      case Outgoing::Kind::Close:
        ws.async_close(websocket::close_code::normal, [self](beast::error_code ec) { self->onClosed(ec); });
        break;
    }
  }

  void onWritten(beast::error_code ec) {
    if (stopping.load()) return;
    outgoing.pop_front();
    if (ec) {
      // The read side reports the broken connection; nothing more goes out.
      outgoing.clear();
      writing = false;
      return;
    }
    writeNext();
  }

  void onClosed(beast::error_code ec) {
    if (stopping.load()) return;
    outgoing.clear();
    writing = false;
    auto reason = ws.reason();
    int64_t code = reason.code != websocket::close_code::none ? static_cast<int64_t>(reason.code)
                                                               : static_cast<int64_t>(websocket::close_code::normal);
    deliverClose(code, std::string(reason.reason.data(), reason.reason.size()), !ec);
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
  }

  // Main thread: cuts the connection and ends the network thread without waiting for timers
  // that are still running (the WebSocket layer keeps its handshake timer after a refusal).
  void shutdown() {
    stopping.store(true);
    if (!thread.joinable()) return;
    net::post(ioc, [this] {
      resolver.cancel();
      beast::get_lowest_layer(ws).close();
    });
    ioc.stop();
    thread.join();
    // Runs what is ready now: the cut (when the stop came first) and the completions it aborts,
    // which release their hold on this object. Timers still waiting go with the context.
    ioc.restart();
    ioc.poll();
  }
};

YRKWebSocketClient::YRKWebSocketClient(std::string url)
    : url_(std::move(url)), self_(std::make_shared<YRKWebSocketClient*>(this)) {}

YRKWebSocketClient::~YRKWebSocketClient() {
  *self_ = nullptr;
  if (impl_) impl_->shutdown();
}

void YRKWebSocketClient::setDelegate(std::weak_ptr<YRKWebSocketClientDelegate> delegate) {
  delegate_ = std::move(delegate);
}

void YRKWebSocketClient::open() {
  if (opened_) return;
  opened_ = true;
  state_ = ReadyState::Connecting;
  impl_ = std::make_shared<Impl>();
  impl_->owner = self_;
  if (!parseWsUrl(url_, impl_->url)) {
    impl_->deliverFailure(makeError("bad URL: " + url_, -1000, 0));
    return;
  }
  impl_->start();
}

void YRKWebSocketClient::close() {
  if (state_ == ReadyState::Closing || state_ == ReadyState::Closed) return;
  if (!impl_ || !impl_->thread.joinable()) {
    state_ = ReadyState::Closed;
    return;
  }
  bool wasOpen = state_ == ReadyState::Open;
  state_ = ReadyState::Closing;
  auto impl = impl_;
  net::post(impl->ioc, [impl, wasOpen] {
    if (wasOpen) {
      impl->enqueue({Impl::Outgoing::Kind::Close, {}});
    } else {
      // Still connecting: give up the attempt.
      impl->closeRequested = true;
      impl->resolver.cancel();
      beast::get_lowest_layer(impl->ws).close();
      impl->deliverClose(static_cast<int64_t>(websocket::close_code::normal), "", false);
    }
  });
}

bool YRKWebSocketClient::send(const std::string& text) {
  if (state_ != ReadyState::Open || !impl_) return false;
  auto impl = impl_;
  net::post(impl->ioc, [impl, text] { impl->enqueue({Impl::Outgoing::Kind::Text, text}); });
  return true;
}

bool YRKWebSocketClient::sendPing(const fnd::Bytes& payload) {
  if (state_ != ReadyState::Open || !impl_ || payload.size() > 125) return false;
  auto impl = impl_;
  std::string bytes(payload.begin(), payload.end());
  net::post(impl->ioc, [impl, bytes] { impl->enqueue({Impl::Outgoing::Kind::Ping, bytes}); });
  return true;
}

}  // namespace yrk
