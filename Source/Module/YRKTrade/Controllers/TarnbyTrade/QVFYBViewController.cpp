/*
 * Shows one of three full-size views: the amounts and reserve of a participating account, an offer
 * to join, or a notice that funds are short. Each normal appearance hides all three and queries
 * the product record, whose answer picks the view; participation and reserve queries follow in a
 * chain, while yields arrive separately from a web address. Joining passes through a fund account
 * check, agreement signing and a funds check, and it can leave for an account-opening form and
 * resume when the page reappears. Answers are merged into the param maps, from which the labels
 * are rewritten. Callbacks hold the page weakly and do nothing once it is gone.
 */
#include "QVFYBViewController.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIImage+Util.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIViewController+KeyboardManager.h"
#include "WTDataHelper.h"
#include "WTFundOpenAgreement.h"
#include "WTUIUtil.h"
#include "YRKAppContext.h"
#include "YRKCashBoxPages.h"
#include "YRKCommonWebViewController.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace qv_fyb_view_controller {

constexpr gfx::Color kBlue = gfx::Color::fromRGB(40, 84, 239);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(135, 135, 135);
constexpr gfx::Color kLine = gfx::Color::fromRGB(231, 231, 231);
constexpr gfx::Color kPage = gfx::Color::fromRGB(243, 243, 243);
constexpr gfx::Color kRed = gfx::Color::fromRGB(235, 57, 43);

// The parent view keeps the label alive, so callers store the returned pointer only when they must
// change the text or layout later. A null identifier leaves the label without one.
std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, const std::string& text, double size,
                                 gfx::Color colour, gfx::TextAlignment alignment = gfx::TextAlignment::Left,
                                 const char* identifier = nullptr) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text, alignment);
  if (identifier) l->setIdentifier(identifier);
  into.addSubview(l);
  return l;
}

std::shared_ptr<ui::View> line(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(kLine);
  return v;
}

// The three views are made before the page's view has its size under the bar.
constexpr ui::AutoresizingMask kFill = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;

// Colours are given as background images because those can differ per control state: blue when
// enabled, grey when disabled. Clipping to bounds is what makes the rounded corners cut the image
// as well.
std::shared_ptr<ui::Button> bigButton(const gfx::Rect& frame, const char* title, const char* identifier) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(gfx::Color::white());
  b->setBackgroundImage(UIImage_Util::imageWithColor(kBlue), ui::ControlState::Normal);
  b->setBackgroundImage(UIImage_Util::imageWithColor(gfx::Color::fromRGB(200, 200, 200)), ui::ControlState::Disabled);
  b->layer()->setCornerRadius(5);
  b->setClipsToBounds(true);
  b->setIdentifier(identifier);
  return b;
}

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

}  // namespace qv_fyb_view_controller

namespace qfv = qv_fyb_view_controller;

// Pairs with buildKeyboardManager in loadUIData, which ties a manager to this page.
QVFYBViewController::~QVFYBViewController() { UIViewController_KeyboardManager::destroyKeyboardManager(*this); }

// The fund amount is kept as text. It decides in gotoJoinXJB whether joining may go ahead, is
// printed on the short-funds view and is handed to the account-opening form. Arguments without the
// key leave the earlier value as it was.
void QVFYBViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.isDictionary() && !arguments["availableFund"].isNil())
    availableFund_ = WTDataHelper::recordText(arguments["availableFund"]);
}

void QVFYBViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  model_ = std::make_shared<TradeCashProductModel>();
  // The agreements fill their part below the 10-point top: a row of 30 each.
  box_.setListBottomInset(0);
  // A title set before this point wins over the default.
  if (title().empty()) setTitle(kTitle);
  // The button belongs to the page and its handler belongs to the button, so a strong capture here
  // would form a cycle and keep both alive.
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  auto detail = ui::Button::buttonWithType(ui::ButtonType::Custom);
  detail->setFrame({0, 0, 44, 30});
  detail->setTitle("明细");
  detail->titleLabel()->setFont(gfx::Font::systemFont(15));
  detail->setIdentifier("FYBDetailItem");
  detail->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->detailInfoAction();
      },
      ui::ControlEvents::TouchUpInside);
  // The theme callback watches the button weakly for the same reason, and returns early when the
  // button is gone. White is the fallback both when there is no current theme and when the theme
  // lacks the colour.
  std::weak_ptr<ui::Button> weakButton = detail;
  attachThemeChangeCallback(
      [weakButton](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        b->setTitleColor(theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white());
      },
      "QVFYBDetailItem");
  rightBaritem_ = std::make_shared<ui::BarButtonItem>(detail);
  // The bar takes a page's items as the page comes on screen: the item is there from the start
  // and shows only with the participating view.
  detailButton_ = detail;
  detail->setHidden(true);
  navigationItem().setRightBarButtonItem(rightBaritem_);
}

// Order matters here. The overlays are added after the main view and so lie above it, the keyboard
// manager needs mainView_ to exist, and updateOverlayHidden dereferences all three views, so it
// comes last. The page then starts with nothing but its background until an answer picks a view.
void QVFYBViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  view()->setBackgroundColor(qfv::kPage);
  buildMainView();
  buildNotCyOverlay();
  buildYebzOverlay();
  UIViewController_KeyboardManager::buildKeyboardManager(*this, mainView_);
  UIViewController_KeyboardManager::setTouchOutsideDisappearKeyboard(*this, true);
  updateOverlayHidden(true, true, true);
}

// Positions are fixed offsets from the top, with widths taken from the view's bounds at build
// time. The panel ends at 150, the reserve row spans 165 to 215, the button 235 to 277 and the
// reminder 292 to 352, which fits the content height of 360. Moving one row means shifting those
// below it and the content size.
void QVFYBViewController::buildMainView() {
  const auto bounds = view()->bounds();
  const double w = bounds.width();
  mainView_ = std::make_shared<ui::ScrollView>(bounds);
  mainView_->setIdentifier("FYBMainView");
  mainView_->setAutoresizingMask(qfv::kFill);
  mainView_->setBackgroundColor(qfv::kPage);
  mainView_->setDelegate(sharedAs<QVFYBViewController>());
  // The content is shorter than a phone's screen: without the bounce a drag would not move it,
  // and the drag is what ends the reserve's editing.
  mainView_->setAlwaysBounceVertical(true);
  view()->addSubview(mainView_);
  auto& m = *mainView_;
  // The amount panel.
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 150});
  panel->setBackgroundColor(qfv::kBlue);
  m.addSubview(panel);
  const gfx::Color pale = gfx::Color::fromRGB(200, 212, 255);
  qfv::label(*panel, {15, 15, w - 30, 18}, "昨日参与金额", 13, pale);
  labelZrcyje_ = qfv::label(*panel, {15, 38, w - 30, 40}, "--", 30, gfx::Color::white(), gfx::TextAlignment::Left,
                            "FYBAmount");
  labelZrcyje_->setAdjustsFontSizeToFitWidth(true);
  panel->addSubview([&] {
    auto v = std::make_shared<ui::View>(gfx::Rect{15, 92, w - 30, 0.5});
    v->setBackgroundColor(gfx::Color::fromRGB(90, 124, 245));
    return v;
  }());
  // Two equal columns with 15-point outer margins: at a width of 375 the left one runs from 15 to
  // 187.5 and the right one from 187.5 to 360.
  qfv::label(*panel, {15, 100, w / 2 - 15, 16}, "预估收益(元)", 12, pale);
  labelBlje_ = qfv::label(*panel, {15, 118, w / 2 - 15, 22}, "--", 18, gfx::Color::white(), gfx::TextAlignment::Left,
                          "FYBIncome");
  qfv::label(*panel, {w / 2, 100, w / 2 - 15, 16}, "七日年化收益率", 12, pale);
  labelZrcksy_ = qfv::label(*panel, {w / 2, 118, w / 2 - 15, 22}, "0.00", 18, gfx::Color::white(),
                            gfx::TextAlignment::Left, "FYBYield");
  // The reserve.
  tfWraper_ = std::make_shared<ui::View>(gfx::Rect{0, 165, w, 50});
  tfWraper_->setBackgroundColor(gfx::Color::white());
  tfWraper_->addSubview(qfv::line({0, 0, w, 0.5}));
  tfWraper_->addSubview(qfv::line({0, 49.5, w, 0.5}));
  qfv::label(*tfWraper_, {15, 0, 100, 50}, "保留金额(元)", 15, gfx::Color::black());
  // The field starts where the 100-point caption ends and stops 15 points short of the right edge:
  // 115 + (w - 130) = w - 15.
  tfJE_ = std::make_shared<ui::TextField>(gfx::Rect{115, 10, w - 130, 30});
  tfJE_->setPlaceholder("最低1000元");
  tfJE_->setKeyboardType(ui::KeyboardType::NumberPad);
  tfJE_->setFont(gfx::Font::systemFont(15));
  tfJE_->setIdentifier("FYBReserveField");
  tfJE_->setDelegate(sharedAs<QVFYBViewController>());
  tfWraper_->addSubview(tfJE_);
  m.addSubview(tfWraper_);
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  commitBtn_ = qfv::bigButton({15, 235, w - 30, 42}, "确 定", "FYBSubmit");
  // Disabled while the field is empty; textFieldDidEndEditing sets the state again each time
  // editing ends.
  commitBtn_->setEnabled(false);
  commitBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleSubmit();
      },
      ui::ControlEvents::TouchUpInside);
  m.addSubview(commitBtn_);
  labelWxts_ = qfv::label(m, {15, 292, w - 30, 60}, TradeCashProductModel::kPlainReminder, 13, qfv::kGrey,
                          gfx::TextAlignment::Left, "FYBReminder");
  labelWxts_->setNumberOfLines(0);
  labelWxts_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  m.setContentSize({w, 360});
}

