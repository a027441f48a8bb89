#include "MarketServer.h"

#include "PeerWire.h"
#include "DispatchServer.h"

#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace quillon::peers {


namespace {

constexpr int16_t kTypeDispatch = 1000;
constexpr int16_t kTypeBrokers = 1003;
constexpr int16_t kTypeConnectHeart = 2925;
constexpr int16_t kTypePrompt = 2947;
constexpr int16_t kTypeUIText = 2954;
constexpr int16_t kTypeCodeList = 2956;
constexpr int16_t kTypeInfoMineTime = 2957;
constexpr int16_t kTypeServerTime = 2963;
constexpr int16_t kTypeRiseFall = 2965;
constexpr int16_t kTypeSession = 2986;

bool isHeartbeat(const MarketPacket& p) {
  return p.type == kTypeConnectHeart || (p.type == kTypeServerTime && p.body.empty());
}

fnd::Bytes zlibCompress(const fnd::Bytes& in) {
  uLongf size = compressBound(static_cast<uLong>(in.size()));
  fnd::Bytes out(size);
  if (compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
  out.resize(size);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Packets

fnd::Bytes frameMarketPacket(uint8_t tag, int16_t type, uint16_t attrs, const fnd::Bytes& body, bool longHeader) {
  fnd::Bytes out;
  out.reserve(body.size() + 9);
  out.push_back(tag);
  wire::put16(out, type);
  if (longHeader) {
    wire::putU16(out, static_cast<uint16_t>(attrs | 0x08));
    wire::put32(out, static_cast<int32_t>(body.size()));
  } else {
    wire::putU16(out, static_cast<uint16_t>(attrs & ~0x08));
    wire::putU16(out, static_cast<uint16_t>(body.size()));
  }
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::optional<std::vector<MarketPacket>> cutMarketPackets(fnd::Bytes& buffer, size_t maxBody) {
  std::vector<MarketPacket> packets;
  size_t offset = 0;
  for (;;) {
    const size_t left = buffer.size() - offset;
    if (left < 7) break;
    const uint8_t* p = buffer.data() + offset;
    MarketPacket packet;
    packet.tag = p[0];
    packet.type = static_cast<int16_t>(p[1] | (p[2] << 8));
    packet.attrs = static_cast<uint16_t>(p[3] | (p[4] << 8));
    size_t header = 7;
    size_t length = static_cast<size_t>(p[5] | (p[6] << 8));
    if (packet.attrs & 0x08) {
      if (left < 9) break;
      header = 9;
      length = static_cast<size_t>(p[5]) | (static_cast<size_t>(p[6]) << 8) | (static_cast<size_t>(p[7]) << 16) |
               (static_cast<size_t>(p[8]) << 24);
    }
    if (length > maxBody) return std::nullopt;
    if (left < header + length) break;
    packet.body.assign(p + header, p + header + length);
    packets.push_back(std::move(packet));
    offset += header + length;
  }
  buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
  return packets;
}

// ---------------------------------------------------------------------------------------------
// Fixtures

std::vector<std::vector<std::string>> MarketFixtures::codeList(int16_t marketCode) {
  if (marketCode == 2) return {{"000001", "示例一号", "SLYH"}, {"000002", "示例二号", "SLEH"}};
  return {{"600001", "测试一号", "CSYH"}, {"600002", "测试二号", "CSEH"}, {"600003", "测试三号", "CSSH"}};
}

fnd::Bytes MarketFixtures::brokerListBody() {
  struct Address {
    const char* host;
    int16_t port;
    int8_t ipType;
    int8_t addressType;
  };
  struct Broker {
    const char* wire;
    int8_t firstLetter;
    std::vector<std::pair<int8_t, int8_t>> properties;
    std::vector<Address> addresses;
  };
  const std::vector<Broker> brokers = {
      {"测试证券#1234X",
       'C',
       {{7, 12}, {3, 1}},
       {{"127.0.0.1", 9001, 1, 1}, {"127.0.0.1", 9002, 1, 3}, {"127.0.0.1", 9003, 1, 2}}},
      {"示例证券", 'S', {{7, 25}}, {{"::1", 9004, 2, 2}}},
  };
  fnd::Bytes body;
  wire::put16(body, kBrokerCrc);
  wire::put16(body, static_cast<int16_t>(brokers.size()));
  for (const Broker& b : brokers) {
    wire::putText(body, b.wire);
    wire::put8(body, b.firstLetter);
    wire::put16(body, static_cast<int16_t>(b.properties.size()));
    for (auto [no, val] : b.properties) {
      wire::put8(body, no);
      wire::put8(body, val);
    }
    wire::put16(body, static_cast<int16_t>(b.addresses.size()));
    for (const Address& a : b.addresses) {
      wire::putText(body, a.host);
      wire::put16(body, a.port);
      wire::put8(body, a.ipType);
      wire::put8(body, a.addressType);
    }
  }
  return body;
}

fnd::Bytes MarketFixtures::promptTextBody() {
  fnd::Bytes body;
  wire::putU16(body, 2);
  wire::put16(body, kPromptId1);
  wire::putText(body, kPromptText1);
  wire::put16(body, kPromptId2);
  wire::putText(body, kPromptText2);
  return body;
}

fnd::Bytes MarketFixtures::uiTextBody() {
  fnd::Bytes body;
  wire::put16(body, kUITextCrc);
  wire::putText(body, kUIText);
  return body;
}

fnd::Bytes MarketFixtures::codeListBody(int16_t marketCode, bool compressed) {
  return codeListBody(codeList(marketCode), kCodeListVersion, compressed);
}

fnd::Bytes MarketFixtures::codeListBody(const std::vector<std::vector<std::string>>& rows, int32_t version,
                                        bool compressed) {
  fnd::Bytes list;
  for (const auto& row : rows)
    for (const std::string& field : row) wire::putText(list, field);
  const fnd::Bytes packed = compressed ? zlibCompress(list) : list;
  // The reader takes the packed size P from the two bytes of the header's length field and the
  // first two bytes of the body: P is the body length, so the body starts with its high half.
  const uint32_t bodyLength = static_cast<uint32_t>(12 + packed.size());
  fnd::Bytes body;
  wire::putU16(body, static_cast<uint16_t>(bodyLength >> 16));
  wire::put32(body, static_cast<int32_t>(list.size()));
  wire::put32(body, version);
  wire::put16(body, static_cast<int16_t>(rows.size()));
  wire::putBytes(body, packed);
  return body;
}

fnd::Bytes MarketFixtures::infoMineTimeBody() {
  fnd::Bytes body;
  wire::put32(body, kInfoMineTime);
  return body;
}

fnd::Bytes MarketFixtures::serverTimeBody() {
  fnd::Bytes body;
  wire::put16(body, kYear);
  for (int8_t v : {kMonth, kDay, kHour, kMinute, kSecond}) wire::put8(body, v);
  return body;
}

fnd::Bytes MarketFixtures::riseFallBody() {
  const auto values = riseFallCounts();
  fnd::Bytes body;
  wire::putU16(body, static_cast<uint16_t>(values.size()));
  for (int8_t v : values) wire::put8(body, v);
  return body;
}

fnd::Bytes MarketFixtures::sessionBody() {
  fnd::Bytes body;
  wire::put32(body, kInfoCode);
  wire::putU64(body, kSessionId);
  return body;
}

// ---------------------------------------------------------------------------------------------
// Server

struct MarketServer::Connection {
  int fd = -1;
  uint64_t id = 0;
  std::string login;  // under the server's mutex
  std::mutex writeMutex;
  std::vector<fnd::Bytes> joined;  // answers held for one joined write (under the server's mutex)
};

MarketServer::MarketServer() {
  // Deterministic junk: a header whose 4-byte length can never be satisfied, then bytes that
  // are no text.
  garbage_ = {0xFE, 0x0F, 0x27, 0x0A, 0x00, 0xF0, 0xFF, 0xFF, 0x7F, 0xC3, 0x28, 0xA0, 0xA1, 0xE2, 0x28, 0xA1};
  installBuiltInHandlers();
}

MarketServer::~MarketServer() { stop(); }

bool MarketServer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void MarketServer::stop() { listener_.stop(); }

std::string MarketServer::address() const { return "127.0.0.1:" + std::to_string(port()); }

fnd::Value MarketServer::serverEntry() const {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", static_cast<int>(port())}});
}

void MarketServer::installBuiltInHandlers() {
  auto fixed = [](fnd::Bytes (*body)()) {
    return [body](const MarketPacket&) { return std::vector<MarketReply>{MarketReply(body())}; };
  };
  handlers_[kTypeDispatch] = [this](const MarketPacket&) {
    DispatchAnswer answer;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      answer.marketServers = dispatchMarketServers_;
    }
    if (answer.marketServers.empty()) answer.marketServers = {address()};
    return std::vector<MarketReply>{MarketReply(encodeDispatchAnswerBody(answer))};
  };
  handlers_[kTypeBrokers] = fixed(&MarketFixtures::brokerListBody);
  handlers_[kTypePrompt] = fixed(&MarketFixtures::promptTextBody);
  handlers_[kTypeUIText] = fixed(&MarketFixtures::uiTextBody);
  handlers_[kTypeCodeList] = [](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t market = wire::get16(request.body, pos);
    const bool compressed = (request.attrs & 0x04) != 0;
    return std::vector<MarketReply>{
        MarketReply(MarketFixtures::codeListBody(market, compressed), compressed ? 0x04 : 0)};
  };
  handlers_[kTypeInfoMineTime] = fixed(&MarketFixtures::infoMineTimeBody);
  handlers_[kTypeServerTime] = fixed(&MarketFixtures::serverTimeBody);
  handlers_[kTypeRiseFall] = fixed(&MarketFixtures::riseFallBody);
  handlers_[kTypeSession] = fixed(&MarketFixtures::sessionBody);
}

void MarketServer::setHandler(int16_t type, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handler)
    handlers_[type] = std::move(handler);
  else
    handlers_.erase(type);
}

void MarketServer::removeHandler(int16_t type) { setHandler(type, nullptr); }

void MarketServer::setEmptyAnswer(int16_t type) {
  setHandler(type, [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply()}; });
}

void MarketServer::setAnswerServerTime(bool answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answerServerTime_ = answer;
}

void MarketServer::setDispatchMarketServers(std::vector<std::string> servers) {
  std::lock_guard<std::mutex> lock(mutex_);
  dispatchMarketServers_ = std::move(servers);
}

void MarketServer::closeConnections() { listener_.closeConnections(); }

void MarketServer::setCloseOnNextRequest(bool close) {
  std::lock_guard<std::mutex> lock(mutex_);
  closeOnNextRequest_ = close;
}

void MarketServer::setStopAnswering(bool stop) {
  std::lock_guard<std::mutex> lock(mutex_);
  stopAnswering_ = stop;
}

void MarketServer::setAnswerGarbage(bool garbage) {
  std::lock_guard<std::mutex> lock(mutex_);
  answerGarbage_ = garbage;
}

void MarketServer::setGarbageBytes(fnd::Bytes bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  garbage_ = std::move(bytes);
}

void MarketServer::setSplitWrites(size_t pieceSize, double pauseSeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  splitPieceSize_ = pieceSize;
  splitPause_ = std::max(0.0, pauseSeconds);
}

void MarketServer::setJoinWrites(size_t count) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    joinCount_ = count;
  }
  if (count <= 1) flushJoined();
}

