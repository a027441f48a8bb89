/*
 * Turns reply items into table text: the shared base keeps the rows and answers the table cell by
 * cell, while each subclass supplies its headings and formats one row. Columns are built once, in
 * initExtendedData, from the subclass's headings; a later refresh only swaps the rows, sets the
 * row count and redraws. Headings and row texts are matched by position alone, so a column added
 * to one must be added at the same place in the other.
 */
#include "YRKOpenFundListPages.h"

#include "CMMatrixTable.h"
#include "NumberFormat.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundSharesItem.h"

namespace yrk {

namespace YRKOpenFundListPages_detail {

namespace N = NumberFormat;

std::string ratio(int64_t part, int64_t whole) {
  // A whole of 0 gives the placeholder instead of a division by zero. The part is made a double
  // before the arithmetic, so 1 of 8 keeps its fraction and comes to 12.5.
  if (whole == 0) return N::kPlaceholder;
  return N::format_stringWithFloatValuePrecision(float(double(part) * 100 / double(whole)), 2);
}

}  // namespace YRKOpenFundListPages_detail

void YRKOpenFundListPage::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setAutoRefresh(false);
  setAutoLoadData(false);
  setEnablePreLoad(false);
  const auto titles = columnTitles();
  buildStockListColumnWithCount(int64_t(titles.size()), [&titles](YRKStockColumnItem& item, int64_t index) {
    item.setColumnTitle(titles[size_t(index)]);
  });
}

void YRKOpenFundListPage::loadUIData() {
  YRKCommonStockListViewController::loadUIData();
  setEnablePreLoad(false);  // the base's load sets it by device model
}

void YRKOpenFundListPage::refreshOpenFundData(Rows rows) {
  datas_ = std::move(rows);
  // Without a table the rows are only stored. With one, the row count has to follow datas_ before
  // the redraw.
  if (!stockList()) return;
  stockList()->setMaxRowCount(int64_t(datas_.size()));
  stockList()->refreshView();
}

std::string YRKOpenFundListPage::cellText(size_t row, size_t column) const {
  if (row >= datas_.size() || !datas_[row]) return {};
  // The complete row is formatted again for every cell asked for, so rowTexts must stay cheap and
  // free of side effects.
  const auto texts = rowTexts(*datas_[row]);
  return column < texts.size() ? texts[column] : std::string();
}

void YRKOpenFundListPage::matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  // Every column is plain text (the quote lists' name-over-code column is not used here).
  const size_t row = size_t(cell.rowIndexForData());
  const std::string text = cellText(row, size_t(cell.idxCol()));
  // An empty text can mean a row out of range, a null row, an item of another type or simply an
  // empty field; all show the placeholder.
  cell.setLabelText(text.empty() ? NumberFormat::kPlaceholder : text);
}

std::vector<std::string> YRKOpenFundHolderViewController::columnTitles() const {
  return {"名称", "本期持股", "占基金", "占流通", "上期持股", "增减幅度"};
}

std::vector<std::string> YRKOpenFundHolderViewController::rowTexts(const fnd::Object& row) const {
  namespace N = NumberFormat;
  // An item of another type gives no texts, which leaves its row blank rather than failing.
  const auto* item = dynamic_cast<const YRKOpenFundShareholdingItem*>(&row);
  if (!item) return {};
  // The 0.01 turns hundredths into units, so a fundper of 1234 becomes 12.34. The last column
  // passes both share counts unscaled, because a common factor cancels out in a relative change.
  return {item->name(),
          N::format_stringWithFloatValueLengthPrecision(float(item->shares() * 0.01), 5, 0),
          N::format_stringWithFloatValueLengthPrecision(float(item->fundper() * 0.01), 5, 2),
          N::format_stringWithFloatValueLengthPrecision(float(item->fundstock() * 0.01), 5, 2),
          N::format_stringWithFloatValueLengthPrecision(float(item->prevShares() * 0.01), 5, 0),
          N::format_stringForPriceChangePercentWithPrice(float(item->shares()), float(item->prevShares()), 5, 2)};
}

std::vector<std::string> YRKOpenFundSharesViewController::columnTitles() const {
  return {"截止日期", "期初份额", "本期申购", "本期赎回"};
}

std::vector<std::string> YRKOpenFundSharesViewController::rowTexts(const fnd::Object& row) const {
  namespace N = NumberFormat;
  const auto* item = dynamic_cast<const YRKOpenFundSharesItem*>(&row);
  if (!item) return {};
  // The remainder drops the century: 20240331 becomes 240331.
  return {std::to_string(item->date() % 1000000), N::format_stringWithVolume(item->sharesNum()),
          N::format_stringWithVolume(item->purchaseNum()), N::format_stringWithVolume(item->redemptionNum())};
}

std::vector<std::string> YRKOpenFundStructViewController::columnTitles() const {
  return {"截止日期", "持有户数", "户均份额", "机构份额", "机构比例", "个人份额", "个人比例"};
}

std::vector<std::string> YRKOpenFundStructViewController::rowTexts(const fnd::Object& row) const {
  namespace d = YRKOpenFundListPages_detail;
  const auto* item = dynamic_cast<const YRKOpenFundHolderStructureItem*>(&row);
  if (!item) return {};
  // The cast makes the sum 64 bits wide whatever the width of the fields. Both ratios share this
  // sum: 300 and 100 shares give 75 and 25 percent.
  const int64_t whole = int64_t(item->organShares()) + item->userShares();
  return {std::to_string(item->date()),
          std::to_string(item->holderNum()),
          std::to_string(item->userAveShares()),
          std::to_string(item->organShares()),
          d::ratio(item->organShares(), whole),
          NumberFormat::format_stringWithVolume(item->userShares()),
          d::ratio(item->userShares(), whole)};
}

}  // namespace yrk
