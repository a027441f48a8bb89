#include "YRKLotteryBaseViewController.h"

#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"

#include <mutex>

#include "AESCrypt.h"
#include "CMLogMessage.h"
#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLMsgCenter.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "NSDictionary+DLMessageCenter.h"
#include "Foundation/Device.h"
#include "SegmentButton.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLoginCallbackPage.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTSessionKey.h"
#include "YRKLTWebDataInterface.h"
#include "YRKProjectContext.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

namespace YRKLotteryBaseViewController_detail {

struct Hooks {
  std::mutex mutex;
  YRKLotteryBaseViewController::Binder binder;
  YRKLotteryBaseViewController::BoundCheck bound;
  std::shared_ptr<YRKLTPayPages> payPages;
};

// A clear layer over the whole window carrying a menu: a touch on it outside the menu ends it.
class TouchView : public ui::View {
  FND_CLASS(TouchView)

 public:
  TouchView(const gfx::Rect& frame, std::function<void()> outside) : ui::View(frame), outside_(std::move(outside)) {
    setBackgroundColor(gfx::Color::clear());
  }
  void touchesBegan(const ui::TouchSet& touches, const ui::Event*) override {
    for (const auto& touch : touches) {
      const gfx::Point p = touch->locationInView(this);
      for (const auto& sub : subviews())
        if (!sub->isHidden() && sub->frame().contains(p)) return;
    }
    if (outside_) outside_();
  }

