/*
 * Turns the downloaded menu configuration into entries and builds the web addresses the menu opens
 * or loads. entriesFor reads each element through fromValue, passes web links on to
 * guardSpecialFlags and falls back to builtInEntries when nothing usable is left. The new-stock
 * and customer-service pages go through the same guard, which keeps or narrows the flags in a link
 * according to the token hosts. The functions hold no state: servers and hosts come in through
 * YRKLeftMenuSettings, which fromConfiguration fills.
 */
#include "YRKLeftMenuEntries.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "CMLogMessage.h"
#include "Foundation/Url.h"
#include "Foundation/UserDefaults.h"
#include "YRKAppContext.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace YRKLeftMenuEntries_detail {

// Looked for as plain text with exact case, wherever it stands in the address, and not only as the
// name of a query parameter.
constexpr std::string_view kMarker = "YRKSPECIAL=";
constexpr std::string_view kShortMarker = "SP+";

// Function numbers such as "123" and browser links such as "yrk_browser_url&goto=0" have no web
// scheme and give false, as does text that cannot be parsed.
bool isWebAddress(std::string_view text) {
  auto url = fnd::Url::parse(text);
  if (!url) return false;
  std::string scheme = url->scheme();
  // Schemes are case-insensitive, so "HTTPS" must count too. The unsigned char parameter matters
  // because tolower is undefined for negative values.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return scheme == "http" || scheme == "https";
}

// The decimal number at the start of `text` (0 when there is none) and its length.
std::pair<int64_t, size_t> leadingFlags(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  int64_t flags = 0;
  // No digits and a number too large for int64_t both end here with flags 0. The returned length
  // still covers all the digits, so a caller that cuts the number leaves none of them behind.
  if (std::from_chars(text.data(), text.data() + end, flags).ec != std::errc()) flags = 0;
  return {flags, end};
}

// Removes `url[from, to)` with one '&' next to it, so the query stays well formed.
std::string cutParameter(const std::string& url, size_t from, size_t to) {
  // The '&' before the parameter is preferred: "?a=1&YRKSPECIAL=32&b=2" becomes "?a=1&b=2". For
  // the first parameter the one behind it goes, so "?YRKSPECIAL=256&b=2" becomes "?b=2".
  if (from > 0 && url[from - 1] == '&') {
    --from;
  } else if (to < url.size() && url[to] == '&') {
    ++to;
  }
  std::string out = url.substr(0, from) + url.substr(to);
  while (!out.empty() && (out.back() == '&' || out.back() == '?')) out.pop_back();
  return out;
}

}  // namespace YRKLeftMenuEntries_detail

std::optional<YRKLeftMenuEntry> YRKLeftMenuEntry::fromValue(const fnd::Value& value) {
  if (!value.isDictionary()) {
    CMLOG(CMLogLevelWarn, "left menu: an entry of the configuration is not a dictionary; dropped");
    return std::nullopt;
  }
  YRKLeftMenuEntry entry;
  entry.menuname = value["menuname"].stringValue();
  entry.imagepath = value["imagepath"].stringValue();
  entry.callurl = value["callurl"].stringValue();
  entry.countid = value["countid"].intValue();
  // One of the two is enough: a title without an address makes a row that opens nothing.
  if (entry.menuname.empty() && entry.callurl.empty()) {
    CMLOG(CMLogLevelWarn, "left menu: an entry has neither \"menuname\" nor \"callurl\"; dropped");
    return std::nullopt;
  }
  return entry;
}

YRKLeftMenuSettings YRKLeftMenuSettings::fromConfiguration() {
  namespace d = YRKLeftMenuEntries_detail;
  YRKLeftMenuSettings settings;
  settings.newsServer = YRKConfiguredServer("NewsWebServer");
  settings.customerServiceServer = YRKConfiguredServer("CustomerServiceServer");
  settings.tokenHosts = YRKTokenLinks::tokenHosts();
  return settings;
}