// The offer sits in its own scroll view inside the overlay, so that an advertisement can take the
// top and the offer can shrink below it and still be scrolled to its button.
void QVFYBViewController::buildNotCyOverlay() {
  const auto bounds = view()->bounds();
  const double w = bounds.width();
  notCyOverlay_ = std::make_shared<ui::View>(bounds);
  notCyOverlay_->setBackgroundColor(gfx::Color::white());
  notCyOverlay_->setIdentifier("FYBNotJoined");
  notCyOverlay_->setAutoresizingMask(qfv::kFill);
  view()->addSubview(notCyOverlay_);
  notCyContent_ = std::make_shared<ui::ScrollView>(bounds);
  notCyContent_->setBackgroundColor(gfx::Color::clear());
  notCyContent_->setAutoresizingMask(qfv::kFill);
  notCyOverlay_->addSubview(notCyContent_);
  auto& o = *notCyContent_;
  qfv::label(o, {15, 40, w - 30, 30}, "余额增值", 24, qfv::kBlue, gfx::TextAlignment::Center);
  auto about = qfv::label(o, {30, 80, w - 60, 60}, "闲置资金每日自动转入霁川宝，\n赚取货币基金收益，不影响交易使用", 14,
                          qfv::kGrey, gfx::TextAlignment::Center);
  about->setNumberOfLines(0);
  qfv::label(o, {15, 160, w - 30, 18}, "七日年化收益率", 13, qfv::kGrey, gfx::TextAlignment::Center);
  notCyYield_ = qfv::label(o, {15, 182, w - 30, 44}, "0.00", 36, qfv::kRed, gfx::TextAlignment::Center,
                           "FYBOfferYield");
  auto steps = qfv::label(o, {30, 246, w - 60, 60}, "参与条件：可用资金不少于51000元\n保留金额最低1000元，可随时修改", 13,
                          qfv::kGrey, gfx::TextAlignment::Center);
  steps->setNumberOfLines(0);
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  btnCanyu_ = qfv::bigButton({15, 326, w - 30, 44}, "立即参与", "FYBJoin");
  btnCanyu_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleCyFYB();
      },
      ui::ControlEvents::TouchUpInside);
  o.addSubview(btnCanyu_);
  // The height follows the last element: the button starts at 326 and is 44 high, so with 20
  // points of space the content is 390 high.
  notCyContent_->setContentSize({w, btnCanyu_->frame().maxY() + 20});
  // The slot's advertisement over the top, when the slot has one; its height is set as it shows.
  advertisement_ =
      AdvertisementView::viewWithFrame({0, 0, ui::Screen::main().bounds().width(), 400}, AdvertisementConfig::initWithPcode(117));
  advertisement_->setIdentifier("FYBAdvertisement");
  advertisement_->setDelegate(sharedAs<QVFYBViewController>());
  notCyOverlay_->addSubview(advertisement_);
}

