/*
 * Obtains a phone number from the broker and ends in one of two ways: a reply with a code goes
 * straight to the phone verification, a reply without one opens a registration page preset with
 * the number. The connection is started first, then the request is sent, and its reply handler
 * makes the choice. The broker name and login view type must be set beforehand, since both the
 * connection and the handler read them from the object. Decoding and hand-over need no instance,
 * and the SMS registration page calls them too.
 */
#include "WTCCZQRegist.h"

#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTNormalRegistController.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "WTViewBaseController.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace wt_cczq_regist_detail {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace wt_cczq_regist_detail

WTCCZQRegist::WTCCZQRegist() : tradeRequest_(YRKTradeDataRequest::create()) {}

// Example: code "3A05" with a phone starting "13" gives two pieces. 3A is 58, XOR 1 is 59; 05 is
// 5, XOR 3 is 6; the result is "596". Pieces are not padded, so the result's length varies with
// the values.
std::string WTCCZQRegist::decryptVerifyCode(const std::string& code, const std::string& cellphone) {
  namespace d = wt_cczq_regist_detail;
  std::string out;
  const size_t n = code.size() / 2;
  for (size_t k = 0; k < n; ++k) {
    const int high = d::hexDigit(code[2 * k]), low = d::hexDigit(code[2 * k + 1]);
    const int value = high < 0 ? 0 : low < 0 ? high : high * 16 + low;
    const char p = k < cellphone.size() ? cellphone[k] : '0';
    const int digit = p >= '0' && p <= '9' ? p - '0' : 0;
    out += std::to_string(value ^ digit);
  }
  return out;
}

// A broker name without a known id still goes through; the account's security company id is then
// left unset.
void handOverRegistration(const std::string& brokerName, const std::string& phone, const std::string& code,
                          int32_t loginViewType) {
  auto account = std::make_shared<MobileAccountInfo>();
  account->setQsName(brokerName);
  account->setCellPhone(phone);
  account->setVerifyCode(code);
  account->setLoginViewType(loginViewType);
  if (auto id = WTUserManagement::securityCompanyId(brokerName)) account->setSecurityCompanyId(std::to_string(*id));
  WTVerifyCellPhone::sharedInstance().firstSendD(account);
}

void WTCCZQRegist::getRandomPhoneAndVerifyCode() {
  WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(companyName_, 15);
  // The pending request holds this object until the reply.
  auto self = std::static_pointer_cast<WTCCZQRegist>(shared_from_this());
  TradeLoginModel(tradeRequest_).requestRandomPhone(
      YRKProjectContext::sharedInstance().currentVisibleViewControler(),
      [self](const std::shared_ptr<TRDPackageData13064>& answer) {
        const std::string phone = answer->cellphone.value_or("");
        const std::string code = answer->verifyCode.value_or("");
        if (!code.empty()) {
          handOverRegistration(self->companyName_, phone, decryptVerifyCode(code, phone), self->loginViewType_);
          return;
        }
        // Texted to the phone: the user types it on the registration page.
        auto page = std::dynamic_pointer_cast<WTNormalRegistController>(
            YRKTradePages::registrationPage(1, self->companyName_, self->loginViewType_));
        auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
        // If the page is not of the expected class or no navigation stack is current, the reply
        // ends here without a page.
        if (!page || !nav) return;
        page->presetCellPhone(phone);
        nav->pushViewController(page, true);
      },
      [](const std::string& message) {
        auto alert = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, message, nullptr,
                                                     WTViewBaseController::kOkTitle);
        alert->show();
      });
}

}  // namespace yrk
