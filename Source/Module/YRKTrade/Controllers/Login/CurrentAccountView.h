#pragma once
// The account views of the trade menus.
//
// CurrentAccountView: the header of a trade menu (screen width x 65, its delegate the menu): the
// broker's logo, the broker name ("%@(融)" for margin, "%@(期权)" for options) and the account
// number of the current account. With fewer than two saved accounts of the current kind (Hong
// Kong accounts for a Hong Kong account, every other account otherwise) a bordered "添加账户"
// button asks the delegate to add one (tag 1000); with two or more a drop arrow shows and a tap
// anywhere on the header opens ChangeAccountAlertView with those accounts, the current first.
//
// ChangeAccountAlertView: the modal list "切换账户" (box 280 wide: 50 header, 70 a row, 50 footer,
// at most 310 high with scrolling), the current account ticked, the footer "添加账户" (tag 1000).
// Shown animated, the box springs open in 0.4 s (key "showAnimation") and counts as shown once
// open; closed animated, it shrinks away in 0.1 s (key "scaleAnimation").
// Logged in, choosing a row reports the account to the delegate (handler first when set) unless
// the broker trades in its own application or web page, whose notice shows instead; logged out,
// the rows are broker names and a choice stores "LastLoginSecurityName". A touch outside the box,
// a choice, the footer or 180 seconds close it.
//
// WTAccountListView: the compact list (115 wide, at most five rows of 44 visible, then the 44-high
// action button), in the navigation bar's colour (theme colour 299) with white text: logged in,
// the saved accounts (broker name over account number) and "添加账户" (tag 1000, the image
// "add_tradeAccount_blue.png", white in the light theme); logged out, broker names centred and
// "券商设置" (tag 1001). A row's account or broker goes to the delegate unless the broker is
// independent (its notice shows instead); a broker stores "LastLoginSecurityName", an account also
// "YRKTradeLastSegmentIndex". The login state is read when the list is reloaded.
//
// Independent brokers (extended property 5 = 10 own application, 11 web page) get the notice
// "尊敬的用户： 即日起，您可以点击下方按钮直接打开%@进行委托交易，..." (or the broker's notice of
// "independentAPPInfoList") with "打开委托" and "取消" (or the notice's link); a missing address
// says "  没有取到该券商软件地址！" / "  没有取到该券商网页地址！".
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TapGestureRecognizer.h"
#include "WTViewBaseController.h"

namespace yrk {

using TradeAccountList = std::vector<std::shared_ptr<TradeAccountInfo>>;

// The broker's logo (its own, else the default one).
gfx::Image tradeBrokerLogo(const std::string& securityCompanyId);
// "%@(融)", "%@(期权)" or the plain name.
std::string tradeAccountBrokerTitle(const TradeAccountInfo& account);

// The notice of an independent broker, shared by the list views.
class WTIndependentBrokerNotice : public ui::AlertViewDelegate {
 public:
  // False (and nothing shown) for a broker that is not independent; true otherwise, the notice or
  // the missing-address alert shown.
  bool isThirdAPPAcount(const std::string& brokerName);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The URL the first button of a tag-1 notice opens (the "海通证券" form included).
  std::string applicationUrl() const;

  std::string openURL, cancelURL, cancelTitle, securityCompanyName;
  std::shared_ptr<ui::AlertView> alert;
};

// A row of the switching list: logo (10, 12.5, 45 x 45), name over account number at x 65 (both
// the cell's width less 125, widening with it), the tick "wt_Selected_account_sign.png" at the
// right for the current account only. Its margin of 65 starts the line under the next row at the
// texts. No selection highlight.
class ChangeAccountAlertViewCell : public ui::TableViewCell {
  FND_CLASS(ChangeAccountAlertViewCell)

 public:
  explicit ChangeAccountAlertViewCell(const std::string& reuseIdentifier);
  // The account's logo, broker name ("%@(融)", "%@(期权)") and number; the tick when it is the
  // current account (same number and broker id).
  void fillInData(const TradeAccountInfo& account);
  // A broker alone (the rows of a list shown while logged out): its name and the default logo.
  void fillInBroker(const std::string& brokerName);

