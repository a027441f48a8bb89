/*
 * Implements the pages and notices around the trade login: a protocol document page, the notice
 * for a broker that trades elsewhere, and the account-opening browser page. The notice gets its
 * outcome through CustomeAlertViewDismiss, which either saves the broker and opens its address or
 * goes on to YRKTradeRootViewController::OpenAccount. Account opening checks addresses with
 * YRKAccountLinks::isTrustedUrl both before the browser is opened and inside JZKHViewController.
 */
#include "WTTradeEntryPages.h"

#include "CMLogMessage.h"
#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTNetViewController.h"
#include "WTUserManagement.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKCommonWebView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

// ---- WTprotocolContent ----

void WTprotocolContent::loadUIData() {
  WTViewBaseController::loadUIData();
  // The title needs only one element and the address needs four, so a short URLInfo_ still gives a
  // titled page with an empty web view. setURL has to run before this method, which reads the list
  // once.
  if (!URLInfo_.empty()) setTitle(URLInfo_.front());
  webView_ = YRKCommonWebView::create(view()->bounds());
  webView_->setBackgroundColor(gfx::Color::clear());
  webView_->setScalesPageToFit(true);
  webView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  webView_->setDelegate(sharedAs<WTprotocolContent>());
  view()->addSubview(webView_);
  if (URLInfo_.size() >= 4) requestedUrl_ = URLInfo_[3];
  if (!requestedUrl_.empty()) webView_->loadRequest(requestedUrl_);
}

// ---- WTThirdAppAlertViewNew ----

std::shared_ptr<WTThirdAppAlertViewNew> WTThirdAppAlertViewNew::initWithMsg(const std::string& securityName,
                                                                            const std::string& left,
                                                                            const std::string& right,
                                                                            bool hideCloseButton) {
  auto v = std::make_shared<WTThirdAppAlertViewNew>();
  v->mSecurityName_ = securityName;
  v->mStrBtn1Title_ = left;
  v->mStrBtn2Title_ = right;
  v->mStrInfoTitle_ = "尊敬的用户：";
  v->mStrInfoDetail_ = fnd::format(
      "        即日起，您可以点击下方按钮直接打开“%@” 进行委托交易，给您带来的不便敬请谅解。\n        "
      "您也可以选择其他券商享受更好的股票交易服务。",
      securityName);
  if (!hideCloseButton) {
    v->closeBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    v->closeBtn_->setImage(TradeArtwork::image("close.png"));
    v->closeBtn_->setIdentifier("ThirdAppClose");
    // The view owns the button and the button owns this handler, so a strong capture would keep
    // both alive for good.
    std::weak_ptr<WTThirdAppAlertViewNew> weak = v;
    v->closeBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto view = weak.lock()) view->closeAction();
    }, ui::ControlEvents::TouchUpInside);
  }
  // The labels are created here and placed only in showAlertTip, so setAlertTipTitle and
  // setAlertTipDetail can change the texts before the notice is shown.
  v->titleLabel_ = std::make_shared<ui::Label>();
  v->titleLabel_->setFont(gfx::Font::boldSystemFont(15));
  v->titleLabel_->setTextColor(gfx::Color::black());
  v->titleLabel_->setBackgroundColor(gfx::Color::clear());
  v->titleLabel_->setText(v->mStrInfoTitle_);
  v->infoLabel_ = std::make_shared<ui::Label>();
  v->infoLabel_->setFont(gfx::Font::systemFont(13));
  v->infoLabel_->setTextColor(gfx::Color::black());
  v->infoLabel_->setBackgroundColor(gfx::Color::clear());
  // Zero lifts the line limit, so the long text can wrap within the frame that showAlertTip gives
  // it.
  v->infoLabel_->setNumberOfLines(0);
  v->infoLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  v->infoLabel_->setText(v->mStrInfoDetail_);
  return v;
}

