#pragma once
// The fund list item of one row of the simulated exchange's open fund list, as the fund list page
// hands it to the fund pages. Header only, for test programs.

#include <memory>

#include "SimExchangeFunds.h"
#include "YRKOpenFundListItem.h"

namespace yrk::test {

inline std::shared_ptr<YRKOpenFundListItem> fundItem(const quillon::peers::SimFundListRow& row) {
  auto item = std::make_shared<YRKOpenFundListItem>();
  item->setCode(row.code);
  item->setName(row.name);
  item->setDate(row.date);
  item->setValue(row.value);
  item->setLastValue(row.total);
  item->setPrevDate(row.prevDate);
  item->setPrevValue(row.prevValue);
  item->setPrevLastValue(row.prevTotal);
  item->setIncome10000(row.income10000);
  item->setIncomeIncRate7(row.yield7);
  item->setPrevIncome10000(row.prevIncome10000);
  item->setPrevIncomeIncRate7(row.prevYield7);
  return item;
}

}  // namespace yrk::test
