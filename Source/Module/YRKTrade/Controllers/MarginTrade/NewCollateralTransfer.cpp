/*
 * Builds the form that moves collateral between a credit and an ordinary account, and the menu
 * that leads to it. A typed code sets off a chain: stopEditing asks for a quote, the quote sets
 * the name and both account rows, and requestAmount then fills in the quantity that may be moved.
 * The confirm button checks the form and asks the user, and the answer reaches requestTransfer,
 * which builds the request afresh and sends it. Rows kept in selectrow_ and selectRowCommonUser_
 * link these steps. Appearing resets the form and disappearing empties it, so nothing typed
 * survives a visit to another page.
 */
#include "NewCollateralTransfer.h"

#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTListBaseController.h"
#include "WTMarginCollateralPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace new_collateral_transfer {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
// The selector rows start at 10, 45 and 80, a pitch of 35, so the block below them starts at 80 +
// 35 = 115.
constexpr double kMoveTop = 115;
// The confirm button starts at 130 inside the block and is 35 high, so it ends at 165 and leaves
// 20 below it.
constexpr double kMoveHeight = 185;
constexpr gfx::Color kLine = gfx::Color::fromRGB(229, 229, 229);

using Form = WTMarginCollateralTransferController;

// A record that is not a dictionary gives an empty string instead of being indexed by tag.
std::string text(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? WTDataHelper::recordText(record[tag]) : std::string();
}

std::shared_ptr<ui::Label> caption(double y, const std::string& title) {
  return ui::makeLabel({15, y, 70, 30}, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, title);
}

// The rule lies 2.5 below a row 30 high: for y = 10 it runs from 42.5 to 43, just above the next
// row at 45.
std::shared_ptr<ui::View> line(double y, double width) {
  auto v = std::make_shared<ui::View>(gfx::Rect{0, y + 32.5, width, 0.5});
  v->setBackgroundColor(kLine);
  return v;
}

}  // namespace new_collateral_transfer

namespace nct = new_collateral_transfer;
namespace HUD = UIViewController_HUD;
namespace Keyboard = UIViewController_KeyboardButton;

// ---- NewCollateralTransfer ----

NewCollateralTransfer::~NewCollateralTransfer() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // The alerts are shared and can outlive the page, so their delegate is cleared here; a later tap
  // must not call back into a destroyed form.
  for (const auto& alert : {confirmAlert_, successAlert_, checkAlert_})
    if (alert) alert->setDelegate(nullptr);
}

