/*
 * Runs the form with which a user launches a joint purchase, from the account's balance to the
 * jump to payment. setOrderInfo supplies the order, loadUIData builds the table and the two amount
 * fields, and each appearance asks for the balance once the login is done. Paying goes through
 * fkBtnAction, a short delay, requestToken and, when the token reply is good, doReq2052102StrWith,
 * which writes the form into the order. Replies and failures are moved to the main queue and count
 * only while isValidRequest100_ or isValidRequest114_ is set. The agreement's web page and the
 * page registration follow at the end.
 */
#include "YRKLTHMViewController.h"

#include <cstdio>

#include "CMLogMessage.h"
#include "CMViewController.h"
#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKAppContext.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTHMLaunchForm.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKLTTogetherToBuyViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTHMViewController_detail {

namespace Form = YRKLTHMLaunchForm;
using gfx::Color;

constexpr Color kPage = Color::fromRGB(254, 226, 186);
constexpr Color kHeader = Color::fromRGB(255, 248, 232);
constexpr Color kBand = Color::fromRGB(255, 233, 201);
constexpr Color kPicked = Color::fromRGB(250, 71, 0);
constexpr Color kMax = Color::fromRGB(254, 90, 9);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size,
                                 Color color = Color::black()) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  // Clear, so that the colour of the band or header under the label shows through.
  l->setBackgroundColor(Color::clear());
  return l;
}

gfx::Image hmImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTHMImages"));
}

std::shared_ptr<ui::Button> filledButton(const gfx::Rect& frame, const std::string& title) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(Color::white());
  b->titleLabel()->setFont(gfx::Font::boldSystemFont(16));
  b->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "button_BG.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  return b;
}

template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  // Needs a page already owned by a shared_ptr, so it cannot be called from a constructor.
  // Handlers hold the weak pointer so that a button inside the page does not keep the page alive.
  return std::static_pointer_cast<Page>(page.shared_from_this());
}

}  // namespace YRKLTHMViewController_detail

namespace HMV = YRKLTHMViewController_detail;

void YRKLTHMViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("发起合买");
  buttons_.clear();
  commisionRate_ = 0;
  // Must agree with the default index: kVisibilityValues[1] is 2. The control shows the index
  // while the order gets this value, so changing one default means changing the other.
  fananType_ = 2;
  visibilityIndex_ = YRKLTHMLaunchForm::kDefaultVisibilityIndex;
  cellHight_ = 0;
}

void YRKLTHMViewController::setOrderInfo(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                                         const std::shared_ptr<ui::ViewController>& target) {
  // The order is shared, not copied: what doReq2052102StrWith writes later lands in the caller's
  // object too.
  order_ = order;
  serviceType_ = serviceType;
  target_ = target;
  totalLine_ = YRKLTHMLaunchForm::totalLine(total(), 0);
  // The label exists only after the table has built its last row; until then totalLine_ keeps the
  // text for it.
  if (fazeLabel_) fazeLabel_->setText(totalLine_);
}

// Without an order the total is 0, which fkBtnAction takes as nothing to pay.
uint64_t YRKLTHMViewController::total() const { return order_ ? static_cast<uint64_t>(order_->totalAmount) : 0; }

std::string YRKLTHMViewController::totalLineText() const { return totalLine_; }

std::shared_ptr<ui::AlertView> YRKLTHMViewController::shownAlert() const {
  // alert_ does not own the alert, so one that has been released gives null here, just like one no
  // longer visible.
  auto alert = alert_.lock();
  return alert && alert->isVisible() ? alert : nullptr;
}