 private:
  std::function<void()> outside_;
};

// The telephone number at the start of a text: its digits and "+", "*", "#", "-", ",", ";" up to
// the first other character (spaces dropped), so that the text stays one telephone address.
std::string telephoneCharacters(const std::string& number) {
  std::string out;
  for (char c : number) {
    if (c == ' ') continue;
    if (!((c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#' || c == '-' || c == ',' || c == ';')) break;
    out += c;
  }
  return out;
}

Hooks& hooks() {
  static auto* h = new Hooks();
  return *h;
}


std::once_flag keyProviderOnce;

// The lottery's reply classes, and the envelope decrypting protected replies with the user
// management's key.
void prepareLottery() {
  std::call_once(keyProviderOnce, [] {
    registerLotteryReplyClasses();
    if (YRKWebMarketSubInterfaceResponseData::sharedKey().empty())
      YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(
          [] { return DLUserManagement::sharedPointer()->aes32BitKey(); });
  });
}

}  // namespace YRKLotteryBaseViewController_detail

namespace LBV = YRKLotteryBaseViewController_detail;

struct YRKLotteryBaseViewController::KeyState {
  YRKLTSessionKeyExchange exchange;
};

void YRKLotteryBaseViewController::setBinder(Binder binder, BoundCheck bound) {
  std::lock_guard lock(LBV::hooks().mutex);
  LBV::hooks().binder = std::move(binder);
  LBV::hooks().bound = std::move(bound);
}

void YRKLotteryBaseViewController::setPayPages(std::shared_ptr<YRKLTPayPages> pages) {
  std::lock_guard lock(LBV::hooks().mutex);
  LBV::hooks().payPages = std::move(pages);
}

std::shared_ptr<YRKLTPayPages> YRKLotteryBaseViewController::payPages() {
  std::lock_guard lock(LBV::hooks().mutex);
  return LBV::hooks().payPages;
}

void YRKLotteryBaseViewController::askBinding(std::function<void(const DLErrorPtr&)> answered) {
  Binder binder;
  {
    std::lock_guard lock(LBV::hooks().mutex);
    binder = LBV::hooks().binder;
  }
  auto done = [answered = std::move(answered)](const DLErrorPtr& error) {
    fnd::DispatchQueue::mainQueue().async([answered, error] { answered(error); });
  };
  const auto user = DLUserManagement::sharedPointer();
  if (binder) {
    binder(user->userName(), user->userPwd(), done);
    return;
  }
  user->realService().doBindLotteryAccountWithUserName(user->userName(), user->userPwd(),
                                                      [done](const fnd::Value&, const DLErrorPtr& error) { done(error); });
}

bool YRKLotteryBaseViewController::isLotteryAccountBound() {
  BoundCheck bound;
  {
    std::lock_guard lock(LBV::hooks().mutex);
    bound = LBV::hooks().bound;
  }
  return bound ? bound() : DLUserManagement::sharedPointer()->isLoginWithLotteryBinded();
}

void YRKLotteryBaseViewController::bindLotteryAccountWithCompletion(std::function<void()> completion) {
  if (isLotteryAccountBound()) {
    if (completion) completion();
    return;
  }
  askBinding([completion](const DLErrorPtr& error) {
    if (error) {
      ui::ToastCenter::shared().show(fnd::format("登录失败,请稍后再试:%@", error->localizedDescription()));
      return;
    }
    if (completion) completion();
  });
}

void YRKLotteryBaseViewController::doLotteryLoginWithCompletion(std::function<void()> completion) {
  const auto user = DLUserManagement::sharedPointer();
  if (user->isLogin()) {
    if (isLotteryAccountBound()) {
      if (completion) completion();
      return;
    }
    auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true);
    hud->setLabelText("正在绑定澄彩账户...");
    std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
    // This flow says its own text on a failure.
    askBinding([weak, completion](const DLErrorPtr& error) {
      if (auto self = weak.lock()) ui::ProgressHUD::hideHUDForView(*self->view(), true);
      if (error) {
        ui::ToastCenter::shared().show("当前无法获取到澄彩id,请稍后再试");
        return;
      }
      if (completion) completion();
    });
    return;
  }
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  auto nav = navigationController();
  if (!login || !nav) return;
  std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
  std::weak_ptr<ui::ViewController> weakLogin = login;
  if (!YRKBindLoginCallbacks(login, [weak, weakLogin, completion](const ui::ViewControllerPtr&) {
        auto self = weak.lock();
        if (!self) return;
        auto popLogin = [weakLogin] {
          auto page = weakLogin.lock();
          auto nav = page ? page->navigationController() : nullptr;
          if (nav && nav->topViewController() == page) nav->popViewController(true);
        };
        if (isLotteryAccountBound()) {
          popLogin();
          if (completion) completion();
          return;
        }
        // The login page goes whatever the binding answers; a failure says why.
        askBinding([popLogin, completion](const DLErrorPtr& error) {
          popLogin();
          if (error) {
            ui::ToastCenter::shared().show(fnd::format("登录失败,请稍后再试:%@", error->localizedDescription()));
            return;
          }
          if (completion) completion();
        });
      }))
    return;
  nav->pushViewController(login, true);
}

// ---------------------------------------------------------------- page jumps

void YRKLotteryBaseViewController::jumpToNextPayController(const std::shared_ptr<YRKLTRequestOrderData>& order,
                                                           int64_t serviceType, int64_t buyType,
                                                           const std::shared_ptr<ui::ViewController>& target) {
  auto pages = payPages();
  auto nav = navigationController();
  if (buyType == 1) {
    if (!DLUserManagement::sharedPointer()->isLogin()) {
      // The joint purchase is not opened after the login: the user starts it again.
      doLotteryLoginWithCompletion(nullptr);
      return;
    }
    auto page = pages ? pages->jointPurchasePage(order, serviceType, target) : nullptr;
    if (!page) {
      CMLOG(CMLogLevelError, "彩票合买页面尚未提供");
      return;
    }
    if (nav) nav->pushViewController(page, true);
    return;
  }
  auto page = pages ? pages->paymentPage(order, serviceType, target) : nullptr;
  if (!pages) {
    CMLOG(CMLogLevelError, "彩票支付页面尚未提供");
    return;
  }
  if (!DLUserManagement::sharedPointer()->payPassword().empty()) {
    pages->beginPay();
    return;
  }
  if (page && nav) nav->pushViewController(page, true);
}

std::shared_ptr<ui::ViewController> YRKLotteryBaseViewController::popToTargetControllerByName(
    const std::string& className, bool animated) {
  auto nav = navigationController();
  if (!nav) return nullptr;
  const auto stack = nav->viewControllers();
  for (const auto& page : stack) {
    if (page && page->isKindOf(className)) {
      nav->popToViewController(page, animated);
      return page;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- navigation-bar buttons

namespace YRKLotteryBaseViewController_detail {

// One 46 x 30 picture button, tag 0, wrapped in a bar item.
std::shared_ptr<ui::BarButtonItem> pictureItem(const gfx::Image& image, const gfx::Image& backImage,
                                               std::function<void(ui::Control&)> action) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, 46, 30});
  button->setImage(image);
  button->setBackgroundImage(backImage);
  button->setTag(0);
  button->addTarget([action = std::move(action)](ui::Control& sender, const ui::Event*) { action(sender); },
                    ui::ControlEvents::TouchUpInside);
  return std::make_shared<ui::BarButtonItem>(button);
}

}  // namespace YRKLotteryBaseViewController_detail

std::shared_ptr<ui::BarButtonItem> YRKLotteryBaseViewController::getNavBarRightMenuImageBtn(const gfx::Image& image,
                                                                                          const gfx::Image& backImage) {
  std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
  return LBV::pictureItem(image, backImage, [weak](ui::Control& sender) {
    if (auto self = weak.lock()) self->moreClick(sender);
  });
}

std::shared_ptr<ui::BarButtonItem> YRKLotteryBaseViewController::getNavRightMenuImageBtn() {
  std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
  return LBV::pictureItem(moreMenuImage("DigitalBet_more.png"), gfx::Image(), [weak](ui::Control&) {
    if (auto self = weak.lock()) self->moreFuctionClick();
  });
}

void YRKLotteryBaseViewController::moreFuctionClick() {
  showMoreMenuWithFrame({"参与合买", "历史走势", "玩法介绍"},
                        {moreMenuImage("DigitalBet_chippedN.png"), moreMenuImage("DigitalBet_historicaltrendN.png"),
                         moreMenuImage("DigitalBet_introducedN.png")});
}

namespace YRKLotteryBaseViewController_detail {

// A segment control as wide as `count` items of `size`; retag gives its buttons the page's tags.
std::shared_ptr<SegmentButton> segment(size_t count, gfx::Size size) {
  return std::make_shared<SegmentButton>(gfx::Rect{0, 0, size.width * double(count), size.height});
}

void retag(SegmentButton& segment, const std::vector<int64_t>& tags) {
  const auto& buttons = segment.segments();
  for (size_t i = 0; i < buttons.size() && i < tags.size(); ++i) buttons[i]->setTag(tags[i]);
}

}  // namespace YRKLotteryBaseViewController_detail

std::shared_ptr<ui::BarButtonItem> YRKLotteryBaseViewController::loadNavBarItemWithBackImgs(
    const std::vector<gfx::Image>& backImages, const std::vector<gfx::Image>& images, const std::vector<int64_t>& tags,
    gfx::Size itemSize, SegmentAction action) {
  if (tags.empty()) return nullptr;
  auto bar = LBV::segment(images.size(), itemSize);
  bar->setSegmentWithBackImages(backImages, images, gfx::Color::clear(), gfx::Color::clear(), std::move(action));
  LBV::retag(*bar, tags);
  return std::make_shared<ui::BarButtonItem>(bar);
}

std::shared_ptr<ui::BarButtonItem> YRKLotteryBaseViewController::loadNavBarItem(const std::vector<std::string>& titles,
                                                                               const std::vector<int64_t>& tags,
                                                                               gfx::Size itemSize, SegmentAction action) {
  if (tags.empty()) return nullptr;
  auto bar = LBV::segment(titles.size(), itemSize);
  bar->setHighLightClr(gfx::Color(0.2, 0.2, 0.2, 1));
  bar->setSegmentWithTitles(titles, gfx::Color(0.1, 0.1, 0.1, 1), gfx::Color(0.22, 0.22, 0.22, 0.9),
                            gfx::Font::systemFont(14), gfx::Color::white(), std::move(action));
  LBV::retag(*bar, tags);
  return std::make_shared<ui::BarButtonItem>(bar);
}

// ---------------------------------------------------------------- alerts

std::shared_ptr<ui::AlertView> YRKLotteryBaseViewController::showAlterWith(const std::string& message,
                                                                          const std::string& cancelBtnStr,
                                                                          const std::string& otherBtnStr,
                                                                          int64_t tag) {
  std::vector<std::string> others;
  if (!otherBtnStr.empty()) others.push_back(otherBtnStr);
  auto alert = std::make_shared<ui::AlertView>("提示", message, this, cancelBtnStr, std::move(others));
  alert->setTag(tag);
  std::erase_if(alerts_, [](const std::weak_ptr<ui::AlertView>& a) { return a.expired(); });
  alerts_.push_back(alert);
  alert->show();
  return alert;
}

void YRKLotteryBaseViewController::CallPhone(const std::string& number) {
  if (fnd::Device::current().model() != "iPhone") {
    auto alert = std::make_shared<ui::AlertView>("", "此设备不支持拨打电话!", nullptr, "确定");
    alert->show();
    return;
  }
  const std::string digits = LBV::telephoneCharacters(number);
  if (digits.empty()) return;
  YRKProjectContext::sharedInstance().shell()->openURL("tel:" + digits);
}

// ---------------------------------------------------------------- menus over the window

void YRKLotteryBaseViewController::addMenuToTouchView(const std::shared_ptr<ui::View>& menu, int64_t tag) {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window || !menu) return;
  std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
  auto touch = std::make_shared<LBV::TouchView>(window->bounds(), [weak] {
    if (auto self = weak.lock()) self->removeTouchView();
  });
  touch->setTag(tag);
  touch->addSubview(menu);
  window->addSubview(touch);
}

void YRKLotteryBaseViewController::addTitlePopMenuToTouchView(const std::shared_ptr<ui::View>& menu) {
  addMenuToTouchView(menu, kTitlePopMenuTouchTag);
}

void YRKLotteryBaseViewController::addYRKLTIntroMenuViewToTouchView(const std::shared_ptr<ui::View>& menu) {
  addMenuToTouchView(menu, kIntroMenuTouchTag);
}

std::shared_ptr<YRKLTIntroMenuView> YRKLotteryBaseViewController::showMoreMenuWithFrame(
    const std::vector<std::string>& titles, const std::vector<gfx::Image>& images) {
  const double w = ui::Screen::main().bounds().width();
  auto menu = YRKLTIntroMenuView::create({w - 146, 57, 141, 163}, titles, images);
  menu->setTag(kIntroMenuTouchTag);
  menu->setDelegate(sharedAs<YRKLotteryBaseViewController>());
  addYRKLTIntroMenuViewToTouchView(menu);
  return menu;
}

void YRKLotteryBaseViewController::jumpToJoinBuyWith(int64_t gameTypeId) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains("YRKLTJoinBuyViewController") || !navigationController()) return;
  auto page = registry.createAs<ui::ViewController>("YRKLTJoinBuyViewController");
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
    receiver->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", gameTypeId}}));
  navigationController()->pushViewController(page, true);
}

