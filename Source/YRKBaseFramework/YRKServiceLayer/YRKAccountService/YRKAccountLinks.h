#pragma once
// YRKAccountLinks: the addresses and identifiers of the user service's web side and of the
// outside login kits, each a setting (user defaults first, then Config/ServerConfig.plist):
//
//   "AccountWebServer"       the user service's web server; default "http://127.0.0.1:18624"
//   "AvatarServer"           avatars; default AccountWebServer + "/image"
//   "UserCenterServer"       the user-centre site; default AccountWebServer
//   "AdvertisementWebServer" the coin record site; default AccountWebServer
//   "PaymentWebServer"       the registration rules page's site; default AccountWebServer
//   "VendorKitServer"        where the WeChat and QQ kits reach their applications; default
//                            AccountWebServer
//   "AccountPublicKeyPins"   Base64 SHA-256 pins of the account key (array)
//   "WeChatAppId", "QQAppId" the outside applications' identifiers of this program
//   "ServiceTelephone"       the customer-service number
//   "TokenHosts"             the one allow-list of the system's own hosts (array of names)
//
// isTrustedUrl: an https address on an allow-listed host, or an http address on an
// allow-listed loopback host (127.0.0.1, ::1, localhost: traffic that never leaves the machine).
// The user name's credentials, the session token and the user-centre's results are taken only
// from or sent only to such addresses.
//
// Thread-safe (reads the settings at each call).

#include <string>
#include <string_view>
#include <vector>

namespace yrk::YRKAccountLinks {

std::string accountWebServer();
std::string avatarServer();
std::string userCenterServer();
std::string advertisementServer();
std::string paymentServer();
std::string vendorKitServer();
std::vector<std::string> publicKeyPins();
std::string weChatAppId();
std::string qqAppId();
std::string serviceTelephone();
std::vector<std::string> tokenHosts();

bool isTrustedUrl(std::string_view url);
bool isTrustedUrl(std::string_view url, const std::vector<std::string>& hosts);
// The host of an http(s) address (lower-cased, without user part and port); "" when none.
std::string hostOf(std::string_view url);
// "<scheme>://<host>:<port>" of an http(s) address (lower case, the scheme's port when none is
// written); empty for anything else.
std::string originOf(std::string_view url);
// `base` without trailing "/" when it is an https address, or an http address on a loopback host
// while `plainLoopbackAllowed`; "" otherwise (so nothing is sent to it). For the trading
// channels, which carry passwords.
std::string secureBase(std::string base, bool plainLoopbackAllowed);

}  // namespace yrk::YRKAccountLinks
