/*
 * Builds the subscription form that works by quota, and the three-tab page around it. An issue
 * reaches the form from a tapped grid row, a typed six-digit code or a preset passed on by the
 * container. A row already carries the price, name, account type and maximum, while the other two
 * ways fetch them through requestIPOStockInfo. The base's order steps then read the same fields
 * and accountType_, whichever way was taken. The container creates its children in
 * initExtendedData and keeps the visible one in current_.
 */
#include "WTNewStockPages.h"

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "QVQueryPages.h"
#include "SystemInfoFunc.h"
#include "TRDOrderReplies.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTPurchasePages.h"
#include "WTUIUtil.h"
#include "YRKAppContext.h"
#include "YRKCommonWebViewController.h"
#include "YRKPageRegistration.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_new_stock_pages {

namespace HUD = UIViewController_HUD;
constexpr gfx::Color kHighlight = gfx::Color::fromRGB(53, 114, 241);
constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
// Read on each call instead of being kept, so a request follows the login type of the moment.
int64_t loginType() { return data().LoginType(); }

// Reads one tagged value of a reply record. The form uses 1036 for the code, 1037 for the name,
// 1021 for the account type and 1116 for the price.
std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

std::shared_ptr<ui::Label> rowLabel(ui::View& parent, double y, const char* title) {
  auto l = std::make_shared<ui::Label>(gfx::Rect{10, y, 80, 40});
  l->setText(title);
  l->setFont(gfx::Font::systemFont(15));
  l->setTextColor(gfx::Color::black());
  parent.addSubview(l);
  return l;
}

// The form is 80 points shorter on the small screens (also the models known for them).
double reducedHeight(double screenHeight) {
  // The conditional binds last, so any one of the three tests is enough for 80.
  const std::string device = SystemInfoFunc::deviceName();
  return screenHeight <= 480 || device == "iPhone3,1" || device == "iPhone4,1" ? 80 : 0;
}

// States neither success nor failure, because the order may have arrived although its answer did
// not; a second attempt could subscribe twice.
std::string unknownSubscriptionText(const std::string& reason) {
  return "申购结果未知（" + reason + "），申购可能已提交。请在“配号查询”中查看，勿重复申购。";
}

}  // namespace wt_new_stock_pages

namespace wns = wt_new_stock_pages;

// ---- WTPurchaseOfNewRulesViewController ----

