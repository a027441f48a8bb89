/*
 * Builds two trading forms for repaying margin debt, one paying cash and one handing back shares,
 * on a common base that lays out rows and buttons, asks for confirmation and sends the order.
 * Submitting runs checkIsValid, then a dialog filled by confirmationText, and the dialog's second
 * button leads to requestEntrust, which builds the request and hands it to sendRepayment. Each
 * form creates the three amount fields of the base in its own loadUIData, and the buttons and
 * replies then work on those fields. The cash form loads its figures whenever it appears, while
 * the share form needs a full stock code and a quote first.
 */
#include "WTMarginRepayPages.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTListBaseController.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_margin_repay {

// Must match UIKit's notification name exactly, or stopEditing is not called and typing a code
// loads nothing.
constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

void border(ui::View& view) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(WTUIUtil::kFieldBorderColor);
}

}  // namespace wt_margin_repay

namespace wmr = wt_margin_repay;
namespace HUD = UIViewController_HUD;
namespace Keyboard = UIViewController_KeyboardButton;

// ---- WTMarginRepayController ----

WTMarginRepayController::~WTMarginRepayController() {
  // Both dialogs were opened with this page as delegate, so one that outlasts the page must not
  // call back into it.
  for (const auto& a : {confirmAlert_, successAlert_})
    if (a) a->setDelegate(nullptr);
}

void WTMarginRepayController::init() {
  // A second call would replace marginModel_ with a new model.
  if (isInitialised()) return;
  WTCommonQuickJumpViewController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

// Adds a caption at x 15 and a bordered field at x 90 on the same line. The field is returned
// because the caller has to store it in the member that the shared methods read. Disabled rows
// only display figures from the server.
std::shared_ptr<ui::TextField> WTMarginRepayController::row(double y, const char* caption, double width,
                                                            ui::KeyboardType keyboard, bool enabled,
                                                            const char* identifier) {
  view()->addSubview(ui::makeLabel({15, y, 70, 30}, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, caption));
  auto field = WTUIUtil::createTextFieldKeyboardType({90, y, width, 30}, keyboard);
  field->setEnabled(enabled);
  field->setIdentifier(identifier);
  wmr::border(*field);
  view()->addSubview(field);
  return field;
}

// allY has to be the y of the row whose figure the "all" button copies, since allCopiesAvailable
// picks the source separately. Both forms pass 110 and make that row w - 160 wide to leave room:
// on a 320 point screen the field ends at 250 and the button runs from 255 to 305.
void WTMarginRepayController::addButtons(double allY, double submitY, bool allCopiesAvailable) {
  const double w = ui::Screen::main().bounds().width();
  allCopiesAvailable_ = allCopiesAvailable;
  // The page holds the buttons and the buttons hold these closures, so a strong pointer here would
  // form a cycle and keep the page alive.
  std::weak_ptr<WTMarginRepayController> weak = sharedAs<WTMarginRepayController>();
  allButton_ = WTListPages::purchaseButton({w - 65, allY, 50, 30}, "全部");
  allButton_->setIdentifier("RepayAll");
  allButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->allAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(allButton_);
  submitButton_ = WTListPages::purchaseButton({15, submitY, w - 30, 35}, "确 定");
  submitButton_->setIdentifier("RepaySubmit");
  submitButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(submitButton_);
  Keyboard::addCloseButtonToKeyboard(*this);
  if (auto bar = segmentedControl()) bar->setTitleColor(0);
}

// Copies the text as shown, so before any figures have arrived the amount becomes empty and
// checkIsValid rejects it.
void WTMarginRepayController::allAction() {
  payAmountField_->setText((allCopiesAvailable_ ? availableAmountField_ : needPayAmountField_)->text());
}

void WTMarginRepayController::showCheck(const std::string& text) { showAlertMessage(text); }

void WTMarginRepayController::iconAction() {
  if (!checkIsValid()) return;
  // An earlier confirmation is detached before its pointer is replaced, so that a tap on it can no
  // longer submit a repayment.
  if (confirmAlert_) confirmAlert_->setDelegate(nullptr);
  confirmAlert_ = showDialog(this, kConfirmTitle, confirmationText(), kConfirmTag, "取消", {"确定"});
}

void WTMarginRepayController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // The confirmation and success dialogs share this delegate, so the tag tells them apart. Index 0
  // is the cancel button and index 1 the confirming one.
  if (alert.tag() == kConfirmTag && index == 1) requestEntrust();
}

