/*
 * Runs the coin recharge page: a two-row table with the balance above a nested product web page,
 * and the three ways to pay. A tap enters through doHpPaymentWithInfo, which picks the route;
 * Alipay and WeChat Pay first fetch an order on a global queue, then a payment packet, then call
 * their kit, and meet again in confirmOrder. In-app purchases go to the shared purchase object
 * instead. The routes end in paySuccess or an alert, and the indicator in hud_ doubles as the mark
 * that a payment is running. Callbacks hold the page weakly and do nothing once it is gone.
 */
#include "YRKHpPaymentViewController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "IapBuy.h"
#include "MRDCommonInterface3008Subtype.h"
#include "NSObject+Serialize.h"
#include "SDK/AlipaySDK.h"
#include "SDK/StoreKit.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Toast.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIViewController+Util.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView.h"
#include "YRKHpPayOrderResp.h"
#include "YRKLoginCallbackPage.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace hp_payment_detail {

using Self = YRKHpPaymentViewController;

// Posted by the application's URL handler with the WeChat kit's pay response.
constexpr char kWeiXinPayFinishNotification[] = "kWeiXinPayFinishNotification";
constexpr char kBalanceCell[] = "hp-balance";
constexpr char kWebCell[] = "hp-web";

// "%g" drops trailing zeros, so 6.0 is sent as "6" and 12.50 as "12.5".
std::string priceText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace hp_payment_detail

namespace hpd = hp_payment_detail;

void registerLivePayPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKHpPaymentViewController, YRKStockBaseViewController>(registry);
  // The store application's address, and the store queue's transactions kept in the library
  // folder across restarts.
  sdk::SKPaymentQueue::setStoreServer(YRKConfiguredSetting("StoreKitServer").stringValue());
  // Has to come before the sharedIapBuy() call below: setting the folder drops the queue's
  // observers, so a purchase object made earlier would no longer hear of transactions.
  sdk::SKPaymentQueue::setQueueFolder(NSObject_Serialize::searchDirectoryPath(SearchPathDirectory::Library));
  // The shared purchase object observes the store's queue from the start, so that purchases
  // paid before a restart are confirmed. The queue's folder being set let go of its observers (a
  // restart): a program started again in the same process (the program's tests) takes a new
  // purchase object, which observes the queue again.
  IapBuy::setShared(nullptr);
  IapBuy::sharedIapBuy();
}

// The local pointer is the page's only owner here. It lives on because the navigation controller
// takes it when pushed, or because the login callback holds it; when neither happens, the page is
// released on return.
void YRKHpPaymentViewController::open(int64_t balance, std::function<void()> completion, std::function<void()> cancel) {
  auto page = CMViewController::create<YRKHpPaymentViewController>();
  page->doRechargeWithHVD(balance, std::move(completion), std::move(cancel));
}

void YRKHpPaymentViewController::doRechargeWithHVD(int64_t balance, std::function<void()> completion,
                                                   std::function<void()> cancel) {
  auto& context = YRKProjectContext::sharedInstance();
  auto nav = context.currentNavigationViewControler();
  // Falls back to the navigation controller around the visible page. If that is missing too, the
  // call ends without running completion or cancel.
  if (!nav)
    if (auto visible = context.currentVisibleViewControler()) nav = visible->navigationController();
  if (!nav) return;
  init();
  auto self = sharedAs<YRKHpPaymentViewController>();
  if (DLUserManagement::sharedDLUserManagement().isLogin()) {
    // Set before the push, when the label may not exist yet; the value is kept in hvd_ and written
    // to the label when the balance row is built.
    setHvd(balance);
    nav->pushViewController(self, true);
    finishBlock_ = std::move(completion);
    cancelBlock_ = std::move(cancel);
    YRKCommonRequestModule::sharedInstance().addOperationItem(kOpenOperation);
    return;
  }
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  // The callback holds the page strongly, since nothing else owns it while the user logs in, but
  // the navigation controller only weakly. It takes the login page off without animation and then
  // runs this method again, which now follows the logged-in branch. The two blocks are copied
  // rather than moved so that they can be handed on. If the user is still not logged in, the
  // attempt ends here and neither block runs.
  const bool bound = YRKBindLoginCallbacks(login, [self, weakNav, balance, completion, cancel](const ui::ViewControllerPtr&) {
    if (auto n = weakNav.lock()) n->popViewController(false);
    if (DLUserManagement::sharedDLUserManagement().isLogin()) self->doRechargeWithHVD(balance, completion, cancel);
  });
  // The login page is shown only if the callbacks could be attached; otherwise nothing would bring
  // the user back to the recharge page.
  if (bound) UINavigationController_CustomNaviAnimation::pushViewController(*nav, login, 6);
}

void YRKHpPaymentViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // Borrowed, not owned: the page keeps a plain pointer to the shared purchase object, and
  // processIOSPay relies on it being set here.
  iapBuy_ = &IapBuy::sharedIapBuy();
  setTitle("我的光币");
}

void YRKHpPaymentViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto me = sharedAs<YRKHpPaymentViewController>();
  view()->setBackgroundColor(gfx::Color::fromRGB(240, 240, 245));
  list_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  list_->setIdentifier("hp-payment-list");
  list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  list_->setBackgroundColor(gfx::Color::clear());
  list_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  list_->setAllowsSelection(false);
  list_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
  list_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
  view()->addSubview(list_);

  labelHvd_ = std::make_shared<ui::Label>();
  labelHvd_->setFont(gfx::Font::systemFont(17));
  labelHvd_->setTextColor(gfx::Color::fromRGB(77, 118, 202));
  labelHvd_->setText("0 光币");

  // A provisional size; cellForRowAtIndexPath gives the web view its real frame when it builds the
  // second row.
  nestWebView_ = YRKCommonWebView::create(gfx::Rect{0, 0, 300, 500});
  nestWebView_->setIdentifier("hp-payment-products");
  // The web view gets a row as tall as its content, so the table does the scrolling; two nested
  // scrollers would compete for the same drag.
  nestWebView_->scrollView()->setScrollEnabled(false);
  nestWebView_->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(me));
  const std::string server = YRKHpPayOrders::payServer();
  // Without a configured payment server no page is loaded, and the row stays empty at its minimum
  // height.
  if (!server.empty()) nestWebView_->loadRequest(server + YRKHpPayOrders::kProductPagePath);
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKHpPaymentViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // viewWillDisappear takes the delegate away, so it must be given back each time the page returns
  // to the screen.
  if (nestWebView_) nestWebView_->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(sharedAs<YRKHpPaymentViewController>()));
  // The check keeps a repeated appearance from adding a second observer, which would handle each
  // WeChat return twice. The block holds the page weakly, so the notification center does not keep
  // it alive.
  if (!payObserver_) {
    std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
    payObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        hpd::kWeiXinPayFinishNotification, nullptr, [weak](const fnd::Notification& n) {
          if (auto self = weak.lock()) self->handleWXPayFinished(n);
        });
  }
}

void YRKHpPaymentViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Undoes viewWillAppear. Clearing payObserver_ as well is what lets the next appearance register
  // again; while the page is off screen, posted WeChat returns do not reach it.
  if (payObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(payObserver_);
  payObserver_ = nullptr;
  if (nestWebView_) nestWebView_->setDelegate(nullptr);
}

// Can be called before the view is loaded: the number is stored first, and refreshBalanceLabel
// returns early as long as there is no label.
void YRKHpPaymentViewController::setHvd(int64_t hvd) {
  hvd_ = hvd;
  refreshBalanceLabel();
}

void YRKHpPaymentViewController::refreshBalanceLabel() {
  if (!labelHvd_) return;
  labelHvd_->setText(std::to_string(hvd_) + " 光币");
  labelHvd_->sizeToFit();
  // Centres the label in its row once it has one, keeping its x. In a row 50 high, a label 20 high
  // gets y = (50 - 20) / 2 = 15.
  if (auto row = labelHvd_->superview()) {
    gfx::Rect f = labelHvd_->frame();
    f.origin.y = (row->bounds().height() - f.height()) / 2;
    labelHvd_->setFrame(f);
  }
}

// The content height, but never below kMinimumWebHeight: content of 600 gives 800, content of 1200
// gives 1200. The row height and the web view's frame both come from here, so they agree.
double YRKHpPaymentViewController::webHeight() const {
  const double content = nestWebView_ ? nestWebView_->scrollView()->contentSize().height : 0;
  return std::max(content, kMinimumWebHeight);
}