WTPurchaseOfNewRulesViewController::~WTPurchaseOfNewRulesViewController() {
  // Ends the text-change observation that loadUIData started for this page.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

void WTPurchaseOfNewRulesViewController::loadUIData() {
  WTNewStockFormBase::loadUIData();
  const double W = ui::Screen::main().bounds().width();
  const double screenHeight = ui::Screen::main().bounds().height();
  const double a = wns::reducedHeight(screenHeight);
  view()->setBackgroundColor(gfx::Color::white());
  // On a small screen a is 80, so 240 points of height show 320 points of content and the form
  // scrolls; otherwise both are 320.
  scroll_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, 320 - a});
  scroll_->setContentSize({W, 320});
  scroll_->setBackgroundColor(gfx::Color::white());
  view()->addSubview(scroll_);
  auto& s = *scroll_;
  wns::rowLabel(s, 0, "申购额度");
  limiteLabel_ = std::make_shared<ui::Label>(gfx::Rect{90, 0, W - 90, 40});
  limiteLabel_->setFont(gfx::Font::systemFont(15));
  limiteLabel_->setText(TradeNewStockModel::kQuotaAtRest);
  limiteLabel_->setIdentifier("NewStockQuota");
  s.addSubview(limiteLabel_);
  wns::rowLabel(s, 40, "申购股票");
  auto self = sharedAs<WTPurchaseOfNewRulesViewController>();
  codeField_ = field(s, {90, 40, W - 90, 40}, "请点击选择下方可申购股票", "NewStockCode");
  codeField_->setKeyboardType(ui::KeyboardType::NumberPad);
  codeField_->setDelegate(self);
  // Lies over the right part of the code field: on a 320-point width the code field runs from 90
  // to 320 and the name from 200 to 300. It is disabled because it only displays the name found
  // for the code.
  nameField_ = field(s, {W - 120, 40, 100, 40}, "", "NewStockName");
  nameField_->setEnabled(false);
  nameField_->setTextAlignment(gfx::TextAlignment::Right);
  wns::rowLabel(s, 80, "申购价格");
  priceField_ = field(s, {90, 80, W - 90, 40}, "申购价格", "NewStockPrice");
  priceField_->setKeyboardType(ui::KeyboardType::DecimalPad);
  wns::rowLabel(s, 120, "申购数量");
  quantityField_ = field(s, {90, 120, W - 90, 40}, "请输入申购数量", "NewStockQuantity");
  quantityField_->setKeyboardType(ui::KeyboardType::NumberPad);
  for (double y : {40.0, 80.0, 120.0, 160.0}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{10, y, W - 10, 1});
    line->setBackgroundColor(gfx::Color::fromRGB(229, 229, 229));
    s.addSubview(line);
  }
  maxQuantityLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 165, W - 10, 20});
  maxQuantityLabel_->setTextAlignment(gfx::TextAlignment::Right);
  maxQuantityLabel_->setIdentifier("NewStockMaximum");
  s.addSubview(maxQuantityLabel_);
  setMaximum("0");
  std::weak_ptr<WTPurchaseOfNewRulesViewController> weak = self;
  auto button = WTListPages::purchaseButton({10, 185, W - 20, 40}, "申 购");
  button->setIdentifier("NewStockPurchase");
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->purchase();
  }, ui::ControlEvents::TouchUpInside);
  s.addSubview(button);
  struct Link {
    const char* title;
    double x;
    bool reminder;
  };
  for (const Link& l : {Link{"温馨提示", W - 120, true}, Link{"新股分析", W - 60, false}}) {
    auto link = std::make_shared<UnderlineButton>(gfx::Rect{l.x, 230, 55, 25});
    link->setTitle(l.title);
    link->setTitleColor(wns::kHighlight);
    link->titleLabel()->setFont(gfx::Font::systemFont(10));
    link->setBackgroundColor(gfx::Color::clear());
    // Copied into a local so that the handler captures a plain value and nothing that refers to
    // the loop variable.
    const bool reminder = l.reminder;
    link->addTarget([weak, reminder](ui::Control&, const ui::Event*) {
      if (auto p = weak.lock()) reminder ? p->reminderNewStock() : p->analyseNewStock();
    }, ui::ControlEvents::TouchUpInside);
    s.addSubview(link);
  }
  // A view as tall as the screen has not been fitted by a container, so the status bar and 44
  // points are taken off here. A fitted view is used as it is.
  double H = view()->bounds().height();
  if (H >= screenHeight) H -= WTMenuBases::statusBarHeight() + 44;
  // The grid moves up by a and grows by a, so its bottom stays at H. With H = 568 and a = 0 it
  // starts at 255 and is 313 high; with H = 381 and a = 80 it starts at 175 and is 206 high.
  view()->addSubview(
      makeGrid({0, 255 - a, W, a + H - 255}, TradeNewStockModel::gridHeaderKey(wns::loginType()), "NewStockGrid"));
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *scroll_);
  wns::HUD::initHUD(*this);
  // No sender is named, so changes in other text fields arrive as well; stopEditing drops those by
  // comparing the sender with codeField_.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), wns::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto p = weak.lock()) p->stopEditing(n);
                                                       });
}

fnd::Value WTPurchaseOfNewRulesViewController::quotaRequest() const {
  return TradeNewStockModel::quotaRequest(wns::loginType());
}

void WTPurchaseOfNewRulesViewController::quotaSettled(bool answered) {
  // The issue list follows a freshly answered quota and so shares its once-a-day rule. When the
  // quota was not asked, the rows already in the grid stay.
  if (answered) requestPageDataNum(0, 0);
}

// The paging arguments are ignored; the request depends on the login type alone, and a nil request
// leaves the grid unchanged.
void WTPurchaseOfNewRulesViewController::requestPageDataNum(int32_t, int32_t) {
  const fnd::Value request = TradeNewStockModel::issuesRequest(wns::loginType(), "");
  if (request.isNil()) return;
  model_.requests().requestRows(*this, request, TradeProgress::Shown, showRows(), [](const std::string&) {});
}

