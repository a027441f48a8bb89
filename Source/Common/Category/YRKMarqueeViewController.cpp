/*
 * Drives an index marquee: it holds the entries, refreshes their quotes on a timer and turns taps
 * into navigation or into a folding panel. Entries enter through setItems, which derives the code
 * list and the data kind; the timer sends the codes out, and applyQuotes writes the reply into the
 * same stock objects before the strip is redrawn. The tap button's tag (0 folded, 1 unfolded) and
 * the foldRun_ counter together hold the fold state. The view type decides which views loadUIData
 * builds, so it has to be set before the view loads.
 */
#include "YRKMarqueeViewController.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "Graphics/Font.h"
#include "MRDPackageData2955.h"
#include "NSObject+CMDeallocating.h"
#include "ShellArtwork.h"
#include "SystemInfoFunc.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace YRKMarqueeViewController_detail {

// Falls back to the clear colour both when there is no current theme and when the theme lacks the
// id, so callers need no check.
gfx::Color themeColor(uint64_t id) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

std::mutex& servicesGuard() {
  static std::mutex guard;
  return guard;
}
// Function-local, so it is built on first use. Its callers take servicesGuard first.
YRKMarqueeServices& installed() {
  static YRKMarqueeServices services;
  return services;
}

struct IndexEntry {
  const char* code;
  const char* name;
  const char* shortName;
  int32_t market;
};
// The row order is a contract: selector buttons, default entries and setupDataWithIndex all use
// the same position. The loop in buildSelector and the range checks are written for exactly three
// rows.
constexpr IndexEntry kIndices[] = {{"SH000001", "上证指数", "沪", 1},
                                   {"SZ399001", "深证成指", "深", 2},
                                   {"SZ399006", "创业板指", "创", 2}};

// Makes a placeholder without prices; two decimals apply until applyQuotes copies the real setting
// from a reply.
fnd::Value stockEntry(const char* code, const char* name) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  item->setDecimal(2);
  return fnd::Value(item);
}

// The strip's arrow: the bundle's picture, else the one drawn from its vector source.
gfx::Image arrowImage() {
  return UIImage_Util::shippedOrDrawnArtwork("Common", "marquee_arrow",
                                             [](const std::string& name) { return ShellArtwork::image(name); });
}

}  // namespace YRKMarqueeViewController_detail

namespace MQD = YRKMarqueeViewController_detail;

const std::shared_ptr<YRKMarqueeViewController>& YRKMarqueeViewController::shareInstance() {
  // The holder is allocated and never deleted, so the shared controller is not torn down with the
  // other statics at exit.
  static const auto* shared = new std::shared_ptr<YRKMarqueeViewController>(create<YRKMarqueeViewController>());
  return *shared;
}

void YRKMarqueeViewController::setServices(YRKMarqueeServices services) {
  std::lock_guard lock(MQD::servicesGuard());
  MQD::installed() = std::move(services);
}

const YRKMarqueeServices& YRKMarqueeViewController::services() {
  std::lock_guard lock(MQD::servicesGuard());
  return MQD::installed();
}

// The cover is added to another page's view while the strip is unfolded, so it has to be taken out
// here or it would stay on that page.
YRKMarqueeViewController::~YRKMarqueeViewController() {
  if (dataTimer_) dataTimer_->invalidate();
  if (cover_) cover_->removeFromSuperview();
}

void YRKMarqueeViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  request_ = YRKDataRequest::create<YRKSocketDataRequest>();
  // The controller owns the timer and the timer owns this closure; a strong capture would form a
  // cycle and the destructor would never run.
  std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
  dataTimer_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->refreshMarqueeData();
  });
  // No quotes are requested until startMarquee or showNormalMarquee resumes the timer.
  NSTimer_Util::util_suspend(*dataTimer_);
}

// A suspended timer still counts as valid, so the fire date is compared as well: one at the
// distant future means not running.
bool YRKMarqueeViewController::isDataTimerRunning() const {
  return dataTimer_ && dataTimer_->isValid() && dataTimer_->fireDate() < fnd::Clock::kDistantFuture;
}

