#pragma once
// The bank-securities transfer pages.
//
// WTTransferMenuController (the paged menu, "银证转账" of the affiliated broker's main menu, more
// menu and positions, and of the margin menu and assets, all with isNeedMoreBtn off): a top choice
// bar (TopChoiceScrollView, 30 high) over three pages made afresh on every change: 0 "银行转证券"
// (WTBankToSecuritiesController), 1 "证券转银行" (WTSecuritiesToBankController), 2 "查询"
// (WTTransferSearchController, given the rectangle 0, 30, W, H - 44 - S - 30). A tap on a title
// shows its page (sliding back when its index is not above the current one); a swipe shows the
// neighbour (none before the first, none after the last); the navigation title follows.
// With isNeedMoreBtn (an ordinary login, unless the opener turned it off) a "more" button
// (30 x 26, "QVmore@2x") stands at the bar's right; it opens WTTransferExtensionMenuController.
//
// WTTransferBaseViewController: the page base; before every appearance the password modes are
// reset to 1 (bank to securities), 2 (securities to bank) and 1 (balance). It keeps the broker
// gateway's bank id and currency (jzyBankID, jzcionType).
//
// Channel of every request: the central data manager's YunLoginType, read afresh: 1 the open
// trading platform, 2 the broker HTTP gateway, any other the trade protocol (see
// TradeTransferModel for the trade protocol's requests, the password modes and the checks).
//
// WTBankToSecuritiesController: the bank (combo box; "<name>(<currency>)"), the amount, the two
// passwords, "转入证券"; below, "查询银行余额" with its two passwords and "查询". Every appearance
// asks the bank information. A transfer is checked, confirmed ("银行名称：…\n转账金额：…\n是否确认
// 转账？", "取消" / "确定") and sent once; the forms clear at once. Its success shows "提示信息" with
// "转账成功，委托编号为<number>" (HTTP channels) or the broker's message (trade protocol) and "返回";
// a failure goes to the red line under the form; a lost answer says the outcome is unknown and
// points to "查询" (nothing is sent again). The balance (confirmed the same way) shows
// "银行资金： <balance>"; clearing the forms keeps the gateway's bank currency (mend: it fell back
// to renminbi, so a dollar account's next balance or transfer named the wrong currency). The
// fields lying in the scroll view get a keyboard bar with a close mark. The broker gateway answers a refused transfer or balance with a
// successful answer whose record carries its own code and text: that text is shown as the
// failure (mend: it showed nothing).
// WTSecuritiesToBankController: the twin the other way ("转入银行"), with the transferable money
// ("可转金额", asked after the bank information and after every transfer answer). On the broker
// gateway its failures swap places: the bank information's under the form, the transfer's in
// the alert; the other channels keep the twin's places.
// WTTransferSearchController "查询" (on the dated-list base WTDateBaseController, whose picker and
// range check it uses): the bank box, the dates (today to today, picked; shown when the login's
// 1403 is not 0) and "查  询"; the records (BankTransferHeadView / BankTransferCellView: type,
// amount, status). On the trade protocol a login with a listed top broker (neither the affiliated
// broker nor 恒泰证券) gets the trade grid of header "11125" in the list's place: its records and
// total count, a row tapped shows its columns in the trade alert, and without a bank code it says
// "未获取到银行名称，不能查询" (the list says "未获取到银行名称，不能转账"). The HTTP channels always
// use the list. The records reach the page's bottom (the menu's rectangle; a page laid out as
// high as the screen ends them 64 points higher, above the status and navigation bars).
// Every page asks the bank information through one call (WTTransferBankInfo).
//
// Passwords: digits, 1 to 16, never logged. The open platform's go out AES-256 encrypted under the
// login's key, over the platform's HTTPS address only; the gateway's through the password-encoding
// kit (KDEncode, level 6) under the setting "JZYPasswordEncodingKey": without the setting a gateway
// transfer is refused with "未配置密码加密密钥，不能转账".
//
// Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "TradeTransferModel.h"
#include "WTDateBaseController.h"
#include "WTPositionListView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// The broker counter system's password-encoding kit, as the transfer pages call it (a stand-in of
// ours): level 6 of a password of digits under a key of digits gives "KD6" and the hex of each
// byte added (mod 256) to the key's digit at its place. The result buffer is twice the source's
// length, at least 32, plus one; a source that would not fit (more than 64 bytes) or another
// level gives none.
namespace KDEncode {
std::optional<std::string> encode(int level, const std::string& source, const std::string& key);
}

