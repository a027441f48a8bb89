/*
 * Runs the form that changes how a held plan pays its dividend, from code entry to the submitted
 * request. A product code arrives by typing, through the text-change notification and stopEditing,
 * or by picking a holding in the grid; both paths end in requestProductInfo, which fills the
 * read-only rows and companyCode_ when the answer comes. Confirming leads through alerts that
 * clickedButtonAtIndex tells apart by pointer. cutting_ is raised around the page's own writes to
 * the code field so that they are not taken for typing. The model callbacks hold the page weakly,
 * so an answer that outlives it is dropped.
 */
#include "CollectionPlanDividend.h"

#include "CollectionPlanTransfer.h"
#include "Foundation/Text.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIViewController+KeyboardButton.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"

namespace yrk {

namespace collection_plan_dividend {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(64, 74, 125);
constexpr gfx::Color kBorderColor = gfx::Color::fromRGB(204, 204, 204);
constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);

// Counts UTF-16 units, the same unit utf16Substring cuts by, so the six-character test and the cut
// agree. A Chinese character of three UTF-8 bytes counts as 1 here but as 3 in size().
size_t length(const std::string& text) { return fnd::text::utf16Length(text); }

}  // namespace collection_plan_dividend

namespace cpd = collection_plan_dividend;

// The order matters: the index of a text becomes selectrow_, which dividendType turns into the
// code sent. Swapping the texts without changing that mapping would send the opposite mode.
const std::vector<std::string>& WTCollectionPlanDividend::modes() {
  static const std::vector<std::string> m = {"现金分红", "份额分红"};
  return m;
}

// The code runs opposite to the row number: row 0 gives "1" and row 1 gives "0". Any row other
// than 1 falls to "1".
std::string WTCollectionPlanDividend::dividendType(int64_t row) { return row == 1 ? "0" : "1"; }

// alertMsg_ and okmsg_ were given this page as a plain pointer, so it is withdrawn here; an alert
// still held elsewhere could otherwise call a destroyed page. Each alert is null until it is first
// shown, hence the check.
WTCollectionPlanDividend::~WTCollectionPlanDividend() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  for (const auto& alert : {alertMsg_, okmsg_, validation_})
    if (alert) alert->setDelegate(nullptr);
}

void WTCollectionPlanDividend::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  planModel_ = std::make_shared<TradeCollectionPlanModel>();
}

void WTCollectionPlanDividend::loadUIData() {
  WTViewBaseController::loadUIData();
  // The requests below use planModel_ without a null check, so it has to exist before the view can
  // ask for data.
  if (!planModel_) planModel_ = std::make_shared<TradeCollectionPlanModel>();
  setTitle(kTitle);
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  auto self = sharedAs<WTCollectionPlanDividend>();
  std::weak_ptr<WTCollectionPlanDividend> weak = self;

  container_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H});
  container_->setBackgroundColor(gfx::Color::white());
  findView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H - 174});
  findView_->setIdentifier("PlanDividendForm");
  // The null object means edits of every text field are delivered, and stopEditing narrows them to
  // tx0_. The weak capture keeps this registration from holding the page alive.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), cpd::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->stopEditing(n);
                                                       });

  auto caption = [&](double y, const char* title) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{15, y, 80, 30});
    label->setText(title);
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(cpd::kLabelColor);
    label->setBackgroundColor(gfx::Color::clear());
    label->setAdjustsFontSizeToFitWidth(true);
    findView_->addSubview(label);
  };
  // Only an editable row gets the delegate, so the character filter and the return key handling
  // apply to the code field alone. The other rows are disabled and change only through code.
  auto row = [&](double y, const char* title, const char* id, bool editable) {
    caption(y, title);
    auto field = WTUIUtil::createTextFieldKeyboardType(
        {100, y, W - 120, 30}, editable ? ui::KeyboardType::NumbersAndPunctuation : ui::KeyboardType::Default);
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->layer()->setBorderWidth(0.7);
    field->layer()->setBorderColor(cpd::kBorderColor);
    field->layer()->setCornerRadius(0);
    field->setTextColor(cpd::kTextColor);
    field->setEnabled(editable);
    field->setIdentifier(id);
    if (editable) {
      field->setDelegate(self);
    }
    findView_->addSubview(field);
    return field;
  };
  tx0_ = row(10, "产品代码", "PlanDividendCode", true);
  tx1_ = row(50, "产品名称", "PlanDividendName", false);
  tx4_ = row(90, "产品净值", "PlanDividendNetValue", false);
  tx5_ = row(130, "当前盈亏", "PlanDividendProfit", false);
  tx6_ = row(170, "持仓份额", "PlanDividendShares", false);
  tx7_ = row(210, "当前市值", "PlanDividendMarketValue", false);
  caption(250, "分红方式");
  tx2_ = EntrustDropDownList::create({100, 250, W - 120, 30});
  tx2_->textField()->setPlaceholder("请选择");
  tx2_->textField()->setTextColor(cpd::kTextColor);
  tx2_->layer()->setBorderWidth(0.7);
  tx2_->layer()->setBorderColor(cpd::kBorderColor);
  tx2_->setLineColor(cpd::kBorderColor);
  tx2_->setIdentifier("PlanDividendMode");
  tx2_->setList(modes());
  tx2_->setDelegate(self);

  // One handler serves both buttons; iconAction separates them by tag, so the tags set below must
  // stay in step with it.
  auto action = [weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  };
  confirmBtn_ = WTUIUtil::createButtonText({15, 290, 135, 30}, "确认");
  confirmBtn_->setTag(0);
  confirmBtn_->setIdentifier("PlanDividendConfirm");
  confirmBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  findView_->addSubview(confirmBtn_);
  resetBtn_ = WTUIUtil::createBoardButton({W - 150, 290, 135, 30}, "重置");
  resetBtn_->setTag(1);
  resetBtn_->setIdentifier("PlanDividendReset");
  resetBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  findView_->addSubview(resetBtn_);
  // The pick list goes last so that its open list lies over the buttons.
  findView_->addSubview(tx2_);

  gfx::Rect gridFrame;
  // The form's rows and buttons need 330 points. With H = 480 only 306 are visible, so the form
  // scrolls and the grid is a strip from y 306 to 416. With H = 667 there are 493, so the grid
  // starts at 330 and is 293 high less the status bar.
  if (H - 174 < 330) {
    findView_->setContentSize({W, H});
    gridFrame = {0, H - 174, W, 110};
  } else {
    gridFrame = {0, 330, W, H - 330 - 44 - WTMenuBases::statusBarHeight()};
  }
  stockGridView_ = WTGridView::initWithFrame(gridFrame, "12855");
  stockGridView_->setDelegate(self);
  container_->addSubview(findView_);
  container_->addSubview(stockGridView_);
  container_->bringSubviewToFront(findView_.get());
  findViewDict_.set(fnd::Value("Default"), fnd::Value(container_));
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(container_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *findView_);
}

