#pragma once
// The cash box ("澄光钱柜"): its home page, the broker list and the two trade pages.
//
// YRKCashBoxHomeController (page jump 92). Shows the idle money at the broker ("闲钱金额：", the
// defaults' "AvailableFund", 100000 at first), the income it would earn in a year at the first
// catalogue fund's yield ("预期年化收益:"), the banner of the catalogue, the sync row ("未同步" /
// "同步于%@前" / "同步中…") and the buttons "赎 回" (tag 0) and "申 购" (tag 1).
// - Created: downloads the catalogue (setting "CashBoxFundListUrl" with "?keytime=" and an hourly
//   stamp) with the progress display. Only an https address is asked (the certificate is
//   checked by the HTTP layer); a download that is not a JSON object keeps the file as it was.
//   A parsed one replaces "CashBoxFund.plist" (YRKCashBoxCatalogue), sets the yield and, with a
//   banner address, the banner, its link and "HomeAdImageUrl".
// - Appearing while logged in to trade, and on a sync tap: the capital (11104 "0"); the record
//   marked 1415 "1" (else the first) gives the whole yuan of 1078; "AvailableFund" and
//   "UpdateFundTime" are stored. A sync tap while one runs sends nothing; logged out it asks
//   "请登录券商委托后同步数据" (its "确定" goes to the trade tab). A sync whose request fails stops
//   spinning and shows the last sync's age again, so that a tap can retry.
// - The buttons (1166 subscribe, 1167 redeem): logged in, push the trade page; logged out,
//   store "CashBoxJumpType" (1 subscribe, 0 redeem), pop to the root and go to the trade tab with
//   the ordinary broker login (the login opens the page afterwards).
//
// YRKCashBoxQSListController ("了解详情"): the open brokers of the catalogue two a row
// (YRKCashBoxQSListCell; a row does nothing when tapped), and "更换券商", which logs out of both
// trade connections and goes to the trade tab's root with the ordinary broker login. The page
// spans the screen's width (the tip, the table and the centred button).
//
// YRKCashBoxFundTradeController, the trade base: the fund's quote (11102) gives account type,
// exchange and latest price, and the shareholder account of that account type; the order goes
// by the broker fund's trade type (1 12018, 2 11116 at the latest price, 3 12342, 4-6 12424 with
// ETF kind "1", "4", "3"; any other sends nothing), once. The answer: the subscribe page's
// success notice, or the page closes with the broker's text ("下单成功，您可在委托中查询成交" for a
// redemption); a lost answer says that the outcome is unknown.
//
// YRKCashBoxBuyFundController ("申购"): the current broker's open fund, the idle money in whole
// hundreds ("全仓 %d", "半仓 %d"), "一键申购" with its confirmation (tag 100); after the success
// notice (tag 200) the coin gift (3007/161) once per first shareholder account
// ("GiveCoinAccount"), asked again once after 15 seconds without an answer. A broker without an
// open fund gets "%@暂未开通权限，您可尝试其他券商。" (tag 300), whose "了解详情" opens the list.
// A trade-type-2 fund is confirmed only once its quote gave a price: otherwise "请稍候，正在获取行情"
// (the confirmation would send nothing).
//
// YRKCashBoxSellFundController ("赎回"): the positions (11146, 500 rows) of funds the current
// broker offers, in yuan (the available quantity times the catalogue's net value, except at
// "国泰君安证券"), a fund picker, "全仓"/"半仓" and "一键赎回" with its confirmation.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomPickers.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKCashBoxAlertView.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKHTTPDataRequest;
class TradeRequestHelper;

namespace YRKCashBox {
inline constexpr char kAvailableFundKey[] = "AvailableFund";
inline constexpr char kUpdateFundTimeKey[] = "UpdateFundTime";
inline constexpr char kHomeAdImageUrlKey[] = "HomeAdImageUrl";
inline constexpr char kJumpTypeKey[] = "CashBoxJumpType";
inline constexpr char kGiveCoinAccountKey[] = "GiveCoinAccount";
inline constexpr char kCurrentBrokerKey[] = "CurrentSecurityName";
inline constexpr char kUrlSetting[] = "CashBoxFundListUrl";
inline constexpr char kSuccessText[] = "下单成功，您可在委托中查询成交";
inline constexpr char kUnknownOutcome[] = "，委托结果未知，请在委托中查询";

// The notice of a failed order: the request layer's text; a lost answer ("请求超时", "网络中断",
// a cut connection) leaves the order's outcome unknown, which the notice adds.
std::string failureNotice(const std::string& text);

// "%0.2f" without trailing zeros and a trailing point: 100000 "100000", 12.5 "12.5", 0 "0".
std::string formatDataDigit(double value);
// The age of a sync: "%d小时" below a day, "%d天" below a week, "%d周" from a week on.
std::string getIntervalTime(int64_t seconds);
// The idle money of a capital reply's records: the whole yuan of 1078 of the first record marked
// 1415 "1", else of the first record; none for no record.
std::optional<double> idleMoneyOf(const fnd::Value& records);
// The catalogue's cache stamp at `seconds` (pattern "yyyyMMddHHMM", the second MM the month).
std::string stampAt(double seconds);
// The stamp now.
std::string getCurrentTime();
// The configured catalogue address with the stamp now; "" unless it is an https address.
std::string catalogueAddress();
// The broker the user is logged in to ("CurrentSecurityName"; when that is empty, the broker of
// the logged-in trade account).
std::string currentBrokerName();
// A picture of the cash box: the bundle's "cashbox" folder, else the drawn trade artwork.
gfx::Image image(const std::string& name);
}  // namespace YRKCashBox

