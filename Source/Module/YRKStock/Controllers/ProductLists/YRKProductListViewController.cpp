/*
 * Lists the products of one class at a time, keeping the rows in productItems_ instead of the base
 * page's item map. A column table supplies header title, sort field and cell filler together.
 * fload_ chooses the plain or the tax-included variant for both the request and the cells, so it
 * has to agree with the columns last built. The first appearance and a choice in the drop-down
 * each settle curClassID_ before refreshStockList sends it, and the reply is filed by the position
 * that was asked for.
 */
#include "YRKProductListViewController.h"

#include <algorithm>
#include <utility>

#include "MRDPackageData2938.h"
#include "ProductListItem+Tools.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockPageRows.h"

namespace yrk {

namespace YRKProductListViewController_detail {

namespace P = ProductListItemTools;
using ProductFill = void (*)(CMMatrixCellView&, const ProductListItem&);

// Keeping title, sort field and filler in one entry means an inserted column cannot shift one
// against the others.
struct Column {
  const char* title;
  int32_t sortField;
  ProductFill fill;
};

// The name is pasted into both getters, so YRK_PRODUCT_VALUE(ZF) calls P::getZFString and
// P::getZFColor. It works only where the two getters share that middle part.
#define YRK_PRODUCT_VALUE(Name)                                  \
  [](CMMatrixCellView& cell, const ProductListItem& item) {     \
    cell.setLabelText(P::get##Name##String(item));              \
    cell.setLabelColor(P::get##Name##Color(item).color());      \
  }

void security(CMMatrixCellView& cell, const ProductListItem& item) {
  cell.setStockNameText(P::getProductNameString(item));
  cell.setStockCode(P::getProductCodeString(item));
}

// Written out because its getters differ in name, getVolString but getVolumeColor, which the macro
// cannot produce from one argument.
void volume(CMMatrixCellView& cell, const ProductListItem& item) {
  cell.setLabelText(P::getVolString(item));
  cell.setLabelColor(P::getVolumeColor(item).color());
}

const std::vector<Column>& normalColumns() {
  static const std::vector<Column> columns = {
      {"商品", 0, security},
      {"最新", 2, YRK_PRODUCT_VALUE(NewPrice)},
      {"涨幅%", 1, YRK_PRODUCT_VALUE(ZF)},
      {"涨跌", 0, YRK_PRODUCT_VALUE(ZD)},
      {"日增", 5, YRK_PRODUCT_VALUE(DayDiff)},
      {"总手", 3, volume},
      {"持仓", 4, YRK_PRODUCT_VALUE(Position)},
      {"结算", 0, YRK_PRODUCT_VALUE(Settlement)},
      {"昨结算", 0, YRK_PRODUCT_VALUE(YSettlement)},
      {"今开", 0, YRK_PRODUCT_VALUE(OpenPrice)},
      {"最高", 0, YRK_PRODUCT_VALUE(HighPrice)},
      {"最低", 0, YRK_PRODUCT_VALUE(LowPrice)},
      {"昨收", 0, YRK_PRODUCT_VALUE(LastClose)},
  };
  return columns;
}

// The normal columns with their own first title and the two tax-included prices after "涨跌".
const std::vector<Column>& taxIncludedColumns() {
  static const std::vector<Column> columns = [] {
    // This is a copy, so the changes below leave the normal table as it is.
    std::vector<Column> all = normalColumns();
    all[0].title = YRKProductListViewController::kTaxIncludedTitle;
    // Offset 4 is just behind the first four entries. The 13 columns become 15, and "日增" moves
    // from index 4 to 6 along with its filler.
    all.insert(all.begin() + 4, {{"最新含税价", 0, YRK_PRODUCT_VALUE(BuyselPrice)},
                                 {"平均含税价", 0, YRK_PRODUCT_VALUE(AverageBuySelPrice)}});
    return all;
  }();
  return columns;
}

#undef YRK_PRODUCT_VALUE

// A column index beyond the table leaves the cell untouched.
void fillBy(const std::vector<Column>& columns, CMMatrixCellView& cell, const ProductListItem& item) {
  if (cell.idxCol() < columns.size()) columns[cell.idxCol()].fill(cell, item);
}

}  // namespace YRKProductListViewController_detail

using namespace YRKProductListViewController_detail;

// Only under the page title "大宗电子" does the class name decide; for other titles it is ignored. A
// title can stand for several ids: "股指期货" gives 1036 and 1327. An unknown name gives an empty
// list, so nothing is counted for it.
std::vector<int64_t> YRKProductListViewController::operationItemsFor(const std::string& pageTitle,
                                                                     const std::string& className) {
  static const std::map<std::string, int64_t> byClass = {
      {"河北大宗", 1227},   {"大圆银泰", 1228}, {"君泰贵金属", 1229}, {"昆明贵金属", 1230}, {"南京亚太化工", 1231},
      {"天新茶叶", 1232},   {"天津贵金属", 1233}, {"浙江商品", 1234}, {"岚舟白银", 1235},   {"岚舟期权", 1236},
      {"比特币模拟", 1288}, {"渤海酒业", 1290},  {"滨海电子", 1291},  {"泛亚有色", 1293}};
  static const std::map<std::string, std::vector<int64_t>> byTitle = {
      {"渤海商品", {1034}},  {"股指期货", {1036, 1327}}, {"上海期货", {1037}},   {"大连商品", {1038}},
      {"郑州商品", {1039}},  {"商品期指", {1040}},       {"上海黄金", {1041}},   {"伦敦LME", {1043}},
      {"纽约NYMEX", {1044}}, {"纽约COMEX", {1045}},      {"芝加哥CBOT", {1046}}, {"ICE原糖", {1047}},
      {"新加坡期货", {1076}}, {"国债期货", {1287}},       {"比特币模拟", {1288}}};
  if (pageTitle == "大宗电子") {
    auto it = byClass.find(className);
    return it == byClass.end() ? std::vector<int64_t>{} : std::vector<int64_t>{it->second};
  }
  auto it = byTitle.find(pageTitle);
  return it == byTitle.end() ? std::vector<int64_t>{} : it->second;
}

void YRKProductListViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setTitle("商品期货");
  setHasDropDownView(true);
  curClassID_ = kDefaultClassID;
  setSortField(0);
  setSortDirection(1);
  setAutoLoadData(false);
  buildColumns(false);
  productItems_.clear();
}

void YRKProductListViewController::buildColumns(bool taxIncluded) {
  const auto& columns = taxIncluded ? taxIncludedColumns() : normalColumns();
  buildStockListColumnWithCount(int64_t(columns.size()), [&](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(columns[size_t(i)].title);
    item.setSortField(columns[size_t(i)].sortField);
    // Title and sort field are already set at this point; the return skips only the widths.
    if (taxIncluded) return;  // the base page's default width
    if (i == 0) item.setColumnWidth(110);
    else YRKQuoteListStyle::setupColWidthForColumnItem(item);
  });
  // initExtendedData also comes through here, possibly before there is a table, hence the test. An
  // existing table has to take up the new set of columns.
  if (stockList()) stockList()->resetGridView();
}

void YRKProductListViewController::countVisit(const std::string& className) {
  for (int64_t id : operationItemsFor(customTitle(), className))
    YRKCommonRequestModule::sharedInstance().addOperationItem(id);
}

void YRKProductListViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  // Rows still held mean a mere return to the page: no new request and no further visit counted.
  if (!productItems_.empty()) return;
  std::string className;
  // An index outside the names leaves curClassID_ and the header as they were, so the default
  // class from initExtendedData is loaded if none was chosen.
  if (curClassIndex_ >= 0 && curClassIndex_ < int64_t(classTextArray_.size())) {
    // The id array is taken as parallel to the names; a shorter one keeps the current id.
    if (curClassIndex_ < int64_t(classIDArray_.size())) curClassID_ = classIDArray_[size_t(curClassIndex_)];
    className = classTextArray_[size_t(curClassIndex_)];
    if (auto first = firstColumn()) first->setColumnTitle(className);
  }
  // The header's title is preferred because it is filled even when no class name was found above;
  // className serves only when there is no first column.
  countVisit(firstColumn() ? firstColumn()->columnTitle() : className);
  // Every first load of the tax-included page builds its own columns again, its own first title
  // included (a load after a memory warning too).
  fload_ = customTitle() == kTaxIncludedTitle;
  if (fload_) buildColumns(true);
  // The request reads fload_ and curClassID_, so both must be settled before this call.
  refreshStockList(true);
}

void YRKProductListViewController::refreshStockList(bool reload) {
  const int64_t pos = requestPos(reload);
  // Clamping keeps the position within 16 bits: 40000 becomes 32767 and a negative one 0. The same
  // value is captured below, so the rows are filed where they were asked for even if the list has
  // scrolled before the reply comes.
  const int16_t begin = int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX));
  const fnd::Value request = YRKMarketDataInterfaceProducts::makeRequestProductList(
      int16_t(curClassID_), int8_t(sortDirection()), int8_t(sortField() & 0xFF), begin, kPageRows, fload_ ? 1 : 0, 0,
      true);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  realService()->requestMarketCommonRequestWithReqData(request, [weak, reload, begin](const fnd::Value& data,
                                                                                      const DLErrorPtr& error) {
    auto self = std::static_pointer_cast<YRKProductListViewController>(weak.lock());
    if (!self) return;
    // Done ahead of the error test, so a failed request also ends the animation and leaves the
    // rows alone.
    self->endRefreshAnimation();
    const auto reply = data.objectAs<MRDPackageData2938>();
    if (error || !reply) return;
    self->fileProductRows(reply->rows(), reply->total(), reload, begin);
  });
}