gfx::Image YRKLotteryBaseViewController::moreMenuImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting"));
}

void YRKLotteryBaseViewController::removeTouchView() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  for (int64_t tag : {kTitlePopMenuTouchTag, kIntroMenuTouchTag, kOtherTouchTag})
    if (auto view = window->viewWithTag(tag)) view->removeFromSuperview();
}

// ---------------------------------------------------------------- life

YRKLotteryBaseViewController::~YRKLotteryBaseViewController() {
  // An alert still shown when the page goes answers nobody.
  for (const auto& weak : alerts_)
    if (auto alert = weak.lock()) alert->setDelegate(nullptr);
  CMNetLayerNotificationCenter::defaultCenter().removeObserver(this);
  CMNotificationCenter::defaultCenter().removeObserver(this);
}

void YRKLotteryBaseViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  styleView();
}

void YRKLotteryBaseViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  styleView();
}

// Lottery pages are white whatever the theme; the theme styles their navigation bar.
void YRKLotteryBaseViewController::styleView() {
  if (isViewLoaded()) view()->setBackgroundColor(gfx::Color::white());
}

void YRKLotteryBaseViewController::loadToolView() {
  // Not the stock pages' tool view: the lottery pages carry the lottery root's tab bar.
  CMViewController::loadToolView();
  if (!showTabBar()) return;
  auto tabBar = YRKProjectContext::sharedInstance().shell()->tabBarView(YRKProjectContext::kModuleLottery);
  if (!tabBar) return;
  const auto& page = view();
  gfx::Rect f = tabBar->frame();
  f.origin.y = page->bounds().size.height - f.size.height;
  tabBar->setFrame(f);
  page->addSubview(tabBar);
}

