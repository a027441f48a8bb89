/*
 * Shows a table of quotes for one list type or for a fixed list of codes, and keeps it current
 * while the page is visible. refreshStockList() sends the request through realService_, whose
 * callback replaces stockListItems_, a map from row index to row; cells are then drawn from that
 * map and ask for a fetch where a row is missing. A list type is requested with its sort field and
 * direction, while a code list is sorted here after the reply. initExtendedData() creates
 * realService_ and has to run before anything that fetches, clears or appears.
 */
#include "YRKCommonStockListViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/Text.h"
#include "MRDPackageData2955.h"
#include "MarketDataUtiles.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKCommonRequestModule.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKCommonStockListViewController_detail {

struct TypeTitle {
  uint16_t type;
  const char* title;
};

// Searched from the front by type. Titles are not unique, for example 120 and 122 have the same
// one, so a title cannot be turned back into a list type.
constexpr TypeTitle kTitles[] = {
    {0, "沪深Ａ股"}, {1, "中小板块"}, {2, "沪深B股"}, {3, "沪深权证"}, {4, "上证退市"}, {5, "上证风险"},
    {6, "深证退市"}, {7, "深市ST"}, {8, "沪深退市整理"}, {9, "沪深ST"}, {10, "上证小公募"}, {11, "上证Ａ股"},
    {12, "上证Ｂ股"}, {13, "上证债券"}, {14, "上证基金"}, {15, "ETF基金"}, {16, "LOF基金"}, {17, "重点指数"},
    {18, "主动型"}, {19, "分级A"}, {20, "分级B"}, {21, "深证Ａ股"}, {22, "深证Ｂ股"}, {23, "深证债券"},
    {24, "深证基金"}, {25, "创业板"}, {26, "沪深300"}, {27, "特定指数\t目前仅仅用于dezi的“银河99指数”"},
    {28, "两网及退市"}, {29, "新三板"}, {30, "港股指数"}, {31, "国企股"}, {32, "红筹股"}, {33, "蓝筹股"},
    {34, "AH股"}, {35, "香港主板"}, {36, "香港权证"}, {37, "香港债券"}, {38, "香港信托"}, {39, "港股通"},
    {50, "上证出入库"}, {51, "上证转债"}, {52, "上证回购"}, {53, "深证转债"}, {54, "深证回购"},
    {101, "沪深指数"}, {102, "全球指数"}, {103, "股指/期货"}, {104, "外汇市场"}, {105, "板块市场"},
    {106, "最近浏览"}, {107, "自选股票"}, {108, "中证指数"}, {109, "人民币汇率"}, {110, "贵金属"},
    {111, "深证H股"}, {120, "协议"}, {121, "做市"}, {122, "协议"}, {123, "做市"}, {124, "基础层"},
    {125, "创新层"}, {207, "港股通  -- @deprecated"}, {208, "标普500"}, {209, "Nasdaq中国"},
    {210, "Nasdaq 100"}, {211, "Nyse中国"}, {320, "Nasdaq中国"}, {321, "道琼斯成分"}, {322, "标普500"},
    {4095, "板块成分股"}, {20297, "股指期货"}, {20298, "商品期货"}, {20559, "上证期货"}, {60001, "常用指数"},
    {60002, "亚太指数"}, {60003, "欧美指数"}, {60004, "常用商品"}, {60005, "指数分时线沪深涨跌股涨幅"},
    {60006, "指数分时线沪深涨跌股跌幅"}, {60007, "指数分时线5分钟涨幅"}, {60008, "指数分时线5分钟跌幅"},
    {60100, "首页股票列表"}, {60101, "板块首行数据"}, {60102, "岚舟首页与全部品种列表"}, {60103, "相关个股"},
    {60999, "首页最新浏览列表"}};

