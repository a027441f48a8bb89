#pragma once
// YRKHpPaymentViewController ("我的光币"): the coin recharge page. It shows the balance its
// opener knows ("账户余额", "%@ 光币") over the coin product page of the payment server
// ("/pay/prodiossb") in a nested web view, whose links come back through the browser commands
// (182 Alipay or WeChat Pay, 185 in-app purchase) while this page is the visible one.
//
// A payment: Alipay (2) and WeChat Pay (1) take an order ("/pay/getorderid?price=&productid=",
// the price yuan for Alipay and fen for WeChat Pay; the server prices by product id) and then
// the payment packet from the user service (3008/102 with the setting "AlipayClientId" as
// "qid", or 3008/104), and hand it to the Alipay or WeChat kit; the in-app purchase (0) goes
// through IapBuy. The Alipay kit's 9000 and the WeChat kit's 0 count only once the payment server
// reports the order paid ("/pay/orderstate"); otherwise the page shows "购买澄光币失败" and stays
// (a WeChat return while no WeChat payment is under way is ignored). Each success
// runs the opener's completion once (while the page is on screen),
// which asks the room server for the new balance, and pops the page 0.5 s later. A payment is
// sent once per action: while one is under way (the waiting indicator shown) another tap is
// ignored.
//
// Opened by doRechargeWithHVD (pushed when a user is logged in, else after the login page),
// registered under its class name for the pages that cannot reach this module.
//
// Main thread; the order request waits on a global queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "SDK/WXApi.h"
#include "UIKit/Label.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/TableView.h"
#include "UIKit/WebView.h"
#include "YRKBrowserCommandServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class IapBuy;
class YRKCommonWebView;
class YRKHpPayOrderResp;

class YRKHpPaymentViewController : public YRKStockBaseViewController,
                                   public CustomNavigationItemHandlers,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::WebViewDelegate,
                                   public sdk::WXApiDelegate,
                                   public YRKCoinRechargePage {
  FND_CLASS(YRKHpPaymentViewController)

 public:
  static constexpr int64_t kOpenOperation = 20252;
  static constexpr double kMinimumWebHeight = 800;
  static constexpr double kPaymentTimeOut = 15;
  static constexpr double kPurchaseTimeOut = 180;

  // Opens a new page (see above).
  static void open(int64_t balance, std::function<void()> completion, std::function<void()> cancel = nullptr);

  void doRechargeWithHVD(int64_t balance, std::function<void()> completion, std::function<void()> cancel) override;
  void doHpPaymentWithInfo(const fnd::Value& info, int32_t payType) override;

  int64_t hvd() const { return hvd_; }
  void setHvd(int64_t hvd);
  void setFinishBlock(std::function<void()> block) { finishBlock_ = std::move(block); }
  void setCancelBlock(std::function<void()> block) { cancelBlock_ = std::move(block); }
  bool validOrderResp(const YRKHpPayOrderResp& order);
  void paySuccess();
  void handleWXPayFinished(const fnd::Notification& notification);
  void handleNaviBack(const Sender& sender) override;

  // The parts, for tests and the tour.
  const std::shared_ptr<ui::TableView>& list() const { return list_; }
  const std::shared_ptr<YRKCommonWebView>& nestWebView() const { return nestWebView_; }
  const std::shared_ptr<ui::Label>& labelHvd() const { return labelHvd_; }
  const std::shared_ptr<ui::ProgressHUD>& waitHud() const { return waitHud_; }
  // A payment is under way (its indicator shown).
  bool paying() const;

  // Table and web view.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool decelerate) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void onResp(const std::shared_ptr<fnd::Object>& response) override;

 protected:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void processAlipay(const fnd::Value& info);
  void processWeiXinPay(const fnd::Value& info);
  void processIOSPay(const fnd::Value& info);
  // The order request of Alipay (fen false) or WeChat Pay (fen true); `go` on the main queue
  // with a payable order.
  void requestOrder(const fnd::Value& info, bool fen, std::function<void(const YRKHpPayOrderResp&)> go);
  // After the Alipay kit's 9000 or the WeChat kit's 0: asks the payment server for the order's
  // state (on a global queue) and tells the user it is paid only when the server says so.
  void confirmOrder(const std::string& orderId);
  void showHud(double timeOut);
  void hideHud();
  void alert(const std::string& title, const std::string& message);
  void refreshBalanceLabel();
  double webHeight() const;

  int64_t hvd_ = 0;
  std::function<void()> finishBlock_;
  std::function<void()> cancelBlock_;
  IapBuy* iapBuy_ = nullptr;
  std::shared_ptr<ui::TableView> list_;
  std::shared_ptr<YRKCommonWebView> nestWebView_;
  std::shared_ptr<ui::Label> labelHvd_;
  std::shared_ptr<ui::ProgressHUD> waitHud_;
  std::shared_ptr<ui::ProgressHUD> hud_;
  std::shared_ptr<fnd::Object> payObserver_;
  // The order of the WeChat Pay payment under way ("" when none).
  std::string weChatOrder_;
};

// Registers the page under its class name.
void registerLivePayPages(fnd::ClassRegistry& registry);

}  // namespace yrk
