#pragma once
// TransactionDataHandler: the one gateway of the stock community's services. Every page that
// needs the community owns one; each call becomes one request over the market channel and its
// parsed reply goes to the caller's three callbacks.
//
// Request (services 111 to 114): the text [{"header":H,"data":D}] in UTF-8, sent as market
// common interface 3005 with result tag 2, header attributes 0, request tag 0 (1 for the news
// comment) and reply parsing on, through the handler's own socket data request with
// sub-interface parsing on. H is {"service": S}, with "client": "1" and "clientVersion" (the
// short version string) for the operations marked +client; D holds "type" and the operation's
// keys. Every value is a JSON string ("page": "3"). The stock attention count is the binary
// interface 2960 (the code and the count 1), sent with sub-interface parsing off.
//
// Identity, read again for every request: "mac" the push device token (the persistent device
// identifier when there is none), "user" and "nick" the logged-in user's name and nickname
// (empty when nobody is logged in), "token" the user's session token ("0" when there is none).
// Missing identity never blocks a request.
//
// Safety (the service decides who acts by the session, never by a name):
//   - every write carries "token", also the praise, comment and topic of service 111, whose
//     first form named the user by "mac" and "user" only;
//   - the reads of posts, floors and comments carry "mac" and "token" too, so that the service
//     can mark the reader's own items: it sends an author's device value only to that author
//     (the reader's own value), never another user's. Pages still find their own items by
//     comparing `macString` with `macString()` here.
// Mended: the comment forms of services 112 and 113 (operations 10 and 23) once put "stock"
// twice (the code, then an empty text); they send the code once.
//
// Outcome (all on the main queue, completion first, then success or failure):
//   completion  the request's message dictionary, always
//   failure     on a transport failure: the message text ("请求超时", ...; absent when none)
//   success by the operation's routing of the parsed reply list:
//     plain         the first reply object (absent when none)
//     list          the list the table names, of the first reply (absent when none)
//     error-routed  the first reply object; a non-zero errorNum sends it to failure instead
//                   (an absent reply counts as 0: success gets absent)
//     guarded       as error-routed, but only when the first reply is of the expected class
//                   (or derives from it); otherwise neither success nor failure is called
//     guarded-ok    as guarded, but the reply always goes to success
//     pass          the parsed market reply object as it comes (the attention count)
// Success and failure values are objects held in a fnd::Value (a reply object, a list of
// records, or a text); callers tell a refusal from a transport failure by the value's kind.
//
// clearAllRequest drops every kept callback (owners call it when they go). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKSocketDataRequest;

// The identity values the community requests carry.
struct TransactionIdentity {
  std::string mac;
  std::string user;
  std::string nick;
  std::string token;  // "0" when there is none
};

class TransactionDataHandler : public fnd::Object {
  FND_CLASS(TransactionDataHandler)

 public:
  using Completion = std::function<void(const fnd::Value& message)>;
  using Callback = std::function<void(const fnd::Value& value)>;

  TransactionDataHandler();
  ~TransactionDataHandler() override;

  static TransactionIdentity identity();
  // This device's value as the requests send it ("mac"): pages compare it with an item's
  // `macString` to spot the reader's own items.
  static std::string macString();
  // The request text of a service request (the one-element array), for tests and logs.
  static std::string requestText(const fnd::Value& header, const fnd::Value& data);

  // ---- service 114: community login, own comments, news comments, praise, votes ----
  void requestBeautiLoginCompeletion(Completion completion, Callback success, Callback failure);
  void requestBeautiExpandFloorListWithOptionID(const std::string& opid, Completion completion, Callback success,
                                                Callback failure);
  void requestBeautiMineComListWithType(const std::string& subtype, const std::string& page, Completion completion,
                                        Callback success, Callback failure);
  void requestBeautiDetailComListWithOpti(const std::string& opid, const std::string& page, Completion completion,
                                          Callback success, Callback failure);
  void requestBeautiPraiseWithID(const std::string& opid, Completion completion, Callback success, Callback failure);
  void requestBeautiCommentWithCode(const std::string& code, const std::string& title, const std::string& content,
                                    const std::string& optionID, Completion completion, Callback success,
                                    Callback failure);
  void requestBeautiBullishDataWithCode(const std::string& code, Completion completion, Callback success,
                                        Callback failure);
  // `bullishtype` "1" bullish, "2" bearish, "-1"/"-2" withdraw; `currentPrice` the price x 100.
  void submitBeautiBullishPraiseWithCode(const std::string& code, const std::string& bullishtype,
                                         const std::string& currentPrice, Completion completion, Callback success,
                                         Callback failure);
  // An empty code sends an empty "stock".
  void submitNewsCommentContentWithCode(const std::string& code, const std::string& optionID,
                                        const std::string& content, Completion completion, Callback success,
                                        Callback failure);

