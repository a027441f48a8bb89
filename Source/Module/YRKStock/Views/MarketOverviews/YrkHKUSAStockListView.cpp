/*
 * Shows the Hong Kong and the US market in one view, each with a title bar and a table, of which
 * one is open while the other is folded. The US bar and table sit in a background view that slides
 * up over the Hong Kong table or down until only its bar shows. `isDisplayHK_` is the shared
 * switch: it decides the slide position, the table to reload or scroll, the requests to send and
 * the target of a "more" button. Replies enter through updateMarketData, which tells the markets
 * apart by tag, stores rows per section and queues one reload. Both tables use this object as data
 * source, so callbacks first ask which table is calling.
 */
#include "YrkHKUSAStockListView.h"

#include <utility>

#include "CMMatrixCellView.h"
#include "Foundation/Dispatch.h"
#include "MRDPackageData2955.h"
#include "SectionOverviews.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKCommonRequestModule.h"
#include "YRKImageCache.h"
#include "YRKMarketListDataCenter.h"
#include "YRKQuoteListRoutes.h"

namespace yrk {

namespace YrkHKUSAStockListView_detail {

// Also compared in addTitleButton to choose the flag, so any other title gets the US one.
constexpr char kHKTitle[] = "港股";
constexpr char kUSATitle[] = "美股";
constexpr char kImageFolder[] = "Image/Market";
constexpr uint64_t kTitleBorderID = 16;
constexpr uint64_t kTitleBackgroundID = 601;
constexpr uint64_t kTitleTextID = 602;

double screenWidth() { return ui::Screen::main().bounds().width(); }

gfx::Image marketImage(const char* file, const char* source) {
  return YRKImageCache::sharedInstance().marketImageNamed(kImageFolder, file, source);
}

// Anything but an array gives an empty list. Entries that are not strings are dropped, so the ones
// after them move up.
std::vector<std::string> strings(const fnd::Value& array) {
  std::vector<std::string> out;
  if (!array.isArray()) return out;
  for (const auto& item : array.items()) {
    if (item.isString()) out.push_back(item.stringValue());
  }
  return out;
}

// The title label of a bar (the first label among its subviews).
std::shared_ptr<ui::Label> titleLabelOf(const ui::View& bar) {
  for (const auto& child : bar.subviews()) {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(child)) return label;
  }
  return nullptr;
}

void setArrow(const std::shared_ptr<ui::Button>& bar, const gfx::Image& image) {
  // A missing bar, or one without the tagged image view, is left as it is.
  if (!bar) return;
  if (auto arrow = std::dynamic_pointer_cast<ui::ImageView>(bar->viewWithTag(YrkHKUSAStockListView::kArrowTag)))
    arrow->setImage(image);
}

void count(int64_t operation) {
  if (operation > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
}

// The table is chosen when the block runs, not when it is queued, so a switch in between reloads
// the table that is shown by then. The weak pointer lets the view go away while the block waits.
void reloadLater(const std::shared_ptr<YrkHKUSAStockListView>& view) {
  std::weak_ptr<YrkHKUSAStockListView> weak = view;
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->currentTableView()->reloadData();
  });
}

}  // namespace YrkHKUSAStockListView_detail

namespace HKUSAD = YrkHKUSAStockListView_detail;

YrkHKUSAStockListView::YrkHKUSAStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
    : MarketSectionListView(frame, std::move(owner)) {}

