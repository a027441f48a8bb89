#include "SubInterfacePeer.h"

#include "PeerWire.h"

#include <algorithm>
#include <chrono>

namespace quillon::peers {


// ---- field writer ----

SubInterfaceFieldWriter& SubInterfaceFieldWriter::i8(int8_t v) {
  wire::put8(bytes_, v);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::i16(int16_t v) {
  wire::put16(bytes_, v);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::u16(uint16_t v) {
  wire::putU16(bytes_, v);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::i24(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  bytes_.push_back(static_cast<uint8_t>(u));
  bytes_.push_back(static_cast<uint8_t>(u >> 8));
  bytes_.push_back(static_cast<uint8_t>(u >> 16));
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::i32(int32_t v) {
  wire::put32(bytes_, v);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::i64(int64_t v) {
  wire::put64(bytes_, v);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::str(std::string_view text) {
  wire::putText(bytes_, text);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::blk(const fnd::Bytes& bytes) {
  wire::put16(bytes_, static_cast<int16_t>(bytes.size()));
  wire::putBytes(bytes_, bytes);
  return *this;
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::blk(std::string_view text) {
  return blk(fnd::Bytes(text.begin(), text.end()));
}
SubInterfaceFieldWriter& SubInterfaceFieldWriter::raw(const fnd::Bytes& bytes) {
  wire::putBytes(bytes_, bytes);
  return *this;
}

// ---- field reader ----

bool SubInterfaceFieldReader::take(size_t n) {
  if (data_.size() - pos_ < n) {
    overrun_ = true;
    return false;
  }
  return true;
}

int8_t SubInterfaceFieldReader::i8() {
  if (!take(1)) return 0;
  return static_cast<int8_t>(data_[pos_++]);
}
int16_t SubInterfaceFieldReader::i16() { return static_cast<int16_t>(u16()); }
uint16_t SubInterfaceFieldReader::u16() {
  if (!take(2)) return 0;
  const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}
int32_t SubInterfaceFieldReader::i32() {
  if (!take(4)) return 0;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + static_cast<size_t>(i)];
  pos_ += 4;
  return static_cast<int32_t>(v);
}
int64_t SubInterfaceFieldReader::i64() {
  if (!take(8)) return 0;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | data_[pos_ + static_cast<size_t>(i)];
  pos_ += 8;
  return static_cast<int64_t>(v);
}
fnd::Bytes SubInterfaceFieldReader::blk() {
  const int16_t n = i16();
  if (n <= 0 || !take(static_cast<size_t>(n))) return {};
  fnd::Bytes out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                 data_.begin() + static_cast<std::ptrdiff_t>(pos_) + n);
  pos_ += static_cast<size_t>(n);
  return out;
}
std::string SubInterfaceFieldReader::str() { return blkText(); }
std::string SubInterfaceFieldReader::blkText() {
  const fnd::Bytes b = blk();
  return std::string(b.begin(), b.end());
}

// ---- peer ----

const std::vector<int16_t>& SubInterfacePeer::interfaces() {
  static const std::vector<int16_t> kTypes = {2972, 3000, 3001, 3002, 3003, 3004,
                                              3005, 3006, 3007, 3008, 3009};
  return kTypes;
}

SubInterfacePeer::SubInterfacePeer(MarketServer& server) : server_(server) {
  for (int16_t type : interfaces())
    server_.setHandler(type, [this](const MarketPacket& packet) { return handle(packet); });
}

SubInterfacePeer::~SubInterfacePeer() {
  for (int16_t type : interfaces()) server_.removeHandler(type);
}

namespace {
// How many handler calls the current thread is inside (a handler may remove handlers).
thread_local int handlerDepth = 0;
}  // namespace

void SubInterfacePeer::waitForCallsInFlight(std::unique_lock<std::mutex>& lock) {
  // Bounded: a handler a test holds back on purpose must not hang the test's end.
  if (handlerDepth > 0) return;
  cv_.wait_for(lock, std::chrono::seconds(10), [this] { return callsInFlight_ == 0; });
}

void SubInterfacePeer::setSubtypeHandler(int16_t type, int16_t subType, SubtypeHandler handler) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (handler) {
    handlers_[{type, subType}] = std::move(handler);
  } else if (handlers_.erase({type, subType}) > 0) {
    waitForCallsInFlight(lock);
  }
}

void SubInterfacePeer::setInterfaceHandler(int16_t type, SubtypeHandler handler) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (handler) {
    interfaceHandlers_[type] = std::move(handler);
  } else if (interfaceHandlers_.erase(type) > 0) {
    waitForCallsInFlight(lock);
  }
}

void SubInterfacePeer::setSubtypeAnswer(int16_t type, int16_t subType, SubInterfaceAnswer answer) {
  setSubtypeHandler(type, subType, [answer](const SubInterfaceRequest&) { return answer; });
}

std::vector<SubInterfaceRequest> SubInterfacePeer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.all();
}

std::vector<SubInterfaceRequest> SubInterfacePeer::requests(int16_t type, int16_t subType) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.matching([&](const SubInterfaceRequest& r) { return r.type == type && r.subType == subType; });
}

size_t SubInterfacePeer::answered(int16_t type, int16_t subType) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = answered_.find({type, subType});
  return it == answered_.end() ? 0 : it->second;
}

std::optional<SubInterfaceRequest> SubInterfacePeer::lastRequest(int16_t type, int16_t subType) const {
  auto all = requests(type, subType);
  if (all.empty()) return std::nullopt;
  return all.back();
}

bool SubInterfacePeer::waitForRequests(int16_t type, int16_t subType, size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
    auto it = arrived_.find({type, subType});
    return it != arrived_.end() && it->second >= count;
  });
}