// Sends a finished request and reports the outcome in a dialog. The optional callback runs only
// after a successful reply and only while the page still exists; on failure it is skipped and the
// error text is shown instead.
void WTMarginRepayController::sendRepayment(const fnd::Value& request, std::function<void()> after) {
  std::weak_ptr<WTMarginRepayController> weak = sharedAs<WTMarginRepayController>();
  // Sent once: a repayment is never held back for a reconnect nor repeated.
  marginModel_->requests().sendFor<TRDPackageData12026>(
      *this, request, TradeProgress::Shown,
      [weak, after](const std::shared_ptr<TRDPackageData12026>& reply) {
        auto page = weak.lock();
        if (!page) return;
        if (page->successAlert_) page->successAlert_->setDelegate(nullptr);
        page->successAlert_ = page->showDialog(page.get(), TradeRequestHelper::kAlertTitle,
                                               "委托请求提交成功。合同号为：" + reply->entrustNumber().value_or(""),
                                               kSuccessTag, "返回");
        if (after) after();
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock())
          page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text, "撤单")
                                                                    : text);
      });
}

// ---- WTCashPayMoneyController ----

void WTCashPayMoneyController::loadUIData() {
  WTMarginRepayController::loadUIData();
  // A title set before the view loads is kept.
  if (title().empty()) setTitle(kTitle);
  const double w = ui::Screen::main().bounds().width();
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(ui::makeLabel({15, 40, 70, 30}, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, "币     种"));
  availableAmountField_ = row(75, "可用金额", w - 105, ui::KeyboardType::NumberPad, false, "RepayAvailable");
  needPayAmountField_ = row(110, "需还款额", w - 160, ui::KeyboardType::NumberPad, false, "RepayOwed");
  payAmountField_ = row(145, "还款金额", w - 105, ui::KeyboardType::DecimalPad, true, "RepayAmount");
  addButtons(110, 230, false);
  currencyField_ = ComboxView::create({90, 40, w - 105, 30});
  // Both cash requests send the selected row number as text, so an entry's position, not its name,
  // tells the server the currency. Reordering this list would change what is sent.
  currencyField_->setListData({"人民币"});
  currencyField_->setIdentifier("RepayCurrency");
  currencyField_->setDelegate(sharedAs<WTCashPayMoneyController>());
  view()->addSubview(currencyField_);
}

void WTCashPayMoneyController::viewWillAppear(bool animated) {
  WTMarginRepayController::viewWillAppear(animated);
  requestAvailableAmount();
}

void WTCashPayMoneyController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  requestAvailableAmount();
}

// Fills in the available and owed amounts. A failed request is ignored silently and leaves the
// figures already shown.
void WTCashPayMoneyController::requestAvailableAmount() {
  // The currency box is created last in loadUIData, so once it exists the two fields written by
  // the reply exist too.
  if (!currencyField_) return;
  std::weak_ptr<WTCashPayMoneyController> weak = sharedAs<WTCashPayMoneyController>();
  marginModel_->requests().send(
      *this,
      TradeMargin::repayFiguresRequest("5", "", "", "", "", std::to_string(currencyField_->selectedRow())),
      TradeProgress::HiddenOnAnswer,
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<TRDPackageData12124>();
        if (!page || !data) return;
        // A figure missing from the reply blanks its field, so an older value is not left
        // standing.
        page->availableAmountField_->setText(data->availableAmount.value_or(""));
        page->needPayAmountField_->setText(data->needPayAmount.value_or(""));
      },
      [](const std::string&) {});
}

bool WTCashPayMoneyController::checkIsValid() {
  Keyboard::endEditing(*view());
  if (!payAmountField_->text().empty()) return true;
  showCheck("请输入还款金额");
  return false;
}

std::string WTCashPayMoneyController::confirmationText() const {
  return "币种：" + currencyField_->textField()->text() + "\n可用金额：" + availableAmountField_->text() +
         "\n需还款额：" + needPayAmountField_->text() + "\n还款金额：" + payAmountField_->text() + "\n是否交易？";
}