// The order matters: the arrow images and both bars must exist before usaBackgroundFrame is first
// called, because it also sets the arrows, and the US table must exist before it is put into the
// background view and given its pull-down.
void YrkHKUSAStockListView::init() {
  MarketSectionListView::init();
  loadThreeIndexList();
  loadGGSectionTitleList();
  const double w = bounds().width(), h = bounds().height(), x = bounds().x();
  // Leaves one bar height at the top for the Hong Kong bar and one at the bottom for the folded US
  // bar.
  marketListView()->setFrame({x, kTitleHeight, w, h - 2 * kTitleHeight});

  // The frame counts in the coordinates of usaBackgroundView_, whose first kTitleHeight is taken
  // by the US bar. That view is h - kTitleHeight high, so the table ends exactly at its lower
  // edge.
  USAmarketListView_ = std::make_shared<ui::TableView>(gfx::Rect{x, kTitleHeight, w, h - 2 * kTitleHeight},
                                                       ui::TableViewStyle::Plain);
  USAmarketListView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  setTableViewBgSeparateColor(*USAmarketListView_);
  USAmarketListView_->setDataSource(sharedAs<ui::TableViewDataSource>());
  USAmarketListView_->setTableDelegate(sharedAs<ui::TableViewDelegate>());
  USAmarketListView_->setSeparatorInset({0, 0, 0, 0});

  upArrowImg_ = HKUSAD::marketImage("shang.png", "shang");
  downArrowImg_ = HKUSAD::marketImage("xia.png", "xia");
  hkTitleButton_ = addTitleButton(HKUSAD::kHKTitle, 0, &YrkHKUSAStockListView::touchHKTitleAction);
  usaTitleButton_ = addTitleButton(HKUSAD::kUSATitle, 0, &YrkHKUSAStockListView::touchUSATitleAction);
  setTitleButtonColor();

  usaBackgroundView_ = std::make_shared<ui::View>(usaBackgroundFrame());
  usaBackgroundView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  usaBackgroundView_->setBackgroundColor(matrixThemeColor(20));
  // addTitleButton has put the bar directly into this view. It moves into the background view so
  // that bar and table slide as one piece.
  usaTitleButton_->removeFromSuperview();
  usaTitleButton_->setFrame({0, 0, w, kTitleHeight});
  usaBackgroundView_->addSubview(usaTitleButton_);
  usaBackgroundView_->addSubview(USAmarketListView_);
  // Added after the Hong Kong table and bar, so it lies in front of them and covers the table when
  // it slides up.
  addSubview(usaBackgroundView_);
  addUSAPullRefresh();
}

// These code lists feed the overview requests; a market whose list is empty sends none.
void YrkHKUSAStockListView::loadThreeIndexList() {
  const fnd::Value config = sectionTitleConfig();
  threeIndexList_ = HKUSAD::strings(config["threeIndex"]);
  USAthreeIndexList_ = HKUSAD::strings(config["threeAmerIndex"]);
}

// The titles loaded here fix the number of sections of each table, whatever data arrives.
void YrkHKUSAStockListView::loadGGSectionTitleList() {
  const fnd::Value config = sectionTitleConfig();
  sectionTitleList() = HKUSAD::strings(config["ggSectionHeader"]);
  USAsectionTitleList_ = HKUSAD::strings(config["mgSectionHeader"]);
}