// Gives the advertisement its fitted height, or 0 without a config, and moves the offer into what
// remains. With an overlay 600 high and a fitted height of 150, the offer starts at 150 and is 450
// high.
void QVFYBViewController::AdvertisementViewWillShow(AdvertisementView& view) {
  const double w = ui::Screen::main().bounds().width();
  const double h = view.config() ? view.config()->getFitHeightWithWidth(w) : 0;
  view.setFrame({0, 0, w, h});
  view.sizeToFit();
  if (notCyContent_ && notCyOverlay_) {
    const gfx::Rect b = notCyOverlay_->bounds();
    notCyContent_->setFrame({0, h, b.width(), b.height() - h});
  }
}

// Undoes the shift made when the advertisement showed, giving the offer the whole overlay again.
void QVFYBViewController::AdvertisementViewWillHide(AdvertisementView&) {
  if (notCyContent_ && notCyOverlay_) notCyContent_->setFrame(notCyOverlay_->bounds());
}

void QVFYBViewController::buildYebzOverlay() {
  const auto bounds = view()->bounds();
  const double w = bounds.width();
  yebzOverlay_ = std::make_shared<ui::View>(bounds);
  yebzOverlay_->setBackgroundColor(gfx::Color::white());
  yebzOverlay_->setIdentifier("FYBShort");
  yebzOverlay_->setAutoresizingMask(qfv::kFill);
  view()->addSubview(yebzOverlay_);
  auto& o = *yebzOverlay_;
  qfv::label(o, {15, 60, w - 30, 30}, "可用资金不足", 22, gfx::Color::black(), gfx::TextAlignment::Center);
  auto note = qfv::label(o, {30, 100, w - 60, 60}, "参与余额增值需账户可用资金不少于51000元，\n请转入资金后再来参与", 14,
                         qfv::kGrey, gfx::TextAlignment::Center);
  note->setNumberOfLines(0);
  // Left empty here because updateOverlayHidden writes the current amount whenever it reveals this
  // view.
  yebzFund_ = qfv::label(o, {15, 170, w - 30, 24}, "", 15, qfv::kRed, gfx::TextAlignment::Center, "FYBShortFund");
}

// Two ways in. With isNoNeedOpen_ set, the agreements count as signed, so the page closes the
// agreement box and goes straight on to joining, with no new product query. Otherwise it starts
// afresh: everything is hidden, so that no view from an earlier visit shows while the product
// query decides.
void QVFYBViewController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  UIViewController_KeyboardManager::addTextFieldToManager(*this, tfJE_);
  if (isNoNeedOpen_) {
    WTCashAgreementBox::hide(*this);
    ui::ToastCenter::shared().show(kSigned);
    gotoJoinXJB();
    return;
  }
  updateOverlayHidden(true, true, true);
  requestXJYWQuery();
  fetchYields();
}

void QVFYBViewController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  // The flag holds for one appearance only; left set, it would make the next visit try to join
  // again instead of querying the product.
  isNoNeedOpen_ = false;
}