void WTCollectionPlanDividend::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  cutting_ = true;
  tx0_->setText("");
  tx1_->setText("");
  cutting_ = false;
  // The shown text, the list's row and selectrow_ are reset together: the confirmation prints the
  // text while the request is built from selectrow_, so letting them differ would confirm one mode
  // and send the other.
  tx2_->setList(modes());
  tx2_->textField()->setText(modes()[0]);
  tx2_->setCurrentRow(0);
  selectrow_ = 0;
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTCollectionPlanDividend::viewDidDisappear(bool animated) {
  WTViewBaseController::viewDidDisappear(animated);
  cutting_ = true;
  // An empty code also makes a look-up still under way fail its comparison in requestProductInfo,
  // so a late answer does not refill the page.
  tx0_->setText("");
  tx1_->setText("");
  cutting_ = false;
  tx0_->resignFirstResponder();
}

bool WTCollectionPlanDividend::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                                                     const std::string& replacement) {
  // Uses the transfer page's character rule. Only the inserted piece is judged, not the resulting
  // length, which stopEditing cuts afterwards.
  return CollectionPlanTransfer::isAllowedInput(replacement);
}

bool WTCollectionPlanDividend::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// Reacts to each edit of the code field. A fifth character empties the product rows, a sixth
// starts the look-up, and a pasted "1234567" empties the rows, is cut to "123456" and is then
// looked up.
void WTCollectionPlanDividend::stopEditing(const fnd::Notification& notification) {
  if (cutting_ || !tx0_ || notification.object.get() != tx0_.get()) return;
  const std::string code = tx0_->text();
  const size_t n = cpd::length(code);
  if (n == 0) return;
  if (n != 6) clearView(false);
  // isEditing is read before resignFirstResponder, which ends the editing.
  if (n >= 6 && tx0_->isEditing()) {
    tx0_->resignFirstResponder();
    if (n > 6) {
      cutting_ = true;
      tx0_->setText(fnd::text::utf16Substring(code, 0, 6));
      cutting_ = false;
    }
    requestProductInfo();
  }
}

void WTCollectionPlanDividend::requestProductInfo() {
  const std::string code = tx0_ ? tx0_->text() : std::string();
  if (cpd::length(code) != 6) return;
  // Emptied before asking, so that until the answer arrives the company of an earlier product
  // cannot be sent with this code.
  companyCode_.clear();
  std::weak_ptr<WTCollectionPlanDividend> weak = sharedAs<WTCollectionPlanDividend>();
  planModel_->requestHolding(*this, code, [weak, code](const TradeCollectionPlanModel::PlanHolding& h) {
    auto page = weak.lock();
    // The code was edited (or the form emptied) while the counter answered: the answer is not
    // this code's.
    if (!page || page->tx0_->text() != code) return;
    page->tx1_->setText(h.name);
    page->tx4_->setText(h.netValue);
    page->tx6_->setText(h.shares);
    page->tx7_->setText(h.marketValue);
    // The profit is worked out on the page from the market value, shares and cost price of one and
    // the same answer.
    page->tx5_->setText(CollectionPlanTransfer::profitText(h.marketValue, h.shares, h.costPrice));
    page->companyCode_ = h.companyCode;
  });
}

