/*
 * Turns a product configuration into a list of codes, asks for the quotes of those codes and draws
 * the reply cell by cell from one column table. The first load and both ways of choosing a group
 * end in the same pair of calls: setProductType fills arrProducts_, then refreshStockList sends
 * it, so the order matters. Replies arrive through a callback and are filed in the base page's
 * item map, which the render method reads by row index. An empty map is also what tells the page
 * that it still has to load.
 */
#include "YRKCommodityListViewController.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "MRDPackageData2955.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketListDataCenter.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListItem+Tools.h"
#include "UIScrollView+LoadingFunc.h"

namespace yrk {

namespace YRKCommodityListViewController_detail {

namespace S = YRKStockListItemTools;
using CommodityFill = void (*)(CMMatrixCellView&, const YRKStockListItem&);

// Expands to a lambda without captures, which is what lets it convert to the plain function
// pointer CommodityFill. Both arguments are bare names looked up in S, so
// YRK_COMMODITY_VALUE(getZFString, getZFColor) calls S::getZFString(item) and S::getZFColor(item).
#define YRK_COMMODITY_VALUE(Text, Color)                          \
  [](CMMatrixCellView& cell, const YRKStockListItem& item) {     \
    cell.setLabelText(S::Text(item));                            \
    cell.setLabelColor(S::Color(item).color());                  \
  }

// The position in this table is the column index for both the header title and the cell filler, so
// an entry moved or inserted here moves both together. The table is a function-local static: it is
// built on the first call and the returned reference stays valid afterwards.
const std::vector<std::pair<const char*, CommodityFill>>& columns() {
  static const std::vector<std::pair<const char*, CommodityFill>> table = {
      {YRKCommodityListViewController::kDomestic,
       [](CMMatrixCellView& cell, const YRKStockListItem& item) {
         // The first column fills two texts of the cell, name and code, and sets no colour, so it
         // has its own lambda instead of the macro.
         cell.setStockNameText(S::getStockNameString(item));
         cell.setStockCode(S::getStockCodeString(item));
       }},
      {"最新", YRK_COMMODITY_VALUE(getNewPriceString, getNewPriceColor)},
      {"涨幅%", YRK_COMMODITY_VALUE(getZFString, getZFColor)},
      {"涨跌", YRK_COMMODITY_VALUE(getZDString, getZDColor)},
      {"日增", YRK_COMMODITY_VALUE(getDayDiffString, getDayDiffColor)},
      {"总手", YRK_COMMODITY_VALUE(getVolString, getVolColor)},
      {"持仓", YRK_COMMODITY_VALUE(getPositionString, getPositionColor)},
      {"结算", YRK_COMMODITY_VALUE(getSettlementString, getSettlementColor)},
      {"昨结算", YRK_COMMODITY_VALUE(getYSettlementString, getYSettlementColor)},
      {"今开", YRK_COMMODITY_VALUE(getOpenPriceString, getOpenPriceColor)},
      {"最高", YRK_COMMODITY_VALUE(getHighPriceString, getHighPriceColor)},
      {"最低", YRK_COMMODITY_VALUE(getLowPriceString, getLowPriceColor)},
      {"昨收", YRK_COMMODITY_VALUE(getLastClosePriceString, getLastClosePriceColor)},
  };
  return table;
}

#undef YRK_COMMODITY_VALUE

}  // namespace YRKCommodityListViewController_detail

using namespace YRKCommodityListViewController_detail;

// Codes come back in configuration order and repeats are kept. With "gn" holding [{"type":"A"}, 7,
// {"type":""}, {"type":"B"}], the domestic group gives {"A", "B"}: a bad element is skipped
// without giving up the rest.
std::vector<std::string> YRKCommodityListViewController::productCodes(const fnd::Value& config,
                                                                      const std::string& group) {
  std::vector<std::string> codes;
  if (!config.isDictionary() || config.count() == 0) return codes;
  const fnd::Value data = config["data"];
  if (!data.isDictionary()) return codes;
  // The group is compared by its text. A title that is neither constant, such as one with the "▾"
  // marker still on it, gets a null key and so an empty list; callers must pass the bare group
  // name.
  const char* key = group == kDomestic ? "gn" : group == kForeign ? "gj" : nullptr;
  if (!key) return codes;
  const fnd::Value products = data[key];
  if (!products.isArray()) return codes;
  for (const auto& product : products.items()) {
    if (!product.isDictionary()) continue;
    const fnd::Value type = product["type"];
    if (type.isString() && !type.str().empty()) codes.push_back(type.str());
  }
  return codes;
}

// dataCenter_ is a plain pointer that the page does not own, so a centre set by the caller has to
// outlive the page's use of it.
YRKMarketListDataCenter& YRKCommodityListViewController::dataCenter() const {
  return dataCenter_ ? *dataCenter_ : YRKMarketListDataCenter::sharedInstance();
}

void YRKCommodityListViewController::initExtendedData() {
  // The base set-up runs first, so the values below are the last ones written.
  YRKCommonStockListViewController::initExtendedData();
  setFieldType(kFieldType);
  setCurrentListType(kListType);
  setHasDropDownView(true);
  setDropDownViewTitles({kDomestic, kForeign});
  setTitle("常用商品");
  setAutoLoadData(false);
  const auto& table = columns();
  // Titles are taken from the same table that matrixTableDidRenderContentCell indexes, which keeps
  // header and cells in step. The title is set before the width helper runs, because the item is
  // all that helper is given.
  buildStockListColumnWithCount(int64_t(table.size()), [&](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(table[size_t(i)].first);
    YRKQuoteListStyle::setupColWidthForColumnItem(item);
  });
}

void YRKCommodityListViewController::loadUIData() {
  // Both branches set the drop-down flag before the base method loads the interface, so the base
  // already finds the choice made. For a sub-list the first cell text becomes "国内 ▾ ".
  if (subList()) {
    setHasDropDownView(false);
    setFirstCellText(fnd::format("%@ ▾ ", kDomestic));
  } else {
    setHasDropDownView(true);
  }
  YRKCommonStockListViewController::loadUIData();
}

// Only a sub-list reacts, since a page of its own has the title drop-down for the same choice. The
// order of the titles is a contract with popViewDidSelectRowAtIndex, which reads row 0 as domestic
// and row 1 as foreign.
void YRKCommodityListViewController::handleRootCellPressed(CMMatrixCellView& cell) {
  if (!subList()) return;
  const std::vector<std::string> titles = {kDomestic, kForeign};
  // The member keeps the pop-up alive after this method returns; the next press replaces it with a
  // new one.
  groupPopView_ = std::make_shared<KVTPopView>(gfx::Rect{}, 70, 40, titles, 1, int(titles.size()),
                                               std::static_pointer_cast<ui::View>(cell.shared_from_this()));
  groupPopView_->setDirection(2);
  groupPopView_->setTag(kPopViewTag);
  groupPopView_->setDelegate(this);
  groupPopView_->show();
}

// The old header title is the record of which group is shown, so it has to be compared before it
// is overwritten. Choosing the group already shown keeps its rows on screen until the new reply
// replaces them.
void YRKCommodityListViewController::chooseGroup(const std::string& title, const std::string& columnTitle) {
  auto first = firstColumn();
  if (first && first->columnTitle() != title) clearStockList();
  if (first) first->setColumnTitle(columnTitle);
  setProductType(title);
  refreshStockList(true);
}

void YRKCommodityListViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  if (index < 0 || index > 1) return;
  const std::string title = index == 0 ? kDomestic : kForeign;
  const std::string columnTitle = fnd::format("%@ ▾ ", title);
  // The sub-list's header always carries the marker, so compare with the marked title.
  auto first = firstColumn();
  if (first && first->columnTitle() != columnTitle) clearStockList();
  if (first) first->setColumnTitle(columnTitle);
  // With an empty first cell text, a later refreshData leaves the header as the load set it
  // instead of writing the stored text over it.
  setFirstCellText("");
  setProductType(title);
  refreshStockList(true);
}

