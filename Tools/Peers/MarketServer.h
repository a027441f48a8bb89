#pragma once
// MarketServer: a loopback market server for tests and local runs.
//
// It speaks the market packet protocol over TCP: every packet is a header (tag 1 byte, data type
// 2 bytes, attrs 2 bytes, body length 2 bytes, or 4 bytes when attrs bit 0x08 is set) and a body,
// all little-endian. Each request packet is answered by the handler of its data type, in the
// order the packets arrived, with the request's tag; a group request (several packets with one
// tag in one write) is thus answered item by item in order. A connection whose first bytes are
// "POST " is served as HTTP instead: the body holds request packets, the answer body the reply
// packets (the HTTP variant of the market channel).
//
// Built-in handlers answer the server, code-table and system packets with the fixed contents of
// MarketFixtures (so tests can check every parsed value): 1000 dispatch, 1003 broker list, 2947
// prompt texts, 2954 interface text, 2956 code list (zlib-packed when the request asks with attrs
// 0x04), 2957 information-mine time, 2965 rise/fall counts, 2986 session id. Heartbeats (2925, and
// 2963 without body) are counted and not answered unless setAnswerServerTime(true), which makes
// 2963 answer the server time. Types without a handler are counted and not answered; tests and
// later features add handlers with setHandler.
//
// Fault switches: cut the connections, stop answering, answer garbage, split every answer over
// many writes, join several answers into one write, close the connection on the next request.
// Counters record what arrived, per data type, with every packet kept for inspection.
//
// Thread-safe: handlers run on the connection threads; every other call may come from any thread.

#include "HttpServer.h"
#include "KeptRecords.h"

#include "Foundation/Value.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillon::peers {

// One market packet as the server sees it.
struct MarketPacket {
  uint8_t tag = 0;
  int16_t type = 0;
  uint16_t attrs = 0;
  fnd::Bytes body;
  // The market connection it arrived on (1, 2, ... in accept order); 0 for none (the HTTP
  // variant, or a packet made by hand).
  uint64_t connection = 0;
};

// One reply packet. Type and tag default to the request's.
struct MarketReply {
  MarketReply() = default;
  explicit MarketReply(fnd::Bytes replyBody, uint16_t replyAttrs = 0) : body(std::move(replyBody)), attrs(replyAttrs) {}

  fnd::Bytes body;
  uint16_t attrs = 0;
  std::optional<int16_t> type;
  std::optional<uint8_t> tag;
  // A 9-byte header with a 4-byte length (attrs bit 0x08 is then set).
  bool longHeader = false;
};

// Frames one packet: header (7 bytes, or 9 with `longHeader`, which sets attrs bit 0x08), body.
fnd::Bytes frameMarketPacket(uint8_t tag, int16_t type, uint16_t attrs, const fnd::Bytes& body,
                             bool longHeader = false);
// Cuts the whole packets at the front of `buffer` (removing them); a partial packet stays.
// None when the front of the buffer cannot be a packet (a length beyond `maxBody`).
std::optional<std::vector<MarketPacket>> cutMarketPackets(fnd::Bytes& buffer, size_t maxBody = size_t(16) << 20);

// The contents the built-in handlers send.
struct MarketFixtures {
  // 1003
  static constexpr int16_t kBrokerCrc = 5;
  // 2947: ids as sent on the wire (300 is kept as 44 by the reader).
  static constexpr int16_t kPromptId1 = 1;
  static constexpr int16_t kPromptId2 = 300;
  static constexpr const char* kPromptText1 = "请注意交易风险";
  static constexpr const char* kPromptText2 = "行情数据仅供参考";
  // 2954
  static constexpr int16_t kUITextCrc = 9;
  static constexpr const char* kUIText = "风险揭示：市场有风险，投资需谨慎。";
  // 2956: version of the list of every market; rows code, name, pinyin initials.
  static constexpr int32_t kCodeListVersion = 20250102;
  static std::vector<std::vector<std::string>> codeList(int16_t marketCode);
  // 2957
  static constexpr int32_t kInfoMineTime = 93015;
  // 2963
  static constexpr int16_t kYear = 2025;
  static constexpr int8_t kMonth = 1, kDay = 2, kHour = 9, kMinute = 30, kSecond = 15;
  // 2965
  static std::vector<int8_t> riseFallCounts() { return {3, -2, 0, 5, -7}; }
  // 2986
  static constexpr int32_t kInfoCode = 1;
  static constexpr uint64_t kSessionId = 0x1122334455667788ull;

  // Reply bodies of the built-in handlers.
  static fnd::Bytes brokerListBody();
  static fnd::Bytes promptTextBody();
  static fnd::Bytes uiTextBody();
  // The code list reply body for a market, packed with zlib when `compressed`.
  static fnd::Bytes codeListBody(int16_t marketCode, bool compressed);
  // The same layout over given rows (code, name, initials) and version.
  static fnd::Bytes codeListBody(const std::vector<std::vector<std::string>>& rows, int32_t version, bool compressed);
  static fnd::Bytes infoMineTimeBody();
  static fnd::Bytes serverTimeBody();
  static fnd::Bytes riseFallBody();
  static fnd::Bytes sessionBody();
};

class MarketServer {
 public:
  // Answers one request packet with zero or more reply packets.
  using Handler = std::function<std::vector<MarketReply>(const MarketPacket& request)>;