constexpr std::pair<uint16_t, int64_t> kOperationItems[] = {
    {0, 1296},  {1, 1299},  {4, 1309},  {5, 1308},  {6, 1310},   {11, 1300},  {12, 1303},    {19, 1402},    {20, 1399},
    {21, 1301}, {22, 1304}, {25, 1298}, {28, 1306}, {29, 1307},  {101, 1297}, {102, 1033},  {111, 1305}, {60103, 1319}};

}  // namespace YRKCommonStockListViewController_detail

// An unknown type gives an empty string and no error.
std::string YRKCommonStockListViewController::titleForListType(uint16_t listType) {
  for (const auto& t : YRKCommonStockListViewController_detail::kTitles)
    if (t.type == listType) return t.title;
  return {};
}

// 0 means that nothing is to be recorded for the type. Type 2, for instance, has a title but no
// entry here, so choosing it adds no operation item.
int64_t YRKCommonStockListViewController::operationItemForListType(uint16_t listType) {
  for (const auto& [type, item] : YRKCommonStockListViewController_detail::kOperationItems)
    if (type == listType) return item;
  return 0;
}

// The service is not created here because it needs a shared pointer to the page, which does not
// exist until construction has finished.
YRKCommonStockListViewController::YRKCommonStockListViewController(uint16_t listType, int64_t fieldType)
    : currentListType_(listType), fieldType_(fieldType) {}

// The menu holds a plain pointer to the page and would call into freed memory if a row were chosen
// later. The service is null when initExtendedData() never ran.
YRKCommonStockListViewController::~YRKCommonStockListViewController() {
  if (realService_) realService_->detachObserver();
  if (popView_) popView_->setDelegate(nullptr);
}

// shared_from_this() yields the base object type, so the observer interface has to be reached by a
// dynamic cast. The page must already be owned by a shared pointer when this is called.
std::shared_ptr<YRKQuoteDataModuleDelegate> YRKCommonStockListViewController::selfAsObserver() {
  return std::dynamic_pointer_cast<YRKQuoteDataModuleDelegate>(shared_from_this());
}

void YRKCommonStockListViewController::initExtendedData() {
  YRKStockListBaseViewController::initExtendedData();
  realService_ = std::make_shared<YRKQuoteDataModule>(selfAsObserver());
  if (customTitle().empty()) setTitle("行情列表");
  // setStockTypes() has to be called after this, or the false set here would take away the menu it
  // switched on.
  setHasDropDownView(false);
  bindNavigationPage(this);
}

// Titles are built one for one in the order of the types, an unknown type giving an empty title,
// because a chosen menu index is later used directly as an index into stockTypes_. An empty list
// leaves the drop-down flag as it was.
void YRKCommonStockListViewController::setStockTypes(std::vector<uint16_t> types) {
  stockTypes_ = std::move(types);
  std::vector<std::string> titles;
  for (uint16_t t : stockTypes_) titles.push_back(titleForListType(t));
  setDropDownViewTitles(std::move(titles));
  if (!stockTypes_.empty()) setHasDropDownView(true);
}

void YRKCommonStockListViewController::loadUIData() {
  YRKStockListBaseViewController::loadUIData();
  // A sub list is refreshed by pulling the table down, so automatic refresh is switched off for
  // it.
  if (subList_) {
    setAutoRefresh(false);
    if (auto rows = stockList() ? stockList()->contentTable() : nullptr) {
      // The handler is stored with the table and may run late. It touches this only after the weak
      // reference shows the page is alive, and a strong reference could keep page and table alive
      // through each other.
      std::weak_ptr<fnd::Object> weak = weak_from_this();
      UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
          *rows,
          [weak, this] {
            if (weak.lock()) refreshStockList(true);
          },
          2);
    }
  }
  CNI::setBackBtn(*this);
  CNI::setSearchBtnItem(*this);
  CNI::setRefreshBtnItem(*this);
}