// Releases what loadUIData and its builders made. The detail button and its bar item are created
// in initExtendedData, which the view's reloading does not repeat here, so they are kept. Code
// that can run after this point checks isViewLoaded or the pointer before touching a view.
void QVFYBViewController::viewDidUnload() {
  WTViewBaseController::viewDidUnload();
  mainView_.reset();
  notCyOverlay_.reset();
  yebzOverlay_.reset();
  tfWraper_.reset();
  notCyContent_.reset();
  btnCanyu_.reset();
  commitBtn_.reset();
  labelZrcyje_.reset();
  labelBlje_.reset();
  labelZrcksy_.reset();
  labelWxts_.reset();
  notCyYield_.reset();
  yebzFund_.reset();
  tfJE_.reset();
  advertisement_.reset();
}

void QVFYBViewController::fetchYields() {
  const std::string server = YRKConfiguredServer("NewsConfigServer");
  if (server.empty()) return;
  const std::string url = server + TradeCashProductModel::kYieldPath;
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  // Reading the address happens on a background queue so that the main thread does not wait for
  // the network. The result goes back to the main queue because setYields writes members that the
  // labels are built from. Without a configured server the yields stay as they are.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url] {
    std::string error;
    const auto yields = TradeCashProductModel::yieldsOf(JSONFormatFunc::jsonObjectFromUrl(url, &error));
    fnd::DispatchQueue::mainQueue().async([weak, yields] {
      if (auto page = weak.lock()) page->setYields(yields);
    });
  });
}

void QVFYBViewController::setYields(const TradeCashProductModel::Yields& yields) {
  wfsy_ = yields.wfsy;
  ygnhsy_ = yields.ygnhsy;
  updateCurrentView();
}

// For queries the participating view cannot do without: the error is shown and the page is left
// once it is dismissed. An empty text shows nothing and does not leave the page.
TradeCashProductModel::Failure QVFYBViewController::popOnFailure() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  return [weak](const std::string& text) {
    if (auto page = weak.lock(); page && !text.empty()) page->processFailureWithMsg(text);
  };
}

// For steps the user can try again: the error is shown and the page stays. Here too an empty text
// is ignored.
TradeCashProductModel::Failure QVFYBViewController::stayOnFailure() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  return [weak](const std::string& text) {
    if (auto page = weak.lock(); page && !text.empty()) page->showError(text);
  };
}

void QVFYBViewController::processFailureWithMsg(const std::string& text) {
  // The earlier alert is detached before its pointer is replaced, so that it no longer reports to
  // its delegate.
  if (errorAlert_) errorAlert_->setDelegate(nullptr);
  errorAlert_ = UIAlertView_Util::initWithTitle("错误", text, "确定");
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  UIAlertView_Util::showWithCompletion(errorAlert_, [weak](int64_t) {
    auto page = weak.lock();
    // The page pops only while it is on top. If another page has been pushed by the time the alert
    // is dismissed, popping would remove that one instead.
    if (auto nav = page ? page->navigationController() : nullptr; nav && nav->topViewController() == page)
      nav->popViewController(true);
  });
}

void QVFYBViewController::showError(const std::string& text) {
  if (errorAlert_) errorAlert_->setDelegate(nullptr);
  errorAlert_ = UIAlertView_Util::showAlertWithTitle("错误", text);
}

// Start of the query chain: product, then request12310, then request12300. The first callback
// continues the chain, the second stores the records and chooses the view.
void QVFYBViewController::requestXJYWQuery() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->requestProduct(
      *this,
      [weak] {
        if (auto page = weak.lock()) page->request12310();
      },
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page || records.count() == 0) return;
        for (const fnd::Value& r : records.items())
          if (r.isDictionary()) page->param12298Map_.addEntries(r);
        const bool taking = TradeCashProductModel::isParticipating(page->param12298Map_);
        // The flags mean hidden, not shown. A participating account gives (false, true, true) and
        // sees the main view; one that is not gives (true, false, true) and sees the offer. The
        // short-funds view is never chosen here, only in gotoJoinXJB.
        page->updateOverlayHidden(!taking, taking, true);
        if (taking) page->updateCurrentView();
      },
      stayOnFailure());
}

