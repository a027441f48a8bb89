#pragma once
// YRKTokenLinks: which web addresses may carry the special-flags marker "YRKSPECIAL=<flags>",
// the marker that makes the browser append the signed-in user's token and device identifiers.
//
// A token goes only to the system's own servers: an address may carry the marker when it is an
// https address whose host (case-insensitive, exact) is one of the configured token hosts.
// Plain http, an outside host, a host that only ends in a token host's name ("evil-host.com"
// for "host.com") or a token host hidden in the user part ("https://host.com@evil.com") never
// qualifies.
//
// Settings (user defaults first, then Config/ServerConfig.plist):
//   "TokenHosts"     array of host names that may receive tokens over https (default none)
//   "LiveWebServer"  scheme and host of the live-video web server (default http://127.0.0.1,
//                    the loopback peer)
//
// Thread-safe (reads the settings at each call).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yrk::YRKTokenLinks {

// The configured token hosts.
std::vector<std::string> tokenHosts();

// Whether `url` is an https address on one of `hosts`.
bool mayCarryToken(std::string_view url, const std::vector<std::string>& hosts);

// `url` with "YRKSPECIAL=<flags>" added to its query when it may carry a token; otherwise
// `url` unchanged (the page then opens without the user's token).
std::string withSpecialFlags(const std::string& url, int64_t flags, const std::vector<std::string>& hosts);

// The live-video web server's base address, without a trailing '/'.
std::string liveWebServer();

}  // namespace yrk::YRKTokenLinks
