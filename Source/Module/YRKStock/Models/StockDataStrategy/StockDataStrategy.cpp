#include "StockDataStrategy.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "Foundation/PropertyList.h"
#include "FundListItem+Tools.h"
#include "OptionListItem+Tools.h"
#include "YRKMarketCommonTimeFunc.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace StockDataStrategy_detail {

std::atomic<int32_t> gMenuType{0};
std::atomic<int32_t> gListType{0};

std::mutex& pathMutex() {
  static std::mutex m;
  return m;
}
std::string& overridePath() {
  static std::string path;
  return path;
}

enum class Header { Ranking, Product, Fund, MoneyFund, Option, Normal };
enum class Rows { Ranking, Normal, Fund, MoneyFund, Option, Plate };

bool isFundMenu(int32_t menuType) { return menuType == 1021 || menuType == 1030 || menuType == 1044; }

bool isRankingListType(int32_t listType) {
  return (listType >= 0 && listType <= 9) || listType == 14 || listType == 15 || listType == 16 || listType == 24 ||
         listType == 25;
}

Header headerFor(int32_t menuType, int32_t listType) {
  if (isFundMenu(menuType)) return Header::Fund;
  switch (menuType) {
    case StockDataStrategy::kMoneyFundMenu: return Header::MoneyFund;
    case StockDataStrategy::kProductMenu: return Header::Product;
    case StockDataStrategy::kOptionMenu: return Header::Option;
    case StockDataStrategy::kRankingMenu: return Header::Ranking;
    default: break;
  }
  if (isRankingListType(listType)) return Header::Ranking;
  if (listType == StockDataStrategy::kProductListType) return Header::Product;
  return Header::Normal;
}

Rows rowsFor(int32_t menuType, int32_t listType) {
  if (isFundMenu(menuType)) return Rows::Fund;
  switch (menuType) {
    case StockDataStrategy::kMoneyFundMenu: return Rows::MoneyFund;
    case StockDataStrategy::kPlateMenu: return Rows::Plate;
    case StockDataStrategy::kOptionMenu: return Rows::Option;
    case StockDataStrategy::kRankingMenu: return Rows::Ranking;
    default: break;
  }
  return isRankingListType(listType) ? Rows::Ranking : Rows::Normal;
}

int32_t unit() { return YRKMarketCommonTimeFunc::GetSysFontWidth(16); }

// One descriptor column: title, width (points), sort field.
struct Column {
  const char* title;
  int32_t width;
  int32_t sortField;
};

StockDataStrategy::Fields fieldsOf(const std::vector<Column>& columns) {
  StockDataStrategy::Fields fields;
  for (size_t i = 0; i < columns.size(); ++i) {
    auto f = std::make_shared<FIELD>();
    f->m_title = columns[i].title;
    f->m_cr = YRKListItemColor::white();
    f->fieldAlign = i == 0 ? 0 : 2;
    f->m_width = columns[i].width;
    f->index = columns[i].sortField;
    fields.push_back(std::move(f));
  }
  return fields;
}

// A cell filled from one item's text and colour (and optional sub-title).
template <class Item>
struct CellSpec {
  std::string (*text)(const Item&);
  YRKListItemColor (*color)(const Item&);
  std::string (*subText)(const Item&) = nullptr;
  YRKListItemColor (*subColor)(const Item&) = nullptr;
};

template <class Item>
StockDataStrategy::Items cellsOf(const Item& item, std::initializer_list<CellSpec<Item>> specs) {
  StockDataStrategy::Items cells;
  for (const auto& spec : specs) {
    auto cell = std::make_shared<ITEM>();
    cell->m_title = spec.text(item);
    cell->m_cr = spec.color(item);
    if (spec.subText) cell->m_subTitle = spec.subText(item);
    if (spec.subColor) cell->m_subCr = spec.subColor(item);
    cells.push_back(std::move(cell));
  }
  return cells;
}

std::string amountToday(const YRKStockListItem& item) { return YRKStockListItemTools::getAmountString(item, 0); }

