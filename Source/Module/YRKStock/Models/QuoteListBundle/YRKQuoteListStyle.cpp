/*
 * Describes quote tables as lists of columns, each with a title, a sort field and a function that
 * fills one cell from one item. setupStockList() hands titles, sort fields and widths to the page;
 * the fillMatrixCell... methods later pick the fill by the cell's idxCol(), so the position in the
 * table ties a heading to its values. Stock and graded fund styles hold their own table, while
 * options and open funds share static ones. The small tables skip the page's columns: they build
 * header and row cells themselves from a proportion string, and keep the sort arrow in the header
 * text.
 */
#include "YRKQuoteListStyle.h"

#include <cmath>
#include <cstdio>

#include "FundListItem+Tools.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "OptionListItem+Tools.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIView+FrameSperator.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace YRKQuoteListStyle_detail {

using T = YRKStockListItem;
namespace S = YRKStockListItemTools;
using StockFill = std::function<void(CMMatrixCellView&, const T&)>;

// Text and colour of one value on the plain label.
template <class Item, class Text, class Color>
auto value(Text text, Color color) {
  // The lambda holds copies of both getters, so it can sit in a column table long after value()
  // has returned. Both run again at every fill, so text and colour follow the item passed in.
  return [text, color](CMMatrixCellView& cell, const Item& item) {
    cell.setLabelText(text(item));
    cell.setLabelColor(color(item).color());
  };
}
template <class Item, class Text>
auto textOnly(Text text) {
  // Leaves the label colour as the cell has it; a column whose colour depends on the item needs
  // value() instead.
  return [text](CMMatrixCellView& cell, const Item& item) { cell.setLabelText(text(item)); };
}
// A literal text in a theme colour (set before the text).
void themed(CMMatrixCellView& cell, uint64_t colorID, const std::string& text) {
  cell.setLabelColor(matrixThemeColor(colorID));
  cell.setLabelText(text);
}

// Pastes the name into a pair of getters: YRK_STOCK_VALUE(ZF) calls S::getZFString(i) and
// S::getZFColor(i). Both must exist and take the item alone; getters with a second argument are
// written out with value<T>().
#define YRK_STOCK_VALUE(Name) value<T>([](const T& i) { return S::get##Name##String(i); }, \
                                       [](const T& i) { return S::get##Name##Color(i); })
// Takes the complete function name, not a fragment as YRK_STOCK_VALUE does.
#define YRK_STOCK_TEXT(Fn) textOnly<T>([](const T& i) { return S::Fn(i); })

// Column 0 variants of the stock styles.
void formattedSecurity(CMMatrixCellView& cell, const T& item) {
  cell.setStockNameText(S::getStockNameString(item));
  cell.setStockCode(S::getStockCodeString(item));
  // Both flags are written at every fill, false included, so filling the cell again with another
  // stock clears the marks of the one before.
  cell.setBNotice(item.noteCount() != 0);
  cell.setBRong(item.lending() != 0);
}
// Differs from formattedSecurity() in the name alone: item.name() goes in as it is, without
// passing through getStockNameString().
void plainSecurity(CMMatrixCellView& cell, const T& item) {
  cell.setStockNameText(item.name());
  cell.setStockCode(S::getStockCodeString(item));
  cell.setBNotice(item.noteCount() != 0);
  cell.setBRong(item.lending() != 0);
}

StockFill amountToday() {
  // The text getter wants a period as its second argument, which YRK_STOCK_VALUE cannot pass.
  // Period 0 is the one that type 8 titles 最近1天.
  return value<T>([](const T& i) { return S::getAmountString(i, 0); }, [](const T& i) { return S::getAmountColor(i); });
}

// Columns 1-8 of types 1 and 3.
YRKStockStyleColumns basicColumns() {
  // Returned by value, so each style gets a table of its own to change: type 1 replaces the fill
  // of column 0, type 3 appends further columns.
  return {{"名称", 0, formattedSecurity},
          {"最新", 4, YRK_STOCK_VALUE(NewPrice)},
          {"涨幅%", 1, YRK_STOCK_VALUE(ZF)},
          {"涨跌", 0, YRK_STOCK_VALUE(ZD)},
          {"昨收", 0, YRK_STOCK_VALUE(LastClosePrice)},
          {"成交量", 2, YRK_STOCK_VALUE(Vol)},
          {"成交额", 3, amountToday()},
          {"最高", 0, YRK_STOCK_VALUE(HighPrice)},
          {"最低", 0, YRK_STOCK_VALUE(LowPrice)}};
}

std::string scaled(double value, double factor, const char* format) {
  char buf[64];
  // `format` must consume exactly one double. For example 1234 with factor 0.001 and "%.3f" gives
  // "1.234". snprintf cuts a result that does not fit the buffer instead of writing past it.
  std::snprintf(buf, sizeof buf, format, value * factor);
  return buf;
}

// Builds the page's columns from titles and sort fields with the width rule.
template <class Columns, class Adjust>
void buildColumns(YRKQuoteListPage& page, const Columns& columns, Adjust adjust) {
  // The order inside the callback matters. The width rule measures the title, so the title has to
  // be set first, and `adjust` comes last so that a style's own width wins. The rule also reads
  // columnIndex(), which is not set here and so must already be right when the page calls back.
  page.buildStockListColumnWithCount(int64_t(columns.size()), [&](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(columns[size_t(i)].title);
    item.setSortField(columns[size_t(i)].sortField);
    YRKQuoteListStyle::setupColWidthForColumnItem(item);
    adjust(item);
  });
}

template <class Columns, class Item>
void fillByColumn(const Columns& columns, CMMatrixCellView& cell, const Item* item) {
  // With a null item or a column beyond the table the cell is left untouched, not blanked.
  if (!item || cell.idxCol() >= columns.size()) return;
  const auto& fill = columns[cell.idxCol()].fill;
  // Calling an empty std::function throws, so a column without a fill is skipped.
  if (fill) fill(cell, *item);
}

}  // namespace YRKQuoteListStyle_detail

