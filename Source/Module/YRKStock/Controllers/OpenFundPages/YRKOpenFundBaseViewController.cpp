/*
 * Runs a fund page: a header, a tab bar and a paged area with the trend on page 0 and the
 * description on page 1. initExtendedData makes the data center and the context that chart and
 * cursor panel share; loadUIData then builds the views and shows the current fund. A fund change
 * goes through resetWithOpenFund, which clears the page, drops pending requests and calls
 * refreshMarketData; the answers come back in didReceiveData. currentPage_ ties the tab bar, the
 * scrolling and the requests together, and fundIndex_ with openFundList_ serves the header's
 * arrows.
 */
#include "YRKOpenFundBaseViewController.h"

#include <algorithm>
#include <cmath>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "MRDPackageData2310.h"
#include "ThemeAddition.h"
#include "UIKit/Screen.h"
#include "YRKDrawingItemModel+Creation.h"
#include "StockTitleColors.h"

namespace yrk {

namespace YRKOpenFundBaseViewController_detail {

namespace NavItems = YRKStockBaseViewController_CustomNavigationItem;

constexpr gfx::Color kCodeLineColor = gfx::Color::fromRGB(182, 185, 187);
constexpr gfx::Color kTabsBottomLineColor = gfx::Color::fromRGB(192, 116, 2);
constexpr uint64_t kTabsBackgroundColorID = 420;
constexpr uint64_t kTabsBorderColorID = 417;
constexpr uint64_t kTabsTitleColorID = 40305;
constexpr uint64_t kTabsSelectedTitleColorID = 40501;

std::string dateText(int32_t date) { return date == 0 ? std::string("--") : std::to_string(date); }

// The tab pictures of the Market image folder, or plain drawn ones when the bundle lacks them:
// an orange bar under the selected title, a thin grey line between titles.
gfx::Image tabImage(const char* name, bool selection) {
  const std::string bundle = fnd::Bundle::main().resourcePath() + "/Resource.bundle/Image/Market";
  gfx::Image image = CommonDrawFunc::retinaImageNamed(name, bundle);
  if (!image.isNull()) return image;
  if (selection) {
    gfx::Context ctx({20, 30}, 2);
    ctx.setFillColor(kTabsBottomLineColor);
    // The bar fills the lowest 2 of 30 points, y from 28 to 30, so it lies along the bottom edge.
    ctx.fillRect({0, 28, 20, 2});
    return ctx.makeImage();
  }
  gfx::Context ctx({1, 30}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(128, 128, 128, 0.5));
  ctx.fillRect({0, 8, 1, 14});
  return ctx.makeImage();
}

std::shared_ptr<ui::Label> dateLabel(const gfx::Rect& frame, gfx::TextAlignment align) {
  auto label = ui::makeLabel(frame, gfx::Font::systemFont(16), gfx::Color::black(), {}, align);
  // The free top margin keeps the label at the bottom of its page when the page's height changes.
  label->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  ThemeAddition::setThemeTextColor(label, YRKOpenFundBaseViewController::kDateColorID);
  return label;
}

// The status bar's height from the will-change notification: the smaller side of the new frame
// (an array x, y, w, h or a dictionary with "width" and "height"); the usual 20 without one.
double statusBarHeight(const fnd::Notification& notification) {
  const fnd::Value frame = notification.userInfo[fnd::UIApplicationStatusBarFrameUserInfoKey];
  // Taking the smaller side works whichever way round the sides are given: 320 x 40 and 40 x 320
  // both yield 40. An array of another length, or a dictionary whose sides are not numbers, falls
  // through to the default.
  if (frame.isArray() && frame.count() == 4) return std::min(frame[2].doubleValue(), frame[3].doubleValue());
  if (frame.isDictionary() && frame["width"].isNumber() && frame["height"].isNumber())
    return std::min(frame["width"].doubleValue(), frame["height"].doubleValue());
  return YRKStockBaseViewController::kStatusBarHeight;
}

}  // namespace YRKOpenFundBaseViewController_detail

YRKOpenFundBaseViewController::~YRKOpenFundBaseViewController() {
  cancelCursorHide();
  // The delegate goes first, so that dropping the requests cannot call back into a page being
  // destroyed. dataCenter_ is null when initExtendedData never ran.
  if (dataCenter_) {
    dataCenter_->setDelegate({});
    dataCenter_->clearAllRequest();
  }
}

// Has to run before the first fund is set, because resetWithOpenFund relies on dataCenter_ being
// there.
void YRKOpenFundBaseViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  auto self = sharedAs<YRKOpenFundBaseViewController>();
  dataCenter_ = std::make_shared<YRKOpenFundDataCenter>();
  dataCenter_->setDelegate(std::static_pointer_cast<YRKMarketDataCenterDelegate>(self));
  context_ = std::make_shared<YRKDataProviderContext>();
  context_->setItemWidth(1);
  context_->setStartLocation(1);
  orderPopViewObject_ = YRKOpenFundOrderMenu::make(std::static_pointer_cast<YRKOpenFundOrderMenuOwner>(self));
  bindNavigationPage(this);
}

