/*
 * Turns each community call into one request over the market channel and routes the parsed reply
 * to the caller's callbacks. A request method pairs a constant Operation, which says how to send
 * and how to route, with a data dictionary built from its arguments and the current identity. For
 * services 111 to 114 both go to send, which adds the header, makes the 3005 request and picks
 * success or failure from the first reply; the attention count builds its own request and skips
 * that routing. The handler's only state is request_, through which both paths go and which the
 * destructor clears.
 */
#include "TransactionDataHandler.h"

#include <utility>

#include "DLUserManagement.h"
#include "Foundation/Json.h"
#include "MRDPackageData2960.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+Search.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKSocketDataRequest.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

// Selects a branch of the switch in send. Plain and List never look at errorNum. Guarded tests the
// class first and then errorNum, while GuardedSuccessOnly stops after the class test. For a reply
// of the expected class with errorNum 5, Guarded calls failure and GuardedSuccessOnly calls
// success.
enum class TransactionRouting { Plain, List, ErrorRouted, Guarded, GuardedSuccessOnly };

// Filled by position in every method below, so the order of the fields is part of the contract: a
// new field belongs at the end, with a default. An initializer ending in {}, 1 sets reqTag, and
// one ending in {}, 0, true goes on to otherReplyFails.
struct TransactionDataHandler::Operation {
  const char* service;
  const char* type;
  bool client;  // +client: the header names the client and its version
  // Decides which of the two functions below must be set. send calls expected for the guarded
  // kinds and list for List without testing them, and calling an empty std::function throws, so
  // only the one that the routing doesn't use may be left as {}.
  TransactionRouting routing;
  // The expected reply class (guarded) or the list (list routing).
  std::function<bool(const fnd::Object&)> expected;
  // Called only when the first reply holds an object; otherwise success gets an absent value
  // without it.
  std::function<fnd::Value(const fnd::Object&)> list;
  // Goes into the request beside the text and not into the JSON. Only the news comment sets it to
  // something other than 0.
  int64_t reqTag = 0;
  // Guarded routing: a reply of another class goes to failure instead of nowhere.
  bool otherReplyFails = false;
};

namespace TransactionDataHandler_detail {

using Op = TransactionDataHandler::Operation;
using R = TransactionRouting;
using V = fnd::Value;

// The cast also accepts classes derived from T. The test takes a reference, so the caller must
// have ruled out a null object before, as send does.
template <class T>
std::function<bool(const fnd::Object&)> isA() {
  return [](const fnd::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
}

// A list of records as a value (absent when none).
template <class List>
fnd::Value listValue(const List& list) {
  // A null list and an empty one stay distinct: null gives an absent value, while a list without
  // records gives an empty array.
  if (!list) return {};
  fnd::Value out = fnd::Value::array();
  // The cast shares ownership with the reply's list, so the record itself isn't copied, and the
  // order of the list is kept.
  for (const auto& item : *list) out.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  return out;
}

// T is named by the caller and Get is deduced from the getter's member pointer. The getter must
// take no arguments and return something listValue can test for null and dereference to a range of
// shared pointers.
template <class T, class Get>
std::function<fnd::Value(const fnd::Object&)> listOf(Get get) {
  return [get](const fnd::Object& o) -> fnd::Value {
    // A reply of another class ends as an absent value handed to success, whereas a guarded
    // operation would drop it or send it to failure.
    auto* reply = dynamic_cast<const T*>(&o);
    return reply ? listValue((reply->*get)()) : fnd::Value();
  };
}

// The data object: "type" first, then the operation's keys.
fnd::Value data(const char* type, std::initializer_list<std::pair<fnd::Value, fnd::Value>> keys) {
  // The type given here is the one that travels in the request. For example, a praise of opid "55"
  // through service 114 gives type "3", opid "55", then mac, user and token.
  fnd::Value d = fnd::Value::dictionary({{"type", type}});
  for (const auto& [key, value] : keys) d.set(key, value);
  return d;
}

}  // namespace TransactionDataHandler_detail

using namespace TransactionDataHandler_detail;

// Runs the class registration before this handler can send anything. It's repeated for each
// handler created, so registerWebMarketJsonClasses has to stand being called more than once.
TransactionDataHandler::TransactionDataHandler() : request_(YRKDataRequest::create<YRKSocketDataRequest>()) {
  registerWebMarketJsonClasses();
}

// request_ is a shared pointer, so letting go of it wouldn't by itself end the request object if
// something else still held it. Clearing explicitly keeps a page's callbacks from outliving the
// handler that the page owns.
TransactionDataHandler::~TransactionDataHandler() { request_->clearAllRequest(); }

// Reads the shared user and app objects on every call and keeps nothing, so a login or logout
// shows in the next request. A missing token and an empty one are first folded into the same empty
// text, then replaced by "0"; a missing nickname stays empty.
TransactionIdentity TransactionDataHandler::identity() {
  TransactionIdentity who;
  who.mac = macString();
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  who.user = user.userName();
  who.nick = user.userNickName().value_or("");
  who.token = user.serverToken().value_or("");
  if (who.token.empty()) who.token = "0";
  return who;
}

std::string TransactionDataHandler::macString() {
  YRKAppContext& context = YRKAppContext::sharedInstance();
  // The channel number steps in only while the device token is empty. If a token turns up later,
  // the result changes, so a value kept from an earlier call may no longer match what the requests
  // send.
  std::string mac = context.deviceToken();
  return mac.empty() ? context.channelNo() : mac;
}

std::string TransactionDataHandler::requestText(const fnd::Value& header, const fnd::Value& data) {
  // The outer list holds a single header and data pair, which is why send reads only the first
  // reply. If no text can be made, the result is an empty JSON list and send still issues the
  // request.
  return YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}}).value_or("[]");
}

