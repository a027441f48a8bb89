/*
 * Sends the requests of the login, registration and branch selection pages and hands their replies
 * on as typed objects, records or messages. Most requests are tied to a page; those that can run
 * without one use the sendUnbound calls and pass nullptr or just a page for the progress display.
 * Some requests are marked by delayed() before they go, which lets them be issued before the trade
 * server is connected. The quiet lookups pass an empty failure handler, so their callers hear
 * nothing when one fails. The model keeps no login state of its own: codes, phone numbers and
 * ready-made requests come from the caller each time.
 */
#include "TradeLoginModel.h"

#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_login_model {

// Held back by the sender until the trade server is connected.
fnd::Value delayed(fnd::Value request) {
  // A nil request passes through unmarked, so a request that could not be built stays nil for the
  // sender to deal with.
  if (!request.isNil()) request.set("bDelayRequest", true);
  return request;
}

// Told of every reply, with its typed form (none for a reply of another class).
template <class Reply>
TradeRequestHelper::ReplyHandler anyReply(TradeRequestHelper::TypedHandler<Reply> onReply) {
  // The handler also runs when the reply is of another class, and then gets a null pointer, so
  // handlers wrapped here have to test it before use.
  return [onReply = std::move(onReply)](const fnd::Value& reply) { onReply(reply.objectAs<Reply>()); };
}

}  // namespace trade_login_model

namespace tlm = trade_login_model;

// The caller builds the request, and it goes without the delay mark. It differs from logIn only in
// the progress mode, which takes the display down at once when the answer comes.
void TradeLoginModel::sendVerification(ui::ViewController& page, const fnd::Value& request,
                                       TradeRequestHelper::AnswerHandler onAnswer,
                                       TradeRequestHelper::ReplyHandler onReply,
                                       TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendAnswering(page, request, TradeProgress::HiddenAtOnceOnAnswer, std::move(onAnswer), std::move(onReply),
                          std::move(onFailure));
}

// The answer and reply handlers are separate, and both are passed on untouched; reading the reply
// and deciding what follows is up to the page.
void TradeLoginModel::logIn(ui::ViewController& page, const fnd::Value& request,
                            TradeRequestHelper::AnswerHandler onAnswer, TradeRequestHelper::ReplyHandler onReply,
                            TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendAnswering(page, request, TradeProgress::HiddenOnAnswer, std::move(onAnswer), std::move(onReply),
                          std::move(onFailure));
}

// Turns a list reply into at most limit records. A reply that is not a list gives an empty array,
// never nil, so callers can iterate without a check.
fnd::Value TradeLoginModel::firstRecords(const fnd::Value& reply, size_t limit) {
  auto list = reply.objectAs<TRDPackageListData>();
  fnd::Value out = fnd::Value::array();
  if (!list) return out;
  for (const fnd::Value& record : list->listData().items()) {
    // Counts the records kept, not those visited. With a limit of 2, a list of record A, a text,
    // record B and record C gives A and B, since the text is skipped without using up a place.
    if (out.count() >= limit) break;
    if (record.isDictionary()) out.append(record);
  }
  return out;
}

// Regions carry their code and name in 1295 and 1296, departments in 1005 and 1006, so a record
// has to be read with the pair that belongs to its own list.
std::string TradeLoginModel::regionCode(const fnd::Value& region) { return region.stringFor("1295"); }

std::string TradeLoginModel::regionName(const fnd::Value& region) { return region.stringFor("1296"); }

std::string TradeLoginModel::departmentCode(const fnd::Value& department) { return department.stringFor("1005"); }

std::string TradeLoginModel::departmentName(const fnd::Value& department) { return department.stringFor("1006"); }

void TradeLoginModel::changePassword(ui::ViewController& page, const std::string& newPassword,
                                     std::function<void(const std::string&)> onMessage,
                                     TradeRequestHelper::FailureHandler onFailure) const {
  // Which messages reach onMessage is left to the helper through NonEmpty, whereas registCellPhone
  // below makes that choice itself.
  requests_.sendForMessage(page, YRKTradeDataInterface::makeRequestChangePassword(newPassword), TradeProgress::Shown,
                           TradeRequestHelper::ResultMessage::NonEmpty, std::move(onMessage),
                           std::move(onFailure));
}

// count is used twice: it is asked of the server, starting at 0, and it caps the reply in case
// more records come. It must not be negative, because the cast to size_t would turn -1 into a huge
// limit and remove the cap.
void TradeLoginModel::requestRegions(ui::ViewController& page, int32_t count, RecordsHandler onRecords) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestRegionList(0, count, ""), TradeProgress::None,
      [count, onRecords = std::move(onRecords)](const fnd::Value& reply) {
        // firstRecords is static, so the lambda holds only count and the handler, and the reply
        // can be read without the model object.
        onRecords(firstRecords(reply, static_cast<size_t>(count)));
      },
      TradeRequestHelper::FailureHandler());
}