using namespace YRKQuoteListStyle_detail;

// ---- base

std::shared_ptr<YRKQuoteListStyle> YRKQuoteListStyle::listStyleForFieldType(int64_t fieldType) {
  // Each call makes a new object, so state such as the period of type 8 is not shared between
  // callers. An unknown field type gives null, which the caller has to check. The stock styles
  // repeat their number in their own constructor (33277 here and in YRKQuteListType3Style), so the
  // two places must change together.
  switch (fieldType) {
    case 145: return std::make_shared<YRKQuteListType1Style>();
    case 33277: return std::make_shared<YRKQuteListType3Style>();
    case 33921: return std::make_shared<YRKQuteListType4Style>();
    case 34945: return std::make_shared<YRKQuteListType5Style>();
    case 32928: return std::make_shared<YRKQuteListType6Style>();
    case 38329: return std::make_shared<YRKQuteListType7Style>();
    case 38033: return std::make_shared<YRKQuteListType8Style>();
    case YRKQuteListType11Style::kFieldType: return std::make_shared<YRKQuteListType11Style>();
    default: return nullptr;
  }
}

void YRKQuoteListStyle::setupColWidthForColumnItem(YRKStockColumnItem& item) {
  const std::string& title = item.columnTitle();
  // The title's width in 16 point text plus 32 of room. This is the final width for every title
  // that meets none of the special cases below.
  double w = gfx::measureText(title, gfx::Font::systemFont(16)).width + 32;
  // A lower limit for the first column: 名称 measures about 32, which makes 64 with the extra room,
  // and is raised to 100. A longer title keeps its measured width.
  if (item.columnIndex() == 0 && w <= 100) w = 100;
  // Fixed widths replace the measured one, for a first column too. Titles are compared whole: 成交额
  // gets 90, while 占成交额 does not match and stays measured. Renaming a column can therefore change
  // its width.
  if (title == "净额" || title == "成交额") {
    w = 90;
  } else if (title == "流入" || title == "流出" || title == "最新" || title == "昨收" || title == "最低" ||
             title == "最高") {
    w = 80;
  }
  item.setColumnWidth(w);
}

// ---- stock styles

void YRKStockColumnsStyle::setupStockList(YRKQuoteListPage& page) {
  buildColumns(page, columns_, [this](YRKStockColumnItem& item) { adjustWidth(item); });
}

void YRKStockColumnsStyle::fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) {
  fillByColumn(columns_, cell, item);
}

YRKQuteListType1Style::YRKQuteListType1Style() : YRKStockColumnsStyle(145, basicColumns()) {
  // Replaces the fill that basicColumns() put in column 0. The lambda reads showGMQ_ through
  // `this` when it runs, so setupStockList() can still switch the mode after construction. It also
  // ties the table to this very object: a copied table would go on reading the original style.
  columns_[0].fill = [this](CMMatrixCellView& cell, const T& item) {
    if (!showGMQ_) {
      // formattedSecurity() does not touch this flag, so it is cleared here for a cell that may
      // have been filled with it set.
      cell.setBGMQ(false);
      formattedSecurity(cell, item);
      return;
    }
    cell.setStockNameText(S::getStockNameString(item));
    cell.setStockCode(S::getStockCodeString(item));
    cell.setBNotice(item.noteCount() != 0);
    cell.setBGMQ(true);
    // In this mode the mark stays off whatever item.lending() says.
    cell.setBRong(false);
  };
}

void YRKQuteListType1Style::setupStockList(YRKQuoteListPage& page) {
  // Sets the flag without ever clearing it, so a style object set up once for list type 10 stays
  // in this mode when it is set up again for another type.
  if (page.currentListType() == 10) showGMQ_ = true;
  YRKStockColumnsStyle::setupStockList(page);
}

YRKQuteListType3Style::YRKQuteListType3Style() : YRKStockColumnsStyle(33277, basicColumns()) {
  // Appended at the end, so the basic columns keep indices 0-8 and these take 9-15.
  columns_.insert(columns_.end(), {{"振幅%", 22, YRK_STOCK_VALUE(ZFF)},
                                   {"涨速%", 25, YRK_STOCK_VALUE(SpeedUp)},
                                   {"换手%", 21, YRK_STOCK_VALUE(HS)},
                                   {"量比", 20, YRK_STOCK_VALUE(VolRatio)},
                                   {"委比%", 26, YRK_STOCK_VALUE(WB)},
                                   {"市盈", 23, YRK_STOCK_VALUE(SYRatio)},
                                   {"市净", 24, YRK_STOCK_VALUE(SJRatio)}});
}

