/*
 * Turns login-reply records, server configuration and archived table headers into the text, rows
 * and dates that trade pages show. Nothing is cached between calls: account and configuration
 * helpers read the trade connection again each time, so a result reflects the lists as they are at
 * that moment. Name lookups go through one function over constant tables that are built on first
 * use. Account helpers share one filtered list, so row numbers from one of them fit the lists from
 * the others as long as the connection's data has not been replaced in between.
 */
#include "WTDataHelper.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "DLCoreDataCommon.h"
#include "DLDataManagement.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Text.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_data_helper_detail {

using Table = std::map<std::string, std::string, std::less<>>;

// Three outcomes: no code gives nothing, a known code gives its name, and an unknown code is
// returned as its own text. A page can thus still show something for a code that a table lacks.
std::optional<std::string> lookUp(const Table& table, const std::optional<std::string>& code) {
  if (!code) return std::nullopt;
  auto it = table.find(*code);
  return it == table.end() ? *code : it->second;
}

const Table& shortAccountNames() {
  static const Table t = {{"0", "资金账户"}, {"1", "客户号"},   {"2", "深A"},      {"3", "沪A"},  {"4", "深B"},
                          {"5", "沪B"},      {"6", "深圳国债"}, {"7", "上海国债"}, {"8", "深圳创业"}, {"9", "特A"},
                          {"10", "特B"},     {"17", "港股通"},  {"50", "其他类别账号"}};
  return t;
}

// Has fewer entries than the short table: 6, 7, 8, 17 and 50 are missing, so getAccountName
// returns "6" for "6" where getTradeTypeName returns a name.
const Table& longAccountNames() {
  static const Table t = {{"0", "资金账户"}, {"1", "客户号"},   {"2", "深圳A股"},     {"3", "上海A股"},
                          {"4", "深圳B股"},  {"5", "上海B股"}, {"9", "A股特别转让"}, {"10", "B股特别转让"}};
  return t;
}

const Table& entrustTypes() {
  // Built once from two position-based lists. The order of the names is therefore their code:
  // inserting or removing one shifts every later name in that list, and the loop bounds must
  // change with it.
  static const Table t = [] {
    const char* names[] = {"买入", "卖出", "转托管", "配股", "撤买", "认购", "撤卖", "转股", "红利", "手续费",
                           "申购", "赎回", "行权", "行权撤单"};
    const char* later[] = {"撤单",     "未知类别", "配股缴款", "转债转股", "转债回售", "新股申购", "新股缴款",
                           "融资",     "认购",     "认估",     "指定交易", "解除指定", "预受要约", "解除预受",
                           "回购解除", "回购指定", "配债",     "配售缴款", "配售放弃", "对方买入", "本方买入",
                           "即时买入", "五档买入", "融券",     "配号",     "配售",     "送股",     "兑付",
                           "托管转入", "托管转出", "调账转入", "调账转出", "成本调整", "费用返还"};
    Table table;
    // 14 names for codes 0 to 13. Codes 14 to 17 have no entry and come back unchanged from the
    // lookup.
    for (int i = 0; i <= 13; ++i) table.emplace(std::to_string(i), names[i]);
    // 34 names for codes 18 to 51, shifted down by 18: code 26 reads later[8], "认购", a name that
    // code 5 carries as well.
    for (int i = 18; i <= 51; ++i) table.emplace(std::to_string(i), later[i - 18]);
    return table;
  }();
  return t;
}

}  // namespace wt_data_helper_detail

using namespace wt_data_helper_detail;

YRKTradeDataManagement& WTDataHelper::tradeDataManagement() {
  return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
}

// ---- shareholder accounts ----

WTDataHelper::Shareholders WTDataHelper::shareholders() {
  // Entries that are not ShareholderInfo records are skipped, so an index counts the records kept
  // here and may differ from the position in the connection's raw array.
  Shareholders out;
  for (const fnd::Value& v : tradeDataManagement().shareholderAccountData().items())
    if (auto s = v.objectAs<ShareholderInfo>()) out.push_back(std::move(s));
  return out;
}

std::vector<std::string> WTDataHelper::getShareHolderAccountList() {
  std::vector<std::string> out;
  // Types without a short name show their code: type "99" with account "X1" gives "99 X1".
  for (const auto& s : shareholders())
    out.push_back(getTradeTypeName(s->accountType).value_or("") + " " + s->shareholderAccount);
  return out;
}