std::string leadStockSubTitle(const YRKPlateItemInfo& item) {
  return YRKPlateItemInfoTools::getChengFenNewPriceString(item) + " " +
         YRKPlateItemInfoTools::getChengFenZFStringWithUnit(item);
}

fnd::Value readConfig() {
  const std::string path = StockDataStrategy::configPath();
  if (path.empty()) return {};
  fnd::Value root = fnd::plist::readFile(path);
  return root.isDictionary() ? root : fnd::Value();
}

// The entries of one list of the configuration; empty for a missing file or list.
std::vector<fnd::Value> listEntries(const std::string& listName) {
  const fnd::Value root = readConfig();
  if (!root.isDictionary()) return {};
  const fnd::Value list = root[listName];
  return list.isArray() ? list.items() : std::vector<fnd::Value>{};
}

std::optional<int64_t> entryType(const fnd::Value& entry) {
  if (!entry.isDictionary()) return std::nullopt;
  const fnd::Value type = entry["type"];
  if (type.isAbsent() || type.isNull()) return std::nullopt;
  return type.intValue();
}

std::string entryName(const fnd::Value& entry) {
  if (!entry.isDictionary()) return {};
  const fnd::Value name = entry["name"];
  return name.isString() ? name.stringValue() : std::string();
}

}  // namespace StockDataStrategy_detail

namespace SD = StockDataStrategy_detail;

// ---- headers ----

std::vector<std::string> StockDataStrategy::columnTitleListHeader(int32_t menuType, int32_t listType) {
  SD::gMenuType = menuType;
  SD::gListType = listType;
  switch (SD::headerFor(menuType, listType)) {
    case SD::Header::Fund: return columnTitleFundListHeader();
    case SD::Header::MoneyFund: return columnTitleMoneyFundListHeader();
    case SD::Header::Product: return columnTitleProductListHeader();
    case SD::Header::Option: return columnTitleOptionListHeader();
    case SD::Header::Ranking: return columnTitleZDPHListHeader();
    case SD::Header::Normal: break;
  }
  return columnTitleNormalListHeader();
}

std::vector<std::string> StockDataStrategy::columnTitleZDPHListHeader() {
  return {"最新", "涨幅%", "涨跌", "昨收", "成交量", "成交额", "最高", "最低",
          "振幅", "涨速", "换手", "量比", "委比", "市盈", "市净"};
}

std::vector<std::string> StockDataStrategy::columnTitleProductListHeader() {
  return {"最新", "涨幅%", "涨跌", "日增", "总手", "持仓", "结算", "昨结算", "今开", "最高", "最低", "昨收"};
}

std::vector<std::string> StockDataStrategy::columnTitleFundListHeader() {
  return {"净值", "涨幅%", "累净值", "截止日期", "上期净值"};
}

std::vector<std::string> StockDataStrategy::columnTitleMoneyFundListHeader() {
  return {"万（百万）份收益", "7日年化收益率", "上期万（百万）份收益", "上期年化收益率", "截止日期"};
}

std::vector<std::string> StockDataStrategy::columnTitleOptionListHeader() {
  return {"名称", "行权价", "最新", "买一价", "卖一价", "总手", "持仓量", "涨幅%", "行权日"};
}

std::vector<std::string> StockDataStrategy::columnTitleNormalListHeader() {
  return {"最新", "涨幅%", "涨跌", "昨收", "成交量", "成交额", "最高", "最低"};
}

std::optional<StockDataStrategy::Fields> StockDataStrategy::buildListHeader(int32_t menuType, int32_t listType) {
  SD::gMenuType = menuType;
  SD::gListType = listType;
  switch (SD::headerFor(menuType, listType)) {
    case SD::Header::Fund: return loadFundListHeader();
    case SD::Header::MoneyFund: return loadMoneyFundListHeader();
    case SD::Header::Product: return loadProductListHeader();
    case SD::Header::Option: return loadOptionListHeader();
    case SD::Header::Ranking: return loadZDPHListHeader();
    case SD::Header::Normal: break;
  }
  return loadNormalListHeader();
}