class YRKJZYBankInfoDataParse;

// The password fields and checks every bank form shares (the paged menu's and the plain menu's).
namespace WTTransferForms {
// Sets a pair of password fields by a mode (TradeTransferModel: 0 neither, 1 bank, 2 fund, 3
// both): a needed field empty, enabled, masked, in black; another "无需填写", disabled, in the clear,
// in light grey. A mode outside 0..3 leaves them.
void applyMode(int64_t mode, ui::TextField& bank, ui::TextField& fund);
// The text a password field sends: the empty text when it is switched off.
std::string passwordOf(const ui::TextField& field);
// The first problem of a form (TradeTransferModel::formProblem) with these fields, or none.
std::optional<std::string> problem(TradeTransferModel::Form form, const std::string& bankName,
                                   const std::string& amount, const ui::TextField& bank, const ui::TextField& fund);
}  // namespace WTTransferForms

// What every page of the family keeps of the linked bank, whatever its page base: the broker
// gateway's bank id and currency (jzyBankID, jzcionType), the bank-code names and the serial
// number of a gateway transfer.
class WTTransferBankState {
 public:
  virtual ~WTTransferBankState() = default;
  int64_t jzcionType() const { return jzcionType_; }
  int64_t jzyBankID() const { return jzyBankID_; }
  static std::string getBankNameFromCode(const std::string& code);
  static std::string getuuidAndTime();

 protected:
  int64_t jzcionType_ = 0, jzyBankID_ = 0;
};

// The bank information of the login's channel, asked for `page` with its progress display: the
// open platform's "bankaccout_qry", the broker gateway's bank (600360), the trade protocol's 11130.
// Each handler runs while the page lives: `platform` with a non-empty "data" list, `gateway` with
// a reply that names a bank id, `trade` with the linked banks (an empty list too); `failure` with
// the channel's text (none after the platform's expired-token alert, which says it itself).
namespace WTTransferBankInfo {
struct Handlers {
  std::function<void(const fnd::Value& records)> platform;
  std::function<void(const YRKJZYBankInfoDataParse& info)> gateway;
  std::function<void(const fnd::Value& records)> trade;
  std::function<void(const std::string& text)> failure;
};
void request(WTViewBaseController& page, Handlers handlers);
}  // namespace WTTransferBankInfo

