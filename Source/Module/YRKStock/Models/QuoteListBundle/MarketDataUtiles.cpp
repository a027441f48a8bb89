/*
 * Supplies quote lists with column titles, type tests, a configuration lookup, filled row cells
 * and a local sort, all keyed by plain numbers. Filling a row passes each column number to the
 * plate or the stock formatters and collects the results as ITEM objects. Sorting turns the column
 * number into a function that yields a numeric key, computes the keys and orders the rows by them.
 * An ITEM writes and restores itself through small helpers that keep an absent text or colour
 * distinct from a present one. Nothing is cached between calls.
 */
#include "MarketDataUtiles.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "YRKListItemFormat.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockListItem+Tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace yrk {

namespace MarketDataUtiles_detail {

// The position is the column number, so inserting a title in the middle shifts all later ones. A
// new title goes at the end, together with the array size and kLastColumn. A lost comma would join
// two literals and still compile, leaving the tail filled with empty views.
constexpr std::array<std::string_view, 51> kColumnTitles = {
    "名称",    "涨幅%",    "成交量",  "成交额",   "最新",     "7日涨幅%", "7日换手%",   "30日涨幅%",
    "30日换手%", "代码",   "当日DDX", "当日DDY", "当日DDZ",  "60日DDX",  "60日DDY",    "10日飘红",
    "连续飘红", "净额",    "5日净额", "30日净额", "量比",     "换手%",    "振幅%",      "市盈",
    "市净",    "涨速",     "委比%",   "涨跌",     "最高",     "最低",     "日增",       "总手",
    "持仓",    "结算",     "昨结算",  "今开",     "昨收",     "净值",     "累净值",     "截止日期",
    "上期净值", "万（百万）份收益", "7日年化收益率", "上期万（百万）份收益", "上期年化收益率",
    "行权价",  "买一价",   "卖一价",  "行权日",   "名称%",    ""};

// The shape of the value carries the kind: empty for no colour, a number for a theme, four numbers
// for a fixed colour. unarchivedColor decides by that shape, so the two must change together.
fnd::Value archivedColor(const std::optional<YRKListItemColor>& color) {
  if (!color) return fnd::Value();
  if (color->isTheme()) return fnd::Value(int64_t(color->themeID));
  // Relies on a colour that is not a theme having its fixed part set.
  const gfx::Color& c = *color->fixed;
  return fnd::Value::array({fnd::Value(c.r), fnd::Value(c.g), fnd::Value(c.b), fnd::Value(c.a)});
}

// A stored 402 comes back as theme 402 and a list of four as a fixed colour; a list of another
// length, or another kind of value, counts as no colour.
std::optional<YRKListItemColor> unarchivedColor(const fnd::Value& value) {
  if (value.isNumber()) return YRKListItemColor::theme(uint32_t(value.intValue()));
  if (value.isArray() && value.items().size() == 4) {
    const auto& v = value.items();
    return YRKListItemColor{0, gfx::Color(v[0].doubleValue(), v[1].doubleValue(), v[2].doubleValue(),
                                          v[3].doubleValue())};
  }
  return std::nullopt;
}

// Absent text is stored as an empty Value and an empty string as a string, so textOf can restore
// the difference.
fnd::Value optionalText(const std::optional<std::string>& text) { return text ? fnd::Value(*text) : fnd::Value(); }

std::optional<std::string> textOf(const fnd::Value& value) {
  if (!value.isString()) return std::nullopt;
  return value.stringValue();
}

using Key = std::function<double(const YRKStockListItem&)>;

// A row without a positive price or previous close gets 0 and so ties with unchanged rows; this
// also keeps a division by zero out of the keys. For 1010 against 1000 the key is 0.01.
double changeRatio(const YRKStockListItem& item) {
  if (item.newprice() <= 0 || item.lastclose() <= 0) return 0;
  return double((float(item.newprice()) - float(item.lastclose())) / float(item.lastclose()));
}

// Falls back to the previous close when there is no new price. Scaling by the decimals makes rows
// comparable: 130 with one decimal is 13.0 and ranks above 1201 with two, which is 12.01.
double priceOf(const YRKStockListItem& item) {
  float price = float(item.newprice() != 0 ? item.newprice() : item.lastclose());
  if (item.decimal() != 0) price *= std::pow(0.1f, float(item.decimal()));
  return double(price);
}

// Low minus high is normally negative, hence the absolute value. High 1102, low 1000 and previous
// close 1000 give 0.102.
double amplitudeOf(const YRKStockListItem& item) {
  if (item.high() <= 0 || item.lastclose() == 0) return 0;
  return double(std::fabs((float(item.low()) - float(item.high())) / float(item.lastclose())));
}

// The case numbers are positions in kColumnTitles. Adding a case here makes the column sortable
// and also changes the answer of hasComparatorForColumn.
Key keyForColumn(int32_t column) {
  using I = const YRKStockListItem&;
  switch (column) {
    case 1: return changeRatio;
    case 2: return [](I i) { return double(i.volume()); };
    case 3: return [](I i) { return double(YRKListItemFormat::E(i.amount())); };
    case 4: return priceOf;
    case 5: return [](I i) { return double(i.riseRate7()); };
    case 6: return [](I i) { return double(i.turnoverRate7()); };
    case 7: return [](I i) { return double(i.riseRate30()); };
    case 8: return [](I i) { return double(i.turnoverRate30()); };
    case 10: return [](I i) { return double(i.ddx()); };
    case 11: return [](I i) { return double(i.ddy()); };
    case 12: return [](I i) { return double(i.ddz()); };
    case 13: return [](I i) { return double(i.ddx60Days()); };
    case 14: return [](I i) { return double(i.ddy60Days()); };
    case 15: return [](I i) { return double(i.ddx10DaysRiseNum()); };
    case 16: return [](I i) { return double(i.ddx10DaysConitunedNum()); };
    // Each flow is expanded before the subtraction because the two words may carry different scale
    // codes.
    case 17: return [](I i) { return double(YRKListItemFormat::E(i.fundIn()) - YRKListItemFormat::E(i.fundOut())); };
    case 20: return [](I i) { return double(i.volumeRatio()); };
    case 21: return [](I i) { return double(i.turnover()); };
    case 22: return amplitudeOf;
    case 23: return [](I i) { return double(i.syRatio()); };
    case 24: return [](I i) { return double(i.sjRatio()); };
    case 25: return [](I i) { return double(i.speedUp()); };
    case 26: return [](I i) { return double(i.weibi()); };
    // This is an empty function; calling it would throw std::bad_function_call, so callers test it
    // first.
    default: return {};
  }
}

}  // namespace MarketDataUtiles_detail

