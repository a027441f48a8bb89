#pragma once
// TradeLoginModel: the requests of the login, registration and account pages and what their
// replies say. Every request goes through the page's trade sender (the model is made on it).
// - the password change (the new password), with the progress display: the result's message,
//   handed on when it is not empty; the failure text to the page;
// - the regions and a region's departments (the first `count` records of each, only records),
//   quietly: no progress display, failures ignored; a region's code is its 1295 and its name
//   1296, a department's (branch's) code 1005 and name 1006;
// - the phone registration (13028) and the registration text (13056), held back until the
//   trade server is connected ("bDelayRequest"), and the verification code (13054), each with
//   the progress display: 13028's result message when it has one, the others' replies as they
//   come; the failure text to the page;
// - the login types the broker supports (12010) and the preset account of a verified phone
//   (13008), quietly: told of any reply, with its typed form (none for a reply of another class);
// - the random phone and its code (13064) of a broker without registration, held back until
//   connected, with the progress display of the page on screen: the reply of its class; the
//   failure text to the caller;
// - the phone verification of the verifier (held back until connected), quietly: the reply as it
//   comes; the failure text to the caller.
// The verifier and the login views are no pages: they send unbound (TradeRequestHelper), their
// handlers holding what they need;
// - a login's rounds, each request built by its page, the progress display shown by the page
//   before: the phone verification (the D protocol) hides it at once on the answer, the user
//   login with its fade; `onAnswer` runs on any answer before the reply or failure handler.

#include <functional>
#include <memory>
#include <string>

#include "TRDLoginReplies.h"
#include "TradeRequestHelper.h"

namespace yrk {

class TradeLoginModel {
 public:
  TradeLoginModel() = default;
  explicit TradeLoginModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  const TradeRequestHelper& requests() const { return requests_; }

  void changePassword(ui::ViewController& page, const std::string& newPassword,
                      std::function<void(const std::string& message)> onMessage,
                      TradeRequestHelper::FailureHandler onFailure) const;

  using RecordsHandler = std::function<void(const fnd::Value& records)>;
  void requestRegions(ui::ViewController& page, int32_t count, RecordsHandler onRecords) const;
  void requestDepartments(ui::ViewController& page, int32_t count, const std::string& region,
                          RecordsHandler onRecords) const;

  void registCellPhone(ui::ViewController& page, const std::string& phone,
                       std::function<void(const std::string& message)> onMessage,
                       TradeRequestHelper::FailureHandler onFailure) const;
  void requestRegistrationText(ui::ViewController& page, fnd::Value request,
                               TradeRequestHelper::TypedHandler<TRDPackageData13056> onText,
                               TradeRequestHelper::FailureHandler onFailure) const;
  void requestVerifyCode(ui::ViewController& page, const std::string& phone,
                         TradeRequestHelper::TypedHandler<TRDPackageData13054> onCode,
                         TradeRequestHelper::FailureHandler onFailure) const;

  void requestSupportLoginTypes(ui::ViewController& page,
                                TradeRequestHelper::TypedHandler<TRDPackageData12010> onTypes) const;
  void requestSupportLoginTypes(TradeRequestHelper::TypedHandler<TRDPackageData12010> onTypes) const;
  void requestPresetAccount(const std::string& phone, const std::string& verifyCode,
                            TradeRequestHelper::TypedHandler<TRDPackageData13008> onAccount) const;
  void requestRandomPhone(const std::shared_ptr<ui::ViewController>& progressPage,
                          TradeRequestHelper::TypedHandler<TRDPackageData13064> onPhone,
                          TradeRequestHelper::FailureHandler onFailure) const;
  void sendPhoneVerification(fnd::Value request, TradeRequestHelper::ReplyHandler onReply,
                             TradeRequestHelper::FailureHandler onFailure) const;

  void sendVerification(ui::ViewController& page, const fnd::Value& request,
                        TradeRequestHelper::AnswerHandler onAnswer, TradeRequestHelper::ReplyHandler onReply,
                        TradeRequestHelper::FailureHandler onFailure) const;
  void logIn(ui::ViewController& page, const fnd::Value& request, TradeRequestHelper::AnswerHandler onAnswer,
             TradeRequestHelper::ReplyHandler onReply, TradeRequestHelper::FailureHandler onFailure) const;

  // The first `limit` records (dictionaries) of a list reply; empty for another reply.
  static fnd::Value firstRecords(const fnd::Value& reply, size_t limit);

  // What a record of the region and department lists says (empty when it says nothing).
  static std::string regionCode(const fnd::Value& region);
  static std::string regionName(const fnd::Value& region);
  static std::string departmentCode(const fnd::Value& department);
  static std::string departmentName(const fnd::Value& department);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