// The common path of all the JSON operations: header, request text, then three callbacks handed to
// request_. The lambdas capture copies of the caller's callbacks and never the handler itself, so
// none of them depends on this object being alive.
void TransactionDataHandler::send(const Operation& op, fnd::Value d, Completion completion, Callback success,
                                  Callback failure) {
  // For an operation of service 112 with client set, the header becomes service "112", client "1"
  // and the current version; without the flag it holds the service alone.
  fnd::Value header = fnd::Value::dictionary({{"service", op.service}});
  if (op.client) {
    header.set("client", "1");
    header.set("clientVersion", YRKAppContext::sharedInstance().currentVersionNum());
  }
  const fnd::Value request = YRKWebMarketJsonRequest::makeRequest(3005, requestText(header, d), op.reqTag);
  // The reply arrives after send has returned, so the lambda needs its own copy, including the two
  // functions. Capturing op by reference would tie every caller to an Operation that outlives the
  // request.
  const Operation route = op;
  request_->sendRequestIsSubReqCompletionSuccessFailure(
      request, true,
      [completion](const fnd::Value& message) {
        // Any of the three callbacks may be an empty function, and calling one would throw; hence
        // the test before each call here and below.
        if (completion) completion(message);
      },
      [route, success, failure](const fnd::Value& items) {
        // Anything other than an array counts as no reply: first stays absent, and the routing
        // below decides what that means.
        const fnd::Value first = items.isArray() ? items.at(0) : fnd::Value();
        const auto object = first.object();
        // Captures by reference, so it's valid only inside this reply call and must not be stored
        // or passed on for later.
        const auto toSuccess = [&](const fnd::Value& v) {
          if (success) success(v);
        };
        switch (route.routing) {
          // A refusal also arrives at success here, so callers of Plain operations have to look at
          // errorNum themselves.
          case R::Plain:
            toSuccess(first);
            return;
          case R::List:
            toSuccess(object ? route.list(*object) : fnd::Value());
            return;
          case R::Guarded:
          case R::GuardedSuccessOnly:
            // The null test must come first, because expected dereferences the object. A missing
            // reply is therefore treated just like one of the wrong class.
            if (!object || !route.expected(*object)) {
              // Without the flag only completion tells the caller that the request has ended, so a
              // waiting state that is reset in success or failure alone would stay on. With the
              // flag, failure gets the unexpected reply, or an absent value when there was none.
              if (route.otherReplyFails && failure) failure(first);
              return;
            }
            // Has to stand before the fall through; after it, a reply with a non-zero errorNum
            // would go to failure.
            if (route.routing == R::GuardedSuccessOnly) return toSuccess(first);
            [[fallthrough]];
          case R::ErrorRouted:
            // Coming from Guarded the object is known to exist, but ErrorRouted operations enter
            // here directly, so the null test is needed. With errorNum 7, failure gets the whole
            // reply object and not the number; with 0, success gets it.
            if (object && errorNumOf(object.get()) != 0) {
              if (failure) failure(first);
              return;
            }
            toSuccess(first);
            return;
        }
      },
      [failure](const fnd::Value& message) {
        if (failure) failure(message);
      });
}