using namespace MarketDataUtiles_detail;

// Fields are copied one by one, so a new field has to be added here as well as in encodeWithCoder
// and initWithCoder.
std::shared_ptr<ITEM> ITEM::copy() const {
  auto other = std::make_shared<ITEM>();
  other->itemAlign = itemAlign;
  other->isShowDetial = isShowDetial;
  other->m_title = m_title;
  other->m_subTitle = m_subTitle;
  other->m_cr = m_cr;
  other->m_subCr = m_subCr;
  return other;
}

// The key strings are the stored format; initWithCoder looks up the same ones, and renaming a key
// cuts off that field in archives already written.
void ITEM::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("itemAlign", fnd::Value(int64_t(int32_t(itemAlign))));
  coder.encode("isShowDetial", fnd::Value(isShowDetial));
  coder.encode("m_title", optionalText(m_title));
  coder.encode("m_subTitle", optionalText(m_subTitle));
  coder.encode("m_cr", archivedColor(m_cr));
  coder.encode("m_subCr", archivedColor(m_subCr));
}

void ITEM::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  itemAlign = int32_t(coder.decodeInt("itemAlign"));
  isShowDetial = coder.decodeBool("isShowDetial");
  m_title = textOf(coder.decode("m_title"));
  m_subTitle = textOf(coder.decode("m_subTitle"));
  m_cr = unarchivedColor(coder.decode("m_cr"));
  m_subCr = unarchivedColor(coder.decode("m_subCr"));
}

std::optional<std::string_view> MarketDataUtiles::titleForColumn(int32_t column) {
  // The range test must come before the cast: -1 as size_t would be a huge index. Column 50 passes
  // and gives an empty title, not nullopt.
  if (column < kFirstColumn || column > kLastColumn) return std::nullopt;
  return kColumnTitles[size_t(column)];
}

std::string MarketDataUtiles::stockListConfigPath() {
  return fnd::Bundle::main().pathForResource("StockListConfig", "plist").value_or("");
}