gfx::Size YRKOpenFundBaseViewController::pageSize() const {
  return mainScrollView_ ? mainScrollView_->bounds().size : gfx::Size{};
}

void YRKOpenFundBaseViewController::loadUIData() {
  namespace d = YRKOpenFundBaseViewController_detail;
  YRKStockBaseViewController::loadUIData();
  auto self = sharedAs<YRKOpenFundBaseViewController>();
  // A view loaded again (after a memory warning dropped it) starts on the first tab, as its new
  // tab bar and paged area do.
  currentPage_ = 0;
  // buildSegmentView copies the selection of an existing bar, so an old one left here would bring
  // back its tab while currentPage_ is 0.
  segmentView_.reset();
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double W = screen.width();
  const double V = screen.height() - kStatusBarHeight - kNavigationBarHeight;
  view()->setFrame({0, 0, W, V});

  titleView_ = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>(self));
  if (titleView_->titleD()) titleView_->titleD()->setTextColor(d::kCodeLineColor);
  navigationItem().setTitleView(titleView_);

  infoView_ = buildInfoViewWithRect({0, 0, W, kHeaderHeight});
  if (infoView_) {
    infoView_->setDelegate(std::static_pointer_cast<PriceFundInfoViewDelegate>(self));
    view()->addSubview(infoView_);
  }

  const std::vector<std::string> titles = segmentsTitles();
  buildSegmentView();

  const double top = kHeaderHeight + kTabsHeight;
  const double P = V - top;
  mainScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, top, W, P});
  mainScrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  mainScrollView_->setBackgroundColor(gfx::Color::clear());
  mainScrollView_->setPagingEnabled(true);
  mainScrollView_->setDirectionalLockEnabled(true);
  mainScrollView_->setExclusiveTouch(true);
  mainScrollView_->setShowsHorizontalScrollIndicator(false);
  mainScrollView_->setShowsVerticalScrollIndicator(false);
  // (Touch delaying and cancelling are the scroll view's own here: its pan recogniser decides.)
  mainScrollView_->setScrollsToTop(false);
  mainScrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(self));
  // One page for each title: two titles at W = 320 give a content width of 640, so swiping ends at
  // page 1.
  mainScrollView_->setContentSize({W * double(titles.size()), P});
  view()->addSubview(mainScrollView_);

  // Page 0: the trend and its first and last dates.
  const double chartHeight = P - kDateLabelHeight;
  minuteView_ = buildMinuteView({0, 0, W, chartHeight});
  if (minuteView_) {
    minuteView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
    ThemeAddition::setThemeBackgroundColor(minuteView_, kChartBackgroundColorID);
    minuteView_->setContext(context_);
    minuteView_->setMarketDelegate(std::static_pointer_cast<CMMarketViewDelegate>(self));
    mainScrollView_->addSubview(minuteView_);
  }
  leftDateLabel_ = d::dateLabel({0, chartHeight, kDateLabelWidth, kDateLabelHeight}, gfx::TextAlignment::Left);
  rightDateLabel_ =
      d::dateLabel({W - kDateLabelWidth, chartHeight, kDateLabelWidth, kDateLabelHeight}, gfx::TextAlignment::Right);
  mainScrollView_->addSubview(leftDateLabel_);
  mainScrollView_->addSubview(rightDateLabel_);

  // Page 1: the description.
  detailScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{W, 0, W, P});
  detailScrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  detailScrollView_->setBackgroundColor(gfx::Color::clear());
  detailScrollView_->setScrollEnabled(true);
  detailScrollView_->setDirectionalLockEnabled(true);
  detailView_ = CMView::create<OpenFundDetailView>(gfx::Rect{0, 0, W, P});
  detailScrollView_->addSubview(detailView_);
  mainScrollView_->addSubview(detailScrollView_);

  // Cursor lines and panel over the chart, hidden until it is touched.
  horizonCursor_ = std::make_shared<CMCursorView>(gfx::Rect{0, 0, W, 1});
  horizonCursor_->setSections({std::make_shared<CMCursorSection>(gfx::Rect{1, 0, W - 2, 1})});
  verticalCursor_ = std::make_shared<CMCursorView>(gfx::Rect{0, 0, 1, chartHeight});
  verticalCursor_->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 1, 1, chartHeight - 2})});
  for (const auto& cursor : {horizonCursor_, verticalCursor_}) {
    cursor->setHidden(true);
    mainScrollView_->addSubview(cursor);
  }
  // Half the chart's height is the starting size; a subclass can change it once this method is
  // done, as the money-fund page does.
  floatPanel_ = buildFloatPanelView({0, 0, kFloatPanelWidth, chartHeight * 0.5});
  if (floatPanel_) {
    floatPanel_->setContext(context_);
    floatPanel_->setHidden(true);
    mainScrollView_->addSubview(floatPanel_);
  }

  d::NavItems::setBackBtn(*this);
  if (minuteView_) minuteView_->resize();
  // Comes after the views exist, because it clears and fills them. With no fund yet it does
  // nothing, and the page waits until one is set.
  resetWithOpenFundOpenFundList(openFund_, openFundList_);
  d::NavItems::setNewSearchBtnItem(*this);
  d::NavItems::setOrderBtnItem(*this);
}