std::vector<std::string> WTDataHelper::getShareHolderAccountTypeList() {
  std::vector<std::string> out;
  for (const auto& s : shareholders()) out.push_back(s->accountType);
  return out;
}

std::vector<std::string> WTDataHelper::getShareHolderAccount() {
  std::vector<std::string> out;
  for (const auto& s : shareholders()) out.push_back(s->shareholderAccount);
  return out;
}

std::shared_ptr<ShareholderInfo> WTDataHelper::getShareholderByIndex(int32_t index) {
  const Shareholders list = shareholders();
  // The sign is tested before the cast, because a negative index would become a huge unsigned
  // value.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}

// One pass that stops at the first master account and remembers the first plain match on the way.
// With types 3, 2, 3 and the flag "1" on the last, type "3" notes row 0 and then returns 2;
// without that flag it returns 0.
int32_t WTDataHelper::getMatchedRowByAccountType(const std::string& accountType) {
  const Shareholders list = shareholders();
  int32_t first = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->accountType != accountType) continue;
    if (list[i]->masterSlaveFlag == "1") return static_cast<int32_t>(i);
    if (first < 0) first = static_cast<int32_t>(i);
  }
  return first;
}

// ---- table headers ----

std::optional<std::vector<std::shared_ptr<TableHeaderInfo>>> WTDataHelper::getTradeTableHeader(
    const std::string& requestType) {
  if (requestType.empty()) return std::nullopt;
  const fnd::Value stored = DLCoreDataCommon::sharedDLCoreDataCommon().queryEntityData(
      kTradeTableHeaderEntity, std::make_pair(std::string("requestType"), requestType));
  if (stored.count() == 0) return std::nullopt;
  // Only the first stored row is used. Its header data is an archive that must be unpacked before
  // the columns can be read; an archive without column records gives an empty list, not an absent
  // one.
  const fnd::Value columns = fnd::unarchiveValue(stored.at(0)["headerData"].bytes());
  std::vector<std::shared_ptr<TableHeaderInfo>> out;
  for (const fnd::Value& v : columns.items())
    if (auto column = v.objectAs<TableHeaderInfo>()) out.push_back(std::move(column));
  return out;
}

// ---- code names ----

std::optional<std::string> WTDataHelper::getTradeTypeName(const std::optional<std::string>& code) {
  return lookUp(shortAccountNames(), code);
}

std::optional<std::string> WTDataHelper::getAccountName(const std::optional<std::string>& code) {
  return lookUp(longAccountNames(), code);
}

std::optional<std::string> WTDataHelper::getEntrustType(const std::optional<std::string>& code) {
  return lookUp(entrustTypes(), code);
}

std::optional<std::string> WTDataHelper::getWithdrawalType(const std::optional<std::string>& code) {
  static const Table t = {{"0", "不可撤"}, {"1", "可撤"}};
  return lookUp(t, code);
}

std::optional<std::string> WTDataHelper::getTransferName(const std::optional<std::string>& code) {
  static const Table t = {{"0", "资金转入"}, {"1", "资金转出"}, {"2", "金额查询"}};
  return lookUp(t, code);
}

std::optional<std::string> WTDataHelper::getFundStatus(const std::optional<std::string>& code) {
  static const Table t = {{"00", "不可申购"}, {"01", "可认购"}, {"10", "可申购"}, {"11", "可申认购"}};
  return lookUp(t, code);
}

std::optional<std::string> WTDataHelper::getCurrencyName(const std::optional<std::string>& code) {
  static const Table t = {{"0", "人民币"}, {"1", "美元"}, {"2", "港币"}};
  return lookUp(t, code);
}

// Works in the opposite direction to the other tables, from display name to code, so an unknown
// login name comes back as the name itself.
std::optional<std::string> WTDataHelper::getJZYLoginType(const std::optional<std::string>& name) {
  static const Table t = {{"客户代码", "1"}, {"资金账户", "2"}, {"深A股东", "3"},
                          {"深B股东", "4"},  {"沪A股东", "5"},  {"沪B股东", "6"}};
  return lookUp(t, name);
}

// ---- formats and dates ----