class YRKCashBoxHomeController : public WTViewBaseController, public YRKCashBoxAlertViewDelegate {
  FND_CLASS(YRKCashBoxHomeController)

 public:
  static constexpr char kTitle[] = "澄光钱柜";

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void loadData();
  void requestAvailableFund();
  void syncData();
  void jumpToFundAd();
  void jumpToFundTrade(int64_t tag);
  void doTradeLogin();
  void clickAlertView(YRKCashBoxAlertView& alert, int64_t index) override;

  double availableFund() const { return availableFund_; }
  double yearReturnRatio() const { return yearReturnRatio_; }
  bool isAnimating() const { return isAnimating_; }
  const std::string& adImageLinkUrl() const { return adImageLinkUrl_; }
  const std::shared_ptr<ui::Label>& moneyVal() const { return moneyVal_; }
  const std::shared_ptr<ui::Label>& profitVal() const { return profitVal_; }
  const std::shared_ptr<ui::Label>& lastSyncTime() const { return lastSyncTime_; }
  const std::shared_ptr<ui::ImageView>& exampleImageView() const { return exampleImageView_; }
  const std::shared_ptr<ui::ImageView>& adImageView() const { return adImageView_; }
  const std::shared_ptr<ui::ImageView>& refreshImageView() const { return refreshImageView_; }

 private:
  void showMoney();
  void takeCapital(const fnd::Value& records);
  // The sync row's age of the last sync ("同步于%@前"), or "未同步" with the hint.
  void showSyncAge();
  void stopSyncing();

  double availableFund_ = 100000;
  double yearReturnRatio_ = 0;
  bool isAnimating_ = false;
  std::string adImageLinkUrl_;
  std::shared_ptr<TradeRequestHelper> tradeRequest_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<ui::ImageView> adImageView_, exampleImageView_, refreshImageView_;
  std::shared_ptr<ui::Label> moneyVal_, profitVal_, lastSyncTime_;
};

// A row of the broker list: two broker names side by side, 16 points, dark grey (62, 62, 62),
// each over the whole row's height and half its width less 40: the left one from x 40,
// left-aligned, the right one from the middle, right-aligned (so both keep 40 from the edges).
class YRKCashBoxQSListCell : public ui::TableViewCell {
  FND_CLASS(YRKCashBoxQSListCell)

 public:
  YRKCashBoxQSListCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  void setCellValue(const std::string& name1, const std::string& name2);
  void layoutSubviews() override;

  const std::shared_ptr<ui::Label>& leftLabel() const { return left_; }
  const std::shared_ptr<ui::Label>& rightLabel() const { return right_; }

 private:
  std::shared_ptr<ui::Label> left_, right_;
};

class YRKCashBoxQSListController : public WTViewBaseController, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKCashBoxQSListController)

 public:
  static constexpr char kTitle[] = "了解详情";
  static constexpr char kTip[] = "温馨提示：\n以下券商已开通购买权限，更换券商即可(马上赚钱)哦！";

  void initExtendedData() override;
  void loadUIData() override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  void changeQS();

  const std::vector<std::string>& qslist() const { return qslist_; }
  const std::shared_ptr<ui::TableView>& qsTableView() const { return qsTableView_; }

 private:
  std::vector<std::string> qslist_;
  std::shared_ptr<ui::TableView> qsTableView_;
};

class YRKCashBoxFundTradeController : public WTViewBaseController {
  FND_CLASS(YRKCashBoxFundTradeController)

 public:
  ~YRKCashBoxFundTradeController() override;
  void initExtendedData() override;
  void loadUIData() override;

  // What an order is made of.
  struct Order {
    int32_t tradeType = 0;
    std::string direction, amount, accountType, shareholderAccount, marketType, fundCode, latestPrice;
  };
  // The request of an order by its trade type (absent: nothing to send: an unknown type, or
  // type 2 without a price).
  static fnd::Value orderRequest(const Order& order);

  virtual std::string getTradeAmount() const { return "0"; }
  virtual std::string getBuySellType() const { return "0"; }
  // This page's order.
  Order order() const;
  void requestMarket();
  void doSubmitFundTrade();
  void showMessage(const std::string& text);

