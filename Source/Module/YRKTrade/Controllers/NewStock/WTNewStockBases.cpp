/*
 * Takes a new-share subscription from the filled form to the sent order, and hosts that form
 * beside sibling tabs. A tap on the purchase button passes the field check, the account lookup and
 * the confirmation dialog; confirming runs the lookup step a second time and then sends the order.
 * The first lookup leaves its result in accountType_, so the second normally answers without a
 * request. Reply handlers hold the page weakly and do nothing once it is gone. In the container,
 * setTabs has to run before loadUIData, which reads the tab titles and places the form's view.
 */
#include "WTNewStockBases.h"

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "QVQueryPages.h"
#include "TRDOrderReplies.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKAppContext.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_new_stock_bases {

namespace HUD = UIViewController_HUD;
constexpr gfx::Color kHighlight = gfx::Color::fromRGB(53, 114, 241);

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// "<lead><n>股" with the number in the highlight colour.
gfx::AttributedString maximumText(const char* lead, const std::string& amount) {
  // The number's attributes start as a copy of the plain ones, so the font stays the same and the
  // colour alone differs: lead "L" and amount "500" give "L" in black, "500" in blue and "股" in
  // black.
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(12);
  plain.foregroundColor = gfx::Color::black();
  gfx::TextAttributes number = plain;
  number.foregroundColor = kHighlight;
  gfx::AttributedString out(lead, plain);
  out.append(gfx::AttributedString(amount, number));
  out.append(gfx::AttributedString("股", plain));
  return out;
}

// Goes from the account type to a row and from the row to the shareholder. A missing type or a row
// without a shareholder gives an empty string, which submitEntrust turns into the no-account
// message and commitRequestAction takes as a reason to send nothing.
std::string holderOf(const std::optional<std::string>& type) {
  if (!type) return "";
  auto info = WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType(*type));
  return info ? info->shareholderAccount : std::string();
}

}  // namespace wt_new_stock_bases

namespace wnb = wt_new_stock_bases;

// ---- WTNewStockFormBase ----

std::shared_ptr<ui::TextField> WTNewStockFormBase::field(ui::View& parent, const gfx::Rect& frame,
                                                         const char* placeholder, const char* identifier) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setPlaceholder(placeholder);
  f->setFont(gfx::Font::systemFont(15));
  f->setTextColor(gfx::Color::black());
  f->setIdentifier(identifier);
  parent.addSubview(f);
  return f;
}

void WTNewStockFormBase::loadUIData() {
  // A height of 0 means no container has handed over a rectangle, and the view keeps its frame.
  // The frame is set before any content is built, because a page may lay itself out from the
  // view's bounds.
  if (viewRect_.size.height != 0) view()->setFrame(viewRect_);
  WTListBaseController::loadUIData();
}

// Writes straight into maxQuantityLabel_, so a page has to create that label before its first
// call.
void WTNewStockFormBase::setMaximum(const std::string& amount) {
  maxQuantityLabel_->setAttributedText(wnb::maximumText(maximumLead(), amount));
}

// When the quota is not asked again, requestLimit calls quotaSettled(false) on the spot, before
// requestIssues runs.
void WTNewStockFormBase::viewWillAppear(bool animated) {
  WTListBaseController::viewWillAppear(animated);
  requestLimit();
  requestIssues();
}

void WTNewStockFormBase::viewWillDisappear(bool animated) {
  WTListBaseController::viewWillDisappear(animated);
  // A form without a preset leaves the shared codes in the data manager untouched. Resetting
  // nowStockCode_ makes a second disappearance stop here as well.
  if (!nowStockCode_) return;
  nowStockCode_.reset();
  auto& d = wnb::data();
  d.setWtfastCode("");
  d.setWtfastType("");
  d.setWtnewStockCode("");
  d.setWtnewStockName("");
}

