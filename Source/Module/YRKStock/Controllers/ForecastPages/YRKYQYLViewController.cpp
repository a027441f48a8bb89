/*
 * Fills a four-column stock table from JSON pages on the news server. First-page and next-page
 * loads both pass through fetchDocument; the answer then replaces the rows or is appended to them,
 * and redrawRows makes the table draw again. The cell renderers read model_ and stockItems_ while
 * drawing, so both must be written before the redraw. loadGeneration_ tells a current answer from
 * a superseded one, and modelUrl_ follows the last page loaded because the next address is
 * resolved against it. setNewsServer has to fill jsonUrls_ before a load can start.
 */
#include "YRKYQYLViewController.h"

#include "CMLogMessage.h"
#include "CMMatrixCellView+Kinds.h"
#include "Foundation/Url.h"
#include "NSDictionary+YQYLModel.h"
#include "UIKit/TableView.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace Loading = UIScrollView_LoadingFunc;
namespace Model = NSDictionary_YQYLModel;

namespace YRKYQYLViewController_detail {

constexpr gfx::Color kCountColor = gfx::Color::fromRGB(124, 135, 148);

// Goes by the sign of the parsed number: "-0.5" gives green, "1.2%" red, and both "0" and "--" the
// neutral colour.
gfx::Color changeColor(const std::string& text) {
  const double v = Model::changeValue(text);
  return v > 0 ? gfx::Color::red() : v < 0 ? gfx::Color::green() : kCountColor;
}

}  // namespace YRKYQYLViewController_detail

// Paired by index with periodTitles, so the two lists must keep the same length and order: index 2
// is "1周" and list/3/0.json.
const std::vector<std::string>& YRKYQYLViewController::periodPaths() {
  static const std::vector<std::string> paths = {
      "/wap/data/ipad/stock/list/1/0.json", "/wap/data/ipad/stock/list/2/0.json", "/wap/data/ipad/stock/list/3/0.json",
      "/wap/data/ipad/stock/list/4/0.json", "/wap/data/ipad/stock/list/5/0.json", "/wap/data/ipad/stock/list/6/0.json"};
  return paths;
}

const std::vector<std::string>& YRKYQYLViewController::periodTitles() {
  static const std::vector<std::string> titles = {"1日", "3日", "1周", "2周", "1月", "3月"};
  return titles;
}

void YRKYQYLViewController::initExtendedData() {
  // The base runs first, so that the settings below override what it set.
  YRKCommonStockListViewController::initExtendedData();
  setTitle("盈利预期");
  setAutoRefresh(false);
  setEnablePreLoad(false);
  setAutoLoadData(false);
  setSortDisabled(true);
  setHasDropDownView(true);
  setDropDownViewTitles(periodTitles());
  setNewsServer(YRKNewsDocument::newsServer());
}

// The paths begin with a slash, so server is given without one at its end. This rebuilds the
// addresses but starts no load and leaves rows already read in place.
void YRKYQYLViewController::setNewsServer(std::string server) {
  newsServer_ = std::move(server);
  jsonUrls_.clear();
  for (const std::string& path : periodPaths()) jsonUrls_.push_back(newsServer_ + path);
}

// Null while there is no stock list; callers check before they use it.
std::shared_ptr<ui::TableView> YRKYQYLViewController::rows() const {
  return stockList() ? stockList()->contentTable() : nullptr;
}