std::shared_ptr<WTThirdAppAlertViewNew> WTThirdAppAlertViewNew::init() {
  return initWithMsg(kDefaultNotice, "进入", "开户转户");
}

void WTThirdAppAlertViewNew::setAlertTipTitle(const std::string& t) {
  mStrInfoTitle_ = t;
  if (titleLabel_) titleLabel_->setText(t);
}

void WTThirdAppAlertViewNew::setAlertTipDetail(const std::string& t) {
  mStrInfoDetail_ = t;
  if (infoLabel_) infoLabel_->setText(t);
}

void WTThirdAppAlertViewNew::showAlertTip() {
  // A notice still held from an earlier call is dismissed before its replacement is made. Index 0
  // matches neither button in CustomeAlertViewDismiss, so this triggers no action.
  if (mAlertTip_) mAlertTip_->dismissWithIndex(0);
  // The button titles are read here, so setBtn1Title and setBtn2Title affect only a later
  // showAlertTip, unlike the title and detail setters, which update their labels at once.
  mAlertTip_ = std::make_shared<CustomeAlertView>(std::vector<std::string>{mStrBtn1Title_, mStrBtn2Title_},
                                                  std::vector<double>{129, 129});
  // shared_from_this requires that a shared pointer already owns this view, as it does when the
  // view comes from initWithMsg or init.
  mAlertTip_->setDelegate(std::static_pointer_cast<WTThirdAppAlertViewNew>(shared_from_this()));
  // The notice in the panel: title, text and (when shown) the close button in its corner.
  const auto& panel = mAlertTip_->myView();
  const double w = panel ? panel->bounds().width() : ui::Screen::main().bounds().width() * 0.9;
  titleLabel_->setFrame({15, 15, w - 60, 22});
  infoLabel_->setFrame({15, 42, w - 30, 120});
  if (panel) {
    panel->addSubview(titleLabel_);
    panel->addSubview(infoLabel_);
    if (closeBtn_) {
      closeBtn_->setFrame({w - 40, 8, 32, 32});
      panel->addSubview(closeBtn_);
    }
  }
  mAlertTip_->show();
}

void WTThirdAppAlertViewNew::closeAction() {
  if (mAlertTip_) mAlertTip_->dismissWithIndex(0);
}

// Index 1 is the left button and 2 the right one; closeAction sends 0, which falls through both
// branches.
void WTThirdAppAlertViewNew::CustomeAlertViewDismiss(CustomeAlertView&, int64_t index) {
  if (index == 1) {
    // Leaves before saveAccount, so a notice without an address does not add the broker to the
    // saved accounts.
    if (mStrUrl1_.empty()) return;
    // Runs before the tag is looked at, so the account is saved even when the system cannot open
    // the address or the tag is neither 1 nor 2.
    saveAccount();
    if (tag() == 1) {
      auto& app = ui::Application::sharedApplication();
      if (app.canOpenURL(mStrUrl1_)) app.openURL(mStrUrl1_);
    } else if (tag() == 2) {
      auto page = std::dynamic_pointer_cast<WTNetViewController>(YRKTradePages::make(YRKTradePages::kNetPage));
      auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
      // Both are needed: the cast gives null if the made page is of another type, and without a
      // current navigation controller there is nowhere to push.
      if (page && nav) {
        page->setTitleWebWithURL("交易", mStrUrl1_);
        page->setIsUseWebTitle(true);
        nav->pushViewController(page, true);
      }
    }
  } else if (index == 2 && mStrBtn2Title_ != "取消") {
    YRKTradeRootViewController::OpenAccount();
  }
}

void WTThirdAppAlertViewNew::saveAccount() {
  auto account = std::make_shared<TradeAccountInfo>();
  account->setSecurityCompanyName(mSecurityName_);
  // Saved before the login page is looked up, so reloadAllTradeAccount below runs when the store
  // already has the account. Only the company name is filled in.
  WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // With no navigation controller the account stays saved and only the refresh is skipped.
  if (!nav) return;
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(YRKTradePages::findLoginPage(nav->viewControllers()))) {
    page->SetCompanyName(mSecurityName_);
    page->setIsChangeTradeAccount(true);
    page->reloadAllTradeAccount();
  }
}

