/*
 * Builds and runs the 45-point bar of a stock page: an index quote in the left third, which raises
 * a panel with a small chart, and buttons for the page's own stock in the other two thirds. The
 * stock's type and market become a bit mask, the mask becomes the row of buttons, and each tap
 * comes back as one bit to a single switch. Quotes arrive from a repeating request or from the
 * chart and are stored in shared list items before they are drawn. The items and their extras
 * share one index and one lock. A bar must be built before use; start() polls, end() pauses, and
 * removal from the superview stops the timer for good.
 */
#include "CMMarqueeToolBar.h"

#include "CMPopTypeMenuPages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "CMBounceAnimation.h"
#include "CMHomeStockColView.h"
#include "CMPopViewJumpHandle.h"
#include "DLDataManagement.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "CMTabBarButton.h"
#include "CMViewController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Reachability.h"
#include "Foundation/Text.h"
#include "Foundation/Timer.h"
#include "Foundation/Url.h"
#include "MRDPackageData2955.h"
#include "PopUpsTheme.h"
#include "ShellArtwork.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKKLineViewController.h"
#include "YRKMinuteViewController.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMiniMinuteViewController.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockCachManager.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKStockListItem.h"
#include "YRKTrendContainerViewController.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMMarqueeToolBar_detail {

using popups::themeColor;

// Ties one bit of the button mask to its title and artwork. The same bit travels from typeFor()
// through rebuildButtons() to buttonTapped().
struct ButtonEntry {
  int64_t bit;
  const char* title;
  const char* image;
};
// The order here is the order on screen, left to right, whatever the stock. A new button needs a
// bit of its own here, a place in typeFor() and a case in buttonTapped().
constexpr ButtonEntry kButtons[] = {
    {0x1, "交易", "trade_46_w"},   {0x2, "涨跌问答", "question_46_w"}, {0x4, "预警", "warn_46_w"},
    {0x8, "刷新", "refresh_46_w"}, {0x10, "分享", "share_46_w"},       {0x20, "加自选", "add_46_w"},
    {0x40, "删自选", "minus_46_w"}, {0x80, "更多操作", "more_46_w"},    {0x100, "声明", "mianze_46_w"},
};

// Built once, on first use, and then shared. The keys are those refreshEntries() reads;
// "anotherName" becomes the segment title, while "name" stands beside the price.
const fnd::Value& defaultEntries() {
  static const fnd::Value entries = fnd::Value::array({
      fnd::Value::dictionary({{"code", "SH000001"}, {"name", "上证"}, {"anotherName", "上证指数"}, {"stockType", 0}, {"marketType", 1}}),
      fnd::Value::dictionary({{"code", "SZ399001"}, {"name", "深证"}, {"anotherName", "深证指数"}, {"stockType", 0}, {"marketType", 2}}),
      fnd::Value::dictionary({{"code", "SZ399006"}, {"name", "创业"}, {"anotherName", "创业板指"}, {"stockType", 0}, {"marketType", 2}}),
  });
  return entries;
}

bool isHttp(const std::string& url) {
  std::string lower = url.substr(0, 8);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

void toast(const std::string& text, double seconds, ui::ToastPosition position = ui::ToastPosition::Center) {
  ui::ToastCenter::shared().show(text, seconds, position);
}

// A toast centred at `centreY` on the key window. Behind other toasts it waits at the usual
// place of the centre, as the queue only knows its three positions.
void toastAt(const std::string& text, double seconds, double centreY) {
  auto& toasts = ui::ToastCenter::shared();
  const auto before = toasts.currentToast();
  toasts.show(text, seconds, ui::ToastPosition::Center);
  auto shown = toasts.currentToast();
  // Only a toast that has just come up with this text is moved. If the current toast is the same
  // as before, the new one is still queued, and moving the centre would shift somebody else's
  // message.
  if (!shown || shown == before || shown->text() != text) return;
  gfx::Point c = shown->center();
  c.y = centreY;
  shown->setCenter(c);
}

std::shared_ptr<ui::Window> window() { return YRKProjectContext::sharedInstance().appWindow(); }

// The backdrop of the delete sheet: a touch that reaches it (outside the sheet's buttons) closes it.
class SheetBackdrop : public ui::View {
 public:
  using ui::View::View;
  // May be left empty; a touch then does nothing.
  std::function<void()> touched;
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
    if (touched) touched();
  }
};

}  // namespace CMMarqueeToolBar_detail

namespace MTD = CMMarqueeToolBar_detail;

// Redraw makes the view draw again when its size changes, instead of stretching the old picture,
// because the text frames are computed from the bounds.
CMStockColView::CMStockColView(const gfx::Rect& frame) : ui::View(frame) {
  setContentMode(ui::ContentMode::Redraw);
  updateTheme();
}

void CMStockColView::updateTheme() {
  setBackgroundColor(MTD::themeColor(507));
  setNeedsDisplay();
}

std::string CMStockColView::priceText() const { return CMHomeStockColView::textsFor(stock_.get()).price; }

std::string CMStockColView::changeText() const { return CMHomeStockColView::textsFor(stock_.get()).change; }

// Asks for a redraw even when the same item is passed again. The callers rely on this: they change
// the prices inside the shared item and hand it over once more.
void CMStockColView::setStock(std::shared_ptr<YRKStockListItem> stock) {
  stock_ = std::move(stock);
  setNeedsDisplay();
}

// The price fills the upper half; name and change share the lower one, each half the width. At a
// width of 120 the name spans 3 to 63 and the change 57 to 117, so 3 points stay free on either
// side. Price and change take the colour that textsFor() picks, the name a fixed one. Without a
// stock nothing is drawn.
std::vector<CMColumnText> CMStockColView::columnTexts() const {
  if (!stock_) return {};
  const CMHomeStockColView::Texts t = CMHomeStockColView::textsFor(stock_.get());
  const gfx::Color color = MTD::themeColor(t.colorID);
  const gfx::Font small = gfx::Font::font("Helvetica-Bold", 12);
  const double w = bounds().width(), h = bounds().height();
  return {
      {t.price, {0, 5, w, h / 2}, gfx::Font::font("Helvetica-Bold", 20), color},
      {stock_->name(), {3, h / 2, w / 2, h / 2}, small, MTD::themeColor(508)},
      {t.change, {w / 2 - 3, h / 2 + 1, w / 2, h / 2}, small, color},
  };
}