void YRKLTHMViewController::loadUIData() {
  // The lottery pages' bar (the theme styles it in the base), then the page's own view: the form
  // fills the screen less the status bar.
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  view()->setBackgroundColor(HMV::kPage);
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, bounds.width(), bounds.height() - 20});
  table_->setBackgroundColor(HMV::kPage);
  table_->setScrollEnabled(false);
  table_->setShowsVerticalScrollIndicator(false);
  table_->setShowsHorizontalScrollIndicator(false);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
  auto weak = HMV::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
  UIViewController_HUD::initHUDAtWindow(*this);
  // The manager must exist before buildAmountFields, which adds both fields to it.
  UIViewController_KeyboardManager::buildKeyboardManager(*this);
  UIViewController_KeyboardManager::setTouchOutsideDisappearKeyboard(*this, true);
  // Comes before reloadData, because the header of the last section takes the two fields in while
  // the table is built.
  buildAmountFields();
  // Empty only if setOrderInfo has not run yet; a line it already made is kept.
  if (totalLine_.empty()) totalLine_ = YRKLTHMLaunchForm::totalLine(total(), 0);
  table_->reloadData();
}

void YRKLTHMViewController::buildAmountFields() {
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  auto make = [&](double x, int64_t tag) {
    // The frame is in the coordinates of the third section's header. The widths must fit what
    // stands beside the field: 10 + 60 and 160 + 60 give the 70 and 220 at which makeHeader puts
    // the "最大" buttons.
    auto f = std::make_shared<ui::TextField>(gfx::Rect{x, 50, 60, 30});
    f->setTag(tag);
    f->setBackgroundColor(gfx::Color::white());
    f->setKeyboardType(ui::KeyboardType::NumberPad);
    f->setFont(gfx::Font::systemFont(14));
    f->setText("0");
    f->setDelegate(delegate);
    UIViewController_KeyboardManager::addTextFieldToManager(*this, f);
    return f;
  };
  subscription_ = make(10, kSubscriptionTag);
  guarantee_ = make(160, kGuaranteeTag);
}

void YRKLTHMViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  auto weak = HMV::weakOf(*this);
  // Runs at each appearance, so the balance is asked for again after a return from the recharge
  // page. The login may finish after the page has gone, hence the weak pointer.
  doLotteryLoginWithCompletion([weak] {
    if (auto self = weak.lock()) self->doReq207100();
  });
}

void YRKLTHMViewController::viewWillDisappear(bool animated) {
  // The keyboard is dropped while the page is still in place, before the base class handles the
  // leaving.
  finishAction();
  YRKLotteryBaseViewController::viewWillDisappear(animated);
}

void YRKLTHMViewController::receiveLowMemoryWarning() {
  if (table_) table_->removeFromSuperview();
  // From here on table_ is null, which is why the methods that reload the table test it first. The
  // amount fields and their texts are kept.
  table_.reset();
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
  UIViewController_HUD::destroyHUD(*this);
}

// ---------------------------------------------------------------- table

std::optional<double> YRKLTHMViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  // These heights match the views built in makeHeader; a change in one place needs the same change
  // in the other.
  static constexpr double kHeights[] = {50, 40, 80};
  return section >= 0 && section < 3 ? kHeights[section] : 0;
}

std::optional<double> YRKLTHMViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  switch (path.section) {
    case 0: return 88;
    // The commission row is always present and is closed by height 0, not removed. cellHight_ is
    // either 0 or 100.
    case 1: return cellHight_;
    default: return 100;
  }
}

ui::ViewPtr YRKLTHMViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  // The bounds test also guards the index into headers_, which has a place for sections 0 to 2.
  if (section < 0 || section > 2) return nullptr;
  headers_[section] = makeHeader(section);
  return headers_[section];
}