// When no style is found for the field type the columns stay as they are, and cells are later left
// without the style's content.
void YRKCommonStockListViewController::setupListStyleWithFieldType(int64_t fieldType) {
  fieldType_ = fieldType;
  listStyle_ = YRKQuoteListStyle::listStyleForFieldType(fieldType);
  if (listStyle_) listStyle_->setupStockList(*this);
}

void YRKCommonStockListViewController::matrixTableDidInit(CMMatrixTable& table) {
  // A page that already has columns keeps them. Otherwise they are set up before the base class
  // handles the new table, so that it finds them in place.
  if (columnItems().empty()) setupListStyleWithFieldType(fieldType_);
  YRKStockListBaseViewController::matrixTableDidInit(table);
}

// ---- fetching

void YRKCommonStockListViewController::refreshStockList(bool reload) {
  const int64_t pos = requestPos(reload);
  // Set before the request goes out, because the update callback reads needReload() to decide
  // whether to scroll to the top and take over the new row count.
  realService_->setNeedReload(reload);
  // A code list is requested whole, without position or sort order. That is why the callback sorts
  // the rows itself in this case.
  if (!codeList_.empty()) {
    realService_->fetch2955ItemsWithListTypeFieldTypeCodeList(currentListType_, uint16_t(fieldType_ & 0xFFFF),
                                                              codeList_);
    return;
  }
  // The request fields are narrower than the page's values. Position 40000 is held at 32767, as a
  // plain cast to 16 bits would turn it into -25536, and a negative position becomes 0. The field
  // type keeps its low 16 bits and the sort field its low 8.
  realService_->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(
      currentListType_, uint16_t(fieldType_ & 0xFFFF), int8_t(sortField() & 0xFF), sortDirection() != 0,
      int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), int16_t(requestCount(reload)));
}

void YRKCommonStockListViewController::refreshData(const fnd::Value&) { refreshStockList(false); }

// The pointers are copied and not the rows, so a change made through the result shows in the list
// too. Gaps close up: rows at 0 and 40 become two neighbouring entries, and entries may be null.
std::vector<std::shared_ptr<YRKStockListItem>> YRKCommonStockListViewController::stockListItemArray() const {
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  rows.reserve(stockListItems_.size());
  for (const auto& [key, item] : stockListItems_) rows.push_back(item);
  return rows;
}

// The service cache goes together with the page's rows, since the callback fills the page from the
// items it is handed and rows of the former list type could come back that way.
void YRKCommonStockListViewController::clearStockList() {
  realService_->clearCache();
  stockListItems_.clear();
  if (stockList()) {
    // An empty table is at its top; shrunk from further down it would report a movement up and
    // count as moving until a drag, and no tick would fetch (a failed reload would stay empty).
    stockList()->scrollToTop(false);
    stockList()->setMaxRowCount(0);
    stockList()->refreshView();
  }
}

void YRKCommonStockListViewController::endRefreshAnimation() {
  CNI::endRefreshAnimation(*this);
  if (auto rows = stockList() ? stockList()->contentTable() : nullptr) UIScrollView_LoadingFunc::endRefresh(*rows);
}

// Rows are numbered afresh from 0 after sorting, so their place in the table is their place in the
// sorted order.
void YRKCommonStockListViewController::sortRowsLocally() {
  const YRKStockListItems sorted = sortStockListArrayWithFeildType(stockListItemArray(), sortField(), sortDirection());
  stockListItems_.clear();
  for (size_t i = 0; i < sorted.size(); ++i) stockListItems_[i] = sorted[i];
}