void NewCollateralTransfer::init() {
  // A repeated call stops here, before it could replace marginModel_.
  if (isInitialised()) return;
  WTViewBaseController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

// Before loadUIData has made the selector this is false, so the form counts as a transfer out.
bool NewCollateralTransfer::transferIn() const { return directionField_ && directionField_->selectedRow() == 1; }

void NewCollateralTransfer::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  auto self = sharedAs<NewCollateralTransfer>();
  // The page owns the button and the button owns its handler, so a strong capture would form a
  // cycle and keep the page alive for good.
  std::weak_ptr<NewCollateralTransfer> weak = self;
  view()->setBackgroundColor(gfx::Color::white());
  defaultView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, screen.height()});
  defaultView_->setBackgroundColor(gfx::Color::white());
  defaultView_->setContentSize({w, screen.height() + 100});
  defaultView_->setIdentifier("CollateralForm");
  view()->addSubview(defaultView_);

  // Adds the caption and the rule but returns the box unattached. The boxes join the view last, so
  // that an open list is drawn over the rows added in between.
  auto selector = [&](double y, const char* title, const char* identifier) {
    defaultView_->addSubview(nct::caption(y, title));
    defaultView_->addSubview(nct::line(y, w));
    auto box = ComboxView::create({90, y, w - 105, 30});
    box->textField()->setPlaceholder("请选择");
    box->setIdentifier(identifier);
    box->setDelegate(self);
    return box;
  };
  directionField_ = selector(10, "划转方向", "CollateralDirection");
  marginAccountField_ = selector(45, "信用股东", "CollateralCreditAccount");
  accountField_ = selector(80, "普通股东", "CollateralOrdinaryAccount");
  // The selector has just added its caption and then its rule, so the second subview from the end
  // is the caption of "普通股东". Adding any subview between that call and this line would pick the
  // wrong one, and the cast is unchecked.
  accountLb_ = std::static_pointer_cast<ui::Label>(defaultView_->subviews()[defaultView_->subviews().size() - 2]);

  moveView_ = std::make_shared<ui::View>(gfx::Rect{0, nct::kMoveTop, w, nct::kMoveHeight});
  moveView_->setIdentifier("CollateralMoveView");
  defaultView_->addSubview(moveView_);
  moveView_->addSubview(nct::caption(0, "代    码"));
  moveView_->addSubview(nct::line(0, w));
  codeTextField_ = WTUIUtil::createTextFieldKeyboardType({90, 0, 110, 30}, ui::KeyboardType::NumberPad);
  // Tapping the field again keeps the code, so a single digit can be corrected without typing all
  // six.
  codeTextField_->setClearsOnBeginEditing(false);
  codeTextField_->setIdentifier("CollateralCode");
  codeTextField_->setDelegate(self);
  moveView_->addSubview(codeTextField_);
  nameLabel_ = ui::makeLabel({205, 0, w - 220, 30}, gfx::Font::systemFont(14), WTUIUtil::kFieldTextColor, "",
                             gfx::TextAlignment::Right);
  nameLabel_->setIdentifier("CollateralName");
  moveView_->addSubview(nameLabel_);

  availableLb_ = nct::caption(35, nct::Form::directionOf(false).availableCaption);
  moveView_->addSubview(availableLb_);
  moveView_->addSubview(nct::line(35, w));
  availabelField_ = WTUIUtil::createTextFieldKeyboardType({90, 35, w - 105, 30}, ui::KeyboardType::NumberPad);
  // Display only: requestAmount writes the quantity here, and the user cannot edit it.
  availabelField_->setEnabled(false);
  availabelField_->setIdentifier("CollateralAvailable");
  moveView_->addSubview(availabelField_);

  moveView_->addSubview(nct::caption(70, "数    量"));
  moveView_->addSubview(nct::line(70, w));
  amountTextField_ = WTUIUtil::createTextFieldKeyboardType({90, 70, w - 105, 30}, ui::KeyboardType::NumberPad);
  amountTextField_->setIdentifier("CollateralAmount");
  amountTextField_->setDelegate(self);
  moveView_->addSubview(amountTextField_);

  confirmButton_ = WTListPages::purchaseButton({15, 130, w - 30, 35}, "确 定");
  confirmButton_->setIdentifier("CollateralConfirm");
  confirmButton_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(c));
  }, ui::ControlEvents::TouchUpInside);
  moveView_->addSubview(confirmButton_);

  // The selectors open over the rows under them, the upper over the lower.
  defaultView_->addSubview(accountField_);
  defaultView_->addSubview(marginAccountField_);
  defaultView_->addSubview(directionField_);
  Keyboard::addCloseButtonForTextFields(*this, {codeTextField_, amountTextField_});
}

// Uses the same test as transferIn, row 1 for in and any other row for out, but takes the row as
// an argument so that the selector's callback can pass the one just picked.
void NewCollateralTransfer::showDirection(int32_t row) {
  availableLb_->setText(nct::Form::directionOf(row == 1).availableCaption);
}

