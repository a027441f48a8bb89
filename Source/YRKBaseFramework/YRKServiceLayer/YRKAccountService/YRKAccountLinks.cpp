#include "YRKAccountLinks.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Url.h"
#include "YRKAppContext.h"

namespace yrk::YRKAccountLinks {

namespace YRKAccountLinks_detail {

constexpr char kDefaultAccountWebServer[] = "http://127.0.0.1:18624";

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A configured base address without trailing '/', or `fallback`.
std::string server(const char* key, const std::string& fallback) {
  std::string base = YRKConfiguredSetting(key).stringValue();
  if (base.empty()) base = fallback;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::vector<std::string> texts(const char* key) {
  std::vector<std::string> out;
  for (const fnd::Value& v : YRKConfiguredSetting(key).items())
    if (auto s = v.stringValue(); !s.empty()) out.push_back(s);
  return out;
}

bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "[::1]" || host == "localhost"; }

}  // namespace YRKAccountLinks_detail

namespace YRKALD = YRKAccountLinks_detail;

std::string accountWebServer() { return YRKALD::server("AccountWebServer", YRKALD::kDefaultAccountWebServer); }
std::string avatarServer() { return YRKALD::server("AvatarServer", accountWebServer() + "/image"); }
std::string userCenterServer() { return YRKALD::server("UserCenterServer", accountWebServer()); }
std::string advertisementServer() { return YRKALD::server("AdvertisementWebServer", accountWebServer()); }
std::string paymentServer() { return YRKALD::server("PaymentWebServer", accountWebServer()); }
std::string vendorKitServer() { return YRKALD::server("VendorKitServer", accountWebServer()); }
std::vector<std::string> publicKeyPins() { return YRKALD::texts("AccountPublicKeyPins"); }
std::string weChatAppId() { return YRKConfiguredSetting("WeChatAppId").stringValue(); }
std::string qqAppId() { return YRKConfiguredSetting("QQAppId").stringValue(); }

std::string serviceTelephone() {
  const std::string number = YRKConfiguredSetting("ServiceTelephone").stringValue();
  return number.empty() ? "400-820-0000" : number;
}

std::vector<std::string> tokenHosts() { return YRKALD::texts("TokenHosts"); }

std::string secureBase(std::string base, bool plainLoopbackAllowed) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  auto parsed = fnd::Url::parse(base);
  if (base.empty() || !parsed || !parsed->host()) return {};
  const std::string scheme = YRKALD::lowercase(parsed->scheme());
  if (scheme == "https") return base;
  if (scheme == "http" && plainLoopbackAllowed && YRKALD::isLoopback(YRKALD::lowercase(*parsed->host()))) return base;
  return {};
}

std::string hostOf(std::string_view url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host()) return {};
  const std::string scheme = YRKALD::lowercase(parsed->scheme());
  if (scheme != "http" && scheme != "https") return {};
  return YRKALD::lowercase(*parsed->host());
}

std::string originOf(std::string_view url) {
  const std::string host = hostOf(url);
  if (host.empty()) return {};
  auto parsed = fnd::Url::parse(url);
  const std::string scheme = YRKALD::lowercase(parsed->scheme());
  const int port = parsed->port().value_or(scheme == "https" ? 443 : 80);
  return scheme + "://" + host + ":" + std::to_string(port);
}

bool isTrustedUrl(std::string_view url, const std::vector<std::string>& hosts) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host() || parsed->host()->empty()) return false;
  // A user part could hide the real host ("https://host@elsewhere"): never trusted.
  if (parsed->user() && !parsed->user()->empty()) return false;
  const std::string scheme = YRKALD::lowercase(parsed->scheme());
  const std::string host = YRKALD::lowercase(*parsed->host());
  const bool listed =
      std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed) { return YRKALD::lowercase(allowed) == host; });
  if (!listed) return false;
  return scheme == "https" || (scheme == "http" && YRKALD::isLoopback(host));
}

bool isTrustedUrl(std::string_view url) { return isTrustedUrl(url, tokenHosts()); }

}  // namespace yrk::YRKAccountLinks