void WTPurchaseOfNewRulesViewController::requestIPOStockInfo() {
  const std::string code = codeField_->text();
  // Anything but exactly six UTF-16 units is ignored, so an empty or partial preset sends no
  // request.
  if (fnd::text::utf16Length(code) != 6) return;
  const fnd::Value request = TradeNewStockModel::issuesRequest(wns::loginType(), code);
  if (request.isNil()) return;
  std::weak_ptr<WTPurchaseOfNewRulesViewController> weak = sharedAs<WTPurchaseOfNewRulesViewController>();
  model_.requests().requestRows(
      *this, request, TradeProgress::Shown,
      [weak, code](const TradeRows& rows) {
        auto p = weak.lock();
        // The field is compared with the code that was asked: a reply for 111111 arriving after
        // the field has changed to 222222 is dropped, and its price and market never stand beside
        // the wrong code.
        if (!p || p->codeField_->text() != code) return;
        if (rows.records.count() == 0) {
          // No such issue: its market is unknown, so no subscription goes to the market before.
          p->accountType_.reset();
          return;
        }
        const fnd::Value r = rows.records[0];
        p->priceField_->setText(wns::text(r, "1116"));
        p->nameField_->setText(wns::text(r, "1037"));
        // With the type set from the issue, the base's account step answers at once and no
        // separate quote lookup is needed.
        p->accountType_ = wns::text(r, "1021");
        p->setMaximum(TradeNewStockModel::maximumOf(r));
      },
      [](const std::string&) {});
}

// The unnamed second argument is not used; this form goes by the subscription code alone.
void WTPurchaseOfNewRulesViewController::setPurchaseCode(const std::string& purchaseCode, const std::string&,
                                                         const std::string& name, const std::string& price) {
  // The fields are created in loadUIData, so the view has to be loaded before anything is written
  // into them.
  if (!isViewLoaded()) view();
  // Marks the issue as preset, which makes the base's viewWillDisappear clear the shared codes.
  nowStockCode_ = purchaseCode;
  codeField_->setText(purchaseCode);
  nameField_->setText(name);
  priceField_->setText(price);
  quantityField_->setText("");
  // The type of the issue shown before must not go into an order for this one. Until
  // requestIPOStockInfo answers, the account step falls back on its own lookup.
  accountType_.reset();
  requestIPOStockInfo();
}

void WTPurchaseOfNewRulesViewController::stopEditing(const fnd::Notification& notification) {
  if (notification.object.get() != codeField_.get()) return;
  const std::string code = codeField_->text();
  const size_t length = fnd::text::utf16Length(code);
  // "12345" empties the figures and keeps the digits; "123456" closes the keyboard and is looked
  // up; "1234567" is cut to "123456" first. isEditing is tested before endEditing below, which
  // would end the editing state.
  if (length < 6 || !codeField_->isEditing()) {
    clearView(false);
    return;
  }
  UIViewController_KeyboardButton::endEditing(*view());
  // A longer text (a paste) is cut to the code. Cutting posts no change, so the issue is asked
  // here too: otherwise the price, name and market of the issue shown before stayed beside the
  // new code and went into its order.
  if (length > 6) codeField_->setText(fnd::text::utf16Substring(code, 0, 6));
  requestIPOStockInfo();
}

void WTPurchaseOfNewRulesViewController::clearView(bool clearCode) {
  // Typing passes false, so that the digits entered so far survive; choosing a grid row passes
  // true, because a new code follows.
  if (clearCode) codeField_->setText("");
  priceField_->setText("");
  nameField_->setText("");
  quantityField_->setText("");
  setMaximum("0");
}

void WTPurchaseOfNewRulesViewController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value records = grid.responseData();
  // The negative test comes first, since the cast would turn -1 into a huge index. A row beyond
  // the current records is ignored.
  if (row < 0 || size_t(row) >= records.count()) return;
  const fnd::Value r = records[size_t(row)];
  // Empties the quantity too, so an amount typed for the previous issue is not carried over to the
  // new one.
  clearView(true);
  codeField_->setText(wns::text(r, "1036"));
  nameField_->setText(wns::text(r, "1037"));
  // The row holds the same tags as a lookup reply, so the form is complete without a request.
  accountType_ = wns::text(r, "1021");
  priceField_->setText(wns::text(r, "1116"));
  setMaximum(TradeNewStockModel::maximumOf(r));
}