  MarketServer();
  ~MarketServer();
  MarketServer(const MarketServer&) = delete;
  MarketServer& operator=(const MarketServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }
  // "127.0.0.1:<port>".
  std::string address() const;
  // {"host": "127.0.0.1", "port": port}, the server entry the market channel takes.
  fnd::Value serverEntry() const;

  // ---- handlers ----
  void setHandler(int16_t type, Handler handler);
  void removeHandler(int16_t type);
  // Answers `type` with an empty packet (header only).
  void setEmptyAnswer(int16_t type);
  // 2963 answers the server time (off: 2963 is a heartbeat and gets no answer).
  void setAnswerServerTime(bool answer);
  // The market servers the built-in 1000 handler lists (default: this server).
  void setDispatchMarketServers(std::vector<std::string> servers);

  // ---- pushes ----
  // Sends a push packet (attrs 0x20 added unless type is 2907 and `markAsPush` is false) to every
  // live TCP connection; answers the number of connections written to.
  size_t push(int16_t type, const fnd::Bytes& body, bool markAsPush = true, uint8_t tag = 0);
  // The same to the one live TCP connection `connection` (MarketPacket::connection); answers 1
  // when it was written to, 0 when that connection has ended (or never was one).
  size_t pushTo(uint64_t connection, int16_t type, const fnd::Bytes& body, bool markAsPush = true, uint8_t tag = 0);

  // ---- fault switches ----
  // Cuts every live connection now.
  void closeConnections();
  // Cuts the connection instead of answering the next request that arrives.
  void setCloseOnNextRequest(bool close);
  // Requests are received and counted but never answered.
  void setStopAnswering(bool stop);
  // Every answer is replaced by these bytes (a broken header and junk by default).
  void setAnswerGarbage(bool garbage);
  void setGarbageBytes(fnd::Bytes bytes);
  // Every answer is written in pieces of `pieceSize` bytes with a pause between (0: off).
  void setSplitWrites(size_t pieceSize, double pauseSeconds = 0.002);
  // Answers are held until `count` of them are pending on a connection and then written in one
  // write (0 or 1: off). flushJoined() writes what is pending.
  void setJoinWrites(size_t count);
  void flushJoined();

  // ---- counters ----
  size_t receivedCount(int16_t type) const;
  size_t receivedTotal() const;
  // Heartbeats: 2925 packets and 2963 packets without body.
  size_t heartbeatCount() const;
  // The newest packets, oldest first (KeptRecords' bounds).
  std::vector<MarketPacket> receivedPackets() const;
  // Waits (real time) until `count` packets of `type` arrived; false on time-out.
  bool waitForReceived(int16_t type, size_t count, double timeoutSeconds) const;
  // Connections accepted since start.
  size_t connectionCount() const { return listener_.acceptedCount(); }
  // Open market (not HTTP) connections: the ones pushes go to. A connection counts from its
  // accept until it turns out to be HTTP or ends.
  size_t tcpConnectionCount() const;
  bool hasTcpConnection(uint64_t connection) const;
  bool waitForTcpConnections(size_t count, double timeoutSeconds) const;
  // Waits (real time) until at most `count` are open, as connections end; false on time-out.
  bool waitForTcpConnectionsAtMost(size_t count, double timeoutSeconds) const;
  size_t liveConnectionCount() const { return listener_.liveCount(); }

  // ---- logins ----
  // The user a service has logged in on a market connection, kept while the connection lasts
  // (a later login on it replaces it); empty for none or for a connection that has ended.
  void setConnectionLogin(uint64_t connection, std::string user);
  std::string connectionLogin(uint64_t connection) const;
  size_t httpRequestCount() const { return httpRequests_.load(); }
  void resetCounters();

 private:
  struct Connection;
  void serve(int fd);
  void serveTcp(const std::shared_ptr<Connection>& connection, fnd::Bytes buffer);
  // Answers of one request, after the switches; true when the connection should be cut.
  bool answer(const MarketPacket& request, std::vector<fnd::Bytes>& out);
  void record(const MarketPacket& packet);
  void send(const std::shared_ptr<Connection>& connection, std::vector<fnd::Bytes> packets);
  void writePackets(Connection& connection, const std::vector<fnd::Bytes>& packets);
  HttpResponse serveHttp(const HttpRequest& request);
  void installBuiltInHandlers();

  LoopbackListener listener_;
  mutable std::mutex mutex_;
  mutable std::condition_variable receivedCv_;
  std::map<int16_t, Handler> handlers_;
  std::vector<std::string> dispatchMarketServers_;
  bool answerServerTime_ = false;
  bool closeOnNextRequest_ = false;
  bool stopAnswering_ = false;
  bool answerGarbage_ = false;
  fnd::Bytes garbage_;
  size_t splitPieceSize_ = 0;
  double splitPause_ = 0.002;
  size_t joinCount_ = 0;
  std::map<int16_t, size_t> received_;
  size_t receivedTotal_ = 0;
  size_t heartbeats_ = 0;
  KeptRecords<MarketPacket> packets_;
  std::vector<std::shared_ptr<Connection>> connections_;
  uint64_t nextConnection_ = 1;
  std::atomic<size_t> httpRequests_{0};
};

}  // namespace quillon::peers