void YRKYQYLViewController::loadUIData() {
  YRKCommonStockListViewController::loadUIData();
  // The pre-load of the base is off on every model here.
  setEnablePreLoad(false);
  auto table = rows();
  if (!table) return;
  // The table keeps the handlers below, and a strong pointer in them could hold page and table
  // alive through each other. The weak one is tested before any member is touched.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  Loading::addUpToLoadingWithActionHandler(*table, [weak, this] {
    if (!weak.lock()) return;
    if (!nextPageUrl().empty()) {
      requestNextPageData();
      return;
    }
    if (auto table = rows()) {
      // The completion handler may run after the table is gone, so it holds the table weakly as
      // well.
      std::weak_ptr<ui::TableView> weakTable = table;
      Loading::endLoadingWithCompetition(*table, [weakTable](bool) {
        if (auto t = weakTable.lock())
          if (auto strip = Loading::upToLoadingView(*t)) strip->labelSubTitle()->setText(kNoMoreText);
      });
    }
  });
  Loading::addPullToRefreshWithActionHandler(
      *table,
      [weak, this] {
        if (weak.lock()) reloadStockListData();
      },
      2);
}

void YRKYQYLViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  // Coming back from a stock page with rows still present sends nothing; a period that came out
  // empty is asked for again.
  if (stockItems_.empty()) reloadStockListData();
}

// ---- loading

void YRKYQYLViewController::fetchDocument(const std::string& url, std::function<void(YRKNewsDocument::Result)> done) {
  YRKNewsDocument::load(url, std::move(done));
}

std::string YRKYQYLViewController::nextPageUrl() const {
  const std::string next = Model::nextPage(model_);
  if (next.empty()) return {};
  const auto base = fnd::Url::parse(modelUrl_);
  const auto resolved = base ? fnd::Url::parse(next, *base) : fnd::Url::parse(next);
  const std::string url = resolved ? resolved->string() : std::string();
  // The resolved address is tested, not the text from the document, so relative and absolute
  // addresses meet the same check.
  if (url.empty() || !YRKNewsDocument::isOnServer(url, newsServer_)) {
    CMLOG(CMLogLevelWarn, "profit forecast: the next page %@ is not on the news server; the list ends here", next);
    return {};
  }
  return url;
}

void YRKYQYLViewController::reloadStockListData() {
  // Also stops here when jsonUrls_ is still empty.
  if (currentTitleIdx_ >= jsonUrls_.size()) return;
  const std::string url = jsonUrls_[currentTitleIdx_];
  // Raising the number outdates the loads still running: a page load begun at 1 finds 2 when its
  // answer arrives, and is dropped.
  const uint64_t generation = ++loadGeneration_;
  // Set before the fetch, because an override of fetchDocument may answer within the call.
  reloading_ = true;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fetchDocument(url, [weak, this, generation, url](YRKNewsDocument::Result result) {
    // A superseded answer leaves reloading_ alone, since the later reload is still running and
    // clears it itself.
    if (!weak.lock() || generation != loadGeneration_) return;  // superseded by a later reload
    reloading_ = false;
    // Moves only with a loaded document, so after a failed download the kept page still has its
    // own address to resolve against.
    if (result.loaded()) modelUrl_ = url;
    applyFirstPage(result);
  });
}

void YRKYQYLViewController::requestNextPageData() {
  const std::string url = nextPageUrl();
  if (url.empty() || reloading_ || loadingNextPage_) {
    // No answer will come to close the pull-up strip in this case, so it is closed here.
    if (auto table = rows()) Loading::endLoading(*table);
    return;
  }
  // Read and not raised: a next page continues the current list and supersedes nothing.
  const uint64_t generation = loadGeneration_;
  loadingNextPage_ = true;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fetchDocument(url, [weak, this, generation, url](YRKNewsDocument::Result result) {
    if (!weak.lock()) return;
    // Cleared before the generation check, unlike in the reload; otherwise a dropped page would
    // leave the flag set and block later pull-ups.
    loadingNextPage_ = false;
    if (generation != loadGeneration_) {  // a reload replaced the list meanwhile
      if (auto table = rows()) Loading::endLoading(*table);
      return;
    }
    if (result.loaded()) modelUrl_ = url;
    applyNextPage(result);
  });
}

