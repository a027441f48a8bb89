/*
 * Shows quote rows in one plain table, grouped into titled sections, and sends taps on to the
 * stock or plate pages. Rows enter through setMarketData, which keeps a typed list for the table
 * and a dictionary entry that marks the section as loaded; the table has to be reloaded
 * separately. The number of sections comes from the titles, not from the rows. A pull asks the
 * weakly held owner for new data, and the indicator ends when data arrives or a delay runs out,
 * whichever is first. init must run after construction, since it connects the table to this
 * object.
 */
#include "MarketSectionListView.h"

#include "CMMatrixCellView.h"
#include "Foundation/Dispatch.h"
#include "Graphics/TextLayout.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2984.h"
#include "MarketDataUtiles.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKImageCache.h"
#include "YRKQuoteListRoutes.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace MarketSectionListView_detail {

// These are ids looked up in the current theme at each use, not finished colours, so rows and
// headers built after a theme change come out in the new theme.
constexpr uint64_t kHeaderBackgroundID = 18;
constexpr uint64_t kHeaderBorderID = 16;
constexpr uint64_t kTitleColorID = 600;
constexpr uint64_t kSeparatorID = 353;
constexpr uint64_t kBackgroundID = 20;
constexpr uint64_t kLendingID = 20;
constexpr uint64_t kLendingBackgroundID = 11;
constexpr uint64_t kLeaderRiseID = 351;
constexpr uint64_t kLeaderFallID = 352;
constexpr uint64_t kLeaderFlatID = 15;
// The stock page is opened in minute mode from the market lists.
constexpr int32_t kTrendSource = 1;

double screenWidth() { return ui::Screen::main().bounds().width(); }

// Writing and lookup both go through this text form of the number, for example "3" for section 3,
// so they agree on the key.
std::string sectionKey(int64_t section) { return std::to_string(section); }

// A figure that brings no colour of its own falls back to the normal text colour.
gfx::Color colorOf(const std::shared_ptr<ITEM>& figure, const std::optional<YRKListItemColor>& color) {
  (void)figure;
  return color ? color->color() : matrixThemeColor(YRKListItemColor::kText);
}

}  // namespace MarketSectionListView_detail

namespace SectionD = MarketSectionListView_detail;

// The owner is held weakly, so a controller that owns this view is not kept alive by it. The
// table's data source and delegate are left to init, because a shared pointer to this object
// cannot be had while it is still being constructed.
MarketSectionListView::MarketSectionListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
    : CMView(frame), ownController_(std::move(owner)) {
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  marketListView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  marketListView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  setTableViewBgSeparateColor(*marketListView_);
  marketListView_->setSeparatorInset({0, 0, 0, 0});
  addSubview(marketListView_);
}

void MarketSectionListView::init() {
  CMView::init();
  marketListView_->setDataSource(sharedAs<ui::TableViewDataSource>());
  marketListView_->setTableDelegate(sharedAs<ui::TableViewDelegate>());
}

// 30 points on a screen 320 wide, scaled with the width: a screen of 375 gives about 35.2.
double MarketSectionListView::headerHeight() { return SectionD::screenWidth() / 320 * 30; }

// ---- sections ----

const MarketSectionListView::Items* MarketSectionListView::marketDataInSection(int64_t section) const {
  // Null means out of range or not loaded yet, while a loaded section without rows gives a pointer
  // to an empty list. The pointer leads into sectionRows_, so it must not be used after
  // setMarketData or cleanRecreatedData.
  if (section < 0 || size_t(section) >= sectionRows_.size()) return nullptr;
  if (!marketListDataDic_.hasKey(SectionD::sectionKey(section))) return nullptr;
  return &sectionRows_[size_t(section)];
}

std::string MarketSectionListView::titleInSection(int64_t section) const {
  if (section < 0 || size_t(section) >= sectionTitleList_.size()) return "";
  return sectionTitleList_[size_t(section)];
}