// A sort field belongs to the value, not to the position: 最新 is 4 and 涨幅% is 1 here as in
// basicColumns(), although they come last in this table.
YRKQuteListType4Style::YRKQuteListType4Style()
    : YRKStockColumnsStyle(33921, {{"沪深A股", 0, plainSecurity},
                                   {"7日涨幅%", 5, YRK_STOCK_VALUE(ZF7Day)},
                                   {"7日换手", 6, YRK_STOCK_VALUE(HS7Day)},
                                   {"30日涨幅%", 7, YRK_STOCK_VALUE(ZF30Day)},
                                   {"30日换手", 8, YRK_STOCK_VALUE(HS30Day)},
                                   {"最新", 4, YRK_STOCK_VALUE(NewPrice)},
                                   {"涨幅%", 1, YRK_STOCK_VALUE(ZF)}}) {}

// The columns with sort fields 10-16 set text alone and leave the label colour as it is; the last
// two set both.
YRKQuteListType5Style::YRKQuteListType5Style()
    : YRKStockColumnsStyle(34945, {{"沪深A股", 0, plainSecurity},
                                   {"当日DDX", 10, YRK_STOCK_TEXT(getDDXString)},
                                   {"当日DDY", 11, YRK_STOCK_TEXT(getDDYString)},
                                   {"当日DDZ", 12, YRK_STOCK_TEXT(getDDZString)},
                                   {"60日DDX", 13, YRK_STOCK_TEXT(getDDX60String)},
                                   {"60日DDY", 14, YRK_STOCK_TEXT(getDDY60String)},
                                   {"10日飘红", 15, YRK_STOCK_TEXT(getDDXRedDayNum)},
                                   {"连续飘红", 16, YRK_STOCK_TEXT(getDDXRedNum)},
                                   {"最新", 4, YRK_STOCK_VALUE(NewPrice)},
                                   {"涨幅%", 1, YRK_STOCK_VALUE(ZF)}}) {}

// 5分钟涨% uses the same getters and sort field 25 as 涨速% in types 3 and 7; the title alone differs.
// The number of columns is tied to the divisor in adjustWidth().
YRKQuteListType6Style::YRKQuteListType6Style()
    : YRKStockColumnsStyle(32928, {{"沪深A股", 0, plainSecurity},
                                   {"最新", 4, YRK_STOCK_VALUE(NewPrice)},
                                   {"5分钟涨%", 25, YRK_STOCK_VALUE(SpeedUp)},
                                   {"涨幅%", 1, YRK_STOCK_VALUE(ZF)}}) {}

void YRKQuteListType6Style::adjustWidth(YRKStockColumnItem& item) {
  const double screen = ui::Screen::main().bounds().width();
  // Four equal columns fill a screen wider than 320 exactly: 375 gives 93.75 each, which also
  // overrides the minimum of 100 for the first column. At 320 or less the widths from
  // setupColWidthForColumnItem() stay. Adding a column means changing the 4.
  if (screen > 320) item.setColumnWidth(screen / 4);
}

YRKQuteListType7Style::YRKQuteListType7Style()
    : YRKStockColumnsStyle(38329,
                           {{"名称", 0,
                             [](CMMatrixCellView& cell, const T& item) {
                               // Same as plainSecurity() except that the BRong flag is not
                               // written, so the cell keeps whatever value it has.
                               cell.setStockNameText(item.name());
                               cell.setStockCode(S::getStockCodeString(item));
                               cell.setBNotice(item.noteCount() != 0);
                             }},
                            {"最新", 4, YRK_STOCK_VALUE(NewPrice)},
                            {"涨幅%", 1, YRK_STOCK_VALUE(ZF)},
                            {"涨速%", 25, YRK_STOCK_VALUE(SpeedUp)},
                            {"涨跌", 0, YRK_STOCK_VALUE(ZD)},
                            {"换手%", 21, YRK_STOCK_VALUE(HS)},
                            {"量比", 20, YRK_STOCK_VALUE(VolRatio)},
                            {"5日涨幅%", 5, YRK_STOCK_VALUE(ZF7Day)},
                            {"振幅%", 22, YRK_STOCK_VALUE(ZhenFu)},
                            {"主力净额", 17,
                             value<T>([](const T& i) { return S::getJEString(i, 0); },
                                      [](const T& i) { return S::getJEColor(i, 0); })},
                            {"市盈", 23, YRK_STOCK_VALUE(SYRatio)},
                            {"市净", 24, YRK_STOCK_VALUE(SJRatio)},
                            {"昨收", 0, YRK_STOCK_VALUE(LastClosePrice)},
                            {"成交量", 2, YRK_STOCK_VALUE(Vol)},
                            {"成交额", 3, amountToday()},
                            {"最高", 0, YRK_STOCK_VALUE(HighPrice)},
                            {"最低", 0, YRK_STOCK_VALUE(LowPrice)}}) {}

void YRKQuteListType7Style::fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) {
  // Name and code go through their own setters, so a text left on the plain label would remain
  // beside them. Clearing it before the base call means that it also happens for a null item,
  // where the base does nothing.
  if (cell.idxCol() == 0) cell.setLabelText("");
  YRKStockColumnsStyle::fillMatrixCellForStockListItem(cell, item);
}