void MarketServer::flushJoined() {
  std::vector<std::pair<std::shared_ptr<Connection>, fnd::Bytes>> writes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& c : connections_) {
      if (c->joined.empty()) continue;
      fnd::Bytes all;
      for (auto& p : c->joined) all.insert(all.end(), p.begin(), p.end());
      c->joined.clear();
      writes.emplace_back(c, std::move(all));
    }
  }
  for (auto& [c, bytes] : writes) writePackets(*c, {bytes});
}

void MarketServer::setConnectionLogin(uint64_t connection, std::string user) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& c : connections_)
    if (c->id == connection) c->login = std::move(user);
}

std::string MarketServer::connectionLogin(uint64_t connection) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& c : connections_)
    if (c->id == connection) return c->login;
  return "";
}

size_t MarketServer::tcpConnectionCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_.size();
}

bool MarketServer::hasTcpConnection(uint64_t connection) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(connections_.begin(), connections_.end(), [&](const auto& c) { return c->id == connection; });
}

bool MarketServer::waitForTcpConnectionsAtMost(size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return receivedCv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [&] { return connections_.size() <= count; });
}

bool MarketServer::waitForTcpConnections(size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return receivedCv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [&] { return connections_.size() >= count; });
}

size_t MarketServer::receivedCount(int16_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = received_.find(type);
  return it == received_.end() ? 0 : it->second;
}