void YRKOpenFundBaseViewController::buildSegmentView() {
  namespace d = YRKOpenFundBaseViewController_detail;
  // Remembers the tab before the old bar goes, so a rebuild for a theme change keeps it; the first
  // build starts at 0.
  const int64_t selected = segmentView_ ? segmentView_->selectedSegmentIndex() : 0;
  if (segmentView_) segmentView_->removeFromSuperview();
  const double W = view()->bounds().width();
  segmentView_ = CustomSegmentControl::initWithFrame(
      {0, kHeaderHeight, W, kTabsHeight}, segmentsTitles(), StockTitleColors::themeColor(d::kTabsBackgroundColorID), {},
      {StockTitleColors::themeColor(d::kTabsTitleColorID), StockTitleColors::themeColor(d::kTabsSelectedTitleColorID)},
      14, d::tabImage("minute_segment_selected.png", true), d::tabImage("minute_segment_splitline.png", false),
      d::kTabsBottomLineColor);
  segmentView_->setBackgroundColor(gfx::Color::clear());
  segmentView_->setHaveBorderStyle(StockTitleColors::themeColor(d::kTabsBorderColorID), 1);
  segmentView_->setSelectedSegmentIndex(selected, true);
  // The page owns the bar and the bar owns this action: a shared pointer captured here would close
  // a cycle and keep both alive.
  std::weak_ptr<YRKOpenFundBaseViewController> weak = sharedAs<YRKOpenFundBaseViewController>();
  segmentView_->addTargetAction([weak](CustomSegmentControl& sender) {
    if (auto page = weak.lock()) page->segmentAction(sender);
  });
  view()->addSubview(segmentView_);
}

void YRKOpenFundBaseViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!isViewLoaded() || !segmentView_) return;
  // The tab bar takes its colours when it is made, the header when it is filled.
  buildSegmentView();
  updateHeader();
}

void YRKOpenFundBaseViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcStatusBarFrameChange(notification);
  if (!isViewLoaded()) return;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Only the outer view is resized; the flexible heights of the paged area and its pages pass the
  // difference on. A bar growing from 20 to 40 points takes 20 from the chart.
  view()->setFrame({0, 0, screen.width(),
                    screen.height() - YRKOpenFundBaseViewController_detail::statusBarHeight(notification) -
                        kNavigationBarHeight});
}

// --- Funds

void YRKOpenFundBaseViewController::resetWithOpenFundOpenFundList(const FundPtr& fund, FundList list) {
  if (!fund) return;
  // Funds are matched by code, not by pointer, so another object for the same fund still finds its
  // place; null entries are passed over and the first of equal codes wins. In a list A, B, C the
  // fund C gets index 2, and a fund not in the list gets 0.
  const auto it = std::find_if(list.begin(), list.end(),
                               [&fund](const FundPtr& item) { return item && item->code() == fund->code(); });
  const int64_t index = it == list.end() ? 0 : int64_t(it - list.begin());
  resetWithOpenFundFundIndexOpenFundList(fund, index, std::move(list));
}

