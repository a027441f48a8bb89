// Fuzz target of the two kits that read a service's stream: the IM kit's frame reader (frames,
// messages, their Base64 custom elements) and the audio/video kit's message reader
// (AVContext's dispatch: JSON answers and events, picture headers and sizes, sound). The target
// plays the service on a loopback socket of its own and sends the input to a kit it made, then
// closes the stream and waits until the kit has seen the end.
// The first input byte: bit 0 picks the kit (0 IM, 1 AV); bit 1 sends the rest as it stands,
// else the target fills in the wire's lengths (imStream, avStream below); bit 2 (AV) turns the
// speaker on, so sound is played.
// The AV service first answers the sign-in and the kit enters a room, so answers, events and
// pictures reach the room's delegate and receivers.
// Besides memory safety it checks that a received message names a conversation kind the kit
// knows and that a picture handed over holds all its planes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "SDK/AVContext.h"
#include "SDK/IMKit.h"

namespace KitWire_fuzz {

void checkAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "KitWire_fuzz: check at line %d failed (errno %d)\n", line, errno);
  std::abort();
}
#define check(ok) checkAt((ok), __LINE__)

constexpr double kPatience = 10;

// The service's listening socket (loopback, a port of its own).
struct Service {
  int fd = -1;
  int port = 0;
  Service() {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    check(fd >= 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    check(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 8) == 0);
    socklen_t len = sizeof a;
    check(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0);
    port = ntohs(a.sin_port);
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port); }
};

Service& service() {
  static Service* s = new Service;
  return *s;
}

bool readAll(int fd, uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t r = ::recv(fd, p, n, 0);
    if (r < 0 && errno == EINTR) continue;  // libFuzzer's timer
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

void writeAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;  // the kit may have given up on the stream already
    done += static_cast<size_t>(w);
  }
}

// One length-prefixed message from the kit (both kits' requests are framed alike); false when
// the kit closed the connection first.
bool readMessage(int fd, std::vector<uint8_t>& body) {
  uint8_t head[4];
  if (!readAll(fd, head, 4)) return false;
  const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
  check(n < (1u << 20));
  body.resize(n);
  return readAll(fd, body.data(), n);
}

// The kit's connection, its first message read into `first`; -1 when the kit gave up before
// (its connect was cut short by libFuzzer's timer signal, say: the kit reports a network
// failure, and a connection it abandoned is closed here and passed over).
int acceptKit(const std::function<bool()>& gaveUp, std::vector<uint8_t>& first) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{service().fd, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
      const int fd = ::accept4(service().fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) {
        if (readMessage(fd, first)) return fd;
        ::close(fd);
        continue;
      }
    }
    if (fnd::RunLoop::main().runUntil(gaveUp, 0.001)) return -1;
  }
  return -1;
}

void appendFramed(std::vector<uint8_t>& out, const uint8_t* p, size_t n) {
  out.push_back(uint8_t(n >> 24));
  out.push_back(uint8_t(n >> 16));
  out.push_back(uint8_t(n >> 8));
  out.push_back(uint8_t(n));
  out.insert(out.end(), p, p + n);
}

// The IM stream: the rest split at NUL bytes, each piece one frame.
std::vector<uint8_t> imStream(bool raw, const uint8_t* data, size_t size) {
  if (raw) return std::vector<uint8_t>(data, data + size);
  std::vector<uint8_t> out;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0) continue;
    appendFramed(out, data + start, i - start);
    start = i + 1;
  }
  return out;
}

// The AV stream: records of a kind byte, then for 'J' the JSON up to a NUL byte; for any other
// kind the header up to a NUL byte, a 2-byte big-endian payload length and the payload (what is
// left when shorter). Each record becomes one message with its lengths filled in.
std::vector<uint8_t> avStream(bool raw, const uint8_t* data, size_t size) {
  if (raw) return std::vector<uint8_t>(data, data + size);
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < size) {
    const uint8_t kind = data[i++];
    size_t end = i;
    while (end < size && data[end] != 0) ++end;
    std::vector<uint8_t> message{kind};
    if (kind == 'J') {
      message.insert(message.end(), data + i, data + end);
      i = end + 1;
    } else {
      const size_t h = end - i;
      message.push_back(uint8_t(h >> 24));
      message.push_back(uint8_t(h >> 16));
      message.push_back(uint8_t(h >> 8));
      message.push_back(uint8_t(h));
      message.insert(message.end(), data + i, data + end);
      i = end + 1;
      size_t p = 0;
      if (i + 2 <= size) {
        p = (size_t(data[i]) << 8) | data[i + 1];
        i += 2;
      } else {
        i = size;
      }
      p = std::min(p, i < size ? size - i : size_t(0));
      message.insert(message.end(), data + i, data + i + p);
      i += p;
    }
    appendFramed(out, message.data(), message.size());
  }
  return out;
}

