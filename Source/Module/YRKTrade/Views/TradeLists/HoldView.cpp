/*
 * Builds a capital panel that pages sideways, then refills its labels each time new records come
 * in. The login channel is read twice: in build() it fixes the number of pages, and in setHoldInfo
 * it picks the record keys. pages_ keeps the value labels in page order, so one index serves as
 * page, currency key and label set. The scroll view and the page control drive each other through
 * scrollViewDidEndDecelerating and pageTurn. A tap on the button goes to the delegate, which is
 * held weakly.
 */
#include "HoldView.h"

#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"

namespace yrk {

namespace hold_view {

constexpr gfx::Color kLine = gfx::Color::fromRGB(64, 74, 125, 0.7);

std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, const std::string& text, gfx::Color colour,
                                 gfx::TextAlignment alignment) {
  auto l = WTUIUtil::createLabelWithFrameText(frame, text);
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  into.addSubview(l);
  return l;
}

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

}  // namespace hold_view

namespace hv = hold_view;

// ---- page control ----

CustomPageControl::CustomPageControl(const gfx::Rect& frame) : ui::PageControl(frame) {}

// The dots are made once, one for each of the given pages. A later change of the number of pages
// adds or removes none.
std::shared_ptr<CustomPageControl> CustomPageControl::create(const gfx::Rect& frame, int64_t pages) {
  auto control = std::make_shared<CustomPageControl>(frame);
  control->setNumberOfPages(pages);
  // The dots are views of their own; the platform's drawn dots stay invisible.
  control->setPageIndicatorTintColor(gfx::Color::clear());
  control->setCurrentPageIndicatorTintColor(gfx::Color::clear());
  for (int64_t i = 0; i < pages; ++i) {
    auto dot = std::make_shared<ui::View>(control->dotRect(i));
    // Half the width as corner radius turns a square dot into a circle.
    UIView_Util::setCornerRadius(*dot, dot->frame().width() / 2);
    control->addSubview(dot);
    control->dots_.push_back(dot);
  }
  // The handler is stored in the control itself, so a shared pointer here would form a cycle and
  // the control would never be freed.
  auto* raw = control.get();
  control->addTarget([raw](ui::Control&, const ui::Event*) { raw->updateDots(); }, ui::ControlEvents::ValueChanged);
  control->updateDots();
  return control;
}

// The base class has to store the page first: updateDots reads currentPage() back and would
// otherwise paint the old one.
void CustomPageControl::setCurrentPage(int64_t page) {
  ui::PageControl::setCurrentPage(page);
  updateDots();
}

void CustomPageControl::updateDots() {
  for (size_t i = 0; i < dots_.size(); ++i) {
    const bool current = int64_t(i) == currentPage();
    dots_[i]->setBackgroundColor(current ? kCurrentColor : kOtherColor);
    dots_[i]->setAlpha(current ? 1 : 0.6);
  }
}

// ---- the panel ----

HoldView::HoldView(const gfx::Rect& frame) : ui::View(frame) {}

// Two steps, because build() passes a shared pointer to this view to the scroll view, and none
// exists while the constructor is still running.
std::shared_ptr<HoldView> HoldView::initWithFrame(const gfx::Rect& frame) {
  auto view = std::make_shared<HoldView>(frame);
  view->build();
  return view;
}