void YRKLotteryBaseViewController::refreshData(const fnd::Value&) { lastRefreshTime_ = fnd::Clock::wall(); }

gfx::Rect YRKLotteryBaseViewController::visibleRect() const {
  gfx::Rect r = isViewLoaded() ? const_cast<YRKLotteryBaseViewController*>(this)->view()->bounds() : gfx::Rect{};
  double less = kNavigationBarHeight + kStatusBarHeight;
  auto tabBar = YRKProjectContext::sharedInstance().currentTabBarView();
  if (tabBar && !tabBar->isHidden()) less += kTabBarHeight;
  r.size.height -= less;
  return r;
}

void YRKLotteryBaseViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  LBV::prepareLottery();
  keys_ = std::make_shared<KeyState>();
  const std::string tag = objectTag();
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector(&YRKLotteryBaseViewController::handle_vcMsgCenterProcess), tag);
  CMNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector(&YRKLotteryBaseViewController::vcMsgCenterRequestProcess),
      tag + "request");
}

// ---------------------------------------------------------------- sending

void YRKLotteryBaseViewController::sendRequestObject(const std::string& requestObject, int64_t reqTag,
                                                     const fnd::Value& param) {
  if (requestObject.empty()) return;
  YRKLTRequestData::post(objectTag(),
                         YRKLTRequestData::marketRequest(YRKLTRequestData::groupTextOfObject(requestObject), reqTag, param));
}

