/*
 * Shows a lottery web page and turns short codes at the end of its addresses into actions of the
 * application. Requests the web view asks about pass through webViewShouldStartLoadWithRequest,
 * which lets them load, reports them to the delegate, sends them outside, or cancels them and
 * hands the address to callIntraModule after a delay. Two codes ask the lottery server instead;
 * their replies come back through matchingSubInterResponseData and end in a WeChat share or a
 * ticket page. The web view exists only between loadUIData and a low memory warning, so methods
 * outside the load callbacks test webV_ before using it. Work that runs later holds the page
 * weakly and does nothing for it once it is gone.
 */
#include "YRKLTBrowserViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "CryptoPrimitives.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Url.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTInformationReplies.h"
#include "CMViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKShareView.h"
#include "YRKThemeStyleBase.h"
#include "YRKURLSession.h"

namespace yrk {

namespace YRKLTBrowserViewController_detail {

// The markers are looked for anywhere in the text, query included, and case matters.
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Text that cannot be percent-decoded is used as it stands, so a malformed escape does not lose
// the whole address.
std::string unescaped(const std::string& text) { return fnd::percentDecode(text).value_or(text); }

ui::URLRequest requestFor(const std::string& url) {
  ui::URLRequest request;
  request.url = url;
  request.cachePolicy = ui::URLRequestCachePolicy::UseProtocolCachePolicy;
  request.timeoutInterval = 60;
  return request;
}

// [type, id] of `marker` ("projectid=", "dMatchid="): the id is all after the marker; the type
// runs from "type=" to the one separator before the marker (to the next "&" when the marker is
// missing or comes first).
std::vector<std::string> splitProject(const std::string& url, const std::string& marker) {
  // Decoding comes first so that an escaped "=" or "&" is seen by the searches below. With the
  // marker "projectid=", "x/69?type=5&projectid=88" gives type "5" and id "88".
  const std::string text = unescaped(url);
  const size_t idAt = text.find(marker);
  // A missing marker gives an empty id; the result still has two elements, so callers can index
  // both.
  std::string id = idAt == std::string::npos ? std::string() : text.substr(idAt + marker.size());
  std::string type;
  const size_t typeAt = text.find("type=");
  if (typeAt != std::string::npos) {
    const size_t from = typeAt + 5;
    // The subtraction in the next line needs idAt > from: size_t would wrap round if the marker
    // came before the type. For "type=5&projectid=88" from is 5 and idAt is 7, so the length is 7
    // - 1 - 5 = 1.
    if (idAt != std::string::npos && idAt > from) {
      type = text.substr(from, idAt - 1 - from);
    } else {
      const size_t end = text.find('&', from);
      type = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
  }
  return {type, id};
}

}  // namespace YRKLTBrowserViewController_detail

namespace LTBV = YRKLTBrowserViewController_detail;

YRKLTBrowserViewController::~YRKLTBrowserViewController() {
  // The web view is shared and can outlive the page if something else holds it, so it must not go
  // on calling a destroyed delegate.
  if (webV_) webV_->setDelegate(nullptr);
}

// The base class sets its values first, so the ones given here are those that stay.
void YRKLTBrowserViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("");
  setShowNav(true);
  isNeedNavigationButton_ = false;
}

void YRKLTBrowserViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  // The button is held by the page's own navigation item; a strong pointer in its action would
  // make a cycle and the page would never be freed.
  std::weak_ptr<YRKLTBrowserViewController> weak = std::static_pointer_cast<YRKLTBrowserViewController>(shared_from_this());
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonIconWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
  // The label takes the title as it is now. Later title changes replace the label as well, as
  // callIntraModule does for the notice page.
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle(title()));
  buildRightButtons();

  // The screen less the status bar (20) and the navigation bar (44).
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double height = screen.height() - 20 - 44;
  webV_ = std::make_shared<ui::WebView>(gfx::Rect{0, 0, screen.width(), height});
  webV_->setBackgroundColor(gfx::Color::clear());
  webV_->setOpaque(false);
  webV_->setMultipleTouchEnabled(true);
  webV_->setScalesPageToFit(true);
  // Set before the first load, so that this load too is asked about and reported through the
  // callbacks below.
  webV_->setDelegate(std::dynamic_pointer_cast<ui::WebViewDelegate>(shared_from_this()));
  // Loads the address remembered by a loadUrl call made before the web view existed. With no
  // address yet, nothing is requested.
  loadUrl(urlString_);
  view()->addSubview(webV_);
  UIViewController_HUD::initHUD(*this);
}

