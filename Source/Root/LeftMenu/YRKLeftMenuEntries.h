#pragma once
// The entries of the left menu and the addresses it builds.
//
// An entry is a dictionary (the format of the downloaded left-menu configuration):
//   "menuname"  title
//   "imagepath" icon: a path on the news/configuration web server or a full image address
//   "callurl"   what a tap opens: a function number ("123"), a browser link
//               ("yrk_browser_url&goto=0&screen=191") or a web address; empty: nothing
//   "countid"   red-point type and user-operation code; 0 or absent: none
// Readers are tolerant of what a server may send: numbers where texts are expected and texts
// where numbers are expected are converted; an element that is not a dictionary, or has
// neither a title nor an address, is dropped (and logged).
//
// entriesFor(config) gives the downloaded entries when that array holds any usable entry, else
// the three built-in ones ("消息", "新股", "我的收藏").
//
// Token guard: a web address with the special-flags marker "YRKSPECIAL=<flags>" (or
// "SP+<flags>?<address>") makes the browser append the user's token and device identifiers.
// Such an address keeps its data flags only when it may carry a token (YRKTokenLinks: an https
// address on one of the configured token hosts); anywhere else the flags are narrowed to the ones that only say how
// the page opens (0x01 new page, 0x02 system browser, 0x400 web panel), and the marker goes
// away when none is left. The customer-service page belongs to an outside chat service and
// never gets data flags, whatever its host.
//
// Settings (user defaults first, then Config/ServerConfig.plist):
//   "NewsWebServer"          scheme and host of the news/configuration web server
//                            (default http://127.0.0.1, the loopback peer)
//   "CustomerServiceServer"  scheme and host of the customer-service chat service
//                            (default http://127.0.0.1)
//   "TokenHosts"             the token hosts (YRKTokenLinks.h; default none: no menu address
//                            carries a token)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

struct YRKLeftMenuEntry {
  std::string menuname;
  std::string imagepath;
  std::string callurl;
  int64_t countid = 0;

  // Null for a value that is not a usable entry (see above).
  static std::optional<YRKLeftMenuEntry> fromValue(const fnd::Value& value);
  bool operator==(const YRKLeftMenuEntry&) const = default;
};

struct YRKLeftMenuSettings {
  std::string newsServer;
  std::string customerServiceServer;
  std::vector<std::string> tokenHosts;

  static YRKLeftMenuSettings fromConfiguration();
};

namespace YRKLeftMenuEntries {

inline constexpr int64_t kOpeningFlags = 0x01 | 0x02 | 0x400;
inline constexpr char kNewStockPage[] = "/wap/news/xgfx/ns/ns_sg.html?themeStyleVs=1&YRKSPECIAL=1";
inline constexpr char kCustomerServicePage[] = "/client/embed.php?&backURL=1&YRKSPECIAL=253";

// The three built-in entries on the configured news server.
std::vector<YRKLeftMenuEntry> builtInEntries(const YRKLeftMenuSettings& settings);

// The entries to show for a downloaded configuration (absent, not an array, or empty: the
// built-in ones); web addresses pass through guardSpecialFlags.
std::vector<YRKLeftMenuEntry> entriesFor(const fnd::Value& config, const YRKLeftMenuSettings& settings);

// `url` with its special flags narrowed when it may not carry a token (see above). Addresses
// without a marker come back unchanged.
std::string guardSpecialFlags(const std::string& url, const std::vector<std::string>& tokenHosts);

// The customer-service chat page: no data flags, whatever the host.
std::string customerServiceUrl(const YRKLeftMenuSettings& settings);

// The address an icon is loaded from: full addresses as they are, paths on the news server;
// empty when there is nothing to load.
std::string iconUrl(const std::string& imagepath, const YRKLeftMenuSettings& settings);

}  // namespace YRKLeftMenuEntries

}  // namespace yrk