void WTPurchaseOfNewRulesViewController::submitEntrust() {
  // The keyboard is closed before the base can open its confirmation or no-account dialog.
  UIViewController_KeyboardButton::endEditing(*view());
  WTNewStockFormBase::submitEntrust();
}

fnd::Value WTPurchaseOfNewRulesViewController::subscriptionRequest(const std::string& type, const std::string& holder,
                                                                   const std::string& code) const {
  // Price and quantity are read from the fields when the order is built, after the confirmation. A
  // nil result makes commitRequestAction send nothing.
  return TradeNewStockModel::subscriptionRequest(wns::loginType(), type, holder, code, priceField_->text(),
                                                 quantityField_->text());
}

std::string WTPurchaseOfNewRulesViewController::lostAnswerText(const std::string& reason) const {
  return wns::unknownSubscriptionText(reason);
}

void WTPurchaseOfNewRulesViewController::resetForm() {
  // The base does not know the name field, so it is emptied here; otherwise the old name would
  // stay beside an empty code.
  nameField_->setText("");
  WTNewStockFormBase::resetForm();
}

void WTPurchaseOfNewRulesViewController::reminderNewStock() {
  showAlert("温馨提示", TradeNewStockModel::kReminderText, 0, "确定");
}

// ---- WTNewStockOfNewRulesViewController ----

void WTNewStockOfNewRulesViewController::applyJumpArguments(const fnd::Value& arguments) {
  // Anything but a string leaves stockCode_ as it was. The value serves as a flag: viewWillAppear
  // tests whether it is empty and takes the issue itself from the data manager.
  if (arguments["stockCode"].isString()) stockCode_ = arguments["stockCode"].stringValue();
}

void WTNewStockOfNewRulesViewController::initExtendedData() {
  WTNewStockContainerBase::initExtendedData();
  purchase_ = CMViewController::create<WTPurchaseOfNewRulesViewController>();
  auto list = [](int64_t type) {
    return WTMenuBases::page("QVStockListDateController", fnd::Value::dictionary({{"listType", type}}));
  };
  winning_ = list(8);
  allotment_ = list(7);
  // The order of the titles has to match the index mapping in segmentAction: 0 the form, 1
  // winning_, 2 allotment_.
  setTabs(purchase_, {winning_, allotment_}, {{"新股申购", "中签查询", "配号查询"}, "NewStockSegment", false});
  // Matches the base, which places the form's view first; the first transition needs it as its
  // `from`.
  current_ = purchase_;
}

void WTNewStockOfNewRulesViewController::segmentAction(int64_t index) {
  // Any index other than 0 and 1 leads to allotment_. The cast gives the branches of the
  // conditional one common type.
  const std::shared_ptr<ui::ViewController> target =
      index == 0 ? std::static_pointer_cast<ui::ViewController>(purchase_) : index == 1 ? winning_ : allotment_;
  transition(current_, target);
}

void WTNewStockOfNewRulesViewController::transition(const std::shared_ptr<ui::ViewController>& from,
                                                    const std::shared_ptr<ui::ViewController>& to) {
  // Tapping the current tab would otherwise remove and add the same view again and repeat its
  // appearance calls.
  if (!from || !to || from == to) return;
  swapChild(from, to);
  current_ = to;
}

// The login test runs before the stockCode_ test, so a logged-out user sees the progress display
// even without a jump.
void WTNewStockOfNewRulesViewController::viewWillAppear(bool animated) {
  WTNewStockContainerBase::viewWillAppear(animated);
  // Logged out: no issue preset.
  if (showProgressWhileLoggedOut() || stockCode_.empty()) return;
  auto& d = wns::data();
  jumpIntoPurchaseWithPurchaseCode(d.wtnewStockCode(), d.wtfastCode(), d.wtnewStockPrice(), d.wtnewStockName());
}

void WTNewStockOfNewRulesViewController::viewWillDisappear(bool animated) {
  WTNewStockContainerBase::viewWillDisappear(animated);
  // Makes a jump count once: on coming back to the page, the preset does not overwrite what was
  // entered meanwhile.
  stockCode_.clear();
}

void registerNewStockPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTPurchaseOfNewRulesViewController, WTListBaseController>(registry);
  registerPageClass<WTNewStockOfNewRulesViewController, WTViewBaseController>(registry);
  registerListPurchasePages(registry);
}

}  // namespace yrk
