/*
 * Adds the YRKSPECIAL parameter to a URL, but only if its host is on the list the caller passes
 * in; tokenHosts reads such a list from the settings. withSpecialFlags asks mayCarryToken first
 * and returns a refused URL unchanged.
 */
#include "YRKTokenLinks.h"

#include <algorithm>
#include <cctype>

#include "CMLogMessage.h"
#include "Foundation/Url.h"
#include "Foundation/UserDefaults.h"
#include "YRKAppContext.h"

namespace yrk::YRKTokenLinks {

namespace token_links_detail {

std::string lowercase(std::string_view text) {
  std::string out(text);
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace token_links_detail

std::vector<std::string> tokenHosts() {
  std::vector<std::string> hosts;
  const fnd::Value configured = YRKConfiguredSetting("TokenHosts");
  for (const fnd::Value& host : configured.items())
    if (auto name = host.stringValue(); !name.empty()) hosts.push_back(name);
  return hosts;
}

bool mayCarryToken(std::string_view url, const std::vector<std::string>& hosts) {
  namespace d = token_links_detail;
  auto parsed = fnd::Url::parse(url);
  if (!parsed || d::lowercase(parsed->scheme()) != "https" || !parsed->host() || parsed->host()->empty()) return false;
  const std::string host = d::lowercase(*parsed->host());
  // The whole host must match, ignoring case; a subdomain of a listed host does not. An empty list
  // refuses every URL.
  return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed) { return d::lowercase(allowed) == host; });
}

std::string withSpecialFlags(const std::string& url, int64_t flags, const std::vector<std::string>& hosts) {
  if (!mayCarryToken(url, hosts)) {
    CMLOG(CMLogLevelInfo, "token links: %@ is not on a token host; opened without the user's token", url);
    return url;
  }
  // Into the query, before any fragment.
  const size_t hash = std::min(url.find('#'), url.size());
  const std::string head = url.substr(0, hash);
  // "p" gets '?', "p?a=1" gets '&', and "p?" needs no joint, marked by '\0'. With flags 2,
  // "p?a=1#top" becomes "p?a=1&YRKSPECIAL=2#top".
  const char joint = head.find('?') == std::string::npos ? '?' : (head.back() == '?' || head.back() == '&' ? '\0' : '&');
  std::string out = head;
  if (joint) out += joint;
  return out + "YRKSPECIAL=" + std::to_string(flags) + url.substr(hash);
}

std::string liveWebServer() { return YRKConfiguredServer("LiveWebServer"); }

}  // namespace yrk::YRKTokenLinks
