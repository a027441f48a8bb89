#pragma once
// YRKSoftwareInfo: the data of the software information page.
//
// Rows (one text each, in this order; a value that is missing shows "(null)"):
//    0 "当前服务器:%@:%hu"           market channel's current server
//    1 "手机号码  :\t %@"            user's mobile
//    2 "当前用户  :\t %@"            user's name
//    3 "版本信息  :\t YRK Ver.%@"    current version
//    4 "平台标识  :\t %@ - %d"       terminal id and the platform code 26
//    5 "UUID（渠道号）: %@"           channel number
//    6 "推送标识（设备ID）: %@"        push device token
//    7 "Device UnionId（广告ID）: %@" device union id
//    8 "qav权限位: %@"               "全量" when the live-room configuration is complete, else "半量"
//    9 "广告变更时间: %@"             advertisement change date
//   10 "广告当前url: %@"              the text archived under "YRK2988PUSHURL"
//   11 "编译日期: %@"                 modification date of the running program ("" when unknown)
//   12 "当前委托服务器:%@:%hu"         trade channel's current server
//   13 "行情服务器地址集:%@:%@"        first "MarketServers" entry of Library/Caches/ServerInfo.plist
//   14 "委托调度地址:%@"              trade dispatch address
//   15 "TestUrl:"
//
// The market server file: {"MarketServers": [{"host": text, "port": text}, ...]}; the page writes
// it with one entry, which the market channel uses from the next start.
//
// Safety: the page is a diagnostic tool, so
//   - it is reachable only while the setting "DiagnosticsEnabled" (user defaults, then
//     Config/ServerConfig.plist) is on (isDiagnosticsEnabled); it is off by default;
//   - the market server it saves must be a valid host (a host name of letters, digits, '-' and
//     '.', or an IPv4 address) and a port 1-65535 (validServer); anything else is refused with
//     a message and the file is left as it was.
//
// Thread-safe (sources are read on the page's background queue).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "YRKDiagnostics.h"

namespace yrk::YRKSoftwareInfo {

struct Server {
  std::string host;
  uint16_t port = 0;
};

struct Sources {
  std::function<std::optional<Server>()> marketServer;
  std::function<std::optional<Server>()> tradeServer;
  std::function<std::optional<std::string>()> userMobile;
  std::function<std::optional<std::string>()> userName;
  std::function<std::string()> version;
  std::function<std::string()> terminalId;
  std::function<std::string()> channelNo;
  std::function<std::optional<std::string>()> deviceToken;
  std::function<std::string()> deviceUnionId;
  std::function<bool()> isComplete;
  std::function<std::optional<std::string>()> adChangeDate;
  std::function<std::optional<std::string>()> adUrl;
  std::function<std::string()> buildDate;
  std::function<std::string()> trendSchdAdress;
  std::string serverInfoPath;

  // The application's own sources: the shared data manager's market and trade channels, user
  // management, the application context, the push module, the stock configuration, the
  // advertisement change date installed below, the key archive and the program file.
  static Sources defaults();
};

// Where the default sources read the advertisement change date: the advertisement factory,
// which the application makes at start-up above this page; the composition root installs it
// (none installed, or an empty date: the row shows "(null)"). Called on the page's background
// queue.
void setAdvertisementChangeDate(std::function<std::string()> source);

inline constexpr const char* kDiagnosticsSetting = YRKDiagnostics::kSetting;
inline constexpr size_t kRowCount = 16;
inline constexpr size_t kServerRow = 13;
inline constexpr size_t kTokenRow = 6;

bool isDiagnosticsEnabled();

std::vector<std::string> rows(const Sources& sources);
// 30 for a text of at most 32 UTF-16 code units, 60 for a longer one.
double rowHeight(const std::string& text);

// Host and port texts of the file's first "MarketServers" entry; empty texts when missing.
std::pair<std::string, std::string> firstMarketServer(const std::string& path);
// An error text when the host or the port is not acceptable (see above); absent when valid.
std::optional<std::string> validServer(const std::string& host, const std::string& port);
// Writes the file with the single entry (atomically) after validServer; the error otherwise.
std::optional<std::string> saveMarketServer(const std::string& path, const std::string& host, const std::string& port);

}  // namespace yrk::YRKSoftwareInfo