// Asks for all codes at once and, if too few rows come back, asks again for the codes from
// firstCodes on and joins both replies. With 100 codes, firstCodes 80 and shortBy 5, 95 rows are
// accepted, while 80 rows lead to a second request for codes 80 to 99. done gets the reply's total
// in the first case and the joined row count in the second; it is not called on failure.
void YRKCommonStockListViewController::requestCodeListQuotes(
    std::vector<std::string> codes, size_t firstCodes, size_t shortBy,
    std::function<fnd::Value(const std::vector<std::string>&)> makeRequest,
    std::function<void(std::vector<std::shared_ptr<YRKStockListItem>>, int64_t)> done) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // Built in its own statement because codes and makeRequest are moved into the callback below.
  // Inside the same call the order of evaluation is open, and the request could be made from an
  // emptied list.
  fnd::Value first = makeRequest(codes);
  realService_->requestMarketCommonRequestWithReqData(
      first, [weak, codes = std::move(codes), firstCodes, shortBy, makeRequest = std::move(makeRequest),
              done = std::move(done)](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = std::static_pointer_cast<YRKCommonStockListViewController>(weak.lock());
        if (!self) return;
        // Runs before the error check so that a failed request also stops the animation.
        self->endRefreshAnimation();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        auto rows = reply->rows();
        // The second test also protects the range below: with no more than firstCodes codes there
        // is nothing left to ask for, and begin() + firstCodes could lie past the end.
        if (rows.size() + shortBy >= codes.size() || codes.size() <= firstCodes) {
          done(std::move(rows), reply->total());
          return;
        }
        const std::vector<std::string> rest(codes.begin() + std::ptrdiff_t(firstCodes), codes.end());
        self->realService_->requestMarketCommonRequestWithReqData(
            makeRequest(rest), [weak, rows = std::move(rows), done](const fnd::Value& data, const DLErrorPtr& error) mutable {
              const auto reply = data.objectAs<MRDPackageData2955>();
              // If the second request fails, the rows of the first are dropped with it and the
              // page keeps what it showed before.
              if (!weak.lock() || error || !reply) return;
              for (const auto& row : reply->rows()) rows.push_back(row);
              const int64_t n = int64_t(rows.size());
              done(std::move(rows), n);
            });
      });
}

// rowCount may be larger than the number of rows given; positions without a row ask for a fetch
// when they are drawn. On a reset the table goes to the top before its row count changes, so it
// never shrinks while scrolled down.
void YRKCommonStockListViewController::showSortedRows(std::vector<std::shared_ptr<YRKStockListItem>> rows,
                                                      int64_t rowCount, bool reset) {
  rows = sortStockListArrayWithFeildType(rows, sortField(), sortDirection());
  if (reset && stockList()) stockList()->scrollToTop(false);
  stockListItems_.clear();
  if (stockList()) stockList()->setMaxRowCount(rowCount);
  for (size_t i = 0; i < rows.size(); ++i) stockListItems_[i] = rows[i];
  refreshListIfNeed();
}

// Used as a final result and not as a step before a reload: it stops the animation and, unlike
// clearStockList(), leaves the service cache alone.
void YRKCommonStockListViewController::showNoRows() {
  stockListItems_.clear();
  if (stockList()) {
    stockList()->setMaxRowCount(0);
    stockList()->refreshView();
  }
  endRefreshAnimation();
}

void YRKCommonStockListViewController::quoteDataModuleDidListItemsUpdatedMaxCount(
    YRKQuoteDataModule& module, const YRKQuoteListItemCache& listItems, int64_t maxCount) {
  endRefreshAnimation();
  if (module.needReload() && stockList()) stockList()->scrollToTop(true);
  // A refresh in place keeps the row count, so the scroll range does not change under the user. It
  // is taken over on a reload, or when the table has no rows yet.
  if (stockList() && (module.needReload() || stockList()->maxRowCount() == 0)) stockList()->setMaxRowCount(maxCount);
  stockListItems_ = listItems;
  // Code list quotes arrive without a requested order, so a chosen sort has to be applied again
  // after every update. Sort field 0 keeps the order of the reply.
  if (!codeList_.empty() && sortField() != 0) sortRowsLocally();
  refreshListIfNeed();
}