void YRKCommodityListViewController::handleTitleViewItemSelectedAtIndex(int64_t, const std::string& text) {
  chooseGroup(text, text);
  toggleDropDownViewHidden();
}

void YRKCommodityListViewController::loadConfigurationThenDomestic() {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // The value handed to the callback is not used: setProductType reads the configuration from the
  // data centre, which is why it is called in here and not right after the request. The weak
  // pointer lets the page go away while the fetch is running.
  dataCenter().refreshProductDictFromNetwork([weak](const fnd::Value&) {
    auto self = std::static_pointer_cast<YRKCommodityListViewController>(weak.lock());
    if (!self) return;
    // The page starts again with the domestic group (also after a memory warning dropped the
    // rows of another one): the first column names the group shown.
    if (auto first = self->firstColumn())
      first->setColumnTitle(self->subList() ? fnd::format("%@ ▾ ", kDomestic) : std::string(kDomestic));
    self->setProductType(kDomestic);
    self->refreshStockList(true);
  });
}

void YRKCommodityListViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  // Coming back to a page that still has rows starts no new fetch and keeps the chosen group.
  if (stockListItems().empty()) loadConfigurationThenDomestic();
}

void YRKCommodityListViewController::refreshData(const fnd::Value&) {
  if (!stockListItems().empty()) return;
  loadConfigurationThenDomestic();
  if (!firstCellText().empty())
    if (auto first = firstColumn()) first->setColumnTitle(firstCellText());
}