void CMStockColView::drawRect(gfx::Context& ctx, const gfx::Rect&) { drawColumnTexts(ctx, columnTexts()); }

const std::string& CMMarqueeToolBar::disclaimerText() {
  static const std::string text =
      "您目前查看的是港股 BMP 行情，根据港交所规定，查看 BMP 港股实时行情需要手动刷新。\n"
      "投资者忠告讯息：港股 BMP 行情仅提供基本市场报价，投资者应考虑是否需要更详细的市场数据信息以协助投资决策。\n"
      "免责声明：上海云澄股份有限公司、香港交易所资讯服务有限公司、其控股公司及 / "
      "或该等控股公司的任何附属公司均竭力确保所提供资讯的准确和可靠度，但不能保证其绝对准确和可靠，且亦不会承担因任何不准确或遗漏而引起的任何损失或损害的责任（不管是否侵权法下的责任或合约责任又或其他责任）";
  return text;
}

// Picks the button mask in three layers: the stock type sets a base, some markets replace it, and
// membership of the user's own list swaps the add button for the delete button. For example, s = 1
// and m = 3 first gives 0xA3 (交易, 涨跌问答, 加自选, 更多操作), then 0x12C (预警, 刷新, 加自选, 声明). A negative s has
// no base, so only the market can give it buttons.
int64_t CMMarqueeToolBar::typeFor(int32_t s, int32_t m, bool isSelfStock) {
  int64_t b = 0;
  bool skipMarket = false;
  if (s > 11) b = 0x38;
  else if (s == 1 || s == 2 || s == 10 || s == 11) b = 0xA3;
  else if (s >= 3 && s <= 9) b = 0x38;
  else if (s == 0) {
    // Type 0 is the one type whose base depends on the market: in market 4 it drops 交易, which
    // turns 0xA3 into 0xA2.
    b = 0xA3;
    if (m == 4) {
      b = 0xA2;
      skipMarket = true;
    }
  }
  if (!skipMarket && m <= 18) {
    // These markets replace the whole mask and add nothing to it, so a bit set above survives only
    // if it is also in the new value.
    if (m == 3 || m == 17) b = 0x12C;
    else if (m == 6 || m == 14 || m == 18) b = 0x38;
  }
  // Must come last, since each base above carries the add bit. With add as 0x20 and delete as
  // 0x40, 0xA3 becomes 0xC3. An own stock thus gets 删自选 even where the base was 0.
  if (isSelfStock) b = (b | kDelete) & ~kAdd;
  return b;
}

std::vector<std::string> CMMarqueeToolBar::titlesFor(int64_t type) {
  std::vector<std::string> titles;
  for (const auto& entry : MTD::kButtons)
    if (type & entry.bit) titles.push_back(entry.title);
  return titles;
}

// Builds the address of a page that receives the stock and, as "action", the app link that opens
// it.
std::string CMMarqueeToolBar::homeScreenLink(const std::string& page, const std::string& code, const std::string& name) {
  // The code is encoded here for its place in the app link, and again below when the whole link
  // becomes a query value. Without the second pass the link's own "?" and "=" would mix with those
  // of the page address.
  const std::string action = fnd::format("%@://params?@min=%@", std::string("yrktovra"), fnd::percentEncodeKeeping(code, "-_.~"));
  return fnd::format("%@?code=%@&name=%@&action=%@", page, fnd::percentEncodeKeeping(code, "-_.~"),
                     fnd::percentEncodeKeeping(name, "-_.~"), fnd::percentEncodeKeeping(action, "-_.~"));
}

std::shared_ptr<CMMarqueeToolBar> CMMarqueeToolBar::toolBar(const gfx::Rect& frame) {
  return toolBar(frame, std::vector<fnd::Value>(MTD::defaultEntries().items().begin(), MTD::defaultEntries().items().end()));
}

// build() hands out weak references to the bar, and these exist only once make_shared has
// returned, so the work cannot move into the constructor. The top line is added last to lie over
// the quote and the buttons.
std::shared_ptr<CMMarqueeToolBar> CMMarqueeToolBar::toolBar(const gfx::Rect& frame, const std::vector<fnd::Value>& entries) {
  auto bar = std::make_shared<CMMarqueeToolBar>(frame);
  bar->build();
  bar->refreshEntries(entries);
  bar->topLine_ = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.size.width, 1});
  bar->topLine_->setBackgroundColor(MTD::themeColor(510));
  bar->addSubview(bar->topLine_);
  return bar;
}

// Above the bottom of a full-height page under the status bar and the 44-point navigation bar.
std::shared_ptr<CMMarqueeToolBar> CMMarqueeToolBar::commonToolBar() {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The longer side counts as the height even when the screen is turned. On a 375 x 667 screen
  // with a 20-point status bar the bar starts at 667 - 45 - 20 - 44 = 558.
  const double longSide = std::max(screen.width, screen.height), shortSide = std::min(screen.width, screen.height);
  const double statusBar = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : YRKStockBaseViewController::kStatusBarHeight;
  return toolBar({0, longSide - 45 - statusBar - 44, shortSide, 45});
}

CMMarqueeToolBar::CMMarqueeToolBar(const gfx::Rect& frame) : YRKStockToolBar(frame) {}