void YRKYQYLViewController::applyFirstPage(const YRKNewsDocument::Result& result) {
  if (auto page = YRKNewsDocument::replacement(result, "profit forecast")) {
    model_ = *page;
    // Kept in a local so that both iterators below come from the same list.
    const fnd::Value list = Model::stockList(model_);
    stockItems_.assign(list.items().begin(), list.items().end());
  }
  redrawRows(true);
  endRefreshAnimation();
}

void YRKYQYLViewController::applyNextPage(const YRKNewsDocument::Result& result) {
  if (auto page = YRKNewsDocument::replacement(result, "profit forecast")) {
    // A body that is no page clears model_ here too, but the rows read so far stay in stockItems_;
    // the renderers show "--" for them as long as model_ is no dictionary.
    model_ = *page;
    const fnd::Value list = Model::stockList(model_);
    stockItems_.insert(stockItems_.end(), list.items().begin(), list.items().end());
  }
  redrawRows(false);
  if (auto table = rows()) Loading::endLoading(*table);
}

void YRKYQYLViewController::redrawRows(bool resetGrid) {
  auto table = stockList();
  if (!table) return;
  // The count has to be set before refreshView, so that the redraw works with the new number of
  // rows.
  table->setMaxRowCount(int64_t(stockItems_.size()));
  if (resetGrid) table->resetGridView();
  table->refreshView();
}

// ---- handlers

void YRKYQYLViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string&) {
  if (index < 0 || index >= int64_t(jsonUrls_.size())) return;
  // Choosing the current period again keeps its rows on screen until the new answer replaces them.
  if (uint64_t(index) != currentTitleIdx_) {
    stockItems_.clear();
    clearStockList();
  }
  // Must come before the reload, which picks its address by this index.
  currentTitleIdx_ = uint64_t(index);
  reloadStockListData();
  setDropDownViewHidden(true);
}

void YRKYQYLViewController::handleRefreshBtnPressed(const Sender& sender) {
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  reloadStockListData();
}

void YRKYQYLViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  // The table can show more rows than were read, such as the 20 placeholders at the start; a tap
  // on one of those ends here.
  if (rowIndex < 0 || rowIndex >= int64_t(stockItems_.size())) return;
  std::vector<std::shared_ptr<YRKStockListItem>> list;
  list.reserve(stockItems_.size());
  for (const fnd::Value& row : stockItems_) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(Model::stockcode(row));
    item->setType(1);
    item->setName(Model::stockname(row));
    list.push_back(item);
  }
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode(list, Model::stockcode(stockItems_[size_t(rowIndex)]));
}

void YRKYQYLViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Names YRKStockListBaseViewController directly, so any scroll handling of
  // YRKCommonStockListViewController is passed over.
  YRKStockListBaseViewController::scrollViewDidScroll(scrollView);
}

void YRKYQYLViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
  YRKStockListBaseViewController::scrollViewDidEndDragging(scrollView, willDecelerate);
}

// ---- table

void YRKYQYLViewController::matrixTableDidInit(CMMatrixTable& table) {
  // Built only when there are none, so a second initialisation does not add four more.
  if (columnItems().empty())
    buildStockListColumnWithCount(4, [](YRKStockColumnItem& item, int64_t index) {
      // The same widths as in matrixTableWidthForColumnIndex, 600 points in total; change both
      // together.
      item.setColumnWidth(index == 1 || index == 2 ? 200 : 100);
      item.setSortEnabled(false);
    });
  table.setColumnCount(4);
  table.setHeaderRowHeight(kRowHeight);
  table.setDefaultRowHeight(kRowHeight);
  table.setMaxRowCount(kInitialRows);
  table.setContentBgColor(matrixThemeColor(20));
  table.setHighlightBgColor(matrixThemeColor(17));
}

double YRKYQYLViewController::matrixTableWidthForColumnIndex(CMMatrixTable&, int64_t column) {
  return column == 1 || column == 2 ? 200 : 100;
}