  const std::string& fundCode() const { return fundCode_; }
  int32_t tradeType() const { return tradeType_; }
  const std::string& accountType() const { return accountType_; }
  const std::string& marketType() const { return marketType_; }
  const std::string& latestPrice() const { return latestPrice_; }
  const std::string& shareholderAccount() const { return shareholderAccount_; }
  const std::shared_ptr<ui::Label>& productNameVal() const { return productNameVal_; }
  const std::shared_ptr<ui::Label>& companyNameVal() const { return companyNameVal_; }
  const std::shared_ptr<ui::TextField>& amountVal() const { return amountVal_; }
  const std::shared_ptr<ui::Button>& allBtn() const { return allBtn_; }
  const std::shared_ptr<ui::Button>& halfBtn() const { return halfBtn_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }

 protected:
  // The form: the orange band with the two captions, the amount, the two amount buttons and the
  // submit button titled `submit`.
  void buildForm(const std::string& productCaption, const std::string& submit);
  virtual void setAmount(int64_t tag) {}
  virtual void submit() {}
  virtual void processBuyFundSuccess() {}
  void processTradeSuccess();
  void closePage(bool animated);

  std::shared_ptr<TradeRequestHelper> tradeRequest_;
  std::string fundCode_;
  int32_t tradeType_ = 0;
  std::string accountType_, marketType_, latestPrice_, shareholderAccount_;
  bool quoteAnswered_ = false;
  std::shared_ptr<ui::View> band_;
  std::shared_ptr<ui::Label> productNameVal_, companyNameVal_;
  std::shared_ptr<ui::TextField> amountVal_;
  std::shared_ptr<ui::Button> allBtn_, halfBtn_, submitBtn_;
};

class YRKCashBoxBuyFundController : public YRKCashBoxFundTradeController, public YRKCashBoxAlertViewDelegate {
  FND_CLASS(YRKCashBoxBuyFundController)

 public:
  static constexpr char kTitle[] = "申购";
  static constexpr int64_t kConfirmTag = 100, kSuccessTag = 200, kNoRightTag = 300;
  static constexpr double kGiftTimeOut = 15;

  void initExtendedData() override;
  void loadUIData() override;
  bool judgeIsHasRight();
  void loadData();
  void buyAction() { submit(); }
  // Asks the account module for the gift (3007/161) with the subscribed amount.
  virtual void giveCoin();
  void processTimeOut();
  void clickAlertView(YRKCashBoxAlertView& alert, int64_t index) override;
  std::string getTradeAmount() const override;
  std::string getBuySellType() const override { return "0"; }

  int32_t availableFund() const { return availableFund_; }
  double buyUnit() const { return buyUnit_; }
  int giftRequests() const { return giftRequests_; }

 protected:
  void setAmount(int64_t tag) override;
  void submit() override;
  void processBuyFundSuccess() override;

 protected:
  void startGift();
  // The module's answer (on the main queue): a reply, or an error (`failed`).
  void takeGiftAnswer(const fnd::Value& reply, bool failed);

 private:
  int32_t availableFund_ = 0;
  double buyUnit_ = 0;
  int giftRequests_ = 0;
  uint64_t giftRound_ = 0;  // a time-out of an earlier round does nothing
  bool giftAnswered_ = false;
};

class YRKCashBoxSellFundController : public YRKCashBoxFundTradeController,
                                     public YRKCashBoxAlertViewDelegate,
                                     public CustomCommonPickerDelegate {
  FND_CLASS(YRKCashBoxSellFundController)

 public:
  static constexpr char kTitle[] = "赎回";
  static constexpr char kGuotaiJunan[] = "国泰君安证券";

  void initExtendedData() override;
  void loadUIData() override;
  void loadData();
  void selectFund();
  void setSellFundData(int64_t index);
  void sellAction() { submit(); }
  void clickAlertView(YRKCashBoxAlertView& alert, int64_t index) override;
  void getSelectedIndex(CustomCommonPicker& picker, int64_t index) override { setSellFundData(index); }
  std::string getTradeAmount() const override;
  std::string getBuySellType() const override { return "1"; }

  // The sellable positions: "FundCode", "FundName", "SellUnit", "AvailableSellFund", "TradeType".
  const fnd::Value& holdPositionData() const { return holdPositionData_; }
  // The sellable positions of a position list for the broker (the catalogue's file).
  static fnd::Value sellablePositions(const fnd::Value& records, const std::string& brokerName);
  double availableFund() const { return availableFund_; }
  double sellUnit() const { return sellUnit_; }
  const std::shared_ptr<CustomCommonPicker>& commonPicker() const { return commonPicker_; }

 protected:
  void setAmount(int64_t tag) override;
  void submit() override;

 private:
  fnd::Value holdPositionData_ = fnd::Value::array();
  double availableFund_ = 0;
  double sellUnit_ = 0;
  std::shared_ptr<CustomCommonPicker> commonPicker_;
  bool pickerFilled_ = false;
};

void registerCashBoxPages(fnd::ClassRegistry& registry);

}  // namespace yrk