// The rows already shown stay; only the animation ends and the message is logged.
void YRKCommonStockListViewController::quoteDataModuleFetchDataErrorWithMessage(YRKQuoteDataModule&,
                                                                                const std::string& message) {
  endRefreshAnimation();
  CMLOG(CMLogLevelError, "%@", message);
}

void YRKCommonStockListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  auto it = stockListItems_.find(cell.rowIndexForData());
  // A row that has not been loaded marks the page as needing data, which is how scrolling into an
  // unloaded range leads to a fetch. An entry with a null row counts as missing.
  if (it == stockListItems_.end() || !it->second) {
    setNeedFetchData();
    return;
  }
  if (listStyle_) listStyle_->fillMatrixCellForStockListItem(cell, it->second.get());
}

void YRKCommonStockListViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  YRKStockListBaseViewController::scrollViewDidScroll(scrollView);
}

void YRKCommonStockListViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
  YRKStockListBaseViewController::scrollViewDidEndDragging(scrollView, willDecelerate);
}

// ---- appearance

void YRKCommonStockListViewController::viewWillAppear(bool animated) {
  YRKStockListBaseViewController::viewWillAppear(animated);
  // Attached before the refresh at the end, so that its reply finds an observer.
  // viewWillDisappear() is the counterpart.
  realService_->attachObserver(selfAsObserver());
  // The preselected type is applied only while there are no rows, so returning to a filled page
  // does not change its list. An index outside stockTypes_ leaves the type given at construction.
  if (stockListItems_.empty() && !stockTypes_.empty() && defaultSelectTitleIdx_ >= 0 &&
      defaultSelectTitleIdx_ < int64_t(stockTypes_.size())) {
    const size_t i = size_t(defaultSelectTitleIdx_);
    if (auto first = firstColumn(); first && i < dropDownViewTitles().size())
      first->setColumnTitle(dropDownViewTitles()[i]);
    currentListType_ = stockTypes_[i];
  }
  // Comes after the drop-down title so that a fixed text for the first cell wins over it.
  if (!firstCellText_.empty())
    if (auto first = firstColumn()) first->setColumnTitle(firstCellText_);
  // An empty page reloads from the top, while a filled one refreshes its rows where it stands.
  if (autoLoadData_) refreshStockList(stockListItems_.empty());
}

void YRKCommonStockListViewController::viewDidAppear(bool animated) {
  YRKStockListBaseViewController::viewDidAppear(animated);
  // The sorted column is brought into view on the first appearance only; later ones leave the
  // horizontal position to the user.
  if (flag_) return;
  flag_ = true;
  if (sortField() == 0 || !stockList()) return;
  for (const auto& item : columnItems())
    if (item->sortField() == sortField()) {
      stockList()->scrollToColumn(item->columnIndex());
      break;
    }
}

void YRKCommonStockListViewController::viewWillDisappear(bool animated) {
  YRKStockListBaseViewController::viewWillDisappear(animated);
  realService_->detachObserver();
}

void YRKCommonStockListViewController::receiveLowMemoryWarning() {
  YRKStockListBaseViewController::receiveLowMemoryWarning();
  realService_->clearCache();
  // The row count of the table is left as it is, so cells drawn afterwards find no row and ask for
  // a fetch. With autoLoadData_ set, the next appearance also reloads because the map is empty.
  stockListItems_.clear();
}

// ---- handlers

void YRKCommonStockListViewController::handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) {
  if (stockList()) stockList()->scrollToTop(false);
  if (columnIndex < 0 || columnIndex >= int64_t(columnItems().size())) return;
  const YRKStockColumnItemPtr& item = columnItems()[size_t(columnIndex)];
  // Field and direction are both taken from the column item before the branch, since the new
  // request and the local sort read them from the page.
  setSortField(item->sortField());
  setSortDirection(item->sortDirection());
  // Only a list type needs a new request to be sorted. A code list is reordered from the rows at
  // hand.
  if (codeList_.empty()) {
    refreshStockList(true);
    return;
  }
  sortRowsLocally();
  refreshListIfNeed();
}

void YRKCommonStockListViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  // The index is raised to 0 before the cast because -1 would become the largest 64-bit value. The
  // test on the next line then turns negative indexes away, so row 0 is not opened by mistake.
  auto it = stockListItems_.find(uint64_t(std::max<int64_t>(0, rowIndex)));
  if (rowIndex < 0 || it == stockListItems_.end() || !it->second) return;
  const std::shared_ptr<YRKStockListItem> tapped = it->second;
  std::vector<std::shared_ptr<YRKStockListItem>> rows = stockListItemArray();
  // The mark is set on every row and not just the tapped one, because the whole list is handed
  // over. The rows are shared, so those in the table carry it too.
  if (currentListType_ == 10)
    for (const auto& row : rows)
      if (row) row->setSpecialType(1);
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode(rows, tapped->code());
}

// Only a sub list with a drop-down cell opens this menu, anchored at the pressed cell. Its rows
// are the drop-down titles, so a chosen row number is also the index into stockTypes_.
void YRKCommonStockListViewController::handleRootCellPressed(CMMatrixCellView& cell) {
  if (!subList_ || !hasDropDownCell_) return;
  const std::vector<std::string>& titles = dropDownViewTitles();
  popView_ = std::make_shared<KVTPopView>(gfx::Rect{}, 70, 40, titles, 1, int(titles.size()),
                                          std::static_pointer_cast<ui::View>(cell.shared_from_this()));
  popView_->setDirection(2);
  popView_->setTag(kPopViewTag);
  popView_->setDelegate(this);
  popView_->show();
}

void YRKCommonStockListViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  const std::vector<std::string>& titles = dropDownViewTitles();
  // Checked here because the text is read from the titles; the handler then checks the same index
  // against the list types.
  if (index < 0 || size_t(index) >= titles.size()) return;
  handleTitleViewItemSelectedAtIndex(index, titles[size_t(index)]);
}

void YRKCommonStockListViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  // A choice outside the list types (a stale menu) switches nothing.
  if (index < 0 || index >= int64_t(stockTypes_.size())) return;
  // Remembered so that viewWillAppear() selects the same type again if the page comes back without
  // rows.
  defaultSelectTitleIdx_ = index;
  if (subList_) {
    // Cleared because viewWillAppear() would otherwise write the old fixed text over the chosen
    // title.
    firstCellText_.clear();
    if (auto first = firstColumn()) first->setColumnTitle(fnd::format("%@ ▾ ", text));
  } else {
    if (auto first = firstColumn()) first->setColumnTitle(text);
    setDropDownViewHidden(true);
  }
  const uint16_t type = stockTypes_[size_t(index)];
  // Rows of another type are removed at once so they never stand under the new title. Choosing the
  // current type again keeps them until the reply arrives.
  if (type != currentListType_) clearStockList();
  currentListType_ = type;
  if (type == 101) {
    setSortDisabled(true);
  } else {
    setSortDisabled(false);
    setSortField(defaultSortFeild_);
    // The direction goes back to descending with the arrow: left ascending from an earlier header
    // tap, the request would sort against the "↓" the column shows (and a header redraw would
    // bring the "↑" back).
    setSortDirection(0);
    for (const auto& item : columnItems())
      if (item->sortField() == defaultSortFeild_) {
        item->setSortDirection(0);
        setColumnSortDirection(false, item->columnIndex());
        break;
      }
  }
  // Comes after type, field and direction are set, as the request is built from them.
  refreshStockList(true);
  if (const int64_t op = operationItemForListType(type)) YRKCommonRequestModule::sharedInstance().addOperationItem(op);
}

void YRKCommonStockListViewController::handleRefreshBtnPressed(const Sender& sender) {
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  // The reload flag is false, so the button updates the rows in view without going back to the
  // top.
  refreshStockList(false);
}

}  // namespace yrk