void QVFYBViewController::request12310() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  // A failure here or in request12300 leaves the page, unlike one in the product query, which only
  // shows an error.
  model_->requestParticipation(
      *this,
      [weak] {
        if (auto page = weak.lock()) page->request12300();
      },
      [weak](const fnd::Value& record) {
        auto page = weak.lock();
        if (!page) return;
        page->param12310Map_.addEntries(record);
        page->updateCurrentView();
      },
      popOnFailure());
}

void QVFYBViewController::request12300() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->requestReserve(
      *this,
      [weak](const fnd::Value& record) {
        auto page = weak.lock();
        if (!page) return;
        page->param12300Map_.addEntries(record);
        page->updateCurrentView();
      },
      popOnFailure());
}

// Each argument hides its view when true, and callers pass exactly one false to show a view or
// three trues to blank the page. The detail button follows the main view. The funds text is
// refreshed only when its view is revealed, with "--" standing for an amount that was never
// supplied.
void QVFYBViewController::updateOverlayHidden(bool hideMain, bool hideCanyu, bool hideYuebuzu) {
  if (!isViewLoaded()) return;
  mainView_->setHidden(hideMain);
  notCyOverlay_->setHidden(hideCanyu);
  yebzOverlay_->setHidden(hideYuebuzu);
  detailButton_->setHidden(hideMain);
  if (!hideYuebuzu) yebzFund_->setText("当前可用资金：" + (availableFund_.empty() ? std::string("--") : availableFund_) + "元");
}

// Rewrites the labels from the stored maps and yields in a later main-queue turn, so it uses the
// values present when it runs, not when it was called. The view may be unloaded in between, hence
// the check inside the block. Calling it after any partial answer is fine, since the texts are
// rebuilt each time.
void QVFYBViewController::updateCurrentView() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page || !page->isViewLoaded()) return;
    page->labelBlje_->setText(TradeCashProductModel::incomeText(page->param12310Map_, page->wfsy_));
    const auto reminder = TradeCashProductModel::reminderText(page->param12300Map_);
    if (reminder.amountLength == 0) {
      // The styled text from an earlier pass is dropped before the plain text is set.
      page->labelWxts_->setAttributedText(std::nullopt);
      page->labelWxts_->setText(reminder.text);
    } else {
      gfx::TextAttributes plain;
      plain.font = page->labelWxts_->font();
      plain.foregroundColor = page->labelWxts_->textColor();
      gfx::TextAttributes red = plain;
      red.foregroundColor = qfv::kRed;
      // Start and length count bytes of the string, not characters, as substr does. With a start
      // of 6 and a length of 4, bytes 0 to 5 are plain, 6 to 9 red, and the rest from 10 on plain
      // again.
      gfx::AttributedString text(reminder.text.substr(0, reminder.amountStart), plain);
      text.append(gfx::AttributedString(reminder.text.substr(reminder.amountStart, reminder.amountLength), red));
      text.append(gfx::AttributedString(reminder.text.substr(reminder.amountStart + reminder.amountLength), plain));
      page->labelWxts_->setAttributedText(text);
    }
    const std::string yield = TradeCashProductModel::yieldText(page->ygnhsy_);
    page->labelZrcksy_->setText(yield);
    page->notCyYield_->setText(yield);
    // Without an amount in the record the label keeps what it shows, at first the "--" it was
    // built with.
    if (const auto amount = TradeCashProductModel::amountText(page->param12310Map_)) page->labelZrcyje_->setText(*amount);
  });
}

// Picks the first step still missing. Signed agreements lead directly to joining; otherwise the
// fund account is looked up, and an existing one leads to signing while a missing one leads to the
// risk notice and account opening.
void QVFYBViewController::handleCyFYB() {
  if (WTDataHelper::recordText(param12298Map_["1946"]) == "已签署") return gotoJoinXJB();
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->requestFundAccount(
      *this, WTDataHelper::recordText(param12298Map_["1115"]),
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        // Only the last record counts: of three, the one at index 2. No records give a nil value,
        // which is not a dictionary and therefore falls through to the risk notice.
        const fnd::Value last = records.count() > 0 ? records[records.count() - 1] : fnd::Value();
        if (last.isDictionary() && WTDataHelper::recordText(last["1944"]) != "0") return page->gotoQY();
        page->riskAlert_ = UIAlertView_Util::initWithTitle(kRiskTitle, getFXTSMsg(), "取消", "确定");
        std::weak_ptr<QVFYBViewController> again = page->sharedAs<QVFYBViewController>();
        UIAlertView_Util::showWithCompletion(page->riskAlert_, [again](int64_t index) {
          // Index 1 is the second button, the confirming one; cancelling does nothing more.
          if (auto p = again.lock(); p && index == 1) p->gotoFundKaiHu();
        });
      },
      popOnFailure());
}