void WTCashPayMoneyController::requestEntrust() {
  // Built before clearView, which empties the amount field; in the other order the request would
  // carry an empty amount.
  const fnd::Value request = TradeMargin::repaymentRequest("5", "", "", "", payAmountField_->text(),
                                                           std::to_string(currencyField_->selectedRow()), "");
  clearView();
  std::weak_ptr<WTCashPayMoneyController> weak = sharedAs<WTCashPayMoneyController>();
  // The figures are asked for again only once the repayment is accepted. After a failure the
  // amount stays cleared and has to be typed again.
  sendRepayment(request, [weak] {
    if (auto page = weak.lock()) page->requestAvailableAmount();
  });
}

void WTCashPayMoneyController::clearView() {
  if (payAmountField_) payAmountField_->setText("");
}

// ---- WTHoldStockPayStockController ----

WTHoldStockPayStockController::~WTHoldStockPayStockController() {
  // Passes the raw pointer because shared_from_this can't be used once destruction has begun.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

void WTHoldStockPayStockController::init() {
  // Tested ahead of the base init, since a repeated call would register the observer twice.
  if (isInitialised()) return;
  WTMarginRepayController::init();
  std::weak_ptr<WTHoldStockPayStockController> weak = sharedAs<WTHoldStockPayStockController>();
  // With a null object the observer hears changes from every text field in the app, which is why
  // stopEditing compares the sender first.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), wmr::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->stopEditing(n);
                                                       });
}

void WTHoldStockPayStockController::loadUIData() {
  WTMarginRepayController::loadUIData();
  if (title().empty()) setTitle(kTitle);
  const double w = ui::Screen::main().bounds().width();
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(ui::makeLabel({15, 40, 70, 30}, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, "股东账号"));
  view()->addSubview(ui::makeLabel({15, 75, 70, 30}, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, "证券代码"));
  // Not made with row(), because this line also carries the stock name: the field ends at x 200
  // and the name label starts at 210.
  stockCodeField_ = WTUIUtil::createTextFieldKeyboardType({90, 75, 110, 30}, ui::KeyboardType::NumberPad);
  stockCodeField_->setIdentifier("RepayCode");
  wmr::border(*stockCodeField_);
  view()->addSubview(stockCodeField_);
  stockNameField_ = ui::makeLabel({210, 75, w - 225, 30}, gfx::Font::systemFont(14), WTUIUtil::kFieldTextColor, "");
  stockNameField_->setIdentifier("RepayName");
  view()->addSubview(stockNameField_);
  availableAmountField_ = row(110, "最大可还", w - 160, ui::KeyboardType::NumberPad, false, "RepayAvailable");
  needPayAmountField_ = row(145, "需还券量", w - 105, ui::KeyboardType::NumberPad, false, "RepayOwed");
  payAmountField_ = row(180, "还券券量", w - 105, ui::KeyboardType::Default, true, "RepayAmount");
  addButtons(110, 265, true);
  accountField_ = ComboxView::create({90, 40, w - 105, 30});
  // Rows of this list are later passed to getShareholderByIndex, so both must keep the same order.
  accountField_->setListData(WTDataHelper::getShareHolderAccountList());
  accountField_->setIdentifier("RepayAccount");
  view()->addSubview(accountField_);
}

// Passing false keeps the code the user is still typing and clears only what depended on it.
void WTHoldStockPayStockController::clearView(bool clearCode) {
  if (!stockCodeField_) return;
  if (clearCode) stockCodeField_->setText("");
  stockNameField_->setText("");
  availableAmountField_->setText("");
  needPayAmountField_->setText("");
  payAmountField_->setText("");
}

// Reacts to each change of the code field. While "12345" is being typed, the name, figures and
// amount are blanked; adding "6" completes the code, closes the keyboard and requests the quote.
void WTHoldStockPayStockController::stopEditing(const fnd::Notification& notification) {
  if (!stockCodeField_ || notification.object.get() != stockCodeField_.get()) return;
  const std::string code = stockCodeField_->text();
  const size_t length = fnd::text::utf16Length(code);
  // isEditing has to be read before endEditing below, which would make it false.
  if (length < 6 || !stockCodeField_->isEditing()) {
    clearView(false);
    return;
  }
  Keyboard::endEditing(*view());
  if (length > 6) {
    stockCodeField_->setText(fnd::text::utf16Substring(code, 0, 6));
    return;
  }
  requestMarket();
}