// Puts the buttons in one container, so that setIsDisNavigationButton can hide them together. They
// share one action, which tells them apart by tag: 1 back, 2 forward, 3 telephone. These tags must
// match the cases of barButtonAction. Another bar type leaves the container empty.
void YRKLTBrowserViewController::buildRightButtons() {
  navigationButtonView_ = std::make_shared<ui::View>(gfx::Rect{-50, 0, 60, 30});
  navigationButtonView_->setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<YRKLTBrowserViewController> weak = std::static_pointer_cast<YRKLTBrowserViewController>(shared_from_this());
  auto action = [weak](ui::Control& sender, const ui::Event*) {
    if (auto self = weak.lock()) self->barButtonAction(sender.tag());
  };
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  if (rightBarType_ == kRightBarTelephone) {
    YRKLTUIUtil::ButtonLook look;
    look.title = "电话";
    look.font = gfx::Font::systemFont(16);
    // The scale-2 picture of the navigation-bar folder (drawn when the bundle has none).
    look.bgImage = images.imageWithName("titleMenubg.png", YRKLTSportsLotteryImageCache::imagesFolder("NavigationBarImag"));
    look.tag = 3;
    navigationButtonView_->addSubview(YRKLTUIUtil::createButton({10, 0, 46, 30}, action, look));
  } else if (rightBarType_ == kRightBarNavigation) {
    YRKLTUIUtil::ButtonLook back;
    back.bgImage = images.bundleImageWithName("browser_back.png");
    back.tag = 1;
    navigationButtonView_->addSubview(YRKLTUIUtil::createButton({0, 3, 22, 22}, action, back));
    YRKLTUIUtil::ButtonLook go;
    // The second button ends at 35 + 22 = 57, inside the container's width of 60.
    go.bgImage = images.bundleImageWithName("browser_go.png");
    go.tag = 2;
    navigationButtonView_->addSubview(YRKLTUIUtil::createButton({35, 3, 22, 22}, action, go));
  }
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(navigationButtonView_));
}

void YRKLTBrowserViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  // The section's bar, also when the page was built before it was pushed.
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  // The pending call is taken out and cleared before it runs, so it runs once, and a new one set
  // during the call stays for the next appearance.
  if (invocation_) {
    auto call = std::move(invocation_);
    invocation_ = nullptr;
    call();
  }
}

// Gives up the web view for good: nothing in this class builds it again except loadUIData. The
// delegate is removed first so that no callback arrives during the teardown.
void YRKLTBrowserViewController::receiveLowMemoryWarning() {
  if (webV_) {
    webV_->setDelegate(nullptr);
    webV_->removeFromSuperview();
    webV_.reset();
  }
  // With the delegate gone, neither the finish nor the failure callback can hide the progress
  // display any more, so it is hidden here.
  UIViewController_HUD::hideHudDefault(*this);
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

// Scrolls the page to its top and keeps the horizontal offset. The first scroll view among the
// direct subviews is taken; the web view's own scrollView is used only when there is none.
void YRKLTBrowserViewController::statusBarWindowClick() {
  if (!webV_) return;
  for (const auto& sub : webV_->subviews()) {
    if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(sub)) {
      scroll->setContentOffset({scroll->contentOffset().x, 0});
      return;
    }
  }
  auto scroll = webV_->scrollView();
  if (scroll) scroll->setContentOffset({scroll->contentOffset().x, 0});
}