int32_t MarketDataUtiles::getListTypeByMarkNameFromStockListConfig(std::string_view marketName) {
  return getListTypeByMarkNameFromStockListConfigAtPath(marketName, stockListConfigPath());
}

int32_t MarketDataUtiles::getListTypeByMarkNameFromStockListConfigAtPath(std::string_view marketName,
                                                                        const std::string& path) {
  if (path.empty()) return 0;
  const fnd::Value root = fnd::plist::readFile(path);
  if (!root.isDictionary()) return 0;
  // The first match in entry order ends the walk, so for a name that occurs twice the result
  // depends on that order. A matching entry with type 0 looks the same to the caller as no match.
  for (const auto& entry : root.entries()) {
    if (!entry.second.isArray()) continue;
    for (const fnd::Value& market : entry.second.items()) {
      if (!market.isDictionary()) continue;
      const fnd::Value name = market["name"];
      if (name.isString() && name.stringValue() == marketName) return int32_t(market["type"].intValue());
    }
  }
  return 0;
}

bool MarketDataUtiles::isHSFund(int32_t type) {
  return type == 14 || type == 15 || type == 16 || type == 24 || isHSStructuredFund(type);
}

bool MarketDataUtiles::isHSStructuredFund(int32_t type) { return type == 18 || type == 19 || type == 20; }

bool MarketDataUtiles::isHSBond(int32_t type) {
  return type == 10 || type == 13 || type == 23 || (type >= 50 && type <= 54);
}

bool MarketDataUtiles::isThirdBoardLayer(char type) { return type == '|' || type == '}'; }

std::vector<std::shared_ptr<ITEM>> MarketDataUtiles::fillStockRow(const std::shared_ptr<YRKStockListItem>& item,
                                                                  const std::vector<int32_t>& rowTypes) {
  std::vector<std::shared_ptr<ITEM>> row;
  if (!item || rowTypes.empty()) return row;
  // The cast is done once for the whole row; a null result means an ordinary stock row.
  const auto plate = std::dynamic_pointer_cast<YRKPlateItemInfo>(item);
  for (int32_t t : rowTypes) {
    auto cell = std::make_shared<ITEM>();
    if (plate) {
      cell->m_cr = YRKPlateItemInfoTools::colorByRowType(*plate, t);
      cell->m_title = YRKPlateItemInfoTools::stringByRowType(*plate, t);
      if (t == -101) {
        cell->m_subCr = YRKPlateItemInfoTools::getChengFenZFColor(*plate);
        cell->m_subTitle = YRKPlateItemInfoTools::getChengFenNewPriceString(*plate) + " " +
                           YRKPlateItemInfoTools::getChengFenZFStringWithUnit(*plate);
      }
    } else {
      cell->m_cr = YRKStockListItemTools::colorByRowType(*item, t);
      cell->m_title = YRKStockListItemTools::stringByRowType(*item, t);
    }
    // A cell is added even when the formatter has no text for the column, so cell i always belongs
    // to rowTypes[i].
    row.push_back(std::move(cell));
  }
  return row;
}

bool MarketDataUtiles::hasComparatorForColumn(int32_t column) { return bool(keyForColumn(column)); }

YRKStockListItems sortStockListArrayWithFeildType(const YRKStockListItems& items, int32_t column, int32_t direction) {
  const Key key = keyForColumn(column);
  if (!key) return items;
  // Keys once per row; rows without an object sort as 0.
  std::vector<std::pair<double, std::shared_ptr<YRKStockListItem>>> keyed;
  keyed.reserve(items.size());
  for (const auto& item : items) keyed.emplace_back(item ? key(*item) : 0.0, item);
  const bool descending = direction == 0;
  // The strict comparisons say false for equal keys, as std::stable_sort requires, so ties keep
  // their input order in both directions. Descending is therefore not simply the ascending result
  // reversed.
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? a.first > b.first : a.first < b.first;
  });
  YRKStockListItems sorted;
  sorted.reserve(keyed.size());
  // Moves pointers out of the temporary list only; the caller's items keep their order, and both
  // lists share the row objects.
  for (auto& k : keyed) sorted.push_back(std::move(k.second));
  return sorted;
}

void registerQuoteListDataClasses(fnd::ClassRegistry& registry) { registry.add<ITEM>(); }

}  // namespace yrk