void WTHoldStockPayStockController::requestMarket() {
  if (!stockCodeField_ || fnd::text::utf16Length(stockCodeField_->text()) != 6) return;
  std::weak_ptr<WTHoldStockPayStockController> weak = sharedAs<WTHoldStockPayStockController>();
  // The quote shows the progress display until it is answered; a failed quote leaves the form.
  marginModel_->requests().sendFor<TRDPackageData11102>(
      *this, TradeMargin::quoteRequest(stockCodeField_->text()), TradeProgress::Shown,
      [weak](const std::shared_ptr<TRDPackageData11102>& quote) {
        if (auto page = weak.lock()) page->initPriceData(*quote);
      },
      [](const std::string&) {});
}

// Continues the chain from quote to figures. The account type and the account row must both be set
// before requestAvailableAmount, which returns early on an empty type and reads the selected row.
void WTHoldStockPayStockController::initPriceData(const TRDPackageData11102& quote) {
  stockNameField_->setText(quote.stockName.value_or(""));
  accountType_ = quote.accountType.value_or("");
  // A market without an account of its own leaves the box on the account it shows.
  accountField_->setSelectedRow(WTDataHelper::getMatchedRowByAccountType(accountType_));
  requestAvailableAmount();
}

void WTHoldStockPayStockController::requestAvailableAmount() {
  // Waits until an account is shown, a quote has supplied the account type and the code has six
  // characters.
  if (!accountField_ || accountField_->textField()->text().empty() || accountType_.empty() ||
      fnd::text::utf16Length(stockCodeField_->text()) != 6)
    return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField_->selectedRow());
  std::weak_ptr<WTHoldStockPayStockController> weak = sharedAs<WTHoldStockPayStockController>();
  marginModel_->requests().send(
      *this,
      TradeMargin::repayFiguresRequest("6", accountType_, holder ? holder->shareholderAccount : "",
                                       stockCodeField_->text(), "0", "0"),
      TradeProgress::None,
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<TRDPackageData12124>();
        if (!page || !data) return;
        page->availableAmountField_->setText(data->availableAmount.value_or(""));
        page->needPayAmountField_->setText(data->needPayAmount.value_or(""));
      },
      [](const std::string&) {});
}

// Reports only the first problem found, so the order of the tests matters: a five character code
// with no quantity asks for the quantity first, and the code's length is mentioned on the next
// try.
bool WTHoldStockPayStockController::checkIsValid() {
  Keyboard::endEditing(*view());
  const char* problem = nullptr;
  if (accountField_->textField()->text().empty()) problem = "无股东账号信息，不能下单";
  else if (stockCodeField_->text().empty()) problem = "请输入股票代码";
  else if (payAmountField_->text().empty()) problem = "请输入还券数量";
  else if (fnd::text::utf16Length(stockCodeField_->text()) != 6) problem = "股票代码必须为完整6位";
  if (!problem) return true;
  showCheck(problem);
  return false;
}

std::string WTHoldStockPayStockController::confirmationText() const {
  auto holder = WTDataHelper::getShareholderByIndex(accountField_->selectedRow());
  return "股东账号：" + (holder ? holder->shareholderAccount : std::string()) + "\n股票名称：" +
         stockNameField_->text() + "\n最大可还：" + availableAmountField_->text() + "\n需还券量：" +
         needPayAmountField_->text() + "\n还券券量：" + payAmountField_->text() + "\n是否交易？";
}

void WTHoldStockPayStockController::requestEntrust() {
  auto holder = WTDataHelper::getShareholderByIndex(accountField_->selectedRow());
  // The quantity travels in the last argument and the money amount stays empty, the reverse of the
  // cash form. The request is built before clearView(true) wipes the code and quantity.
  const fnd::Value request =
      TradeMargin::repaymentRequest("6", holder ? holder->accountType : "", holder ? holder->shareholderAccount : "",
                                    stockCodeField_->text(), "", "0", payAmountField_->text());
  clearView(true);
  // No refresh follows, because with the code cleared requestAvailableAmount would return at once.
  sendRepayment(request, nullptr);
}

// The second type argument names the parent class, and the shared base is registered ahead of the
// two forms that derive from it.
void registerMarginRepayPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTMarginRepayController, WTCommonQuickJumpViewController>(registry);
  registerPageClass<WTCashPayMoneyController, WTMarginRepayController>(registry);
  registerPageClass<WTHoldStockPayStockController, WTMarginRepayController>(registry);
}

}  // namespace yrk
