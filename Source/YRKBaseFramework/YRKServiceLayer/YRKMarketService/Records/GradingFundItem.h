#pragma once
// GradingFundItem: one row of the graded-fund lists (replies 2991 B shares, 2992 A shares, 2993
// base funds). A new record has type 11. premium, impliedIncome and agreedIncome are held in
// thousandths, indexChange in hundredths of a percent; the pages show newprice in
// ten-thousandths.

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

class GradingFundItem : public YRKStockModel {
  FND_CLASS(GradingFundItem)

  YRK_RECORD_PROPERTY(std::string, trackingIndex, setTrackingIndex)
  YRK_RECORD_PROPERTY(std::string, baseCode, setBaseCode)  // parent fund
  YRK_RECORD_PROPERTY(int8_t, decimal, setDecimal)
  YRK_RECORD_PROPERTY(int32_t, open, setOpen)
  YRK_RECORD_PROPERTY(int32_t, high, setHigh)
  YRK_RECORD_PROPERTY(int32_t, low, setLow)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)
  YRK_RECORD_PROPERTY(int32_t, priceLever, setPriceLever)
  YRK_RECORD_PROPERTY(int32_t, premium, setPremium)
  YRK_RECORD_PROPERTY(int32_t, fieldShare, setFieldShare)
  YRK_RECORD_PROPERTY(int32_t, beginLever, setBeginLever)
  YRK_RECORD_PROPERTY(int16_t, indexChange, setIndexChange)
  YRK_RECORD_PROPERTY(int32_t, baseNet, setBaseNet)
  YRK_RECORD_PROPERTY(int32_t, lastBaseNet, setLastBaseNet)
  YRK_RECORD_PROPERTY(int32_t, discount, setDiscount)
  YRK_RECORD_PROPERTY(int32_t, foldDown, setFoldDown)
  YRK_RECORD_PROPERTY(int32_t, turnover, setTurnover)
  YRK_RECORD_PROPERTY(int32_t, volumeRatio, setVolumeRatio)
  YRK_RECORD_PROPERTY(int32_t, impliedIncome, setImpliedIncome)
  YRK_RECORD_PROPERTY(int32_t, agreedIncome, setAgreedIncome)
  YRK_RECORD_PROPERTY(int32_t, purchaseFee, setPurchaseFee)
  YRK_RECORD_PROPERTY(int32_t, redemptionIncome, setRedemptionIncome)

 public:
  GradingFundItem() { setType(11); }

  using List = std::vector<std::shared_ptr<GradingFundItem>>;
  struct Page {
    int16_t total = 0;
    List rows;
  };

  static bool isGradingReply(int16_t replyType) { return replyType >= 2991 && replyType <= 2993; }
  // One row of reply 2991, 2992 or 2993 in that reply's layout. Null for another reply or when the
  // data ends inside the row.
  static std::shared_ptr<GradingFundItem> readRow(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
  // The reply body: total and row count (16-bit), rows. None when the data ends early.
  static std::optional<Page> readPage(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
};

}  // namespace yrk