// Builds a new cell on each call instead of reusing one. The balance label and the web view are
// single objects owned by the page, and addSubview moves them into the newest cell, so a reload
// keeps the loaded product page.
ui::TableViewCellPtr YRKHpPaymentViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const double width = table.bounds().width();
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                  ip.section == 0 ? hpd::kBalanceCell : hpd::kWebCell);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  if (ip.section == 0) {
    cell->setFrame({0, 0, width, 50});
    cell->setBackgroundColor(gfx::Color::white());
    auto title = std::make_shared<ui::Label>();
    title->setFont(gfx::Font::systemFont(18));
    title->setTextColor(gfx::Color::black());
    title->setText("账户余额");
    title->sizeToFit();
    title->setFrame({19, (50 - title->frame().height()) / 2, title->frame().width(), title->frame().height()});
    cell->contentView()->addSubview(title);
    // Only x counts here, 12 points to the right of the title; the size and y are worked out by
    // refreshBalanceLabel below.
    labelHvd_->setFrame({title->frame().maxX() + 12, 0, 0, 0});
    cell->contentView()->addSubview(labelHvd_);
    cell->contentView()->setFrame({0, 0, width, 50});
    // Has to follow addSubview and the content view's frame, because the vertical centring reads
    // the height of the label's superview.
    refreshBalanceLabel();
    return cell;
  }
  cell->setBackgroundColor(gfx::Color::clear());
  const double height = webHeight();
  cell->setFrame({0, 0, width, height});
  cell->contentView()->setFrame({0, 0, width, height});
  nestWebView_->setFrame({0, 0, width, height});
  cell->contentView()->addSubview(nestWebView_);
  refreshBalanceLabel();
  return cell;
}

std::optional<double> YRKHpPaymentViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return ip.section == 0 ? 50.0 : webHeight();
}

// Catches content that has grown since the last layout, for example after the product page changed
// itself without a new load.
void YRKHpPaymentViewController::scrollViewDidEndDragging(ui::ScrollView&, bool) {
  if (nestWebView_ && nestWebView_->scrollView()->contentSize().height > nestWebView_->frame().height() && list_)
    list_->reloadData();
}

void YRKHpPaymentViewController::webViewDidFinishLoad(ui::WebView&) {
  // A reload makes the row and web view as tall as the content, after which this test is false
  // again. With content of 1200 in a frame of 800 the table reloads, the frame becomes 1200, and a
  // further call does nothing.
  if (list_ && nestWebView_ && nestWebView_->scrollView()->contentSize().height > nestWebView_->frame().height())
    list_->reloadData();
}

// There is no separate flag: a payment counts as under way while its indicator is attached to a
// view. Whatever takes the indicator off the screen therefore also lets the next tap through.
bool YRKHpPaymentViewController::paying() const { return hud_ && hud_->superview(); }

void YRKHpPaymentViewController::showHud(double timeOut) {
  hud_ = UIViewController_Util::showIndicateHudWithTimeOut(*this, timeOut);
}

void YRKHpPaymentViewController::hideHud() {
  // hud_ keeps pointing at the hidden indicator, which is why paying() asks for its superview and
  // not just for the pointer.
  if (hud_) hud_->hide();
}

void YRKHpPaymentViewController::alert(const std::string& title, const std::string& message) {
  UIAlertView_Util::showAlertWithTitle(title, message);
}

void YRKHpPaymentViewController::doHpPaymentWithInfo(const fnd::Value& info, int32_t payType) {
  if (!DLUserManagement::sharedDLUserManagement().isLogin()) {
    alert("提示", "您还没有登录，请登录后再试");
    return;
  }
  // Checked before any route starts, as each route replaces hud_ with an indicator of its own.
  if (paying()) {
    CMLOG(CMLogLevelInfo, "coin payment: one is under way, the tap is ignored");
    return;
  }
  switch (payType) {
    case 0:
      return processIOSPay(info);
    case 1:
      return processWeiXinPay(info);
    case 2:
      return processAlipay(info);
    // An unknown type ends here before an indicator is shown, so it cannot block later taps.
    default:
      return;
  }
}