// ---- 114 ----

void TransactionDataHandler::requestBeautiLoginCompeletion(Completion completion, Callback success, Callback failure) {
  // Here and in the methods below the Operation is static and built on the first call, so it may
  // hold only what is the same for every call. Whatever depends on the arguments or the user
  // belongs in the data dictionary.
  static const Op op{"114", "0", true, R::Guarded, isA<YRKInterface114SubType0>(), {}};
  send(op, data("0", {{"token", identity().token}}), completion, success, failure);
}

void TransactionDataHandler::requestBeautiExpandFloorListWithOptionID(const std::string& opid, Completion completion,
                                                                      Callback success, Callback failure) {
  static const Op op{"114", "5", false, R::Guarded, isA<YRKInterface114SubType5>(), {}};
  const auto who = identity();
  send(op, data("5", {{"opid", opid}, {"mac", who.mac}, {"token", who.token}}), completion, success, failure);
}

void TransactionDataHandler::requestBeautiMineComListWithType(const std::string& subtype, const std::string& page,
                                                              Completion completion, Callback success,
                                                              Callback failure) {
  // subtype is a key of its own and reaches the service as given; the type stays "7" whatever list
  // is asked for.
  static const Op op{"114", "7", false, R::Guarded, isA<YRKInterface114SubType7>(), {}};
  const auto who = identity();
  send(op, data("7", {{"subtype", subtype}, {"page", page}, {"mac", who.mac}, {"token", who.token}}), completion,
       success, failure);
}

void TransactionDataHandler::requestBeautiDetailComListWithOpti(const std::string& opid, const std::string& page,
                                                                Completion completion, Callback success,
                                                                Callback failure) {
  static const Op op{"114", "4", false, R::Guarded, isA<YRKInterface114SubType4>(), {}};
  const auto who = identity();
  send(op, data("4", {{"page", page}, {"opid", opid}, {"mac", who.mac}, {"token", who.token}}), completion, success,
       failure);
}

void TransactionDataHandler::requestBeautiPraiseWithID(const std::string& opid, Completion completion,
                                                       Callback success, Callback failure) {
  // The praise operations of all four services name the user but leave out the nickname.
  static const Op op{"114", "3", false, R::Guarded, isA<YRKInterface114SubType3>(), {}};
  const auto who = identity();
  send(op, data("3", {{"opid", opid}, {"mac", who.mac}, {"user", who.user}, {"token", who.token}}), completion,
       success, failure);
}

void TransactionDataHandler::requestBeautiCommentWithCode(const std::string& code, const std::string& title,
                                                          const std::string& content, const std::string& optionID,
                                                          Completion completion, Callback success, Callback failure) {
  // optionID travels under the key "opid". The news comment below uses the same type and reply
  // class, but without a title and with another request tag.
  static const Op op{"114", "2", true, R::Guarded, isA<YRKInterface114SubType2>(), {}};
  const auto who = identity();
  send(op,
       data("2", {{"opid", optionID},
                  {"stock", code},
                  {"title", title},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"token", who.token},
                  {"nick", who.nick}}),
       completion, success, failure);
}

void TransactionDataHandler::requestBeautiBullishDataWithCode(const std::string& code, Completion completion,
                                                              Callback success, Callback failure) {
  // The only service request here that carries no identity at all: the stock code is its whole
  // input.
  static const Op op{"114", "12", false, R::Guarded, isA<YRKInterface114SubType12>(), {}};
  send(op, data("12", {{"stock", code}}), completion, success, failure);
}

void TransactionDataHandler::submitBeautiBullishPraiseWithCode(const std::string& code, const std::string& bullishtype,
                                                               const std::string& currentPrice, Completion completion,
                                                               Callback success, Callback failure) {
  // The price is passed on as text without conversion, so the caller scales it first: 12.34 has to
  // arrive as "1234".
  static const Op op{"114", "13", true, R::Guarded, isA<YRKInterface114SubType13>(), {}};
  const auto who = identity();
  send(op,
       data("13", {{"stock", code},
                   {"position", bullishtype},
                   {"price", currentPrice},
                   {"mac", who.mac},
                   {"user", who.user},
                   {"token", who.token},
                   {"nick", who.nick}}),
       completion, success, failure);
}