void NewCollateralTransfer::viewWillAppear(bool animated) {
  // observing_ pairs this registration with the removal in viewDidDisappear. A page can be told
  // twice that it will appear without having disappeared, for example after a cancelled back
  // swipe, and a second observer would handle each edit twice.
  if (!observing_ && codeTextField_) {
    std::weak_ptr<NewCollateralTransfer> weak = sharedAs<NewCollateralTransfer>();
    fnd::NotificationCenter::defaultCenter().addObserver(
        shared_from_this(), nct::kTextDidChange, codeTextField_, [weak](const fnd::Notification& n) {
          if (auto page = weak.lock()) page->stopEditing(n);
        });
    observing_ = true;
  }
  WTViewBaseController::viewWillAppear(animated);
  // Without a built form there is nothing to reset, and the lines below would dereference null
  // fields.
  if (!directionField_) return;
  const double w = ui::Screen::main().bounds().width();
  moveView_->setFrame({0, nct::kMoveTop, w, nct::kMoveHeight});
  accountLb_->setHidden(false);
  accountField_->setHidden(false);
  // Also discards a -1 that the last quote may have left.
  selectrow_ = 0;
  selectRowCommonUser_ = 0;
  accountArray_.clear();
  directionField_->setListData({kOutText, kInText});
  // Set directly, so that the caption fits row 0 even when the last visit ended on the other
  // direction.
  showDirection(0);

  const std::vector<std::string> credit = WTDataHelper::getShareHolderAccountList();
  if (!credit.empty()) {
    marginAccountField_->setListData(credit);
    const fnd::Value ordinary = WTMarginCollateral::ordinaryRecords();
    if (ordinary.isArray() && ordinary.count() > 0) {
      // Each record gives one entry, even an empty one, so row n of the selector stays record n.
      for (const fnd::Value& r : ordinary.items()) accountArray_.push_back(nct::text(r, "1019"));
      accountField_->setListData(accountArray_);
    } else {
      // This is the usual case for a broker without a separate ordinary login: accountArray_ stays
      // empty and no ordinary account is offered.
      accountField_->setListData({});
    }
  }
  codeTextField_->setAlpha(1);
  codeTextField_->setEnabled(true);
}

void NewCollateralTransfer::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  // The login page is taken out once this page is on screen, so that going back leads to the menu
  // and not to a login already made.
  WTMarginCollateral::removePages(*this, {"CollateralTransferLogin"});
}

void NewCollateralTransfer::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  if (view()) Keyboard::endEditing(*view());
  HUD::hideHudDefault(*this);
}

// Also runs when another page is pushed over the form. sending_ is left as it is on purpose of the
// one-transfer rule: a transfer still out goes on blocking the next one when the form returns.
void NewCollateralTransfer::viewDidDisappear(bool animated) {
  if (observing_) {
    // The observer goes before setClear, so that emptying the code field cannot reach stopEditing.
    fnd::NotificationCenter::defaultCenter().removeObserver(this, nct::kTextDidChange);
    observing_ = false;
  }
  WTViewBaseController::viewDidDisappear(animated);
  selectrow_ = 0;
  selectRowCommonUser_ = 0;
  setClear();
  if (directionField_) directionField_->textField()->setText("");
  if (defaultView_) defaultView_->setContentOffset({0, 0});
}

void NewCollateralTransfer::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  auto visible = WTViewBaseController::visibleTradePage();
  // A form lower in the stack must not push a login page over whatever the user is looking at.
  if (!visible || visible.get() != this) return;
  // The re-login dropped the ordinary account's records: the form asks for them again, where
  // the broker wants the ordinary account proven at all.
  if (WTMarginCollateral::ordinaryProven()) return;
  if (auto nav = navigationController()) nav->pushViewController(WTMenuBases::page("CollateralTransferLogin"), true);
}

void NewCollateralTransfer::stopEditing(const fnd::Notification& notification) {
  // Edits of the code arrive here, and a quote is asked only when takeTypedCode accepts the text.
  if (view() && takeTypedCode(notification, *view())) requestQuote();
}