ui::ViewPtr YRKLTHMViewController::makeHeader(int64_t section) {
  const double w = view()->bounds().width();
  auto weak = HMV::weakOf(*this);
  // Headers are built anew on each request from the current strings, so a reload is enough to show
  // a new name or balance.
  if (section == 0) {
    auto h = YRKLTUIUtil::createView({0, 0, w, 50}, HMV::kHeader);
    h->addSubview(YRKLTUIUtil::createImageView({10, 5, 40, 40}, HMV::hmImage("yhhead.png")));
    h->addSubview(HMV::label({50, 6, 210, 20}, nickNameStr_, 17));
    h->addSubview(HMV::label({50, 28, 210, 20}, subNickNameStr_, 12));
    auto recharge = HMV::filledButton({265, 15, 50, 30}, "充值");
    recharge->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->czAction();
    }, ui::ControlEvents::TouchUpInside);
    h->addSubview(recharge);
    return h;
  }
  if (section == 1) {
    auto h = YRKLTUIUtil::createView({0, 0, w, 40}, HMV::kPage);
    h->addSubview(HMV::label({10, 10, 40, 20}, "佣金", 15));
    auto toggle = std::make_shared<ui::Switch>(gfx::Rect{50, 5, 60, 30});
    toggle->setCenter({80, 20});
    // cellHight_ is the one record of whether the row is open. A reload makes a new switch, which
    // would fall back to off without this.
    toggle->setOn(cellHight_ == 100);
    toggle->addTarget([weak](ui::Control& c, const ui::Event*) {
      // The cast holds because this handler is attached to the switch alone.
      if (auto self = weak.lock()) self->switchChanged(static_cast<ui::Switch&>(c).isOn());
    }, ui::ControlEvents::ValueChanged);
    h->addSubview(toggle);
    return h;
  }
  auto h = YRKLTUIUtil::createView({0, 0, w, 80}, HMV::kBand);
  h->addSubview(HMV::label({10, 10, 80, 20}, "投注金额", 15));
  h->addSubview(HMV::label({10, 30, 80, 20}, "认购", 14, gfx::Color::fromRGB(170, 170, 170)));
  h->addSubview(HMV::label({160, 30, 80, 20}, "保底", 14, gfx::Color::fromRGB(170, 170, 170)));
  // The same field views go into each new header, so a typed amount lives through a reload, unlike
  // the labels and buttons around them.
  if (subscription_) h->addSubview(subscription_);
  if (guarantee_) h->addSubview(guarantee_);
  for (auto [x, tag] : {std::pair{70.0, kMaxSubscriptionTag}, std::pair{220.0, kMaxGuaranteeTag}}) {
    auto max = ui::Button::buttonWithType(ui::ButtonType::Custom);
    max->setFrame({x, 50, 30, 30});
    max->setTag(tag);
    max->setBackgroundColor(HMV::kMax);
    max->setTitle(std::string("最大"));
    max->setTitleColor(gfx::Color::white());
    max->titleLabel()->setFont(gfx::Font::systemFont(14));
    // The tag is copied under a new name because a structured binding cannot be captured by its
    // own name before C++20.
    max->addTarget([weak, buttonTag = tag](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->maxYuanBtnAction(buttonTag);
    }, ui::ControlEvents::TouchUpInside);
    h->addSubview(max);
    h->addSubview(HMV::label({x + 30, 50, 30, 30}, "元", 14));
  }
  return h;
}