void MarketSectionListView::setMarketData(int64_t section, Items rows) {
  if (section < 0) return;
  // Filling section 2 first creates slots for 0 and 1 as well. Those have no dictionary key, so
  // marketDataInSection still reports them as not loaded.
  if (sectionRows_.size() <= size_t(section)) sectionRows_.resize(size_t(section) + 1);
  // The dictionary's array is built while rows is still intact; moving rows into sectionRows_
  // before this loop would store an empty array.
  auto array = fnd::Value::array();
  for (const auto& row : rows) array.append(fnd::Value(std::static_pointer_cast<fnd::Object>(row)));
  marketListDataDic_.set(SectionD::sectionKey(section), array);
  sectionRows_[size_t(section)] = std::move(rows);
}

MarketSectionListView::Items MarketSectionListView::itemsOfValue(const fnd::Value& data) {
  Items items;
  if (auto list = data.objectAs<MRDPackageData2955>()) return list->rows();
  if (auto plates = data.objectAs<MRDPackageData2984>()) {
    // Plates come as a list of a derived type, so they are converted one by one to the common item
    // type.
    for (auto& plate : plates->rows()) items.push_back(plate);
    return items;
  }
  if (data.isArray()) {
    for (const auto& element : data.items()) {
      // Elements of another type are dropped, so positions in the result can differ from those in
      // the source array.
      if (auto item = element.objectAs<YRKStockListItem>()) items.push_back(item);
    }
  }
  return items;
}

// ---- hooks ----

void MarketSectionListView::updateMarketData(const fnd::Value&) { stopPullRefresh(); }

void MarketSectionListView::marketSectionListIndexPath(MarketSectionListView&, const ui::IndexPath& indexPath,
                                                       const Items& rows) {
  // The list passed in may be shorter than the table expects or hold a null row; either one ends
  // the tap here without opening a page.
  if (indexPath.row < 0 || size_t(indexPath.row) >= rows.size() || !rows[size_t(indexPath.row)]) return;
  if (auto container = YRKTrendManager::trendForMinuteFrom(SectionD::kTrendSource)) {
    container->resetWithStockListCurrentCode(rows, rows[size_t(indexPath.row)]->code());
  }
}

void MarketSectionListView::marketSectionListCode(MarketSectionListView&, const std::string& code, const Items& rows) {
  if (auto container = YRKTrendManager::trendForMinuteFrom(SectionD::kTrendSource)) {
    container->resetWithStockListCurrentCode(rows, code);
  }
}

void MarketSectionListView::marketSectionListPlateData(const ui::IndexPath&,
                                                       const std::shared_ptr<YRKPlateItemInfo>& plate) {
  if (!plate) return;
  YRKQuoteListRoutes::shared().goToPlateStocksWithPlateCode(plate->code(), plate->name());
}

void MarketSectionListView::stockBoardClicked(CMStockBoard& board) {
  // The board's tag carries its section in the digits above the last four: a tag of 20003 gives
  // section 2.
  const int64_t section = board.tag() / 10000;
  const Items* rows = marketDataInSection(section);
  // A section that is not loaded still opens the page for the board's code, with an empty list
  // beside it.
  marketSectionListCode(*this, board.code(), rows ? *rows : Items{});
}