class WTTransferBaseViewController : public WTViewBaseController,
                                     public ComboxViewDelegate,
                                     public ui::AlertViewDelegate,
                                     public WTTransferBankState {
  FND_CLASS(WTTransferBaseViewController)

 public:
  void viewWillAppear(bool animated) override;

  int64_t BtoFPasswordType() const { return BtoFPasswordType_; }
  int64_t FtoBPasswordType() const { return FtoBPasswordType_; }
  int64_t searchPasswordType() const { return searchPasswordType_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<ui::ScrollView>& mianView() const { return mianView_; }

 protected:
  // Layout helpers of the forms on the scroll view mianView_ (W the screen width): a white strip
  // with a right-aligned label, a field right of it, a button of the "确 定" kind.
  void addStrip(double y, const char* label);
  std::shared_ptr<ui::TextField> addField(double y, ui::KeyboardType type, bool secure, const char* identifier);
  std::shared_ptr<ui::Button> addButton(const gfx::Rect& frame, const char* title, const char* identifier,
                                        std::function<void()> action);
  void showAlert(const std::string& title, const std::string& message, int64_t tag, const char* cancel,
                 std::vector<std::string> others);

  int64_t BtoFPasswordType_ = 1, FtoBPasswordType_ = 2, searchPasswordType_ = 1;
  std::shared_ptr<ui::ScrollView> mianView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
};

// The bank forms of the two transfer pages.
class WTTransferFormPage : public WTTransferBaseViewController {
  FND_CLASS(WTTransferFormPage)

 public:
  static constexpr int64_t kConfirmTransferTag = 1;
  static constexpr int64_t kConfirmSearchTag = 2;
  static constexpr int64_t kSuccessTag = 3;
  static constexpr char kNoKeyText[] = "未配置密码加密密钥，不能转账";

  void viewDidAppear(bool animated) override;
  virtual int direction() const = 0;  // 0 bank to securities, 1 securities to bank

  void requestBankInfo();
  void submitTransfer();
  void requestBankTransfer();
  void clearView();
  void enablePasswordFlie();
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The text encrypted for the open platform (AES-256 under the login's key, Base64).
  static std::string AESCryptPassword(const std::string& text);
  // The text of a transfer whose answer was lost.
  static std::string unknownOutcomeText(const std::string& reason, const std::string& listName = "查询");
  // The keyboard bar of the text fields lying directly in the scroll view (or in `container`): a
  // clear 320 x 30 bar with the 30 x 30 close mark ("trade_close.png") at its left, which ends
  // editing (closeAction).
  void addCloseButtonToKeyboard();
  void addCloseButtonToKeyboard(ui::View& container);
  void closeAction();

  const std::shared_ptr<ComboxView>& bankNameField() const { return bankNameField_; }
  const std::shared_ptr<ui::TextField>& moneyField() const { return moneyField_; }
  const std::shared_ptr<ui::TextField>& bankPasswordField() const { return bankPasswordField_; }
  const std::shared_ptr<ui::TextField>& fundPasswordField() const { return fundPasswordField_; }
  const std::shared_ptr<ui::Label>& transferResultLab() const { return transferResultLab_; }
  const std::shared_ptr<ui::Button>& transferButton() const { return transferButton_; }
  const fnd::Value& bankData() const { return bankData_; }

 protected:
  // The selected bank record (the first when the selection is out of range); nil without any.
  fnd::Value selectedRecord() const;
  std::string selectedCurrency() const;  // of the channel's record
  // Fills a field pair by a mode (0..3; another leaves them).
  static void applyMode(int64_t mode, ui::TextField& bank, ui::TextField& fund);
  static std::string passwordOf(const ui::TextField& field);
  virtual void bankInfoArrived() {}
  virtual void transferAnswered() {}
  virtual void onClear() {}
  virtual int64_t transferMode() const = 0;
  virtual void takeModesFrom(const fnd::Value& record) = 0;
  virtual void applyModes() = 0;
  // Where the broker gateway's failures go (the other channels: alert, red line).
  virtual bool bankInfoFailureToLabel() const { return false; }
  virtual bool transferFailureToAlert() const { return false; }

  void buildBank(const char* label);

  std::shared_ptr<ComboxView> bankNameField_;
  std::shared_ptr<ui::TextField> moneyField_, bankPasswordField_, fundPasswordField_;
  std::shared_ptr<ui::Label> transferResultLab_;
  std::shared_ptr<ui::Button> transferButton_;
  fnd::Value bankData_ = fnd::Value::array();
  std::vector<std::string> bankNameList_;
  bool transferInFlight_ = false;
};

class WTBankToSecuritiesController : public WTTransferFormPage {
  FND_CLASS(WTBankToSecuritiesController)

 public:
  void loadUIData() override;
  int direction() const override { return 0; }
  void submitSearch();
  void requestBankSearch();

  const std::shared_ptr<ui::TextField>& searchBankPasswordField() const { return searchBankPasswordField_; }
  const std::shared_ptr<ui::TextField>& searchFundPasswordField() const { return searchFundPasswordField_; }
  const std::shared_ptr<ui::Label>& bankBalanceLab() const { return bankBalanceLab_; }
  const std::shared_ptr<ui::Label>& searchResultLab() const { return searchResultLab_; }
  const std::shared_ptr<ui::Button>& searchButton() const { return searchButton_; }

 protected:
  int64_t transferMode() const override { return BtoFPasswordType_; }
  void takeModesFrom(const fnd::Value& record) override;
  void applyModes() override;
  void onClear() override;

 private:
  std::shared_ptr<ui::TextField> searchBankPasswordField_, searchFundPasswordField_;
  std::shared_ptr<ui::Label> bankBalanceLab_, searchResultLab_;
  std::shared_ptr<ui::Button> searchButton_;
};

class WTSecuritiesToBankController : public WTTransferFormPage {
  FND_CLASS(WTSecuritiesToBankController)

 public:
  void loadUIData() override;
  int direction() const override { return 1; }
  void requestAvailableAmount();
  const std::shared_ptr<ui::TextField>& availableField() const { return availableField_; }

 protected:
  int64_t transferMode() const override { return FtoBPasswordType_; }
  void takeModesFrom(const fnd::Value& record) override;
  void applyModes() override;
  void bankInfoArrived() override { requestAvailableAmount(); }
  void transferAnswered() override { requestAvailableAmount(); }
  void onClear() override;
  bool bankInfoFailureToLabel() const override { return true; }
  bool transferFailureToAlert() const override { return true; }

 private:
  std::shared_ptr<ui::TextField> availableField_;
};

// The transfer record rows: type, amount and status by channel.
class BankTransferHeadView : public WTPositionHeaderView {
  FND_CLASS(BankTransferHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class BankTransferCellView : public WTPositionAccordionCell {
  FND_CLASS(BankTransferCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;
  static std::string getStatus(const std::string& status);
  static std::string jzyGetStatus(const std::string& status);
  static std::string jzyGetTransferType(const std::string& type);

  std::shared_ptr<ui::Label> typeLabel, amountLabel, statusLabel;
};

// The records page "查询" on the dated-list base: its own header (the bank box, the dates picked
// with the base's picker when the login's 1403 is not 0, "查  询"), the base's range check.
class WTTransferSearchController : public WTDateBaseController,
                                   public ComboxViewDelegate,
                                   public WTTransferBankState {
  FND_CLASS(WTTransferSearchController)

 public:
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void requestBankInfo();
  void requestPageData(const std::string& currency, const std::string& bankCode);
  // The date base's query once the range is right.
  void queryData() override;
  // The grid's paging asks the records again (the trade protocol's 11124 here asks every one).
  void requestPageDataNum(int32_t position, int32_t count) override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  // A row of the top brokers' grid: its columns in the trade alert.
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void setViewRect(const gfx::Rect& rect) { viewRect_ = rect; }
  double pickerHeight() const override { return 260; }
  // Whether the login shows the date row (its 1403 is not 0).
  bool showsDates() const { return showsDates_; }

  const std::shared_ptr<ComboxView>& bankBox() const { return bankBox_; }
  const std::shared_ptr<WTPositionListView>& listView() const { return listView_; }
  // Whether the records go to the top brokers' grid (stockGridView) instead of the list.
  bool usesTopBrokerGrid() const { return usesGrid_; }
  static constexpr char kGridHeaderKey[] = "11125";
  const std::string& bankCode() const { return bankCode_; }
  const std::string& currencyType() const { return currencyType_; }

 protected:
  void layoutDateBar() override;

 private:
  std::shared_ptr<ComboxView> bankBox_;
  std::shared_ptr<WTPositionListView> listView_;
  fnd::Value bankData_ = fnd::Value::array();
  std::string bankCode_, currencyType_;
  gfx::Rect viewRect_;
  bool showsDates_ = false;
  bool usesGrid_ = false;
};

// The top choice bar of the paged menu.
class TopChoiceScrollView : public ui::ScrollView {
  FND_CLASS(TopChoiceScrollView)

 public:
  static std::shared_ptr<TopChoiceScrollView> initWithFrame(const gfx::Rect& frame, std::vector<std::string> items);
  explicit TopChoiceScrollView(const gfx::Rect& frame) : ui::ScrollView(frame) {}

  void setSelectedItem(int64_t index);
  void setTapItemAction(std::function<void(int64_t)> action) { tapItemAction_ = std::move(action); }
  void tapItem(int64_t index);
  int64_t currentIndex() const { return currentIndex_; }
  double titleIntervalWidth() const { return titleIntervalWidth_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }

 private:
  void select(int64_t index);
  std::vector<std::string> itemArray_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::function<void(int64_t)> tapItemAction_;
  double titleIntervalWidth_ = 10;
  int64_t currentIndex_ = 0;
};

class WTTransferMenuController : public WTViewBaseController, public YRKJumpArgumentsReceiver {
  FND_CLASS(WTTransferMenuController)

 public:
  static const std::vector<std::string>& titlesArray();
  void init() override;
  void loadUIData() override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void setIsNeedMoreBtn(bool on) { isNeedMoreBtn_ = on; }
  bool isNeedMoreBtn() const { return isNeedMoreBtn_; }
  // A new page for an index (none outside 0..2).
  ui::ViewControllerPtr viewControllerAccordingToIndex(int64_t index);
  // Shows the page of `index` (the bar's tap; a swipe).
  void showPage(int64_t index);
  int64_t currentPage() const { return currentPage_; }
  const std::shared_ptr<TopChoiceScrollView>& topChoiceView() const { return topChoiceView_; }
  const std::shared_ptr<ui::Button>& detailBtn() const { return detailBtn_; }
  const ui::ViewControllerPtr& shownPage() const { return shown_; }

 private:
  std::shared_ptr<TopChoiceScrollView> topChoiceView_;
  std::shared_ptr<ui::Button> detailBtn_;
  std::shared_ptr<ui::View> container_;
  ui::ViewControllerPtr shown_;
  int64_t currentPage_ = 0;
  bool isNeedMoreBtn_ = false;
};

void registerTransferPages(fnd::ClassRegistry& registry);

}  // namespace yrk
