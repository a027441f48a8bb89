/*
 * Builds a form for converting shares of one product into another, above a grid of the account's
 * holdings. A full six-character code typed in either code field, or a tapped grid row, makes the
 * model look the product up, and its answer fills the read-only fields. Confirming runs through
 * two stages: a check of the form with a question to the user, then a send that may be repeated
 * while the counter answers with risk prompts. Text changes arrive by notification and are
 * filtered by field, and the cutting_ flag marks changes the page makes itself so that they start
 * no lookup. Answers hold the page weakly and are dropped once it is gone.
 */
#include "CollectionPlanTransfer.h"

#include <cstdio>
#include <cstdlib>

#include "Foundation/Text.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace collection_plan_transfer {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
constexpr char kAllowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.";
constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(64, 74, 125);
constexpr gfx::Color kBorderColor = gfx::Color::fromRGB(204, 204, 204);
constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);

// Counts UTF-16 units, the same unit utf16Substring cuts by, so the six-character checks and the
// cut to six agree.
size_t length(const std::string& text) { return fnd::text::utf16Length(text); }
std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

}  // namespace collection_plan_transfer

namespace cpt = collection_plan_transfer;

// Tests only the inserted text, byte by byte. A deletion inserts nothing and passes; a character
// outside ASCII fails because none of its UTF-8 bytes is in the list. One refused character
// rejects a whole paste.
bool CollectionPlanTransfer::isAllowedInput(const std::string& inserted) {
  for (char ch : inserted)
    if (std::string_view(cpt::kAllowed).find(ch) == std::string_view::npos) return false;
  return true;
}

// Judges the whole text, not one keystroke. "12", "12." and "12.5" pass; ".5" fails because its
// point is at index 0, and "1.2.3" fails because only the first point is exempt from the digit
// test. Empty text passes, so the field can be cleared.
bool CollectionPlanTransfer::isShareText(const std::string& text) {
  // ^\d*(\d+\.\d*)?$ : digits, or digits, one point and digits.
  const size_t dot = text.find('.');
  for (size_t i = 0; i < text.size(); ++i)
    if (i != dot && (text[i] < '0' || text[i] > '9')) return false;
  return dot == std::string::npos || dot > 0;
}

// Profit is market value minus shares times cost price: "1300", "1000" and "1.25" give 1300 -
// 1250, shown as "50.00"; a market value of "1200" gives "-50.00". Text that is empty or does not
// start with a number counts as 0.
std::string CollectionPlanTransfer::profitText(const std::string& marketValue, const std::string& shares,
                                               const std::string& cost) {
  const float value = std::strtof(marketValue.c_str(), nullptr);
  const float held = std::strtof(shares.c_str(), nullptr);
  const float price = std::strtof(cost.c_str(), nullptr);
  const float profit = value - held * price;
  // The largest finite float prints as 39 digits, a sign and two decimals, so 64 bytes are enough.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0.2f", double(profit));
  return buffer;
}

// The alerts are given this page as a raw pointer and may still be held elsewhere, so their
// delegate is reset before the page goes. A new alert with this page as delegate needs the same
// treatment.
CollectionPlanTransfer::~CollectionPlanTransfer() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  for (const auto& alert : {alertMsg_, okmsg_, validation_})
    if (alert) alert->setDelegate(nullptr);
  for (const auto& alert : notices_) alert->setDelegate(nullptr);
}

void CollectionPlanTransfer::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  planModel_ = std::make_shared<TradeCollectionPlanModel>();
}