std::string YRKLotteryBaseViewController::getReqLotterString(const fnd::Value& header, const fnd::Value& data) const {
  return YRKLTRequestData::groupText(header, data).value_or(std::string());
}

void YRKLotteryBaseViewController::doReqLotteryNormalData(const fnd::Value& header, const fnd::Value& data) {
  doReqLotteryNormalDataReqTag(header, data, YRKLTRequestData::kTagNormal);
}

void YRKLotteryBaseViewController::doReqLotteryNormalDataReqTag(const fnd::Value& header, const fnd::Value& data,
                                                                uint64_t reqTag) {
  const std::string text = getReqLotterString(header, data);
  if (text.empty()) return;
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(text, static_cast<int64_t>(reqTag)));
}

void YRKLotteryBaseViewController::doReqLotteryNormalDataBsTypeOperationTypeParameters(int32_t service,
                                                                                       uint64_t bsType,
                                                                                       int32_t operationType,
                                                                                       const fnd::Value& parameters) {
  sendRequestObject(YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParameters(
                        service, 0, bsType, operationType, parameters),
                    YRKLTRequestData::kTagTemplate);
}

void YRKLotteryBaseViewController::doReqLotteryNormalDataBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
    int32_t service, uint64_t bsType, int32_t operationType, const fnd::Value& parameters, const fnd::Value& pageNumber,
    const fnd::Value& pageSize, const fnd::Value& sortColumn, const fnd::Value& sortType) {
  sendRequestObject(
      YRKLTWebDataInterface::
          makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
              service, 0, bsType, operationType, parameters, pageNumber, pageSize, sortColumn, sortType),
      YRKLTRequestData::kTagTemplate);
}

void YRKLotteryBaseViewController::doReqLotteryNormalData2(int32_t service, uint64_t bsType, int32_t operationType,
                                                           const std::string& gameID, const std::string& apiVersion) {
  sendRequestObject(YRKLTWebDataInterface::makeRequestSub100DataWithMarketInterface(
                        service, 0, bsType, operationType, gameID, 54,
                        YRKAppContext::sharedInstance().currentVersionNum(),
                        apiVersion.empty() ? std::string(YRKLTRequestData::kDefaultApiVersion) : apiVersion),
                    YRKLTRequestData::kTagTemplate);
}

