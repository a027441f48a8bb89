/*
 * Decodes product rows in two layouts: a fixed sequence with optional trailing levels, and a push
 * row whose fields depend on a mask. Both read through a row reader, test it for success at the
 * end and give null instead of a partly filled item. The order of the reads is the wire format.
 */
#include "ProductListItem.h"

#include "DLCommonFunc.h"

#include "Foundation/Text.h"

namespace yrk {

std::shared_ptr<ProductListItem> ProductListItem::readProductRow(const fnd::Bytes& data, int32_t& pos,
                                                                 bool isBoHai) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<ProductListItem>();
  item->setType(17);
  item->setCode(in.text());
  // The first two UTF-16 units of the code select the market, so a code like "AB123" converts
  // "AB"; a two-unit code leaves market_ at 0.
  if (fnd::text::utf16Length(item->code()) >= 3)
    item->market_ = DLCommonFunc::converMarket(fnd::text::utf16Substring(item->code(), 0, 2));
  item->setName(in.text());
  item->medain_ = in.byteNum();
  item->unit_ = in.shortNum();
  item->setNewprice(in.intNum());
  item->setLastclose(in.intNum());
  item->volume_ = in.intNum();
  item->highprice_ = in.intNum();
  item->lowprice_ = in.intNum();
  item->openprice_ = in.intNum();
  item->amount_ = in.intNum();
  item->settlement_ = in.intNum();
  item->ysettlement_ = in.intNum();
  item->position_ = in.intNum();
  item->yposition_ = in.intNum();
  if (isBoHai) {
    const int16_t levels = in.shortNum();
    // The count is signed, so zero or a negative value adds no levels. Testing the reader too ends
    // the loop early when a large count exceeds the data.
    for (int16_t i = 0; i < levels && in.ok(); ++i) {
      const int32_t price = in.intNum();
      const int32_t volume = in.intNum();
      if (in.ok()) item->buysellitems_.push_back(YRKBuySellInfoItem::itemWith(price, volume));
    }
  }
  return in.ok() ? item : nullptr;
}

std::shared_ptr<ProductListItem> ProductListItem::readPushRow(const fnd::Bytes& data, int32_t& pos,
                                                              int32_t fieldMask) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<ProductListItem>();
  return fillPushRow(*item, in, static_cast<uint32_t>(fieldMask)) ? item : nullptr;
}

// Fields whose bit is clear keep what the item already held, and levels are appended without
// clearing the list, so pass a fresh item. After false the item may be partly filled.
bool ProductListItem::fillPushRow(ProductListItem& item, detail::MarketRowReader& in, uint32_t mask) {
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  // Keeping the mask lets a user of the item tell an absent field from one sent as 0.
  item.pushProperty_ = static_cast<int32_t>(mask);
  item.setCode(in.text());
  if (has(0)) item.setName(in.text());
  if (has(1)) {
    item.market_ = in.byteNum();
    item.medain_ = in.byteNum();
  }
  if (has(2)) item.unit_ = in.shortNum();
  if (has(3)) item.outstandingCapital_ = in.intNum();
  if (has(4)) item.totalEquity_ = in.intNum();
  if (has(5)) item.setLastclose(in.intNum());
  if (has(6)) {
    item.stopprice_ = in.intNum();
    item.fallprice_ = in.intNum();
  }
  if (has(7)) item.ysettlement_ = in.intNum();
  if (has(8)) item.yposition_ = in.intNum();
  if (has(9)) item.updatetime_ = in.intNum();
  if (has(10)) item.openprice_ = in.intNum();
  if (has(11)) {
    item.highprice_ = in.intNum();
    item.lowprice_ = in.intNum();
  }
  if (has(12)) item.setNewprice(in.intNum());
  if (has(13)) item.avgprice_ = in.intNum();
  if (has(14)) item.volume_ = in.expandInt();
  if (has(15)) item.curvol_ = in.intNum();
  if (has(16)) item.amount_ = in.intNum();
  if (has(17)) item.sell_ = in.intNum();
  if (has(18)) item.position_ = in.intNum();
  if (has(19)) item.settlement_ = in.intNum();
  if (has(20)) {
    // With bits 20, 21 and 22 set, level 1 has prices and volumes and level 2 follows; as bits 23
    // and 24 are clear, level 2 gets volumes of 0 and ends the book, giving four records.
    for (int n = 1; n <= 5 && in.ok(); ++n) {
      const int32_t price1 = in.intNum();
      const int32_t price2 = in.intNum();
      int32_t volume1 = 0;
      int32_t volume2 = 0;
      if (has(19 + 2 * n)) {
        volume1 = in.intNum();
        volume2 = in.intNum();
      }
      // Leaves before appending, so a level cut short adds neither of its records.
      if (!in.ok()) break;
      item.buysellitems_.push_back(YRKBuySellInfoItem::itemWith(price1, volume1));
      item.buysellitems_.push_back(YRKBuySellInfoItem::itemWith(price2, volume2));
      // After level 5 the formula gives bit 30, which belongs to lending, so the limit of 29 keeps
      // it from being taken as a sign of another level.
      if (20 + 2 * n > 29 || !has(20 + 2 * n)) break;
    }
  }
  if (has(30)) item.setLending(in.byteNum());
  if (has(31)) item.infoMine_ = in.intNum() > 0;
  return in.ok();
}

}  // namespace yrk
