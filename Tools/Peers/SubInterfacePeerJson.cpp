#include "SubInterfacePeerJson.h"

#include <zlib.h>

#include <chrono>
#include <cstdlib>

#include "Foundation/Json.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

namespace quillon::peers {


namespace {

constexpr int16_t kJsonInterfaces[] = {3004, 3005};

fnd::Bytes jsonBytes(const fnd::Value& value) {
  // Fragments (a text or a number as the whole data part) are written inside a list and cut out.
  std::string text = fnd::json::write(value.isArray() || value.isDictionary() ? value : fnd::Value::array({value}));
  if (!value.isArray() && !value.isDictionary()) text = text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
  return fnd::Bytes(text.begin(), text.end());
}

uint32_t headerNumber(const fnd::Value& header, const char* key) {
  // A number, or a text holding one.
  const fnd::Value v = header[key];
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return static_cast<uint32_t>(v.uintValue());
}

}  // namespace

SubInterfacePeerJson::SubInterfacePeerJson(SubInterfacePeer& peer) : peer_(peer) {
  for (int16_t type : kJsonInterfaces)
    peer_.setInterfaceHandler(type, [this, type](const SubInterfaceRequest& r) { return answer(type, r); });
}

SubInterfacePeerJson::~SubInterfacePeerJson() {
  for (int16_t type : kJsonInterfaces) peer_.setInterfaceHandler(type, nullptr);
}

void SubInterfacePeerJson::setItemHandler(int16_t interfaceNo, uint32_t service, uint32_t type, ItemHandler handler) {
  ConnectionItemHandler wrapped;
  if (handler)
    wrapped = [handler = std::move(handler)](const fnd::Value& header, const fnd::Value& data, uint64_t) {
      return handler(header, data);
    };
  setConnectionItemHandler(interfaceNo, service, type, std::move(wrapped));
}

void SubInterfacePeerJson::setConnectionItemHandler(int16_t interfaceNo, uint32_t service, uint32_t type,
                                                    ConnectionItemHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto key = std::make_tuple(interfaceNo, service, type);
  if (handler)
    handlers_[key] = std::move(handler);
  else
    handlers_.erase(key);
}

SubInterfacePeerJson::ItemHandler SubInterfacePeerJson::itemHandler(int16_t interfaceNo, uint32_t service,
                                                                   uint32_t type) const {
  ConnectionItemHandler handler = connectionItemHandler(interfaceNo, service, type);
  if (!handler) return ItemHandler();
  return [handler](const fnd::Value& header, const fnd::Value& data) { return handler(header, data, 0); };
}

SubInterfacePeerJson::ConnectionItemHandler SubInterfacePeerJson::connectionItemHandler(int16_t interfaceNo,
                                                                                       uint32_t service,
                                                                                       uint32_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = handlers_.find(std::make_tuple(interfaceNo, service, type));
  return it == handlers_.end() ? ConnectionItemHandler() : it->second;
}

void SubInterfacePeerJson::setItemAnswer(int16_t interfaceNo, uint32_t service, uint32_t type,
                                         const fnd::Value& item) {
  setItemHandler(interfaceNo, service, type, [item](const fnd::Value&, const fnd::Value&) { return item; });
}

void SubInterfacePeerJson::setRawAnswer(int16_t interfaceNo, std::optional<std::string> text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (text)
    rawAnswers_[interfaceNo] = std::move(*text);
  else
    rawAnswers_.erase(interfaceNo);
}

std::vector<fnd::Value> SubInterfacePeerJson::requestItems(int16_t interfaceNo) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = items_.find(interfaceNo);
  return it == items_.end() ? std::vector<fnd::Value>() : it->second.all();
}

std::vector<std::string> SubInterfacePeerJson::requestTexts(int16_t interfaceNo) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = texts_.find(interfaceNo);
  return it == texts_.end() ? std::vector<std::string>() : it->second.all();
}

bool SubInterfacePeerJson::waitForItems(int16_t interfaceNo, size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
    auto it = items_.find(interfaceNo);
    return it != items_.end() && it->second.pushed() >= count;
  });
}