// requestOrder calls this on a global queue, so the indicator and the alert are passed to the main
// queue while the result is returned at once. An error reply shows the server's code and text; a
// reply without error but also without an order id gets the general message. After false the user
// has been told, and the caller only has to stop.
bool YRKHpPaymentViewController::validOrderResp(const YRKHpPayOrderResp& order) {
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  if (order.ws_err() != 0) {
    const std::string message = "获取订单信息失败" + std::to_string(order.err_Code) + ":" + order.err_Desc;
    fnd::DispatchQueue::mainQueue().async([weak, message] {
      if (auto self = weak.lock()) {
        self->hideHud();
        self->alert("提示", message);
      }
    });
    return false;
  }
  if (order.order_id.empty()) {
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) {
        self->hideHud();
        self->alert("提示", "获取订单信息失败,请稍后再试");
      }
    });
    return false;
  }
  return true;
}

// Shows the indicator first, which blocks further taps, then fetches the order away from the main
// thread, as the fetch waits for the network. `go` does not run if the page has gone by then or
// the order is refused.
void YRKHpPaymentViewController::requestOrder(const fnd::Value& info, bool fen,
                                              std::function<void(const YRKHpPayOrderResp&)> go) {
  showHud(kPaymentTimeOut);
  const double rmb = info["rmb"].doubleValue();
  // For 12.5 yuan the query carries "1250" when fen is true and "12.5" when it is false.
  const std::string price = fen ? std::to_string(YRKHpPayOrders::fenOfYuan(fnd::Value(rmb))) : hpd::priceText(rmb);
  const std::string query = std::string(YRKHpPayOrders::kOrderPath) + "?price=" + price +
                            "&productid=" + info.stringFor("subid");
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, query, go] {
    const auto order = std::make_shared<YRKHpPayOrderResp>(YRKHpPayOrders::fetchPayOrder(query));
    auto self = weak.lock();
    if (!self || !self->validOrderResp(*order)) return;
    // The block shares ownership of the order, so the reference given to `go` is valid during that
    // call only; whatever is needed later must be copied.
    fnd::DispatchQueue::mainQueue().async([go, order] { go(*order); });
  });
}

// A chain of steps: order, payment packet, Alipay kit, confirmation. Every failure along it hides
// the indicator before its alert, so that the user can try again.
void YRKHpPaymentViewController::processAlipay(const fnd::Value& info) {
  const std::string price = hpd::priceText(info["rmb"].doubleValue());
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  requestOrder(info, false, [weak, price](const YRKHpPayOrderResp& order) {
    // Copied out because the kit's answer arrives long after the order object is gone.
    const std::string orderId = order.order_id;
    // "subid" carries the order id here, while in the info of the tap the same key holds the
    // product id.
    const fnd::Value packet = fnd::Value::dictionary({{"paymoney", price},
                                                      {"paysource", order.PaySource},
                                                      {"subid", order.order_id},
                                                      {"qid", YRKConfiguredSetting("AlipayClientId").stringValue()}});
    YRKAccountDataModule::sharedYRKAccountDataModule().doGetHpAlipaySDKPacket(
        packet, [weak, orderId](const fnd::Value& reply, const DLErrorPtr& error) {
          fnd::DispatchQueue::mainQueue().async([weak, orderId, reply, error] {
            auto self = weak.lock();
            if (!self) return;
            auto answer = reply.objectAs<MRDCommonInterface3008Subtype102>();
            if (error || !answer) {
              self->hideHud();
              return self->alert("提示", "获取支付信息失败");
            }
            if (self->hud_) self->hud_->setLabelText("正在支付...");
            // The packet is JSON inside a text field, so it is parsed a second time; anything but
            // a text stays nil and ends in the alert below.
            const fnd::Value packetJson =
                answer->AliPacket().isString() ? fnd::json::parse(answer->AliPacket().stringValue()) : fnd::Value();
            if (!packetJson.isDictionary()) {
              self->hideHud();
              return self->alert("提示", "获取支付报文信息失败");
            }
            const YRKHpAliPayResp aliPay(packetJson);
            sdk::AlipaySDK::payOrder(aliPay.xmlStr, YRKAppContext::sharedInstance().urlScheme(),
                                     [weak, orderId](const fnd::Value& result) {
                                       auto page = weak.lock();
                                       if (!page) return;
                                       // The status is compared as a number. Text that does not
                                       // start with digits reads as 0 and so counts as a failure.
                                       if (std::atoll(result.stringFor("resultStatus").c_str()) != 9000) {
                                         page->hideHud();
                                         return page->alert("提示", "购买澄光币失败");
                                       }
                                       page->confirmOrder(orderId);
                                     });
          });
        });
  });
}