std::shared_ptr<ui::Button> YrkHKUSAStockListView::addTitleButton(const std::string& title, double posY,
                                                                  void (YrkHKUSAStockListView::*action)()) {
  const double W = HKUSAD::screenWidth();
  auto bar = ui::Button::buttonWithType(ui::ButtonType::Custom);
  bar->setFrame({0, posY, bounds().width(), kTitleHeight});
  // Offsets inside the bar follow the screen width, not the bar's own width. On a screen 375 wide
  // the arrow starts at 75, the flag at 184.25 and the text at 206.25.
  auto label = std::make_shared<ui::Label>(gfx::Rect{0.55 * W, 0, 0.5 * W, kTitleHeight});
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setFont(gfx::Font::systemFont(13));
  label->setText(title);
  bar->addSubview(label);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{0.2 * W, 8.5, 13, 13});
  arrow->setTag(kArrowTag);
  bar->addSubview(arrow);
  auto flag = std::make_shared<ui::ImageView>(gfx::Rect{0.55 * W - 22, 9.5, 11, 11});
  flag->setImage(title == HKUSAD::kHKTitle ? HKUSAD::marketImage("flagHK.png", "flagHK")
                                           : HKUSAD::marketImage("flagUSA.png", "flagUSA"));
  bar->addSubview(flag);
  // The view owns the bar and the bar owns its handler, so a shared pointer here would close a
  // cycle and keep the view alive.
  std::weak_ptr<YrkHKUSAStockListView> weak = sharedAs<YrkHKUSAStockListView>();
  bar->addTarget(
      [weak, action](ui::Control&, const ui::Event*) {
        if (auto view = weak.lock()) ((*view).*action)();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(bar);
  return bar;
}

// Runs at the end of the bar setup and again on a theme change. Only the Hong Kong bar gets a
// border; background and text colour go to both.
void YrkHKUSAStockListView::setTitleButtonColor() {
  if (!hkTitleButton_) return;
  hkTitleButton_->layer()->setBorderWidth(1);
  hkTitleButton_->layer()->setBorderColor(matrixThemeColor(HKUSAD::kTitleBorderID));
  for (const auto& bar : {hkTitleButton_, usaTitleButton_}) {
    if (!bar) continue;
    bar->setBackgroundColor(matrixThemeColor(HKUSAD::kTitleBackgroundID));
    if (auto label = HKUSAD::titleLabelOf(*bar)) label->setTextColor(matrixThemeColor(HKUSAD::kTitleTextID));
  }
}

// ---- display ----

gfx::Rect YrkHKUSAStockListView::usaBackgroundFrame() {
  // Besides returning the frame this turns both arrows, so each caller brings them in line with
  // isDisplayHK_.
  const double w = bounds().width(), h = bounds().height(), x = bounds().x();
  // The folded bar points up, the open one down.
  HKUSAD::setArrow(hkTitleButton_, isDisplayHK_ ? downArrowImg_ : upArrowImg_);
  HKUSAD::setArrow(usaTitleButton_, isDisplayHK_ ? upArrowImg_ : downArrowImg_);
  // The height is the same in both states and only y changes. When folded the view starts one bar
  // height above the bottom, so its bar stays visible and its table lies below the edge.
  return {x, isDisplayHK_ ? h - kTitleHeight : kTitleHeight, w, h - kTitleHeight};
}

void YrkHKUSAStockListView::layoutSubviews() {
  MarketSectionListView::layoutSubviews();
  // Applied after the base layout, because the folded position depends on the current height. The
  // test covers a layout pass before init has created the view.
  if (usaBackgroundView_) usaBackgroundView_->setFrame(usaBackgroundFrame());
}

void YrkHKUSAStockListView::switchHKUSADisplay() {
  // Flipped before the frame is computed, since usaBackgroundFrame reads it. The arrows therefore
  // turn at once, while the view is still to slide.
  isDisplayHK_ = !isDisplayHK_;
  const gfx::Rect target = usaBackgroundFrame();
  std::weak_ptr<YrkHKUSAStockListView> weak = sharedAs<YrkHKUSAStockListView>();
  ui::View::animate(
      kSlideDuration,
      [weak, target] {
        if (auto view = weak.lock()) view->usaBackgroundView_->setFrame(target);
      },
      [weak](bool) {
        // The owner is asked to refresh only after the slide has ended, when isDisplayHK_ already
        // names the newly opened market.
        if (auto view = weak.lock()) view->askOwnerToRefresh();
      });
}

void YrkHKUSAStockListView::askOwnerToRefresh() {
  // Without an owner that implements the delegate nothing is asked.
  if (auto owner = std::dynamic_pointer_cast<MarketSectionListViewDelegate>(ownController()))
    owner->marketPullDownRefresh();
}

const std::shared_ptr<ui::TableView>& YrkHKUSAStockListView::currentTableView() const {
  return isDisplayHK_ ? marketListView() : USAmarketListView_;
}

const fnd::Value& YrkHKUSAStockListView::currentTableViewData() const {
  return isDisplayHK_ ? marketListDataDic() : USAmarketListDataDic_;
}

// The result points into the stored rows, so it must not be kept across a later setUSAMarketData,
// which can resize or replace them.
const MarketSectionListView::Items* YrkHKUSAStockListView::marketDataInSectionTableView(int64_t section,
                                                                                       const ui::TableView& table) const {
  if (!isUSATable(table)) return marketDataInSection(section);
  if (section < 0 || size_t(section) >= usaSectionRows_.size()) return nullptr;
  // Tells "no reply yet" (null) from "empty reply" (an empty list). If only section 2 has arrived,
  // the vector holds three entries, but sections 0 and 1 have no key and still give null.
  if (!USAmarketListDataDic_.hasKey(std::to_string(section))) return nullptr;
  return &usaSectionRows_[size_t(section)];
}

std::string YrkHKUSAStockListView::titleInSectionTableView(int64_t section, const ui::TableView& table) const {
  if (!isUSATable(table)) return titleInSection(section);
  return section >= 0 && size_t(section) < USAsectionTitleList_.size() ? USAsectionTitleList_[size_t(section)] : "";
}

int64_t YrkHKUSAStockListView::numberOfSectionsInTableView(ui::TableView& table) {
  // Counted from the titles, so a section appears with its header even before its rows arrive.
  return int64_t(isUSATable(table) ? USAsectionTitleList_.size() : sectionTitleList().size());
}

// ---- data ----

void YrkHKUSAStockListView::sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) {
  // Only the open market is requested; the folded one keeps the rows it received last.
  if (isDisplayHK_) {
    if (!threeIndexList_.empty()) sendHKOverviewRequests(center, threeIndexList_, marketId);
  } else if (!USAthreeIndexList_.empty()) {
    sendUSAOverviewRequests(center, USAthreeIndexList_, marketId, kUSAFirstTag);
  }
}