void CollectionPlanTransfer::loadUIData() {
  WTViewBaseController::loadUIData();
  // Covers a page whose views load before init has run; the request at the end of this method
  // needs the model.
  if (!planModel_) planModel_ = std::make_shared<TradeCollectionPlanModel>();
  setTitle(kTitle);
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  auto self = sharedAs<CollectionPlanTransfer>();

  findView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H});
  findView_->setIdentifier("TransferOuter");
  formView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H - 174});
  formView_->setIdentifier("TransferForm");

  std::weak_ptr<CollectionPlanTransfer> weak = self;
  auto& centre = fnd::NotificationCenter::defaultCenter();
  // The observer is registered for no particular object, so it hears every text field's changes;
  // the two handlers each pick out their own field. The weak pointer keeps the stored block from
  // holding the page alive.
  centre.addObserver(shared_from_this(), cpt::kTextDidChange, nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) {
      page->stopEditing(n);
      page->stopEditingIn(n);
    }
  });

  // Adds one label and field pair to the form and returns the field. Rows passed as not editable
  // are filled from lookup answers alone. The field numbers do not follow the order on screen:
  // tx2_ stands above tx1_, and tx7_ to tx9_ come before tx3_.
  auto row = [&](double y, const char* title, const char* id, bool editable, ui::KeyboardType keyboard,
                 double width) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{15, y, 80, 30});
    label->setText(title);
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(cpt::kLabelColor);
    label->setBackgroundColor(gfx::Color::clear());
    label->setAdjustsFontSizeToFitWidth(true);
    formView_->addSubview(label);
    auto field = WTUIUtil::createTextFieldKeyboardType({100, y, width, 30}, keyboard);
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->layer()->setBorderWidth(0.7);
    field->layer()->setBorderColor(cpt::kBorderColor);
    field->layer()->setCornerRadius(0);
    field->setTextColor(cpt::kTextColor);
    field->setDelegate(self);
    field->setEnabled(editable);
    field->setIdentifier(id);
    formView_->addSubview(field);
    return field;
  };
  // Fields start at x 100, so this width leaves 20 points on the right: a 375-point screen gives
  // 255, ending at 355.
  const double fw = W - 120;
  const auto numbers = ui::KeyboardType::NumbersAndPunctuation;
  tx0_ = row(10, "转出代码", "TransferOutCode", true, numbers, fw);
  tx2_ = row(50, "转出产品", "TransferOutName", false, ui::KeyboardType::Default, fw);
  tx1_ = row(90, "产品净值", "TransferNetValue", false, ui::KeyboardType::Default, fw);
  tx7_ = row(130, "当前市值", "TransferMarketValue", false, ui::KeyboardType::Default, fw);
  tx8_ = row(170, "当前盈亏", "TransferProfit", false, ui::KeyboardType::Default, fw);
  tx9_ = row(210, "持仓份额", "TransferShares", false, ui::KeyboardType::Default, fw);
  tx3_ = row(250, "转入代码", "TransferInCode", true, numbers, fw);
  tx4_ = row(290, "转入产品", "TransferInName", false, ui::KeyboardType::Default, fw);
  tx6_ = row(330, "转换份额", "TransferAmount", true, ui::KeyboardType::DecimalPad, 200);

  auto action = [weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  };
  confirmBtn_ = WTUIUtil::createButtonText({15, 370, 135, 30}, "确认");
  // iconAction tells the two buttons apart by tag: 0 confirms, 1 resets.
  confirmBtn_->setTag(0);
  confirmBtn_->setIdentifier("TransferConfirm");
  confirmBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  formView_->addSubview(confirmBtn_);
  resetBtn_ = WTUIUtil::createBoardButton({W - 150, 370, 135, 30}, "重置");
  resetBtn_->setTag(1);
  resetBtn_->setIdentifier("TransferReset");
  resetBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  formView_->addSubview(resetBtn_);

  gfx::Rect gridFrame;
  // The last form row ends at y 400. On a screen 568 high the form gets 394, so its content is
  // made taller to scroll, and the grid takes 110 points below it. On one 667 high the grid starts
  // at 410 and takes what the bars leave.
  if (H - 174 < 410) {
    formView_->setContentSize({W, H});
    gridFrame = {0, H - 174, W, 110};
  } else {
    gridFrame = {0, 410, W, H - 410 - 44 - WTMenuBases::statusBarHeight()};
  }
  stockGridView_ = WTGridView::initWithFrame(gridFrame, "12855");
  stockGridView_->setDelegate(self);
  findView_->addSubview(formView_);
  // Added after the form because on tall screens the form's frame reaches below y 410; the grid
  // has to lie on top there to be seen and tapped.
  findView_->addSubview(stockGridView_);
  findViewDict_.set(fnd::Value("Default"), fnd::Value(findView_));
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(findView_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *findView_);
  // Comes last, since the answer is shown in stockGridView_.
  requestPageDataNum(0, WTGridView::kPageSize);
}