// Works like requestRegions, narrowed to one region. onRecords receives only the records and not
// the region, so a page that lets the user switch regions has to remember which one it asked for.
void TradeLoginModel::requestDepartments(ui::ViewController& page, int32_t count, const std::string& region,
                                         RecordsHandler onRecords) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestDepartmentList(0, count, "", region), TradeProgress::None,
      [count, onRecords = std::move(onRecords)](const fnd::Value& reply) {
        onRecords(firstRecords(reply, static_cast<size_t>(count)));
      },
      TradeRequestHelper::FailureHandler());
}

void TradeLoginModel::registCellPhone(ui::ViewController& page, const std::string& phone,
                                      std::function<void(const std::string&)> onMessage,
                                      TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageData13028>(
      page, tlm::delayed(YRKTradeDataInterface::makeRequestRegistCellPhone(phone)), TradeProgress::Shown,
      [onMessage = std::move(onMessage)](const std::shared_ptr<TRDPackageData13028>& answer) {
        // An answer without a message ends quietly: neither onMessage nor onFailure is called from
        // here. A message that is present but empty is still handed on.
        if (answer->resultMessage) onMessage(*answer->resultMessage);
      },
      std::move(onFailure));
}

// The caller supplies the request, which is taken by value so that the delay mark can be added to
// it here.
void TradeLoginModel::requestRegistrationText(ui::ViewController& page, fnd::Value request,
                                              TradeRequestHelper::TypedHandler<TRDPackageData13056> onText,
                                              TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageData13056>(page, tlm::delayed(std::move(request)), TradeProgress::Shown,
                                         std::move(onText), std::move(onFailure));
}

void TradeLoginModel::requestVerifyCode(ui::ViewController& page, const std::string& phone,
                                        TradeRequestHelper::TypedHandler<TRDPackageData13054> onCode,
                                        TradeRequestHelper::FailureHandler onFailure) const {
  // Unlike the registration requests around it, this one carries no delay mark and goes to the
  // sender as built.
  requests_.sendFor<TRDPackageData13054>(page, YRKTradeDataInterface::makeRequestVerifyCode(phone),
                                         TradeProgress::Shown, std::move(onCode), std::move(onFailure));
}

void TradeLoginModel::requestSupportLoginTypes(ui::ViewController& page,
                                               TradeRequestHelper::TypedHandler<TRDPackageData12010> onTypes) const {
  // Failures are dropped, but a reply of another class still reaches onTypes as a null pointer. A
  // page must therefore not wait for onTypes before it becomes usable.
  requests_.send(page, YRKTradeDataInterface::makeRequestSupportLoginType(), TradeProgress::None,
                 tlm::anyReply(std::move(onTypes)), TradeRequestHelper::FailureHandler());
}

// The same query for callers that have no page: nothing ties it to a page's life, so whatever
// onTypes captures has to stay valid until the reply arrives.
void TradeLoginModel::requestSupportLoginTypes(TradeRequestHelper::TypedHandler<TRDPackageData12010> onTypes) const {
  requests_.sendUnbound(nullptr, YRKTradeDataInterface::makeRequestSupportLoginType(), TradeProgress::None,
                        tlm::anyReply(std::move(onTypes)), TradeRequestHelper::FailureHandler());
}

void TradeLoginModel::requestPresetAccount(const std::string& phone, const std::string& verifyCode,
                                           TradeRequestHelper::TypedHandler<TRDPackageData13008> onAccount) const {
  // Runs in the background with no page, no progress display and no failure report. onAccount gets
  // a null pointer for a reply of another class and is not told of a failure.
  requests_.sendUnbound(nullptr, YRKTradeDataInterface::makeRequestPresetAccount(phone, verifyCode),
                        TradeProgress::None, tlm::anyReply(std::move(onAccount)), TradeRequestHelper::FailureHandler());
}

// The one unbound request here that shows progress. The page is passed just for that display, and
// unlike in the other unbound lookups a failure is reported to the caller.
void TradeLoginModel::requestRandomPhone(const std::shared_ptr<ui::ViewController>& progressPage,
                                         TradeRequestHelper::TypedHandler<TRDPackageData13064> onPhone,
                                         TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendUnboundFor<TRDPackageData13064>(progressPage,
                                                tlm::delayed(YRKTradeDataInterface::makeRequestRandomPhoneAndVerifyCode()),
                                                TradeProgress::Shown, std::move(onPhone), std::move(onFailure));
}

// The reply is passed on untyped, because the request is chosen by the caller, who alone knows
// which class to expect.
void TradeLoginModel::sendPhoneVerification(fnd::Value request, TradeRequestHelper::ReplyHandler onReply,
                                            TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendUnbound(nullptr, tlm::delayed(std::move(request)), TradeProgress::None, std::move(onReply),
                        std::move(onFailure));
}

}  // namespace yrk