// Shared by Alipay and WeChat Pay. The question blocks, so it runs on a global queue, and the
// result comes back to the main queue for the indicator, the alert and paySuccess. orderPaid also
// gives false when the server could not be reached, so that case shows the same failure message.
void YRKHpPaymentViewController::confirmOrder(const std::string& orderId) {
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, orderId] {
    const bool paid = YRKHpPayOrders::orderPaid(orderId);
    fnd::DispatchQueue::mainQueue().async([weak, paid] {
      auto page = weak.lock();
      if (!page) return;
      page->hideHud();
      if (!paid) return page->alert("提示", "购买澄光币失败");
      page->alert("提示", "您已成功购买");
      page->paySuccess();
    });
  });
}

void YRKHpPaymentViewController::processWeiXinPay(const fnd::Value& info) {
  // Computed from the tap's info before the order is requested; the packet later carries this
  // amount together with the order's id.
  const int64_t fen = YRKHpPayOrders::fenOfYuan(info["rmb"]);
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  requestOrder(info, true, [weak, fen](const YRKHpPayOrderResp& order) {
    // Remembered before the packet is requested, so that the id is in place whenever the WeChat
    // return arrives. handleWXPayFinished needs it to know which order to confirm.
    if (auto self = weak.lock()) self->weChatOrder_ = order.order_id;
    const fnd::Value packet = fnd::Value::dictionary({{"amount", static_cast<double>(fen)},
                                                      {"order_date", YRKHpPayOrders::orderDate(fnd::Date::now().timeIntervalSince1970())},
                                                      {"serial_id", order.order_id},
                                                      {"vendor", 22},
                                                      {"product_name", order.wxProdName},
                                                      {"pay_src", order.PaySource}});
    YRKAccountDataModule::sharedYRKAccountDataModule().doGetHpWeiXinSDKPacket(
        packet, [weak](const fnd::Value& reply, const DLErrorPtr& error) {
          fnd::DispatchQueue::mainQueue().async([weak, reply, error] {
            auto self = weak.lock();
            if (!self) return;
            auto answer = reply.objectAs<MRDCommonInterface3008Subtype104>();
            if (error || !answer) {
              self->hideHud();
              return self->alert("提示", "获取支付信息失败");
            }
            if (self->hud_) self->hud_->setLabelText("正在支付...");
            sdk::PayReq request;
            request.partnerId = YRKConfiguredSetting("WeChatPayPartnerId").stringValue();
            request.prepayId = YRKWebSocketResponse::textOf(answer->prepay_id());
            request.nonceStr = YRKWebSocketResponse::textOf(answer->nonce_str());
            // The timestamp may arrive as text or as a number. Only values that fit in 32 bits are
            // converted, since casting a larger double would be undefined: "1500000000" is passed
            // on as it is, 5000000000 becomes 0.
            const double stamp = answer->timestamp().isString() ? std::atof(answer->timestamp().stringValue().c_str())
                                                                 : answer->timestamp().doubleValue();
            request.timeStamp = stamp > 0 && stamp < 4294967296.0 ? static_cast<uint32_t>(stamp) : 0;
            request.package = YRKWebSocketResponse::textOf(answer->package());
            request.sign = YRKWebSocketResponse::textOf(answer->sign());
            // True only means the request was handed over; the outcome comes later through onResp
            // or the notification, so the indicator stays up until then.
            if (!sdk::WXApi::sendPayReq(request, std::static_pointer_cast<sdk::WXApiDelegate>(self))) {
              self->hideHud();
              self->alert("支付结果", "购买澄光币失败:retcode = " + std::to_string(sdk::kWXErrCodeSentFail));
            }
          });
        });
  });
}

void YRKHpPaymentViewController::onResp(const std::shared_ptr<fnd::Object>& response) {
  // The kit's own answer when the WeChat application could not be reached.
  handleWXPayFinished(fnd::Notification{hpd::kWeiXinPayFinishNotification, response, fnd::Value()});
}