SubInterfaceAnswer SubInterfacePeerJson::answer(int16_t interfaceNo, const SubInterfaceRequest& request) {
  const std::string text(request.data.begin(), request.data.end());
  fnd::Value list = fnd::json::parse(text);
  if (!list.isArray()) list = fnd::Value::array();
  std::vector<std::pair<fnd::Value, ConnectionItemHandler>> work;
  std::optional<std::string> raw;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    texts_[interfaceNo].push(text, keptBytes(text));
    for (const auto& item : list.items()) {
      items_[interfaceNo].push(item, keptBytes(item));
      const fnd::Value head = item["header"];
      auto it = handlers_.find(std::make_tuple(interfaceNo, headerNumber(head, "service"), headerNumber(head, "type")));
      work.emplace_back(item, it == handlers_.end() ? ConnectionItemHandler() : it->second);
    }
    auto r = rawAnswers_.find(interfaceNo);
    if (r != rawAnswers_.end()) raw = r->second;
    cv_.notify_all();
  }
  SubInterfaceAnswer reply;
  if (raw) {
    reply.data.assign(raw->begin(), raw->end());
    return reply;
  }
  if (!list.isArray()) {
    reply.result = 1;
    return reply;
  }
  std::vector<fnd::Value> answers;
  for (const auto& [item, handler] : work) {
    const fnd::Value head = item["header"];
    if (!handler) {
      answers.push_back(plainItem(header(headerNumber(head, "service"), headerNumber(head, "type"),
                                         fnd::Value::dictionary({{"error", "404"}, {"msg", "no answer"}})),
                                  fnd::Value::dictionary()));
      continue;
    }
    fnd::Value answerItem = handler(head, item["data"], request.connection);
    if (!answerItem.isNil()) answers.push_back(answerItem);
  }
  const std::string out = writeItems(answers);
  reply.data.assign(out.begin(), out.end());
  return reply;
}

// ---- reply items ----

fnd::Value SubInterfacePeerJson::header(uint32_t service, uint32_t type, const fnd::Value& extra) {
  fnd::Value h = fnd::Value::dictionary({{"service", service}, {"type", type}});
  if (extra.isDictionary()) h.addEntries(extra);
  return h;
}

fnd::Value SubInterfacePeerJson::plainItem(const fnd::Value& header, const fnd::Value& data) {
  fnd::Value item = fnd::Value::dictionary({{"header", header.deepCopy()}});
  if (!data.isAbsent()) item.set("data", data);
  return item;
}

fnd::Value SubInterfacePeerJson::zippedItem(const fnd::Value& header, const fnd::Value& data, bool gzip) {
  fnd::Value h = header.deepCopy();
  h.set("iszip", 1);
  h.set("isSecret", 0);
  const std::string text = crypto::base64(compress(jsonBytes(data), gzip));
  return fnd::Value::dictionary({{"header", h}, {"data", text}});
}

fnd::Value SubInterfacePeerJson::secretItem(const fnd::Value& header, const fnd::Value& data, const std::string& key,
                                            bool zip) {
  fnd::Value h = header.deepCopy();
  h.set("iszip", zip ? 1 : 0);
  h.set("isSecret", 1);
  fnd::Bytes plain = jsonBytes(data);
  if (zip) {
    const std::string inner = crypto::base64(compress(plain, false));
    plain.assign(inner.begin(), inner.end());
  }
  const fnd::Bytes cipher = crypto::aes128Ecb(plain, crypto::md5(crypto::bytesOf(key)));
  return fnd::Value::dictionary({{"header", h}, {"data", crypto::base64(cipher)}});
}

std::string SubInterfacePeerJson::writeItems(const std::vector<fnd::Value>& items) {
  fnd::Value list = fnd::Value::array();
  for (const auto& item : items) list.append(item);
  return fnd::json::write(list);
}

fnd::Bytes SubInterfacePeerJson::compress(const fnd::Bytes& bytes, bool gzip) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  fnd::Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return rc == Z_STREAM_END ? out : fnd::Bytes();
}

}  // namespace quillon::peers