void NewCollateralTransfer::requestQuote() {
  std::weak_ptr<NewCollateralTransfer> weak = sharedAs<NewCollateralTransfer>();
  // The code is fixed at the time of asking. If 600100 is asked and the last digit is then
  // deleted, the answer finds 60010 in the field and is dropped.
  const std::string code = codeTextField_->text();
  marginModel_->entrust().requestQuote(*this, code, [weak, code](const std::shared_ptr<TRDPackageData11102>& q) {
    auto page = weak.lock();
    // A quote for a code the form no longer shows is dropped: it would name another security and
    // choose its market's accounts.
    if (!page || !q || page->codeTextField_->text() != code) return;
    page->nameLabel_->setText(q->stockName.value_or(""));
    // -1 when no credit account serves the security's market: the transfer then refuses to go.
    const int32_t row = WTDataHelper::getMatchedRowByAccountType(q->accountType.value_or(""));
    // The row is stored even when it is -1, while the selector goes on showing its former row.
    // transferRequest reads this stored value, so the refusal does not depend on what the selector
    // shows.
    page->selectrow_ = row;
    if (row >= 0) page->marginAccountField_->setSelectedRow(row);
    if (!page->accountArray_.empty()) {
      // The ordinary account takes the same row as the credit one. The list may be shorter: row 1
      // with a single ordinary account is out of range, which transferRequest checks before
      // sending.
      page->selectRowCommonUser_ = row;
      if (row >= 0) page->accountField_->setSelectedRow(row);
    }
    // Must come after the rows are set, because the request reads the selected credit row and the
    // text of the ordinary selector.
    page->requestAmount();
  });
}

void NewCollateralTransfer::requestAmount() {
  if (fnd::text::utf16Length(codeTextField_->text()) < 6) return;
  const bool in = transferIn();
  std::string creditHolder;
  // Only a transfer out is asked by credit shareholder account. Without one no request goes out,
  // and the quantity field keeps its text; for a transfer in creditHolder stays empty.
  if (!in) {
    auto holder = WTDataHelper::getShareholderByIndex(marginAccountField_->selectedRow());
    if (!holder || holder->shareholderAccount.empty()) return;
    creditHolder = holder->shareholderAccount;
  }
  const fnd::Value request = TradeMargin::collateralAvailableRequest(
      in, creditHolder, WTMarginCollateral::ordinaryRecords(), accountField_->textField()->text(), codeTextField_->text());
  std::weak_ptr<NewCollateralTransfer> weak = sharedAs<NewCollateralTransfer>();
  // Direction and code are both kept for the comparison below. After a change of direction the
  // same code may be typed again, so the code alone would not tell a late "可转出" answer from a
  // "可转入" one.
  const std::string code = codeTextField_->text();
  marginModel_->requests().requestRows(
      *this, request, TradeProgress::None,
      [weak, in, code](const TradeRows& rows) {
        auto page = weak.lock();
        // An answer for a direction or code the form no longer shows is dropped.
        if (!page || page->transferIn() != in || page->codeTextField_->text() != code) return;
        page->availabelField_->setText(TradeMargin::firstAvailable(rows.records));
      },
      {});
}

void NewCollateralTransfer::comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t row) {
  if (&box == directionField_.get()) {
    // The name and quantities belong to the old direction, so they are emptied along with the
    // code, which has to be typed and quoted again.
    setClear();
    showDirection(row);
  } else if (&box == marginAccountField_.get()) {
    // A row picked by hand replaces the one from the quote until the next quote sets it again.
    selectrow_ = row;
  } else if (&box == accountField_.get()) {
    selectRowCommonUser_ = row;
  }
}

// Serves both the code and the quantity field. One character outside the allowed set refuses the
// whole insertion, so a paste is never taken in part; a deletion brings an empty text and passes.
bool NewCollateralTransfer::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                                                    const std::string& text) {
  const std::string allowed = nct::Form::kAllowedCharacters;
  for (char c : text)
    if (allowed.find(c) == std::string::npos) return false;
  return true;
}

bool NewCollateralTransfer::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  if (defaultView_) defaultView_->setContentOffset({0, 0});
  return true;
}

