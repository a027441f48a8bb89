/*
 * Derives a security's brief code and market number from its full code, classifies it by market
 * and kind, and carries it through a keyed archive. Of code, brief code and market the archive
 * holds just the code, so reading goes through setCode to get the other two back. Registration
 * ties the record classes to their bases by name. The row reader gives the record readers one
 * failure flag that stays set, so a cut row can be noticed at its end.
 */
#include "YRKStockModel.h"

#include "DLCommonFunc.h"
#include "IndexGXItem.h"
#include "KeyIndexItem.h"
#include "ProductListItem.h"
#include "PushListItem.h"
#include "RealTimeInfo.h"
#include "UserPowerItem.h"
#include "YRKBasicDataBuySellItem.h"
#include "YRKBuySellData.h"
#include "YRKBuySellInfoItem.h"
#include "YRKStockListItem.h"
#include "YRKStockSearchInfo.h"
#include "subType103Item.h"

#include "Foundation/Text.h"

#include <array>
#include <utility>

namespace yrk {

namespace {

struct PrefixMarket {
  std::string_view prefix;
  int32_t market;
};

// 16 is not used; FE and IB share 6, NS and NY share 18.
constexpr std::array<PrefixMarket, 20> kMarkets{{
    {"SH", 1},  {"SZ", 2},  {"HK", 3},  {"IX", 4},  {"CK", 5},  {"FE", 6},  {"IB", 6},
    {"OF", 7},  {"BI", 8},  {"SF", 9},  {"SC", 10}, {"ZC", 11}, {"DC", 12}, {"SG", 13},
    {"SO", 14}, {"ZH", 15}, {"HH", 17}, {"NS", 18}, {"NY", 18}, {"", 0},
}};

bool isHomeMarket(int32_t market) { return market == 1 || market == 2; }

}  // namespace

// The match is case-sensitive: "SH" gives 1, "sh" gives 0.
int32_t YRKStockModel::marketTypeForPrefix(std::string_view prefix) {
  if (prefix.size() != 2) return 0;
  for (const PrefixMarket& m : kMarkets)
    if (m.prefix == prefix) return m.market;
  return 0;
}

void YRKStockModel::setCode(std::string code) {
  // Every code handed in is a text of its own, so an equal one is derived again: a brief code
  // written in between does not outlive the code being set anew.
  code_ = std::move(code);
  // After "SZ000001", setting "SH" changes the code alone; the brief code stays "000001" and the
  // market 2.
  if (fnd::text::utf16Length(code_) < 3) return;
  briefCode_ = fnd::text::utf16Substring(code_, 2, std::string::npos);
  marketType_ = marketTypeForPrefix(fnd::text::utf16Substring(code_, 0, 2));
}

bool YRKStockModel::isHomeStock() const {
  if (!isHomeMarket(marketType_)) return false;
  switch (type_) {
    case 1: case 2: case 10: case 11: case 16: case 27: case 28: case 29:
      return true;
    default:
      return false;
  }
}

bool YRKStockModel::isStock() const { return isHomeMarket(marketType_) && (type_ == 1 || type_ == 16); }

bool YRKStockModel::isSHAStock() const { return type_ == 1 && isHomeMarket(marketType_); }

bool YRKStockModel::isQH() const {
  // A negative kind turns into a large number: -17 reads as 239 and is no future.
  const auto t = static_cast<uint8_t>(type_);
  return t == 7 || t == 8 || t == 17;
}

void YRKStockModel::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("name", fnd::Value(name()));
  coder.encode("code", fnd::Value(code_));
  coder.encode("type", fnd::Value(static_cast<int>(type())));
  coder.encode("lastclose", fnd::Value(lastclose()));
  coder.encode("newprice", fnd::Value(newprice()));
  coder.encode("lending", fnd::Value(static_cast<int>(lending())));
}

void YRKStockModel::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  setName(coder.decodeString("name"));
  // Has to be the setter, since brief code and market number are not archived. A brief code set by
  // hand is replaced here by the derived one.
  setCode(coder.decodeString("code"));
  setType(static_cast<int8_t>(coder.decodeInt("type")));
  setLastclose(static_cast<int32_t>(coder.decodeInt("lastclose")));
  setNewprice(static_cast<int32_t>(coder.decodeInt("newprice")));
  setLending(static_cast<int8_t>(coder.decodeInt("lending")));
}

// The second template argument names the direct base, which lets a registry follow PushListItem
// over ProductListItem up to YRKStockModel.
void registerStockRecordClasses(fnd::ClassRegistry& r) {
  r.add<YRKStockModel>();
  r.add<YRKStockListItem, YRKStockModel>();
  r.add<YRKStockSearchInfo, YRKStockListItem>();
  r.add<ProductListItem, YRKStockModel>();
  r.add<PushListItem, ProductListItem>();
  r.add<IndexGXItem, YRKStockModel>();
  r.add<YRKBasicDataBuySellItem>();
  r.add<YRKBuySellInfoItem>();
  r.add<YRKBuySellData>();
  r.add<RealTimeInfo>();
  r.add<KeyIndexItem>();
  r.add<UserPowerItem>();
  r.add<subType103Item>();
}

namespace detail {

bool MarketRowReader::has(int64_t count) {
  if (!ok_) return false;
  // The subtraction runs in 64 bits and goes negative for a cursor past the end, which then fails
  // like a short buffer. With 10 bytes and the cursor at 8, a 4-byte read finds 2 and fails,
  // leaving the cursor at 8.
  if (pos_ < 0 || static_cast<int64_t>(data_.size()) - pos_ < count) ok_ = false;
  return ok_;
}

int8_t MarketRowReader::byteNum() { return has(1) ? DLCommonFunc::readByte(data_, pos_) : 0; }

int16_t MarketRowReader::shortNum() { return has(2) ? DLCommonFunc::readShort(data_, pos_) : 0; }

int32_t MarketRowReader::intNum() { return has(4) ? DLCommonFunc::readInt(data_, pos_) : 0; }

int64_t MarketRowReader::expandInt() { return has(4) ? DLCommonFunc::readExpandInt(data_, pos_) : 0; }

std::string MarketRowReader::text() {
  if (!has(2)) return {};
  const int32_t at = pos_;
  // Looks at the length without moving the cursor, because readString reads it again. Bytes 05 00
  // mean 5, so 7 bytes must be there; if they are not, the cursor stays on the length.
  const int16_t length = static_cast<int16_t>(data_[static_cast<size_t>(at)] |
                                              (data_[static_cast<size_t>(at) + 1] << 8));
  if (length > 0 && !has(2 + static_cast<int64_t>(length))) return {};
  return DLCommonFunc::readString(data_, pos_);
}

}  // namespace detail
}  // namespace yrk