void YRKLotteryBaseViewController::doReqLotteryNormalDataBsTypeOperationTypeRequestDataApiVersion(
    int32_t service, uint64_t bsType, int32_t operationType, const std::string& requestData,
    const std::string& apiVersion) {
  sendRequestObject(
      YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeClientClientVersionApiVersionData(
          service, 0, bsType, operationType, 54, YRKAppContext::sharedInstance().currentVersionNum(),
          apiVersion.empty() ? std::string(YRKLTRequestData::kDefaultApiVersion) : apiVersion, requestData),
      YRKLTRequestData::kTagTemplate);
}

// ---------------------------------------------------------------- protected requests

bool YRKLotteryBaseViewController::isInAesRegistProgress() const { return keys_ && keys_->exchange.inProgress(); }

size_t YRKLotteryBaseViewController::aesContinueCallbackCount() const { return keys_ ? keys_->exchange.queued() : 0; }

size_t YRKLotteryBaseViewController::aesSentCount() const { return keys_ ? keys_->exchange.sentCount() : 0; }

void YRKLotteryBaseViewController::doAesReqLotteryNormalData(const fnd::Value& header, const fnd::Value& data,
                                                             const fnd::Value& param) {
  if (!keys_) return;
  YRKLTSessionKeyExchange::Request request{header, data, param, 0, 0};
  if (keys_->exchange.inProgress()) {
    waitForKey(std::move(request));
    return;
  }
  sendProtected(std::move(request));
}

void YRKLotteryBaseViewController::waitForKey(YRKLTSessionKeyExchange::Request request) {
  if (keys_->exchange.enqueue(std::move(request), fnd::Clock::monotonic(), kKeyExchangeTimeout)) {
    armKeyTimeout();
    doReq300();
  }
}

void YRKLotteryBaseViewController::sendProtected(YRKLTSessionKeyExchange::Request request) {
  // The version and the key are read once: the account module's key fetch writes its own version
  // into the same store at any time, and a request found without a usable one waits for a new
  // exchange rather than being lost.
  const auto user = DLUserManagement::sharedPointer();
  const std::string version = user->publicKeyVersion();
  const std::string key = user->aes32BitKey();
  if (!YRKLTRequestData::keyUsable(version, key)) {
    waitForKey(std::move(request));
    return;
  }
  const std::optional<std::string> object =
      YRKLTRequestData::protectedRequestObject(request.header, request.data, version, key);
  if (!object) {
    protectedRequestFailed(request.header, request.data, request.param);
    return;
  }
  ++request.attempts;
  const fnd::Value callerParam = request.param;
  const uint64_t id = keys_->exchange.noteSent(std::move(request));
  sendRequestObject(*object, YRKLTRequestData::kTagNormal, YRKLTRequestData::protectedParam(id, callerParam));
}

void YRKLotteryBaseViewController::armKeyTimeout() {
  std::weak_ptr<YRKLotteryBaseViewController> weak = sharedAs<YRKLotteryBaseViewController>();
  fnd::DispatchQueue::mainQueue().after(kKeyExchangeTimeout, [weak] {
    auto self = weak.lock();
    if (!self || !self->keys_) return;
    for (const auto& r : self->keys_->exchange.expire(fnd::Clock::monotonic())) {
      CMLOG(CMLogLevelError, "彩票会话密钥协商超时，请求未发送");
      self->protectedRequestFailed(r.header, r.data, r.param);
    }
  });
}

void YRKLotteryBaseViewController::doReq300() {
  if (keys_) keys_->exchange.noteKeyRequestSent();
  doReqLotteryNormalData(YRKLTRequestData::shortHeader(YRKLTRequestData::kKeyService),
                         fnd::Value::dictionary({{"type", static_cast<int64_t>(YRKLTRequestData::kKeyType)}}));
}