void TransactionDataHandler::submitNewsCommentContentWithCode(const std::string& code, const std::string& optionID,
                                                              const std::string& content, Completion completion,
                                                              Callback success, Callback failure) {
  // The final 1 is reqTag. It has to follow both function slots, so the unused list is written out
  // as {}.
  static const Op op{"114", "2", true, R::Guarded, isA<YRKInterface114SubType2>(), {}, 1};
  const auto who = identity();
  send(op,
       data("2", {{"stock", code},
                  {"opid", optionID},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"token", who.token}}),
       completion, success, failure);
}

// ---- 111 ----

void TransactionDataHandler::requestTransactionListWithCode(const std::string& code, int64_t page,
                                                            Completion completion, Callback success,
                                                            Callback failure) {
  // expected stays empty because List routing never calls it. Success gets the array of records
  // and not the reply object, so an errorNum in the reply isn't visible to the caller. The code
  // goes under "stocks" here, while the posting operations use "stock", and page 3 is sent as "3".
  static const Op op{"111", "0", false, R::List, {}, listOf<YRKInterface111SubType0>(&YRKInterface111SubType0::transactionList)};
  const auto who = identity();
  send(op, data("0", {{"stocks", code}, {"page", std::to_string(page)}, {"mac", who.mac}, {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::requestTransactionDetailListWithID(const std::string& opid, int64_t page,
                                                                Completion completion, Callback success,
                                                                Callback failure) {
  // Same routing as the post list, with another reply class and getter; the two must match, since
  // the getter is a member of the class that the cast looks for.
  static const Op op{"111", "1", false, R::List, {},
                     listOf<YRKInterface111SubType1>(&YRKInterface111SubType1::transactionDetailList)};
  const auto who = identity();
  send(op, data("1", {{"opid", opid}, {"page", std::to_string(page)}, {"mac", who.mac}, {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::requestPraiseWithID(const std::string& opid, Completion completion, Callback success,
                                                 Callback failure) {
  // Both function slots may be empty, as Plain calls neither of them.
  static const Op op{"111", "4", false, R::Plain, {}, {}};
  const auto who = identity();
  send(op, data("4", {{"opid", opid}, {"mac", who.mac}, {"user", who.user}, {"token", who.token}}), completion,
       success, failure);
}

void TransactionDataHandler::submitTransactionCommentContentWithID(const std::string& opid, const std::string& replyID,
                                                                   const std::string& content, Completion completion,
                                                                   Callback success, Callback failure) {
  // opid, replyID and content are all strings, so a swapped pair compiles without complaint.
  // replyID is the one sent as "rpid".
  static const Op op{"111", "3", false, R::Plain, {}, {}};
  const auto who = identity();
  send(op,
       data("3", {{"opid", opid},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"rpid", replyID},
                  {"content", content},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submitTransactionTopicWithCode(const std::string& code, const std::string& content,
                                                            Completion completion, Callback success,
                                                            Callback failure) {
  // Success gets whatever reply came first, so a refused topic has to be told from an accepted one
  // by the caller.
  static const Op op{"111", "2", false, R::Plain, {}, {}};
  const auto who = identity();
  send(op,
       data("2", {{"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"stock", code},
                  {"content", content},
                  {"token", who.token}}),
       completion, success, failure);
}

// ---- 112 ----

void TransactionDataHandler::requestTransactionFloorListWithCode(const std::string& code, const std::string& page,
                                                                 Completion completion, Callback success,
                                                                 Callback failure) {
  // page is text already and is sent unchecked, unlike the numeric page of the service 111 lists.
  static const Op op{"112", "0", false, R::Plain, {}, {}};
  const auto who = identity();
  send(op, data("0", {{"stocks", code}, {"page", page}, {"mac", who.mac}, {"token", who.token}}), completion, success,
       failure);
}

void TransactionDataHandler::requestTransactionExpandFloorListWithOptionID(const std::string& opid,
                                                                           Completion completion, Callback success,
                                                                           Callback failure) {
  // There's no class test in this routing, so success can get a reply of any class, or an absent
  // value. The caller must check the kind before using it.
  static const Op op{"112", "1", false, R::ErrorRouted, {}, {}};
  const auto who = identity();
  send(op, data("1", {{"opid", opid}, {"mac", who.mac}, {"token", who.token}}), completion, success, failure);
}

void TransactionDataHandler::submitTransactionCommentTopicWithCode(const std::string& code, const std::string& content,
                                                                   Completion completion, Callback success,
                                                                   Callback failure) {
  // Same service, type and routing as submitTransactionCommentContentWithOptionID; the difference
  // is that this form takes no opid from its caller.
  static const Op op{"112", "2", true, R::ErrorRouted, {}, {}};
  const auto who = identity();
  send(op,
       data("2", {{"stock", code},
                  {"content", content},
                  {"opid", ""},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submitTransactionCommentContentWithOptionID(const std::string& opid,
                                                                         const std::string& code,
                                                                         const std::string& content,
                                                                         Completion completion, Callback success,
                                                                         Callback failure) {
  // The parameters begin with opid and then code, the reverse of submitNewsCommentContentWithCode.
  // Both are strings, so the compiler won't catch a mix-up.
  static const Op op{"112", "2", true, R::ErrorRouted, {}, {}};
  const auto who = identity();
  send(op,
       data("2", {{"opid", opid},
                  {"stock", code},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submitTransactionPraiseWithOptionID(const std::string& opid, Completion completion,
                                                                 Callback success, Callback failure) {
  // Unlike the praise of service 111, a non-zero errorNum goes to failure here.
  static const Op op{"112", "3", false, R::ErrorRouted, {}, {}};
  const auto who = identity();
  send(op, data("3", {{"opid", opid}, {"mac", who.mac}, {"user", who.user}, {"token", who.token}}), completion,
       success, failure);
}

// ---- 113 ----

void TransactionDataHandler::request78TransactionMixListWithCode(const std::string& code, const std::string& page,
                                                                 Completion completion, Callback success,
                                                                 Callback failure, bool otherReplyFails) {
  // Two constants are needed because a static is initialized once: a single one built from
  // otherReplyFails would keep the value of the first call for all later ones. They must stay
  // equal in everything but that flag.
  static const Op dropping{"113", "0", false, R::GuardedSuccessOnly, isA<YRKInterface113SubType0>(), {}};
  static const Op failing{"113", "0", false, R::GuardedSuccessOnly, isA<YRKInterface113SubType0>(), {}, 0, true};
  // Suppose the reply is of another class: with failing, failure gets it; with dropping, neither
  // success nor failure runs. A reply of the expected class goes to success either way, even with
  // a non-zero errorNum, so the caller has to read that number.
  const Op& op = otherReplyFails ? failing : dropping;
  const auto who = identity();
  send(op, data("0", {{"stocks", code}, {"page", page}, {"mac", who.mac}, {"token", who.token}}), completion, success,
       failure);
}

void TransactionDataHandler::request78TransactionExpandFloorListWithOptionID(const std::string& opid,
                                                                             Completion completion, Callback success,
                                                                             Callback failure) {
  // The guarded counterpart of the service 112 call: the same keys, but a reply of another class
  // is dropped and doesn't reach success.
  static const Op op{"113", "1", false, R::Guarded, isA<YRKInterface113SubType1>(), {}};
  const auto who = identity();
  send(op, data("1", {{"opid", opid}, {"mac", who.mac}, {"token", who.token}}), completion, success, failure);
}

void TransactionDataHandler::submit78TransactionCommentTopicWithCode(const std::string& code,
                                                                     const std::string& content,
                                                                     Completion completion, Callback success,
                                                                     Callback failure) {
  // Shares type "2" and the reply class with the next method, so a change to the expected class
  // has to be made in both.
  static const Op op{"113", "2", true, R::Guarded, isA<YRKInterface113SubType2>(), {}};
  const auto who = identity();
  send(op,
       data("2", {{"stock", code},
                  {"content", content},
                  {"opid", ""},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submit78TransactionCommentContentWithOptionID(const std::string& opid,
                                                                           const std::string& code,
                                                                           const std::string& content,
                                                                           Completion completion, Callback success,
                                                                           Callback failure) {
  static const Op op{"113", "2", true, R::Guarded, isA<YRKInterface113SubType2>(), {}};
  const auto who = identity();
  send(op,
       data("2", {{"opid", opid},
                  {"stock", code},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"nick", who.nick},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submit78TransactionPraiseWithOptionID(const std::string& opid, Completion completion,
                                                                   Callback success, Callback failure) {
  // Success runs only for a reply of this class with errorNum 0; a refusal of the same class goes
  // to failure as an object.
  static const Op op{"113", "3", false, R::Guarded, isA<YRKInterface113SubType3>(), {}};
  const auto who = identity();
  send(op, data("3", {{"opid", opid}, {"mac", who.mac}, {"user", who.user}, {"token", who.token}}), completion,
       success, failure);
}

void TransactionDataHandler::requestHotRecommendDetailWithOpid(const std::string& opid, const std::string& page,
                                                               Completion completion, Callback success,
                                                               Callback failure) {
  // Needs both the opid and a page; the page is text and goes out as given.
  static const Op op{"113", "4", false, R::Guarded, isA<YRKInterface113SubType4>(), {}};
  const auto who = identity();
  send(op, data("4", {{"opid", opid}, {"page", page}, {"mac", who.mac}, {"token", who.token}}), completion, success,
       failure);
}

void TransactionDataHandler::submit78HotCommentWithOpid(const std::string& opid, const std::string& code,
                                                        const std::string& content, Completion completion,
                                                        Callback success, Callback failure) {
  // This comment and the reply below share type "5" and the reply class. This one names the stock
  // and the nickname and marks the client in the header.
  static const Op op{"113", "5", true, R::Guarded, isA<YRKInterface113SubType5>(), {}};
  const auto who = identity();
  send(op,
       data("5", {{"opid", opid},
                  {"stock", code},
                  {"nick", who.nick},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submit78HotReplyCommentWithOpid(const std::string& opid, const std::string& replyid,
                                                             const std::string& content, Completion completion,
                                                             Callback success, Callback failure) {
  // The reply form adds "rpid" and leaves out the stock, the nickname and the client entries of
  // the header, so the two initializers differ on purpose in the third value.
  static const Op op{"113", "5", false, R::Guarded, isA<YRKInterface113SubType5>(), {}};
  const auto who = identity();
  send(op,
       data("5", {{"opid", opid},
                  {"rpid", replyid},
                  {"content", content},
                  {"mac", who.mac},
                  {"user", who.user},
                  {"token", who.token}}),
       completion, success, failure);
}

void TransactionDataHandler::submit78HotRecmdListWithCode(const std::string& code, const std::string& page,
                                                          Completion completion, Callback success, Callback failure) {
  // Despite the name this fetches a page of a list: it carries only the device value and token,
  // like the other reads. It sends the code as "stock", not "stocks" as the mixed list does.
  static const Op op{"113", "6", false, R::Guarded, isA<YRKInterface113SubType6>(), {}};
  const auto who = identity();
  send(op, data("6", {{"stock", code}, {"page", page}, {"mac", who.mac}, {"token", who.token}}), completion, success,
       failure);
}

// ---- 2960 ----

void TransactionDataHandler::requestStockAttention(const std::string& code, Completion completion, Callback success,
                                                   Callback failure) {
  // Built by the market data interface and not by requestText, so neither the JSON header nor any
  // identity is part of it. The 1 is the number of codes asked for.
  const fnd::Value request = YRKMarketDataInterfaceSearch::makeStockAttentionData(code, 1, 2960, 0, true);
  // The false matches the binary reply, which comes as one object and not as a list of
  // sub-replies. No first element is taken and neither class nor errorNum is examined, so success
  // gets every parsed reply.
  request_->sendRequestIsSubReqCompletionSuccessFailure(
      request, false,
      [completion](const fnd::Value& message) {
        if (completion) completion(message);
      },
      [success](const fnd::Value& reply) {
        if (success) success(reply);
      },
      [failure](const fnd::Value& message) {
        if (failure) failure(message);
      });
}

// Covers the JSON requests and the attention count alike, since both go through request_. It takes
// no argument, so a page can't use it to drop one request and keep the others.
void TransactionDataHandler::clearAllRequest() { request_->clearAllRequest(); }

}  // namespace yrk