// The base starts with an empty table and setJeDayType(0) fills it at once, so cells can be filled
// even before setupStockList() has run.
YRKQuteListType8Style::YRKQuteListType8Style() : YRKStockColumnsStyle(38033, {}) { setJeDayType(0); }

std::string YRKQuteListType8Style::firstTitleForDayType(int32_t d) {
  switch (d) {
    case 0: return "最近1天";
    case 1: return "最近1周";
    case 2: return "最近1个月";
    default: return "名称";
  }
}

int32_t YRKQuteListType8Style::sortFieldForDayType(int32_t d) {
  // Periods 0 and 1 share sort field 17. Period 3 has a field of its own, 19, but
  // firstTitleForDayType() gives it the default title 名称. Any other period sorts by 0.
  switch (d) {
    case 0:
    case 1: return 17;
    case 2: return 18;
    case 3: return 19;
    default: return 0;
  }
}

void YRKQuteListType8Style::setJeDayType(int32_t d) {
  jeDayType_ = d;
  // The fills read the period when they run, so a period picked later shows without new columns.
  auto withDay = [this](auto text, auto color) {
    // Turns a pair of getters taking (item, period) into a fill. It captures `this` and reads the
    // member, not the parameter `d`, so the table must not outlive this style. Both getters are
    // called with two arguments, which is why the colour of 成交额, which has no period, takes an
    // unused int.
    return [this, text, color](CMMatrixCellView& cell, const T& item) {
      cell.setLabelText(text(item, jeDayType_));
      cell.setLabelColor(color(item, jeDayType_).color());
    };
  };
  // Replaces the whole table. Unlike the values, the first title and the sort field of 净额 are
  // fixed here from `d`: period 2 gives 最近1个月 and 18. A page that already has its columns shows
  // them after its next setupStockList().
  columns_ = {{firstTitleForDayType(d), 0, plainSecurity},
              {"净额", sortFieldForDayType(d),
               withDay([](const T& i, int t) { return S::getJEString(i, t); },
                       [](const T& i, int t) { return S::getJEColor(i, t); })},
              {"占成交额", 0,
               withDay([](const T& i, int t) { return S::getAmountPercentString(i, t); },
                       [](const T& i, int t) { return S::getAmountPercentColor(i, t); })},
              {"流入", 0,
               withDay([](const T& i, int t) { return S::getFlowInString(i, t); },
                       [](const T& i, int t) { return S::getFlowInColor(i, t); })},
              {"流出", 0,
               withDay([](const T& i, int t) { return S::getFlowOutString(i, t); },
                       [](const T& i, int t) { return S::getFlowOutColor(i, t); })},
              {"成交额", 0,
               withDay([](const T& i, int t) { return S::getAmountString(i, t); },
                       [](const T& i, int) { return S::getAmountColor(i); })},
              {"涨幅%", 0,
               withDay([](const T& i, int t) { return S::getZFStringByType(i, t); },
                       [](const T& i, int t) { return S::getZFColorByType(i, t); })},
              {"换手%", 0,
               withDay([](const T& i, int t) { return S::getHSStringByType(i, t); },
                       [](const T& i, int t) { return S::getHSColorByType(i, t); })}};
}

void YRKQuteListType8Style::setupStockList(YRKQuoteListPage& page) {
  // Builds the table again from the stored period before the page reads it, so title and sort
  // field agree with jeDayType_ at this moment.
  setJeDayType(jeDayType_);
  YRKStockColumnsStyle::setupStockList(page);
}

// ---- options

namespace YRKQuoteListStyle_detail {
using O = OptionListItem;
namespace OT = OptionListItemTools;
// Takes the complete names of the text and the colour getter, which must both accept the item
// alone.
#define YRK_OPTION_VALUE(Text, Color) value<O>([](const O& i) { return OT::Text(i); }, \
                                               [](const O& i) { return OT::Color(i); })
const std::vector<YRKStyleColumn<O>>& optionColumns() {
  // Built at the first call and then shared by all styles of this type. That works because the
  // fills capture no style object; one that needs `this` would have to live in a table per object,
  // as in type 8.
  static const std::vector<YRKStyleColumn<O>> columns = {
      {"名称", 0, YRK_OPTION_VALUE(getStockNameString, getStockNameColor)},
      {"最新", 2, YRK_OPTION_VALUE(getNewPriceString, getNewPriceColor)},
      {"涨跌", 0, YRK_OPTION_VALUE(getZDString, getZDColor)},
      {"涨幅%", 3, YRK_OPTION_VALUE(getZFString, getZFColor)},
      {"买一价", 0, YRK_OPTION_VALUE(getBuyOneString, getBuyOneColor)},
      {"卖一价", 0, YRK_OPTION_VALUE(getSellOneString, getSellOneColor)},
      {"总手", 8, YRK_OPTION_VALUE(getVolString, getVolColor)},
      {"持仓量", 7, YRK_OPTION_VALUE(getPositionString, getPositionColor)},
      {"昨结", 0, YRK_OPTION_VALUE(getLastSettlementString, getLastSettlementColor)},
      {"行权价", 1, YRK_OPTION_VALUE(getExecuteValueString, getExecuteValueColor)},
      {"行权日", 4, YRK_OPTION_VALUE(getLeftExecuteDayString, getLeftExecuteDayColor)}};
  return columns;
}
}  // namespace YRKQuoteListStyle_detail