void YRKProductListViewController::fileProductRows(const std::vector<std::shared_ptr<ProductListItem>>& rows,
                                                   int64_t total, bool reload, int64_t begin) {
  // The type is written to the row objects before they are filed, so it is in place when the
  // refresh below draws them. Null entries are passed over here.
  for (const auto& row : rows)
    if (row) row->setType(kProductSecurityType);
  fileRowsByPosition(productItems_, stockList().get(), rows, total, reload, begin);
  refreshListIfNeed();
}

void YRKProductListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  auto it = productItems_.find(cell.rowIndexForData());
  // A row that has not been loaded yet has no entry, and its cell keeps what the base method drew.
  if (it == productItems_.end() || !it->second) return;
  if (fload_) fillBHGridCell(cell, *it->second);
  else fillNormalGridCell(cell, *it->second);
}

// Uses the table that buildColumns(false) took its titles from, so a cell's column index means the
// same as in the header. fillBHGridCell does likewise for buildColumns(true).
void YRKProductListViewController::fillNormalGridCell(CMMatrixCellView& cell, const ProductListItem& item) {
  fillBy(normalColumns(), cell, item);
}

void YRKProductListViewController::fillBHGridCell(CMMatrixCellView& cell, const ProductListItem& item) {
  fillBy(taxIncludedColumns(), cell, item);
}