void SubInterfacePeer::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
  arrived_.clear();
  answered_.clear();
}

SubInterfaceRequest SubInterfacePeer::parseRequest(const MarketPacket& packet) {
  SubInterfaceRequest r;
  r.type = packet.type;
  r.tag = packet.tag;
  r.headerAttrs = packet.attrs;
  r.body = packet.body;
  r.connection = packet.connection;
  const fnd::Bytes& b = packet.body;
  int32_t pos = 0;
  r.resultTag = wire::get8(b, pos);
  if (isJsonInterface(packet.type)) {
    r.complete = !b.empty();
    if (b.size() > 1) r.data.assign(b.begin() + 1, b.end());
    return r;
  }
  const size_t headerEnd = packet.type == 3001 ? 11 : 7;
  r.complete = b.size() >= headerEnd;
  r.subType = wire::get16(b, pos);
  r.subAttrs = wire::get16(b, pos);
  r.dataLength = wire::get16(b, pos);
  if (packet.type == 3001) r.extend = wire::get32(b, pos);
  if (b.size() > headerEnd) r.data.assign(b.begin() + static_cast<std::ptrdiff_t>(headerEnd), b.end());
  return r;
}

fnd::Bytes SubInterfacePeer::makeReplyBody(int16_t type, int16_t requestSubType, const SubInterfaceAnswer& answer) {
  fnd::Bytes body;
  wire::put8(body, answer.result);
  if (answer.resultOnly) return body;
  if (!isJsonInterface(type)) {
    wire::put16(body, answer.subType.value_or(requestSubType));
    wire::put16(body, answer.subAttrs);
    wire::put16(body, answer.dataLength.value_or(static_cast<int16_t>(answer.data.size())));
    if (type == 3001) wire::put32(body, answer.extend);
  }
  wire::putBytes(body, answer.data);
  return body;
}

fnd::Bytes SubInterfacePeer::makeReplyBody(int16_t type, int16_t subType, const fnd::Bytes& data, int8_t result) {
  SubInterfaceAnswer answer;
  answer.result = result;
  answer.data = data;
  return makeReplyBody(type, subType, answer);
}

std::vector<MarketReply> SubInterfacePeer::handle(const MarketPacket& packet) {
  SubInterfaceRequest request = parseRequest(packet);
  SubtypeHandler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push(request, sizeof request + request.data.capacity() + request.body.capacity());
    ++arrived_[{request.type, request.subType}];
    auto it = handlers_.find({request.type, request.subType});
    if (it != handlers_.end()) {
      handler = it->second;
    } else {
      auto all = interfaceHandlers_.find(request.type);
      if (all != interfaceHandlers_.end()) handler = all->second;
    }
    if (handler && request.resultTag != 0) ++callsInFlight_;
  }
  cv_.notify_all();
  if (request.resultTag == 0) return {};

  SubInterfaceAnswer answer;
  if (handler) {
    ++handlerDepth;
    try {
      answer = handler(request);
    } catch (...) {
      --handlerDepth;
      std::lock_guard<std::mutex> lock(mutex_);
      --callsInFlight_;
      cv_.notify_all();
      throw;
    }
    --handlerDepth;
  } else {
    answer.result = 1;  // nobody serves this subtype here: refuse it
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (handler) --callsInFlight_;
    ++answered_[{request.type, request.subType}];
  }
  cv_.notify_all();
  if (answer.silent) return {};
  return {MarketReply(makeReplyBody(request.type, request.subType, answer))};
}

}  // namespace quillon::peers
