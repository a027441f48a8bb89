/*
 * Builds the addresses behind the anchor's card and the share panel, and sends the one request
 * among them, the report. The report reuses the preparation of the anchor room requests, with the
 * WebSocket token removed, and reduces the answer to a yes or no. The other functions only compute
 * or check an address from the resolved policy and fetch nothing.
 */
#include "YRKDodEdarCardRequests.h"

#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "YRKTokenLinks.h"

namespace yrk::YRKDodEdarCardRequests {

namespace card_requests_detail {

std::string escaped(const std::string& text) { return fnd::percentEncodeKeeping(text, "-_.~"); }

}  // namespace card_requests_detail

namespace crd = card_requests_detail;

Options Options::fromConfiguration() {
  Options o;
  o.policy = YRKLiveFetch::Policy::fromConfiguration();
  o.tokens = YRKAnchorRoomRequests::Tokens::fromConfiguration();
  o.tokens.wsToken = nullptr;
  return o;
}

std::string reportPath(const std::string& defendant, const std::string& roomId) {
  // The JSON writer runs first and the percent escaping second, so quotes or "&" inside an id can
  // break neither the object nor the query.
  const fnd::Value info = fnd::Value::dictionary({{"defendant", defendant}, {"roomID", roomId}});
  return std::string(kReportPath) + "?info=" + crd::escaped(fnd::json::write(info)) + "&qid=0";
}

// A fetch error outranks any body. "Err" as text must be exactly "0": "00" is a failure, though it
// would read as 0 in the room replies.
bool reportTaken(const YRKLiveFetch::Result& result) {
  if (result.error || !result.json.isDictionary()) return false;
  const fnd::Value& err = result.json["Err"];
  if (err.isNil()) return true;
  if (err.isNumber()) return err.intValue() == 0;
  return err.isString() && err.str() == "0";
}

void reportRoom(const std::string& defendant, const std::string& roomId, const Options& options,
                std::function<void(bool taken)> completion) {
  YRKAnchorRoomRequests::Tokens tokens = options.tokens;
  // Cleared again because options filled in by hand may still carry this token; the caller's
  // options stay untouched, since this is a copy.
  tokens.wsToken = nullptr;
  auto prepared = YRKAnchorRoomRequests::prepare(reportPath(defendant, roomId), options.policy, tokens);
  // Without a request there is nothing to time; the empty value is passed on as it is.
  if (prepared) prepared->timeout = kReportTimeout;
  YRKLiveFetch::fetchPreparedAsync(std::move(prepared), false,
                                   [completion = std::move(completion)](YRKLiveFetch::Result result) {
                                     if (completion) completion(reportTaken(result));
                                   });
}

std::string privateMessageUrl(const std::string& account, const Options& options) {
  const YRKLiveFetch::Policy policy = options.policy.resolved();
  // The account is escaped before the marker is added, so only the query value is encoded and not
  // the address around it.
  return YRKTokenLinks::withSpecialFlags(policy.liveServer + kPrivateMessagePath + "?toun=" + crd::escaped(account), 0x20,
                                         policy.tokenHosts);
}

std::string privateMessagesUrl(const Options& options) {
  const YRKLiveFetch::Policy policy = options.policy.resolved();
  const std::string page = policy.liveServer + kPrivateMessagesPath;
  if (!YRKTokenLinks::mayCarryToken(page, policy.tokenHosts)) return page + "?token=NoToken";
  return YRKTokenLinks::withSpecialFlags(page, 0x20, policy.tokenHosts);
}

bool isShareableUrl(const std::string& url, const Options& options) {
  // Whole addresses only: a relative one would be taken on the live server.
  const auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host()) return false;
  YRKLiveFetch::Policy policy = options.policy.resolved();
  policy.token = nullptr;
  // Preparation serves purely as the address check here: its result is dropped and no request is
  // sent, which is why no token is needed.
  const auto prepared = YRKLiveFetch::prepare(url, policy);
  return prepared.has_value();
}

std::string sharePictureUrl(const Options& options) { return options.policy.resolved().liveServer + kSharePicturePath; }

}  // namespace yrk::YRKDodEdarCardRequests