// The share view and both menus hold this bar as a plain pointer and are shared objects that may
// outlive it, so each delegate is cleared here.
CMMarqueeToolBar::~CMMarqueeToolBar() {
  if (timer_) timer_->invalidate();
  if (shareView_) shareView_->setDelegate(nullptr);
  if (tradePopObject_) tradePopObject_->setDelegate(nullptr);
  if (morePopObject_) morePopObject_->setDelegate(nullptr);
}

// Creates the views, the chart controller and the menus once. The panel, cover_, is made but not
// shown; minuteOn() puts it into a page. Handlers capture a weak reference, because the bar owns
// the controls that keep them and a strong one would form a cycle.
void CMMarqueeToolBar::build() {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double S = screen.width, H = screen.height, h = H - 64;
  const double W = frame().size.width;
  setBackgroundColor(MTD::themeColor(507));
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();

  // The panel's parts are placed from h = H - 64. For H = 667, h is 603: the tap area covers 0 to
  // 348, the strip 348 to 378 and the chart 378 to 558. The last 45 points are left for the bar. H
  // - 319 equals h - 255, so the tap area ends exactly where the strip begins; change these
  // numbers together.
  cover_ = std::make_shared<ui::View>(gfx::Rect{0, H - 45, S, h});
  cover_->setBackgroundColor(gfx::Color::clear());
  auto tapArea = std::make_shared<ui::View>(gfx::Rect{0, 0, S, H - 319});
  tapArea->setBackgroundColor(gfx::Color::clear());
  ui::addGestureRecognizer(*tapArea, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto bar = weak.lock()) bar->minuteDown();
                           }));
  cover_->addSubview(tapArea);

  minuteController_ = CMViewController::create<YRKMiniMinuteViewController>();
  minuteController_->setRegion({0, h - 225, S, 180});
  // Prices the chart receives come back this way, so the quote in the bar follows the chart while
  // the panel is open.
  minuteController_->setSynchronNewPrice([weak](int64_t price, int64_t lastClose, const std::string& code) {
    if (auto bar = weak.lock()) bar->synchronPriceLastclose(price, lastClose, code);
  });
  cover_->addSubview(minuteController_->view());

  socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();

  colView_ = std::make_shared<CMStockColView>(gfx::Rect{0, 0, W / 3, 45});
  addSubview(colView_);
  // A button without a title over the quote, with the same frame. It is added after colView_ so
  // that it lies in front and takes the tap.
  colTap_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, W / 3, 45});
  colTap_->setIdentifier("toolbar-index");
  colTap_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto bar = weak.lock()) bar->minuteOn();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(colTap_);

  rightTooBar_ = std::make_shared<ui::View>(gfx::Rect{W / 3, 0, W * 2 / 3, 45});
  rightTooBar_->setBackgroundColor(gfx::Color::clear());
  addSubview(rightTooBar_);

  auto strip = std::make_shared<ui::View>(gfx::Rect{0, h - 255, S, 30});
  // The tag is how updateTheme() finds the strip again, as no member keeps it.
  strip->setTag(425);
  strip->setBackgroundColor(MTD::themeColor(425));
  segment_ = YRKSegmentControl::commonSegmentMarqueeWithFrame({0, 0, S - 118, 30});
  segment_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto bar = weak.lock()) bar->segmentChange();
      },
      ui::ControlEvents::ValueChanged);
  strip->addSubview(segment_);
  auto arrow = std::make_shared<YRKEnlargeButton>(gfx::Rect{S - 25, 11.5, 13, 7});
  arrow->enlargeInsets = {20, 20, 20, 20};  // a 13 x 7 arrow is too small for a finger
  arrow_ = arrow;
  arrow_->setImage(ShellArtwork::image("icon_popup_arrow_w").tinted(MTD::themeColor(514)));
  // Half a turn, so the artwork points the other way. The top of 11.5 centres the 7-point arrow in
  // the 30-point strip.
  arrow_->layer()->setTransform(gfx::AffineTransform::rotation(-M_PI));
  arrow_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto bar = weak.lock()) bar->minuteDown();
      },
      ui::ControlEvents::TouchUpInside);
  strip->addSubview(arrow_);
  cover_->addSubview(strip);

  tradePopObject_ = std::make_shared<CMPopViewObject>();
  tradePopObject_->setDelegate(this);
  morePopObject_ = std::make_shared<CMPopViewObject>();
  morePopObject_->setDelegate(this);
  morePopObject_->setIsMaruqeenMore(true);

}

// May run before build(), hence the null check. Only the container of the buttons is resized here;
// the quote and the top line follow in layoutSubviews(), and the buttons have the widths
// rebuildButtons() gave them.
void CMMarqueeToolBar::setFrame(const gfx::Rect& frame) {
  YRKStockToolBar::setFrame(frame);
  if (rightTooBar_) rightTooBar_->setFrame({frame.size.width / 3, 0, frame.size.width * 2 / 3, 45});
  if (superview()) setNeedsLayout();
}

void CMMarqueeToolBar::setBounds(const gfx::Rect& b) {
  YRKStockToolBar::setBounds(b);
  if (rightTooBar_) rightTooBar_->setFrame({b.size.width / 3, 0, b.size.width * 2 / 3, 45});
  if (superview()) setNeedsLayout();
}

void CMMarqueeToolBar::layoutSubviews() {
  const double W = bounds().size.width;
  if (colView_) colView_->setFrame({0, 0, W / 3, 45});
  if (colTap_) colTap_->setFrame({0, 0, W / 3, 45});
  if (topLine_) topLine_->setFrame({0, 0, W, 1});
}

void CMMarqueeToolBar::willMoveToSuperview(ui::View* newSuperview) {
  // Leaving the superview is final for polling: timerGone_ is set and start() then schedules
  // nothing. This differs from end(), after which start() works again. A bar that had no superview
  // yet is not affected.
  if (!newSuperview && superview()) {
    if (timer_) timer_->invalidate();
    timerGone_ = true;
  }
  setNeedsDisplay();
}

// ---- Index entries

