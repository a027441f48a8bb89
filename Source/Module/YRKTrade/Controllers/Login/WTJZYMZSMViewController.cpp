/*
 * Shows the disclaimer and, on agreement, runs one chain: build the address, send the request,
 * check the answer, store the phone, open the login page. The broker and phone must be set through
 * setNameAndNO before the button is pressed, because the address, the stored key and the login
 * page are filled from them. The address is built anew for each press, and a missing one ends the
 * chain with an alert before any request. The request callbacks hold the page weakly, so an answer
 * that comes after the page has gone changes nothing.
 */
#include "WTJZYMZSMViewController.h"

#include "AESCrypt.h"
#include "Base64Additions.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "MRDTradeJZYAcitvtyParse.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTUIUtil.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKDataRequest.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKTradePages.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace wt_jzy_mzsm_detail {
constexpr char kActivityPath[] = "/mktact/services/common/confidentialapi";
}  // namespace wt_jzy_mzsm_detail

const char* WTJZYMZSMViewController::disclaimerText() {
  return "       您已进入证券公司交易系统。您理解并同意，云澄仅为信息发布平台，对于您在该系统内进行的资产查询、证券买卖等所有操作行为，云澄公司不承担任何责任。\n\n       云澄特别提醒您应该妥善保管您的账号和密码。当您不再使用本服务时，请完全退出。因您保管不善而可能导致的证券账户资金信息泄露及资金损失等事故，责任由您自行承担。";
}

// The guard lets a second call return at once, so the base is set up once and httpRequest_ is not
// replaced while a request may be running. sendRequestActivity uses httpRequest_ without a null
// check, so init must have run first.
void WTJZYMZSMViewController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
}

void WTJZYMZSMViewController::setNameAndNO(const std::string& companyName, const std::string& phoneNO) {
  companyName_ = companyName;
  phoneNO_ = phoneNO;
}

void WTJZYMZSMViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  const double w = view()->bounds().width(), h = view()->bounds().height();
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, h});
  view()->addSubview(scrollView_);
  auto text = std::make_shared<ui::Label>(gfx::Rect{10, 10, w - 20, 260});
  text->setFont(gfx::Font::systemFont(15));
  text->setNumberOfLines(0);
  text->setAdjustsFontSizeToFitWidth(true);
  text->setText(disclaimerText());
  text->setTextColor(gfx::Color::fromRGB(51, 51, 51));
  scrollView_->addSubview(text);
  // The button hangs from the bottom of the view: with h = 568 it starts at y = 448. The text box
  // ends at y = 270, so a view under 390 points high would let the two overlap.
  agreeButton_ = WTUIUtil::createButtonText({20, h - 120, w - 40, 35}, "阅读并同意");
  agreeButton_->setIdentifier("DisclaimerAgree");
  // The page owns the button and the button owns this closure; a strong pointer here would close a
  // ring and keep the page alive.
  std::weak_ptr<WTJZYMZSMViewController> weak = sharedAs<WTJZYMZSMViewController>();
  agreeButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitAction();
  }, ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(agreeButton_);
}

void WTJZYMZSMViewController::submitAction() { sendRequestActivity(); }

// Standard Base64 uses three characters that have a meaning of their own in an address. They are
// swapped one for one, so the length stays the same: "a+b/c=" becomes "a*b-c.".
std::string WTJZYMZSMViewController::base64encRepl(std::string text) {
  for (char& c : text) {
    if (c == '=') c = '.';
    else if (c == '/') c = '-';
    else if (c == '+') c = '*';
  }
  return text;
}

std::optional<std::string> WTJZYMZSMViewController::activityUrl() const {
  std::string base = YRKConfiguredSetting("TradeActivityServer").stringValue();
  const std::string key = MRDTradeJZYAcitvtyParse::activityKey();
  // Both checks come before the record is built, so a refused host or a key of the wrong length
  // means the phone number is not even put into JSON. AES-128 takes a key of exactly 16 bytes.
  if (!YRKAccountLinks::isTrustedUrl(base) || key.size() != 16) return std::nullopt;
  const fnd::Value record = fnd::Value::dictionary({{"Channel", "Web"},
                                                    {"Mobile", phoneNO_},
                                                    {"UserName", "yrk-crp-sms"},
                                                    {"Remark", fnd::Value::dictionary({{"tradeName", companyName_}})},
                                                    {"SourceNo", "5"},
                                                    {"MarketCode", "3754"}});
  const std::string json = JSONFormatFunc::formatJsonStrWithDictionary(record).value_or("");
  const auto sealed = AESCrypt::AES128Encrypt(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()), key);
  if (!sealed) return std::nullopt;
  const std::string text =
      base64encRepl(Base64Additions::base64StringFromData(*sealed, static_cast<int64_t>(sealed->size())));
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes were taken off the base because the path brings its own leading one. The text
  // goes in as it is, without percent-escaping, which works only because base64encRepl ran first.
  return fnd::format("%@&key=%@", base + wt_jzy_mzsm_detail::kActivityPath + "?op=BindingMobile", text);
}

void WTJZYMZSMViewController::sendRequestActivity() {
  const auto url = activityUrl();
  if (!url) {
    showAlertMessage(kUnavailableText);
    return;
  }
  std::weak_ptr<WTJZYMZSMViewController> weak = sharedAs<WTJZYMZSMViewController>();
  UIViewController_HUD::showHudWithAnimation(*this, true);
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(*url, 0, std::nullopt,
                                                                                   "MRDTradeJZYAcitvtyParse"),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*page, true);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto answer = reply.objectAs<MRDTradeJZYAcitvtyParse>();
        const std::string text = answer ? answer->returnJson() : std::string();
        // Only the exact success text goes on. An answer of another class counts as empty text, so
        // it stores no phone and opens no login page.
        if (text != "成功") {
          page->showAlertMessage(text);
          return;
        }
        auto& defaults = fnd::UserDefaults::standard();
        defaults.setString(page->phoneNO_, page->companyName_ + "JZYPhoneNO");
        defaults.synchronize();
        page->gotoLogin();
      },
      [weak](const fnd::Value& message) {
        if (auto page = weak.lock()) page->showAlertMessage(message.stringValue());
      });
}

void WTJZYMZSMViewController::gotoLogin() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) nav = navigationController();
  if (!nav) return;
  // A login page already in the stack is reused and popped to, which drops the pages above it;
  // otherwise a new one is pushed. In both cases the broker name is set on the page found or made
  // here, and for the pop this happens before the page comes back into view.
  auto login = YRKTradePages::findLoginPage(nav->viewControllers());
  const bool found = login != nullptr;
  if (!found) {
    login = YRKTradePages::make(YRKTradePages::kLogin);
    nav->pushViewController(login, false);
  }
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) {
    page->SetCompanyName(companyName_);
    fnd::UserDefaults::standard().setString("needClear", "AccountInfo");
    fnd::UserDefaults::standard().synchronize();
  }
  if (found) nav->popToViewController(login, false);
}

}  // namespace yrk
