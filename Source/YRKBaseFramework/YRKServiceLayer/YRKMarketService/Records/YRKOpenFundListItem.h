#pragma once
// YRKOpenFundListItem: one row of the open-fund list (reply 2331). A money fund (fund kind 5)
// carries its income per ten thousand units and 7-day annualised yield, now and for the previous
// date; any other fund its net values and its day, week, month and year growth. Net values,
// incomes and yields are held in ten-thousandths. updateTick is the clock tick (seconds since
// 2001-01-01) at which the list was parsed.

#include "YRKOpenFundTrendItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

class YRKOpenFundListItem : public YRKOpenFundTrendItem {
  FND_CLASS(YRKOpenFundListItem)

  YRK_RECORD_PROPERTY(double, updateTick, setUpdateTick)
  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int32_t, prevDate, setPrevDate)
  YRK_RECORD_PROPERTY(int32_t, prevValue, setPrevValue)
  YRK_RECORD_PROPERTY(int32_t, prevLastValue, setPrevLastValue)
  YRK_RECORD_PROPERTY(int32_t, dayIncRate, setDayIncRate)
  YRK_RECORD_PROPERTY(int32_t, weekIncRate, setWeekIncRate)
  YRK_RECORD_PROPERTY(int32_t, monthIncRate, setMonthIncRate)
  YRK_RECORD_PROPERTY(int32_t, yearIncRate, setYearIncRate)
  YRK_RECORD_PROPERTY(int32_t, income10000, setIncome10000)
  YRK_RECORD_PROPERTY(int32_t, incomeIncRate7, setIncomeIncRate7)
  YRK_RECORD_PROPERTY(int32_t, prevIncome10000, setPrevIncome10000)
  YRK_RECORD_PROPERTY(int32_t, prevIncomeIncRate7, setPrevIncomeIncRate7)

 public:
  static constexpr int8_t kMoneyFundKind = 5;

  using List = std::vector<std::shared_ptr<YRKOpenFundListItem>>;
  struct Page {
    int8_t fundKind = 0;
    int16_t total = 0;
    List rows;
  };

  // One row: code, name, date, then for fund kind 5 income10000, incomeIncRate7, prevDate,
  // prevIncome10000, prevIncomeIncRate7, for any other kind value, lastValue, prevDate,
  // prevValue, prevLastValue and the four growth rates (32-bit each). updateTick is set to
  // `tick`. Null when the data ends inside the row.
  static std::shared_ptr<YRKOpenFundListItem> readRow(const fnd::Bytes& data, int32_t& pos, int8_t fundKind,
                                                      double tick);
  // The reply body: fund kind (8-bit), total (16-bit), row count (16-bit) and the rows, every row
  // stamped with the one tick CommonFormatFunc::getCurTick gives at the start. None when the data
  // ends early.
  static std::optional<Page> readPage(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
