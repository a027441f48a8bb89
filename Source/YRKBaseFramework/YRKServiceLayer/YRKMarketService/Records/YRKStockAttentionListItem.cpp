/*
 * Decodes rows and pages of two attention-list replies; another reply type is turned away before a
 * byte is consumed. The page reader takes three 16-bit numbers and then lets readRow go on from
 * the same cursor.
 */
#include "YRKStockAttentionListItem.h"

namespace yrk {

std::shared_ptr<YRKStockAttentionListItem> YRKStockAttentionListItem::readRow(const fnd::Bytes& data, int32_t& pos,
                                                                             int16_t replyType) {
  if (replyType != 2959 && replyType != 2982) return nullptr;
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKStockAttentionListItem>();
  item->code_ = in.text();
  item->name_ = in.text();
  item->attention_ = in.intNum();
  item->zfVal_ = in.byteNum();
  // These five bytes exist in 2982 rows only; reading them in a 2959 row would eat the start of
  // the next one.
  if (replyType == 2982) {
    item->bit_ = in.byteNum();
    item->price_ = in.intNum();
  }
  return in.ok() ? item : nullptr;
}

std::optional<YRKStockAttentionListItem::Page> YRKStockAttentionListItem::readPage(const fnd::Bytes& data,
                                                                                 int32_t& pos, int16_t replyType) {
  if (replyType != 2959 && replyType != 2982) return std::nullopt;
  detail::MarketRowReader in(data, pos);
  Page page;
  page.total = in.shortNum();
  page.position = in.shortNum();
  // Taken as unsigned, so a short of -1 means 65535 rows.
  const auto count = static_cast<uint16_t>(in.shortNum());
  page.rows.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    auto row = readRow(data, pos, replyType);
    if (!row) break;
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace yrk