size_t MarketServer::receivedTotal() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return receivedTotal_;
}

size_t MarketServer::heartbeatCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return heartbeats_;
}

std::vector<MarketPacket> MarketServer::receivedPackets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return packets_.all();
}

bool MarketServer::waitForReceived(int16_t type, size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return receivedCv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
    auto it = received_.find(type);
    return it != received_.end() && it->second >= count;
  });
}

void MarketServer::resetCounters() {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
  receivedTotal_ = 0;
  heartbeats_ = 0;
  packets_.clear();
  httpRequests_.store(0);
}

void MarketServer::record(const MarketPacket& packet) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++received_[packet.type];
    ++receivedTotal_;
    if (isHeartbeat(packet)) ++heartbeats_;
    packets_.push(packet, sizeof packet + packet.body.capacity());
  }
  receivedCv_.notify_all();
}

bool MarketServer::answer(const MarketPacket& request, std::vector<fnd::Bytes>& out) {
  Handler handler;
  bool garbage;
  fnd::Bytes garbageBytes;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closeOnNextRequest_) {
      closeOnNextRequest_ = false;
      return true;
    }
    if (stopAnswering_) return false;
    if (request.type == kTypeConnectHeart) return false;
    if (request.type == kTypeServerTime && !answerServerTime_) return false;
    auto it = handlers_.find(request.type);
    if (it == handlers_.end()) return false;
    handler = it->second;
    garbage = answerGarbage_;
    garbageBytes = garbage_;
  }
  if (garbage) {
    out.push_back(std::move(garbageBytes));
    return false;
  }
  for (const MarketReply& reply : handler(request))
    out.push_back(frameMarketPacket(reply.tag.value_or(request.tag), reply.type.value_or(request.type), reply.attrs,
                                    reply.body, reply.longHeader));
  return false;
}