void YRKMarqueeViewController::loadView() { setView(std::make_shared<ui::View>(region_)); }

// Builds the views from back to front. The tap button comes last so that it lies over the strip
// and catches every tap while folded.
void YRKMarqueeViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const auto& v = view();
  v->setFrame(region_);
  v->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  v->setClipsToBounds(true);
  v->setBackgroundColor(viewType_ == 2 ? gfx::Color::fromRGB(46, 49, 55) : MQD::themeColor(425));
  const double screenW = ui::Screen::main().bounds().width();
  if (viewType_ != 2) {
    separator_ = std::make_shared<ui::View>(gfx::Rect{0, 0, region_.width(), 0.5});
    separator_->setBackgroundColor(MQD::themeColor(426));
    separator_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleBottomMargin);
    v->addSubview(separator_);
  }
  if (viewType_ == 0) {
    // The cover is only prepared here and not added to the strip; tapAction puts it over the
    // visible page when unfolding. Tapping it runs the same action as the strip, which folds the
    // panel.
    cover_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    cover_->setBackgroundColor(gfx::Color::black().withAlpha(0.3));
    std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
    cover_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->tapAction();
    }, ui::ControlEvents::TouchUpInside);
    buildSelector();
    selector_->setAlpha(0);
    v->addSubview(selector_);
    auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{screenW - 25, 11.5, 13, 7});
    arrow->setImage(MQD::arrowImage());
    arrow_ = arrow;
    v->addSubview(arrow_);
  }
  const gfx::Rect b = v->bounds();
  marqueeView_ = std::make_shared<CMMarqueeView>(gfx::Rect{5, 0, b.width() - 10, b.height()});
  marqueeView_->setInterval(5);
  marqueeView_->setViewType(viewType_);
  marqueeView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  v->addSubview(marqueeView_);
  // Entries set before the view loaded, or kept through a low memory warning, are shown as they
  // are; the three indices fill in only when there are none.
  if (items_.empty())
    setDefaultData();
  else
    handItemsToView();

  tapButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  tapButton_->setBackgroundColor(gfx::Color::clear());
  tapButton_->setFrame({0, 0, b.width(), b.height()});
  tapButton_->setTag(0);
  tapButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
  tapButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->tapAction();
  }, ui::ControlEvents::TouchUpInside);
  v->addSubview(tapButton_);
}

// The three-index switch is a row of plain buttons in the common tab bar's look (a tab's title
// colour, a selected and a normal background): the common tab bar's library stands on this one.
void YRKMarqueeViewController::buildSelector() {
  const std::string device = SystemInfoFunc::deviceName();
  const double fontSize = device == "iPhone7,2" ? 14 : device == "iPhone7,1" ? 15 : 12;
  // The right 118 points stay free for the arrow and the shrunken tap button. On a 375-point
  // screen the selector is 257 wide and each of its three buttons about 85.7.
  const double W = ui::Screen::main().bounds().width() - kSelectorRight;
  selector_ = std::make_shared<ui::View>(gfx::Rect{0, 1, W, 29});
  selectorItems_.clear();
  for (int32_t i = 0; i < 3; ++i) {
    auto item = ui::Button::buttonWithType(ui::ButtonType::Custom);
    item->setFrame({i * W / 3, 0, W / 3, 29});
    item->setTitle(MQD::kIndices[i].name, ui::ControlState::Normal);
    item->titleLabel()->setFont(gfx::Font::systemFont(fontSize));
    std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
    item->addTarget([weak, i](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->selectIndex(i);
    }, ui::ControlEvents::TouchUpInside);
    selector_->addSubview(item);
    selectorItems_.push_back(item);
  }
  applySelectorColors();
}

