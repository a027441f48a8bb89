#include "AdvertisingPeer.h"

#include "Foundation/Json.h"

namespace quillon::peers {

namespace AdvertisingPeer_detail {

// The peer's own little-endian writer.
class Writer {
 public:
  Writer& i16(int16_t v) { return raw(uint64_t(uint16_t(v)), 2); }
  Writer& i32(int32_t v) { return raw(uint64_t(uint32_t(v)), 4); }
  Writer& str(const std::string& text) {
    i16(int16_t(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  fnd::Bytes take() { return std::move(bytes_); }

 private:
  Writer& raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }
  fnd::Bytes bytes_;
};

int32_t readI32(const fnd::Bytes& body, size_t at) {
  if (body.size() < at + 4) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(body[at + i]) << (8 * i);
  return int32_t(v);
}

constexpr int16_t kAdvertisementType = 2988;
constexpr int16_t kPublicMessageType = 2996;

}  // namespace AdvertisingPeer_detail

namespace APD = AdvertisingPeer_detail;

AdvertisingPeer::AdvertisingPeer(MarketServer& market) : market_(market) {
  market_.setHandler(APD::kAdvertisementType, [this](const MarketPacket& request) {
    std::lock_guard lock(mutex_);
    subscriptions_.push(APD::readI32(request.body, 8));
    return std::vector<MarketReply>{};
  });
  market_.setHandler(APD::kPublicMessageType, [this](const MarketPacket& request) {
    std::lock_guard lock(mutex_);
    publicRequests_.push(APD::readI32(request.body, 0));
    std::vector<MarketReply> replies;
    if (publicMessage_) replies.emplace_back(publicMessageBody(*publicMessage_));
    else replies.emplace_back(fnd::Bytes{});
    return replies;
  });
}

AdvertisingPeer::~AdvertisingPeer() {
  market_.removeHandler(APD::kAdvertisementType);
  market_.removeHandler(APD::kPublicMessageType);
  if (json_) json_->setItemHandler(3005, 110, 0, nullptr);
}

std::vector<int32_t> AdvertisingPeer::subscriptions() const {
  std::lock_guard lock(mutex_);
  return subscriptions_.all();
}

fnd::Bytes AdvertisingPeer::advertisementPushBody(int16_t type, int32_t crc, const std::string& text) {
  return APD::Writer().i16(type).i32(crc).str(text).take();
}

size_t AdvertisingPeer::pushChecksum(int32_t crc) {
  return market_.push(APD::kAdvertisementType, advertisementPushBody(1, crc, ""));
}

size_t AdvertisingPeer::pushRedPointUrl(int32_t crc, const std::string& url) {
  return market_.push(APD::kAdvertisementType, advertisementPushBody(2, crc, url));
}

size_t AdvertisingPeer::pushMarquee(int32_t crc, const std::string& document) {
  return market_.push(APD::kAdvertisementType, advertisementPushBody(4, crc, document));
}

fnd::Bytes AdvertisingPeer::publicMessageBody(const PublicMessage& m) {
  const fnd::Value doc = fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"type", m.type}})},
       {"data", fnd::Value::dictionary(
                    {{"title", m.title}, {"urlPage", m.urlPage}, {"urlList", m.urlList}, {"newsTime", m.newsTime}})}});
  return APD::Writer().i32(m.crc).str(fnd::json::write(doc)).take();
}

void AdvertisingPeer::setPublicMessage(std::optional<PublicMessage> message) {
  std::lock_guard lock(mutex_);
  publicMessage_ = std::move(message);
}

size_t AdvertisingPeer::pushPublicMessage(const PublicMessage& message) {
  setPublicMessage(message);
  return market_.push(APD::kPublicMessageType, publicMessageBody(message));
}

std::vector<int32_t> AdvertisingPeer::publicMessageRequests() const {
  std::lock_guard lock(mutex_);
  return publicRequests_.all();
}

// ---- pull-down items ----