void CMMarqueeToolBar::refreshEntries(const std::vector<fnd::Value>& entries) {
  for (const auto& entry : entries) {
    const std::string code = entry["code"].stringValue(), name = entry["name"].stringValue();
    if (code.empty() || name.empty()) return;
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(code);
    item->setName(name);
    // A starting value, used until the first quote brings the index's own number of decimals.
    item->setDecimal(2);
    // Both lists grow under one lock, so index i means the same entry in items_ and extras_ for
    // every reader that holds it.
    std::lock_guard lock(itemsMutex_);
    items_.push_back(item);
    extras_.push_back({static_cast<int32_t>(entry["stockType"].intValue()),
                       static_cast<int32_t>(entry["marketType"].intValue()), entry["anotherName"].stringValue()});
  }
  if (superview()) setNeedsDisplay();
  resetSegmentAndColView();
}

size_t CMMarqueeToolBar::entryCount() const {
  std::lock_guard lock(itemsMutex_);
  return items_.size();
}

// Rebuilds the segments from the extras, selects the first one and shows its item. With no entries
// the segments and the quote stay as they are.
void CMMarqueeToolBar::resetSegmentAndColView() {
  std::vector<YRKSegmentConfigPtr> segments;
  std::shared_ptr<YRKStockListItem> first;
  {
    // Titles and first item are copied out and the lock is dropped before the segments are
    // touched, because segmentChange(), the handler of their value change, takes the same lock.
    std::lock_guard lock(itemsMutex_);
    for (const auto& extra : extras_) segments.push_back(std::make_shared<YRKSegmentConfig>(extra.anotherName));
    if (!items_.empty()) first = items_.front();
  }
  if (segment_ && !segments.empty()) {
    segment_->setSegments(segments);
    segment_->layoutIfNeeded();  // the items exist before the panel is first shown
    segment_->setSelectedSegmentIndex(0, false, true);
  }
  if (first && colView_) colView_->setStock(first);
}

// Gives the shared item itself, so price changes show through it. A missing control or a negative
// selection counts as index 0; an index past the end, or an empty list, gives null.
std::shared_ptr<YRKStockListItem> CMMarqueeToolBar::currentStockItem() const {
  const int64_t index = std::max<int64_t>(0, segment_ ? segment_->selectedSegmentIndex() : 0);
  std::lock_guard lock(itemsMutex_);
  return index < static_cast<int64_t>(items_.size()) ? items_[static_cast<size_t>(index)] : nullptr;
}

void CMMarqueeToolBar::selectIndex(int64_t index) {
  if (!segment_) return;
  // The segment items are made during layout, so a selection before the panel was ever shown needs
  // this pass first.
  segment_->layoutIfNeeded();
  segment_->setSelectedSegmentIndex(index, false, true);
}

// Moves chart and quote to the newly chosen index. Unlike currentStockItem(), a negative selection
// is not read as the first entry; the call simply ends.
void CMMarqueeToolBar::segmentChange() {
  const int64_t i = segment_ ? segment_->selectedSegmentIndex() : -1;
  std::shared_ptr<YRKStockListItem> item;
  Extra extra;
  {
    std::lock_guard lock(itemsMutex_);
    if (i < 0 || i >= static_cast<int64_t>(items_.size())) return;
    item = items_[static_cast<size_t>(i)];
    extra = extras_[static_cast<size_t>(i)];
  }
  if (minuteController_) minuteController_->resetWithCode(item->code(), extra.stockType, extra.marketType);
  if (colView_) colView_->setStock(item);
}

// The panel counts as up as long as it has a superview, which includes the half second in which it
// slides down.
bool CMMarqueeToolBar::isPanelUp() const { return cover_ && cover_->superview(); }

// A toggle: lowers the panel if it is up, otherwise raises it. Loading of the chart is ended or
// resumed before the slide begins.
void CMMarqueeToolBar::minuteOn() {
  const double H = ui::Screen::main().bounds().size.height;
  if (isPanelUp()) {
    minuteController_->endLoadData();
    // The animation holds the panel itself and not the bar, so the slide can finish even if the
    // bar goes away. The panel leaves its superview only in the completion; removing it earlier
    // would make it vanish without a slide.
    auto cover = cover_;
    ui::View::animate(0.5, [cover, H] {
      gfx::Rect f = cover->frame();
      f.origin.y = H - 45;
      cover->setFrame(f);
    }, [cover](bool) { cover->removeFromSuperview(); });
    return;
  }
  minuteController_->resumeLoadData();
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  auto host = page ? page->view() : nullptr;
  // The visible page hosts the panel; without one the bar's own superview does. With neither there
  // is no place to show it.
  if (!host) host = superview();
  if (!host) return;
  gfx::Rect f = cover_->frame();
  f.origin.y = H - 45;
  cover_->setFrame(f);
  // Directly below the bar: the bar stays in front of the panel's last 45 points, and whatever
  // the page laid over the bar stays over the panel too.
  if (superview().get() == host.get()) host->insertSubviewBelowSubview(cover_, this);
  else host->addSubview(cover_);
  auto cover = cover_;
  ui::View::animate(0.5, [cover] {
    gfx::Rect to = cover->frame();
    to.origin.y = 0;
    cover->setFrame(to);
  });
}

// Lowers only. The check is needed because minuteOn() would otherwise raise a panel that is
// already down.
void CMMarqueeToolBar::minuteDown() {
  if (minuteController_) minuteController_->endLoadData();
  if (isPanelUp()) minuteOn();
}

// ---- Quotes

void CMMarqueeToolBar::start() {
  YRKStockToolBar::start();
  if (timerGone_) return;
  if (timer_) timer_->invalidate();
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  // The timer repeats and the bar owns it, so it captures the bar weakly; a strong capture would
  // keep both alive.
  timer_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
    if (auto bar = weak.lock()) bar->regularRefresh();
  });
  // Fetches at once, as the timer first fires only after a full interval.
  regularRefresh();
}