// Only backgrounds depend on the selection; the title colour is the same for all buttons. Called
// again after a theme change, since the colours are looked up at this moment.
void YRKMarqueeViewController::applySelectorColors() {
  for (size_t i = 0; i < selectorItems_.size(); ++i) {
    const auto& item = selectorItems_[i];
    item->setTitleColor(MQD::themeColor(40305), ui::ControlState::Normal);
    item->setBackgroundColor(MQD::themeColor(int32_t(i) == selectedIndex_ ? 40312 : 425));
  }
}

// A loaded view passes the type on to the marquee view but does not gain or lose the separator,
// cover, selector or arrow, which loadUIData alone creates.
void YRKMarqueeViewController::setViewType(int32_t type) {
  viewType_ = type;
  if (marqueeView_) marqueeView_->setViewType(type);
}

// Moves the live views at once, whereas setMarqueeViewSingleLineRegion only stores the rectangle.
// The marquee keeps a 5-point margin on both sides: a width of 320 gives it 310.
void YRKMarqueeViewController::setRegion(const gfx::Rect& region) {
  region_ = region;
  view()->setFrame(region);
  marqueeView_->setFrame({5, 0, region.width() - 10, region.height()});
  tapButton_->setFrame({0, 0, region.width(), region.height()});
  marqueeView_->redraw();
}

// Null items are dropped, so a list of nulls ends up as an empty one in setItems.
void YRKMarqueeViewController::setStockItems(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {
  std::vector<fnd::Value> entries;
  for (const auto& item : items)
    if (item) entries.emplace_back(item);
  setItems(std::move(entries));
}

void YRKMarqueeViewController::setItems(std::vector<fnd::Value> items) {
  items_ = std::move(items);
  // An empty list leaves the codes, the data kind and the strip as they were. loadUIData and
  // refreshMarqueeDataWithCode bring in the default indices when they find no items.
  if (items_.empty()) return;
  codes_.clear();
  for (const auto& entry : items_)
    if (auto stock = entry.objectAs<YRKStockListItem>()) codes_.push_back(stock->code());
  // Three entries with three stocks give 0, with two stocks 2, and with none 1; applyQuotes skips
  // its matching for 1.
  dataKind_ = codes_.empty() ? 1 : codes_.size() == items_.size() ? 0 : 2;
  handItemsToView();
}

// Does nothing before the view exists; the items wait in items_ until loadUIData hands them over.
void YRKMarqueeViewController::handItemsToView() {
  if (!marqueeView_) return;
  marqueeView_->setMarqueeDatas(items_);
  marqueeView_->redraw();
}

void YRKMarqueeViewController::setDefaultData() {
  std::vector<fnd::Value> entries;
  for (const auto& index : MQD::kIndices) entries.push_back(MQD::stockEntry(index.code, index.name));
  setItems(std::move(entries));
}

// Shows the same three indices under their one-character names and jumps back to the first, which
// setDefaultData does not do.
void YRKMarqueeViewController::setOtherData() {
  std::vector<fnd::Value> entries;
  for (const auto& index : MQD::kIndices) entries.push_back(MQD::stockEntry(index.code, index.shortName));
  setItems(std::move(entries));
  if (!marqueeView_) return;
  marqueeView_->setCurrentItem(0);
  marqueeView_->resetMarquItem();
  marqueeView_->redraw();
}

// The title bar's box may be narrower than the region asked for (the navigation bar fits its
// items): the marquee then takes the box's width.
gfx::Rect YRKMarqueeViewController::placedRegion() {
  // Only the width of the returned copy shrinks; region_ keeps what was asked for. With x 10,
  // width 320 and a box 280 wide, the result is 270.
  gfx::Rect r = region_;
  if (viewType_ == 2 && isViewLoaded())
    if (auto box = view()->superview(); box && box->bounds().width() > 0)
      r.size.width = std::min(r.width(), box->bounds().width() - r.x());
  return r;
}

// Only the title bar type starts the rotation timer here; the other types start the marquee
// without it.
void YRKMarqueeViewController::startMarquee() {
  view()->setFrame(placedRegion());
  if (dataTimer_) NSTimer_Util::util_resume(*dataTimer_);
  if (viewType_ == 2)
    marqueeView_->startMarqueeAndTimer();
  else
    marqueeView_->startMarquee();
}

// Folds the strip back first, then stops the quote timer, the marquee and the mini chart's
// loading, so nothing keeps working for a strip that has ended.
void YRKMarqueeViewController::endMarquee() {
  normalState();
  if (dataTimer_) NSTimer_Util::util_suspend(*dataTimer_);
  if (marqueeView_) marqueeView_->endMarquee();
  if (miniChart_) miniChart_->endLoadData();
}

// Starts the rotation timer whatever the view type, unlike startMarquee.
void YRKMarqueeViewController::showNormalMarquee() {
  normalState();
  if (dataTimer_) NSTimer_Util::util_resume(*dataTimer_);
  if (marqueeView_) marqueeView_->startMarqueeAndTimer();
}

// Jumps to the folded state without animation, from any point of a fold. Before the view has
// loaded only the counter changes.
void YRKMarqueeViewController::normalState() {
  // A fold or unfold still sliding ends here: its completion no longer sets the state.
  ++foldRun_;
  if (!isViewLoaded()) return;
  // This also undoes the 180 points that unfolding added to the frame.
  view()->setFrame(placedRegion());
  tapButton_->setTag(0);
  tapButton_->setEnabled(true);
  tapButton_->setFrame({0, 0, region_.width(), region_.height()});
  if (arrow_) arrow_->setTransform(gfx::AffineTransform::identity());
  marqueeView_->setAlpha(1);
  if (selector_) selector_->setAlpha(0);
  if (miniChart_) miniChart_->chartView()->setAlpha(0);
  if (cover_) {
    cover_->setAlpha(0);
    cover_->removeFromSuperview();
  }
}

void YRKMarqueeViewController::refreshMarqueeData() {
  if (!request_) return;
  const fnd::Value request =
      YRKMarketDataInterfaceList::makeRequestStockListInfo(60001, 0, 0, 0, 0, 0, codes_, 0, 0, true);
  std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
  request_->sendRequestCompletionSuccessFailure(
      request, nullptr,
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        if (!self) return;
        // A reply of another type yields no rows; applyQuotes then changes no price and just
        // redraws.
        auto reply = response.objectAs<MRDPackageData2955>();
        self->applyQuotes(reply ? reply->rows() : std::vector<std::shared_ptr<YRKStockListItem>>{});
      },
      nullptr);
}