void WTCollectionPlanDividend::setClear() {
  cutting_ = true;
  tx0_->setText("");
  tx1_->setText("");
  cutting_ = false;
}

// stopEditing passes false because it runs while the user types, and emptying the code would erase
// the input. companyCode_ is left alone here; requestProductInfo resets it.
void WTCollectionPlanDividend::clearView(bool clearCode) {
  cutting_ = true;
  if (clearCode) tx0_->setText("");
  for (const auto& f : {tx1_, tx4_, tx5_, tx6_, tx7_}) f->setText("");
  cutting_ = false;
}

void WTCollectionPlanDividend::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list,
                                                                   const ui::IndexPath& indexPath) {
  if (&list != tx2_.get()) return;
  // This row, not the visible text, decides the type that is sent.
  selectrow_ = indexPath.row;
  if (tx2_->listView()) tx2_->listView()->reloadData();
}

void WTCollectionPlanDividend::iconAction(const ui::Button& button) {
  tx0_->resignFirstResponder();
  tx1_->resignFirstResponder();
  tx2_->textField()->resignFirstResponder();
  if (button.tag() == 1) {
    clearView(true);
    return;
  }
  if (button.tag() != 0) return;
  const std::string code = tx0_->text();
  std::string message;
  // Emptiness is tested first, since an empty code would also fail the length test and get the
  // less fitting message.
  if (code.empty()) message = "  产品代码没有填写！";
  else if (cpd::length(code) != 6) message = "  产品代码必须为完整6位";
  if (!message.empty()) {
    // Has no delegate, so closing this alert triggers nothing and the form keeps its input.
    validation_ = std::make_shared<ui::AlertView>("提示信息", message, nullptr, "返回", std::vector<std::string>{});
    validation_->show();
    return;
  }
  // The destructor detaches only the alert currently stored, so one about to be replaced must let
  // go of the page here.
  if (alertMsg_) alertMsg_->setDelegate(nullptr);
  alertMsg_ = std::make_shared<ui::AlertView>(kConfirmTitle,
                                              "产品代码：" + code + "\n" + "产品名称：" + tx1_->text() + "\n" +
                                                  "分红方式：" + tx2_->textField()->text() + "\n" + "   是否修改？" + "\n",
                                              this, "返回", std::vector<std::string>{"确定"});
  alertMsg_->show();
}

void WTCollectionPlanDividend::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alertMsg_ && &alert == alertMsg_.get()) {
    // Index 0 is the cancel button "返回" and 1 is "确定"; cancelling leaves the form as it was.
    if (index != 1) return;
    // Read before setClear and clearView empty the field; clearing first would send an empty code.
    const std::string code = tx0_->text();
    std::weak_ptr<WTCollectionPlanDividend> weak = sharedAs<WTCollectionPlanDividend>();
    planModel_->setDividend(
        *this, code, companyCode_, dividendType(selectrow_),
        [weak](const std::string& message) {
          auto page = weak.lock();
          if (!page) return;
          if (page->okmsg_) page->okmsg_->setDelegate(nullptr);
          page->okmsg_ = std::make_shared<ui::AlertView>("提示信息", message, page.get(), "返回", std::vector<std::string>{});
          page->okmsg_->show();
        },
        TradeRequestHelper::alertOnFailure());
    setClear();
    clearView(true);
    return;
  }
  // okmsg_ is created only in the answer callback, so the page closes after an answer has been
  // acknowledged, not after a failure.
  if (okmsg_ && &alert == okmsg_.get()) {
    if (auto nav = navigationController()) nav->popViewController(true);
  }
}

// Serves both the first page on appearance and the grid's own requests as its delegate. The total
// is passed with the rows because one page may hold fewer records than exist.
void WTCollectionPlanDividend::requestPageDataNum(int32_t position, int32_t count) {
  std::weak_ptr<WTCollectionPlanDividend> weak = sharedAs<WTCollectionPlanDividend>();
  planModel_->requestHoldings(
      *this, position, count,
      [weak](const TradeRows& rows) {
        if (auto page = weak.lock(); page && page->stockGridView_)
          page->stockGridView_->showRows(rows.records, rows.totalCount);
      },
      nullptr);
}

void WTCollectionPlanDividend::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  if (row < 0 || size_t(row) >= records.count()) return;
  clearView(true);
  cutting_ = true;
  tx0_->setText(TradeCollectionPlanModel::productCode(records[size_t(row)]));
  cutting_ = false;
  // Called directly, because stopEditing looks up only while the field is being edited. If the
  // record's code is not six characters long, nothing is asked and the product rows stay empty.
  requestProductInfo();
}

}  // namespace yrk