void WTNewStockFormBase::reloadDataAfterAutoLogin() {
  WTListBaseController::reloadDataAfterAutoLogin();
  // While another page is in front nothing is asked here; viewWillAppear asks when the form next
  // appears.
  if (!isviewupdate()) return;
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (visible && visible->isKindOf("WTMenuViewController")) {
    // Drops the once-a-day mark, so a quota already answered today is asked again under the new
    // login.
    limitReqDate_.reset();
    requestLimit();
    requestIssues();
  }
}

void WTNewStockFormBase::requestLimit() {
  // limitReqDate_ is written in the reply handler below, not when the request leaves. A failed or
  // nil request therefore stores no day, and the next appearance tries again.
  if (!TradeNewStockModel::askAgain(limitReqDate_, fnd::Clock::wall())) {
    quotaSettled(false);
    return;
  }
  const fnd::Value request = quotaRequest();
  if (request.isNil()) return;
  std::weak_ptr<WTNewStockFormBase> weak = sharedAs<WTNewStockFormBase>();
  model_.requests().sendAnswering(
      *this, request, TradeProgress::Shown,
      [weak] {
        if (auto p = weak.lock()) p->quotaSettled(true);
      },
      [weak](const fnd::Value& reply) {
        auto p = weak.lock();
        if (!p) return;
        // The day is that of the answer: a quota asked at 23:59 and answered at 00:01 UTC+8 counts
        // for the new day.
        p->limitReqDate_ = TradeNewStockModel::dayInUtc8(fnd::Clock::wall());
        p->limiteLabel_->setText(TradeNewStockModel::quotaLine(TradeRequestHelper::rowsOf(reply).records));
      },
      [](const std::string&) {});
}

void WTNewStockFormBase::showAlert(const std::string& title, const std::string& message, int64_t tag,
                                   const std::string& cancel, std::vector<std::string> others) {
  // The newest dialog is remembered because clickedButtonAtIndex compares addresses: a tap on an
  // older dialog with the same tag neither sends an order nor resets the form.
  lastAlert_ = showDialog(this, title, message, tag, cancel, std::move(others));
}

void WTNewStockFormBase::purchase() {
  const std::string problem = TradeNewStockModel::formProblem(codeField_->text(), quantityField_->text());
  if (!problem.empty()) {
    showAlert("提示信息", problem, 0, "确定");
    return;
  }
  submitEntrust();
}

// Calls `then` at once when the type is known, otherwise after the quote arrives. It is not called
// when there is no subscription code, when the code changed during the lookup or when the page is
// gone, so a caller must not rely on it for cleanup.
void WTNewStockFormBase::doAfterGetShareholderInfo(
    std::function<void(const std::string& type, const std::string& holder)> then) {
  // accountTypeFromMarket may fill accountType_ as a side effect, which is why the member is read
  // after this test and not before it.
  if (accountType_ || accountTypeFromMarket()) {
    then(accountType_.value_or(""), wnb::holderOf(accountType_));
    return;
  }
  const std::optional<std::string> code = subscriptionCode();
  if (!code) return;
  std::weak_ptr<WTNewStockFormBase> weak = sharedAs<WTNewStockFormBase>();
  model_.requests().sendFor<TRDPackageData11102>(
      *this, YRKTradeDataInterface::makeRequestStockPrice(*code), TradeProgress::Shown,
      [weak, then, code](const std::shared_ptr<TRDPackageData11102>& reply) {
        auto p = weak.lock();
        // The account type of a code no longer chosen is not this one's.
        if (!p || p->subscriptionCode() != code) return;
        // A reply without an account type is stored as an empty string, not as none, so the type
        // counts as known from here on.
        p->accountType_ = reply->accountType.value_or("");
        then(*p->accountType_, wnb::holderOf(p->accountType_));
      });
}

void WTNewStockFormBase::submitEntrust() {
  std::weak_ptr<WTNewStockFormBase> weak = sharedAs<WTNewStockFormBase>();
  doAfterGetShareholderInfo([weak](const std::string&, const std::string& holder) {
    auto p = weak.lock();
    if (!p) return;
    if (holder.empty()) {
      p->showAlert("提示", TradeNewStockModel::kNoAccountText, 0, "确定");
      return;
    }
    p->showAlert("委托确认",
                 TradeNewStockModel::confirmationText(holder, p->codeField_->text(), p->quantityField_->text(),
                                                      p->priceField_->text()),
                 kConfirmTag, "取消", {"确定"});
  });
}