// A valid timer alone is not enough; the base class must also count the bar as running, and the
// bar must not have been taken off its superview.
bool CMMarqueeToolBar::timerRunning() const { return timer_ && timer_->isValid() && isRunning() && !timerGone_; }

// Pauses the bar: polling and chart loading stop and an open panel slides away. timerGone_ stays
// as it is, so a later start() can resume.
void CMMarqueeToolBar::end() {
  YRKStockToolBar::end();
  if (timer_ && !timerGone_) {
    timer_->invalidate();
  }
  if (minuteController_) minuteController_->endLoadData();
  if (isPanelUp()) {
    const double H = ui::Screen::main().bounds().size.height;
    auto cover = cover_;
    ui::View::animate(0.5, [cover, H] {
      gfx::Rect f = cover->frame();
      f.origin.y = H - 45;
      cover->setFrame(f);
    }, [cover](bool) { cover->removeFromSuperview(); });
  }
}

// Asks for the quote of the selected index only; the others keep their last prices until they are
// chosen. With no item or no code nothing is sent.
void CMMarqueeToolBar::regularRefresh() {
  auto current = currentStockItem();
  if (!current || current->code().empty() || !socketRequest_) return;
  const std::string code = current->code();
  const fnd::Value request =
      YRKMarketDataInterfaceList::makeRequestStockListInfo(60001, 0, 0, 0, 0, 0, {code}, 0, 0, true);
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  socketRequest_->sendRequestCompletionSuccessFailure(
      request, nullptr,
      [weak, code](const fnd::Value& response) {
        auto bar = weak.lock();
        auto reply = response.objectAs<MRDPackageData2955>();
        if (!bar || !reply) return;
        const auto rows = reply->rows();
        if (rows.empty() || !rows.front()) return;
        const auto& first = rows.front();
        std::shared_ptr<YRKStockListItem> shown;
        {
          std::lock_guard lock(bar->itemsMutex_);
          const int64_t selected = std::max<int64_t>(0, bar->segment_ ? bar->segment_->selectedSegmentIndex() : 0);
          for (size_t i = 0; i < bar->items_.size(); ++i) {
            auto& item = bar->items_[i];
            if (item->code() != code) continue;
            item->setLastclose(first->lastclose());
            item->setNewprice(first->newprice());
            item->setDecimal(first->decimal());
            if (static_cast<int64_t>(i) == selected) shown = item;
          }
        }
        if (!shown) return;
        bar->colView_->setStock(shown);
        if (bar->isPanelUp()) {
          // Prices are stored as whole numbers with a count of decimals: 312345 with 2 decimals is
          // scaled by 0.01 to 3123.45 for the chart.
          const double scale = std::pow(0.1, shown->decimal());
          bar->minuteController_->synchronNewPrice(shown->newprice() * scale,
                                                   static_cast<float>(shown->lastclose() * scale));
        }
      },
      nullptr);
}

// Lets a price source ask first whether the bar is showing this code.
bool CMMarqueeToolBar::needSynchron(const std::string& code) const {
  auto current = currentStockItem();
  return current && current->code() == code;
}

// Takes a new price from outside. Every item with the code is updated, but the quote and an open
// chart are refreshed only if the selected item is among them.
void CMMarqueeToolBar::synchronPrice(int64_t price, const std::string& code) {
  // Fetched before the lock below, as currentStockItem() takes that lock itself.
  auto current = currentStockItem();
  std::shared_ptr<YRKStockListItem> shown;
  {
    std::lock_guard lock(itemsMutex_);
    for (auto& item : items_)
      if (item->code() == code) {
        item->setNewprice(static_cast<int32_t>(price));
        if (item == current) shown = item;
      }
  }
  if (!shown) return;
  colView_->setStock(shown);
  if (isPanelUp()) {
    const double scale = std::pow(0.1, shown->decimal());
    minuteController_->synchronNewPrice(shown->newprice() * scale, static_cast<float>(shown->lastclose() * scale));
  }
}

// The way back from the small chart, set up in build(). It does not pass the values on to the
// chart, since they came from there.
void CMMarqueeToolBar::synchronPriceLastclose(int64_t price, int64_t lastclose, const std::string& code) {
  auto current = currentStockItem();
  std::shared_ptr<YRKStockListItem> shown;
  {
    std::lock_guard lock(itemsMutex_);
    for (auto& item : items_)
      if (item->code() == code) {
        item->setNewprice(static_cast<int32_t>(price));
        item->setLastclose(static_cast<int32_t>(lastclose));
        if (item == current) shown = item;
      }
  }
  if (shown) colView_->setStock(shown);
}

// ---- Buttons

void CMMarqueeToolBar::refresh(int32_t stockType, int32_t marketType) {
  YRKStockToolBar::refresh(stockType, marketType);
  setType(typeFor(stockType, marketType, YRKStockCachManager::sharedInstance().assertIsSelfStockWith(stockCode())));
  for (const auto& menu : {tradePopObject_, morePopObject_}) {
    if (!menu) continue;
    menu->setMarketType(marketType);
    menu->setStockType(stockType);
  }
}

void CMMarqueeToolBar::setType(int64_t type) {
  type_ = type;
  rebuildButtons();
}