ui::TableViewCellPtr YRKLTHMViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const double w = view()->bounds().width();
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "HMCell");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // Without clipping, the contents of a row with little or no height could be drawn over its
  // neighbours.
  cell->setClipsToBounds(true);
  auto content = cell->contentView();
  auto weak = HMV::weakOf(*this);
  if (path.section == 0) {
    cell->setBackgroundColor(HMV::kBand);
    content->setBackgroundColor(HMV::kBand);
    content->addSubview(HMV::label({10, 15, 150, 20}, "方案公开类型设置", 15));
    std::vector<std::string> titles(std::begin(YRKLTHMLaunchForm::kVisibilityTitles),
                                    std::end(YRKLTHMLaunchForm::kVisibilityTitles));
    auto control = std::make_shared<ui::SegmentedControl>(titles);
    control->setFrame({10, 40, w - 20, 40});
    // The control is new after each reload, so the choice is put back from visibilityIndex_.
    control->setSelectedSegmentIndex(visibilityIndex_);
    control->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto self = weak.lock()) self->valueChanged(static_cast<ui::SegmentedControl&>(c).selectedSegmentIndex());
    }, ui::ControlEvents::ValueChanged);
    content->addSubview(control);
  } else if (path.section == 1) {
    cell->setBackgroundColor(HMV::kPage);
    content->setBackgroundColor(HMV::kPage);
    // A closed row stays empty, so the percentage buttons come into being only when the row is
    // built open.
    if (cellHight_ == 100) {
      content->addSubview(YRKLTUIUtil::createImageView({10, 10, w - 20, 80}, HMV::hmImage("yjbg.png")));
      initBtnsView(content);
    }
  } else {
    cell->setBackgroundColor(HMV::kPage);
    content->setBackgroundColor(HMV::kPage);
    // The member is pointed at the newest label, so that updateTotalLine writes to the one on
    // screen; the text itself survives in totalLine_.
    fazeLabel_ = HMV::label({10, 20, 230, 20}, totalLine_, 14);
    content->addSubview(fazeLabel_);
    auto pay = HMV::filledButton({250, 20, 60, 30}, "付款");
    pay->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->fkBtnAction();
    }, ui::ControlEvents::TouchUpInside);
    content->addSubview(pay);
  }
  return cell;
}

void YRKLTHMViewController::initBtnsView(const std::shared_ptr<ui::View>& cell) {
  // Each build makes fresh, unpainted buttons.
  buttons_.clear();
  // Ten buttons in two rows of five. On a view 320 wide each is (320 - 20) / 5 = 60 wide, and k =
  // 7 lands at x = 10 + 2 * 60 = 130, y = 50, titled "8%".
  const double width = (view()->bounds().width() - 20) / 5;
  auto weak = HMV::weakOf(*this);
  for (int k = 0; k < 10; ++k) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({10 + (k % 5) * width, k < 5 ? 10.0 : 50.0, width, 40});
    b->setTag(k);
    b->setTitle(std::to_string(k + 1) + "%");
    b->setTitleColor(gfx::Color::black());
    // k is copied into the handler, so each button reports its own number after the loop has
    // ended.
    b->addTarget([weak, k](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->btnAction(k);
    }, ui::ControlEvents::TouchUpInside);
    cell->addSubview(b);
    buttons_.push_back(b);
  }
}

void YRKLTHMViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
}

// ---------------------------------------------------------------- actions

void YRKLTHMViewController::czAction() {
  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  // Tells the recharge page the class name of this page as the one to go back to.
  recharge->setGoBackTargetControllerName(std::string(staticClassName()));
  if (navigationController()) navigationController()->pushViewController(recharge, true);
}

void YRKLTHMViewController::valueChanged(int64_t segment) {
  // A segment outside the four, such as -1 for no selection, leaves the earlier choice as it was.
  if (segment < 0 || segment >= 4) return;
  visibilityIndex_ = segment;
  // The values do not run in the order of the titles: segment 2 gives 4 and segment 3 gives 3, so
  // the value has to come from the table and not from segment + 1.
  fananType_ = YRKLTHMLaunchForm::kVisibilityValues[segment];
}

void YRKLTHMViewController::switchChanged(bool on) {
  if (on) {
    cellHight_ = 100;
  } else {
    cellHight_ = 0;
    // Closing the row drops the rate, so a percentage picked before does not return when it is
    // opened again. Opening alone picks none, and the order then carries "0.000000".
    commisionRate_ = 0;
  }
  // The reload makes the table ask for the row's height again and build its contents to suit.
  if (table_) table_->reloadData();
}

void YRKLTHMViewController::btnAction(int64_t tag) {
  // buttons_ is empty until the commission row has been built open, so an early call changes
  // nothing.
  if (tag < 0 || tag >= static_cast<int64_t>(buttons_.size())) return;
  for (auto& b : buttons_) b->setBackgroundColor(gfx::Color::clear());
  buttons_[static_cast<size_t>(tag)]->setBackgroundColor(HMV::kPicked);
  // Tags start at 0 while the percentages start at 1: tag 4 is "5%" and gives 0.05, which the
  // order carries as "0.050000".
  commisionRate_ = static_cast<double>(tag + 1) / 100;
}