StockDataStrategy::Fields StockDataStrategy::loadZDPHListHeader() {
  std::vector<std::string> titles{"名称"};
  for (auto& t : columnTitleZDPHListHeader()) titles.push_back(std::move(t));
  std::vector<int32_t> flags(titles.size(), 1);
  flags[0] = -1;
  static constexpr int32_t kSortFields[] = {-1, 4, 1, -1, -1, 2, 3, -1, -1, 22, 25, 21, 20, 26, 23, 24};
  const int32_t listType = SD::gListType;
  const bool unsortable = listType == 101 || listType == 102;
  Fields fields;
  fields.reserve(size_t(getDspFieldCount(flags)));
  for (size_t i = 0; i < titles.size(); ++i) {
    if (flags[i] == 0) continue;
    auto f = std::make_shared<FIELD>();
    const std::string& t = titles[i];
    f->m_title = (t == "振幅" || t == "涨速" || t == "换手" || t == "委比") ? t + "%" : t;
    f->m_cr = YRKListItemColor::white();
    f->index = unsortable ? -1 : kSortFields[i];
    fields.push_back(std::move(f));
  }
  return fields;
}

StockDataStrategy::Fields StockDataStrategy::loadProductListHeader() {
  const int32_t u = SD::unit();
  return SD::fieldsOf({{"名称", int32_t(u * 6.5 + 5), -1},
                       {"最新", 4 * u, 2},
                       {"涨幅%", 4 * u, 1},
                       {"涨跌", 3 * u, -1},
                       {"日增", 4 * u, 5},
                       {"总手", 4 * u, 3},
                       {"持仓", 4 * u, 4},
                       {"结算", 4 * u, -1},
                       {"昨结算", 4 * u, -1},
                       {"今开", 4 * u, -1},
                       {"最高", 4 * u, -1},
                       {"最低", 4 * u, -1},
                       {"昨收", 4 * u, -1}});
}

StockDataStrategy::Fields StockDataStrategy::loadFundListHeader() {
  const int32_t u = SD::unit();
  const char* name = "";
  switch (SD::gListType.load()) {
    case 699: name = "非货币基金"; break;
    case 700: name = "股票基金"; break;
    case 701: name = "债券基金"; break;
    case 702: name = "混合基金"; break;
    case 703: name = "保本基金"; break;
    default: break;
  }
  return SD::fieldsOf({{name, 5 * u, -1},
                       {"净值", 4 * u, 1},
                       {"涨幅%", 4 * u, -1},
                       {"累净值", 4 * u, -1},
                       {"截止日期", 6 * u, -1},
                       {"上期净值", 4 * u, -1}});
}

StockDataStrategy::Fields StockDataStrategy::loadMoneyFundListHeader() {
  const int32_t u = SD::unit();
  return SD::fieldsOf({{"货币基金", 5 * u, -1},
                       {"万（百万）份收益", 4 * u, 1},
                       {"7日年化收益率", 4 * u, 2},
                       {"上期万（百万）份收益", 4 * u, -1},
                       {"上期年化收益率", 4 * u, -1},
                       {"截止日期", 5 * u, -1}});
}

StockDataStrategy::Fields StockDataStrategy::loadNormalListHeader() {
  const int32_t u = SD::unit();
  const int32_t listType = SD::gListType;
  const bool unsortable = listType == 30 || listType == 102 || listType == 104;
  auto sort = [unsortable](int32_t field) { return unsortable ? -1 : field; };
  return SD::fieldsOf({{"名称", 6 * u, -1},
                       {"最新", 4 * u, sort(4)},
                       {"涨幅%", 4 * u, sort(1)},
                       {"涨跌", 3 * u, -1},
                       {"昨收", 4 * u, -1},
                       {"成交量", 4 * u, sort(2)},
                       {"成交额", 4 * u, sort(3)},
                       {"最高", 4 * u, -1},
                       {"最低", 4 * u, -1}});
}

int32_t StockDataStrategy::getDspFieldCount(const std::vector<int32_t>& flags) {
  int32_t n = 0;
  for (int32_t f : flags) n += f != 0;
  return n;
}

// ---- rows ----