// Both ways back from WeChat end here, the posted notification and onResp. Objects other than a
// pay response are ignored before any state changes.
void YRKHpPaymentViewController::handleWXPayFinished(const fnd::Notification& notification) {
  auto response = std::dynamic_pointer_cast<sdk::PayResp>(notification.object);
  if (!response) return;
  // Takes the id and clears it in one step, so a second return for the same payment finds no order
  // and cannot start another confirmation.
  const std::string orderId = std::exchange(weChatOrder_, std::string());
  // The return is an address any application may open: a success counts once the payment
  // service reports the order paid (the indicator stays until it answers).
  if (response->errCode == 0 && !orderId.empty()) return confirmOrder(orderId);
  hideHud();
  // Cancelling also has a non-zero code, so it must be tested before the general failure below.
  if (response->errCode == sdk::kWXErrCodeUserCancel) return alert("提示", "用户取消购买");
  if (response->errCode != 0) {
    UIAlertView_Util::showAlertWithTitle("支付结果", "购买澄光币失败:retcode = " + std::to_string(response->errCode));
    return;
  }
  CMLOG(CMLogLevelWarn, "coin payment: a WeChat Pay return without a payment under way ignored");
}

// Keeps one indicator under two names: hud_ makes paying() true as for the other routes, while
// waitHud_, set only here, makes handleNaviBack ask before leaving.
void YRKHpPaymentViewController::processIOSPay(const fnd::Value& info) {
  waitHud_ = UIViewController_Util::showIndicateHudWithTimeOut(*this, kPurchaseTimeOut);
  hud_ = waitHud_;
  const std::string code = info.stringFor("code");
  // Without a product code there is nothing to buy; the indicator is taken down again so that it
  // does not block the next tap.
  if (code.empty()) {
    hideHud();
    ui::ToastCenter::shared().show("获取账户信息失败，请稍后再试。");
    return;
  }
  waitHud_->setLabelText("支付中...");
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  // An empty error means the purchase went through and leads straight to paySuccess, without the
  // order confirmation of the other two routes.
  iapBuy_->buyWithPid(code, [weak](const std::string&, const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self) return;
    self->hideHud();
    if (!error) return self->paySuccess();
    self->alert("提示", "购买失败:(" + std::to_string(error->code()) + ")" + error->localizedDescription());
  });
}

// The completion runs only if the page is visible, but it is dropped either way, so a later
// success cannot run it again.
void YRKHpPaymentViewController::paySuccess() {
  if (isVisible() && finishBlock_) finishBlock_();
  finishBlock_ = nullptr;
  if (!navigationController()) return;
  std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Looked up again after the delay: the user may have left or opened another page in the half
    // second, and popping then would remove the wrong one.
    if (auto nav = self->navigationController())
      if (nav->topViewController() == self) nav->popViewController(true);
  });
}

// Leaves at once unless an in-app purchase still shows its indicator; then the user is asked
// first. Either way the cancel block runs once and is cleared before the inherited handler takes
// the page away.
void YRKHpPaymentViewController::handleNaviBack(const Sender& sender) {
  // Captures this directly, which is fine because it is called only within this method; the
  // alert's completion runs later and uses a weak pointer instead.
  auto leave = [this, sender] {
    if (cancelBlock_) cancelBlock_();
    cancelBlock_ = nullptr;
    CustomNavigationItemHandlers::handleNaviBack(sender);
  };
  if (waitHud_ && waitHud_->superview()) {
    auto box = UIAlertView_Util::initWithTitle("提示", "此笔充值交易流程还未全部完成，建议等待，如需退出，请避免重复购买", "取消", "确定");
    std::weak_ptr<YRKHpPaymentViewController> weak = sharedAs<YRKHpPaymentViewController>();
    UIAlertView_Util::showWithCompletion(box, [weak, sender](int64_t index) {
      auto self = weak.lock();
      // Index 0 is the first button, "取消": the user stays and the purchase goes on undisturbed.
      if (!self || index == 0) return;
      if (self->cancelBlock_) self->cancelBlock_();
      self->cancelBlock_ = nullptr;
      // Detaches the page's callback from the shared purchase object, which outlives the page, so
      // the purchase no longer reports to a page the user has left.
      if (self->iapBuy_) self->iapBuy_->clearFinishBlock();
      self->CustomNavigationItemHandlers::handleNaviBack(sender);
    });
    return;
  }
  leave();
}

}  // namespace yrk