void YRKLTBrowserViewController::setIsDisNavigationButton(bool on) {
  isNeedNavigationButton_ = on;
  if (navigationButtonView_) navigationButtonView_->setHidden(!on);
}

// A delegate that answers browserFinished decides how the page is left: it gets the last requested
// address and nothing is popped here. Without one the page pops itself.
void YRKLTBrowserViewController::backAction() {
  if (auto delegate = browserDelegate(); delegate && delegate->answersBrowserFinished()) {
    delegate->browserFinished(currentUrlString_);
    return;
  }
  if (auto nav = navigationController()) nav->popViewController(true);
}

void YRKLTBrowserViewController::barButtonAction(int64_t tag) {
  switch (tag) {
    case 1:
      if (webV_) webV_->goBack();
      break;
    case 2:
      if (webV_) webV_->goForward();
      break;
    case 3:
      CallPhone(YRKConfiguredSetting("LotteryServiceTelephone").stringValue());
      break;
    default:
      break;
  }
}

void YRKLTBrowserViewController::followAdvertisementLink(const std::shared_ptr<ui::NavigationController>& nav,
                                                         const std::string& link) {
  if (link.empty()) return;
  if (link.rfind("33?", 0) == 0) {
    YRKLTRedirectHandler::openOutside(link.substr(3));
    return;
  }
  if (!nav) return;
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  // If the new page has no web view yet, this only stores the address, and loadUIData loads it
  // when the view is built.
  browser->loadUrl(link);
  nav->pushViewController(browser, true);
  browser->setTabBarDisplayStatus();
}

void YRKLTBrowserViewController::loadUrl(const std::string& url) {
  // Stored before the early return below, because loadUIData reads it later. loadUIData passes
  // urlString_ itself, so this can be a self-assignment, which std::string allows.
  urlString_ = url;
  auto& app = ui::Application::sharedApplication();
  if (!app.isNetworkActivityIndicatorVisible()) app.setNetworkActivityIndicatorVisible(true);
  if (url.empty() || !webV_) return;
  webV_->loadRequest(LTBV::requestFor(fnd::percentEncode(url)));
}

// ---- navigation ----

bool YRKLTBrowserViewController::isHonouredNavigation(const ui::URLRequest& request) {
  if (!request.fromDocument) return true;
  if (request.sourceUrl.empty()) return false;
  return YRKLTRedirectHandler::isLotteryPage(request.sourceUrl);
}

// The delegate gets the same call as from backAction, so browserFinished can come more than once
// for one page; it has to tell the cases apart by the address.
void YRKLTBrowserViewController::reportToDelegate(const std::string& url) {
  if (auto delegate = browserDelegate(); delegate && delegate->answersBrowserFinished()) delegate->browserFinished(url);
}

bool YRKLTBrowserViewController::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& request,
                                                                   ui::WebNavigationType) {
  const std::string& a = request.url;
  // Recorded before any decision, so backAction may report an address whose load was cancelled
  // below.
  currentUrlString_ = a;
  const bool honoured = isHonouredNavigation(request);
  // A recharge result returns at once: the page loads, and a code at the end of its address is not
  // looked at.
  if (LTBV::contains(a, "ltRechargeResult")) {
    if (honoured) reportToDelegate(a);
    return true;
  }
  // Unlike the recharge result, this report does not end the handling; the same address can go on
  // to trigger a code.
  if (LTBV::contains(a, "mobile=") && honoured) reportToDelegate(a);
  const std::string code = intraModuleCode(a);
  if (const size_t mark = a.find("33?"); mark != std::string::npos) {
    YRKLTRedirectHandler::openOutside(a.substr(mark + 3));
    return false;
  }
  if (code.empty()) return true;
  // From a page that is not honoured the load is cancelled as well: the code neither acts nor
  // opens as an ordinary page.
  if (!honoured) {
    CMLOG(CMLogLevelWarn, "lottery browser: code %@ from a page outside the lottery hosts refused", code);
    return false;
  }
  std::weak_ptr<YRKLTBrowserViewController> weak = std::static_pointer_cast<YRKLTBrowserViewController>(shared_from_this());
  // The action may pop this page or load another address, so it runs after this callback has
  // returned. The page can be closed during the delay, hence the weak pointer. The web view gets
  // false now, and the later result of callIntraModule is not used.
  fnd::DispatchQueue::mainQueue().after(kIntraModuleDelay, [weak, a] {
    if (auto self = weak.lock()) self->callIntraModule(a);
  });
  return false;
}