void WTNewStockFormBase::commitRequestAction() {
  if (orderOut_ || !subscriptionCode()) return;
  std::weak_ptr<WTNewStockFormBase> weak = sharedAs<WTNewStockFormBase>();
  doAfterGetShareholderInfo([weak](const std::string& type, const std::string& holder) {
    auto p = weak.lock();
    // orderOut_ is tested again because two confirmations can both pass the entry test while the
    // account is still being looked up. The first answer sets the flag, and the second stops here.
    if (!p || holder.empty() || p->orderOut_) return;
    // Read afresh, since the form may have changed while the lookup was out.
    const std::optional<std::string> code = p->subscriptionCode();
    if (!code) return;
    const fnd::Value request = p->subscriptionRequest(type, holder, *code);
    if (request.isNil()) return;
    // Set after the last early return, so a path that raises the flag also reaches sendFor, whose
    // two handlers lower it. Raised any earlier, a nil request would block later orders.
    p->orderOut_ = true;
    p->model_.requests().sendFor<TRDSimplyResult>(
        *p, request, TradeProgress::Shown,
        [weak](const std::shared_ptr<TRDSimplyResult>& result) {
          auto q = weak.lock();
          if (!q) return;
          q->orderOut_ = false;
          q->showAlert("提示信息", "委托请求提交成功。合同号为：" + result->entrustNumber().value_or(""), kDoneTag, "返回");
        },
        [weak](const std::string& text) {
          auto q = weak.lock();
          if (!q) return;
          q->orderOut_ = false;
          // A refusal with an empty text opens no dialog, yet the form is still reset below.
          const std::string shown = WTEntrustPages::isLostAnswer(text) ? q->lostAnswerText(text) : text;
          if (!shown.empty()) q->showAlert("提示信息", shown, 0, "确定");
          q->resetForm();
        });
  });
}

void WTNewStockFormBase::resetForm() {
  for (const auto& f : {codeField_, priceField_, quantityField_}) f->setText("");
  setMaximum("0");
}

void WTNewStockFormBase::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is the cancel button "取消" and index 1 is "确定", the first of the other buttons. A
  // cancelled confirmation leaves the form as typed.
  if (alert.tag() == kConfirmTag && &alert == lastAlert_.get()) {
    if (index == 1) commitRequestAction();
  } else if (alert.tag() == kDoneTag && &alert == lastAlert_.get()) {
    resetForm();
  } else {
    WTListBaseController::clickedButtonAtIndex(alert, index);
  }
}

void WTNewStockFormBase::analyseNewStock() {
  auto browser = CMViewController::create<YRKCommonWebViewController>(YRKConfiguredServer("NewsWebServer") +
                                                                       TradeNewStockModel::kAnalysisPath);
  browser->setTitle("新股申购");
  auto nav = navigationController();
  // A form shown as a child may have no navigation controller of its own, so its parent's is
  // tried; with neither, the browser is not shown.
  if (!nav)
    if (auto parent = parentViewController()) nav = parent->navigationController();
  if (nav) nav->pushViewController(browser, true);
}

// ---- WTNewStockContainerBase ----

void WTNewStockContainerBase::setTabs(std::shared_ptr<WTNewStockFormBase> form, std::vector<ui::ViewControllerPtr> others,
                                      Tabs tabs) {
  // Children are only registered here. The form's view is added in loadUIData, the others' views
  // when swapChild first shows them. Null entries are skipped.
  form_ = std::move(form);
  others_ = std::move(others);
  tabs_ = std::move(tabs);
  if (form_) addChildViewController(form_);
  for (const auto& child : others_)
    if (child) addChildViewController(child);
}

