/*
 * Keeps the records of the four lists as maps from day start to rows, with the day keys copied
 * newest first into a vector so that a table's section number can index them. Pages come in
 * through take(), which rebuilds that vector; the getters then go from section to key to day to
 * row. The page counter is just stored here: the caller raises it and asks for the pages. The
 * second half turns one record into the texts of its row and keeps no state.
 */
#include "YRKLTMyLotteryRecords.h"

#include <algorithm>
#include <cstdlib>

#include "CommonFormatFunc.h"
#include "NSDate+Convenience.h"
#include "Foundation/DateFormatter.h"
#include "YRKLTValueCounterArray.h"

namespace yrk {

// Replacing empties the days and the count but leaves the page counter, which the caller sets. A
// null list with replace therefore ends as an empty list. Records are not compared, so a page
// appended twice shows twice.
void YRKLTMyLotteryRecords::take(int recordType, const YRKLTInterfaceCommonFunc::List<YRKLTTradeRecordItem>& records,
                                 bool replace) {
  if (!valid(recordType)) return;
  List& list = lists_[static_cast<size_t>(recordType)];
  if (replace) {
    list.days.clear();
    list.count = 0;
  }
  if (records) {
    for (const auto& r : *records) {
      // A skipped record is not counted either, so count equals the rows the sections hold.
      if (!r || !r->buyDate) continue;
      // Two buys at 09:10 and 21:40 of one day get the same start of day and so share a section.
      const double day = NSDate_Convenience::dateStartOfDay(*r->buyDate).timeIntervalSince1970();
      list.days[day].push_back(r);
      ++list.count;
    }
  }
  // Rebuilt in full because an appended page can add new days; the map runs oldest first, so the
  // reverse walk gives section 0 the newest day.
  list.sortedKeys.clear();
  for (auto it = list.days.rbegin(); it != list.days.rend(); ++it)
    list.sortedKeys.push_back(fnd::Date(it->first));
}

void YRKLTMyLotteryRecords::clear() {
  for (int i = 0; i < kListCount; ++i) clear(i);
}

// Assigning a new List also puts the page counter back to 0, unlike a replacing take().
void YRKLTMyLotteryRecords::clear(int recordType) {
  if (!valid(recordType)) return;
  lists_[static_cast<size_t>(recordType)] = List{};
}

bool YRKLTMyLotteryRecords::isEmpty(int recordType) const { return recordCount(recordType) == 0; }

size_t YRKLTMyLotteryRecords::recordCount(int recordType) const {
  return valid(recordType) ? lists_[static_cast<size_t>(recordType)].count : 0;
}

size_t YRKLTMyLotteryRecords::sectionCount(int recordType) const {
  return valid(recordType) ? lists_[static_cast<size_t>(recordType)].sortedKeys.size() : 0;
}

// A bad type has no sections, so one test covers type and section. The lookup is by exact double,
// so sortedKeys must stay made from the map's own keys.
size_t YRKLTMyLotteryRecords::rowCount(int recordType, size_t section) const {
  if (section >= sectionCount(recordType)) return 0;
  const List& list = lists_[static_cast<size_t>(recordType)];
  auto it = list.days.find(list.sortedKeys[section].timeIntervalSince1970());
  return it == list.days.end() ? 0 : it->second.size();
}

// rowCount is 0 for a bad type or section, so this one test guards the indexing and at() below.
YRKLTMyLotteryRecords::Record YRKLTMyLotteryRecords::record(int recordType, size_t section, size_t row) const {
  if (row >= rowCount(recordType, section)) return nullptr;
  const List& list = lists_[static_cast<size_t>(recordType)];
  return list.days.at(list.sortedKeys[section].timeIntervalSince1970())[row];
}

std::string YRKLTMyLotteryRecords::sectionTitle(int recordType, size_t section) const {
  if (section >= sectionCount(recordType)) return "";
  return NSDateFormatter_Util::dateFormatterWithFormat("MM月dd日")
      .string(lists_[static_cast<size_t>(recordType)].sortedKeys[section]);
}

const std::vector<fnd::Date>& YRKLTMyLotteryRecords::sortedKeys(int recordType) const {
  static const std::vector<fnd::Date> none;
  return valid(recordType) ? lists_[static_cast<size_t>(recordType)].sortedKeys : none;
}

int32_t YRKLTMyLotteryRecords::pageNumber(int recordType) const {
  return valid(recordType) ? lists_[static_cast<size_t>(recordType)].page : 0;
}

void YRKLTMyLotteryRecords::setPageNumber(int recordType, int32_t page) {
  if (valid(recordType)) lists_[static_cast<size_t>(recordType)].page = page;
}

void YRKLTMyLotteryRecords::resetPages() {
  for (auto& list : lists_) list.page = 0;
}

YRKLTMyLotteryRowText YRKLTMyLotteryRowText::of(const YRKLTTradeRecordItem& r) {
  YRKLTMyLotteryRowText out;
  out.time = r.buyDate ? NSDateFormatter_Util::dateFormatterWithFormat("HH:mm").string(*r.buyDate) : "00:00";
  out.title = YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(std::atoll(r.gameTypeId.c_str()));
  bool chase = false;
  std::optional<double> amount;
  switch (r.buyType) {
    case 1:
      out.type = "自购";
      amount = r.projectAmount;
      break;
    case 2:
    case 3:
      out.type = "合买";
      amount = r.buyedAmount;
      break;
    case 14:
      out.type = "追号自购";
      amount = r.followCode == 7 ? r.actualAmount : r.buyedAmount;
      chase = true;
      break;
    case 24:
      out.type = "追号合买";
      amount = r.buyedAmount;
      chase = true;
      break;
    default: break;
  }
  out.amount = amount ? CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(*amount), false) + "元" : "0元";
  out.state = "---";
  // atof gives 0 for an empty or unreadable amount, which then counts as no win. The win text
  // keeps the string as it came, so "12.50" reads "中奖", a line break and "12.50元".
  const double won = std::atof(r.winedAmount.c_str());
  const std::string winText = "中奖\n" + r.winedAmount + "元";
  // Chases are settled by followCode and the won amount, and leave before the draw and ticket
  // codes are looked at. Without a win, 7 reads "未中奖" and 6 reads "0.00元".
  if (chase) {
    if ((r.followCode == 6 || r.followCode == 7) && won > 0) {
      out.state = winText;
      out.stateIsWin = true;
    } else if (r.followCode == 7) {
      out.state = "未中奖";
    } else {
      out.state = "0.00元";
    }
    return out;
  }
  // Of the drawn records with a won amount, just those with pCode 2 show the win; the other known
  // codes show their pay state. An unknown code or a negative amount leaves "---".
  if (r.isDrawed != 0) {
    if (won > 0) {
      switch (r.pCode) {
        case 2: out.state = winText; out.stateIsWin = true; break;
        case 1: out.state = "未满员"; break;
        case 3: out.state = "已撤单"; break;
        case 4: out.state = "已流标"; break;
        case 5: out.state = "未付款"; break;
        default: break;
      }
    } else if (won == 0) {
      switch (r.pCode) {
        case 2: out.state = "未中奖"; break;
        case 1: out.state = "未满员"; break;
        case 3: out.state = "撤单"; break;
        case 4: out.state = "流标"; break;
        case 5: out.state = "未付款"; break;
        default: break;
      }
    }
    return out;
  }
  // tCode 1 and 3 give their own text just for pCode 2: tCode 3 reads "待开奖" with pCode 2 but "流标"
  // with 4. No value leaves "---".
  auto byPay = [&](const char* paid) -> std::optional<std::string> {
    switch (r.pCode) {
      case 1: return "未满员";
      case 2: return paid;
      case 3: return "撤单";
      case 4: return "流标";
      case 5: return "未付款";
      default: return std::nullopt;
    }
  };
  std::optional<std::string> state;
  switch (r.tCode) {
    case 1: state = byPay("付款成功"); break;
    case 2: state = "付款成功"; break;
    case 3: state = byPay("待开奖"); break;
    case 4: state = "出票失败"; break;
    default: break;
  }
  if (state) out.state = *state;
  return out;
}

}  // namespace yrk
