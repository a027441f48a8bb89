/*
 * Builds a comment request as JSON text, sends it through the handler's own socket request object
 * and sorts the answer into the caller's callbacks. The user's identity is read anew for each
 * text, so a login or logout between two comments shows in the next one. The constructor registers
 * the reply class, which has to happen before a reply is parsed, because the success path accepts
 * an answer only as an object of that class.
 */
#include "TransactionDataHandler.h"

#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "SystemInfoFunc.h"
#include "YRKAppContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

namespace TransactionDataHandler_detail {

// A number or a numeric text; -1 otherwise.
int64_t readErrorNum(const fnd::Value& v) {
  if (v.isNumber()) return v.intValue();
  if (v.isString()) {
    const std::string& s = v.str();
    if (s.empty()) return -1;
    // A lone "-" gives i = 1, equal to the size, and is refused; for "-12" the digit check starts
    // at index 1.
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return -1;
    // std::stoll alone would skip leading blanks and stop at the first other character, reading
    // "12ab" as 12, so each character is checked first.
    for (size_t k = i; k < s.size(); ++k)
      if (s[k] < '0' || s[k] > '9') return -1;
    // Digits alone can still exceed 64 bits; stoll then throws and the text counts as unreadable.
    try {
      return std::stoll(s);
    } catch (...) {
      return -1;
    }
  }
  return -1;
}

}  // namespace TransactionDataHandler_detail

using namespace TransactionDataHandler_detail;

void YRKInterface113SubType2::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  (void)header;
  errorNum_ = readErrorNum(data["errorNum"]);
  // An errmsg that is not text becomes empty, so nothing of an earlier parse remains.
  msg_ = data["errmsg"].isString() ? data["errmsg"].str() : std::string();
}

TransactionDataHandler::TransactionDataHandler() : request_(YRKDataRequest::create<YRKSocketDataRequest>()) {
  registerStockPagePartsClasses();
}

TransactionDataHandler::~TransactionDataHandler() { request_->clearAllRequest(); }

TransactionIdentity TransactionDataHandler::identity() {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  TransactionIdentity who;
  if (user.isLogin()) {
    who.user = user.userName();
    who.nick = user.userNickName().value_or("");
    who.token = user.serverToken().value_or("");
  }
  // Covers both a logged-out user and a logged-in one without a server token.
  if (who.token.empty()) who.token = "0";
  return who;
}

std::string TransactionDataHandler::commentTopicText(const std::string& code, const std::string& content) {
  const TransactionIdentity who = identity();
  std::string mac = YRKAppContext::sharedInstance().deviceToken();
  if (mac.empty()) mac = YRKAppContext::sharedInstance().channelNo();
  const fnd::Value header = fnd::Value::dictionary(
      {{"service", "113"}, {"client", "1"}, {"clientVersion", SystemInfoFunc::developmentVersionNumber()}});
  const fnd::Value data = fnd::Value::dictionary({{"type", "2"},
                                                  {"stock", code},
                                                  {"content", content},
                                                  {"opid", ""},
                                                  {"mac", mac},
                                                  {"user", who.user},
                                                  {"nick", who.nick},
                                                  {"token", who.token}});
  // If no text can be made, the result is an empty JSON list.
  return YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}}).value_or("[]");
}

void TransactionDataHandler::submit78TransactionCommentTopicWithCode(const std::string& code,
                                                                     const std::string& content,
                                                                     Completion completion, Reply success,
                                                                     Reply failure) {
  // The lambdas hold copies of the callbacks and do not capture this handler; each callback may be
  // empty and is tested before its call.
  request_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, commentTopicText(code, content)), true,
      [completion](const fnd::Value&) {
        if (completion) completion();
      },
      [success, failure](const fnd::Value& items) {
        // Only a reply of the expected class counts; anything else calls no callback.
        auto reply = items.isArray() && items.count() > 0 ? items[0].objectAs<YRKInterface113SubType2>() : nullptr;
        if (!reply) return;
        if (reply->errorNum() == 0) {
          if (success) success(reply, "");
        } else if (failure) {
          failure(reply, reply->errmsg());
        }
      },
      [failure](const fnd::Value& message) {
        // The failure callback must accept a null reply here; an error that is not text arrives as
        // an empty string.
        if (failure) failure(nullptr, message.isString() ? message.str() : std::string());
      });
}

void TransactionDataHandler::clearAllRequest() { request_->clearAllRequest(); }

void registerStockPagePartsClasses() {
  fnd::ClassRegistry::shared().add<YRKInterface113SubType2, YRKWebMarketSubInterfaceResponseData>();
}

}  // namespace yrk