// The character list applies to every field that has this page as delegate. For the share amount
// the edit is also carried out on a copy and the result tested, so a second point is refused:
// "12.5" with "." typed at the end would become "12.5.".
bool CollectionPlanTransfer::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                     gfx::TextRange range,
                                                                                     const std::string& replacement) {
  if (!isAllowedInput(replacement)) return false;
  if (&field != tx6_.get()) return true;
  const std::u16string current = fnd::text::toUtf16(field.text());
  std::u16string next = current;
  // The range counts UTF-16 units, hence the conversion. Start and length are both limited to the
  // current text, because replace throws when the start lies beyond the end.
  const size_t at = std::min(range.location, current.size());
  next.replace(at, std::min(range.length, current.size() - at), fnd::text::toUtf16(replacement));
  return isShareText(fnd::text::fromUtf16(next));
}

bool CollectionPlanTransfer::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// Moves the whole view up while the share amount, the lowest field, is edited: 160 points on
// screens under 568 high, otherwise 80. A nonzero lift_ means the view is already raised, so a
// repeated call does not raise it twice.
void CollectionPlanTransfer::textFieldDidBeginEditing(ui::TextField& field) {
  if (&field != tx6_.get() || lift_ != 0) return;
  lift_ = ui::Screen::main().bounds().height() < 568 ? 160 : 80;
  auto root = view();
  ui::View::animate(0.3, [root, lift = lift_] {
    gfx::Rect f = root->frame();
    f.origin.y -= lift;
    root->setFrame(f);
  });
}

void CollectionPlanTransfer::textFieldDidEndEditing(ui::TextField& field) {
  if (&field != tx6_.get() || lift_ == 0) return;
  auto root = view();
  // The block takes its own copy of the distance, so setting lift_ to 0 below does not affect it.
  // The view goes down by exactly what it went up.
  ui::View::animate(0.3, [root, lift = lift_] {
    gfx::Rect f = root->frame();
    f.origin.y += lift;
    root->setFrame(f);
  });
  lift_ = 0;
}

// Reacts to changes of the outgoing code. Any length but six blanks the product's details, so they
// do not stand beside a different code. At six or more the keyboard closes and the lookup starts:
// "8801021" is cut to "880102" and then requested.
void CollectionPlanTransfer::stopEditing(const fnd::Notification& notification) {
  if (cutting_ || !tx0_ || notification.object.get() != tx0_.get()) return;
  const std::string code = tx0_->text();
  const size_t n = cpt::length(code);
  if (n == 0) return;
  if (n != 6)
    for (const auto& f : {tx2_, tx1_, tx7_, tx8_, tx9_}) f->setText("");
  // The editing test limits the lookup to typed input; code that sets the text itself must call
  // requestProductInfo, as the grid selection does.
  if (n >= 6 && tx0_->isEditing()) {
    tx0_->resignFirstResponder();
    if (n > 6) {
      // The flag is up while the text is replaced, so a change notification sent from within
      // setText does not enter this handler again.
      cutting_ = true;
      tx0_->setText(fnd::text::utf16Substring(code, 0, 6));
      cutting_ = false;
    }
    requestProductInfo();
  }
}