void WTNewStockContainerBase::loadUIData() {
  WTViewBaseController::loadUIData();
  if (title().empty()) setTitle("新股申购");
  setShowTabBar(tabs_.keepsTabBar);
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width();
  view()->setBackgroundColor(gfx::Color::white());
  segment_ = CustomSegmentControl::initWithFrame(
      {0, 0, W, 34}, tabs_.titles, gfx::Color::fromRGB(238, 238, 238), {},
      {gfx::Color::black(), gfx::Color::fromRGB(53, 114, 241)}, 16, gfx::Image(), gfx::Image(), std::nullopt);
  segment_->setIdentifier(tabs_.identifier);
  std::weak_ptr<WTNewStockContainerBase> weak = sharedAs<WTNewStockContainerBase>();
  segment_->addTargetAction([weak](CustomSegmentControl& s) {
    if (auto p = weak.lock()) p->segmentAction(s.selectedSegmentIndex());
  });
  segment_->setSelectedSegmentIndex(0, true);
  view()->addSubview(segment_);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 34, W, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(197, 197, 197));
  view()->addSubview(line);
  // A kept tab bar stays below the children.
  const double H = screen.height() - 44 - 35 - WTMenuBases::statusBarHeight() - (tabs_.keepsTabBar ? 49 : 0);
  // The top of 35 is the 34-point bar plus its 1-point line. On a 667-point screen with a 20-point
  // status bar the height is 667 - 44 - 35 - 20 = 568, or 519 with the tab bar kept.
  childRect_ = {0, 35, W, H};
  // Handed over before form_->view() below, because the form applies the rectangle while its view
  // loads.
  form_->setViewRect(childRect_);
  for (const auto& child : others_)
    if (auto q = std::dynamic_pointer_cast<QVStockListDateController>(child)) q->setViewRect(childRect_);
  view()->addSubview(form_->view());
  form_->view()->setFrame(childRect_);
  form_->didMoveToParentViewController(this);
}

// The begin and end calls bracket each view change so that the children get their appearance
// methods; for the form these ask the quota or forget the preset. `from` is not taken out of the
// children, so a later swap can bring it back.
void WTNewStockContainerBase::swapChild(const ui::ViewControllerPtr& from, const ui::ViewControllerPtr& to) {
  from->beginAppearanceTransition(false, false);
  from->view()->removeFromSuperview();
  from->endAppearanceTransition();
  to->beginAppearanceTransition(true, false);
  to->view()->setFrame(childRect_);
  view()->addSubview(to->view());
  to->endAppearanceTransition();
  to->didMoveToParentViewController(this);
  from->willMoveToParentViewController(nullptr);
}

void WTNewStockContainerBase::jumpIntoPurchaseWithPurchaseCode(const std::string& purchaseCode,
                                                               const std::string& code, const std::string& price,
                                                               const std::string& name) {
  if (segment_ && segment_->selectedSegmentIndex() != 0) segment_->setSelectedSegmentIndex(0);
  // The last two arguments change places: this method takes price before name, setPurchaseCode
  // name before price. All are strings, so the compiler would not catch a mix-up.
  form_->setPurchaseCode(purchaseCode, code, name, price);
}

bool WTNewStockContainerBase::showProgressWhileLoggedOut() {
  // Status 2 counts as logged in; with any other value the display is shown and the caller is told
  // to wait.
  if (wnb::data().yrkTradeDataManagement().loginStatus() == 2) return false;
  wnb::HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<WTNewStockContainerBase> weak = sharedAs<WTNewStockContainerBase>();
  fnd::DispatchQueue::mainQueue().after(20, [weak] {
    if (auto p = weak.lock()) wnb::HUD::hideHudDefault(*p);
  });
  return true;
}

void WTNewStockContainerBase::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  wnb::HUD::hideHudDefault(*this);
}

void WTNewStockContainerBase::reloadDataAfterAutoLogin() {
  WTViewBaseController::reloadDataAfterAutoLogin();
  // When isviewupdate() is false the display stays until the timer fires or the page disappears.
  if (isviewupdate()) wnb::HUD::hideHudDefault(*this);
}

}  // namespace yrk