void HoldView::build() {
  const double w = bounds().width(), S = ui::Screen::main().bounds().width();
  // The page count is settled here for the life of the view, so the login type has to be set
  // before the panel is made.
  const size_t pages = DLDataManagement::sharedDLDataManagement().YunLoginType() == 2 ? 1 : 3;
  setBackgroundColor(gfx::Color::clear());
  UIView_Util::setBorderWidth(*this, 0.6);
  UIView_Util::setBorderColor(*this, kBlue);

  infoScrView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, bounds().height()});
  // With a panel 355 wide and three pages the content is 1065 wide, so paging stops at 0, 355 and
  // 710.
  infoScrView_->setContentSize({w * double(pages), bounds().height()});
  infoScrView_->setPagingEnabled(true);
  infoScrView_->setBounces(false);
  infoScrView_->setShowsHorizontalScrollIndicator(false);
  infoScrView_->setDelegate(sharedAs<HoldView>());
  addSubview(infoScrView_);

  static const char* icons[3] = {"QVZG@2x.png", "QVMG@2x.png", "QVHK@2x.png"};
  static const char* titles[3] = {"人民币账户", "美元账户", "港币账户"};
  // Taken from the screen, not from the frame: on a screen 375 wide it is 177.5, the middle of a
  // panel 355 wide. A panel of another width would have its right-hand column off the middle.
  const double half = (S - 20) / 2;
  auto& scroll = *infoScrView_;
  for (size_t i = 0; i < pages; ++i) {
    // Left edge of the page inside the scroll content. All positions on the page are counted from
    // it.
    const double X = w * double(i);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{X + 15, 8, 20, 15});
    icon->setImage(TradeArtwork::image(icons[i]));
    scroll.addSubview(icon);
    auto title = hv::label(scroll, {X + 40, 0, w - 20, 30}, titles[i], kBlue, gfx::TextAlignment::Left);
    title->setFont(gfx::Font::systemFont(15));
    auto line = std::make_shared<ui::View>(gfx::Rect{X, 30, w, 1});
    line->setBackgroundColor(hv::kLine);
    scroll.addSubview(line);

    hv::label(scroll, {X + 5, 30, 50, 50}, "资产", kBlue, gfx::TextAlignment::Center);
    hv::label(scroll, {X + 5, 72, 50, 40}, "市值", kBlue, gfx::TextAlignment::Center);
    hv::label(scroll, {X + half, 72, 50, 40}, "盈亏", kBlue, gfx::TextAlignment::Center);
    hv::label(scroll, {X + 5, 114, 50, 40}, "可用", kBlue, gfx::TextAlignment::Center);
    hv::label(scroll, {X + half, 114, 50, 40}, "可取", kBlue, gfx::TextAlignment::Center);
    const auto black = gfx::Color::black();
    const auto right = gfx::TextAlignment::Right;
    PageLabels p;
    p.assets = hv::label(scroll, {X + 60, 30, 80, 50}, "", black, right);
    p.value = hv::label(scroll, {X + 60, 72, 80, 40}, "", black, right);
    p.profit = hv::label(scroll, {X + half + 50, 72, 80, 40}, "", black, right);
    p.available = hv::label(scroll, {X + 60, 114, 80, 40}, "", black, right);
    p.advisable = hv::label(scroll, {X + half + 50, 114, 80, 40}, "", black, right);
    // Appended in loop order, so that pages_[i] belongs to currency i. setHoldInfo relies on this.
    pages_.push_back(p);

    auto transfer = std::make_shared<ui::Button>(gfx::Rect{X + half + 30, 40, 100, 30});
    transfer->setTitle("银证转账");
    transfer->setTitleColor(gfx::Color::white());
    transfer->titleLabel()->setFont(gfx::Font::systemFont(15));
    transfer->setBackgroundImage(TradeArtwork::image("QVPurchase_normal@2x.png"));
    transfer->setBackgroundImage(TradeArtwork::image("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
    auto* raw = this;
    transfer->addTarget([raw](ui::Control&, const ui::Event*) { raw->clickAction(); }, ui::ControlEvents::TouchUpInside);
    scroll.addSubview(transfer);
  }
  if (pages == 3) {
    // Added to the panel and not to the scroll view, so it stays in place while the pages move
    // under it.
    pageCtrl_ = CustomPageControl::create({half - 20, 143, 40, 20}, 3);
    auto* raw = this;
    pageCtrl_->addTarget([raw](ui::Control&, const ui::Event*) { raw->pageTurn(); }, ui::ControlEvents::ValueChanged);
    addSubview(pageCtrl_);
  }
}

// A page is written even if its currency is missing from the map, so figures from an earlier call
// do not linger there.
void HoldView::setHoldInfo(const fnd::Value& byCurrency) {
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  for (size_t i = 0; i < pages_.size(); ++i) {
    const fnd::Value record = byCurrency[std::to_string(i)];
    const PageLabels& p = pages_[i];
    if (channel == 1) {
      p.assets->setText(hv::text(record, "asset_balance"));
      p.value->setText(hv::text(record, "market_value"));
      if (i > 0) p.profit->setText("");
      p.available->setText(hv::text(record, "enable_balance"));
      p.advisable->setText(hv::text(record, "fetch_balance"));
    } else if (channel == 2) {
      // Matters when the panel was built with three pages and the login type became 2 afterwards:
      // the other pages then keep their text.
      if (i > 0) break;
      p.assets->setText(hv::text(record, "ASSERT_VAL"));
      p.value->setText(hv::text(record, "MKT_VAL"));
      p.profit->setText(hv::text(record, "OUTSTANDING"));
      p.available->setText(hv::text(record, "AVAILABLE"));
      p.advisable->setText(hv::text(record, "DRAW_AMT"));
    } else {
      // Every login type other than 1 and 2 ends up here.
      p.assets->setText(hv::text(record, "1087"));
      p.value->setText(hv::text(record, "1065"));
      p.profit->setText(hv::text(record, "1064"));
      p.available->setText(hv::text(record, "1078"));
      p.advisable->setText(hv::text(record, "1079"));
    }
  }
}

// Writes to the third page and does nothing on a one-page panel. setHoldInfo writes the same
// label, so a text set here lasts only until the next fill.
void HoldView::setHoldProfitInfo(const std::string& text) {
  if (pages_.size() > 2) pages_[2].profit->setText(text);
}

void HoldView::clickAction() {
  if (auto d = delegate()) d->BankTransferAction();
}

// Runs once a swipe has come to rest. A width of zero is turned away before the division. An
// offset of 355 over a width of 355 gives page 1, and the cast drops any fraction.
void HoldView::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (!pageCtrl_ || scrollView.bounds().width() <= 0) return;
  pageCtrl_->setCurrentPage(int64_t(scrollView.contentOffset().x / scrollView.bounds().width()));
}

// The opposite direction: the control has already changed its page, and the scroll view is moved
// to match. For page 2 of a panel 355 wide the rectangle starts at x 710.
void HoldView::pageTurn() {
  if (!pageCtrl_) return;
  const double w = infoScrView_->bounds().width();
  infoScrView_->scrollRectToVisible({w * double(pageCtrl_->currentPage()), 0, w, infoScrView_->bounds().height()}, true);
}

}  // namespace yrk