// Drops the old buttons and lays out one per set bit, all equally wide. With a bar of 375 points
// and four bits, each gets 375 * 2 / 3 / 4 = 62.5 points. A mask with no known bit leaves the area
// empty.
void CMMarqueeToolBar::rebuildButtons() {
  if (!rightTooBar_) return;
  for (const auto& child : rightTooBar_->subviews()) child->removeFromSuperview();
  buttons_.clear();
  const double W = bounds().size.width;
  const auto titles = titlesFor(type_);
  const size_t n = titles.size();
  if (n == 0) return;
  const double width = W * 2 / 3 / static_cast<double>(n);
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  size_t i = 0;
  for (const auto& entry : MTD::kButtons) {
    // Skipping before the increment of i leaves no gap for a button that is not shown.
    if (!(type_ & entry.bit)) continue;
    auto button = CMTabBarButton::commonBarButton(entry.title, ShellArtwork::image(entry.image));
    const double x = static_cast<double>(i) * width;
    button->setFrame({x, 0, width, 45});
    // Copied so that the handler carries its own value; the tap then tells buttonTapped() which
    // action is meant without a look at the title.
    const int64_t bit = entry.bit;
    button->addTarget(
        [weak, bit](ui::Control&, const ui::Event*) {
          if (auto bar = weak.lock()) bar->buttonTapped(bit);
        },
        ui::ControlEvents::TouchUpInside);
    rightTooBar_->addSubview(button);
    buttons_.push_back({bit, button});
    // A dark and a light half-point line side by side on the button's left edge form an engraved
    // divider.
    auto dark = std::make_shared<ui::View>(gfx::Rect{x - 0.5, 0, 0.5, 45});
    dark->setBackgroundColor(MTD::themeColor(510));
    auto light = std::make_shared<ui::View>(gfx::Rect{x, 0, 0.5, 45});
    light->setBackgroundColor(MTD::themeColor(515));
    rightTooBar_->addSubview(dark);
    rightTooBar_->addSubview(light);
    ++i;
  }
}

// Gives null when the current mask does not show this button, so callers check before they anchor
// a menu to it.
std::shared_ptr<ui::View> CMMarqueeToolBar::buttonFor(int64_t bit) const {
  for (const auto& [b, button] : buttons_)
    if (b == bit) return button;
  return nullptr;
}

// Colours are read when a view is made, so a new theme has to be applied again. The buttons and
// their dividers are simply rebuilt with the current mask.
void CMMarqueeToolBar::updateTheme() {
  setBackgroundColor(MTD::themeColor(507));
  if (colView_) colView_->updateTheme();
  if (topLine_) topLine_->setBackgroundColor(MTD::themeColor(510));
  if (cover_)
    if (auto strip = cover_->viewWithTag(425)) strip->setBackgroundColor(MTD::themeColor(425));
  if (arrow_) arrow_->setImage(ShellArtwork::image("icon_popup_arrow_w").tinted(MTD::themeColor(514)));
  rebuildButtons();
}

void CMMarqueeToolBar::record(int64_t operation) const {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(operation, stockCode());
}

void CMMarqueeToolBar::openUrl(const std::string& base, const std::string& rest) {
  const std::string url = base + rest;
  if (!MTD::isHttp(url)) return;
  YRKCommonWebViewController::redirectWithUrl(url);
}

void CMMarqueeToolBar::openAlertPage() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  // This local hides the method record(), which is why the operation below is logged through the
  // request module directly. It is logged only when there is a navigation controller to push on.
  auto record = std::make_shared<SubTypeCurrentAlertDataItem>();
  record->setStockCode(stockCode());
  record->setStockName(stockName());
  UINavigationController_CustomNaviAnimation::pushViewController(
      *nav, CMViewController::create<YRKNewPriceAlertSettingVC>(record), 6);
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1414, stockCode());
}

// Takes the bit that rebuildButtons() gave the button. A bit without a case does nothing.
void CMMarqueeToolBar::buttonTapped(int64_t bit) {
  switch (bit) {
    case kTrade:
      record(1142);
      if (auto b = buttonFor(kTrade)) tradePopObject_->showPopMenuWithSender(*b);
      break;
    case kQuestion:
      record(20211);
      openUrl(YRKConfiguredServer("StockCommunityServer"), fnd::format("/message/zdwd?code=%@", stockCode()));
      break;
    case kWarn: openAlertPage(); break;
    case kRefresh:
      // A code that begins with "HK" is counted under an operation number of its own; the refresh
      // itself is the same for both.
      record(stockCode().rfind("HK", 0) == 0 ? 20230 : 20216);
      itemClicked(kRefreshItem);
      break;
    case kShare:
      record(20214);
      _showShareView();
      break;
    case kAdd:
    case kDelete: {
      record(20212);
      auto& cache = YRKStockCachManager::sharedInstance();
      // The own-stock list decides between adding and deleting, not the button, as the list can
      // change while the button stays on screen. The bit matters only later, for the place of the
      // toast.
      if (!cache.assertIsSelfStockWith(stockCode())) {
        auto stock = std::make_shared<YRKStockListItem>();
        stock->setCode(stockCode());
        stock->setName(stockName());
        cache.addSelfStock(stock);
        MTD::toast("添加自选成功", 1.0);
        flipSelfStock();
        break;
      }
      const bool fromDeleteButton = bit == kDelete;
      std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
      // Deleting waits for the sheet, and by the time of the answer the bar may be gone, hence the
      // weak reference. The sheet is closed first, then the stock is deleted and the result shown.
      showDeleteAttention([weak, fromDeleteButton] {
        auto bar = weak.lock();
        if (!bar) return;
        bar->cancelDeleteStock();
        YRKStockCachManager::sharedInstance().deleteStock(bar->stockCode());
        if (fromDeleteButton) {
          const gfx::Size screen = ui::Screen::main().bounds().size;
          MTD::toastAt("删除自选成功", 1.0, std::max(screen.width, screen.height) - 120);
        } else {
          MTD::toast("删除自选成功", 1.0);
        }
        bar->flipSelfStock();
      });
      break;
    }
    case kMore:
      record(20213);
      if (auto b = buttonFor(kMore)) morePopObject_->showPopMenuWithSender(*b);
      break;
    case kDisclaimer: {
      record(20215);
      auto alert = std::make_shared<ui::AlertView>("系统提示", disclaimerText(), nullptr, "确定");
      alert->show();
      break;
    }
    default: break;
  }
}