void YRKLotteryBaseViewController::doReq300SendAESKey() {
  const auto user = DLUserManagement::sharedPointer();
  const std::string key = AESCrypt::generate32ByteAESKey();
  if (key.empty()) {
    CMLOG(CMLogLevelError, "彩票会话密钥生成失败");
    return;
  }
  user->setAes32BitKey(key);
  const std::optional<std::string> sealed = YRKLTSessionKey::registrationKey(key);
  fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(YRKLTRequestData::kKeyType)},
                                            {"version", user->publicKeyVersion()}});
  data.set("key", sealed ? fnd::Value(*sealed) : fnd::Value::null());
  if (keys_) keys_->exchange.noteKeyRequestSent();
  doReqLotteryNormalData(YRKLTRequestData::shortHeader(YRKLTRequestData::kKeyService), data);
}

void YRKLotteryBaseViewController::handleKeyExchangeReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply,
                                                          const fnd::Value& param) {
  if (!keys_) return;
  const int64_t error = YRKLTRequestData::errorCode(*reply);
  const bool answersKeyRequest = reply->service() == YRKLTRequestData::kKeyService && reply->bsType() == 0 &&
                                 reply->optType() == YRKLTRequestData::kKeyType;
  if (error == 8) {
    // The server refused the key the request went under: a new registration, and the request
    // goes once more under the new key.
    if (answersKeyRequest) keys_->exchange.noteKeyReply();
    const uint64_t id = YRKLTRequestData::protectedRequestIdOf(param);
    std::optional<YRKLTSessionKeyExchange::Request> refused;
    if (id) refused = keys_->exchange.takeSent(id);
    if (refused && refused->attempts >= 2) {
      CMLOG(CMLogLevelError, "彩票请求被服务器拒绝(8)，已放弃");
      protectedRequestFailed(refused->header, refused->data, refused->param);
      return;
    }
    const bool started = keys_->exchange.begin(fnd::Clock::monotonic(), kKeyExchangeTimeout);
    if (refused) keys_->exchange.enqueue(std::move(*refused), fnd::Clock::monotonic(), kKeyExchangeTimeout);
    if (started) {
      armKeyTimeout();
      doReq300SendAESKey();
    }
    return;
  }
  auto offer = std::dynamic_pointer_cast<YRKLTInterface300SubType110>(reply);
  if (!offer) return;
  const bool ownKeyReply = answersKeyRequest && keys_->exchange.noteKeyReply();
  // An offer answering another request means the server changed its key; a key reply that
  // answers no key request of the page (one that came after its exchange gave up) is not taken.
  if (error == 9 && (ownKeyReply || !answersKeyRequest)) {
    takeKeyOffer(*offer, ownKeyReply, param);
    return;
  }
  if (!ownKeyReply) {
    CMLOG(CMLogLevelError, "彩票公钥应答不属于本页的密钥请求，已忽略");
    return;
  }
  if (error != 0) return;
  DLUserManagement::sharedPointer()->saveAes32BitKeyToKeychain();
  for (auto& request : keys_->exchange.accepted()) {
    if (request.attempts == 0) {
      doAesReqLotteryNormalData(request.header, request.data, request.param);
      continue;
    }
    // A refused request goes once more; its second refusal reports it failed.
    sendProtected(std::move(request));
  }
}

void YRKLotteryBaseViewController::takeKeyOffer(const YRKLTInterface300SubType110& offer, bool answersKeyRequest,
                                                const fnd::Value& param) {
  std::string why;
  if (!YRKLTSessionKey::storeOfferedKey(offer.key(), offer.version(), &why)) {
    CMLOG(CMLogLevelError, "彩票公钥未保存：%@", why);
    return;
  }
  if (answersKeyRequest) {
    doReq300SendAESKey();
    return;
  }
  // The server has moved to a new key and says so in answer to another request: a new session
  // key is registered under it, and a protected request it answered goes once more after that.
  const uint64_t id = YRKLTRequestData::protectedRequestIdOf(param);
  std::optional<YRKLTSessionKeyExchange::Request> answered;
  if (id) answered = keys_->exchange.takeSent(id);
  if (answered && answered->attempts >= 2) {
    CMLOG(CMLogLevelError, "彩票请求在更换密钥后仍未被受理，已放弃");
    protectedRequestFailed(answered->header, answered->data, answered->param);
    answered.reset();
  }
  const bool started = keys_->exchange.begin(fnd::Clock::monotonic(), kKeyExchangeTimeout);
  if (answered) keys_->exchange.enqueue(std::move(*answered), fnd::Clock::monotonic(), kKeyExchangeTimeout);
  if (started) {
    armKeyTimeout();
    doReq300SendAESKey();
  }
}

