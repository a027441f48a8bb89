/*
 * Turns a set of callbacks into the texts of the page and keeps the chosen market server in a
 * property list. Sources::defaults() binds the callbacks to the application's shared objects, and
 * rows() calls them and formats the results. saveMarketServer() passes its input through
 * validServer() before it writes the file that firstMarketServer(), and through it rows(), reads
 * back. The advertisement date callback is the one piece of shared state here, and a mutex guards
 * it because installing and reading may happen on different threads.
 */
#include "YRKSoftwareInfo.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "CommonFileFunc.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"
#include "KeyedArchiver.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketDataManagement.h"
#include "YRKStockConfigManager.h"
#include "YRKTradeDataManagement.h"

namespace yrk::YRKSoftwareInfo {

namespace software_info_detail {

constexpr char kNull[] = "(null)";

std::string orNull(const std::optional<std::string>& v) { return v ? *v : std::string(kNull); }

// No channel, or one that has not connected yet (no host): the placeholder for the host.
std::string server(const std::optional<Server>& s) {
  if (!s) return std::string(kNull) + ":0";
  return (s->host.empty() ? std::string(kNull) : s->host) + ":" + std::to_string(s->port);
}

std::mutex& adChangeDateMutex() {
  static std::mutex m;
  return m;
}

std::function<std::string()>& adChangeDateSlot() {
  static std::function<std::string()> slot;
  return slot;
}

// Hands out a copy so that the callback runs after the lock is released. Run under this
// non-recursive mutex, a callback that installs another one would deadlock.
std::function<std::string()> adChangeDateSource() {
  std::lock_guard lock(adChangeDateMutex());
  return adChangeDateSlot();
}

// Calling an empty std::function throws std::bad_function_call, so an unset source gives a
// value-initialised result instead: an empty text or an absent optional.
template <class F>
auto call(const F& f) -> decltype(f()) {
  if (f) return f();
  return {};
}

std::optional<std::string> nonEmpty(std::string s) {
  if (s.empty()) return std::nullopt;
  return s;
}

// Gives the program file's modification time in UTC, or an empty text when the link or the time
// can't be read; the error_code overloads keep those failures from throwing.
std::string executableDate() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto written = std::filesystem::last_write_time(exe, ec);
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buffer[40];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S +0000", &utc);
  return buffer;
}

// Walks the host once, with label counting the characters since the last dot, then puts a host
// made of digits and dots through the IPv4 check.
bool validHost(const std::string& host) {
  if (host.empty() || host.size() > 253 || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
  size_t label = 0;
  for (char c : host) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
      continue;
    }
    if (!std::isalnum(u) && c != '-') return false;
    if (++label > 63) return false;
  }
  // All-digit labels must make a dotted IPv4 address.
  const bool numeric = std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || std::isdigit((unsigned char)c); });
  if (!numeric) return true;
  int parts = 0;
  size_t start = 0;
  // For 1.2.3 the ends are 1, 3 and 5; start then becomes 6, past the size of 5, and the loop
  // stops with three parts, so the host is refused.
  while (start <= host.size()) {
    const size_t end = std::min(host.find('.', start), host.size());
    const std::string part = host.substr(start, end - start);
    // The size tests stand before std::stoi, which throws on an empty part or on one too long for
    // an int.
    if (part.empty() || part.size() > 3 || std::stoi(part) > 255) return false;
    ++parts;
    start = end + 1;
  }
  return parts == 4;
}

}  // namespace software_info_detail

namespace SID = software_info_detail;

// Each callback looks its object up when called, so sources made before a login show the user who
// logs in later. The path alone is fixed here.
Sources Sources::defaults() {
  Sources s;
  s.marketServer = []() -> std::optional<Server> {
    auto* data = DLDataManagement::sharedIfCreated();
    auto channel = data ? data->yrkMarketDataManagement() : nullptr;
    if (!channel) return std::nullopt;
    return Server{channel->serverAddress(), channel->serverPort()};
  };
  s.tradeServer = []() -> std::optional<Server> {
    auto* data = DLDataManagement::sharedIfCreated();
    if (!data) return std::nullopt;
    const YRKTradeDataManagement& channel = data->yrkTradeDataManagement();
    return Server{channel.serverAddress(), channel.serverPort()};
  };
  s.userMobile = [] { return SID::nonEmpty(DLUserManagement::sharedDLUserManagement().userMobile()); };
  s.userName = [] { return SID::nonEmpty(DLUserManagement::sharedDLUserManagement().userName()); };
  s.version = [] { return YRKAppContext::sharedInstance().currentVersionNum(); };
  s.terminalId = [] { return YRKAppContext::sharedInstance().terminalId(); };
  s.channelNo = [] { return YRKAppContext::sharedInstance().channelNo(); };
  s.deviceToken = [] { return SID::nonEmpty(YRKApnsPushModule::sharedInstance().deviceToken()); };
  s.deviceUnionId = [] { return YRKAppContext::sharedInstance().deviceUnionId(); };
  s.isComplete = [] { return YRKStockConfigManager::sharedInstance().isComplete(); };
  s.adChangeDate = []() -> std::optional<std::string> {
    const auto source = SID::adChangeDateSource();
    return source ? SID::nonEmpty(source()) : std::nullopt;
  };
  s.adUrl = []() -> std::optional<std::string> {
    const fnd::Value v = fnd::unarchiveValueWithFile(KeyedArchiver::defaultArchiveDirectory() + "/YRK2988PUSHURL");
    return v.isString() ? std::optional<std::string>(v.str()) : std::nullopt;
  };
  s.buildDate = [] { return SID::executableDate(); };
  s.trendSchdAdress = [] { return YRKAppContext::sharedInstance().trendSchdAdress(); };
  s.serverInfoPath = CommonFileFunc::getLibraryCachesFilePath("ServerInfo.plist");
  return s;
}