void MarketServer::writePackets(Connection& connection, const std::vector<fnd::Bytes>& packets) {
  size_t piece;
  double pause;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    piece = splitPieceSize_;
    pause = splitPause_;
  }
  std::lock_guard<std::mutex> lock(connection.writeMutex);
  for (const fnd::Bytes& packet : packets) {
    if (piece == 0) {
      if (!writeAll(connection.fd, packet)) return;
      continue;
    }
    for (size_t off = 0; off < packet.size(); off += piece) {
      if (off > 0) std::this_thread::sleep_for(std::chrono::duration<double>(pause));  // keep the pieces apart
      if (!writeAll(connection.fd, packet.data() + off, std::min(piece, packet.size() - off))) return;
    }
  }
}

void MarketServer::send(const std::shared_ptr<Connection>& connection, std::vector<fnd::Bytes> packets) {
  if (packets.empty()) return;
  fnd::Bytes joined;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (joinCount_ > 1) {
      for (auto& p : packets) connection->joined.push_back(std::move(p));
      if (connection->joined.size() < joinCount_) return;
      for (auto& p : connection->joined) joined.insert(joined.end(), p.begin(), p.end());
      connection->joined.clear();
    }
  }
  if (!joined.empty())
    writePackets(*connection, {joined});
  else
    writePackets(*connection, packets);
}