namespace YRKLeftMenuEntries {

// Handles the long marker inside an address and the short form that precedes one. The result is
// either the unchanged text or one whose flags were masked with kOpeningFlags.
std::string guardSpecialFlags(const std::string& url, const std::vector<std::string>& tokenHosts) {
  namespace d = YRKLeftMenuEntries_detail;
  if (url.find(d::kMarker) != std::string::npos) {
    if (YRKTokenLinks::mayCarryToken(url, tokenHosts)) return url;
    std::string out = url;
    // Every marker: the browser reads the first, but a later one comes back to life when the
    // rebuilt address is parsed again.
    for (size_t at = out.find(d::kMarker); at != std::string::npos; at = out.find(d::kMarker, at)) {
      const size_t digits = at + d::kMarker.size();
      const auto [flags, length] = d::leadingFlags(std::string_view(out).substr(digits));
      // 253 & 0x403 is 1, so "new page" survives, while 32 and 256 give 0.
      const int64_t narrowed = flags & kOpeningFlags;
      if (narrowed != 0) {
        out = out.substr(0, digits) + std::to_string(narrowed) + out.substr(digits + length);
        // The narrowed marker stays in the text, so the search has to go on behind it or it would
        // find the same one again without end.
        at = digits;
      } else {
        out = d::cutParameter(out, at, digits + length);
      }
    }
    if (out != url) CMLOG(CMLogLevelInfo, "left menu: special flags of a link narrowed (not a token host)");
    return out;
  }
  const size_t query = url.find('?');
  const size_t shortMarker = url.find(d::kShortMarker);
  // The short form needs its marker before the first '?'. Anything else is returned as it came.
  if (query == std::string::npos || shortMarker == std::string::npos || shortMarker > query) return url;
  const std::string target = url.substr(query + 1);
  // The host after the '?' decides, since that is the page that would receive the data.
  if (YRKTokenLinks::mayCarryToken(target, tokenHosts)) return url;
  const auto [flags, length] = d::leadingFlags(std::string_view(url).substr(shortMarker + d::kShortMarker.size()));
  (void)length;
  const int64_t narrowed = flags & kOpeningFlags;
  CMLOG(CMLogLevelInfo, "left menu: special flags of a link narrowed (not a token host)");
  if (narrowed == 0) return target;
  return url.substr(0, shortMarker + d::kShortMarker.size()) + std::to_string(narrowed) + url.substr(query);
}

std::vector<YRKLeftMenuEntry> builtInEntries(const YRKLeftMenuSettings& settings) {
  // Without a news server there is no address to build. The entry stays in the list with an empty
  // link, so the menu still has three rows.
  const std::string newStock =
      settings.newsServer.empty() ? std::string() : guardSpecialFlags(settings.newsServer + kNewStockPage, settings.tokenHosts);
  return {
      {"消息", "/wap/style/tn/images/menu/xxi.png", "123", 20256},
      {"新股", "/wap/style/tn/images/menu/ltian.png", newStock, 20262},
      {"我的收藏", "/wap/style/tn/images/menu/scang.png", "yrk_browser_url&goto=0&screen=191", 20255},
  };
}

std::vector<YRKLeftMenuEntry> entriesFor(const fnd::Value& config, const YRKLeftMenuSettings& settings) {
  std::vector<YRKLeftMenuEntry> entries;
  for (const fnd::Value& item : config.items()) {
    auto entry = YRKLeftMenuEntry::fromValue(item);
    if (!entry) continue;
    // Links that are not web addresses, such as function numbers, keep their text as it is.
    if (YRKLeftMenuEntries_detail::isWebAddress(entry->callurl))
      entry->callurl = guardSpecialFlags(entry->callurl, settings.tokenHosts);
    entries.push_back(std::move(*entry));
  }
  // Also reached when the array had elements but every one of them was dropped.
  if (entries.empty()) return builtInEntries(settings);
  return entries;
}

std::string customerServiceUrl(const YRKLeftMenuSettings& settings) {
  if (settings.customerServiceServer.empty()) return {};
  // An outside service: no host of it is a token host.
  return guardSpecialFlags(settings.customerServiceServer + kCustomerServicePage, {});
}

std::string iconUrl(const std::string& imagepath, const YRKLeftMenuSettings& settings) {
  // Full addresses are tested first, so they work without a news server. A bare name such as "xxi"
  // matches neither case and gives an empty result.
  if (YRKLeftMenuEntries_detail::isWebAddress(imagepath)) return imagepath;
  if (!imagepath.empty() && imagepath.front() == '/' && !settings.newsServer.empty())
    return settings.newsServer + imagepath;
  return {};
}

}  // namespace YRKLeftMenuEntries

}  // namespace yrk
