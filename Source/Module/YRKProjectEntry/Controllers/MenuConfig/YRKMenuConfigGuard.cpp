/*
 * Decides which entries of a downloaded menu may be used, and what kind of call each one makes.
 * leftConfig and groupedConfig walk their document, turn callurl into text and put it to
 * classifyCallUrl, which sends all web addresses through the one host check in
 * isAllowedWebAddress. An entry is kept, kept without its icon, or left out, and the last two are
 * reported in the dropped list. Nothing is stored between calls: hosts and server come in with the
 * Policy, and results are built from copies.
 */
#include "YRKMenuConfigGuard.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Url.h"
#include "NSString+Util.h"
#include "YRKAppContext.h"
#include "YRKTokenLinks.h"

namespace yrk::YRKMenuConfigGuard {

namespace menu_config_guard_detail {

constexpr std::string_view kBrowserLink = "yrk_browser_url";
constexpr std::string_view kShortMarker = "SP+";

// The character goes in as unsigned because tolower is undefined for negative values.
std::string lowercase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// A text or a number as text (servers send either).
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  return {};
}

// Text is taken only as one to nine digits, so stoll can neither overflow nor throw: "1" gives 1,
// while "-1", "1.5" and a ten-digit number give nothing.
std::optional<int64_t> integer(const fnd::Value& v) {
  if (v.isInteger()) return v.intValue();
  if (v.isString()) {
    const std::string& s = v.str();
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
      return std::nullopt;
    return std::stoll(s);
  }
  return std::nullopt;
}

// Parameters of a browser link that name an address the command opens or hands on.
constexpr const char* kAddressParameters[] = {"url", "configUrl", "channel_url"};

// A browser link is taken when the command reads unambiguously and every address it names is an
// allowed web address, percent-decoded (as the commands that decode read it) and as sent (as the
// others read it, when that is an address at all).
bool isAllowedBrowserLink(std::string_view link, const Policy& policy) {
  // No parameters come back when the command cannot be read in one way, as with a second url, and
  // the link is then refused.
  const std::optional<fnd::Value> params = NSString_Util::commandParameters(link);
  if (!params) return false;
  for (const char* name : kAddressParameters) {
    // A link that names none of these parameters, such as one with only goto and screen, is
    // accepted.
    if (!params->hasKey(name)) continue;
    const std::string raw = params->stringFor(name);
    // When decoding fails the raw text is checked in its place.
    const std::string decoded = fnd::percentDecode(raw).value_or(raw);
    const auto asSent = fnd::Url::parse(raw);
    if (!isAllowedWebAddress(decoded, policy)) return false;
    if (asSent && asSent->isAbsolute() && !isAllowedWebAddress(raw, policy)) return false;
  }
  return true;
}

// The path plays no part, but the port does: the same host on another port is another server.
bool sameServer(const std::string& url, const std::string& server) {
  auto a = fnd::Url::parse(url);
  auto b = fnd::Url::parse(server);
  if (!a || !b || !a->host() || !b->host()) return false;
  return lowercase(a->scheme()) == lowercase(b->scheme()) && lowercase(*a->host()) == lowercase(*b->host()) &&
         a->port() == b->port();
}

}  // namespace menu_config_guard_detail

namespace D = menu_config_guard_detail;

Policy Policy::fromConfiguration() {
  return Policy{YRKTokenLinks::tokenHosts(), YRKConfiguredServer("NewsWebServer")};
}

std::optional<int64_t> functionId(const std::string& callurl) {
  auto n = D::integer(fnd::Value(callurl));
  if (!n || *n < 0 || *n > kMaxFunctionId) return std::nullopt;
  return n;
}

bool isAllowedWebAddress(const std::string& url, const Policy& policy) {
  return YRKTokenLinks::mayCarryToken(url, policy.trustedHosts);
}

// The order matters. Digits are settled first, so a number above the limit is refused and never
// tried as an address; the two prefixes come next, and what is left must be an allowed web
// address.
CallKind classifyCallUrl(const std::string& callurl, const Policy& policy) {
  if (callurl.empty()) return CallKind::None;
  if (std::all_of(callurl.begin(), callurl.end(), [](unsigned char c) { return std::isdigit(c); }))
    return functionId(callurl) ? CallKind::FunctionId : CallKind::Refused;
  const std::string_view view(callurl);
  // The name must end the text or be followed by "&", so "yrk_browser_urlx" is not taken as a
  // browser link and falls through to the address check.
  if (view.substr(0, D::kBrowserLink.size()) == D::kBrowserLink &&
      (view.size() == D::kBrowserLink.size() || view[D::kBrowserLink.size()] == '&')) {
    return D::isAllowedBrowserLink(view, policy) ? CallKind::BrowserLink : CallKind::Refused;
  }
  if (view.substr(0, D::kShortMarker.size()) == D::kShortMarker) {
    // Only what follows the first question mark is checked, and a marker without one is refused.
    const size_t q = view.find('?');
    if (q == std::string_view::npos) return CallKind::Refused;
    return isAllowedWebAddress(std::string(view.substr(q + 1)), policy) ? CallKind::WebAddress : CallKind::Refused;
  }
  return isAllowedWebAddress(callurl, policy) ? CallKind::WebAddress : CallKind::Refused;
}

