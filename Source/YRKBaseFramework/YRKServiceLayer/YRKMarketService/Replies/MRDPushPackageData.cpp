/*
 * Decodes the bodies of market pushes into reply objects and registers the classes that hold them.
 * Each parser returns 0 before assigning anything when hasHeader refuses the packet; otherwise it
 * reads the fields in wire order from headerLen on and returns 1. Values are gathered in locals
 * and moved into members once the reads are done, so the order of reads is the wire format and
 * must not change. A body that ends early still counts as taken; how much of it is kept differs
 * between the row lists and the single records.
 */
#include "MRDPushPackageData.h"

#include "CMLogMessage.h"
#include "Foundation/Json.h"
#include "MRDSimplyResult.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2978::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  int32_t mask = 0;
  int16_t count = 0;
  {
    // The reader is confined to this block, so that from here on only readPushRow works with pos.
    // The three fields take 4 + 2 + 2 bytes: after a 9-byte header the rows begin at offset 17.
    detail::MarketRowReader in(data, pos);
    mask = in.intNum();
    in.shortNum();
    count = in.shortNum();
  }
  fnd::Value rows = fnd::Value::array();
  // A zero or negative count skips the loop, and the result is then an empty array rather than no
  // array.
  for (int32_t i = 0; i < count; ++i) {
    auto row = ProductListItem::readPushRow(data, pos, mask);
    // A missing row ends the list but not the parse: if 5 rows are announced and the fourth cannot
    // be read, three are kept and the result is still 1.
    if (!row) break;
    rows.append(fnd::Value(row));
  }
  fieldMask_ = mask;
  resultData_ = std::move(rows);
  return 1;
}

uint32_t MRDPackageData2979::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  std::string code = in.text();
  const int8_t kind = in.byteNum();
  // Filled in wire order; the setters below pick the figures by index, so both must change
  // together.
  int32_t quote[9];
  for (int32_t& v : quote) v = in.intNum();
  const int16_t ratio = in.shortNum();
  // These three are on the wire only when kind is 1. The zeros stand in otherwise, so the setters
  // below also clear figures left by an earlier parse.
  int32_t futures[3] = {0, 0, 0};
  if (kind == 1)
    for (int32_t& v : futures) v = in.intNum();
  const int16_t count = in.shortNum();
  YRKBuySellInfoList sells;
  YRKBuySellInfoList buys;
  const int32_t announced = std::max<int32_t>(count, 0);
  // The announced count decides the split and kMaxLevels how many are read: of 30 announced
  // levels, 15 are asks and the next 5, up to the limit of 20, are bids. The return value is not
  // used, so a book cut short still leaves a taken push.
  YRKBuySellInfoItem::readBookLevels(in, announced, kMaxLevels, sells, buys);

  setCode(std::move(code));
  setNewprice(quote[0]);
  setOpenprice(quote[1]);
  setHighprice(quote[2]);
  setLowprice(quote[3]);
  setVolume(quote[4]);
  setAmount(quote[5]);
  setSellVolume(quote[6]);
  setCurrentVol(quote[7]);
  setAveprice(quote[8]);
  setVoluemratio(ratio);
  setSettlement(futures[0]);
  setPosition(futures[1]);
  setIncposition(futures[2]);
  setSellData(std::move(sells));
  setBuyData(std::move(buys));
  return 1;
}

uint32_t MRDPackageData2980::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t classId = in.shortNum();
  const int8_t kind = in.byteNum();
  // One level count serves all rows of the packet. The byte is signed, so a negative value is
  // taken as no levels.
  const int32_t levels = std::max<int32_t>(in.byteNum(), 0);
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int32_t r = 0; r < count; ++r) {
    auto item = std::make_shared<PushListItem>();
    item->setIndex(in.shortNum());
    item->setNewprice(in.intNum());
    item->setOpenprice(in.intNum());
    item->setHighprice(in.intNum());
    item->setLowprice(in.intNum());
    item->setVolume(in.intNum());
    item->setAmount(in.intNum());
    item->setSellVolume(in.intNum());
    item->setCurrentVol(in.intNum());
    item->setAveprice(in.intNum());
    item->setVoluemratio(in.shortNum());
    if (kind == 1) {
      item->setSettlement(in.intNum());
      item->setPosition(in.intNum());
      item->setIncposition(in.intNum());
    }
    // A row the body cuts short, in its fields or its levels, ends the list.
    if (!in.ok() || !YRKBuySellInfoItem::readBookLevels(in, levels, levels, item->mutableSellData(),
                                                        item->mutableBuyData()))
      break;
    rows.append(fnd::Value(item));
  }
  setClassId(classId);
  resultData_ = std::move(rows);
  return 1;
}

uint32_t MRDPackageData2988::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t type = in.shortNum();
  const int32_t crc = in.intNum();
  std::string url = in.text();
  type_ = type;
  crc_ = crc;
  url_ = std::move(url);
  return 1;
}

void MRDPackageData2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // Both integers are widened to 64 bits for storage and narrowed again in initWithCoder; the key
  // names must stay the same in both methods.
  coder.encode("type", fnd::Value(static_cast<int64_t>(type_)));
  coder.encode("crc", fnd::Value(static_cast<int64_t>(crc_)));
  coder.encode("url", fnd::Value(url_));
}

void MRDPackageData2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  type_ = static_cast<int16_t>(coder.decodeInt("type"));
  crc_ = static_cast<int32_t>(coder.decodeInt("crc"));
  url_ = coder.decodeString("url");
}

uint32_t MRDPackageData2996::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t crc = in.intNum();
  std::string info = in.text();
  // Stored before the text is examined, so the checksum and the raw text are kept even when the
  // text holds no message.
  crc_ = crc;
  pushInfo_ = std::move(info);

  fnd::Value parsed = fnd::json::parse(pushInfo_);
  fnd::Value message;
  if (parsed.isDictionary()) {
    CMLOG(CMLogLevelDebug, "MRDPackageData2996 class data is nsdictionary");
    message = parsed;
  } else if (parsed.isArray() && parsed.count() > 0) {
    CMLOG(CMLogLevelDebug, "MRDPackageData2996 class data is nsarray");
    message = parsed[0];
  }
  // Text of another shape is no failure: the parse ends here with 1, before any message field is
  // assigned.
  if (!message.isDictionary()) return 1;
  type_ = static_cast<int32_t>(message["header"]["type"].intValue());
  const fnd::Value body = message["data"];
  title_ = body["title"].stringValue();
  url_ = body["urlPage"].stringValue();
  urlList_ = body["urlList"].stringValue();
  date_ = body["newsTime"].stringValue();
  return 1;
}

// Bases are added ahead of the classes that name them as parent; keep that order when adding a
// class.
void registerPushReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDSimplyResult, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2940, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2907, MRDSimplyResult>();
  r.add<MRDPackageData2978, MRDNormalDataResult1>();
  r.add<MRDPackageData2979, MRDPackageData2940>();
  r.add<MRDPackageData2980, MRDNormalDataResult1>();
  r.add<MRDPackageData2988, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2996, YRKMarketResponseDataBase>();
}

}  // namespace yrk