void YRKLTBrowserViewController::webViewDidStartLoad(ui::WebView&) {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
}

void YRKLTBrowserViewController::webViewDidFinishLoad(ui::WebView&) {
  UIViewController_HUD::hideHudDefault(*this);
  ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(false);
}

void YRKLTBrowserViewController::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& error) {
  // The progress display goes for each error, but the network indicator stays as it is after a
  // cancelled or interrupted load, since these also come from loads stopped on purpose, such as a
  // code address.
  UIViewController_HUD::hideHudDefault(*this);
  const bool cancelled = error.code == ui::kWebErrorCancelled;
  const bool interrupted = error.domain == "WebKitErrorDomain" && error.code == 102;
  if (!cancelled && !interrupted) ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(false);
}

// ---- the bridge ----

std::string YRKLTBrowserViewController::intraModuleCode(const std::string& url) {
  if (url.size() <= 3) return {};
  const std::string page = url.substr(0, url.find('?'));
  const std::string tail = page.size() < 3 ? page : page.substr(page.size() - 3);
  const size_t slash = tail.find('/');
  if (slash == std::string::npos) return {};
  std::string code = tail.substr(slash);
  // A lone slash is just the end of a folder address, not a code.
  return code == "/" ? std::string() : code;
}

std::string YRKLTBrowserViewController::noticePageUrl() {
  std::string base = YRKConfiguredSetting("LotteryWebServer").stringValue();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kNoticePagePath;
}