void YRKLTHMViewController::updateTotalLine(uint64_t toPay) {
  // The text is stored as well as shown, because the label is replaced when the table reloads.
  totalLine_ = YRKLTHMLaunchForm::totalLine(total(), toPay);
  if (fazeLabel_) fazeLabel_->setText(totalLine_);
}

void YRKLTHMViewController::maxYuanBtnAction(int64_t tag) {
  if (!subscription_ || !guarantee_) return;
  const uint64_t t = total();
  const uint64_t s = YRKLTHMLaunchForm::amountOf(subscription_->text());
  const uint64_t g = YRKLTHMLaunchForm::amountOf(guarantee_->text());
  // The most this field can take is what the other leaves over: with total 100 and guarantee 20,
  // the subscription becomes 80. The comparison comes first because the amounts are unsigned and t
  // - g would wrap round if g were larger.
  if (tag == kMaxSubscriptionTag) subscription_->setText(std::to_string(t > g ? t - g : 0));
  if (tag == kMaxGuaranteeTag) guarantee_->setText(std::to_string(t > s ? t - s : 0));
  // Both fields are read again, so the line shows the amounts as they stand after the change.
  updateTotalLine(YRKLTHMLaunchForm::amountOf(subscription_->text()) + YRKLTHMLaunchForm::amountOf(guarantee_->text()));
}

void YRKLTHMViewController::finishAction() {
  if (subscription_) subscription_->resignFirstResponder();
  if (guarantee_) guarantee_->resignFirstResponder();
}

void YRKLTHMViewController::backAction() {
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTHMViewController::fkBtnAction() {
  // Ends the editing first, so the keyboard is gone before the payment goes on.
  finishAction();
  if (total() == 0) return;
  // Raised before the delay, and the token reply is accepted only while it stands.
  isValidRequest114_ = true;
  auto weak = HMV::weakOf(*this);
  // The page may be popped during the delay; the weak pointer then turns the request into nothing.
  fnd::DispatchQueue::mainQueue().after(kPayCheckDelay, [weak] {
    if (auto self = weak.lock()) self->requestToken();
  });
}

// ---------------------------------------------------------------- requests

void YRKLTHMViewController::doReq207100() {
  // Raised before the request is sent, so that even a quick reply finds it set.
  isValidRequest100_ = true;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

void YRKLTHMViewController::requestToken() {
  // The indicator shown here is taken down when the token reply is accepted, or by connectFailed.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::tokenData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "114"}}));
}

void YRKLTHMViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto weak = HMV::weakOf(*this);
  // The handling touches views and the page's flags, so it is moved to the main queue. The task
  // holds the reply itself but the page only weakly.
  fnd::DispatchQueue::mainQueue().async([weak, reply] {
    auto self = weak.lock();
    if (!self || !reply) return;
    const bool failed = YRKLTRequestData::errorCode(*reply) != 0;
    // The cast alone is not enough to pick out the balance: replies of types 101 and 112 are
    // turned away even if they pass as type 100.
    if (auto balance = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply);
        balance && !std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) &&
        !std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply)) {
      // A reply is used once. A second one, or one that comes after a failure was handled, finds
      // the flag down and is dropped.
      if (!self->isValidRequest100_) return;
      self->isValidRequest100_ = false;
      if (failed) return self->connectFailed();
      self->reflashAccountInfo(balance->accountInfo);
      return;
    }
    if (std::dynamic_pointer_cast<YRKLTInterface207SubType114>(reply)) {
      if (!self->isValidRequest114_) return;
      self->isValidRequest114_ = false;
      // Hidden before the error is looked at, so the indicator goes away on success too, where
      // connectFailed is not called.
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      if (failed) return self->connectFailed();
      self->doReq2052102StrWith();
    }
  });
}

void YRKLTHMViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value&) {
  auto weak = HMV::weakOf(*this);
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    // The arguments are not looked at, so a failure is not tied to one of the two requests. If
    // both are waiting, one failure ends both, and a reply that still comes for the other is
    // ignored.
    if (!self || !(self->isValidRequest100_ || self->isValidRequest114_)) return;
    self->isValidRequest100_ = self->isValidRequest114_ = false;
    self->connectFailed();
  });
}

void YRKLTHMViewController::reflashAccountInfo(const std::shared_ptr<YRKLTAccountInfo>& info) {
  accountInfo_ = info;
  // With no account info the header keeps the strings it had.
  if (!info) return;
  subNickNameStr_ = "可用余额" + CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(info->realAmt), true) +
                    "元,可用澄彩币" + std::to_string(info->coinAmt) + "元";
  nickNameStr_ = DLUserManagement::sharedPointer()->displayName();
  // The strings are only read while makeHeader builds the header, so they show up after a reload.
  if (table_) table_->reloadData();
}

void YRKLTHMViewController::doReq2052102StrWith() {
  if (!order_ || !subscription_ || !guarantee_) return;
  // Runs once the token reply is good. The amounts are read from the fields now, not taken from an
  // earlier judgement, so the order gets what the form holds at this moment.
  const uint64_t s = YRKLTHMLaunchForm::amountOf(subscription_->text());
  const uint64_t g = YRKLTHMLaunchForm::amountOf(guarantee_->text());
  // With 5 % chosen, 30 subscribed and 20 guaranteed, the order gets "0.050000", "30.000000" and
  // "20.000000". The fields are written before the checks below, so a stopped order already
  // carries them; the next attempt writes them afresh.
  order_->commisionRate = YRKLTHMLaunchForm::commissionText(cellHight_ == 100, commisionRate_);
  order_->firstBuyAmmount = YRKLTHMLaunchForm::amountText(s);
  order_->aInitFillAmount = YRKLTHMLaunchForm::amountText(g);
  order_->projectAccessTypeId = fananType_;
  order_->proejctBuyTypeId = 2;
  // An empty field and a "0" both read as 0 and stop here. A guarantee of 0 is accepted, as only
  // the subscription is required.
  if (s < 1) {
    auto alert = std::make_shared<ui::AlertView>("注意", "请填写认购金额！", nullptr, "确定");
    alert->show();
    alert_ = alert;
    return;
  }
  // The form's rules hold by now (an alert repairs a wrong amount); checked once more so that an
  // order past its total never reaches the payment.
  if (s + g > total()) {
    // The tag makes the alert's button cut the guarantee: with total 100, subscription 70 and
    // guarantee 50, it becomes 30. Nothing is sent on from there, so the user has to press pay
    // again.
    alert_ = showAlterWith(YRKLTHMLaunchForm::alertMessage(YRKLTHMLaunchForm::kGuaranteeSum), "确定", "",
                           YRKLTHMLaunchForm::kGuaranteeSum);
    return;
  }
  // The target is held weakly and is passed as null if it has gone or was never given.
  jumpToNextPayController(order_, serviceType_, 2, target_.lock());
}

void YRKLTHMViewController::connectFailed() {
  // Serves both requests, so a balance that cannot be read closes the page just as a failed token
  // does. The indicator goes at once, the message and the pop after the delay.
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  auto weak = HMV::weakOf(*this);
  fnd::DispatchQueue::mainQueue().after(kFailureDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    ui::ToastCenter::shared().show("操作失败，请重试");
    auto target = self->target_.lock();
    // Looked up when the delay is over, since the page may have left its stack by then. A living
    // target is popped to; otherwise the page goes back by one.
    auto nav = self->navigationController();
    if (nav && target) nav->popToViewController(target, true);
    else if (nav) nav->popViewController(true);
  });
}