void MarketSectionListView::UpdateCellByStockData(const std::shared_ptr<YRKStockListItem>& item,
                                                  CMStockListViewCell& cell) {
  const double h = cell.frame().height();
  const double w = cell.frame().width();
  const double W = SectionD::screenWidth();
  // The figures are read by position, in the order of the ids requested here: name, price, then
  // the figure for the zf label. A change to this list has to be matched in the indexes below.
  auto figures = MarketDataUtiles::fillStockRow(item, {0, 4, -100});
  if (figures.size() < 3 || !item) return;
  cell.setnameLabelFrame({15, (h - 29) / 2, W / 320 * 100, 29});
  cell.setNameLabelClr(matrixThemeColor(YRKListItemColor::kText));
  cell.setNameLabelStr(figures[0]->m_title.value_or(""));
  // A reused cell keeps the background of its earlier row, and cellForRowAtIndexPath blanks just
  // the texts, so the background is cleared before the branch that may set it.
  cell.lendingLabel()->layer()->setBackgroundColor(gfx::Color::clear());
  if (item->noteCount() > 0 || item->lending()) {
    const double nameWidth =
        gfx::measureText(figures[0]->m_title.value_or(""), cell.nameLabel()->font()).width;
    if (item->lending()) {
      // The mark is a square 3 points larger than its font and ends at x = 15, where the name
      // begins. With a 10 point font it is 13 wide and starts at 2.
      const float s = float(cell.lendingLabel()->font().pointSize()) + 3.0f;
      cell.lendingLabel()->setFrame({15 - double(s), double(int64_t((h - s) / 2)), double(s), double(s)});
      cell.lendingLabel()->setTextAlignment(gfx::TextAlignment::Center);
      cell.setLendingLabelStr("R");
      cell.setLendingLabelClr(matrixThemeColor(SectionD::kLendingID));
      cell.lendingLabel()->layer()->setBackgroundColor(matrixThemeColor(SectionD::kLendingBackgroundID));
    }
    if (item->noteCount() > 0) {
      // The star follows the measured text and not the label's frame: a name 60 points wide puts
      // it at 60 + 15 + 5 = 80.
      cell.mineLabel()->setFrame({nameWidth + 15 + 5, (h - 29) / 2, 30, 29});
      cell.setMineLabelStr("*");
      cell.setMineLabelClr(gfx::Color::fromRGB(255, 162, 0));
    }
  }
  // The two figure columns are placed from the right edge. In a cell 375 wide the price spans 155
  // to 245 and the next column 265 to 365.
  cell.setpriceLabelFrame({w - 220, 10, 90, 30});
  cell.setpriceLabelStr(figures[1]->m_title.value_or(""));
  cell.setpriceLabelClr(SectionD::colorOf(figures[1], figures[1]->m_cr));
  cell.setzfLabelFrame({w - 110, 10, 100, 29});
  cell.setzfLabelClr(SectionD::colorOf(figures[2], figures[2]->m_cr));
  cell.setzfLabelStr(figures[2]->m_title.value_or(""));
}

void MarketSectionListView::setPlateTableCell(const Items& rows, const ui::IndexPath& indexPath,
                                              HSPlantListViewCell& cell) {
  cell.resetSelectedBackground();
  if (indexPath.row < 0 || size_t(indexPath.row) >= rows.size()) return;
  // The rows are kept as the common item type. One that is not a plate leaves the cell's labels
  // untouched.
  auto plate = std::dynamic_pointer_cast<YRKPlateItemInfo>(rows[size_t(indexPath.row)]);
  if (!plate) return;
  const double w = cell.frame().width();
  const double W = SectionD::screenWidth();
  // The middle column is chosen by the plate itself through its infoType, so plates of different
  // kinds can show different figures there.
  auto figures = MarketDataUtiles::fillStockRow(plate, {0, plate->infoType(), -101});
  if (figures.size() < 3) return;
  cell.setCodeNameFrame({15, 10, W / 320 * 100, 30});
  cell.setCodeNameStr(figures[0]->m_title.value_or(""));
  cell.setCodeNameClr(SectionD::colorOf(figures[0], figures[0]->m_cr));
  cell.setZflabelFrame({w - 220, 10, 90, 30});
  cell.setzfLabelStr(figures[1]->m_title.value_or(""));
  cell.setzfLabelStrClr(SectionD::colorOf(figures[1], figures[1]->m_cr));
  // The last figure fills two lines of one column: its title from y = 7 and its subtitle from y =
  // 23, both over the coloured box set below.
  cell.setPlantNameFrame({w - 120, 7, 120, 20});
  cell.setPlantNameStr(figures[2]->m_title.value_or(""));
  cell.setplantZDAndZFFrame({w - 120, 23, 120, 20});
  cell.setPlantZDAndZFStr(figures[2]->m_subTitle.value_or(""));
  cell.setPlateLeaderBGViewFrame({w - 110, 7, 100, 35});
  // The box follows the colour of the subtitle. It is rise or fall on an exact match with that
  // theme entry; a missing colour or one of another kind leaves it flat.
  uint64_t leader = SectionD::kLeaderFlatID;
  const auto& sub = figures[2]->m_subCr;
  if (sub && *sub == YRKListItemColor::theme(YRKListItemColor::kRise)) leader = SectionD::kLeaderRiseID;
  else if (sub && *sub == YRKListItemColor::theme(YRKListItemColor::kFall)) leader = SectionD::kLeaderFallID;
  cell.setPlateLeaderBGColor(matrixThemeColor(leader));
}