// The same steps for the incoming code, where the product name is the only detail to blank and
// fill.
void CollectionPlanTransfer::stopEditingIn(const fnd::Notification& notification) {
  if (cutting_ || !tx3_ || notification.object.get() != tx3_.get()) return;
  const std::string code = tx3_->text();
  const size_t n = cpt::length(code);
  if (n == 0) return;
  if (n != 6) tx4_->setText("");
  if (n >= 6 && tx3_->isEditing()) {
    tx3_->resignFirstResponder();
    if (n > 6) {
      cutting_ = true;
      tx3_->setText(fnd::text::utf16Substring(code, 0, 6));
      cutting_ = false;
    }
    requestProductInfoIn();
  }
}

void CollectionPlanTransfer::requestProductInfo() {
  const std::string code = tx0_ ? tx0_->text() : std::string();
  if (cpt::length(code) != 6) return;
  // Forgotten before the request, so the company of the previous product is not kept for the new
  // code.
  companyCode_.clear();
  std::weak_ptr<CollectionPlanTransfer> weak = sharedAs<CollectionPlanTransfer>();
  planModel_->requestHolding(*this, code, [weak](const TradeCollectionPlanModel::PlanHolding& h) {
    auto page = weak.lock();
    if (!page) return;
    page->tx2_->setText(h.name);
    page->tx1_->setText(h.netValue);
    page->tx7_->setText(h.marketValue);
    page->tx9_->setText(h.shares);
    page->tx8_->setText(profitText(h.marketValue, h.shares, h.costPrice));
    page->companyCode_ = h.companyCode;
  });
}

void CollectionPlanTransfer::requestProductInfoIn() {
  const std::string code = tx3_ ? tx3_->text() : std::string();
  if (cpt::length(code) != 6) return;
  std::weak_ptr<CollectionPlanTransfer> weak = sharedAs<CollectionPlanTransfer>();
  planModel_->requestHolding(*this, code, [weak](const TradeCollectionPlanModel::PlanHolding& h) {
    if (auto page = weak.lock()) page->tx4_->setText(h.name);
  });
}

// Blanks all nine fields with cutting_ raised, so that the handlers ignore the changes.
void CollectionPlanTransfer::setClear() {
  cutting_ = true;
  for (const auto& f : {tx0_, tx1_, tx2_, tx3_, tx4_, tx6_, tx7_, tx8_, tx9_})
    if (f) f->setText("");
  cutting_ = false;
}

// Used when a risk prompt is declined and when the page disappears; besides blanking the fields it
// takes the keyboard away from them.
void CollectionPlanTransfer::emptyEditable() {
  cutting_ = true;
  for (const auto& f : {tx0_, tx2_, tx1_, tx3_, tx4_, tx6_})
    if (f) {
      f->setText("");
      f->resignFirstResponder();
    }
  cutting_ = false;
}

void CollectionPlanTransfer::iconAction(const ui::Button& button) {
  // Ends editing before anything is read or shown, which also brings a raised view back down.
  for (const auto& f : {tx0_, tx1_, tx2_, tx3_, tx4_, tx6_, tx7_, tx8_, tx9_})
    if (f) f->resignFirstResponder();
  if (button.tag() == 1) {
    setClear();
    return;
  }
  const std::string out = tx0_->text(), in = tx3_->text(), shares = tx6_->text();
  std::string message;
  // The first failed check decides the message: an outgoing code of "88010" reports the incomplete
  // code even when the other fields are empty.
  if (out.empty()) message = "  转出产品代码必须填写。";
  else if (cpt::length(out) != 6) message = "  转出产品代码必须为完整的6位。";
  else if (in.empty()) message = "  转入产品代码必须填写。";
  else if (cpt::length(in) != 6) message = "  转入产品代码必须为完整的6位。";
  else if (shares.empty()) message = "  转换份额必须填写。";
  if (!message.empty()) {
    // Has no delegate, so closing it leaves the user on the form. With this page as delegate, the
    // last branch of clickedButtonAtIndex would leave the page.
    validation_ = std::make_shared<ui::AlertView>("提示信息", message, nullptr, "返回", std::vector<std::string>{});
    validation_->show();
    return;
  }
  alertMsg_ = std::make_shared<ui::AlertView>(
      "开放式基金转换确认信息",
      "转出代码：" + out + "\n转入代码：" + in + "\n转换份额：" + shares + "\n   是否交易？\n", this, "返回",
      std::vector<std::string>{"确定"});
  alertMsg_->show();
}