void YRKQuteListType11Style::setupStockList(YRKQuoteListPage& page) {
  // The empty lambda means no adjustment: option columns keep the widths of the shared rule.
  buildColumns(page, optionColumns(), [](YRKStockColumnItem&) {});
}

void YRKQuteListType11Style::fillMatrixCellForOptionListItem(CMMatrixCellView& cell, const OptionListItem* item) {
  fillByColumn(optionColumns(), cell, item);
}

// ---- open funds

std::vector<std::string> YRKQuteListTypeOpenFundStyle::titlesForListType(uint16_t listType) {
  std::string first;
  switch (listType) {
    case 700: first = "股票基金"; break;
    case 701: first = "债券基金"; break;
    case 702: first = "混合基金"; break;
    case 703: first = "保本基金"; break;
    case 704: first = "货币基金"; break;
    default: first = "基金"; break;
  }
  // The order must match the fills in openFundColumns(), where no titles are kept. 截止日期 is column
  // 5 for list type 704 but column 4 otherwise, and CurrentDate stands at the same index in the
  // table for each case.
  if (listType == 704) return {first, "万（百万）份收益", "7日年化收益率", "上期万（百万）份收益", "上期年化收益率", "截止日期"};
  return {first, "净值", "涨幅%", "累净值", "截止日期", "上期净值"};
}

void YRKQuteListTypeOpenFundStyle::setupStockList(YRKQuoteListPage& page) {
  const uint16_t listType = page.currentListType();
  const std::vector<std::string> titles = titlesForListType(listType);
  // Does not go through buildColumns(), because titles and sort fields depend on the page's list
  // type and are not in the fill tables.
  page.buildStockListColumnWithCount(int64_t(titles.size()), [&](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(titles[size_t(i)]);
    // Column 1 always sorts by 1; column 2 sorts by 2 for list type 704 alone; the rest get 0. So
    // 700 yields 0, 1, 0, 0, 0, 0 and 704 yields 0, 1, 2, 0, 0, 0.
    item.setSortField(i == 1 ? 1 : (i == 2 && listType == 704) ? 2 : 0);
    setupColWidthForColumnItem(item);
  });
}