  const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<ui::Label>& sercuritiesNameLabel() const { return sercuritiesNameLabel_; }
  const std::shared_ptr<ui::Label>& capitalAccountLabel() const { return capitalAccountLabel_; }
  const std::shared_ptr<ui::ImageView>& selectedImageView() const { return selectedImageView_; }

 private:
  std::shared_ptr<ui::ImageView> iconImageView_;
  std::shared_ptr<ui::Label> sercuritiesNameLabel_, capitalAccountLabel_;
  std::shared_ptr<ui::ImageView> selectedImageView_;
};

class ChangeAccountAlertView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(ChangeAccountAlertView)

 public:
  static constexpr double kAutoCloseSeconds = 180;
  static constexpr double kShowSeconds = 0.4;
  static constexpr double kDismissSeconds = 0.1;
  static constexpr double kRowMargin = 65;

  static std::shared_ptr<ChangeAccountAlertView> initWithSize(gfx::Size size, TradeAccountList accounts,
                                                              ChangeAccountAlertViewDelegate* delegate);
  ~ChangeAccountAlertView() override;

  // Shown in `view` (under `target` when given), animated or not.
  void showInControllerView(const ui::ViewPtr& view, const ui::ViewPtr& target, bool animated);
  void showInTargetView(const ui::ViewPtr& target, bool animated);
  void dismiss(bool animated);
  void addAccountAction();
  static void setYRKTradeLastSegmentIndex(const std::string& brokerName);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 70; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 50; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 50; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

  std::function<void(const std::shared_ptr<TradeAccountInfo>&)> didSelectedRowTradeAccountInfoAction;
  std::function<void(const std::string&)> didSelectedRowSecurityCompanyNameAction;
  std::function<void(ui::Button&)> addAccountBtnAction;
  std::function<void()> touchDismissAction;

  bool isShow() const { return isShow_; }
  uint8_t loginStatus() const { return loginStatus_; }
  const TradeAccountList& loginAccountListArray() const { return loginAccountListArray_; }
  const std::shared_ptr<ui::View>& alertView() const { return alertView_; }
  const std::shared_ptr<ui::TableView>& mTableView() const { return mTableView_; }
  int64_t selectedRow() const { return selectedRow_; }
  WTIndependentBrokerNotice& notice() { return notice_; }

 private:
  void configUI();
  void setSubViewsFrame();

  bool isShow_ = false;
  uint8_t loginStatus_ = 0;
  TradeAccountList loginAccountListArray_;
  std::vector<std::string> brokerNames_;
  ChangeAccountAlertViewDelegate* delegate_ = nullptr;
  std::weak_ptr<ui::View> selfTargetView_, selfSuperView_;
  int64_t selectedRow_ = -1;
  gfx::Size selfSize_;
  uint64_t showGeneration_ = 0;
  std::shared_ptr<ui::View> backgroundView_, alertView_;
  std::shared_ptr<ui::TableView> mTableView_;
  WTIndependentBrokerNotice notice_;
};

// A row of the compact list: the title (14-point white, at (xPoint, 5), 115 - xPoint by 17, fitted
// to the width) and under it the account text (12-point white, at (xPoint, 17), 115 - xPoint by
// 34, wrapping). Clear, no selection highlight.
class WTAccountListCell : public ui::TableViewCell {
  FND_CLASS(WTAccountListCell)

 public:
  explicit WTAccountListCell(const std::string& reuseIdentifier);
  // Lays the labels out from xPoint and fills them.
  void setTitle(const std::string& title, gfx::TextAlignment alignment, const std::string& account);

