/*
 * Fills quote rows from two list replies and keeps a small part of their fields in a keyed
 * archive. Both row readers create an item, run a MarketRowReader over the caller's cursor and
 * hand the item out only when no read failed, so the next row can start where the cursor stopped.
 * Fields of the base class go through its setters, and setting the code derives the market number
 * as well. In the archive the stock model's keys come first and this class adds its own.
 */
#include "YRKStockListItem.h"

namespace yrk {

void YRKStockListItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  YRKStockModel::encodeWithCoder(coder);
  coder.encode("decimal", fnd::Value(static_cast<int>(decimal_)));
  coder.encode("open", fnd::Value(open_));
  coder.encode("amount", fnd::Value(amount_));
  coder.encode("volume", fnd::Value(volume_));
}

void YRKStockListItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  YRKStockModel::initWithCoder(coder);
  decimal_ = static_cast<int8_t>(coder.decodeInt("decimal"));
  open_ = static_cast<int32_t>(coder.decodeInt("open"));
  amount_ = static_cast<int32_t>(coder.decodeInt("amount"));
  volume_ = static_cast<int32_t>(coder.decodeInt("volume"));
  setLending(static_cast<int8_t>(coder.decodeInt("lending")));
}

std::shared_ptr<YRKStockListItem> YRKStockListItem::readQuoteListRow(const fnd::Bytes& data, int32_t& pos,
                                                                     int16_t listType, int16_t fieldMask) {
  detail::MarketRowReader in(data, pos);
  // Bit 15 makes the int16_t mask negative (0x8000 is -32768); the unsigned copy keeps it a plain
  // set of bits 0 to 15.
  const auto mask = static_cast<uint16_t>(fieldMask);
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };

  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(in.text());
  item->setName(in.text());
  item->decimal_ = in.byteNum();
  item->setType(in.byteNum());
  item->setLastclose(in.intNum());
  item->open_ = in.intNum();
  item->setNewprice(in.intNum());
  item->high_ = in.intNum();
  item->low_ = in.intNum();
  item->amount_ = in.intNum();
  // The board id sits between the amount and the first optional group, so taking it for another
  // list type would shift the fields after it by two bytes.
  if (listType == 105) item->boardID_ = in.shortNum();
  // Groups follow in rising bit order and an absent one takes no space: mask 0x0009 means unit (2
  // bytes), volume (4) and volume ratio (2), 8 bytes in total. These blocks must keep that order.
  if (has(0)) {
    item->volumeUnit_ = in.shortNum();
    item->volume_ = in.intNum();
  }
  if (has(1)) item->sellVolume_ = in.intNum();
  if (has(2)) item->curVolume_ = in.intNum();
  if (has(3)) item->volumeRatio_ = in.shortNum();
  if (has(4)) item->turnover_ = in.shortNum();
  if (has(5)) item->speedUp_ = in.shortNum();
  if (has(6)) item->weibi_ = in.shortNum();
  if (has(7)) item->noteCount_ = in.byteNum();
  if (has(8)) {
    item->syRatio_ = in.intNum();
    item->sjRatio_ = in.intNum();
  }
  if (has(9)) {
    item->sellOne_ = in.intNum();
    item->buyOne_ = in.intNum();
  }
  if (has(10)) {
    item->riseRate7_ = in.intNum();
    item->turnoverRate7_ = in.intNum();
    item->riseRate30_ = in.intNum();
    item->turnoverRate30_ = in.intNum();
  }
  if (has(11)) {
    item->ddx_ = in.shortNum();
    item->ddy_ = in.shortNum();
    item->ddz_ = in.intNum();
    item->ddx60Days_ = in.intNum();
    item->ddy60Days_ = in.intNum();
    item->ddx10DaysRiseNum_ = in.byteNum();
    item->ddx10DaysConitunedNum_ = in.byteNum();
  }
  if (has(12)) {
    item->fundIn_ = in.intNum();
    item->fundOut_ = in.intNum();
    item->fundIn5_ = in.intNum();
    item->fundOut5_ = in.intNum();
    item->fundAmount5_ = in.intNum();
    item->fundIn30_ = in.intNum();
    item->fundOut30_ = in.intNum();
    item->fundAmount30_ = in.intNum();
  }
  if (has(13)) {
    item->yposition_ = in.intNum();
    item->ysettlement_ = in.intNum();
    item->position_ = in.intNum();
    item->settlement_ = in.intNum();
  }
  if (has(14)) {
    // Kept unsigned, so a short of -1 is stored as 65535.
    item->mainBuyOrder_ = static_cast<uint16_t>(in.shortNum());
    item->mainSellOrder_ = static_cast<uint16_t>(in.shortNum());
    item->mainBuyDeal_ = static_cast<uint16_t>(in.shortNum());
    item->mainSellDeal_ = static_cast<uint16_t>(in.shortNum());
    item->mainBuyAmount_ = in.intNum();
    item->mainSellAmount_ = in.intNum();
  }
  if (has(15)) item->setLending(in.byteNum());
  return in.ok() ? item : nullptr;
}

std::shared_ptr<YRKStockListItem> YRKStockListItem::readIndexListRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(in.text());
  item->decimal_ = in.byteNum();
  // New price comes before last close here, the reverse of a quote-list row.
  item->setNewprice(in.intNum());
  item->setLastclose(in.intNum());
  item->amount_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
