#pragma once
// What the anchor's card and the share panel of a room page ask of the live web server (the
// "LiveWebServer" setting):
//   report   GET "<server>/report?info=<{"defendant": anchor, "roomID": room}, escaped>&qid=0",
//            7 seconds at most. Taken when the answer is a JSON object whose "Err" is 0 or
//            absent; any other answer, or none, is a failure. The user's browser token travels
//            in the header "X-Session-Token", and only to an https address of a token host; a
//            guest's report goes without one. Never in the query, never in a log.
//   private message   the page "<server>/pm/sendpm?toun=<anchor, escaped>", opened in the in-app
//            browser with the special-flags marker for "token or NoToken" (YRKWebReq), which the
//            browser honours only for an https token host.
//   private messages  the user's own page "<server>/pm/index?token=<browser token or NoToken>":
//            on an https token host the marker, which the browser turns into that "token";
//            elsewhere "?token=NoToken" as it stands (no token leaves the system's hosts).
//   share    a room is shared only as an http or https address of a live host (the live
//            server's and the token hosts, as YRKLiveFetch checks them); the default picture of a
//            share is "<server>/wap/style/images/rebo.png".
// The report's completion runs on the main queue.

#include <functional>
#include <string>

#include "YRKAnchorRoomRequests.h"
#include "YRKLiveFetch.h"

namespace yrk::YRKDodEdarCardRequests {

inline constexpr char kReportPath[] = "/report";
inline constexpr char kPrivateMessagePath[] = "/pm/sendpm";
inline constexpr char kPrivateMessagesPath[] = "/pm/index";
inline constexpr char kSharePicturePath[] = "/wap/style/images/rebo.png";
inline constexpr double kReportTimeout = 7;

struct Options {
  YRKLiveFetch::Policy policy;
  YRKAnchorRoomRequests::Tokens tokens;  // the browser token only
  // The settings' live server and token hosts, and the signed-in user's token.
  static Options fromConfiguration();
};

// "/report?info=...&qid=0".
std::string reportPath(const std::string& defendant, const std::string& roomId);
// Whether the report's answer says it was taken.
bool reportTaken(const YRKLiveFetch::Result& result);
void reportRoom(const std::string& defendant, const std::string& roomId, const Options& options,
                std::function<void(bool taken)> completion);

std::string privateMessageUrl(const std::string& account, const Options& options);
std::string privateMessagesUrl(const Options& options);
bool isShareableUrl(const std::string& url, const Options& options);
std::string sharePictureUrl(const Options& options);

}  // namespace yrk::YRKDodEdarCardRequests
