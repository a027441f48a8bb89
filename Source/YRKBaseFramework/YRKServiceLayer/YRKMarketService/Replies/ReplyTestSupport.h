#pragma once
// Support of the market reply tests and fuzz targets: a body writer for hand-made fixtures, the
// packet framer, a peer (a loopback MarketServer serving the simulated exchange, reached through
// the real market channel) and the fuzz driver that turns an input into a reply packet.
//
// No GoogleTest here: the fuzz targets include this header too. A test fixture derives from
// ::testing::Test and from ReplyPeer, installs the exchange's handlers on `server` with
// clock(), then calls connect() in SetUp and disconnect() in TearDown.

#include "DLCommonFunc.h"
#include "MarketChannelTestSupport.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "YRKMarketDataManagement.h"

#include "Foundation/Value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk::test {

// Little-endian body writer for fixtures; every field as the market codec writes it.
struct W {
  fnd::Bytes b;
  W& i8(int64_t v) { b.push_back(static_cast<uint8_t>(v)); return *this; }
  W& i16(int64_t v) { DLCommonFunc::writeShort(b, static_cast<int16_t>(v)); return *this; }
  // Three bytes, low first (the signed 24-bit points of the minute lines).
  W& i24(int64_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 3; ++k) b.push_back(static_cast<uint8_t>(u >> (8 * k)));
    return *this;
  }
  W& i32(int64_t v) { DLCommonFunc::writeIntNum(b, static_cast<int32_t>(v)); return *this; }
  W& u64(uint64_t v) { DLCommonFunc::writeUnsignedLongLong(b, v); return *this; }
  W& str(const std::string& s) { DLCommonFunc::writeString(b, s); return *this; }
  W& raw(std::initializer_list<uint8_t> bytes) { b.insert(b.end(), bytes); return *this; }
  W& put(int width, int64_t v) { return width == 1 ? i8(v) : width == 2 ? i16(v) : i32(v); }
  // `count` 32-bit values: first, first + 1, ...
  W& run(int count, int32_t first) {
    for (int i = 0; i < count; ++i) i32(first + i);
    return *this;
  }
  // Marks the end of a record: the body length at which it is whole.
  W& end(std::vector<size_t>& ends) { ends.push_back(b.size()); return *this; }
};

// One reply packet: the 7-byte header (9 bytes with `longHeader`, which sets attrs bit 0x08),
// then the body.
inline fnd::Bytes packet(int16_t type, const fnd::Bytes& body, uint16_t attrs = 0, bool longHeader = false) {
  return quillon::peers::frameMarketPacket(0x21, type, attrs, body, longHeader);
}

// The first security of `kind` in the exchange's universe; empty when it has none.
inline std::string firstSecurity(const quillon::peers::SimExchange& exchange, int kind) {
  for (const auto& sec : exchange.securities())
    if (static_cast<int>(sec.kind) == kind) return sec.code;
  return {};
}

// A loopback MarketServer with the simulated exchange, and the market channel connected to it.
class ReplyPeer {
 public:
  // What the exchange's handlers take as "now": the peer's `at`, read on the server's thread.
  std::function<int64_t()> clock() {
    return [this] { return at.load(); };
  }

  // Starts the server (its handlers installed) and connects a new channel; false when the
  // server does not start or the channel does not connect.
  bool connect(std::string objectId) {
    objectId_ = std::move(objectId);
    if (!server.start()) return false;
    channel = YRKMarketDataManagement::create();
    replies = std::make_shared<ChannelReplyCollector>();
    channel->setDelegate(replies);
    channel->setMarketServerInfo(fnd::Value::array({server.serverEntry()}));
    return replies->waitConnected();
  }
  void disconnect() {
    channel.reset();
    server.stop();
  }

  // Sends `request` through the channel; its "RspData" ("RspMetaData", "responseFlag") when
  // `waitAnswer`, else nothing.
  fnd::Value send(const fnd::Value& request, bool waitAnswer = true) {
    const std::string funcId = objectId_ + "-" + std::to_string(++sent_);
    channel->sendRequestBySocket(fnd::Value::dictionary({{"ComponentID", ""},
                                                         {"ObjectID", objectId_},
                                                         {"FuncID", funcId},
                                                         {"DataSource", "YRKMarket"},
                                                         {"ReqData", request},
                                                         {"RspData", fnd::Value::dictionary()}}));
    return waitAnswer ? replies->waitResponse(funcId) : fnd::Value();
  }
  // The parsed reply to `request`; empty when none came or it is not an R.
  template <class R>
  std::shared_ptr<R> ask(const fnd::Value& request) {
    return send(request)["RspMetaData"].template objectAs<R>();
  }

  std::shared_ptr<const quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::MarketServer server;
  std::shared_ptr<YRKMarketDataManagement> channel;
  std::shared_ptr<ChannelReplyCollector> replies;
  std::atomic<int64_t> at{0};

 private:
  std::string objectId_;
  int sent_ = 0;
};

}  // namespace yrk::test

namespace yrk::fuzz {

// A broken invariant stops the fuzzer with the input that broke it, naming the check.
inline void check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed at %s:%d\n", file, line);
  std::abort();
}

struct ReplyInput {
  fnd::Bytes packet;
  uint32_t headerLen = 0;
};

// The reply packet of type `type` a fuzz input stands for. bytes[0] is the target's (it picks
// the class); bytes[1] is the form: bit 0 the 9-byte header; bit 1 `rawAttrs` in the header of
// random data; bit 2 a mutated valid packet (`valid(longHeader)`) instead of random data, the
// rest of the input being pairs of offset and byte written over it, and bit 3 also cuts its end.
// Otherwise the rest of the input is the body. None when the input is shorter than two bytes or
// the packet's header cannot be read.
inline std::optional<ReplyInput> replyInput(const uint8_t* bytes, size_t size, int16_t type,
                                            const std::function<fnd::Bytes(bool longHeader)>& valid,
                                            uint16_t rawAttrs = 0) {
  if (size < 2) return std::nullopt;
  const bool longHeader = (bytes[1] & 1) != 0;
  ReplyInput in;
  if ((bytes[1] & 4) != 0 && valid) {
    in.packet = valid(longHeader);
    for (size_t i = 2; i + 1 < size; i += 2) in.packet[bytes[i] * 7u % in.packet.size()] = bytes[i + 1];
    if ((bytes[1] & 8) != 0 && size > 2) {
      const size_t cut = bytes[2] % in.packet.size();
      in.packet.erase(in.packet.end() - static_cast<std::ptrdiff_t>(cut), in.packet.end());
    }
  } else {
    const uint16_t attrs = (bytes[1] & 2) != 0 ? rawAttrs : 0;
    in.packet = test::packet(type, fnd::Bytes(bytes + 2, bytes + size), attrs, longHeader);
  }
  const int32_t headerLen = DLCommonFunc::getPackageHeaderLengthByData(in.packet);
  if (headerLen <= 0) return std::nullopt;
  in.headerLen = static_cast<uint32_t>(headerLen);
  return in;
}

}  // namespace yrk::fuzz