// Runs the action of the address's code. False means that an action was started; true means that
// there was no code, that a "/81" address did not split in two, or that the notice page was
// loaded. The "/33?" case never depends on this method, as it is handled before.
bool YRKLTBrowserViewController::callIntraModule(const std::string& url) {
  const std::string code = intraModuleCode(url);
  if (code.empty()) return true;
  auto& handler = YRKLTRedirectHandler::sharedInstance();
  // Goes back to the root page of the current section without animation, so the handler's page
  // opens from there and not on top of this browser. It runs before the handler.
  auto pop = [] {
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popToRootViewController(false);
  };
  using Action = void (YRKLTRedirectHandler::*)();
  struct PoppingAction {
    const char* code;
    Action action;
  };
  // Codes whose action takes no argument and needs nothing but the pop. A code that needs
  // arguments, no pop or other preparation belongs in the chain below; the table is searched
  // first, so a code listed in both would never reach the chain.
  static const PoppingAction kPopping[] = {
      {"/50", &YRKLTRedirectHandler::doChangeDoubleBallColorView},
      {"/51", &YRKLTRedirectHandler::doChangeBigHappyBetView},
      {"/52", &YRKLTRedirectHandler::doSelectFiveView},
      {"/53", &YRKLTRedirectHandler::doFuCai3DView},
      {"/55", &YRKLTRedirectHandler::doPeiLie3View},
      {"/56", &YRKLTRedirectHandler::doPeiLie5View},
      {"/57", &YRKLTRedirectHandler::do7XinCaiView},
      {"/58", &YRKLTRedirectHandler::do7CaiLeView},
      {"/59", &YRKLTRedirectHandler::doJinCaiFootBallView},
      {"/60", &YRKLTRedirectHandler::doShenFuCaiView},
      {"/61", &YRKLTRedirectHandler::doRenXuan9View},
      {"/62", &YRKLTRedirectHandler::doBeiJinDanChanView},
      {"/63", &YRKLTRedirectHandler::doBasketBallView},
      {"/64", &YRKLTRedirectHandler::doPostMoneyView},
      {"/65", &YRKLTRedirectHandler::doGetMoneyView},
      {"/66", &YRKLTRedirectHandler::doSecuetyCenterView},
      {"/68", &YRKLTRedirectHandler::doHeMaiDaTingView},
      {"/70", &YRKLTRedirectHandler::doZhiBoDaTingView},
      {"/82", &YRKLTRedirectHandler::doMyLottery},
  };
  for (const PoppingAction& row : kPopping) {
    if (code != row.code) continue;
    pop();
    (handler.*row.action)();
    return false;
  }
  if (code == "/19") {
    handler.doGotoRegister();
  } else if (code == "/54") {
    pop();
    handler.doChangeQuick3View();
  } else if (code == "/67" || code == "/77") {
    // The flag is set before the pop and the change of page, so it is already in place if the "my
    // lottery" page is shown again. A tab page that does not support it is skipped.
    if (auto myLottery = std::dynamic_pointer_cast<YRKLTForceRefreshing>(
            YRKLTRedirectHandler::lotteryTabPage(YRKLTRedirectHandler::kTabMyLottery)))
      myLottery->setForceRefresh(true);
    pop();
    handler.doGouCaiDaTingView();
  } else if (code == "/69") {
    pop();
    // The project is passed on as [type, id], either of which may be empty.
    handler.doDangGeHeMaiView(getDGHMProject(url));
  } else if (code == "/79") {
    doReq210901();
  } else if (code == "/80") {
    doReq210903();
  } else if (code == "/81") {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = url.find("/81?", from)) != std::string::npos; from = at + 4) pieces.push_back(url.substr(from, at - from));
    pieces.push_back(url.substr(from));
    if (pieces.size() != 2) return true;
    // Loaded directly and not through loadUrl, so the target is not percent-encoded again and
    // urlString_ keeps its value.
    if (webV_) webV_->loadRequest(LTBV::requestFor(pieces[1]));
  } else if (code == "/83") {
    handler.redirectWithRedirectCode(407, fnd::Value());
  } else if (code == "/84") {
    handler.handleLocalLotteryRedirectCode(207);
  } else if (code == "/86") {
    handler.redirectWithRedirectCode(408, fnd::Value());
  } else if (code == "/87") {
    handler.redirectTabBarVCWithIndex(YRKLTRedirectHandler::kTabDrawResults, fnd::Value());
  } else if (code == "/88") {
    handler.redirectTabBarVCWithIndex(YRKLTRedirectHandler::kTabMyLottery, fnd::Value());
  } else {
    // Any code not handled above ends here, for example "/99". The notice page replaces the
    // current one in this same browser, so the title and its label are changed too.
    loadUrl(noticePageUrl());
    setTitle(kNoticeTitle);
    navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle(kNoticeTitle));
    setTabBarDisplayStatus();
    return true;
  }
  return false;
}

// Turns "a=1&b&c=2" into a dictionary with a "1" and c "2": a part without "=" is skipped, as is a
// pair whose key or value cannot be decoded. An empty query gives an empty dictionary.
fnd::Value YRKLTBrowserViewController::parseQueryString(const std::string& query) {
  fnd::Value out = fnd::Value::dictionary();
  size_t from = 0;
  while (from <= query.size()) {
    size_t end = query.find('&', from);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(from, end - from);
    const size_t eq = part.find('=');
    if (eq != std::string::npos) {
      // The value ends at a second "=", so "a=b=c" gives a the value "b". Splitting comes before
      // decoding, so an escaped "=" or "&" stays part of the value.
      const size_t next = part.find('=', eq + 1);
      auto key = fnd::percentDecode(part.substr(0, eq));
      auto value = fnd::percentDecode(part.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1));
      if (key && value) out.set(*key, *value);
    }
    // For the last part end is the query's size, so from becomes size + 1 and the loop stops.
    from = end + 1;
  }
  return out;
}