std::string QVFYBViewController::getFXTSMsg() { return WTFundOpenAgreement::message(kBroker); }

// Reached from the offer, after signing and on return with isNoNeedOpen_ set, so the funds check
// sits here, where all three paths meet. Too little money swaps in the short-funds view and sends
// no join request.
void QVFYBViewController::gotoJoinXJB() {
  if (!TradeCashProductModel::canJoin(availableFund_)) {
    updateOverlayHidden(true, true, false);
    return;
  }
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->join(
      *this, param12298Map_,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        ui::ToastCenter::shared().show(kJoined);
        // The reserve is fetched again so that the reminder reflects the joined state; the main
        // view is revealed without waiting for that answer.
        page->request12300();
        page->updateOverlayHidden(false, true, true);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock(); page && !text.empty()) page->showError(YRKCashBox::failureNotice(text));
      });
}

void QVFYBViewController::gotoQY() {
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  TradeFundModel(model_->requests().sender()).requestCashAgreements(
      *this, WTDataHelper::recordText(param12298Map_["1090"]),
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        for (const fnd::Value& record : records.items()) {
          // The list is kept in the page because the box reports only an index, which
          // agreementAction looks up in xyArray_.
          page->xyArray_ = FundOpenForm::complexInfo1867(TradeFundModel::agreementEntriesOf(record));
          // Built anew for each record, since the handlers are moved into the box.
          WTCashAgreementBox::Handlers handlers;
          handlers.onAgreement = [weak](size_t index) {
            if (auto p = weak.lock()) p->agreementAction(index);
          };
          handlers.onSign = [weak] {
            if (auto p = weak.lock()) p->gotoSign();
          };
          page->box_.show(*page, page->xyArray_, kAgreementNote, "FYBAgreement", std::move(handlers));
        }
      },
      stayOnFailure());
}

// An entry has four fields: title, protocol id, link flag and link. An index out of range or an
// entry of another size is ignored. When the flag does not read true, the text is requested by id;
// otherwise the link is opened, or a message is shown if no address can be made from it.
void QVFYBViewController::agreementAction(size_t index) {
  if (index >= xyArray_.size() || xyArray_[index].size() != 4) return;
  const auto& entry = xyArray_[index];
  if (!FundOpenForm::linkFlagReadsTrue(entry[2])) return showXieYiDetailWithID(entry[1], entry[0]);
  if (const auto url = FundOpenForm::agreementLinkUrl(entry[3])) {
    YRKCommonWebViewController::redirectWithUrl(*url);
    return;
  }
  showAlertMessage(FundOpenForm::kUntrustedLink);
}

void QVFYBViewController::showXieYiDetailWithID(const std::string& protocolId, const std::string& title) {
  const auto product = TradeFundModel::cashProductOf(param12298Map_);
  if (product.code.empty() || product.companyCode.empty()) return;
  // The title is copied into the callback: the reference points into xyArray_, which may be
  // replaced before the answer arrives.
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  TradeFundModel(model_->requests().sender())
      .requestAgreementText(
          *this, product.code, product.companyCode, protocolId, product.callbackMark,
          [weak, title](const std::string& text) {
            if (auto page = weak.lock()) page->showAlertMessageTitle(text, title);
          },
          stayOnFailure());
}