// Swaps the add and delete buttons and keeps the other bits: 0xA3 becomes 0xC3 and back again. It
// works on the mask, so stock type and market are not needed here; a mask with neither bit stays
// the same.
void CMMarqueeToolBar::flipSelfStock() {
  int64_t t = type_;
  if (t & kAdd) t = (t | kDelete) & ~kAdd;
  else if (t & kDelete) t = (t | kAdd) & ~kDelete;
  setType(t);
}

void CMMarqueeToolBar::willUseFastTrade() {
  if (delegate_) delegate_->willUseFastTrade();
  // Runs with or without a delegate.
  fastTradeRequested();
}

// Rows are matched by title and not by number, so an action stays right when the menu has other
// rows or another order. An index outside the titles or a title not listed here is ignored.
void CMMarqueeToolBar::popViewClick(CMPopViewObject& menu, int index) {
  const auto titles = menu.menuTitles();
  if (index < 0 || static_cast<size_t>(index) >= titles.size()) return;
  const std::string& title = titles[static_cast<size_t>(index)];
  if (title == "分享") {
    record(20214);
    _showShareView();
  } else if (title == "预警") {
    openAlertPage();
  } else if (title == "小澄诊股") {
    record(20253);
    openUrl(YRKConfiguredServer("StockDiagnosisServer"),
            "/index.php?c=robot&YRKSPECIAL=36&a=index&stock=" + fnd::percentEncodeKeeping(stockCode(), "-_.~"));
  } else if (title == "添至桌面") {
    record(1385);
    const std::string link =
        homeScreenLink(YRKConfiguredServer("PinToScreenServer") + "/pintoscreen/pintoscreen.html", stockCode(), stockName());
    if (MTD::isHttp(link)) YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(link);
  } else if (title == "换肤") {
    YRKCommonRequestModule::sharedInstance().addOperationItem(20116);
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    // Switches between themes 0 and 1; from any other index it returns to 0.
    themes.changeThemeWithIndex(themes.themeIndex() == 0 ? 1 : 0);
  }
}

// ---- Delete sheet

void CMMarqueeToolBar::showDeleteAttention(std::function<void()> action) {
  auto win = MTD::window();
  if (!win) return;
  const gfx::Rect bounds = win->bounds();
  auto backdrop = std::make_shared<MTD::SheetBackdrop>(bounds);
  backdrop->setTag(kSheetTag);
  backdrop->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.4));
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  backdrop->touched = [weak] {
    if (auto bar = weak.lock()) bar->cancelDeleteStock();
  };
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, bounds.size.height, bounds.size.width, 128});
  panel->setBackgroundColor(gfx::Color::fromHex("eeeeee", gfx::Color::white()));
  panel->setUserInteractionEnabled(false);
  auto remove = std::make_shared<ui::Button>(gfx::Rect{20, 15, bounds.size.width - 40, 44});
  remove->setBackgroundColor(gfx::Color::fromHex("dd0000", gfx::Color::white()));
  remove->setTitle("删除自选");
  remove->setTitleColor(gfx::Color::fromHex("ffffff", gfx::Color::white()));
  remove->addTarget([action](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  auto cancel = std::make_shared<ui::Button>(gfx::Rect{20, 69, bounds.size.width - 40, 44});
  cancel->setBackgroundColor(gfx::Color::fromHex("c8c8c8", gfx::Color::white()));
  cancel->setTitle("取消");
  cancel->setTitleColor(gfx::Color::fromHex("222222", gfx::Color::black()));
  cancel->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto bar = weak.lock()) bar->cancelDeleteStock();
  }, ui::ControlEvents::TouchUpInside);
  // The panel's own area passes touches to the backdrop; its buttons sit on the backdrop.
  backdrop->addSubview(panel);
  backdrop->addSubview(remove);
  backdrop->addSubview(cancel);
  // The buttons are children of the backdrop, so their frames are counted from the window's top.
  // They start below the window's edge and rise with the panel. In a window 667 high the panel
  // stops at 539, the red button at 554 and the cancel button at 608, which leaves 15 points below
  // it.
  remove->setFrame({20, bounds.size.height + 15, bounds.size.width - 40, 44});
  cancel->setFrame({20, bounds.size.height + 69, bounds.size.width - 40, 44});
  win->addSubview(backdrop);
  const double top = bounds.size.height - 128;
  ui::View::animate(0.3, [backdrop, panel, remove, cancel, top, bounds] {
    panel->setFrame({0, top, bounds.size.width, 128});
    remove->setFrame({20, top + 15, bounds.size.width - 40, 44});
    cancel->setFrame({20, top + 69, bounds.size.width - 40, 44});
    backdrop->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.3));
  });
}

// Removes every sheet with this tag, not just the first, since showDeleteAttention() does not look
// for one that is already open.
void CMMarqueeToolBar::cancelDeleteStock() {
  if (auto win = MTD::window())
    while (auto sheet = win->viewWithTag(kSheetTag)) {
      // A tag search includes the view it starts from. Should the window itself match, the loop
      // could never remove it and would not end.
      if (sheet == win) break;
      sheet->removeFromSuperview();
    }
}

// ---- Share panel

gfx::Image CMMarqueeToolBar::screenShot() const {
  // The stock page on screen is shared as it opens, from its top, whatever has been scrolled to.
  if (auto trend = YRKTrendContainerViewController::currentTrend()) return trend->screenShot();
  auto win = MTD::window();
  // Without a window there is nothing to render, and the caller gets an empty image.
  if (!win) return gfx::Image();
  return ui::renderToImage(*win, ui::Screen::main().scale());
}