bool isAllowedIcon(const std::string& imagepath, const Policy& policy) {
  if (imagepath.empty()) return true;
  // One leading slash means a path on the news server. Two would name another host, so such a path
  // goes on to the full checks.
  if (imagepath[0] == '/' && (imagepath.size() < 2 || imagepath[1] != '/')) return true;
  return D::sameServer(imagepath, policy.newsServer) || isAllowedWebAddress(imagepath, policy);
}

std::optional<fnd::Value> documentObject(const fnd::Value& document) {
  fnd::Value object = document.isArray() ? document.at(0) : document;
  if (!object.isDictionary() || object.count() == 0) return std::nullopt;
  return object;
}

std::optional<Checked> leftConfig(const fnd::Value& config, const Policy& policy) {
  if (!config.isArray()) return std::nullopt;
  Checked out{fnd::Value::array(), {}};
  size_t index = 0;
  for (const fnd::Value& item : config.items()) {
    // The index advances before any entry is skipped, so a report names the position in the input.
    const std::string where = "entry " + std::to_string(index++);
    if (!item.isDictionary()) {
      out.dropped.push_back(where + ": not a dictionary");
      continue;
    }
    const std::string callurl = D::text(item["callurl"]);
    // An empty callurl is of kind None and not Refused, so an entry without a call stays in the
    // left menu.
    if (classifyCallUrl(callurl, policy) == CallKind::Refused) {
      out.dropped.push_back(where + ": refused callurl " + callurl);
      continue;
    }
    fnd::Value entry = item.copy();
    if (const std::string icon = D::text(item["imagepath"]); !isAllowedIcon(icon, policy)) {
      out.dropped.push_back(where + ": refused icon " + icon);
      entry.set("imagepath", fnd::Value(""));
    }
    out.value.append(entry);
  }
  return out;
}

std::optional<Checked> groupedConfig(const fnd::Value& data, const Policy& policy) {
  if (!data.isDictionary() || !data["config"].isArray()) return std::nullopt;
  // Copying the whole dictionary keeps its other keys, such as version; only config is replaced at
  // the end.
  Checked out{data.copy(), {}};
  fnd::Value groups = fnd::Value::array();
  size_t g = 0;
  for (const fnd::Value& group : data["config"].items()) {
    const std::string where = "group " + std::to_string(g++);
    if (!group.isDictionary()) {
      out.dropped.push_back(where + ": not a dictionary");
      continue;
    }
    fnd::Value kept = group.copy();
    fnd::Value items = fnd::Value::array();
    size_t i = 0;
    for (const fnd::Value& item : group["nodelist"].items()) {
      const std::string itemWhere = where + " item " + std::to_string(i++);
      if (!item.isDictionary()) {
        out.dropped.push_back(itemWhere + ": not a dictionary");
        continue;
      }
      const std::string callurl = D::text(item["callurl"]);
      const auto calltype = D::integer(item["calltype"]);
      const CallKind kind = classifyCallUrl(callurl, policy);
      const bool jump = calltype && (*calltype == 0 || *calltype == 1) && kind == CallKind::FunctionId;
      const bool browse = calltype && (*calltype == 3 || *calltype == 4) && kind == CallKind::WebAddress &&
                          callurl.rfind("SP+", 0) != 0;
      if (!jump && !browse) {
        out.dropped.push_back(itemWhere + ": refused calltype " + D::text(item["calltype"]) + " with " + callurl);
        continue;
      }
      fnd::Value entry = item.copy();
      if (const std::string icon = D::text(item["imagepath"]); !isAllowedIcon(icon, policy)) {
        out.dropped.push_back(itemWhere + ": refused icon " + icon);
        entry.set("imagepath", fnd::Value(""));
      }
      items.append(entry);
    }
    // The group is kept even when none of its items were.
    kept.set("nodelist", items);
    groups.append(kept);
  }
  out.value.set("config", groups);
  return out;
}

}  // namespace yrk::YRKMenuConfigGuard