void YRKOpenFundBaseViewController::resetWithOpenFundFundIndexOpenFundList(const FundPtr& fund, int64_t index,
                                                                          FundList list) {
  openFundList_ = std::move(list);
  fundIndex_ = index;
  resetWithOpenFund(fund);
}

void YRKOpenFundBaseViewController::resetWithOpenFund(const FundPtr& fund) {
  if (!fund) return;
  openFund_ = fund;
  if (detailView_ && detailScrollView_) {
    // Empties the description and shrinks its view to one visible page, so a long text of the last
    // fund leaves no blank room to scroll through.
    detailView_->setOpenFundDetail({});
    const gfx::Size size{detailView_->bounds().width(), detailScrollView_->bounds().height()};
    detailView_->setFrame({{0, 0}, size});
    detailScrollView_->setContentSize(size);
  }
  if (minuteView_) minuteView_->setData(nullptr);
  // Has to be set before refreshMarketData, whose overrides build their requests from code_.
  code_ = fund->code();
  showTitle(fund->name(), code_);
  // Answers still on their way belong to the fund shown before; they must not land on this one.
  dataCenter_->clearAllRequest();
  refreshMarketData();
}

void YRKOpenFundBaseViewController::showTitle(const std::string& name, const std::string& code) {
  if (!titleView_) return;
  // The first two characters of the code are not shown: "AB1234" appears as 1234. The length test
  // also guards substr, which throws std::out_of_range when the start lies past the end.
  titleView_->setTitleText(name, code.size() < 3 ? std::string() : code.substr(2));
  titleView_->resizeView();
}

void YRKOpenFundBaseViewController::priceFundInfoView(PriceFundInfoView&, int64_t direction) {
  int64_t index = fundIndex_;
  // Steps stop at both ends of the list without wrapping. With three funds and fundIndex_ 2, next
  // tests 3 < 3 and returns; at index 0 previous returns too. Other directions are ignored.
  if (direction == kPrevious && fundIndex_ >= 1) index = fundIndex_ - 1;
  else if (direction == kNext && fundIndex_ + 1 < int64_t(openFundList_.size())) index = fundIndex_ + 1;
  else return;
  const FundPtr fund = openFundList_[size_t(index)];
  resetWithOpenFundFundIndexOpenFundList(fund, index, openFundList_);
}

// --- Tabs

void YRKOpenFundBaseViewController::segmentAction(CustomSegmentControl& sender) {
  currentPage_ = sender.selectedSegmentIndex();
  if (mainScrollView_)
    mainScrollView_->setContentOffset({double(currentPage_) * mainScrollView_->bounds().width(), 0}, true);
  refreshMarketData();
}

void YRKOpenFundBaseViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != mainScrollView_.get()) return;
  const double width = scrollView.bounds().width();
  if (width <= 0) return;
  // floor, not a plain cast, so that a pull past the left edge counts as page -1 and is rejected:
  // -10 / 320 would truncate to 0.
  const int64_t page = int64_t(std::floor(scrollView.contentOffset().x / width));
  const int64_t tabs = segmentView_ ? segmentView_->itemsCount() : 0;
  // Without a tab bar tabs is 0, so the method returns before segmentView_ is used. Landing on the
  // current page sends no second request.
  if (page < 0 || page >= tabs || page == currentPage_) return;
  currentPage_ = page;
  segmentView_->setSelectedSegmentIndex(page, true);
  refreshMarketData();
}

// --- Navigation items

void YRKOpenFundBaseViewController::handleOrderBtnPressed(const Sender&) {
  if (!orderPopViewObject_ || orderPopViewObject_->isExist()) return;
  const auto items = YRKOpenFundBaseViewController_detail::NavItems::rightBarButtonItems(*this);
  std::shared_ptr<ui::View> anchor;
  // The menu is anchored to the last item on the right; without one the anchor stays null.
  if (!items.empty() && items.back()) anchor = items.back()->customView();
  orderPopViewObject_->showPopMenuWithSender(anchor);
}

// --- Replies