std::string WTDataHelper::formatNumberWithDigit(double value, int32_t digits) {
  // A negative precision would make printf fall back to six decimals, so it is refused first.
  if (digits < 0) return "";
  // Large enough for the longest result: a double has at most 309 digits before the point, and
  // with a sign, the point, 64 decimals and the terminator that makes 376 bytes.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(std::min(digits, 64)), value);
  return buffer;
}

// Unlike getDateSinceToday, falls back to the device's clock even when the eight characters are no
// date, so the caller gets a date in every case.
fnd::Date WTDataHelper::getCurrentDate() {
  const std::string day = getServerConfigData("1215");
  if (day.size() >= 8)
    if (auto date = fnd::DateFormatter::parse(day.substr(0, 8), "yyyyMMdd")) return *date;
  return fnd::Date::now();
}

std::string WTDataHelper::getDateSinceToday(int32_t days) {
  const std::string day = getServerConfigData("1215");
  fnd::Date base = fnd::Date::now();
  if (day.size() >= 8) {
    auto date = fnd::DateFormatter::parse(day.substr(0, 8), "yyyyMMdd");
    if (!date) return "";
    base = *date;
  }
  // Dates count in seconds, so days are scaled by 86400: with "20160627" and -7, the base moves
  // back 604800 seconds and the text is "2016-06-20".
  return fnd::DateFormatter::format(base + days * 86400.0, "yyyy-MM-dd");
}

std::string WTDataHelper::recordText(const fnd::Value& value) {
  if (value.isString()) return value.str();
  if (value.isNumber()) return value.stringValue();
  if (value.isArray()) {
    std::string out;
    // Recursion flattens nested arrays into one comma-separated text: [1, [2, "a"]] becomes
    // "1,2,a".
    for (size_t i = 0; i < value.count(); ++i) out += (i ? "," : "") + recordText(value.at(i));
    return out;
  }
  return "";
}

// Gives one text per record, "" where the tag is missing, so the result stays aligned with the
// rows. An empty tag gives an empty list instead.
std::vector<std::string> WTDataHelper::getItemsWithKeyOfArray(const std::string& tag, const fnd::Value& records) {
  std::vector<std::string> out;
  if (tag.empty()) return out;
  for (const fnd::Value& record : records.items()) out.push_back(recordText(record[tag]));
  return out;
}

std::string WTDataHelper::getServerConfigData(const std::string& tag) {
  if (tag.empty()) return "";
  return recordText(tradeDataManagement().serverConfigData()[tag]);
}

std::string WTDataHelper::getSecurityId(const std::string& brokerName) {
  // Parentheses take precedence over a bracket. Searching by byte works in UTF-8 text, since an
  // ASCII sign never occurs inside a longer character. For "某证券(1234)" the signs are at bytes 9
  // and 14, which leaves 14 - 9 - 1 = 4 bytes.
  if (auto open = brokerName.find('('); open != std::string::npos) {
    const auto close = brokerName.find(')', open + 1);
    return brokerName.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  if (auto bracket = brokerName.find('['); bracket != std::string::npos) return brokerName.substr(0, bracket);
  return brokerName;
}

std::string WTDataHelper::initTimeFormat(const std::optional<std::string>& time) {
  if (!time) return "";
  // Lengths count characters, so a text of other characters is never cut inside one.
  const std::string& t = *time;
  const size_t length = fnd::text::utf16Length(t);
  const auto part = [&t](size_t from, size_t count) { return fnd::text::utf16Substring(t, from, count); };
  // Five digits mean an hour without its leading zero: "93005" splits into 9, 30 and 05. Text of
  // other lengths passes through unchanged.
  if (length == 5) return part(0, 1) + ":" + part(1, 2) + ":" + part(3, 2);
  if (length == 6) return part(0, 2) + ":" + part(2, 2) + ":" + part(4, 2);
  return t;
}

bool WTDataHelper::getIsSHShares(const std::string& code) {
  if (fnd::text::utf16Length(code) != 6) return false;
  // Cutting by bytes is enough here: the prefixes are ASCII, so a code that starts with wider
  // characters simply fails the comparison.
  const std::string head = code.substr(0, 3);
  return head == "730" || head == "780" || head == "732";
}

}  // namespace yrk