std::optional<StockDataStrategy::Items> StockDataStrategy::fillRow(const std::shared_ptr<fnd::Object>& item,
                                                                   int32_t menuType, int32_t listType) {
  if (!item) return std::nullopt;
  switch (SD::rowsFor(menuType, listType)) {
    case SD::Rows::Fund: return fillFundList(*item);
    case SD::Rows::MoneyFund: return fillMoneyFundList(*item);
    case SD::Rows::Plate: return fillBKJC2List(*item);
    case SD::Rows::Option: return fillOptionList(*item);
    case SD::Rows::Ranking: return fillZDPHList(*item);
    case SD::Rows::Normal: break;
  }
  return fillNormalList(*item);
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillZDPHList(const fnd::Object& object) {
  namespace S = YRKStockListItemTools;
  const auto* item = dynamic_cast<const YRKStockListItem*>(&object);
  if (!item) return std::nullopt;
  return SD::cellsOf<YRKStockListItem>(*item, {{S::getStockNameString, S::getStockNameColor},
                                               {S::getNewPriceString, S::getNewPriceColor},
                                               {S::getZFString, S::getZFColor},
                                               {S::getZDString, S::getZDColor},
                                               {S::getLastClosePriceString, S::getLastClosePriceColor},
                                               {S::getVolString, S::getVolColor},
                                               {SD::amountToday, S::getAmountColor},
                                               {S::getHighPriceString, S::getHighPriceColor},
                                               {S::getLowPriceString, S::getLowPriceColor},
                                               {S::getZFFString, S::getZFFColor},
                                               {S::getSpeedUpString, S::getSpeedUpColor},
                                               {S::getHSString, S::getHSColor},
                                               {S::getVolRatioString, S::getVolRatioColor},
                                               {S::getWBString, S::getWBColor},
                                               {S::getSYRatioString, S::getSYRatioColor},
                                               {S::getSJRatioString, S::getSJRatioColor}});
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillNormalList(const fnd::Object& object) {
  namespace S = YRKStockListItemTools;
  const auto* item = dynamic_cast<const YRKStockListItem*>(&object);
  if (!item) return std::nullopt;
  return SD::cellsOf<YRKStockListItem>(*item, {{S::getStockNameString, S::getStockNameColor},
                                               {S::getNewPriceString, S::getNewPriceColor},
                                               {S::getZFStringWithUnitEx, S::getZFColor},
                                               {S::getZDString, S::getZDColor},
                                               {S::getVolString, S::getVolColor}});
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillFundList(const fnd::Object& object) {
  namespace F = YRKOpenFundListItemTools;
  const auto* item = dynamic_cast<const YRKOpenFundListItem*>(&object);
  if (!item) return std::nullopt;
  return SD::cellsOf<YRKOpenFundListItem>(*item,
                                          {{F::getNameString, F::getNameColor, F::getCodeString, F::getCodeColor},
                                           {F::getCurrentValueString, F::getCurrentValueColor},
                                           {F::getZFString, F::getZFColor},
                                           {F::getCuttentTotalValueString, F::getCuttentTotalValueColor},
                                           {F::getCurrentDateString, F::getCurrentDateColor},
                                           {F::getPastValueString, F::getPastValueColor}});
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillMoneyFundList(const fnd::Object& object) {
  namespace F = YRKOpenFundListItemTools;
  const auto* item = dynamic_cast<const YRKOpenFundListItem*>(&object);
  if (!item) return std::nullopt;
  return SD::cellsOf<YRKOpenFundListItem>(*item,
                                          {{F::getNameString, F::getNameColor, F::getCodeString, F::getCodeColor},
                                           {F::getWfValueString, F::getWfValueColor},
                                           {F::get7DaysValueString, F::get7DaysValueColor},
                                           {F::getLastWfValueString, F::getLastWfValueColor},
                                           {F::getLast7DaysProfitString, F::getLast7DaysProfitColor},
                                           {F::getDateString, F::getDateColor}});
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillOptionList(const fnd::Object& object) {
  namespace O = OptionListItemTools;
  const auto* item = dynamic_cast<const OptionListItem*>(&object);
  if (!item) return std::nullopt;
  // The option row keeps its open interest in the settlement field.
  return SD::cellsOf<OptionListItem>(*item, {{O::getStockNameString, O::getStockNameColor},
                                             {O::getExecuteValueString, O::getExecuteValueColor},
                                             {O::getNewPriceString, O::getNewPriceColor},
                                             {O::getBuyOneString, O::getBuyOneColor},
                                             {O::getSellOneString, O::getSellOneColor},
                                             {O::getVolString, O::getVolColor},
                                             {O::getSettlementString, O::getSettlementColor},
                                             {O::getZFString, O::getZFColor},
                                             {O::getLeftExecuteDayString, O::getLeftExecuteDayColor}});
}

std::optional<StockDataStrategy::Items> StockDataStrategy::fillBKJC2List(const fnd::Object& object) {
  namespace S = YRKStockListItemTools;
  namespace P = YRKPlateItemInfoTools;
  const auto* item = dynamic_cast<const YRKPlateItemInfo*>(&object);
  if (!item) return std::nullopt;
  return SD::cellsOf<YRKPlateItemInfo>(
      *item, {{[](const YRKPlateItemInfo& i) { return S::getStockNameString(i); },
               [](const YRKPlateItemInfo& i) { return S::getStockNameColor(i); }},
              {P::getPlateZFStringWithUnit, P::getPlateZFColor},
              {P::getLeadStockNameString, P::getLeadStockNameColor, SD::leadStockSubTitle, P::getChengFenZFColor}});
}

// ---- titles ----

std::string StockDataStrategy::getTitleNameStr(int32_t listType) {
  SD::gListType = listType;
  const bool ranking = SD::gMenuType == kRankingMenu;
  switch (listType) {
    case 0: return "沪深A股";
    case 1: return "中小板块";
    case 2: return "沪深B股";
    case 3: return "沪深权证";
    case 4: return "上证退市";
    case 5: return "上证风险";
    case 6: return "深证退市";
    case 7: return "深证风险";
    case 11: return "上证Ａ股";
    case 12: return "上证Ｂ股";
    case 13: return "上证债券";
    case 14: return "上证基金";
    case 15: return "ETF基金";
    case 16: return "LOF基金";
    case 17: return "上证重指";
    case 21: return "深证Ａ股";
    case 22: return "深证Ｂ股";
    case 23: return "深证债券";
    case 24: return "深证基金";
    case 25: return "创业板";
    case 26: return "沪深300";
    case 27: return "特定指数";
    case 28: return "两网及退市";
    case 29: return "新三板";
    case 30: return "港股指数";
    case 31: return "国企股";
    case 32: return "红筹股";
    case 33: return "蓝筹股";
    case 34: return "AH股";
    case 35: return "香港主板";
    case 36: return "香港权证";
    case 37: return "香港债券";
    case 38: return "香港信托";
    case 39:
    case 207: return "港股通";
    case 50: return "上证入库";
    case 51: return "上证转债";
    case 52: return "上证回购";
    case 53: return "深证转债";
    case 54: return "深证回购";
    case 101: return ranking ? "沪深指数" : "大盘指数";
    case 102: return "全球指数";
    case 103: return "股指/期货";
    case 104: return "全球外汇";
    case 105: return ranking ? "板块" : "板块监测";
    case 106: return "最新浏览";
    case 107: return "我的自选";
    case 108: return "中证指数";
    case 109: return "人民币中间价";
    case 110: return "国际贵金属";
    case 111: return "深圳H股";
    case 204: return "盈利预期";
    case 208: return "标普500";
    case 209: return "Nasdaq中国";
    case 210: return "Nasdaq100";
    case 211: return "NYSE中国";
    case 20297: return "股指期权";
    case 20298: return "商品期货";
    case 20559: return "上证期权";
    case 60001: return "常用指数";
    case 60002: return "亚太指数";
    case 60003: return "欧美指数";
    case 60004: return "常用商品";
    default: return "名称";
  }
}

// ---- configuration ----

std::vector<std::string> StockDataStrategy::loadToolBarArray(const std::string& listName) {
  std::vector<std::string> names;
  for (const auto& entry : SD::listEntries(listName)) names.push_back(SD::entryName(entry));
  return names;
}

int32_t StockDataStrategy::getIndexFromStockListConfigListname(int32_t listType, const std::string& listName) {
  const auto entries = SD::listEntries(listName);
  for (size_t i = 0; i < entries.size(); ++i)
    if (SD::entryType(entries[i]) == listType) return int32_t(i);
  return 0;
}

int32_t StockDataStrategy::getListTypeByIndexFromStockListConfig(int64_t index, const std::string& listName) {
  const auto entries = SD::listEntries(listName);
  if (index < 0 || size_t(index) >= entries.size()) return 0;
  return int32_t(SD::entryType(entries[size_t(index)]).value_or(0));
}

std::optional<std::vector<fnd::Value>> StockDataStrategy::getMarketDataArrayFromStockListConfig(
    const std::string& listName) {
  // An empty list is no list: a caller builds no tab row of nothing.
  auto entries = SD::listEntries(listName);
  if (entries.empty()) return std::nullopt;
  return entries;
}

std::optional<std::vector<fnd::Value>> StockDataStrategy::getMarketNameArrayFromStockListConfig(
    const std::string& tabName) {
  const fnd::Value root = SD::readConfig();
  if (!root.isDictionary()) return std::nullopt;
  for (const auto& [key, list] : root.entries()) {
    if (!list.isArray()) continue;
    std::vector<fnd::Value> collected;
    bool collecting = false;
    for (const fnd::Value& entry : list.items()) {
      const std::string name = SD::entryName(entry);
      if (!collecting && name == tabName) collecting = true;
      if (collecting && name != "更多") collected.push_back(entry);
    }
    if (collecting) return collected;
  }
  return std::nullopt;
}

int32_t StockDataStrategy::getIndexFromStockListConfigMenuType(int64_t index, int32_t menuType) {
  const char* list = nullptr;
  switch (menuType) {
    case 1001: list = "zdph"; break;
    case 1003:
    case 1005:
    case 1007:
    case 1033: list = "dpzs"; break;
    case 1004: list = "zq"; break;
    case 1008: list = "gghq"; break;
    case 1009: list = "ddejc"; break;
    case 1010: list = "jdtj"; break;
    case 1011: list = "whsc"; break;
    case 1063: list = "qq"; break;
    case 1019: return get5minZDFListTypeByIndex(index);
    case 1028: return getZJLXListTypeByIndex(index);
    default: return 0;
  }
  return getListTypeByIndexFromStockListConfig(index, list);
}

int32_t StockDataStrategy::get5minZDFListTypeByIndex(int64_t index) {
  static constexpr int32_t kTypes[] = {0, 11, 21, 12, 22, 14, 24, 1, 25, 26, 13, 23};
  if (index < 0 || index >= int64_t(std::size(kTypes))) return -1;
  return kTypes[index];
}

int32_t StockDataStrategy::getZJLXListTypeByIndex(int64_t) { return 105; }

int32_t StockDataStrategy::getNFieldByMenuType(int32_t menuType) {
  switch (menuType) {
    case 1003: return 0xE9;
    case 1004:
    case 1005:
    case 1007:
    case 1008:
    case 1011:
    case 1033: return 0x91;
    case 1009: return 0x8881;
    case 1010: return 0x8481;
    case 1019: return 0x80A0;
    case 1028: return 0x9491;
    default: return 0x81FD;
  }
}

int32_t StockDataStrategy::lastMenuType() { return SD::gMenuType; }
int32_t StockDataStrategy::lastListType() { return SD::gListType; }

void StockDataStrategy::setConfigPath(std::string path) {
  std::lock_guard lock(SD::pathMutex());
  SD::overridePath() = std::move(path);
}

std::string StockDataStrategy::configPath() {
  {
    std::lock_guard lock(SD::pathMutex());
    if (!SD::overridePath().empty()) return SD::overridePath();
  }
  return MarketDataUtiles::stockListConfigPath();
}

}  // namespace yrk