void YrkHKUSAStockListView::setUSAMarketData(int64_t section, Items rows) {
  if (section < 0) return;
  // Replies may fill a later section first; the gap is padded with empty lists that have no key in
  // the dictionary.
  if (usaSectionRows_.size() <= size_t(section)) usaSectionRows_.resize(size_t(section) + 1);
  // Built before `rows` is moved into the vector below, as the move empties it. Dictionary and
  // vector have to describe the same sections.
  auto array = fnd::Value::array();
  for (const auto& row : rows) array.append(fnd::Value(std::static_pointer_cast<fnd::Object>(row)));
  USAmarketListDataDic_.set(std::to_string(section), array);
  usaSectionRows_[size_t(section)] = std::move(rows);
}

void YrkHKUSAStockListView::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  if (!records.isArray() || records.items().empty()) return;
  // Lives across records because a section arrives in two halves: an odd offset starts it and the
  // following even one completes it. The halves must come in that order, one after the other.
  Items working;
  for (const auto& record : records.items()) {
    const auto list = record["data"].objectAs<MRDPackageData2955>();
    const int64_t tag = record.intFor("reqTag");
    // Records of another type, or without a list package, are skipped without disturbing a half
    // already collected.
    if (record.intFor("reqType") != 2955 || !list) continue;
    const bool usa = tag >= kUSAFirstTag && tag <= kUSAFirstTag + 8;
    if (!usa && (tag < 0 || tag > 12)) continue;
    // Brings both markets to the same numbering: 0 is the index header, 1 and 2 make section 0, 3
    // and 4 section 1. Hong Kong's 12 ends at section 5 and the US 8 at section 3, matching the
    // tables in moreAction.
    const int64_t offset = usa ? tag - kUSAFirstTag : tag;
    Items items = list->rows();
    if (offset == 0) {
      if (usa) setUSATableViewHeader(items);
      else setTableViewHeader(items);
    } else if (offset % 2 == 1) {
      working = std::move(items);
    } else {
      working.insert(working.end(), items.begin(), items.end());
      // Reverses the second half of a full section: a b c d e f becomes a b c f e d. With any
      // other number of rows the order stays as received.
      if (working.size() == 6) std::swap(working[3], working[5]);
      if (usa) setUSAMarketData((offset - 2) / 2, working);
      else setMarketData((offset - 2) / 2, working);
    }
  }
  // One reload for the whole batch, queued after all sections are stored.
  HKUSAD::reloadLater(sharedAs<YrkHKUSAStockListView>());
}

void YrkHKUSAStockListView::setTableViewHeader(const Items& items) {
  // Kept so that a tap on a board can hand over the whole list the board belongs to.
  stockDataArray_ = items;
  marketListView()->setTableHeaderView(
      std::make_shared<IndexBoardLineView>(gfx::Rect{0, 0, bounds().width(), kHeaderHeight}, items, std::nullopt,
                                           sharedAs<CMStockBoardDelegate>()));
}

