#include "SubInterfacePeerSelfStock.h"

#include <algorithm>

namespace quillon::peers {

namespace SubInterfacePeerSelfStock_detail {

// uint16 count, then the codes from the last to the first: answered in list order.
std::vector<std::string> readCodes(SubInterfaceFieldReader& r) {
  const uint16_t n = r.u16();
  std::vector<std::string> codes;
  for (uint16_t i = 0; i < n && !r.overrun(); ++i) codes.push_back(r.str());
  if (r.overrun()) codes.clear();
  std::reverse(codes.begin(), codes.end());
  return codes;
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

SubInterfaceAnswer refusal(int8_t result) {
  SubInterfaceAnswer answer;
  answer.data = SubInterfaceFieldWriter().i8(result).take();
  return answer;
}

}  // namespace SubInterfacePeerSelfStock_detail

using namespace SubInterfacePeerSelfStock_detail;

void SelfStockCloudPeer::install(SubInterfacePeer& peer) {
  peer.setSubtypeHandler(3003, 105, [this](const SubInterfaceRequest& r) { return change(r); });
  peer.setSubtypeHandler(3003, 110, [this](const SubInterfaceRequest& r) { return sync(r); });
  peer.setSubtypeHandler(3003, 111, [this](const SubInterfaceRequest& r) { return unbind(r); });
}

void SelfStockCloudPeer::setAccount(const std::string& name, const std::string& token,
                                    std::optional<std::vector<std::string>> codes) {
  std::lock_guard<std::mutex> lock(mutex_);
  accounts_[name] = Account{token.empty() ? std::vector<std::string>{} : std::vector<std::string>{token}, std::move(codes)};
}

void SelfStockCloudPeer::setToken(const std::string& name, const std::string& token) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string>& tokens = accounts_[name].tokens;
  if (token.empty() || contains(tokens, token)) return;
  tokens.push_back(token);
  if (tokens.size() > kLiveTokens) tokens.erase(tokens.begin());
}

bool SelfStockCloudPeer::Account::holds(const std::string& token) const {
  return !token.empty() && contains(tokens, token);
}

std::optional<std::vector<std::string>> SelfStockCloudPeer::cloudCodes(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = accounts_.find(name);
  if (it == accounts_.end()) return std::nullopt;
  return it->second.codes;
}

std::vector<std::string> SelfStockCloudPeer::deviceCodes(const std::string& mac) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = devices_.find(mac);
  return it == devices_.end() ? std::vector<std::string>{} : it->second;
}

uint64_t SelfStockCloudPeer::version() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}

std::vector<std::string> SelfStockCloudPeer::unboundDevices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unbound_.all();
}

void SelfStockCloudPeer::forceResult(int8_t result) {
  std::lock_guard<std::mutex> lock(mutex_);
  forcedResult_ = result;
}

SubInterfaceAnswer SelfStockCloudPeer::change(const SubInterfaceRequest& request) {
  SubInterfaceFieldReader r(request.data);
  const std::string name = r.str();
  const std::string credential = r.str();
  const std::string mac = r.str();
  r.str();  // push id
  r.i8();   // platform
  r.str();  // client id
  r.str();  // telephone
  const int8_t virudNum = r.i8();
  const int8_t classId = r.i8();
  const int8_t virudId = r.i8();
  const int8_t operation = r.i8();
  const std::vector<std::string> codes = readCodes(r);

  std::lock_guard<std::mutex> lock(mutex_);
  if (forcedResult_ != 0) return refusal(forcedResult_);
  if (r.overrun()) return refusal(2);
  std::vector<std::string>* list = nullptr;
  if (name.empty()) {
    list = &devices_[mac];
  } else {
    auto it = accounts_.find(name);
    if (it == accounts_.end() || !it->second.holds(credential)) return refusal(1);
    if (!it->second.codes) it->second.codes.emplace();
    list = &*it->second.codes;
  }
  switch (operation) {
    case 0:
      for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        if (!contains(*list, *code)) list->insert(list->begin(), *code);
      break;
    case 1:
      list->erase(std::remove_if(list->begin(), list->end(), [&](const std::string& c) { return contains(codes, c); }),
                  list->end());
      break;
    case 2:
      *list = codes;
      break;
    default:
      return refusal(3);
  }
  ++version_;
  SubInterfaceAnswer answer;
  answer.data = SubInterfaceFieldWriter().i8(0).i8(virudNum).i8(classId).i8(virudId)
                    .i64(static_cast<int64_t>(version_)).take();
  return answer;
}

SubInterfaceAnswer SelfStockCloudPeer::sync(const SubInterfaceRequest& request) {
  SubInterfaceFieldReader r(request.data);
  const std::string name = r.str();
  r.str();  // mac
  r.i8();   // platform
  r.str();  // client id
  const int8_t mode = r.i8();
  r.i8();   // group count (mode 0) or 0
  r.i8();   // virudId
  const int8_t classId = r.i8();
  const std::vector<std::string> codes = readCodes(r);
  const std::string token = r.atEnd() ? std::string() : r.str();

  std::lock_guard<std::mutex> lock(mutex_);
  if (forcedResult_ != 0) return refusal(forcedResult_);
  if (r.overrun()) return refusal(2);
  auto it = accounts_.find(name);
  if (name.empty() || it == accounts_.end() || !it->second.holds(token)) return refusal(1);
  Account& account = it->second;
  switch (mode) {
    case 0:
      account.codes = codes;
      ++version_;
      break;
    case 1:
      break;
    case 2: {
      std::vector<std::string> merged = account.codes.value_or(std::vector<std::string>{});
      for (const auto& code : codes)
        if (!contains(merged, code)) merged.push_back(code);
      account.codes = std::move(merged);
      ++version_;
      break;
    }
    default:
      return refusal(3);
  }
  SubInterfaceFieldWriter w;
  w.i8(0);
  if (!account.codes) {
    w.i8(0);
  } else {
    w.i8(1).i8(classId).i8(1).i64(static_cast<int64_t>(version_)).str(kGroupName)
        .u16(static_cast<uint16_t>(account.codes->size()));
    for (const auto& code : *account.codes) w.str(code);
  }
  SubInterfaceAnswer answer;
  answer.data = w.take();
  return answer;
}

SubInterfaceAnswer SelfStockCloudPeer::unbind(const SubInterfaceRequest& request) {
  SubInterfaceFieldReader r(request.data);
  const std::string device = r.str();
  std::lock_guard<std::mutex> lock(mutex_);
  if (forcedResult_ != 0) return refusal(forcedResult_);
  unbound_.push(device, keptBytes(device));
  return refusal(0);
}

}  // namespace quillon::peers
