#pragma once
// YRKKLineItem: one K-line bar (reply 2944, the local K-line caches, the ex-right calculations).
//
// The bar keeps two sets of prices: the working prices (openprice ... closeprice, vol), which the
// ex-right calculations may rewrite, and the prices as received (oopenprice ... ovol), copied by
// backupPrices once the reply has read the bar.

#include <cstdint>
#include <vector>

namespace yrk {

class YRKKLineItem {
 public:
  // Marker for the chart code; the K-line reply leaves it 0.
  int8_t tag() const { return tag_; }
  void setTag(int8_t v) { tag_ = v; }
  // yyyymmdd for day and longer periods; for minute periods the packed minute time (minute in
  // bits 0-5, hour in bits 6-10, the date in the bits above).
  int32_t time() const { return time_; }
  void setTime(int32_t v) { time_ = v; }
  int32_t openprice() const { return openprice_; }
  void setOpenprice(int32_t v) { openprice_ = v; }
  int32_t highprice() const { return highprice_; }
  void setHighprice(int32_t v) { highprice_ = v; }
  int32_t lowprice() const { return lowprice_; }
  void setLowprice(int32_t v) { lowprice_ = v; }
  int32_t closeprice() const { return closeprice_; }
  void setCloseprice(int32_t v) { closeprice_ = v; }
  int64_t vol() const { return vol_; }
  void setVol(int64_t v) { vol_ = v; }
  // Traded amount of the bar, in units of 10,000 (the chart's turnover).
  int32_t amount() const { return amount_; }
  void setAmount(int32_t v) { amount_ = v; }
  // Open interest (futures), else 0.
  int32_t holdVol() const { return holdVol_; }
  void setHoldVol(int32_t v) { holdVol_ = v; }
  // The prices and the volume as received, before any ex-right adjustment.
  int32_t oopenprice() const { return oopenprice_; }
  void setOopenprice(int32_t v) { oopenprice_ = v; }
  int32_t ohighprice() const { return ohighprice_; }
  void setOhighprice(int32_t v) { ohighprice_ = v; }
  int32_t olowprice() const { return olowprice_; }
  void setOlowprice(int32_t v) { olowprice_ = v; }
  int32_t ocloseprice() const { return ocloseprice_; }
  void setOcloseprice(int32_t v) { ocloseprice_ = v; }
  int32_t ovol() const { return ovol_; }
  void setOvol(int32_t v) { ovol_ = v; }
  // Set by the ex-right calculation on bars an ex-right event touches, with the date that applies.
  int8_t exrightFlag() const { return exrightFlag_; }
  void setExrightFlag(int8_t v) { exrightFlag_ = v; }
  int32_t exrightDate() const { return exrightDate_; }
  void setExrightDate(int32_t v) { exrightDate_ = v; }

  // Copies the four prices into the kept originals and the volume, cut to its low 32 bits, into
  // ovol.
  void backupPrices();
  // Kept for the bar protocol of the charts; copies nothing.
  void copyData(const YRKKLineItem& other);
  // Fills the empty prices of a received bar: an open of 0 or less becomes the close, a high of
  // 0 or less the larger of open and close, a low of 0 or less the smaller of them.
  void repairEmptyPrices();

  // The index of the first bar whose time equals `date`, written to `pindex`; false (and
  // `pindex` untouched) when the list is empty or holds no such bar.
  static bool getIndex(const std::vector<YRKKLineItem>& list, int32_t date, int64_t& pindex);

  bool operator==(const YRKKLineItem&) const = default;

 private:
  int8_t tag_ = 0;
  int32_t time_ = 0;
  int32_t openprice_ = 0;
  int32_t highprice_ = 0;
  int32_t lowprice_ = 0;
  int32_t closeprice_ = 0;
  int64_t vol_ = 0;
  int32_t amount_ = 0;
  int32_t holdVol_ = 0;
  int32_t oopenprice_ = 0;
  int32_t ohighprice_ = 0;
  int32_t olowprice_ = 0;
  int32_t ocloseprice_ = 0;
  int32_t ovol_ = 0;
  int8_t exrightFlag_ = 0;
  int32_t exrightDate_ = 0;
};

}  // namespace yrk