// The alert gets no delegate because closing it needs no action. A check shown earlier is let go
// first.
void NewCollateralTransfer::showCheck(const std::string& text) {
  if (checkAlert_) checkAlert_->setDelegate(nullptr);
  checkAlert_ = showDialog(nullptr, TradeRequestHelper::kAlertTitle, text, kCheckTag, "返回");
}

// Reads the fields as they stand, so it has to run before setClear. A transfer out of 200 shares
// of 600100 shows "股票代码：600100" and "转出数量：200".
std::string NewCollateralTransfer::confirmationText() const {
  const auto& d = nct::Form::directionOf(transferIn());
  return std::string("划转类型：") + directionField_->textField()->text() + "\n" + "股票名称：" + nameLabel_->text() +
         "\n" + "股票代码：" + codeTextField_->text() + "\n" + d.amountCaption + amountTextField_->text() + "\n" +
         "   是否交易？" + "\n";
}

// Called twice for one transfer: iconAction uses it as a check and drops the result, and
// requestTransfer builds the request that is sent. It changes nothing on the page, so calling it
// again is harmless.
fnd::Value NewCollateralTransfer::transferRequest(std::string* reason) const {
  const std::vector<std::string> types = WTDataHelper::getShareHolderAccountTypeList();
  const std::vector<std::string> holders = WTDataHelper::getShareHolderAccount();
  // Type and holder come from two lists read by the same row, so the row must fit both. A -1 from
  // the quote ends here, and so does row 1 when there is one account, since 1 >= 1.
  if (selectrow_ < 0 || static_cast<size_t>(selectrow_) >= holders.size() ||
      static_cast<size_t>(selectrow_) >= types.size()) {
    if (reason) *reason = nct::Form::kNoCreditAccountText;
    return fnd::Value();
  }
  const std::string ordinaryHolder = accountField_->textField()->text();
  // With the separate login the ordinary side is named; a row the list lacks would name nobody.
  if (WTMarginCollateral::needsOrdinaryLogin() &&
      (selectRowCommonUser_ < 0 || static_cast<size_t>(selectRowCommonUser_) >= accountArray_.size() ||
       ordinaryHolder.empty())) {
    if (reason) *reason = nct::Form::kNoOrdinaryAccountText;
    return fnd::Value();
  }
  const fnd::Value ordinary = WTMarginCollateral::ordinaryRecords();
  // The code comes from the first ordinary record, whichever ordinary account is selected, and is
  // empty when there are no records.
  const std::string systemCode = ordinary.isArray() && ordinary.count() > 0 ? nct::text(ordinary[0], "1715") : "";
  return TradeMargin::transferRequest(transferIn(), types[static_cast<size_t>(selectrow_)],
                                      holders[static_cast<size_t>(selectrow_)], codeTextField_->text(),
                                      amountTextField_->text(), ordinaryHolder, systemCode);
}

void NewCollateralTransfer::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  codeTextField_->resignFirstResponder();
  amountTextField_->resignFirstResponder();
  const char* problem = nullptr;
  // The first failing check wins: "60010" with an empty quantity reports the quantity, and the
  // length is reported only once a quantity is there.
  if (codeTextField_->text().empty()) problem = nct::Form::kEmptyCodeText;
  else if (amountTextField_->text().empty()) problem = nct::Form::directionOf(transferIn()).emptyAmountText;
  else if (fnd::text::utf16Length(codeTextField_->text()) != 6) problem = nct::Form::kShortCodeText;
  if (problem) return showCheck(problem);
  std::string reason;
  // Account problems are found before the user is asked to confirm, and reason holds the text to
  // show.
  if (transferRequest(&reason).isNil()) return showCheck(reason);
  // An earlier confirmation loses its delegate, so only the newest one can start a transfer.
  if (confirmAlert_) confirmAlert_->setDelegate(nullptr);
  confirmAlert_ = showDialog(this, nct::Form::kConfirmTitle, confirmationText(), kConfirmTag, "返回", {"确定"});
}