void YRKOpenFundBaseViewController::didReceiveData(const fnd::Value& cache, const std::string&) {
  namespace d = YRKOpenFundBaseViewController_detail;
  // The cache is a dictionary keyed by request number and may hold any mix of replies, so each
  // block below works alone and skips what is absent.
  if (!cache.isDictionary() || cache.count() == 0) return;
  if (auto basic = cache["2310"].objectAs<MRDPackageData2310>()) {
    // Chart and cursor panel share context_, so the precision has to be there before reloadData at
    // the end.
    context_->setPrecision(YRKPriceScale::precision(basic->decimal()));
    showTitle(basic->name(), basic->code());
  }
  if (auto model = chartModelFromReplies(cache); model && minuteView_) {
    minuteView_->setData(model);
    // Dates are read back from the chart after setData, so they match the items it holds: last on
    // the right, first on the left.
    const auto& items = minuteView_->datas();
    if (!items.empty()) {
      if (items.back()) rightDateLabel_->setText(d::dateText(items.back()->date()));
      if (items.front()) leftDateLabel_->setText(d::dateText(items.front()->date()));
    }
  }
  if (auto description = cache["2315"].objectAs<MRDPackageData2315>(); description && detailView_) {
    // The height is measured for the whole text and given to both view and scroll content: a text
    // of 900 points in a 400-point area scrolls by 500.
    const double height = detailView_->sizeWithDetailStr(description->basicInfo()).height;
    const double width = detailView_->bounds().width();
    detailView_->setFrame({0, 0, width, height});
    detailScrollView_->setContentSize({width, height});
    detailView_->setOpenFundDetail(description->basicInfo());
  }
  handleListReplies(cache);
  if (minuteView_) minuteView_->reloadData();
}

// --- Chart and cursor

gfx::Rect YRKOpenFundBaseViewController::rectForMainDraw(CMMarketView& view) { return view.bounds(); }

bool YRKOpenFundBaseViewController::answers(CMMarketViewDelegateMember member) const {
  return member == CMMarketViewDelegateMember::ShowCursorAtPoint || member == CMMarketViewDelegateMember::HideCursor;
}

void YRKOpenFundBaseViewController::marketViewShowCursorAtPoint(CMMarketView&, gfx::Point point, int64_t,
                                                                const YRKDrawingItemModelPtr& model) {
  if (!floatPanel_ || !minuteView_) return;
  const gfx::Rect chart = minuteView_->frame();
  // A touch during the delay before a hide keeps the cursor.
  cancelCursorHide();
  floatPanel_->setContentData(model);
  // The panel's hidden flag tells whether the cursor is already up: the first touch shows the
  // lines, later ones move them.
  if (floatPanel_->isHidden()) {
    floatPanel_->setHidden(false);
    // Paging goes off as the cursor appears, so that a sideways drag moves the cursor, not the
    // page; marketViewHideCursor turns it back on.
    mainScrollView_->setScrollEnabled(false);
    verticalCursor_->showAtPoint({point.x, chart.y()});
    // The point is in the chart's coordinates and the lines lie in the paged area, hence the added
    // chart.y().
    horizonCursor_->showAtPoint({chart.x(), point.y + chart.y()});
  } else {
    verticalCursor_->moveToPoint({point.x, chart.y()}, true);
    horizonCursor_->moveToPoint({chart.x(), point.y + chart.y()}, true);
  }
}

void YRKOpenFundBaseViewController::marketViewHideCursor(CMMarketView&, bool isForce) {
  if (mainScrollView_) mainScrollView_->setScrollEnabled(true);
  // A forced hide takes effect at once, any other after kCursorHideDelay; paging returns at once
  // in both cases.
  if (isForce) {
    hideCursor();
    return;
  }
  // Restarts the delay, so an earlier timer cannot hide the cursor too soon.
  cancelCursorHide();
  std::weak_ptr<YRKOpenFundBaseViewController> weak = sharedAs<YRKOpenFundBaseViewController>();
  cursorHideTimer_ = fnd::Timer::scheduledTimer(kCursorHideDelay, false, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->hideCursor();
  });
}

void YRKOpenFundBaseViewController::cancelCursorHide() {
  // Invalidated before the pointer is dropped, because afterwards nothing here could stop the
  // timer.
  if (cursorHideTimer_) cursorHideTimer_->invalidate();
  cursorHideTimer_.reset();
}

void YRKOpenFundBaseViewController::hideCursor() {
  cancelCursorHide();
  // -1 selects no item. Hiding the panel below also makes the next touch count as a first one in
  // marketViewShowCursorAtPoint.
  if (minuteView_) minuteView_->setSelectedIndex(-1);
  for (const ui::ViewPtr& v : {ui::ViewPtr(floatPanel_), ui::ViewPtr(horizonCursor_), ui::ViewPtr(verticalCursor_)})
    if (v) v->setHidden(true);
}

}  // namespace yrk