void AdvertisingPeer::installPullDown(SubInterfacePeerJson& json) {
  json_ = &json;
  json.setItemHandler(3005, 110, 0, [this](const fnd::Value&, const fnd::Value& data) {
    const std::string key = data["key"].stringValue();
    std::lock_guard lock(mutex_);
    pullDownAsked_.push(key, keptBytes(key));
    fnd::Value body = fnd::Value::dictionary({{"key", key}, {"upPull", fnd::Value::array()}});
    auto page = pullDownPages_.find(key);
    if (page != pullDownPages_.end()) {
      const std::string& keys = page->second.first;
      const size_t bar = keys.find('|');
      body = fnd::Value::dictionary({{"key", keys.substr(0, bar)},
                                     {"next", bar == std::string::npos ? "" : keys.substr(bar + 1)},
                                     {"prev", key},
                                     {"upPull", page->second.second}});
    }
    // The page markers travel in the header (and, as before, in the data object).
    const fnd::Value markers = fnd::Value::dictionary(
        {{"key", body["key"]}, {"next", body["next"].isNil() ? fnd::Value("") : body["next"]}, {"prev", body["prev"].isNil() ? fnd::Value("") : body["prev"]}});
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(110, 0, markers), body);
  });
}

void AdvertisingPeer::setPullDownPage(const std::string& key, const std::string& answerKey, const std::string& next,
                                      const fnd::Value& items) {
  std::lock_guard lock(mutex_);
  pullDownPages_[key] = {answerKey + "|" + next, items};
}

std::vector<std::string> AdvertisingPeer::pullDownKeysAsked() const {
  std::lock_guard lock(mutex_);
  return pullDownAsked_.all();
}

// ---- WebSocket ----

std::string AdvertisingPeer::slotDocument(const Slot& slot) {
  fnd::Value data = fnd::Value::array();
  if (slot.document.isDictionary()) data.append(slot.document);
  return fnd::json::write(fnd::Value::array(
      {fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"vs", slot.vs}})}, {"data", data}})}));
}

void AdvertisingPeer::setSlots(std::string propVersion, std::vector<Slot> slots) {
  std::lock_guard lock(mutex_);
  propVersion_ = std::move(propVersion);
  slots_ = std::move(slots);
}

void AdvertisingPeer::setCommonRedPoints(const fnd::Value& header, const fnd::Value& entries) {
  std::lock_guard lock(mutex_);
  redPointHeader_ = header;
  redPointEntries_ = entries;
}

std::string AdvertisingPeer::slotAnswer(const std::string& qid) const {
  std::lock_guard lock(mutex_);
  fnd::Value slots = fnd::Value::array();
  for (const auto& slot : slots_) {
    slots.append(fnd::Value::dictionary(
        {{"Slot", slot.code}, {"Version", static_cast<unsigned long long>(slot.version)}, {"Data", slotDocument(slot)}}));
  }
  const fnd::Value data = fnd::Value::dictionary(
      {{"RepDataADGetResponse", fnd::Value::dictionary({{"PropVersion", propVersion_}, {"Slots", slots}})}});
  return WebSocketServer::envelope(qid, 0, data);
}

std::string AdvertisingPeer::redPointAnswer(const std::string& qid) const {
  std::lock_guard lock(mutex_);
  const std::string msg = fnd::json::write(
      fnd::Value::array({fnd::Value::dictionary({{"header", redPointHeader_}, {"data", redPointEntries_}})}));
  const fnd::Value data = fnd::Value::dictionary(
      {{"RepDataMsgGetOutput", fnd::Value::dictionary({{"msgs", fnd::Value::array({fnd::Value::dictionary({{"msg", msg}})})}})}});
  return WebSocketServer::envelope(qid, 0, data);
}

void AdvertisingPeer::installWebSocket(WebSocketServer& server) {
  server.setAnswerer("/advert/get", [this](const WebSocketServer::Command& c) {
    {
      std::lock_guard lock(mutex_);
      adQid_ = c.qid();
    }
    return std::vector<std::string>{slotAnswer(c.qid())};
  });
  server.setAnswerer("/msg/get", [this](const WebSocketServer::Command& c) {
    auto subType = c.query.find("subType");
    if (subType == c.query.end() || subType->second != "rpcommon") return std::vector<std::string>{};
    {
      std::lock_guard lock(mutex_);
      rpQid_ = c.qid();
      if (redPointHeader_.isAbsent()) return std::vector<std::string>{};
    }
    return std::vector<std::string>{redPointAnswer(c.qid())};
  });
}

void AdvertisingPeer::pushSlots(WebSocketServer& server) const {
  std::string qid;
  {
    std::lock_guard lock(mutex_);
    qid = adQid_;
  }
  server.pushToAll(slotAnswer(qid));
}

void AdvertisingPeer::pushCommonRedPoints(WebSocketServer& server) const {
  std::string qid;
  {
    std::lock_guard lock(mutex_);
    qid = rpQid_;
  }
  server.pushToAll(redPointAnswer(qid));
}

}  // namespace quillon::peers