// Signs for the product as a whole, using its code and company, not one agreement at a time.
// Success closes the box and continues with joining, the same steps viewWillAppear takes when
// isNoNeedOpen_ is set.
void QVFYBViewController::gotoSign() {
  const auto product = TradeFundModel::cashProductOf(param12298Map_);
  if (product.code.empty() || product.companyCode.empty()) return;
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  TradeFundModel(model_->requests().sender())
      .signCashAgreements(
          *this, product.code, product.companyCode, product.callbackMark,
          [weak] {
            auto page = weak.lock();
            if (!page) return;
            WTCashAgreementBox::hide(*page);
            ui::ToastCenter::shared().show(kSigned);
            page->gotoJoinXJB();
          },
          stayOnFailure());
}

void QVFYBViewController::gotoFundKaiHu() {
  const std::string company = WTDataHelper::recordText(param12298Map_["1115"]);
  if (company.empty()) return;
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->requestCompany(
      *this, company,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page || records.count() == 0) return;
        // The company record is placed in the shared trade data before the form is made. Only the
        // first record is used.
        qfv::data().yrkTradeDataManagement().setFundCompanyInfo(records[0]);
        auto form = std::dynamic_pointer_cast<FundOpenForm>(YRKTradePages::make("FundOpenForm"));
        if (!form) return;
        form->setIsFromFYB(true);
        // The page becomes the form's delegate, and the form also receives the product record and
        // the fund text that the page was working with.
        form->setDelegate(std::static_pointer_cast<FundOpenFormDelegate>(page->sharedAs<QVFYBViewController>()));
        form->setFYBdata(page->param12298Map_, page->availableFund_);
        if (auto nav = page->navigationController()) nav->pushViewController(form, true);
      },
      stayOnFailure());
}

// The typed text is checked before anything is sent, and a refusal is shown as a toast with the
// text left in place. The request also needs the reserve record from request12300, so nothing is
// sent until that has arrived.
void QVFYBViewController::handleSubmit() {
  const std::string typed = tfJE_->text();
  if (auto refusal = TradeCashProductModel::reserveRefusal(typed)) {
    ui::ToastCenter::shared().show(*refusal);
    return;
  }
  if (param12300Map_.count() == 0) return;
  std::weak_ptr<QVFYBViewController> weak = sharedAs<QVFYBViewController>();
  model_->setReserve(
      *this, typed, param12298Map_, param12300Map_,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page || records.count() == 0) return;
        ui::ToastCenter::shared().show(WTDataHelper::recordText(records[0]["1208"]));
        if (page->isViewLoaded()) {
          // Clearing the text and disabling the button go together, because the button's state
          // otherwise changes only when editing ends.
          page->tfJE_->setText("");
          page->commitBtn_->setEnabled(false);
        }
        // Fetches the reserve again so that the reminder shows the new amount.
        page->request12300();
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock(); page && !text.empty()) page->showError(YRKCashBox::failureNotice(text));
      });
}

void QVFYBViewController::detailInfoAction() {
  if (auto nav = navigationController()) nav->pushViewController(YRKTradePages::make("QVFYBdetailInfoController"), true);
}

void QVFYBViewController::textFieldDidEndEditing(ui::TextField& field) {
  if (commitBtn_) commitBtn_->setEnabled(!field.text().empty());
}

bool QVFYBViewController::textFieldShouldReturn(ui::TextField& field) {
  // Giving up the focus ends editing, which in turn updates the confirm button.
  field.resignFirstResponder();
  return true;
}

void QVFYBViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
  if (tfJE_ && tfJE_->isFirstResponder()) tfJE_->resignFirstResponder();
}

// Registers the page under two names, its own class name and kOtherName; the second entry's
// factory creates the same class, so either name opens this page.
void registerQVFYBPages(fnd::ClassRegistry& registry) {
  registerPageClass<QVFYBViewController, WTViewBaseController>(registry);
  fnd::ClassInfo other;
  other.name = QVFYBViewController::kOtherName;
  other.superclass = std::string(WTViewBaseController::staticClassName());
  other.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<QVFYBViewController>()); };
  registry.add(std::move(other));
}

}  // namespace yrk