void YRKLTHMViewController::alertButtonClicked(ui::AlertView& alert, int64_t) {
  // Called when an alert's button is pressed. Which button it was does not matter: the tag alone
  // picks the repair.
  if (!subscription_ || !guarantee_) return;
  namespace Form = YRKLTHMLaunchForm;
  const uint64_t t = total();
  const uint64_t s = Form::amountOf(subscription_->text()), g = Form::amountOf(guarantee_->text());
  switch (alert.tag()) {
    // An empty text reads as 0, so the total line below then shows the other amount alone.
    case Form::kSubscriptionOverTotal: subscription_->setText(""); break;
    case Form::kGuaranteeOverTotal: guarantee_->setText(""); break;
    // The amount in the other field is kept and this one gets the rest, or 0 when the other
    // already uses up the total.
    case Form::kGuaranteeSum: guarantee_->setText(std::to_string(t > s ? t - s : 0)); break;
    case Form::kSubscriptionSum: subscription_->setText(std::to_string(t > g ? t - g : 0)); break;
    // An alert with a tag outside the four leaves the fields and the total line alone.
    default: return;
  }
  updateTotalLine(Form::amountOf(subscription_->text()) + Form::amountOf(guarantee_->text()));
}

// ---------------------------------------------------------------- text fields

void YRKLTHMViewController::textFieldDidBeginEditing(ui::TextField& field) { field.setText(""); }

bool YRKLTHMViewController::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                   gfx::TextRange range,
                                                                                   const std::string& replacement) {
  namespace Form = YRKLTHMLaunchForm;
  const bool isSubscription = field.tag() == kSubscriptionTag;
  // A field that is neither of the two amounts is edited freely.
  if (!isSubscription && field.tag() != kGuaranteeTag) return true;
  // The field still holds its old text at this point. With "12" in it, range {1, 1} and "5" typed,
  // the text to judge is "15".
  const std::string candidate = Form::editedText(field.text(), range, replacement);
  const auto& other = isSubscription ? guarantee_ : subscription_;
  const Form::EditJudgement j = Form::judgeEdit(isSubscription ? Form::Field::Subscription : Form::Field::Guarantee,
                                                candidate, other ? other->text() : "", total());
  // A refused edit leaves the field, the total line and the alert as they were.
  if (!j.accepted) return false;
  // Set only when the form holds. With an alert the line keeps its last figures until
  // alertButtonClicked has repaired the amounts.
  if (j.toPay) updateTotalLine(*j.toPay);
  if (j.alertTag != 0) alert_ = showAlterWith(Form::alertMessage(j.alertTag), "确定", "", j.alertTag);
  // True even when an alert was raised: the excessive amount goes into the field, and the alert's
  // button puts it right.
  return true;
}

bool YRKLTHMViewController::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// ---------------------------------------------------------------- the agreement page

void YRKLTHMProtocolViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("用户合买代购协议");
}

void YRKLTHMProtocolViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  // The web view takes the page less the status and navigation bars.
  web_ = std::make_shared<ui::WebView>(gfx::Rect{0, 0, bounds.width(), bounds.height() - 20 - 44});
  view()->addSubview(web_);
  auto weak = HMV::weakOf(*this);
  // The button belongs to the page, so a strong pointer in its handler would keep both alive.
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
  // The agreement is one of the lottery help files of the news web server.
  web_->loadRequest(YRKConfiguredServer("NewsWebServer") + kAgreementPath);
}

void YRKLTHMProtocolViewController::backAction() {
  if (navigationController()) navigationController()->popViewController(true);
}

void registerLotteryPlanPages(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTHMViewController, YRKLotteryBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTHMProtocolViewController, YRKLotteryBaseViewController>(registry);
  // The plan detail page is registered here too, and the hall's pages are handed on to their own
  // function, so one call covers this whole group.
  YRKLotteryBaseViewController::registerPageClass<YRKLTSolutionDetailViewController, YRKLotteryBaseViewController>(registry);
  registerJointHallPages(registry);
}

}  // namespace yrk