// ---- host operations ----

void MarketSectionListView::addPullRefresh() {
  // The table keeps this handler and the view owns the table, so a strong pointer here would form
  // a cycle and the view would not be freed.
  std::weak_ptr<MarketSectionListView> weak = sharedAs<MarketSectionListView>();
  UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
      *marketListView_,
      [weak] {
        if (auto view = weak.lock()) view->pullAction();
      },
      kPullRefreshType);
}

void MarketSectionListView::pullAction() {
  auto owner = std::dynamic_pointer_cast<MarketSectionListViewDelegate>(ownController());
  if (!owner) return;
  // Set before the owner is called, because the owner may deliver its data within that call, and
  // stopPullRefresh does nothing while the flag is false.
  isPullRefreshing_ = true;
  owner->marketPullDownRefresh();
  std::weak_ptr<MarketSectionListView> weak = sharedAs<MarketSectionListView>();
  // Ends the indicator after a fixed delay even if no data arrives. The weak pointer lets the view
  // be destroyed in the meantime.
  fnd::dispatchAfter(kPullStopDelay, fnd::DispatchQueue::mainQueue(), [weak] {
    if (auto view = weak.lock()) view->stopPullRefresh();
  });
}

void MarketSectionListView::stopPullRefresh() {
  // Both the arriving data and the delay call this. Whichever comes second finds the flag false
  // and leaves the table alone.
  if (!isPullRefreshing_) return;
  UIScrollView_LoadingFunc::endRefresh(*marketListView_);
  isPullRefreshing_ = false;
}

void MarketSectionListView::refreshData(const fnd::Value&) { UIScrollView_LoadingFunc::endRefresh(*marketListView_); }

void MarketSectionListView::cleanRecreatedData() {
  // The dictionary and the row lists are emptied together because a key without its list would
  // break marketDataInSection. The titles stay, so the number of sections does not change.
  marketListDataDic_ = fnd::Value::dictionary();
  sectionRows_.clear();
}

void MarketSectionListView::scrollToTop(bool) {
  // A table at its top, or pulled down beyond it with a negative offset, is left as it is. The
  // argument is ignored and the scroll is animated.
  if (marketListView_->contentOffset().y > 1) marketListView_->scrollRectToVisible({0, 0, 1, 1}, true);
}

void MarketSectionListView::setTableViewBgSeparateColor(ui::TableView& table) {
  table.setSeparatorColor(matrixThemeColor(SectionD::kSeparatorID));
  table.setBackgroundColor(matrixThemeColor(SectionD::kBackgroundID));
}

void MarketSectionListView::vcMsgThemeChange(const fnd::Notification& notification) {
  CMView::vcMsgThemeChange(notification);
  setTableViewBgSeparateColor(*marketListView_);
  // Cells and headers take their colours when they are filled or built, so those on screen need a
  // reload to change.
  marketListView_->reloadData();
}

// ---- table ----

int64_t MarketSectionListView::numberOfSectionsInTableView(ui::TableView&) { return int64_t(sectionTitleList_.size()); }

int64_t MarketSectionListView::numberOfRowsInSection(ui::TableView& table, int64_t section) {
  const Items* rows = marketDataInSectionTableView(section, table);
  // A section still waiting for data gets a fixed number of rows, while a loaded one reports its
  // true count, which can be 0. For the waiting rows cellForRowAtIndexPath finds no item and
  // returns a blank cell.
  return rows ? int64_t(rows->size()) : kEmptyRows;
}