void YrkHKUSAStockListView::setUSATableViewHeader(const Items& items) {
  USAstockDataArray_ = items;
  USAmarketListView_->setTableHeaderView(
      std::make_shared<IndexBoardLineView>(gfx::Rect{0, 0, bounds().width(), kHeaderHeight}, items, std::nullopt,
                                           sharedAs<CMStockBoardDelegate>()));
}

void YrkHKUSAStockListView::moreAction(ui::Button& button) {
  // The tables are indexed by section, which the button carries as its tag. Hong Kong section 1
  // records 1200 and opens type 34; sections 4 and 5 hold operation 0 and record nothing. US
  // sections have no operations at all, and a section outside its market's range opens nothing.
  static constexpr int64_t kHKOperations[] = {1259, 1200, 1201, 1202, 0, 0};
  static constexpr int64_t kHKTypes[] = {39, 34, 31, 35, 32, 33};
  static constexpr int64_t kUSATypes[] = {209, 211, 208, 210};
  const int64_t section = button.tag();
  auto& router = YRKQuoteListRoutes::shared();
  if (isDisplayHK_ && section >= 0 && section <= 5) {
    HKUSAD::count(kHKOperations[section]);
    router.redirectToQuoteListByType(4, fnd::Value::dictionary({{"QuoteType", kHKTypes[section]}}));
  } else if (!isDisplayHK_ && section >= 0 && section <= 3) {
    router.redirectToQuoteListByType(5, fnd::Value::dictionary({{"QuoteType", kUSATypes[section]}}));
  }
}

void YrkHKUSAStockListView::stockBoardClicked(CMStockBoard& board) {
  // The list passed along must be the one of the open market, since its header is where the tapped
  // board sits.
  marketSectionListCode(*this, board.code(), isDisplayHK_ ? stockDataArray_ : USAstockDataArray_);
}

// ---- host operations ----

void YrkHKUSAStockListView::scrollToTop(bool) {
  const auto& table = currentTableView();
  // Already within one point of the top there is nothing to scroll. The folded table keeps its
  // offset.
  if (table->contentOffset().y > 1) table->scrollRectToVisible({0, 0, 1, 1}, true);
}

// Gives the US table a pull-down of its own.
void YrkHKUSAStockListView::addUSAPullRefresh() {
  std::weak_ptr<YrkHKUSAStockListView> weak = sharedAs<YrkHKUSAStockListView>();
  UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
      *USAmarketListView_,
      [weak] {
        if (auto view = weak.lock()) view->usaPullAction();
      },
      kPullRefreshType);
}

void YrkHKUSAStockListView::usaPullAction() {
  auto owner = std::dynamic_pointer_cast<MarketSectionListViewDelegate>(ownController());
  if (!owner) return;
  // Set before the owner is called, so that a stop arriving during that call already finds the
  // pull to end.
  usaPullRefreshing_ = true;
  owner->marketPullDownRefresh();
  std::weak_ptr<YrkHKUSAStockListView> weak = sharedAs<YrkHKUSAStockListView>();
  // Ends the indicator after a fixed delay even when no reply comes. If it was stopped earlier,
  // the cleared flag makes this call skip the US table.
  fnd::dispatchAfter(kPullStopDelay, fnd::DispatchQueue::mainQueue(), [weak] {
    if (auto view = weak.lock()) view->stopPullRefresh();
  });
}

void YrkHKUSAStockListView::stopPullRefresh() {
  MarketSectionListView::stopPullRefresh();
  // This runs for Hong Kong pulls as well, and it may run twice for one US pull; the flag limits
  // endRefresh to a US pull still in progress.
  if (!usaPullRefreshing_) return;
  UIScrollView_LoadingFunc::endRefresh(*USAmarketListView_);
  usaPullRefreshing_ = false;
}

void YrkHKUSAStockListView::vcMsgThemeChange(const fnd::Notification& notification) {
  MarketSectionListView::vcMsgThemeChange(notification);
  setTitleButtonColor();
  if (usaBackgroundView_) usaBackgroundView_->setBackgroundColor(matrixThemeColor(20));
  if (USAmarketListView_) {
    setTableViewBgSeparateColor(*USAmarketListView_);
    // Reloaded so that its cells are configured again under the new theme, even while the table is
    // folded.
    USAmarketListView_->reloadData();
  }
}

}  // namespace yrk