size_t MarketServer::push(int16_t type, const fnd::Bytes& body, bool markAsPush, uint8_t tag) {
  std::vector<std::shared_ptr<Connection>> connections;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    connections = connections_;
  }
  const fnd::Bytes packet = frameMarketPacket(tag, type, markAsPush ? 0x20 : 0, body);
  for (auto& c : connections) writePackets(*c, {packet});
  return connections.size();
}

size_t MarketServer::pushTo(uint64_t connection, int16_t type, const fnd::Bytes& body, bool markAsPush, uint8_t tag) {
  std::shared_ptr<Connection> target;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& c : connections_)
      if (c->id == connection) target = c;
  }
  if (!target) return 0;
  writePackets(*target, {frameMarketPacket(tag, type, markAsPush ? 0x20 : 0, body)});
  return 1;
}

void MarketServer::serve(int fd) {
  // Until it proves to be HTTP, a connection is a market client that may get pushes, also
  // before it sent anything.
  auto connection = std::make_shared<Connection>();
  connection->fd = fd;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    connection->id = nextConnection_++;
    connections_.push_back(connection);
  }
  receivedCv_.notify_all();
  auto forget = [&] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      connections_.erase(std::remove(connections_.begin(), connections_.end(), connection), connections_.end());
    }
    receivedCv_.notify_all();
  };

  // Sniff the protocol: an HTTP request starts with "POST ", a market packet never does in
  // practice (it would be tag 0x50 with data type 0x534F).
  fnd::Bytes buffer;
  uint8_t chunk[16384];
  while (buffer.size() < 5) {
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      forget();
      return;
    }
    buffer.insert(buffer.end(), chunk, chunk + n);
  }
  static const char kPost[] = "POST ";
  if (std::equal(kPost, kPost + 5, buffer.begin())) {
    forget();
    HttpServer::serveConnection(
        fd, std::string(buffer.begin(), buffer.end()), [this](const HttpRequest& r) { return serveHttp(r); }, true);
    return;
  }
  serveTcp(connection, std::move(buffer));
  forget();
}

void MarketServer::serveTcp(const std::shared_ptr<Connection>& connection, fnd::Bytes buffer) {
  uint8_t chunk[16384];
  for (;;) {
    auto packets = cutMarketPackets(buffer);
    if (!packets) return;  // no market client: drop the connection
    std::vector<fnd::Bytes> answers;
    for (MarketPacket& packet : *packets) {
      packet.connection = connection->id;
      record(packet);
      if (answer(packet, answers)) {
        ::shutdown(connection->fd, SHUT_RDWR);
        return;
      }
    }
    send(connection, std::move(answers));
    ssize_t n = ::recv(connection->fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    buffer.insert(buffer.end(), chunk, chunk + n);
  }
}

HttpResponse MarketServer::serveHttp(const HttpRequest& request) {
  httpRequests_.fetch_add(1);
  HttpResponse response;
  if (request.method != "POST") {
    response.status = 405;
    response.reason = "Method Not Allowed";
    return response;
  }
  fnd::Bytes buffer = request.body;
  auto packets = cutMarketPackets(buffer, 65535);
  if (!packets || !buffer.empty()) {
    response.status = 400;
    response.reason = "Bad Request";
    return response;
  }
  bool stopAnswering;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopAnswering = stopAnswering_;
  }
  std::vector<fnd::Bytes> answers;
  for (const MarketPacket& packet : *packets) {
    record(packet);
    if (answer(packet, answers)) {
      response.closeWithoutAnswer = true;
      return response;
    }
  }
  // Over HTTP a server that does not answer ends the exchange without an answer rather than
  // holding the client until its read time-out.
  if (stopAnswering && !packets->empty()) {
    response.closeWithoutAnswer = true;
    return response;
  }
  response.headers.emplace_back("Content-Type", "application/octet-stream");
  for (const fnd::Bytes& a : answers) response.body.insert(response.body.end(), a.begin(), a.end());
  return response;
}

}  // namespace quillon::peers