ui::TableViewCellPtr MarketSectionListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<CMStockListViewCell>(table.dequeueReusableCellWithIdentifier(kCellIdentifier));
  if (!cell) {
    cell = std::make_shared<CMStockListViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
  } else {
    // The texts are blanked first because UpdateCellByStockData may return early or skip the
    // optional marks, which would leave the previous row's text visible.
    cell->setNameLabelStr("");
    cell->setpriceLabelStr("");
    cell->setzfLabelStr("");
    cell->setMineLabelStr("");
    cell->setLendingLabelStr("");
    cell->resetSelectedBackground();
  }
  const auto frame = cell->frame();
  // The size must be set before the cell is filled, since UpdateCellByStockData places its labels
  // from the cell's width and height.
  cell->setFrame({frame.x(), frame.y(), table.bounds().width(), kRowHeight});
  const Items* rows = marketDataInSectionTableView(indexPath.section, table);
  if (rows && indexPath.row >= 0 && size_t(indexPath.row) < rows->size()) {
    UpdateCellByStockData((*rows)[size_t(indexPath.row)], *cell);
  }
  return cell;
}

ui::ViewPtr MarketSectionListView::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  const double H = headerHeight();
  const double width = table.bounds().width();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, width, H});
  header->setTag(section);
  header->setBackgroundColor(matrixThemeColor(SectionD::kHeaderBackgroundID));
  header->layer()->setBorderWidth(0.5);
  header->layer()->setBorderColor(matrixThemeColor(SectionD::kHeaderBorderID));
  auto title = std::make_shared<ui::Label>(gfx::Rect{10, 0, 150, H});
  title->setBackgroundColor(gfx::Color::clear());
  title->setText(titleInSectionTableView(section, table));
  title->setTextColor(matrixThemeColor(SectionD::kTitleColorID));
  title->setTextAlignment(gfx::TextAlignment::Left);
  title->setFont(gfx::Font::systemFont(matrixSizeForDevice(15, 14, 13)));
  header->addSubview(title);
  if (isSectionHasMore(section)) {
    auto more = ui::Button::buttonWithType(ui::ButtonType::Custom);
    more->setBackgroundColor(gfx::Color::clear());
    more->setFrame({width - 53, 0, 60, H});
    auto& images = YRKImageCache::sharedInstance();
    more->setImage(images.cachedImageById(kMoreImageNormal), ui::ControlState::Normal);
    more->setImage(images.cachedImageById(kMoreImageHighlighted), ui::ControlState::Highlighted);
    // The tap handler passes on just the button, so the section number travels in its tag.
    more->setTag(section);
    std::weak_ptr<MarketSectionListView> weak = sharedAs<MarketSectionListView>();
    more->addTarget(
        [weak](ui::Control& sender, const ui::Event*) {
          auto view = weak.lock();
          auto* button = dynamic_cast<ui::Button*>(&sender);
          if (view && button) view->moreAction(*button);
        },
        ui::ControlEvents::TouchUpInside);
    header->addSubview(more);
  }
  return header;
}

void MarketSectionListView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const Items* rows = marketDataInSectionTableView(indexPath.section, table);
  if (rows && indexPath.row >= 0 && size_t(indexPath.row) < rows->size()) {
    const Items section = *rows;  // the handler may replace the section's rows
    auto item = section[size_t(indexPath.row)];
    // Plates are tested first because they are list items as well; with the order reversed they
    // would be opened as stocks.
    if (auto plate = std::dynamic_pointer_cast<YRKPlateItemInfo>(item)) {
      marketSectionListPlateData(indexPath, plate);
    } else if (item) {
      marketSectionListIndexPath(*this, indexPath, section);
    }
  }
  // Runs for a waiting row or a null item too, so the highlight does not stay on a row that opened
  // nothing.
  table.deselectRowAtIndexPath(indexPath, true);
}

void MarketSectionListView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // The table reports its scrolling to this view as its delegate, so both scroll events have to be
  // passed on for the pull-to-refresh helper to follow the drag and its release.
  UIScrollView_LoadingFunc::loadingScrollViewDidScroll(scrollView);
}

void MarketSectionListView::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(scrollView);
}

}  // namespace yrk