// ---------------------------------------------------------------- receiving

void YRKLotteryBaseViewController::handle_vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  isLoadingData_.store(false);
  forgetUnansweredRequest(message);
  const bool lotteryCurrent =
      YRKProjectContext::sharedInstance().currentModuleType() == YRKProjectContext::kModuleLottery;
  if (lotteryCurrent && takesWholeReplies()) {
    vcMsgCenterProcess(notification);
  } else {
    const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
    const fnd::Value param = YRKLTRequestData::requestParamsOfMessage(message);
    if (replies.isArray()) {
      if (lotteryCurrent) {
        matchingInter3004ResponseData(replies, param);
      } else {
        fnd::Value kept = fnd::Value::array();
        for (const auto& item : replies.items()) {
          auto reply = item.objectAs<YRKLTSubInterfaceBase>();
          if (reply && YRKLTRequestData::reachesPageOutsideLottery(*reply)) kept.append(item);
        }
        if (kept.count() > 0) {
          matchingInter3004ResponseData(kept, param);
        } else if (const uint64_t id = YRKLTRequestData::protectedRequestIdOf(param); id && keys_) {
          // Answered while another module is current: its reply goes nowhere, and nor does it.
          keys_->exchange.takeSent(id);
        }
      }
    }
  }
  // The account hook handles the account sub-interface's replies, which belong to the user
  // whichever module is current.
  handleAccountNotify(notification);
}

void YRKLotteryBaseViewController::forgetUnansweredRequest(const fnd::Value& message) {
  if (!keys_) return;
  const bool answered = message.get(kMsgRspData).intFor(kRspResponseFlag) == 1 &&
                        YRKLTRequestData::requestTagOfMessage(message) != -1;
  if (answered) return;
  // The request's own record still carries the param it went with.
  const fnd::Value param = message.get(kMsgReqData).get("ReqParam");
  const uint64_t id = YRKLTRequestData::protectedRequestIdOf(param);
  if (!id) return;
  const std::optional<YRKLTSessionKeyExchange::Request> request = keys_->exchange.takeSent(id);
  if (!request) return;
  CMLOG(CMLogLevelError, "彩票加密请求未得到应答，已放弃");
  // A page that takes whole replies reads the failure from this message itself.
  if (!takesWholeReplies()) protectedRequestFailed(request->header, request->data, request->param);
}

fnd::Value YRKLotteryBaseViewController::callerParamOfMessage(const fnd::Value& message) {
  return YRKLTRequestData::callerParamOf(YRKLTRequestData::requestParamsOfMessage(message));
}

void YRKLotteryBaseViewController::matchingInter3004ResponseData(const fnd::Value& replies) {
  matchingInter3004ResponseData(replies, fnd::Value());
}

void YRKLotteryBaseViewController::matchingInter3004ResponseData(const fnd::Value& replies, const fnd::Value& param) {
  const uint64_t id = YRKLTRequestData::protectedRequestIdOf(param);
  if (id && keys_ && !keys_->exchange.isSent(id)) {
    // Its request has failed or timed out already, and its caller was told so.
    CMLOG(CMLogLevelError, "彩票加密请求的应答来得太晚，已忽略");
    return;
  }
  for (const auto& item : replies.items()) {
    auto reply = item.objectAs<YRKLTSubInterfaceBase>();
    if (!reply) continue;
    if (YRKLTRequestData::errorCode(*reply) == 8 || std::dynamic_pointer_cast<YRKLTInterface300SubType110>(reply)) {
      handleKeyExchangeReply(reply, param);
      continue;
    }
    if (id && keys_) keys_->exchange.takeSent(id);
    matchingSubInterResponseData(reply);
  }
  // An answer that held no reply for the request ends it too.
  if (!id || !keys_) return;
  if (const auto unanswered = keys_->exchange.takeSent(id))
    protectedRequestFailed(unanswered->header, unanswered->data, unanswered->param);
}

}  // namespace yrk