// Opens the share panel over a dimming cover. The panel is made once and reused; the cover is new
// each time, so one left from before is removed first.
void CMMarqueeToolBar::_showShareView() {
  auto win = MTD::window();
  if (!win) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  if (!shareView_) {
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height - 203.5, screen.width, 203.5}, 0);
    shareView_->setDelegate(this);
  }
  if (!shareView_->superview()) win->addSubview(shareView_);
  shareView_->setHidden(false);
  if (auto old = win->viewWithTag(kCoverTag); old && old != win) old->removeFromSuperview();
  auto cover = YRKLTUIUtil::coverViewWithFrame(win->bounds());
  cover->setAlpha(0);
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto bar = weak.lock()) bar->_handleTouch();
                           }));
  playAnimationUp();
  win->addSubview(cover);
  ui::View::animate(0.5, [cover] { cover->setAlpha(0.5); });
  // The cover was added after the panel and would lie over it, so the panel is moved back to the
  // front to take its taps.
  win->bringSubviewToFront(shareView_.get());
}

void CMMarqueeToolBar::playAnimationUp() {
  if (!shareView_) return;
  const double H = ui::Screen::main().bounds().height(), half = shareView_->frame().height() / 2;
  // position.y is the centre of the layer, so half the height is added or taken off. With H = 667
  // and a height of 203.5 the centre moves from 768.75 to 565.25, just from below the screen to
  // flush with its bottom.
  auto slide = CMBounceAnimation::create("position.y", H + half, H - half, 0.5, 3, 5);
  shareView_->layer()->addAnimation(slide, "someKey");
  // An animation does not change the layer's own value, so the end position is written as well;
  // otherwise the panel would jump back when the animation is over.
  shareView_->layer()->setValueForKeyPath("position.y", H - half);
}

void CMMarqueeToolBar::playAnimationDown() {
  if (!shareView_) return;
  const double H = ui::Screen::main().bounds().height(), half = shareView_->frame().height() / 2;
  auto slide = CMBounceAnimation::create("position.y", H - half, H + half, 0.5, 0, 5);
  shareView_->layer()->addAnimation(slide, "someKey");
  shareView_->layer()->setValueForKeyPath("position.y", H + half);
}

// Closes panel and cover at once, without a slide. The panel is hidden and kept for the next time.
// If no cover is up, nothing happens.
void CMMarqueeToolBar::_handleTouch() {
  auto win = MTD::window();
  auto cover = win ? win->viewWithTag(kCoverTag) : nullptr;
  if (!cover || cover == win) return;
  if (shareView_) shareView_->setHidden(true);
  cover->removeFromSuperview();
}

// Clears the toasts and closes the panel before the action runs on a later turn of the main queue.
// screenShot() may render the whole window, and these would otherwise be in the shared picture.
// Only the tag is kept, so the button need not live until then.
void CMMarqueeToolBar::onShareButtons(ui::Button& button) {
  ui::ToastCenter::shared().clear();
  _handleTouch();
  const int64_t tag = button.tag();
  std::weak_ptr<CMMarqueeToolBar> weak = sharedAs<CMMarqueeToolBar>();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto bar = weak.lock()) bar->doShareAction(tag);
  });
}

void CMMarqueeToolBar::doShareAction(int64_t tag) {
  if (!shareView_) return;
  switch (tag) {
    case YRKShareView::kWXSession:
      record(1386);
      shareView_->shareByWXSessionWithOutLogo(screenShot(), stockName());
      break;
    case YRKShareView::kWXTimeline:
      record(1387);
      shareView_->shareByWXTimelineWithOutLogo(screenShot(), stockName());
      break;
    case YRKShareView::kWeibo:
      record(1388);
      // The network is checked for this target alone, before the screenshot is made.
      if (fnd::Reachability::interfaceStatus() != fnd::NetworkStatus::NotReachable)
        shareView_->shareByWeiboWithTextImage("", screenShot());
      else
        MTD::toast("无网络链接，请检查网络", 2.0);
      break;
    case YRKShareView::kCancel:
      if (auto win = MTD::window())
        if (auto cover = win->viewWithTag(kCoverTag); cover && cover != win) {
          playAnimationDown();
          cover->removeFromSuperview();
        }
      break;
    case YRKShareView::kStockFriends: {
      record(20066);
      YRKStockFriendsShareViewController::redirectStockWithCode(stockCode(), stockName(), screenShot().jpegData(0.5));
      break;
    }
    default: break;
  }
}

void CMMarqueeToolBar::finishedByWeiXin(const std::string& message) { MTD::toast(message, 3.0); }

// Registers this bar, its menu pages and the order menu with the classes that use them, so that
// these need no knowledge of the concrete types. It belongs in the program's start, before the
// first stock page asks for its bar.
void installMarqueeToolBar() {
  installStockPopMenuPages();
  YRKOpenFundOrderMenu::setMaker([](std::weak_ptr<YRKOpenFundOrderMenuOwner> owner) -> std::shared_ptr<YRKOpenFundOrderMenu> {
    return std::make_shared<CMOpenFundOrderMenu>(std::move(owner));
  });
  YRKTrendContainerViewController::setToolBarMaker(
      [](const gfx::Rect& frame) -> std::shared_ptr<YRKStockToolBar> { return CMMarqueeToolBar::toolBar(frame); });
  // The charts' roads out: the K-line page's "立即开通" to the Level-2 shop page in the in-app
  // browser, the minute handicap's long-press trade to the quick order page at the pressed price.
  YRKKLineViewController::openLevel2Purchase() = [] {
    YRKCommonWebViewController::redirectWithUrl(level2PurchaseUrl());
  };
  YRKMinuteViewController::setQuickTradeHandler([](int direction, const std::string& code, const std::string& price) {
    // The price is stored before the jump, because the jump itself passes on only direction and
    // code.
    DLDataManagement::sharedInstance().setTradePrice(price);
    CMPopViewJumpHandle::jumpToQuickTrade(direction, code, false);
  });
}

// Uses the shop server setting and falls back to the account server when it is empty. Trailing
// slashes are cut off, so a base ending in "/" or "//" still gives a single slash before the path.
std::string level2PurchaseUrl() {
  std::string base = YRKConfiguredSetting("ShopWebServer").stringValue();
  if (base.empty()) base = YRKAccountLinks::accountWebServer();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/level2/rmb?YRKSPECIAL=33";
}

}  // namespace yrk