namespace YRKQuoteListStyle_detail {
using F = YRKOpenFundListItem;
namespace FT = YRKOpenFundListItemTools;
// Pasting also lets a name begin with a digit: YRK_FUND_VALUE(7DaysValue) becomes
// get7DaysValueString and get7DaysValueColor, though 7DaysValue is no identifier by itself.
#define YRK_FUND_VALUE(Name) value<F>([](const F& i) { return FT::get##Name##String(i); }, \
                                      [](const F& i) { return FT::get##Name##Color(i); })
void fundSecurity(CMMatrixCellView& cell, const F& item) {
  cell.setStockNameText(FT::getNameString(item));
  cell.setStockCode(FT::getCodeString(item));
}
const std::vector<YRKStyleColumn<F>>& openFundColumns(bool money) {
  // Titles and sort fields are left empty in both tables because setupStockList() supplies them;
  // the fills alone are used. Each table needs as many entries as titlesForListType() returns, in
  // the same order.
  static const std::vector<YRKStyleColumn<F>> ordinary = {{"", 0, fundSecurity},
                                                          {"", 0, YRK_FUND_VALUE(CurrentValue)},
                                                          {"", 0, YRK_FUND_VALUE(ZF)},
                                                          {"", 0, YRK_FUND_VALUE(CuttentTotalValue)},
                                                          {"", 0, YRK_FUND_VALUE(CurrentDate)},
                                                          {"", 0, YRK_FUND_VALUE(PastValue)}};
  static const std::vector<YRKStyleColumn<F>> moneyFund = {{"", 0, fundSecurity},
                                                           {"", 0, YRK_FUND_VALUE(WfValue)},
                                                           {"", 0, YRK_FUND_VALUE(7DaysValue)},
                                                           {"", 0, YRK_FUND_VALUE(LastWfValue)},
                                                           {"", 0, YRK_FUND_VALUE(Last7DaysProfit)},
                                                           {"", 0, YRK_FUND_VALUE(CurrentDate)}};
  return money ? moneyFund : ordinary;
}
}  // namespace YRKQuoteListStyle_detail

void YRKQuteListTypeOpenFundStyle::fillMatrixCellForOpenFundItem(CMMatrixCellView& cell,
                                                                 const YRKOpenFundListItem* item) {
  // The caller picks the table by the method it calls, and nothing here compares that with the
  // list type. Pages of type 704 need fillMatrixCellForOpenFundMoneyItem(), the others this one;
  // otherwise values land under the wrong headings.
  fillByColumn(openFundColumns(false), cell, item);
}

void YRKQuteListTypeOpenFundStyle::fillMatrixCellForOpenFundMoneyItem(CMMatrixCellView& cell,
                                                                      const YRKOpenFundListItem* item) {
  fillByColumn(openFundColumns(true), cell, item);
}

// ---- graded funds

namespace YRKQuoteListStyle_detail {
using G = GradingFundItem;
namespace GT = GradingFundItemTools;
// Works like YRK_STOCK_VALUE, for the graded fund getters. The result is itself a fill, so a
// lambda can call it directly with (cell, item) after dealing with a special case.
#define YRK_GRADED_VALUE(Name) value<G>([](const G& i) { return GT::get##Name##String(i); }, \
                                        [](const G& i) { return GT::get##Name##Color(i); })
void gradedSecurity(CMMatrixCellView& cell, const G& item) {
  cell.setStockNameText(GT::getNameString(item));
  cell.setStockCode(GT::getCodeString(item));
}
void zszf(CMMatrixCellView& cell, const G& item) {
  // These getters do not follow the get...String and get...Color pattern, so YRK_GRADED_VALUE
  // cannot produce this fill.
  cell.setLabelText(GT::getZSZF(item));
  cell.setLabelColor(GT::getZSZFColor(item).color());
}
// Tells whether the fund names an index. Type B shows "--" in several columns without one,
// whatever number the item carries there.
bool tracked(const G& item) { return !item.trackingIndex().empty(); }
// An ID for matrixThemeColor(), not a colour value; themed() looks it up at each fill.
constexpr uint64_t kPlainTextColor = 207;
}  // namespace YRKQuoteListStyle_detail

void YRKStructFundStyle::setupStockList(YRKQuoteListPage& page) {
  buildColumns(page, columns_, [this](YRKStockColumnItem& item) { adjustWidth(item); });
}

void YRKStructFundStyle::fillMatrixCellForStructFundItem(CMMatrixCellView& cell, const GradingFundItem* item) {
  fillByColumn(columns_, cell, item);
}

YRKStructFundTypeAStyle::YRKStructFundTypeAStyle() {
  columns_ = {{"名称", 0, gradedSecurity},
              {"最新", 1, YRK_GRADED_VALUE(NewPrice)},
              {"涨幅%", 2, YRK_GRADED_VALUE(ZF)},
              {"隐含收益%", 6,
               [](CMMatrixCellView& cell, const G& item) {
                 // Zero counts as no value here and is shown as "--" in the flat colour, so the
                 // normal getters run for other numbers alone.
                 if (item.impliedIncome() == 0) return themed(cell, YRKListItemColor::kFlat, "--");
                 YRK_GRADED_VALUE(ImpliedIncome)(cell, item);
               }},
              {"成交额", 3, YRK_GRADED_VALUE(Amount)},
              {"场内份额", 5, YRK_GRADED_VALUE(FieldShare)},
              {"约定收益%", 7, YRK_GRADED_VALUE(AgreedIncome)},
              {"母基代码", 0, [](CMMatrixCellView& cell, const G& item) { cell.setLabelText(item.baseCode()); }},
              {"整体溢价%", 4, [](CMMatrixCellView& cell, const G& item) {
                 // The test is on the number itself, unlike the same column in type B, which asks
                 // whether the fund tracks an index.
                 if (item.premium() == 0) return themed(cell, YRKListItemColor::kFlat, "--");
                 YRK_GRADED_VALUE(Premium)(cell, item);
               }}};
}

YRKStructFundTypeBStyle::YRKStructFundTypeBStyle() {
  // Makes a fill in the plain text colour from a condition and a text. The text function runs only
  // when the condition holds; otherwise the cell shows "--".
  auto plainOr = [](auto when, auto text) {
    return [when, text](CMMatrixCellView& cell, const G& item) {
      themed(cell, kPlainTextColor, when(item) ? text(item) : std::string("--"));
    };
  };
  // The raw numbers are scaled for display: a price lever of 1875 becomes "1.875", a base net
  // value of 10523 "1.0523", a discount of 2550 "25.50" and a foldDown of -1830 "18.30", its sign
  // dropped by fabs. Zero in any of these four shows as "--". adjustWidth() addresses the last two
  // columns by index, so a column inserted before them shifts its targets.
  columns_ = {
      {"名称", 0, gradedSecurity},
      {"最新", 1, YRK_GRADED_VALUE(NewPrice)},
      {"涨幅%", 2, YRK_GRADED_VALUE(ZF)},
      {"价格杠杆", 8,
       plainOr([](const G& i) { return tracked(i) && i.priceLever() != 0; },
               [](const G& i) { return scaled(i.priceLever(), 0.001, "%.3f"); })},
      {"整体溢价%", 4,
       [](CMMatrixCellView& cell, const G& item) {
         // A tracked fund with a premium of zero still goes to the normal getters; type A would
         // show "--" for it.
         if (!tracked(item)) return themed(cell, YRKListItemColor::kFlat, "--");
         YRK_GRADED_VALUE(Premium)(cell, item);
       }},
      {"成交额", 3, YRK_GRADED_VALUE(Amount)},
      {"场内份额", 9, YRK_GRADED_VALUE(FieldShare)},
      {"跟踪指数", 0, plainOr([](const G& i) { return tracked(i); }, [](const G& i) { return i.trackingIndex(); })},
      {"指数涨幅%", 0,
       [](CMMatrixCellView& cell, const G& item) {
         if (!tracked(item)) return themed(cell, YRKListItemColor::kFlat, "--");
         zszf(cell, item);
       }},
      {"母基代码", 0, [](CMMatrixCellView& cell, const G& item) { themed(cell, kPlainTextColor, item.baseCode()); }},
      {"母基实时净值", 5,
       plainOr([](const G& i) { return tracked(i) && i.baseNet() != 0; },
               [](const G& i) { return scaled(i.baseNet(), 0.0001, "%.4f"); })},
      {"上折母基需涨%", 6,
       plainOr([](const G& i) { return tracked(i) && i.discount() != 0; },
               [](const G& i) { return scaled(i.discount(), 0.01, "%.2f"); })},
      {"下折母基需跌%", 7,
       plainOr([](const G& i) { return tracked(i) && i.foldDown() != 0; },
               // Made a double first: the magnitude of the smallest 32-bit value does not fit one.
               [](const G& i) { return scaled(std::fabs(double(i.foldDown())), 0.01, "%.2f"); })}};
}

void YRKStructFundTypeBStyle::adjustWidth(YRKStockColumnItem& item) {
  // Columns 11 and 12 are 上折母基需涨% and 下折母基需跌%, whose long titles would measure well over 100.
  if (item.columnIndex() == 11 || item.columnIndex() == 12) item.setColumnWidth(100);
}

YRKStructFundTypePStyle::YRKStructFundTypePStyle() {
  // Sort fields are numbered separately in each graded fund table: 6 is 隐含收益% in type A, 上折母基需涨%
  // in type B and 指数涨幅% here. A field number means nothing without its style.
  columns_ = {{"名称", 0, gradedSecurity},
              {"最新", 1, YRK_GRADED_VALUE(NewPrice)},
              {"涨幅%", 2, YRK_GRADED_VALUE(ZF)},
              {"估算净值", 5,
               [](CMMatrixCellView& cell, const G& item) {
                 // A base net value of zero shows as "--", not "0.0000"; 10523 shows as "1.0523".
                 // No tracking index is required here, unlike in type B.
                 themed(cell, kPlainTextColor, item.baseNet() != 0 ? scaled(item.baseNet(), 0.0001, "%.4f") : "--");
               }},
              {"母基溢价%", 4, YRK_GRADED_VALUE(Premium)},
              {"成交额", 3, YRK_GRADED_VALUE(Amount)},
              {"跟踪指数", 0,
               [](CMMatrixCellView& cell, const G& item) {
                 themed(cell, kPlainTextColor, tracked(item) ? item.trackingIndex() : "--");
               }},
              {"指数涨幅%", 6, zszf},
              {"申购费%", 0,
               [](CMMatrixCellView& cell, const G& item) {
                 // Zero is a real fee and is shown as "0.00"; 150 becomes "1.50".
                 themed(cell, kPlainTextColor, scaled(item.purchaseFee(), 0.01, "%.2f"));
               }},
              {"赎回费%", 0, [](CMMatrixCellView& cell, const G& item) {
                 themed(cell, kPlainTextColor, scaled(item.redemptionIncome(), 0.01, "%.2f"));
               }}};
}

// ---- small tables

void YRKSmallTableStyle::fillMatrixHeader(ui::View& header) {
  titleAry_ = headerTitles();
  UIView_FrameSperator::divideRectByHorizontal(header.bounds(), colProportion_, [&](int64_t i, int64_t, const gfx::Rect& rect) {
    auto cell = CMMatrixCellView::initWithFrame(rect, uint64_t(i), 0);
    // The proportion string decides how many cells there are. A part without a matching title gets
    // an empty text, and surplus titles are not shown.
    cell->setLabelText(size_t(i) < titleAry_.size() ? titleAry_[size_t(i)] : std::string());
    auto label = cell->defaultLabel();
    if (i == 0) {
      label->setTextAlignment(gfx::TextAlignment::Left);
      // Moves the label to x = 5 and keeps its size, so its right edge moves by the same amount.
      label->setFrame({{5, label->frame().y()}, label->frame().size});
    }
    if (headerFontSize() > 0) label->setFont(gfx::Font::systemFont(headerFontSize()));
    label->setTextColor(matrixThemeColor(366));
    // The label stores a colour already looked up, so it has to be set again at each theme change.
    // The observer holds the label weakly: it does not keep the label alive and does nothing once
    // the label is gone.
    std::weak_ptr<ui::Label> weakLabel = label;
    fnd::NotificationCenter::defaultCenter().addObserver(cell, "ThemeChangeNotification", nullptr,
                                                         [weakLabel](const fnd::Notification&) {
                                                           if (auto l = weakLabel.lock())
                                                             l->setTextColor(matrixThemeColor(366));
                                                         });
    if (pressable()) {
      auto button = UIButton_Util::buttonInsertSuperView(*cell);
      std::weak_ptr<CMMatrixCellView> weakCell = cell;
      // The button sits inside the cell, so a strong pointer here would make the cell own itself
      // through the callback. The style is captured as a plain `this` and must outlive the header
      // for as long as the button can be pressed.
      UIButton_Util::bindTouchUpInsideEventCallback(*button, [this, weakCell](ui::Control&) {
        if (auto c = weakCell.lock()) handleListHeaderPressed(*c);
      });
    }
    header.addSubview(cell);
  });
}

std::vector<std::shared_ptr<CMMatrixCellView>> YRKSmallTableStyle::createMatrixCellsForRow(ui::View& row,
                                                                                           uint64_t rowIndex) {
  std::vector<std::shared_ptr<CMMatrixCellView>> cells;
  UIView_FrameSperator::divideRectByHorizontal(row.bounds(), colProportion_, [&](int64_t i, int64_t, const gfx::Rect& rect) {
    // The column index given here is what fillByColumn() later uses to choose the fill, so it must
    // follow the order of columns_. The row keeps the cell as a subview; the returned vector lists
    // the same cells from left to right, still unfilled.
    auto cell = CMMatrixCellView::initWithFrame(rect, uint64_t(i), rowIndex, true);
    row.addSubview(cell);
    cells.push_back(cell);
  });
  return cells;
}

void YRKSmallTableStyle::handleListHeaderPressed(CMMatrixCellView& cell) {
  // Checked again here, so a direct call cannot put an arrow on a column that does not sort.
  if (!pressable() || !columnSorts(cell.idxCol())) return;
  const std::string down = "↓", up = "↑";
  auto replaceFirst = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // The arrows take several bytes in UTF-8, hence from.size() rather than 1. Without a match the
    // text comes back unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  // One header at most shows an arrow: moving to another column removes it from the previous cell.
  // Coming back to that column later therefore starts again with the down arrow.
  if (selectedCell_ && selectedCell_.get() != &cell) {
    std::string text = selectedCell_->labelText();
    text = text.find(down) != std::string::npos ? replaceFirst(text, down, "") : replaceFirst(text, up, "");
    selectedCell_->setLabelText(text);
  }
  std::string text = cell.labelText();
  // The direction is read from the label itself. Repeated presses turn 涨幅% into 涨幅%↓, then 涨幅%↑,
  // then 涨幅%↓ again; the arrow does not go away until another column is pressed.
  if (text.find(down) != std::string::npos) text = replaceFirst(text, down, up);
  else if (text.find(up) != std::string::npos) text = replaceFirst(text, up, down);
  else text += down;
  cell.setLabelText(text);
  // shared_from_this() requires the cell to be owned by a shared_ptr. The stored pointer keeps
  // this cell alive until another one is selected or the style is destroyed.
  selectedCell_ = std::static_pointer_cast<CMMatrixCellView>(cell.shared_from_this());
  // Comes last, so the callback sees the new arrow and the new selection.
  if (callback_) callback_(cell);
}

void YRKSmallTableStyle::fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) {
  fillByColumn(columns_, cell, item);
}

// Five proportions, five fills and the five texts of headerTitles() belong together by position; a
// new column needs an entry in all three. The titles inside the table stay empty because the
// header does not read them.
YRKQuoteListPlateMinStyle::YRKQuoteListPlateMinStyle()
    : YRKSmallTableStyle("1.1:1:1:1:1", {{"", 0, plainSecurity},
                                          {"", 0, YRK_STOCK_VALUE(NewPrice)},
                                          {"", 0, YRK_STOCK_VALUE(ZF)},
                                          {"", 0, YRK_STOCK_TEXT(getDDXString)},
                                          {"", 0, YRK_STOCK_VALUE(HS)}}) {}

std::vector<std::string> YRKQuoteListPlateMinStyle::headerTitles() {
  // The fallback is stored in the member, not just returned, so plateName_ is never empty after
  // this call.
  if (plateName_.empty()) plateName_ = "名称";
  return {plateName_, "最新", "涨幅%", "DDX", "换手率"};
}

YRKQuteListTypePlateCapitalStyle::YRKQuteListTypePlateCapitalStyle()
    : YRKSmallTableStyle("1.1:1:1:1", {{"", 0, plainSecurity},
                                        {"", 0, YRK_STOCK_VALUE(ZF)},
                                        {"", 0,
                                         value<T>([](const T& i) { return S::getFlowInString(i, 1); },
                                                  [](const T& i) { return S::getFlowInColor(i, 1); })},
                                        {"", 0,
                                         value<T>([](const T& i) { return S::getAmountPercentString(i, 0); },
                                                  [](const T& i) { return S::getAmountPercentColor(i, 1); })}}) {}

// The getters take a second argument, so they are written out instead of using YRK_STOCK_VALUE.
// The four fills match the four parts of the proportion string.
YRKQuoteListCapitalStyle::YRKQuoteListCapitalStyle()
    : YRKSmallTableStyle("1.1:1:1:1", {{"", 0, plainSecurity},
                                        {"", 0,
                                         value<T>([](const T& i) { return S::getJEString(i, 17); },
                                                  [](const T& i) { return S::getJEColor(i, 17); })},
                                        {"", 0,
                                         value<T>([](const T& i) { return S::getAmountPercentString(i, 0); },
                                                  [](const T& i) { return S::getAmountPercentColor(i, 17); })},
                                        {"", 0,
                                         value<T>([](const T& i) { return S::getZFStringByType(i, 17); },
                                                  [](const T& i) { return S::getZFColorByType(i, 17); })}}) {}

std::vector<std::string> YRKQuoteListCapitalStyle::headerTitles() {
  capitalName_ = "名称";
  // Same order as the fills in the constructor: the security, getJEString, getAmountPercentString
  // and getZFStringByType.
  return {"名称", "净额", "占成交额", "涨幅%"};
}

}  // namespace yrk

#undef YRK_STOCK_VALUE
#undef YRK_STOCK_TEXT
#undef YRK_OPTION_VALUE
#undef YRK_FUND_VALUE
#undef YRK_GRADED_VALUE