// ---- JZKHViewController ----

void JZKHViewController::initWithUrl(const std::string& url) { setBaseUrl(url); }

void JZKHViewController::applyJumpArguments(const fnd::Value& arguments) {
  // A missing or non-text "url" leaves the base address as it was. This has to happen before
  // loadUIData, which checks that address.
  if (arguments["url"].isString()) initWithUrl(arguments["url"].stringValue());
}

gfx::Color JZKHViewController::tintColor() { return gfx::Color::fromRGB(0, 0, 0, 0.7); }

void JZKHViewController::loadUIData() {
  // Checked before the base class's loadUIData, which then finds an empty address instead of the
  // rejected one. The page itself still appears, with its title and close button.
  if (!YRKAccountLinks::isTrustedUrl(baseUrl())) {
    CMLOG(CMLogLevelWarn, "account opening: the start page is not on a trusted host; nothing is loaded");
    setBaseUrl("");
  }
  YRKCommonWebViewController::loadUIData();
  if (auto nav = navigationController()) {
    auto& bar = nav->navigationBar();
    bar->setTranslucent(false);
    bar->setBarTintColor(tintColor());
    bar->setTitleTextColor(gfx::Color::white());
  }
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  setTitle(kTitle);
  setCloseListButton();
}

void JZKHViewController::setCloseListButton() {
  closeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeButton_->setFrame({0, 0, 40, 24});
  closeButton_->setTitle("关闭");
  closeButton_->setTitleColor(gfx::Color::white());
  closeButton_->setTitleColor(gfx::Color::gray(), ui::ControlState::Highlighted);
  closeButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  closeButton_->setIdentifier("AccountOpeningClose");
  // Weak because the page owns the button; a strong capture would keep the page alive after it is
  // dismissed.
  std::weak_ptr<JZKHViewController> weak = sharedAs<JZKHViewController>();
  closeButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->closeButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(closeButton_));
}

void JZKHViewController::closeButtonClick() {
  // Dismissing through the navigation controller takes down the whole stack, whichever page is on
  // top; the page dismisses itself only when it has none.
  auto nav = navigationController();
  if (nav) nav->dismissViewController(true);
  else dismissViewController(true);
}

void JZKHViewController::viewWillAppear(bool animated) {
  YRKCommonWebViewController::viewWillAppear(animated);
  // Lifts the push block at each appearance, so pages can be pushed from here. Navigation
  // controllers of other types fail the cast and are left alone.
  if (auto forbid = std::dynamic_pointer_cast<CMForbidPushNavigation>(navigationController())) forbid->setForbidPush(false);
}

bool JZKHViewController::webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                                           ui::WebNavigationType type) {
  // The check in loadUIData covers only the start address; this one covers the links and redirects
  // that follow. It comes first, so the base class never handles a rejected request.
  if (!YRKAccountLinks::isTrustedUrl(request.url)) {
    CMLOG(CMLogLevelWarn, "account opening: a page outside the trusted hosts is not loaded");
    return false;
  }
  return YRKCommonWebViewController::webViewShouldStartLoadWithRequest(view, request, type);
}

// ---- the trade root page's account opening ----

void YRKTradeRootViewController::OpenAccount() {
  const std::string url = YRKConfiguredSetting("TradeOpenAccountUrl").stringValue();
  // An unset or rejected address ends here silently, so the right button of the third-party notice
  // then does nothing beyond closing it.
  if (url.empty() || !YRKAccountLinks::isTrustedUrl(url)) return;
  YRKCommonWebViewController::redirectWithUrl(url);
}

}  // namespace yrk
