#pragma once
// YRKStockPlateItem: one plate (sector) row of the plate-list reply 2990: a quote-list row plus
// the plate's member counts, market values and its leading rising and falling members.

#include "YRKStockListItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

class YRKStockPlateItem : public YRKStockListItem {
  FND_CLASS(YRKStockPlateItem)

  YRK_RECORD_PROPERTY(int16_t, touguFlag, setTouguFlag)  // adviser flag
  YRK_RECORD_PROPERTY(int16_t, zqFlag, setZqFlag)
  YRK_RECORD_PROPERTY(int16_t, upJ, setUpJ)      // rising members
  YRK_RECORD_PROPERTY(int16_t, downJ, setDownJ)  // falling members
  YRK_RECORD_PROPERTY(int16_t, pingJ, setPingJ)  // unchanged members
  YRK_RECORD_PROPERTY(int32_t, ltsz, setLtsz)    // circulating market value
  YRK_RECORD_PROPERTY(int32_t, zsz, setZsz)      // total market value
  YRK_RECORD_PROPERTY(std::string, upCode, setUpCode)
  YRK_RECORD_PROPERTY(std::string, upName, setUpName)
  YRK_RECORD_PROPERTY(int8_t, upPoint, setUpPoint)  // decimal count of upNewPrice
  YRK_RECORD_PROPERTY(int32_t, upNewPrice, setUpNewPrice)
  YRK_RECORD_PROPERTY(int32_t, upZF, setUpZF)  // hundredths of a percent
  YRK_RECORD_PROPERTY(std::string, downCode, setDownCode)
  YRK_RECORD_PROPERTY(std::string, downName, setDownName)
  YRK_RECORD_PROPERTY(int8_t, downPoint, setDownPoint)
  YRK_RECORD_PROPERTY(int32_t, downNewPrice, setDownNewPrice)
  YRK_RECORD_PROPERTY(int32_t, downZF, setDownZF)

 public:
  using List = std::vector<std::shared_ptr<YRKStockPlateItem>>;
  struct Page {
    int16_t listType = 0;
    int32_t fieldMask = 0;
    int16_t total = 0;
    List rows;
  };

  // True for the list types whose rows carry the board identifier (105, 113, 114).
  static bool listTypeHasBoard(int16_t listType);
  // One row: the quote-list row of YRKStockListItem::readQuoteListRow (bits 0 to 15 of the mask;
  // the board identifier for list types 105, 113 and 114), then the plate fields of bits 16 to
  // 21. Null when the data ends inside the row.
  static std::shared_ptr<YRKStockPlateItem> readPlateRow(const fnd::Bytes& data, int32_t& pos, int16_t listType,
                                                         int32_t fieldMask);
  // The reply body: list type (16-bit), field mask (32-bit), total and row count (16-bit), rows.
  // None when the data ends early.
  static std::optional<Page> readPage(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