void setAdvertisementChangeDate(std::function<std::string()> source) {
  // Passing nullptr clears the slot. A copy that a running rows() has already taken still finishes
  // with the old callback.
  std::lock_guard lock(SID::adChangeDateMutex());
  SID::adChangeDateSlot() = std::move(source);
}

bool isDiagnosticsEnabled() { return YRKDiagnostics::isEnabled(); }

// The push order is the row number, which kTokenRow and kServerRow depend on, so a text inserted
// in the middle shifts them.
std::vector<std::string> rows(const Sources& s) {
  const auto first = firstMarketServer(s.serverInfoPath);
  std::vector<std::string> out;
  out.reserve(kRowCount);
  out.push_back("当前服务器:" + SID::server(SID::call(s.marketServer)));
  out.push_back("手机号码  :\t " + SID::orNull(SID::call(s.userMobile)));
  out.push_back("当前用户  :\t " + SID::orNull(SID::call(s.userName)));
  out.push_back("版本信息  :\t YRK Ver." + SID::call(s.version));
  out.push_back("平台标识  :\t " + SID::call(s.terminalId) + " - " + YRKAppContext::platformId());
  out.push_back("UUID（渠道号）: " + SID::call(s.channelNo));
  out.push_back("推送标识（设备ID）: " + SID::orNull(SID::call(s.deviceToken)));
  out.push_back("Device UnionId（广告ID）: " + SID::call(s.deviceUnionId));
  // This flag doesn't go through call(): an unset source counts as complete, while call() would
  // give false.
  out.push_back(std::string("qav权限位: ") + (!s.isComplete || s.isComplete() ? "全量" : "半量"));
  out.push_back("广告变更时间: " + SID::orNull(SID::call(s.adChangeDate)));
  out.push_back("广告当前url: " + SID::orNull(SID::call(s.adUrl)));
  out.push_back("编译日期: " + SID::call(s.buildDate));
  out.push_back("当前委托服务器:" + SID::server(SID::call(s.tradeServer)));
  out.push_back("行情服务器地址集:" + first.first + ":" + first.second);
  out.push_back("委托调度地址:" + SID::call(s.trendSchdAdress));
  out.push_back("TestUrl:");
  return out;
}

double rowHeight(const std::string& text) {
  size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // a code point starts
    if (c >= 0xF0) ++units;           // outside the basic plane: a surrogate pair
  }
  return units <= 32 ? 30 : 60;
}

std::pair<std::string, std::string> firstMarketServer(const std::string& path) {
  const fnd::Value entry = fnd::plist::readFile(path)["MarketServers"].at(0);
  auto text = [](const fnd::Value& v) {
    if (v.isString()) return v.str();
    // A port stored as the integer 8601 reads the same as the text 8601; other types give an empty
    // text.
    if (v.isInteger()) return std::to_string(v.intValue());
    return std::string();
  };
  return {text(entry["host"]), text(entry["port"])};
}

std::optional<std::string> validServer(const std::string& host, const std::string& port) {
  if (!SID::validHost(host)) return "服务器地址无效：" + host;
  // At most five digits keeps std::stol in range, and the test below skips it when digits is
  // false, so 86a1 or an empty port never reaches it.
  const bool digits = !port.empty() && port.size() <= 5 &&
                      std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit((unsigned char)c); });
  if (!digits || std::stol(port) < 1 || std::stol(port) > 65535) return "端口无效：" + port;
  return std::nullopt;
}

// An absent result means success. The file is replaced as a whole, so further entries it held are
// gone afterwards.
std::optional<std::string> saveMarketServer(const std::string& path, const std::string& host, const std::string& port) {
  if (auto error = validServer(host, port)) return error;
  const fnd::Value file = fnd::Value::dictionary(
      {{"MarketServers", fnd::Value::array({fnd::Value::dictionary({{"host", host}, {"port", port}})})}});
  if (!fnd::plist::writeFile(path, file)) return std::string("服务器信息保存失败");
  return std::nullopt;
}

}  // namespace yrk::YRKSoftwareInfo