  // ---- service 111: posts ----
  void requestTransactionListWithCode(const std::string& code, int64_t page, Completion completion, Callback success,
                                      Callback failure);
  void requestTransactionDetailListWithID(const std::string& opid, int64_t page, Completion completion,
                                          Callback success, Callback failure);
  void requestPraiseWithID(const std::string& opid, Completion completion, Callback success, Callback failure);
  void submitTransactionCommentContentWithID(const std::string& opid, const std::string& replyID,
                                             const std::string& content, Completion completion, Callback success,
                                             Callback failure);
  void submitTransactionTopicWithCode(const std::string& code, const std::string& content, Completion completion,
                                      Callback success, Callback failure);

  // ---- service 112: floors ----
  void requestTransactionFloorListWithCode(const std::string& code, const std::string& page, Completion completion,
                                           Callback success, Callback failure);
  void requestTransactionExpandFloorListWithOptionID(const std::string& opid, Completion completion, Callback success,
                                                     Callback failure);
  void submitTransactionCommentTopicWithCode(const std::string& code, const std::string& content,
                                             Completion completion, Callback success, Callback failure);
  void submitTransactionCommentContentWithOptionID(const std::string& opid, const std::string& code,
                                                   const std::string& content, Completion completion,
                                                   Callback success, Callback failure);
  void submitTransactionPraiseWithOptionID(const std::string& opid, Completion completion, Callback success,
                                           Callback failure);

  // ---- service 113: the stock bar's mixed list and recommendations ----
  // `otherReplyFails`: a reply of another class goes to failure (the reply object) instead of
  // being dropped, so that a pager never waits for good.
  void request78TransactionMixListWithCode(const std::string& code, const std::string& page, Completion completion,
                                           Callback success, Callback failure, bool otherReplyFails = false);
  void request78TransactionExpandFloorListWithOptionID(const std::string& opid, Completion completion,
                                                       Callback success, Callback failure);
  void submit78TransactionCommentTopicWithCode(const std::string& code, const std::string& content,
                                               Completion completion, Callback success, Callback failure);
  void submit78TransactionCommentContentWithOptionID(const std::string& opid, const std::string& code,
                                                     const std::string& content, Completion completion,
                                                     Callback success, Callback failure);
  void submit78TransactionPraiseWithOptionID(const std::string& opid, Completion completion, Callback success,
                                             Callback failure);
  void requestHotRecommendDetailWithOpid(const std::string& opid, const std::string& page, Completion completion,
                                         Callback success, Callback failure);
  void submit78HotCommentWithOpid(const std::string& opid, const std::string& code, const std::string& content,
                                  Completion completion, Callback success, Callback failure);
  void submit78HotReplyCommentWithOpid(const std::string& opid, const std::string& replyid,
                                       const std::string& content, Completion completion, Callback success,
                                       Callback failure);
  void submit78HotRecmdListWithCode(const std::string& code, const std::string& page, Completion completion,
                                    Callback success, Callback failure);

  // ---- market interface 2960 ----
  void requestStockAttention(const std::string& code, Completion completion, Callback success, Callback failure);

  void clearAllRequest();

  struct Operation;

 private:
  void send(const Operation& op, fnd::Value data, Completion completion, Callback success, Callback failure);

  std::shared_ptr<YRKSocketDataRequest> request_;
};

}  // namespace yrk
