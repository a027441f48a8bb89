#pragma once
// The shared vocabulary of the quote lists.
//
// Column numbers: one number names a list column in the header, the sort field of the list
// requests (2955) and the local sort, 0 to 50 (titles in `titleForColumn`). Negative numbers are
// display variants the row formatters understand (-100 change % with unit, -27 change, -28 high,
// -29 low, -36 previous close, -101 plate row with its leading member, -102 plate change).
// Sort direction 0 is descending (greatest first), anything else ascending.
//
// FIELD is one column header, ITEM one displayed value (copyable and archivable under the keys
// "itemAlign", "isShowDetial", "m_title", "m_subTitle", "m_cr", "m_subCr"; colours archive as a
// theme id or as four components).
//
// The list configuration ("StockListConfig.plist" among the application's configuration files):
// a dictionary whose array values hold dictionaries with at least "name" (market name) and
// "type" (list type); other values are ignored. getListTypeByMarkNameFromStockListConfig reads
// it on each call and gives 0 when the file is missing, unreadable or has no such name.
//
// Local sort (sortStockListArrayWithFeildType): a stable sort by the column's value; columns
// without a comparator (0, 9, 18, 19, unknown numbers) give the input back. Amounts and fund
// flows are compared expanded (their stored words are packed, so comparing the words would put a
// large amount with a scale code among the smallest).

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "YRKListItemColor.h"
#include "YRKStockListItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yrk {

using YRKStockListItems = std::vector<std::shared_ptr<YRKStockListItem>>;

// One column header.
class FIELD : public fnd::Object {
  FND_CLASS(FIELD)
 public:
  std::string m_title;
  std::optional<YRKListItemColor> m_cr;
  int64_t fieldAlign = 2;  // 2: right
  int32_t m_width = 0;
  int32_t m_direct = -1;   // sort marker; -1 none
  int32_t index = 0;       // sort field; -1 for a column that cannot be sorted
  std::string m_category;
};

// One displayed value.
class ITEM : public fnd::Object, public fnd::Coding {
  FND_CLASS(ITEM)
 public:
  int64_t itemAlign = 2;
  bool isShowDetial = false;
  std::optional<std::string> m_title;
  std::optional<std::string> m_subTitle;
  std::optional<YRKListItemColor> m_cr;
  std::optional<YRKListItemColor> m_subCr;

  std::shared_ptr<ITEM> copy() const;
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

class MarketDataUtiles {
 public:
  static constexpr int32_t kFirstColumn = 0;
  static constexpr int32_t kLastColumn = 50;

  // The title of a column 0 to 50 ("名称", "涨幅%", ...); nullopt for other numbers.
  static std::optional<std::string_view> titleForColumn(int32_t column);

  // The list type of a market name in the list configuration; 0 when not found. The second form
  // reads the given file (tests; a missing file gives 0).
  static int32_t getListTypeByMarkNameFromStockListConfig(std::string_view marketName);
  static int32_t getListTypeByMarkNameFromStockListConfigAtPath(std::string_view marketName, const std::string& path);
  // The bundled configuration's path (empty when it is not shipped).
  static std::string stockListConfigPath();

  static bool isHSFund(int32_t type);             // 14, 15, 16, 24 and the structured funds
  static bool isHSStructuredFund(int32_t type);   // 18, 19, 20
  static bool isHSBond(int32_t type);             // 10, 13, 23, 50-54
  static bool isThirdBoardLayer(char type);       // '|' and '}'

  // One ITEM per column number, in order: text and colour of the row for that column (a plate
  // row at -101 also gets its leading member's price and change as sub-title). Empty for an
  // absent item or no columns.
  static std::vector<std::shared_ptr<ITEM>> fillStockRow(const std::shared_ptr<YRKStockListItem>& item,
                                                         const std::vector<int32_t>& rowTypes);

  // Whether the local sort has a comparator for the column.
  static bool hasComparatorForColumn(int32_t column);
};

// The sorted copy of `items` by `column` and `direction`; `items` itself when the column has no
// comparator.
YRKStockListItems sortStockListArrayWithFeildType(const YRKStockListItems& items, int32_t column,
                                                  int32_t direction);

// Registers the archivable classes of the quote list data (ITEM).
void registerQuoteListDataClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