  double xPoint() const { return xPoint_; }
  void setXPoint(double x) { xPoint_ = x; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& accountLabel() const { return accountLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, accountLabel_;
  double xPoint_ = 0;
};

// The delegate of WTAccountListView receives the messages of the switching list.
using WTAccountListViewDelegate = ChangeAccountAlertViewDelegate;

class WTAccountListView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(WTAccountListView)

 public:
  static constexpr double kWidth = 115;
  static constexpr double kRowHeight = 44;
  static constexpr double kMostTableHeight = 220;
  static constexpr int64_t kAddAccountTag = 1000;
  static constexpr int64_t kBrokerSettingsTag = 1001;

  // At `frame`'s origin; reloadData sizes it.
  static std::shared_ptr<WTAccountListView> initWithFrame(const gfx::Rect& frame);

  // Accounts (logged in) or broker names (logged out); reloads.
  void setAccountListArray(TradeAccountList accounts);
  void setAccountListArray(std::vector<std::string> brokerNames);
  void reloadData();
  // Only 0 <= row < count is taken.
  void setSelectRow(int32_t row);
  void buttonAction();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  WTAccountListViewDelegate* delegate() const { return delegate_; }
  void setDelegate(WTAccountListViewDelegate* d) { delegate_ = d; }
  uint8_t loginStatus() const { return loginStatus_; }
  int32_t selectRow() const { return selectRow_; }
  const TradeAccountList& accounts() const { return accounts_; }
  const std::vector<std::string>& brokerNames() const { return brokerNames_; }
  const std::shared_ptr<ui::TableView>& accountListTableView() const { return accountListTableView_; }
  const std::shared_ptr<ui::Button>& actionButton() const { return actionButton_; }
  WTIndependentBrokerNotice& notice() { return notice_; }

 private:
  void configUI();
  void reloadButtonTitle();
  size_t count() const { return loginStatus_ ? accounts_.size() : brokerNames_.size(); }

  std::shared_ptr<ui::TableView> accountListTableView_;
  std::shared_ptr<ui::Button> actionButton_;
  uint8_t loginStatus_ = 0;
  int32_t selectRow_ = 0;
  TradeAccountList accounts_;
  std::vector<std::string> brokerNames_;
  WTAccountListViewDelegate* delegate_ = nullptr;
  WTIndependentBrokerNotice notice_;
};

class CurrentAccountView : public ui::View {
  FND_CLASS(CurrentAccountView)

 public:
  static std::shared_ptr<CurrentAccountView> initWithFrame(const gfx::Rect& frame, ChangeAccountAlertViewDelegate* delegate);
  ~CurrentAccountView() override;

  void setSubViewsData();
  // Every saved account while logged in (broker after broker), else nothing.
  TradeAccountList preperaListData() const;
  // The accounts of the kind of login type `type`, the current account first.
  TradeAccountList getAccountListAccoundingToType(int32_t type) const;
  void tapGesAction();
  void btnAction();

  int32_t tradeLoginType() const { return tradeLoginType_; }
  const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<ui::Label>& sercuritiesNameLabel() const { return sercuritiesNameLabel_; }
  const std::shared_ptr<ui::Label>& capitalAccountLabel() const { return capitalAccountLabel_; }
  const std::shared_ptr<ui::Button>& changeAccountBtn() const { return changeAccountBtn_; }
  const std::shared_ptr<ChangeAccountAlertView>& changeAccountAlertView() const { return changeAccountAlertView_; }
  bool hasTapRecognizer() const { return tapGes_ != nullptr; }

 private:
  void UIConfig();

  double width_ = 0, height_ = 0;
  int32_t tradeLoginType_ = 0;
  TradeAccountList accountDataArray_;
  std::shared_ptr<ui::ImageView> iconImageView_;
  std::shared_ptr<ui::Label> sercuritiesNameLabel_, capitalAccountLabel_;
  std::shared_ptr<ui::Button> changeAccountBtn_;
  ChangeAccountAlertViewDelegate* delegate_ = nullptr;
  std::shared_ptr<ChangeAccountAlertView> changeAccountAlertView_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGes_;
};

}  // namespace yrk