void YRKYQYLViewController::matrixTableDidRenderHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) {
  namespace CC = CMMatrixCellView_ComplexCell;
  ui::ViewPtr line;
  // A header cell is drawn more than once, so its line is looked up by tag and reused; adding one
  // per draw would pile them up.
  for (const auto& v : cell.subviews())
    if (v->tag() == kHeaderLineTag) line = v;
  if (!line) {
    line = std::make_shared<ui::View>(gfx::Rect{});
    line->setTag(kHeaderLineTag);
    cell.addSubview(line);
  }
  const gfx::Rect b = cell.bounds();
  // One point wide inside the right edge: in a cell 200 wide it sits at x 199. Set on each draw,
  // so it follows the cell's current size.
  line->setFrame({{b.width() - 1, 0}, {1, b.height()}});
  line->setBackgroundColor(matrixThemeColor(209));
  cell.setBackgroundColor(matrixThemeColor(205));

  const int64_t col = int64_t(cell.idxCol());
  const bool twoLines = col == 1 || col == 2;
  if (!model_.isDictionary()) {
    if (twoLines) {
      CC::setTopTitle(cell, "--");
      CC::setSubTitle1(cell, "--");
      CC::setSubTitle2(cell, "--");
    } else {
      cell.setLabelText("--");
    }
    return;
  }
  // Removes a "--" left from a draw without a page, which would otherwise stay behind the titles
  // of columns 1 and 2.
  cell.setLabelText("");
  switch (col) {
    case 0:
      cell.defaultLabel()->setFont(gfx::Font::boldSystemFont(17));
      cell.defaultLabel()->setText("沪深A股");
      break;
    case 1:
      CC::setTopTitle(cell, Model::t1(model_));
      CC::setSubTitle1(cell, Model::st11(model_));
      CC::setSubTitle2(cell, fnd::format("%@↓", Model::st12(model_)));
      break;
    case 2:
      CC::setTopTitle(cell, Model::t2(model_));
      CC::setSubTitle1(cell, Model::st21(model_));
      CC::setSubTitle2(cell, Model::st22(model_));
      break;
    default: cell.setLabelText(Model::t3(model_)); break;
  }
}

void YRKYQYLViewController::matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  namespace CC = CMMatrixCellView_ComplexCell;
  namespace d = YRKYQYLViewController_detail;
  cell.setBackgroundColor(matrixThemeColor(20));
  const int64_t col = int64_t(cell.idxCol());
  const int64_t row = int64_t(cell.idxRow());
  const bool twoLines = col == 1 || col == 2;
  // Covers placeholder rows as well as a missing page, and guards the index into stockItems_
  // below.
  if (!model_.isDictionary() || row < 0 || row >= int64_t(stockItems_.size())) {
    if (col == 0) {
      cell.setStockNameText("--");
      cell.setStockCode("--");
    } else {
      if (twoLines) {
        // Blanks the two value lines, so that a reused cell does not show old figures next to the
        // "--".
        CC::label1(cell)->setText("");
        CC::label2(cell)->setText("");
      }
      cell.setLabelText("--");
    }
    return;
  }
  const fnd::Value& item = stockItems_[size_t(row)];
  // Column 0 is left out because it draws through the name and code setters, in the placeholder
  // case as well.
  if (col != 0) cell.setLabelText("");
  switch (col) {
    case 0:
      cell.setStockNameText(Model::stockname(item));
      cell.setStockCode(Model::stockcode(item));
      break;
    case 1:
    case 2: {
      const std::string first = col == 1 ? Model::mgsyprice(item) : Model::mgsypricenext(item);
      const std::string second = col == 1 ? Model::stockbd(item) : Model::stockbdnext(item);
      CC::label1(cell)->setText(first);
      CC::label2(cell)->setText(second);
      // Set on each draw, since a reused cell keeps the colour of the row it showed before.
      CC::label2(cell)->setTextColor(d::changeColor(second));
      break;
    }
    default:
      cell.setLabelText(Model::forecastcount(item));
      cell.setLabelColor(d::kCountColor);
      break;
  }
}

}  // namespace yrk