void NewCollateralTransfer::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag) {
    // Index 0 is "返回", which just closes the alert; "确定" is the first button after it.
    if (index == 1) requestTransfer();
  } else if (alert.tag() == kSuccessTag) {
    if (auto nav = navigationController()) nav->popViewController(true);
  }
}

void NewCollateralTransfer::requestTransfer() {
  // One transfer at a time: a confirmation tapped again while one is out sends nothing.
  if (sending_) return;
  std::string reason;
  // Built from the fields, so it must come before setClear; the other way round the code and
  // quantity would be empty. The accounts are checked again because the form may have changed
  // since the confirmation opened.
  const fnd::Value request = transferRequest(&reason);
  if (request.isNil()) return showCheck(reason);
  setClear();
  // Set before the request goes out and released in both handlers. A path that missed the release
  // would block further transfers from this page.
  sending_ = true;
  std::weak_ptr<NewCollateralTransfer> weak = sharedAs<NewCollateralTransfer>();
  // Sent once: a transfer is never held back for a reconnect nor repeated.
  marginModel_->requests().sendFor<TRDSimplyResult>(
      *this, request, TradeProgress::Shown,
      [weak](const std::shared_ptr<TRDSimplyResult>& reply) {
        auto page = weak.lock();
        if (!page) return;
        // Released before the message is looked at, so that a reply without one still frees the
        // form.
        page->sending_ = false;
        // Without a message no alert opens, so the page is not popped and stays with its emptied
        // fields.
        if (!reply->resultMessage()) return;
        if (page->successAlert_) page->successAlert_->setDelegate(nullptr);
        page->successAlert_ = page->showDialog(page.get(), TradeRequestHelper::kAlertTitle, *reply->resultMessage(),
                                               kSuccessTag, TradeRequestHelper::kAlertOkTitle);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->sending_ = false;
        // A refusal is shown as received. A lost answer does not tell whether the transfer was
        // made, so its text is reworded and names the list where the user can look.
        page->showAlertMessage(WTEntrustPages::isLostAnswer(text)
                                   ? WTEntrustPages::unknownOutcomeText(text, nct::Form::kCancelListName)
                                   : text);
      });
}

// ---- WTCollateralMenuController ----

const std::vector<WTCollateralMenuController::Row>& WTCollateralMenuController::rows() {
  // Built on the first call and kept, so the returned reference stays valid. An empty className
  // marks the row whose page depends on the login state.
  static const std::vector<Row> table = {
      {"担保品划转", "", 0},
      {"担保品划转撤单", "WTMarginStockListController", 1117},
  };
  return table;
}

std::string WTCollateralMenuController::transferPage() {
  // Worked out at each call, since an ordinary login or a log-out changes the answer while the
  // menu stays open.
  return WTMarginCollateral::transferEntryPage(std::string(NewCollateralTransfer::staticClassName()));
}

void WTCollateralMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle(kTitle);
  std::vector<std::string> titles;
  for (const auto& r : rows()) titles.push_back(r.title);
  // The titles must be in place before reloadData makes the table read them.
  setMenuData(titles);
  menuTableView()->reloadData();
}

void WTCollateralMenuController::didClickMenuAtRow(int32_t row) {
  // The row is matched by its title, not by its index in the table; a title that matches no entry
  // opens nothing.
  const std::string title = titleAt(row);
  for (const auto& r : rows()) {
    if (title != r.title) continue;
    // Tests for an empty C string by its first character. The other row goes on to pass its
    // listType, 1117, to the page it opens.
    if (*r.className == 0) return pushPage(WTMenuBases::page(transferPage()));
    return pushPage(WTMenuBases::page(r.className, fnd::Value::dictionary({{"listType", r.listType}})));
  }
}

// The menu opens pages by class name, so both classes are registered here, each with its base
// class.
void registerNewCollateralPages(fnd::ClassRegistry& registry) {
  registerPageClass<NewCollateralTransfer, WTViewBaseController>(registry);
  registerPageClass<WTCollateralMenuController, WTSubMenuController>(registry);
}

}  // namespace yrk
