#pragma once
// YRKLTMyLotteryRecords: the four record lists of the my-lottery page (all, won, waiting for the
// draw, chases: the record types 0-3), each grouped by the calendar day of its records' buy date
// (the device's zone), newest day first, reply order kept within a day; each list's page counter
// (from 0; the next request asks for page + 1). take() replaces a list (a reload, a pull-down)
// or appends a page (loading more); a record without a buy date is kept under no day and not
// shown.
//
// The row texts (YRKLTMyLotteryRowText): the buy type's text and amount, and the state text
// (red and on two lines for a win), by the chase, draw, pay and ticket codes.
// Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "YRKLTAccountReplies.h"

namespace yrk {

class YRKLTMyLotteryRecords {
 public:
  static constexpr int kListCount = 4;
  using Record = std::shared_ptr<YRKLTTradeRecordItem>;

  void take(int recordType, const YRKLTInterfaceCommonFunc::List<YRKLTTradeRecordItem>& records, bool replace);
  void clear();
  void clear(int recordType);

  bool isEmpty(int recordType) const;
  size_t sectionCount(int recordType) const;
  size_t rowCount(int recordType, size_t section) const;
  Record record(int recordType, size_t section, size_t row) const;
  // The day of a section as "MM月dd日".
  std::string sectionTitle(int recordType, size_t section) const;
  const std::vector<fnd::Date>& sortedKeys(int recordType) const;
  size_t recordCount(int recordType) const;

  int32_t pageNumber(int recordType) const;
  void setPageNumber(int recordType, int32_t page);
  void resetPages();

 private:
  struct List {
    std::map<double, std::vector<Record>> days;  // day start (seconds) -> records
    std::vector<fnd::Date> sortedKeys;
    size_t count = 0;
    int32_t page = 0;
  };
  static bool valid(int recordType) { return recordType >= 0 && recordType < kListCount; }
  std::array<List, kListCount> lists_;
};

struct YRKLTMyLotteryRowText {
  std::string time, title, type, amount, state;
  bool stateIsWin = false;
  static YRKLTMyLotteryRowText of(const YRKLTTradeRecordItem& record);
};

}  // namespace yrk