// Both project readers return [type, id] and differ only in the marker before the id.
std::vector<std::string> YRKLTBrowserViewController::getDGHMProject(const std::string& url) {
  return LTBV::splitProject(url, "projectid=");
}

std::vector<std::string> YRKLTBrowserViewController::getSSZBProject(const std::string& url) {
  return LTBV::splitProject(url, "dMatchid=");
}

// ---- requests and replies ----

void YRKLTBrowserViewController::sendReq210(const char* type) {
  const auto user = DLUserManagement::sharedPointer();
  const std::string userId = fnd::Value(user->userId()).intValue() > 0 ? user->userId() : std::string();
  auto header = fnd::Value::dictionary(
      {{"service", JSONFormatFunc::formatJsonStrData("210")},
       {"channelNum", JSONFormatFunc::formatJsonStrData(YRKAppContext::sharedInstance().channelNo())}});
  auto data = fnd::Value::dictionary({{"type", JSONFormatFunc::formatJsonStrData(type)},
                                      {"userId", JSONFormatFunc::formatJsonStrData(userId)},
                                      {"userName", JSONFormatFunc::formatJsonStrData(user->userName())}});
  doReqLotteryNormalData(header, data);
}

void YRKLTBrowserViewController::doReq210901() { sendReq210("901"); }
void YRKLTBrowserViewController::doReq210903() { sendReq210("903"); }

void YRKLTBrowserViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTBrowserViewController> weak = std::static_pointer_cast<YRKLTBrowserViewController>(shared_from_this());
  // The reply's class tells which request it answers. An empty error and "0" both mean success. A
  // failed code request shows the server's message if there is one; a failed ticket request ends
  // silently.
  if (auto code = std::dynamic_pointer_cast<YRKLTInterface210SubType901>(reply)) {
    if (code->error().empty() || code->error() == "0") {
      shareActivateCode(code->activateCodeInfo);
    } else if (!code->errmsg().empty()) {
      const std::string message = code->errmsg();
      // Views are touched on the main queue only, so this method does not depend on the thread
      // that delivers the reply.
      fnd::DispatchQueue::mainQueue().async([message] { ui::ToastCenter::shared().show(message); });
    }
  } else if (auto tickets = std::dynamic_pointer_cast<YRKLTInterface210SubType903>(reply)) {
    if ((tickets->error().empty() || tickets->error() == "0") && tickets->requeryTicketInfo) {
      const int64_t count = tickets->requeryTicketInfo->recordCount;
      fnd::DispatchQueue::mainQueue().async([weak, count] {
        if (auto self = weak.lock()) self->showTicketRequery(count);
      });
    }
  }
}

// The hash makes a file name of fixed length, with no character of the address in it. The same
// address leads to the same file, so a later share finds the picture there; a new picture at an
// old address is not fetched while the file exists.
std::string YRKLTBrowserViewController::sharePicturePath(const std::string& imageUrl) {
  const fnd::Bytes digest = CryptoPrimitives::sha256(std::span(reinterpret_cast<const uint8_t*>(imageUrl.data()), imageUrl.size()));
  return CommonFileFunc::getFilePath(CryptoPrimitives::hexString(digest));
}

