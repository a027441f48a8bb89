#include "YRKStockPlateItem.h"

namespace yrk {

namespace {

// The quote-list part of a row (same layout as YRKStockListItem::readQuoteListRow), written
// through the setters because the plate row is a subclass record.
void readQuoteFields(YRKStockListItem& item, detail::MarketRowReader& in, bool hasBoard, uint32_t mask) {
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  item.setCode(in.text());
  item.setName(in.text());
  item.setDecimal(in.byteNum());
  item.setType(in.byteNum());
  item.setLastclose(in.intNum());
  item.setOpen(in.intNum());
  item.setNewprice(in.intNum());
  item.setHigh(in.intNum());
  item.setLow(in.intNum());
  item.setAmount(in.intNum());
  if (hasBoard) item.setBoardID(in.shortNum());
  if (has(0)) {
    item.setVolumeUnit(in.shortNum());
    item.setVolume(in.intNum());
  }
  if (has(1)) item.setSellVolume(in.intNum());
  if (has(2)) item.setCurVolume(in.intNum());
  if (has(3)) item.setVolumeRatio(in.shortNum());
  if (has(4)) item.setTurnover(in.shortNum());
  if (has(5)) item.setSpeedUp(in.shortNum());
  if (has(6)) item.setWeibi(in.shortNum());
  if (has(7)) item.setNoteCount(in.byteNum());
  if (has(8)) {
    item.setSyRatio(in.intNum());
    item.setSjRatio(in.intNum());
  }
  if (has(9)) {
    item.setSellOne(in.intNum());
    item.setBuyOne(in.intNum());
  }
  if (has(10)) {
    item.setRiseRate7(in.intNum());
    item.setTurnoverRate7(in.intNum());
    item.setRiseRate30(in.intNum());
    item.setTurnoverRate30(in.intNum());
  }
  if (has(11)) {
    item.setDdx(in.shortNum());
    item.setDdy(in.shortNum());
    item.setDdz(in.intNum());
    item.setDdx60Days(in.intNum());
    item.setDdy60Days(in.intNum());
    item.setDdx10DaysRiseNum(in.byteNum());
    item.setDdx10DaysConitunedNum(in.byteNum());
  }
  if (has(12)) {
    item.setFundIn(in.intNum());
    item.setFundOut(in.intNum());
    item.setFundIn5(in.intNum());
    item.setFundOut5(in.intNum());
    item.setFundAmount5(in.intNum());
    item.setFundIn30(in.intNum());
    item.setFundOut30(in.intNum());
    item.setFundAmount30(in.intNum());
  }
  if (has(13)) {
    item.setYposition(in.intNum());
    item.setYsettlement(in.intNum());
    item.setPosition(in.intNum());
    item.setSettlement(in.intNum());
  }
  if (has(14)) {
    item.setMainBuyOrder(static_cast<uint16_t>(in.shortNum()));
    item.setMainSellOrder(static_cast<uint16_t>(in.shortNum()));
    item.setMainBuyDeal(static_cast<uint16_t>(in.shortNum()));
    item.setMainSellDeal(static_cast<uint16_t>(in.shortNum()));
    item.setMainBuyAmount(in.intNum());
    item.setMainSellAmount(in.intNum());
  }
  if (has(15)) item.setLending(in.byteNum());
}

}  // namespace

bool YRKStockPlateItem::listTypeHasBoard(int16_t listType) {
  return listType == 105 || listType == 113 || listType == 114;
}

std::shared_ptr<YRKStockPlateItem> YRKStockPlateItem::readPlateRow(const fnd::Bytes& data, int32_t& pos,
                                                                   int16_t listType, int32_t fieldMask) {
  detail::MarketRowReader in(data, pos);
  const auto mask = static_cast<uint32_t>(fieldMask);
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  auto item = std::make_shared<YRKStockPlateItem>();
  readQuoteFields(*item, in, listTypeHasBoard(listType), mask);
  if (has(16)) item->touguFlag_ = in.shortNum();
  if (has(17)) item->zqFlag_ = in.shortNum();
  if (has(18)) {
    item->upJ_ = in.shortNum();
    item->downJ_ = in.shortNum();
    item->pingJ_ = in.shortNum();
  }
  if (has(19)) {
    item->ltsz_ = in.intNum();
    item->zsz_ = in.intNum();
  }
  if (has(20)) {
    item->upCode_ = in.text();
    item->upName_ = in.text();
    item->upPoint_ = in.byteNum();
    item->upNewPrice_ = in.intNum();
    item->upZF_ = in.intNum();
  }
  if (has(21)) {
    item->downCode_ = in.text();
    item->downName_ = in.text();
    item->downPoint_ = in.byteNum();
    item->downNewPrice_ = in.intNum();
    item->downZF_ = in.intNum();
  }
  return in.ok() ? item : nullptr;
}

std::optional<YRKStockPlateItem::Page> YRKStockPlateItem::readPage(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  Page page;
  page.listType = in.shortNum();
  page.fieldMask = in.intNum();
  page.total = in.shortNum();
  const auto count = static_cast<uint16_t>(in.shortNum());
  if (!in.ok()) return std::nullopt;
  page.rows.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    auto row = readPlateRow(data, pos, page.listType, page.fieldMask);
    if (!row) return std::nullopt;
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace yrk