bool waitUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, kPatience); }

// Whether the kit closed its end (what it sent in between is dropped).
bool closedByKit(int fd) {
  uint8_t sink[4096];
  const ssize_t r = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
  return r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// ---- IM ----

struct ImListener : sdk::IMMessageListener, sdk::IMConnListener {
  void onNewMessage(const std::vector<sdk::IMMessagePtr>& messages) override {
    for (const auto& m : messages) {
      const int type = static_cast<int>(m->conversationType());
      check(type >= 1 && type <= 3);
      for (const sdk::IMElem& e : m->elems()) check(e.kind != sdk::IMElem::Kind::Text || e.data.empty());
    }
  }
  void onDisconnect(int code, const std::string&) override {
    check(code == sdk::IMManager::kCodeNetwork);
    ended = true;
  }
  bool ended = false;
};

void im(bool raw, const uint8_t* data, size_t size) {
  auto listener = std::make_shared<ImListener>();
  auto kit = std::make_unique<sdk::IMManager>();
  kit->setMessageListener(listener);
  kit->setConnListener(listener);
  kit->setServer(service().address());
  sdk::IMLoginParam param;
  param.identifier = "$viewer";
  param.userSig = "sig";
  bool failed = false;
  kit->login(param, nullptr, [&](int, const std::string&) { failed = true; });
  std::vector<uint8_t> login;
  const int fd = acceptKit([&] { return failed; }, login);
  if (fd < 0) return;
  writeAll(fd, imStream(raw, data, size));
  ::shutdown(fd, SHUT_WR);
  check(waitUntil([&] { return listener->ended; }));
  kit.reset();
  ::close(fd);
  // What the kit left for the main queue finds it gone.
  check(fnd::RunLoop::main().runUntilIdle(kPatience));
}

// ---- AV ----

struct AvReceiver : sdk::AVFrameReceiver, sdk::AVRoomDelegate {
  void onFrameReceive(const sdk::AVVideoFrame& frame) override {
    const int64_t w = frame.frameDesc.width, h = frame.frameDesc.height;
    check(w > 0 && h > 0 && w <= 8192 && h <= 8192);
    check(frame.data != nullptr && frame.dataSize >= size_t(w * h + 2 * (w / 2) * (h / 2)));
    // The planes are there to be read.
    volatile uint8_t last = frame.data[frame.dataSize - 1];
    (void)last;
  }
};

void av(bool raw, bool speaker, const uint8_t* data, size_t size) {
  AvReceiver receiver;
  auto context = sdk::AVContext::create({"1", "1", "viewer", "7", "sig-viewer", service().address()});
  context->setRemoteVideoDelegate(&receiver);
  context->setScreenVideoDelegate(&receiver);
  context->setLocalVideoDelegate(&receiver);
  std::optional<int> started;
  check(context->startContext([&](int code) { started = code; }) == sdk::kAVOk);
  std::vector<uint8_t> start;
  const int fd = acceptKit([&] { return started.has_value(); }, start);
  if (fd < 0) {
    context->destroy();
    return;
  }
  check(!start.empty() && start[0] == 'J');
  const fnd::Value request = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(start.data()) + 1, start.size() - 1));
  const std::string answer =
      "J" + fnd::json::write(fnd::Value::dictionary({{"op", "start"}, {"seq", request.intFor("seq")}, {"code", 0}}));
  std::vector<uint8_t> first;
  appendFramed(first, reinterpret_cast<const uint8_t*>(answer.data()), answer.size());
  writeAll(fd, first);
  check(waitUntil([&] { return started.has_value(); }));
  // The kit's reader ends the connection when libFuzzer's timer signal cuts a read short; the
  // input then meets a closed stream.
  sdk::AVRoomParam room;
  room.roomId = 100001;
  if (*started == sdk::kAVOk && context->enterRoom(room, &receiver) == sdk::kAVOk && speaker)
    check(context->audioCtrl()->enableSpeaker(true));
  writeAll(fd, avStream(raw, data, size));
  ::shutdown(fd, SHUT_WR);
  check(waitUntil([&] { return closedByKit(fd); }));
  context->destroy();
  context.reset();
  ::close(fd);
  check(fnd::RunLoop::main().runUntilIdle(kPatience));
}

}  // namespace KitWire_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace KitWire_fuzz;
  if (size == 0) return 0;
  const uint8_t form = data[0];
  if (form & 1) av((form & 2) != 0, (form & 4) != 0, data + 1, size - 1);
  else im((form & 2) != 0, data + 1, size - 1);
  return 0;
}