// The first send copies the form into members, and a repeat after a risk prompt sends those
// copies, so it does not depend on what the fields hold by then. The first passes "2" and risk
// "1"; each prompt raises risk_ by one, so the first repeat passes an empty string and "2", the
// next "3".
void CollectionPlanTransfer::sendConversion(bool first) {
  if (first) {
    risk_ = 1;
    stockCodeOut_ = tx0_->text();
    stockCodeIn_ = tx3_->text();
    exchangeAmount_ = tx6_->text();
  }
  std::weak_ptr<CollectionPlanTransfer> weak = sharedAs<CollectionPlanTransfer>();
  planModel_->sendConversion(
      *this, stockCodeOut_, companyCode_, stockCodeIn_, exchangeAmount_, first ? "2" : "", first ? "1" : std::to_string(risk_),
      [weak, first](const TradeCollectionPlanModel::ConversionResult& r) {
        auto page = weak.lock();
        if (!page) return;
        if (r.riskPrompt) {
          page->okmsg_ = std::make_shared<ui::AlertView>("提示信息", r.message, page.get(), "返回",
                                                         std::vector<std::string>{"确定"});
          page->okmsg_->show();
          ++page->risk_;
          return;
        }
        // Placed: only now is the form given up.
        page->setClear();
        // The first send reports the contract number; a repeat shows the message of the answer as
        // it came.
        page->showNotice(first ? "委托请求提交成功，合同号为：" + r.contractNumber : r.message);
      });
}

// The notice is kept in notices_ so that the destructor can reset its delegate.
void CollectionPlanTransfer::showNotice(const std::string& message) {
  auto notice = std::make_shared<ui::AlertView>("提示信息", message, this, "返回", std::vector<std::string>{});
  notices_.push_back(notice);
  notice->show();
}

// Alerts are told apart by identity, since several share a title. Index 1 is "确定", any other
// answer declines. Declining the conversion question keeps the form as typed, while declining a
// risk prompt empties it.
void CollectionPlanTransfer::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alertMsg_ && &alert == alertMsg_.get()) {
    if (index == 1) sendConversion(true);
    return;
  }
  if (okmsg_ && &alert == okmsg_.get()) {
    if (index == 1) sendConversion(false);
    else emptyEditable();
    return;
  }
  // What remains are the notices from showNotice: closing one leaves the page.
  if (auto nav = navigationController()) nav->popViewController(true);
}

void CollectionPlanTransfer::requestPageDataNum(int32_t position, int32_t count) {
  std::weak_ptr<CollectionPlanTransfer> weak = sharedAs<CollectionPlanTransfer>();
  planModel_->requestHoldings(
      *this, position, count,
      [weak](const TradeRows& rows) {
        if (auto page = weak.lock(); page && page->stockGridView_)
          page->stockGridView_->showRows(rows.records, rows.totalCount);
      },
      nullptr);
}

// Takes the tapped holding as the outgoing product. The form is cleared first, so a conversion
// already begun, incoming code and amount included, is dropped. The field is not being edited
// here, so the lookup is called directly.
void CollectionPlanTransfer::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  // Refuses a row beyond the records the grid holds at this moment.
  if (row < 0 || size_t(row) >= records.count()) return;
  const std::string code = TradeCollectionPlanModel::productCode(records[size_t(row)]);
  setClear();
  cutting_ = true;
  tx0_->setText(code);
  cutting_ = false;
  requestProductInfo();
}

void CollectionPlanTransfer::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  emptyEditable();
  if (findView_) findView_->setContentOffset({0, 0});
}

}  // namespace yrk
