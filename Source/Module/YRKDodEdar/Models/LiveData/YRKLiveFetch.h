#pragma once
// YRKLiveFetch: how the live pages' JSON is fetched. Every address of the live configuration and
// of a room list's "NextPageUrl" comes from the network, so it is checked before anything is
// sent:
//  - only http and https addresses of the live hosts (the host of the setting "LiveWebServer"
//    and the token hosts, compared without case) are fetched; anything else fails at once;
//  - a path of the live web server's own (the configuration document, the room calls) is taken
//    on that server; the addresses the live data names itself (a room list's "url" in the
//    configuration, every page's "NextPageUrl", a category's "TypeUrl") are whole addresses,
//    host and path being data, and go through fetchAddressJson*, which fetches them as given and
//    refuses a path ("/ilvb/list/hot?page=1") as the bad entry it is (kNotAnAddress, logged),
//    never joining it to a server;
//  - the special-flags marker "YRKSPECIAL=<flags>" is taken out of the query; when its flags ask
//    for the user's token (0x20, 0x100) and the address is https on a token host
//    (YRKTokenLinks), the signed-in user's browser token goes in the header "X-Session-Token".
//    The token never travels in a query and is never logged;
//  - answers are bounded (kMaxAnswerBytes) and time out after kTimeout seconds.
//
// fetchJson blocks (call it off the main thread); fetchJsonAsync runs it on the global
// high-priority queue and calls back on the main queue.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

// A failure of the live data, as the pages see it.
struct YRKLiveError {
  std::string domain;  // "NoMorePage", "YRKLiveFetch", ...
  int64_t code = 0;
  std::string message;
};

namespace YRKLiveFetch {

inline constexpr char kTokenHeader[] = "X-Session-Token";
inline constexpr size_t kMaxAnswerBytes = size_t(2) << 20;
inline constexpr double kTimeout = 15;
inline constexpr char kErrorDomain[] = "YRKLiveFetch";
inline constexpr int64_t kRefusedAddress = 1;
inline constexpr int64_t kTransferFailed = 2;
inline constexpr int64_t kNotJson = 3;
inline constexpr int64_t kNotAnAddress = 4;

struct Policy {
  // The base of relative addresses ("http://127.0.0.1:18633").
  std::string liveServer;
  // Hosts that may be fetched (besides the live server's).
  std::vector<std::string> hosts;
  // Hosts that may receive the token over https.
  std::vector<std::string> tokenHosts;
  // The signed-in user's browser token, when there is one.
  std::function<std::optional<std::string>()> token;
  // Read the live server and the token hosts from the settings at every request (they may be
  // set after the policy was made) instead of the fields above.
  bool fromSettings = false;

  // The settings' live server and token hosts (read at each request) and the signed-in user's
  // token.
  static Policy fromConfiguration();
  // This policy with the settings read now when it follows them (fromSettings cleared; the
  // hosts are the token hosts).
  Policy resolved() const;
};

struct Prepared {
  std::string url;  // what is sent (the marker taken out)
  std::optional<std::string> token;  // for the header
  // Further headers of the request (tokens of their own, set by the caller after its checks).
  std::vector<std::pair<std::string, std::string>> headers;
  // Seconds the transfer may take.
  double timeout = kTimeout;
};

// The request for `url`, or nullopt when the address may not be fetched.
std::optional<Prepared> prepare(const std::string& url, const Policy& policy);

// The JSON answer (any JSON value) or the error.
struct Result {
  fnd::Value json;
  std::optional<YRKLiveError> error;
};
Result fetchJson(const std::string& url, const Policy& policy);
void fetchJsonAsync(const std::string& url, const Policy& policy, std::function<void(Result)> completion);
// The error for an entry that is not a whole address (scheme and host), nullopt for one that is.
std::optional<YRKLiveError> notAnAddress(const std::string& url);
// fetchJson and fetchJsonAsync for an address the live data named (see above): a path fails with
// kNotAnAddress (the async form still answers on the main queue).
Result fetchAddressJson(const std::string& url, const Policy& policy);
void fetchAddressJsonAsync(const std::string& url, const Policy& policy, std::function<void(Result)> completion);
// The same for a request prepared (and completed) by the caller; nullopt fails as refused.
// `lowPriority` waits on the global low-priority queue instead of the high one.
void fetchPreparedAsync(std::optional<Prepared> prepared, bool lowPriority, std::function<void(Result)> completion);

}  // namespace YRKLiveFetch
}  // namespace yrk
