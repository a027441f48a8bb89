#pragma once
// YRKMenuConfigGuard: what a downloaded menu configuration may hold. A configuration comes from
// a web server and says what a tap opens, so only what the application itself would open is
// taken:
//
//   "callurl" kinds                          taken when
//   - none (empty or absent)                 always (the row does nothing)
//   - function number ("0" … "134")          it names a page-jump function of the table
//   - browser link ("yrk_browser_url&...")   it reads unambiguously (no parameter named twice,
//                                            NSString_Util::commandParameters, the reading
//                                            the command itself uses) and every address it
//                                            names ("url", "configUrl", "channel_url"), as
//                                            sent and decoded, is allowed (below)
//   - web address ("https://host/...")       https on one of the trusted hosts (YRKTokenLinks'
//                                            "TokenHosts": the system's own servers)
//   - "SP+<flags>?<address>"                 the address is allowed
//   anything else (plain http, other hosts, other schemes, "javascript:", numbers out of the
//   table) is refused.
//
// Icons ("imagepath"): a path on the news server ("/..."), an address on the configured news
// server, or an allowed web address; any other icon is dropped (the entry stays, without icon).
//
// Left-menu configuration: an array of entry dictionaries; an entry that is not a dictionary or
// whose "callurl" is refused is dropped. Grouped configuration ("data" of the grouped menu
// document): "config" is an array of group dictionaries; in each group's "nodelist" an item is
// kept when its "calltype" is 0 or 1 with a function number, or 3 or 4 with an allowed web
// address; items of other call types are dropped. Every drop is reported in `dropped` with the
// reason, and logged by the callers.
//
// A menu document is a dictionary, or an array whose first element is that dictionary
// (documentObject).
//
// Thread-safe (pure functions over their arguments).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk::YRKMenuConfigGuard {

inline constexpr int64_t kMaxFunctionId = 134;

struct Policy {
  std::vector<std::string> trustedHosts;  // https hosts a configuration may point to
  std::string newsServer;                 // scheme and host of the news server, without '/'

  // "TokenHosts" and "NewsWebServer" of the configuration.
  static Policy fromConfiguration();
};

enum class CallKind { None, FunctionId, BrowserLink, WebAddress, Refused };

CallKind classifyCallUrl(const std::string& callurl, const Policy& policy);
// The function number of a "callurl" of kind FunctionId; absent otherwise.
std::optional<int64_t> functionId(const std::string& callurl);
bool isAllowedWebAddress(const std::string& url, const Policy& policy);
bool isAllowedIcon(const std::string& imagepath, const Policy& policy);

struct Checked {
  fnd::Value value;                   // what is taken (a new value; the input is not changed)
  std::vector<std::string> dropped;   // "<what>: <why>"
};

// The dictionary of a menu document (the first element of an array); absent when it is not a
// non-empty dictionary.
std::optional<fnd::Value> documentObject(const fnd::Value& document);

// Left-menu entries (see above); absent when `config` is not an array.
std::optional<Checked> leftConfig(const fnd::Value& config, const Policy& policy);
// Grouped configuration (see above); absent when `data` is not a dictionary with a "config" array.
std::optional<Checked> groupedConfig(const fnd::Value& data, const Policy& policy);

}  // namespace yrk::YRKMenuConfigGuard