// Gets the picture from the kept file or the network, then shares on the main queue. File reading
// and the request start on a global queue, so the page does not wait for them. Without a usable
// picture the whole share ends silently.
void YRKLTBrowserViewController::shareActivateCode(const std::shared_ptr<fnd::Object>& object) {
  auto info = std::dynamic_pointer_cast<YRKLTSendActivateCodeInfo>(object);
  if (!info) return;
  std::weak_ptr<YRKLTBrowserViewController> weak = std::static_pointer_cast<YRKLTBrowserViewController>(shared_from_this());
  auto present = [weak, info](const fnd::Bytes& bytes) {
    gfx::Image image = gfx::Image::decode(bytes);
    fnd::DispatchQueue::mainQueue().async([weak, info, image] {
      auto self = weak.lock();
      if (!self || !image) return;
      // Tested only after the picture has arrived, so a user without a code sees this message once
      // the picture is decoded, not before.
      if (info->activateCode.empty()) {
        ui::ToastCenter::shared().show("未领取验证码");
        return;
      }
      // The member keeps the share view alive after this block ends; the next share replaces it.
      // It stays hidden because only its sending method is needed here.
      self->shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, 0, 320, YRKShareView::kHeight}, 0);
      self->shareView_->setHidden(true);
      // The code is added as the link's first parameter, as in ".../activity/code?code=QL8803", so
      // linkUrl has to come without a query.
      self->shareView_->shareByWXSessionWeb(image, info->activityWords, info->activityTitle,
                                            info->linkUrl + "?code=" + info->activateCode);
    });
  };
  const std::string imgUrl = info->imgUrl;
  fnd::DispatchQueue::globalQueue().async([imgUrl, present] {
    // Only an https picture of the lottery hosts, kept under its address's hash.
    if (!YRKLTRedirectHandler::isLotteryPage(imgUrl)) {
      CMLOG(CMLogLevelWarn, "lottery browser: share picture outside the lottery hosts refused");
      return;
    }
    const std::string path = sharePicturePath(imgUrl);
    // An empty file counts as missing and leads to a new download.
    if (auto cached = fnd::fs::readFile(path); cached && !cached->empty()) {
      present(*cached);
      return;
    }
    YRKURLRequest request;
    request.url = imgUrl;
    request.timeoutInterval = 30;
    request.maxBodyBytes = kSharePictureLimit;
    auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
        request, [path, present](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                 std::optional<YRKURLError> error) {
          // Only a complete answer with status 200 whose bytes decode as an image is kept.
          // Otherwise an error page could be stored and would then be taken from the file on each
          // later share.
          if (error || !data || data->empty() || !response || response->statusCode != 200) return;
          if (!gfx::Image::decode(*data)) return;
          // Written atomically, so another share reading the same path at that moment does not see
          // half a picture.
          fnd::fs::writeAtomically(path, *data);
          present(*data);
        });
    task->resume();
  });
}

// Opens the page that fits the number of ticket records: 0 leads to doGetPrizeView, 1 or more to
// doGetPrizeFailView. It pops the lottery section's own controller, where callIntraModule pops the
// one currently shown.
void YRKLTBrowserViewController::showTicketRequery(int64_t recordCount) {
  if (auto nav = YRKProjectContext::sharedInstance().shell()->navigationViewController(YRKProjectContext::kModuleLottery))
    nav->popToRootViewController(false);
  auto& handler = YRKLTRedirectHandler::sharedInstance();
  if (recordCount < 1) handler.doGetPrizeView();
  else handler.doGetPrizeFailView();
}

void registerLotteryBrowserClasses(fnd::ClassRegistry& registry) {
  // Makes a repeated call harmless: the class is added once.
  if (registry.contains(YRKLTBrowserViewController::staticClassName())) return;
  fnd::ClassInfo info;
  info.name = std::string(YRKLTBrowserViewController::staticClassName());
  info.superclass = std::string(YRKLotteryBaseViewController::staticClassName());
  // Built through CMViewController::create like the other browser pages, so an instance made by
  // class name is set up the same way.
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKLTBrowserViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
