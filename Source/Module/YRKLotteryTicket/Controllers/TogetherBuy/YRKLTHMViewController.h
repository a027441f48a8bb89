#pragma once
// YRKLTHMViewController ("发起合买"): turns a bet order into a joint-purchase plan. A confirmation
// page hands its order over with buy type 1 (the payment jump pushes this page for a logged-in
// user, the confirmation page as target); the user chooses the plan's visibility ("公开" 1,
// "保密" 2 at start, "跟单公开" 4, "截止后公开" 3), an optional commission of 1 % to 10 % for
// the organiser, the shares to subscribe (认购, at least 1) and to guarantee (保底), then pays:
// the order goes on to the payment page with buy type 2, subscription and guarantee its amount
// to pay (YRKLTHMLaunchForm states the rules of the two amounts and the order's fields).
//
// Requests (protected, service 207 short header): 207/100 the account, each time the page
// appears once the lottery login completes (the header shows the display name and
// "可用余额%@元,可用澄彩币%ld元"); 207/114 the pay check, 0.2 seconds after "付款" when the
// order's total is not 0. Each flag lets one reply of its request in. A failed reply of either
// (an error code, or a protected request that could not be sent) hides the HUD, toasts
// "操作失败，请重试" 0.5 seconds later and pops back to the confirmation page.
//
// The form (a table of three sections): the header with avatar, name, balance and "充值" (the
// recharge page, coming back here); the visibility control; the commission switch and its ten
// buttons; "认购" (tag 83) and "保底" (tag 84) with their "最大" buttons (tags 11, 12); the total
// line and "付款". Tests drive it through the operations below.
//
// YRKLTHMProtocolViewController ("用户合买代购协议"): the agreement page, a web view of
// "/wap/data/lottery/czsm/hmdgxy.html" on the news web server (a lottery help file); the
// confirmation pages open it from their agreement link.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/SegmentedControl.h"
#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
class Label;
class WebView;
}  // namespace ui

namespace yrk {

struct YRKLTAccountInfo;

class YRKLTHMViewController : public YRKLotteryBaseViewController,
                              public YRKLTOrderReceiver,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::TextFieldDelegate {
  FND_CLASS(YRKLTHMViewController)

 public:
  static constexpr int64_t kSubscriptionTag = 83;
  static constexpr int64_t kGuaranteeTag = 84;
  static constexpr int64_t kMaxSubscriptionTag = 11;
  static constexpr int64_t kMaxGuaranteeTag = 12;
  static constexpr double kPayCheckDelay = 0.2;
  static constexpr double kFailureDelay = 0.5;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // The order, its service and the page to return to on failure (YRKLTOrderReceiver).
  void setOrderInfo(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                    const std::shared_ptr<ui::ViewController>& target) override;
  const std::shared_ptr<YRKLTRequestOrderData>& requestOrderData() const { return order_; }
  int64_t serviceType() const { return serviceType_; }
  int32_t fananType() const { return fananType_; }
  double commisionRate() const { return commisionRate_; }
  double cellHight() const { return cellHight_; }
  const std::string& nickNameStr() const { return nickNameStr_; }
  const std::string& subNickNameStr() const { return subNickNameStr_; }
  std::shared_ptr<ui::TableView> hmTableView() const { return table_; }
  std::shared_ptr<ui::TextField> subscriptionField() const { return subscription_; }
  std::shared_ptr<ui::TextField> guaranteeField() const { return guarantee_; }
  std::string totalLineText() const;
  const std::vector<std::shared_ptr<ui::Button>>& btnsArray() const { return buttons_; }
  // The alert the page put up last while it is shown (null once it is gone).
  std::shared_ptr<ui::AlertView> shownAlert() const;

  // Actions.
  void czAction();
  void valueChanged(int64_t segment);
  void switchChanged(bool on);
  void btnAction(int64_t tag);
  void maxYuanBtnAction(int64_t tag);
  void fkBtnAction();
  void finishAction();
  void backAction();

  // Requests and replies.
  void doReq207100();
  void requestToken();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;
  void reflashAccountInfo(const std::shared_ptr<YRKLTAccountInfo>& info);
  void doReq2052102StrWith();
  void connectFailed();
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // Table.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 3; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  // Text fields.
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField&) override { return true; }

 private:
  uint64_t total() const;
  void updateTotalLine(uint64_t toPay);
  ui::ViewPtr makeHeader(int64_t section);
  void buildAmountFields();
  void initBtnsView(const std::shared_ptr<ui::View>& cell);

  std::shared_ptr<YRKLTRequestOrderData> order_;
  int64_t serviceType_ = 0;
  std::weak_ptr<ui::ViewController> target_;
  std::shared_ptr<YRKLTAccountInfo> accountInfo_;
  std::string nickNameStr_, subNickNameStr_;
  int32_t fananType_ = 2;
  int64_t visibilityIndex_ = 1;
  double commisionRate_ = 0;
  double cellHight_ = 0;
  bool isValidRequest100_ = false, isValidRequest114_ = false;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Label> fazeLabel_;
  std::shared_ptr<ui::TextField> subscription_, guarantee_;
  std::string totalLine_;
  ui::ViewPtr headers_[3];
  std::weak_ptr<ui::AlertView> alert_;
};

class YRKLTHMProtocolViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTHMProtocolViewController)

 public:
  static constexpr const char* kAgreementPath = "/wap/data/lottery/czsm/hmdgxy.html";
  void initExtendedData() override;
  void loadUIData() override;
  void backAction();
  std::shared_ptr<ui::WebView> webView() const { return web_; }

 private:
  std::shared_ptr<ui::WebView> web_;
};

// Registers the pages of the joint purchase.
void registerLotteryPlanPages(fnd::ClassRegistry& registry);
class YRKTour;
// The plan page's steps (its lines, re-betting them).
void registerLotteryPlanTourSteps(YRKTour& tour);

}  // namespace yrk
