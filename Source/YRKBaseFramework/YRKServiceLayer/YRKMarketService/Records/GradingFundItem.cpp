/*
 * Decodes pages of graded-fund rows whose layout depends on the reply number. readPage takes the
 * total and the row count, then calls readRow for each row; both advance the caller's pos, so a
 * row starts where the one before ended. One row cut short drops the whole page.
 */
#include "GradingFundItem.h"

#include <algorithm>

namespace yrk {

std::shared_ptr<GradingFundItem> GradingFundItem::readRow(const fnd::Bytes& data, int32_t& pos, int16_t replyType) {
  if (!isGradingReply(replyType)) return nullptr;
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<GradingFundItem>();
  GradingFundItem& g = *item;
  g.setCode(in.text());
  g.setName(in.text());
  // A-share rows carry no tracking index and base-fund rows no parent code; reading an absent text
  // would shift every later field.
  if (replyType != 2992) g.trackingIndex_ = in.text();
  if (replyType != 2993) g.baseCode_ = in.text();
  g.decimal_ = in.byteNum();
  g.setLastclose(in.intNum());
  g.open_ = in.intNum();
  g.setNewprice(in.intNum());
  g.high_ = in.intNum();
  g.low_ = in.intNum();
  g.amount_ = in.intNum();
  g.volume_ = in.intNum();
  // From here the layouts differ in order as well as in fields: premium_ comes first for 2992 but
  // second for 2991 and 2993.
  switch (replyType) {
    case 2991:  // B shares
      g.priceLever_ = in.intNum();
      g.premium_ = in.intNum();
      g.fieldShare_ = in.intNum();
      g.beginLever_ = in.intNum();
      g.indexChange_ = in.shortNum();
      g.baseNet_ = in.intNum();
      g.lastBaseNet_ = in.intNum();
      g.discount_ = in.intNum();
      g.foldDown_ = in.intNum();
      g.turnover_ = in.intNum();
      g.volumeRatio_ = in.intNum();
      break;
    case 2992:  // A shares
      g.premium_ = in.intNum();
      g.fieldShare_ = in.intNum();
      g.turnover_ = in.intNum();
      g.volumeRatio_ = in.intNum();
      g.impliedIncome_ = in.intNum();
      g.agreedIncome_ = in.intNum();
      break;
    default:  // 2993, base funds
      g.baseNet_ = in.intNum();
      g.premium_ = in.intNum();
      g.indexChange_ = in.shortNum();
      g.turnover_ = in.intNum();
      g.volumeRatio_ = in.intNum();
      g.purchaseFee_ = in.intNum();
      g.redemptionIncome_ = in.intNum();
      break;
  }
  // One check covers the whole row; a partly filled item is dropped.
  return in.ok() ? item : nullptr;
}

std::optional<GradingFundItem::Page> GradingFundItem::readPage(const fnd::Bytes& data, int32_t& pos,
                                                               int16_t replyType) {
  if (!isGradingReply(replyType)) return std::nullopt;
  detail::MarketRowReader in(data, pos);
  Page page;
  page.total = in.shortNum();
  const int count = std::max<int>(0, in.shortNum());  // a count of 0 or below: no rows
  if (!in.ok()) return std::nullopt;
  // reserve takes an unsigned size, so without the clamp above a count of -1 would become a huge
  // request and throw.
  page.rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto row = readRow(data, pos, replyType);
    if (!row) return std::nullopt;
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace yrk