// Rows are expected in the order of the stock entries, since each search starts at the count of
// matches so far. With entries A, B, C and rows A, C: A matches row 0, B finds nothing from row 1
// on, and C still matches row 1.
void YRKMarqueeViewController::applyQuotes(const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  if (dataKind_ != 1) {
    size_t matched = 0;
    for (const auto& entry : items_) {
      auto stock = entry.objectAs<YRKStockListItem>();
      // A text entry has no quote and leaves the row position untouched.
      if (!stock) continue;
      for (size_t j = matched; j < rows.size(); ++j) {
        const auto& row = rows[j];
        if (!row || row->code() != stock->code()) continue;
        stock->setLastclose(row->lastclose());
        stock->setNewprice(row->newprice());
        stock->setDecimal(row->decimal());
        ++matched;
      }
    }
    if (marqueeView_) marqueeView_->setMarqueeDatas(items_);
  }
  if (marqueeView_) marqueeView_->redraw();
}

// Looks in the codes derived by setItems, so text entries never match.
bool YRKMarqueeViewController::isCodeInMarquee(const std::string& code) const {
  return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

// Takes in a single pushed price: each entry with this code gets the new price, while its last
// close and decimals stay. An unknown code changes nothing but still redraws.
void YRKMarqueeViewController::refreshMarqueeDataWithCode(const std::string& code, int32_t newPrice) {
  if (items_.empty()) setDefaultData();
  for (const auto& entry : items_)
    if (auto stock = entry.objectAs<YRKStockListItem>(); stock && stock->code() == code) stock->setNewprice(newPrice);
  handItemsToView();
}

// Points the mini chart at a row of the index table, for example 1 to SZ399001 on market 2.
// Without a chart it does nothing.
void YRKMarqueeViewController::setupDataWithIndex(int32_t index) {
  if (index < 0 || index > 2 || !miniChart_) return;
  miniChart_->resetWithCode(MQD::kIndices[index].code, 0, MQD::kIndices[index].market);
}

void YRKMarqueeViewController::selectIndex(int32_t index) {
  if (index < 0 || index > 2 || !marqueeView_) return;
  selectedIndex_ = index;
  applySelectorColors();
  // The selection and colours are already updated here; stopping now spares the chart and the
  // marquee a reset when that index is on display.
  if (index == marqueeView_->currentItem()) return;
  setupDataWithIndex(index);
  marqueeView_->setCurrentItem(index);
  marqueeView_->resetMarquItem();
  marqueeView_->redraw();
}

// A delegate takes over the tap completely. Without one, the title bar type opens what is on
// display, type 0 folds or unfolds, and other types ignore the tap.
void YRKMarqueeViewController::tapAction() {
  if (!isViewLoaded()) return;
  if (delegate_) {
    delegate_->marqueeTapAtIndex(*this, marqueeView_->currentItem());
    return;
  }
  // Works on a copy, so the functions called below stay the same even if a callback installs new
  // services.
  const YRKMarqueeServices svc = services();
  if (viewType_ == 2) {
    const fnd::Value entry = marqueeView_->currentDisplayItem();
    if (auto stock = entry.objectAs<YRKStockListItem>()) {
      if (svc.openMinute) svc.openMinute(stock->name(), stock->code(), int32_t(stock->type()), 6);
      if (svc.showRootMarquee) svc.showRootMarquee();
    } else if (entry.isDictionary()) {
      const std::string link = entry[CMMarqueeView::kFuncIdKey].stringValue();
      if (!link.empty() && svc.openLink) svc.openLink(link);
    }
    return;
  }
  if (viewType_ != 0) return;
  // The cover runs this method too and is not disabled itself, so this check holds back taps on
  // either one during a slide.
  if (!tapButton_->isEnabled()) return;  // folding or unfolding
  // The chart is made on the first unfold and then kept. It sits at y 30, right below the folded
  // strip's default height, and fills the 180 points gained.
  if (!miniChart_ && svc.makeMiniChart)
    miniChart_ = svc.makeMiniChart({0, 30, ui::Screen::main().bounds().width(), kPanelHeight});
  if (miniChart_ && !miniChart_->chartView()->superview()) view()->addSubview(miniChart_->chartView());
  tapButton_->setEnabled(false);
  const double screenH = ui::Screen::main().bounds().height();
  auto chartView = miniChart_ ? miniChart_->chartView() : nullptr;
  std::weak_ptr<YRKMarqueeViewController> weak = sharedAs<YRKMarqueeViewController>();
  // The animation blocks capture these local copies instead of members, so the views stay alive
  // through the slide even if a low memory warning resets the members meanwhile.
  auto v = view();
  auto cover = cover_;
  auto selector = selector_, arrow = arrow_;
  auto marquee = marqueeView_;
  auto button = tapButton_;
  const gfx::Rect region = region_;
  // Remembers which slide this is; normalState or a later slide raises the counter, and the
  // completion below then leaves the state alone.
  const uint64_t run = ++foldRun_;
  if (tapButton_->tag() == 0) {
    marqueeView_->endMarquee();
    // The marquee may hold more entries than the selector has buttons, so item 4, for instance,
    // selects button 2.
    selectedIndex_ = std::clamp(marqueeView_->currentItem(), 0, 2);
    applySelectorColors();
    setupDataWithIndex(selectedIndex_);
    cover_->setAlpha(0);
    selector_->setAlpha(0);
    if (chartView) chartView->setAlpha(0);
    marqueeView_->setAlpha(1);
    // The button shrinks to the right end beside the arrow so that the selector buttons beneath it
    // can receive taps.
    tapButton_->setFrame({region.width() - kSelectorRight, 0, kSelectorRight, region.height()});
    cover_->setFrame({0, 0, region.width(), screenH});
    // Added to the visible page, the cover dims that page; without a loaded page the strip's own
    // parent takes it.
    if (auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler(); page && page->isViewLoaded())
      page->view()->addSubview(cover_);
    else if (v->superview())
      v->superview()->addSubview(cover_);
    // The cover may just have been added to the same parent, above the strip, so the strip is
    // raised over it again.
    if (v->superview()) v->superview()->bringSubviewToFront(v.get());
    ui::View::animate(kFoldSeconds, [=] {
      // Must read the strip's position before the frame below moves it. For a strip at y 500 and
      // 30 high, the cover ends at 320, and the strip then goes to y 320 with height 210.
      cover->setFrame({0, 0, region.width(), v->frame().y() - kPanelHeight});
      arrow->setTransform(gfx::AffineTransform::rotation(-std::numbers::pi));
      gfx::Rect f = v->frame();
      f.origin.y -= kPanelHeight;
      f.size.height += kPanelHeight;
      v->setFrame(f);
      cover->setAlpha(1);
      if (chartView) chartView->setAlpha(1);
      selector->setAlpha(1);
      marquee->setAlpha(0);
    }, [weak, run, button](bool) {
      auto self = weak.lock();
      if (!self || self->foldRun_ != run) return;
      // Only now does the strip count as unfolded, and the next tap folds it.
      button->setTag(1);
      button->setEnabled(true);
    });
  } else {
    // The marquee takes over the index chosen in the selector before it fades back in, so the
    // folded strip shows the same one.
    marqueeView_->setCurrentItem(selectedIndex_);
    marqueeView_->resetMarquItem();
    marqueeView_->startMarquee();
    if (miniChart_) miniChart_->endLoadData();
    tapButton_->setFrame({0, 0, region.width(), region.height()});
    ui::View::animate(kFoldSeconds, [=] {
      cover->setFrame({0, 0, region.width(), screenH});
      arrow->setTransform(gfx::AffineTransform::identity());
      gfx::Rect f = v->frame();
      // Mirrors the unfolding: y 320 with height 210 returns to y 500 with height 30.
      f.origin.y += kPanelHeight;
      f.size.height -= kPanelHeight;
      v->setFrame(f);
      cover->setAlpha(0);
      if (chartView) chartView->setAlpha(0);
      selector->setAlpha(0);
      marquee->setAlpha(1);
    }, [weak, run, button, cover, marquee](bool) {
      auto self = weak.lock();
      if (!self || self->foldRun_ != run) return;
      button->setTag(0);
      button->setEnabled(true);
      // Removed only after the fade has ended; until then it has to stay on the page to be
      // animated.
      cover->removeFromSuperview();
      marquee->redraw();
    });
  }
}

void YRKMarqueeViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // A dropped strip would otherwise go on turning on its own timer.
  if (marqueeView_) marqueeView_->endMarquee();
  // Only views are let go. The entries, codes and selected index remain, so a rebuilt strip shows
  // the same content.
  marqueeView_.reset();
  tapButton_.reset();
  // Resetting the pointer alone would not remove the cover from a page that still holds it.
  if (cover_) cover_->removeFromSuperview();
  cover_.reset();
  selector_.reset();
  selectorItems_.clear();
  // The mini chart stays; its view goes into the rebuilt view on the next unfold.
  if (miniChart_ && miniChart_->chartView()) miniChart_->chartView()->removeFromSuperview();
}

// For the title bar type the return comes before the base class call, so the base handling is
// skipped as well.
void YRKMarqueeViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  // The title bar's marquee keeps the background its host gave it (clear over the bar's box).
  if (viewType_ == 2) return;
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(MQD::themeColor(425));
  if (separator_) separator_->setBackgroundColor(MQD::themeColor(426));
  applySelectorColors();
  marqueeView_->redraw();
}

}  // namespace yrk
