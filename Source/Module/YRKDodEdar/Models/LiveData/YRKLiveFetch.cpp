/*
 * Turns an address into a checked request and its answer into a JSON value or an error. The
 * synchronous and queued forms go through prepare, or take a Prepared from the caller, and end in
 * startPrepared, which reports through a single callback. A refusal travels as an empty optional
 * until startPrepared turns it into kRefusedAddress, so callers handle it like a failed transfer.
 * The fetchAddressJson pair first runs notAnAddress, because prepare alone would join a bare path
 * to the live server.
 */
#include "YRKLiveFetch.h"

#include <algorithm>
#include <cctype>
#include <future>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"
#include "YRKTokenLinks.h"
#include "YRKURLSession.h"

namespace yrk::YRKLiveFetch {

namespace live_fetch_detail {

// The unsigned char parameter matters: std::tolower is undefined for a negative char, which bytes
// above 127 can be.
std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The query without "YRKSPECIAL=<digits>" and the flags it named (0 without one).
std::pair<std::string, int64_t> withoutMarker(const std::string& query) {
  // Rebuilds the query item by item, so "page=1&YRKSPECIAL=32&x=2" gives {"page=1&x=2", 32}, and
  // 32 is the 0x20 flag. Empty items disappear too: "a=1&&b=2" becomes "a=1&b=2".
  std::string kept;
  int64_t flags = 0;
  size_t start = 0;
  while (start <= query.size()) {
    // With no further '&', find gives npos and min turns it into the query's end; start then
    // becomes size + 1, which ends the loop.
    const size_t amp = std::min(query.find('&', start), query.size());
    const std::string item = query.substr(start, amp - start);
    if (item.rfind("YRKSPECIAL=", 0) == 0) {
      const std::string digits = item.substr(11);
      // At most nine digits are accepted, so stoll cannot overflow or throw. A marker with any
      // other value is still removed but leaves the flags as they were; of several valid markers
      // the last one counts.
      if (!digits.empty() && digits.size() < 10 &&
          std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        flags = std::stoll(digits);
    } else if (!item.empty()) {
      kept += (kept.empty() ? "" : "&") + item;
    }
    start = amp + 1;
  }
  return {kept, flags};
}

YRKLiveError error(int64_t code, std::string message) { return {kErrorDomain, code, std::move(message)}; }

}  // namespace live_fetch_detail

namespace lfd = live_fetch_detail;

// Leaves the server and host fields empty; resolved() fills them at each request. The token
// function also asks for the login state when called, so a sign-in after the policy was made is
// seen.
Policy Policy::fromConfiguration() {
  Policy p;
  p.fromSettings = true;
  p.token = []() -> std::optional<std::string> {
    auto& user = DLUserManagement::sharedDLUserManagement();
    if (!user.isLogin()) return std::nullopt;
    return user.browserValidToken();
  };
  return p;
}

// Works on a copy and clears fromSettings in it, so resolving the result again changes nothing.
// The live server's own host is not in hosts; prepare adds it.
Policy Policy::resolved() const {
  Policy policy = *this;
  if (policy.fromSettings) {
    policy.fromSettings = false;
    policy.liveServer = YRKTokenLinks::liveWebServer();
    policy.tokenHosts = YRKTokenLinks::tokenHosts();
    policy.hosts = policy.tokenHosts;
  }
  return policy;
}

// Resolves the policy once, so the host check and the token check use the same settings. A
// relative url is joined to liveServer, while a whole one keeps its own host and must pass the
// list.
std::optional<Prepared> prepare(const std::string& url, const Policy& given) {
  const Policy policy = given.resolved();
  auto base = fnd::Url::parse(policy.liveServer);
  auto parsed = base ? fnd::Url::parse(url, *base) : fnd::Url::parse(url);
  if (!parsed || !parsed->host() || parsed->host()->empty() || parsed->user() || parsed->password()) return std::nullopt;
  const std::string scheme = lfd::lowercase(parsed->scheme());
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::string host = lfd::lowercase(*parsed->host());
  std::vector<std::string> hosts = policy.hosts;
  if (base && base->host()) hosts.push_back(*base->host());
  // Hosts must be equal apart from case; a subdomain of a listed host does not match.
  if (std::none_of(hosts.begin(), hosts.end(), [&](const std::string& h) { return lfd::lowercase(h) == host; }))
    return std::nullopt;
  parsed->setFragment(std::nullopt);
  int64_t flags = 0;
  if (parsed->query()) {
    auto [kept, found] = lfd::withoutMarker(*parsed->query());
    flags = found;
    // An emptied query is removed rather than set to "", so no lone '?' is left behind.
    parsed->setQuery(kept.empty() ? std::nullopt : std::optional<std::string>(kept));
  }
  Prepared out;
  out.url = parsed->string();
  const bool wantsToken = (flags & 0x20) || (flags & 0x100);
  // Tested on the rewritten address, the one that is sent. The token function is called last, only
  // when the flags ask and the address qualifies; flags 256 ask, flags 64 do not. A missing or
  // empty token still lets the request go, without the header.
  if (wantsToken && policy.token && YRKTokenLinks::mayCarryToken(out.url, policy.tokenHosts)) {
    if (auto token = policy.token(); token && !token->empty()) out.token = *token;
  }
  return out;
}

namespace live_fetch_detail {

// Starts the transfer; `done` runs once, on the session's thread.
void startPrepared(const std::optional<Prepared>& prepared, const std::string& shown, std::function<void(Result)> done) {
  // Here done runs on the calling thread before the function returns. The log gets the address
  // only up to '?', which keeps query values out of it.
  if (!prepared) {
    CMLOG(CMLogLevelWarn, "live data: refused the address %@", shown.substr(0, shown.find('?')));
    return done({fnd::Value(), error(kRefusedAddress, "the address is not on a live host")});
  }
  YRKURLRequest request;
  request.url = prepared->url;
  request.timeoutInterval = prepared->timeout;
  request.maxBodyBytes = kMaxAnswerBytes;
  request.headers.push_back({"httpyrk", JSONFormatFunc::clientIdentification()});
  if (prepared->token) request.headers.push_back({kTokenHeader, *prepared->token});
  for (const auto& [name, value] : prepared->headers) request.headers.push_back({name, value});
  auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
      std::move(request), [done = std::move(done)](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                                   std::optional<YRKURLError> failure) {
        if (failure) return done({fnd::Value(), error(kTransferFailed, failure->message)});
        // Only status 200 counts as an answer; even 204 is a failed transfer. A missing response
        // is reported as "status 0".
        if (!response || response->statusCode != 200)
          return done({fnd::Value(), error(kTransferFailed, "status " + std::to_string(response ? response->statusCode : 0))});
        std::string parseError;
        fnd::Value json = data && !data->empty() ? JSONFormatFunc::jsonObjectFromData(*data, &parseError) : fnd::Value();
        if (json.isNil()) return done({fnd::Value(), error(kNotJson, "the answer is not JSON")});
        done({std::move(json), std::nullopt});
      });
  task->resume();
}

}  // namespace live_fetch_detail

Result fetchJson(const std::string& url, const Policy& policy) {
  // The promise is shared because std::function needs a copyable callable and std::promise can
  // only be moved. Each path in startPrepared calls done once, as set_value requires. The
  // session's thread must not call this, since it would wait for itself.
  auto promise = std::make_shared<std::promise<Result>>();
  auto future = promise->get_future();
  lfd::startPrepared(prepare(url, policy), url, [promise](Result result) { promise->set_value(std::move(result)); });
  return future.get();
}

void fetchJsonAsync(const std::string& url, const Policy& policy, std::function<void(Result)> completion) {
  // The token is read here, on the caller's thread, where the user state belongs.
  fetchPreparedAsync(prepare(url, policy), false, std::move(completion));
}

// Parses without a base, so "/ilvb/list/hot?page=1" has no host and gives the error. An ftp
// address with a host passes here and is refused later by prepare.
std::optional<YRKLiveError> notAnAddress(const std::string& url) {
  const auto parsed = fnd::Url::parse(url);
  if (parsed && parsed->host() && !parsed->host()->empty()) return std::nullopt;
  CMLOG(CMLogLevelWarn, "live data: the entry %@ is not a whole address", url.substr(0, url.find('?')));
  return lfd::error(kNotAnAddress, "the entry is not a whole address: " + url.substr(0, url.find('?')));
}

Result fetchAddressJson(const std::string& url, const Policy& policy) {
  if (auto bad = notAnAddress(url)) return {fnd::Value(), bad};
  return fetchJson(url, policy);
}

void fetchAddressJsonAsync(const std::string& url, const Policy& policy, std::function<void(Result)> completion) {
  if (auto bad = notAnAddress(url)) {
    // Posted rather than called directly, so the completion does not run inside the caller's own
    // call.
    fnd::DispatchQueue::mainQueue().async([bad, completion = std::move(completion)] { completion({fnd::Value(), bad}); });
    return;
  }
  fetchJsonAsync(url, policy, std::move(completion));
}

void fetchPreparedAsync(std::optional<Prepared> prepared, bool lowPriority, std::function<void(Result)> completion) {
  // The transfer waits on a global queue (so the run loop's idle wait sees it in flight), and
  // the answer comes back on the main queue.
  const std::string url = prepared ? prepared->url : std::string();
  fnd::DispatchQueue::globalQueue(lowPriority ? fnd::DispatchQueue::Priority::Low : fnd::DispatchQueue::Priority::High)
      .async([prepared = std::move(prepared), url, completion = std::move(completion)] {
        auto promise = std::make_shared<std::promise<Result>>();
        auto future = promise->get_future();
        lfd::startPrepared(prepared, url, [promise](Result result) { promise->set_value(std::move(result)); });
        Result result = future.get();
        fnd::DispatchQueue::mainQueue().async([result = std::move(result), completion] { completion(result); });
      });
}

}  // namespace yrk::YRKLiveFetch
