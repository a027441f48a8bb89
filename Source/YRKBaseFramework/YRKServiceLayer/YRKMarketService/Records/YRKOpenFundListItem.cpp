/*
 * Reads one page of the open-fund list: readPage takes the header, then calls readRow repeatedly
 * on the same position, so each row starts where the one before it ended. The fund kind in the
 * header picks the layout for the whole page.
 */
#include "YRKOpenFundListItem.h"

#include <algorithm>

#include "CommonFormatFunc.h"

namespace yrk {

std::shared_ptr<YRKOpenFundListItem> YRKOpenFundListItem::readRow(const fnd::Bytes& data, int32_t& pos,
                                                                   int8_t fundKind, double tick) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKOpenFundListItem>();
  item->updateTick_ = tick;
  item->code_ = in.text();
  item->name_ = in.text();
  item->setDate(in.intNum());
  // A money row has 5 numbers after the date and any other row 9, so a wrong kind would misplace
  // the rows that follow. Fields of the layout not taken keep their initial values.
  if (fundKind == kMoneyFundKind) {
    item->income10000_ = in.intNum();
    item->incomeIncRate7_ = in.intNum();
    item->prevDate_ = in.intNum();
    item->prevIncome10000_ = in.intNum();
    item->prevIncomeIncRate7_ = in.intNum();
  } else {
    item->setValue(in.intNum());
    item->setLastValue(in.intNum());
    item->prevDate_ = in.intNum();
    item->prevValue_ = in.intNum();
    item->prevLastValue_ = in.intNum();
    item->dayIncRate_ = in.intNum();
    item->weekIncRate_ = in.intNum();
    item->monthIncRate_ = in.intNum();
    item->yearIncRate_ = in.intNum();
  }
  return in.ok() ? item : nullptr;
}

std::optional<YRKOpenFundListItem::Page> YRKOpenFundListItem::readPage(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  Page page;
  page.fundKind = in.byteNum();
  page.total = in.shortNum();
  const int count = std::max<int>(0, in.shortNum());  // a count of 0 or below: no rows
  if (!in.ok()) return std::nullopt;
  const double tick = CommonFormatFunc::getCurTick();
  page.rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto row = readRow(data, pos, page.fundKind, tick);
    // One short row discards the whole page, including the rows already read.
    if (!row) return std::nullopt;
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace yrk