// The page's own map and the base page's list are separate stores, so both are emptied.
void YRKProductListViewController::clearProductList() {
  productItems_.clear();
  clearStockList();
}

void YRKProductListViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  if (auto first = firstColumn()) first->setColumnTitle(text);
  countVisit(text);
  if (index >= 0 && index < int64_t(dropDownViewTitles().size())) {
    // The comparison must come before curClassIndex_ is overwritten. Another class drops the old
    // rows at once; the same class keeps them until the reply arrives. An index outside the titles
    // changes neither class nor rows, yet the list is still reloaded.
    if (index != curClassIndex_) clearProductList();
    curClassIndex_ = index;
    // If there is no id at this index, the previous class id stays in force.
    if (index < int64_t(classIDArray_.size())) curClassID_ = classIDArray_[size_t(index)];
  }
  refreshStockList(true);
  setDropDownViewHidden(true);
}

void YRKProductListViewController::receiveLowMemoryWarning() {
  YRKCommonStockListViewController::receiveLowMemoryWarning();
  // An empty map makes the next viewWillAppear load the list again.
  productItems_.clear();
}

void YRKProductListViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  // The page's own map is passed because the row index is a key into it, not into the base page's
  // items.
  openStockPageWithRows(productItems_, rowIndex);
}

}  // namespace yrk