void YRKCommodityListViewController::setProductType(const std::string& title) {
  std::vector<std::string> codes = productCodes(dataCenter().dicProductConfig(), title);
  if (!codes.empty()) arrProducts_ = std::move(codes);
}

void YRKCommodityListViewController::refreshStockList(bool reload) {
  if (arrProducts_.empty()) return;
  const int64_t pos = requestPos(reload);
  // The casts fit the values to the request's narrow fields. The position is clamped first so that
  // it cannot wrap to a negative number: 40000 is sent as 32767, and -1 as 0.
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      currentListType(), uint16_t(fieldType() & 0xFFFF), int8_t(sortField() & 0xFF), int8_t(sortDirection()),
      int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), int16_t(requestCount(reload)), arrProducts_, 1, 0, true);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  realService()->requestMarketCommonRequestWithReqData(request, [weak, reload](const fnd::Value& data,
                                                                               const DLErrorPtr& error) {
    auto self = std::static_pointer_cast<YRKCommodityListViewController>(weak.lock());
    if (!self) return;
    // This comes before the error test so that a failed request stops the animation too; the rows
    // already shown then stay as they are.
    self->endRefreshAnimation();
    const auto reply = data.objectAs<MRDPackageData2955>();
    if (error || !reply) return;
    self->fileQuoteRows(reply->rows(), reply->total(), reload);
  });
}

// Keys are given out only to rows that exist, so a null entry leaves no gap: {a, null, b} is
// stored as a under 0 and b under 1. The table may be missing, hence the tests, but the items are
// stored either way.
void YRKCommodityListViewController::fileQuoteRows(const std::vector<std::shared_ptr<YRKStockListItem>>& rows,
                                                   int64_t total, bool reload) {
  auto& items = mutableStockListItems();
  items.clear();
  const auto& table = stockList();
  if (reload && table) table->scrollToTop(false);
  if (table) table->setMaxRowCount(total);
  uint64_t key = 0;
  for (const auto& row : rows)
    if (row) items[key++] = row;
  if (auto content = table ? table->contentTable() : nullptr) UIScrollView_LoadingFunc::endRefresh(*content);
  // The redraw comes last, when items and row count already belong to the same reply.
  refreshListIfNeed();
}

void YRKCommodityListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  // The row count is the reply's total and can exceed the rows received, so a visible row may have
  // no item; its cell then keeps what the base method gave it. The column index is checked against
  // the table for the same reason of not reading past its end.
  auto it = stockListItems().find(cell.rowIndexForData());
  if (it == stockListItems().end() || !it->second) return;
  const auto& table_ = columns();
  if (cell.idxCol() < table_.size()) table_[cell.idxCol()].second(cell, *it->second);
}

}  // namespace yrk
