#pragma once
// Quote list styles: what a quote list shows. A style picks the columns (titles, sort fields,
// widths) and fills each matrix cell of a row from the row's item through the item's
// formatting operations (YRKStockListItem+Tools.h and the fund and option sets); it holds no
// row data and computes no figure itself.
//
// Chosen by field type (listStyleForFieldType, the whole 64-bit value compared):
//   145 type 1 (9 columns; list type 10 shows "Q" on every row instead of the margin badge),
//   33277 type 3 (16), 33921 type 4 (7, stage rises), 34945 type 5 (10, DDX), 32928 type 6
//   (4, five-minute rise; quarter-screen columns on screens wider than 320), 38329 type 7 (17),
//   38033 type 8 (8, capital flow of period jeDayType), 2886992083 type 11 (options, filled
//   from OptionListItem). Any other value has no style.
// Made by their pages: the open fund style, the graded fund styles A, B and P.
// Small tables (the stock page's plate blocks; no matrix table): the plate minute, plate capital
// and capital styles draw their header into a view (fillMatrixHeader), make a row's cells
// (createMatrixCellsForRow) and move a display-only arrow on header presses.
//
// Width rule (setupColWidthForColumnItem): the title's width in the 16-point system font + 32;
// column 0 at least 100; "净额", "成交额" 90 and "流入", "流出", "最新", "昨收", "最低", "最高" 80,
// whatever came before.
//
// Filling: a cell beyond the style's columns is left as it is; a missing item fills nothing
// (type 7 still clears the plain label of column 0). Column 0 of the stock styles is the
// security column (name, code, badges); every other column sets the plain label's text and
// colour (text only where the value has no colour).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView.h"
#include "GradingFundItem.h"
#include "OptionListItem.h"
#include "YRKOpenFundListItem.h"
#include "YRKStockColumnItem.h"
#include "YRKStockListItem.h"

namespace yrk {

// The list page a style sets up (the common stock list page): its list type and its columns.
class YRKQuoteListPage {
 public:
  virtual ~YRKQuoteListPage() = default;
  virtual uint16_t currentListType() const = 0;
  // Makes `count` columns, handing each to `forEachColumnItem` to fill in.
  virtual void buildStockListColumnWithCount(int64_t count, const YRKStockColumnBuilder& forEachColumnItem) = 0;
};

// The style operations a list page calls.
class YRKQuoteStyleDescriptor {
 public:
  virtual ~YRKQuoteStyleDescriptor() = default;
  virtual int64_t getStyleFieldType() const = 0;
  virtual void setupStockList(YRKQuoteListPage& page) = 0;
  virtual void fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) = 0;
  virtual void fillMatrixCellForOptionListItem(CMMatrixCellView& cell, const OptionListItem* item) = 0;
};

class YRKQuoteListStyle : public YRKQuoteStyleDescriptor {
 public:
  // A new style for exactly this field type, or null.
  static std::shared_ptr<YRKQuoteListStyle> listStyleForFieldType(int64_t fieldType);
  static void setupColWidthForColumnItem(YRKStockColumnItem& item);

  int64_t getStyleFieldType() const override { return 0; }
  void setupStockList(YRKQuoteListPage& page) override {}
  void fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) override {}
  void fillMatrixCellForOptionListItem(CMMatrixCellView& cell, const OptionListItem* item) override {}
  virtual void fillMatrixCellForOpenFundItem(CMMatrixCellView& cell, const YRKOpenFundListItem* item) {}
  virtual void fillMatrixCellForOpenFundMoneyItem(CMMatrixCellView& cell, const YRKOpenFundListItem* item) {}
  virtual void fillMatrixCellForStructFundItem(CMMatrixCellView& cell, const GradingFundItem* item) {}
  virtual void fillMatrixHeader(ui::View& header) {}
};

// One column of a table-driven style: title, sort field and how a cell of it is filled.
template <class Item>
struct YRKStyleColumn {
  std::string title;
  int32_t sortField = 0;
  std::function<void(CMMatrixCellView& cell, const Item& item)> fill;
};

using YRKStockStyleColumns = std::vector<YRKStyleColumn<YRKStockListItem>>;

// The stock styles chosen by field type: their columns as a table.
class YRKStockColumnsStyle : public YRKQuoteListStyle {
 public:
  YRKStockColumnsStyle(int64_t fieldType, YRKStockStyleColumns columns)
      : fieldType_(fieldType), columns_(std::move(columns)) {}
  int64_t getStyleFieldType() const override { return fieldType_; }
  void setupStockList(YRKQuoteListPage& page) override;
  void fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) override;
  const YRKStockStyleColumns& columns() const { return columns_; }

 protected:
  // Width of column `index` after the width rule (type 6 overrides).
  virtual void adjustWidth(YRKStockColumnItem& item) {}
  int64_t fieldType_;
  YRKStockStyleColumns columns_;
};

class YRKQuteListType1Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType1Style();
  void setupStockList(YRKQuoteListPage& page) override;
  bool showGMQ() const { return showGMQ_; }
  void setShowGMQ(bool on) { showGMQ_ = on; }

 private:
  bool showGMQ_ = false;
};

class YRKQuteListType3Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType3Style();
};
class YRKQuteListType4Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType4Style();
};
class YRKQuteListType5Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType5Style();
};
class YRKQuteListType6Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType6Style();

 protected:
  void adjustWidth(YRKStockColumnItem& item) override;
};
class YRKQuteListType7Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType7Style();
  void fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) override;
};

// Capital flow of one period: jeDayType 2 the week, 3 the month, anything else today (the
// first title and the sort field of column 1 follow it as the table in the .cpp says).
class YRKQuteListType8Style : public YRKStockColumnsStyle {
 public:
  YRKQuteListType8Style();
  void setupStockList(YRKQuoteListPage& page) override;
  int32_t jeDayType() const { return jeDayType_; }
  void setJeDayType(int32_t d);
  static std::string firstTitleForDayType(int32_t d);
  static int32_t sortFieldForDayType(int32_t d);

 private:
  int32_t jeDayType_ = 0;
};

class YRKQuteListType11Style : public YRKQuoteListStyle {
 public:
  static constexpr int64_t kFieldType = 2886992083LL;
  int64_t getStyleFieldType() const override { return kFieldType; }
  void setupStockList(YRKQuoteListPage& page) override;
  void fillMatrixCellForOptionListItem(CMMatrixCellView& cell, const OptionListItem* item) override;
};

class YRKQuteListTypeOpenFundStyle : public YRKQuoteListStyle {
 public:
  int64_t getStyleFieldType() const override { return 33277; }
  void setupStockList(YRKQuoteListPage& page) override;
  void fillMatrixCellForOpenFundItem(CMMatrixCellView& cell, const YRKOpenFundListItem* item) override;
  void fillMatrixCellForOpenFundMoneyItem(CMMatrixCellView& cell, const YRKOpenFundListItem* item) override;
  // The column titles for a fund list type (700-704).
  static std::vector<std::string> titlesForListType(uint16_t listType);
};

// Graded funds: A, B and P share the table machinery.
class YRKStructFundStyle : public YRKQuoteListStyle {
 public:
  void setupStockList(YRKQuoteListPage& page) override;
  void fillMatrixCellForStructFundItem(CMMatrixCellView& cell, const GradingFundItem* item) override;
  const std::vector<YRKStyleColumn<GradingFundItem>>& columns() const { return columns_; }

 protected:
  virtual void adjustWidth(YRKStockColumnItem& item) {}
  std::vector<YRKStyleColumn<GradingFundItem>> columns_;
};
class YRKStructFundTypeAStyle : public YRKStructFundStyle {
 public:
  YRKStructFundTypeAStyle();
};
class YRKStructFundTypeBStyle : public YRKStructFundStyle {
 public:
  YRKStructFundTypeBStyle();

 protected:
  void adjustWidth(YRKStockColumnItem& item) override;
};
class YRKStructFundTypePStyle : public YRKStructFundStyle {
 public:
  YRKStructFundTypePStyle();
};

// The small tables of the stock page's plate blocks.
class YRKSmallTableStyle : public YRKQuoteListStyle {
 public:
  using HeaderCallback = std::function<void(CMMatrixCellView& pressed)>;

  void fillMatrixHeader(ui::View& header) override;
  std::vector<std::shared_ptr<CMMatrixCellView>> createMatrixCellsForRow(ui::View& row, uint64_t rowIndex);
  // Moves the display-only arrow and calls the callback; columns that cannot sort do nothing.
  void handleListHeaderPressed(CMMatrixCellView& cell);
  void fillMatrixCellForStockListItem(CMMatrixCellView& cell, const YRKStockListItem* item) override;

  const HeaderCallback& callback() const { return callback_; }
  void setCallback(HeaderCallback callback) { callback_ = std::move(callback); }
  const std::vector<std::string>& titleAry() const { return titleAry_; }
  const std::string& colProportion() const { return colProportion_; }
  std::shared_ptr<CMMatrixCellView> selectedCell() const { return selectedCell_; }

 protected:
  YRKSmallTableStyle(std::string colProportion, YRKStockStyleColumns columns)
      : colProportion_(std::move(colProportion)), columns_(std::move(columns)) {}
  virtual std::vector<std::string> headerTitles() = 0;
  virtual bool pressable() const { return true; }
  virtual bool columnSorts(uint64_t column) const = 0;
  virtual double headerFontSize() const { return 0; }

  std::string colProportion_;
  YRKStockStyleColumns columns_;

 private:
  HeaderCallback callback_;
  std::vector<std::string> titleAry_;
  std::shared_ptr<CMMatrixCellView> selectedCell_;
};

class YRKQuoteListPlateMinStyle : public YRKSmallTableStyle {
 public:
  YRKQuoteListPlateMinStyle();
  int64_t getStyleFieldType() const override { return 2064; }
  const std::string& plateName() const { return plateName_; }
  void setPlateName(std::string name) { plateName_ = std::move(name); }

 protected:
  std::vector<std::string> headerTitles() override;
  bool columnSorts(uint64_t column) const override { return column != 0 && column != 3; }

 private:
  std::string plateName_;
};

class YRKQuteListTypePlateCapitalStyle : public YRKSmallTableStyle {
 public:
  YRKQuteListTypePlateCapitalStyle();
  int64_t getStyleFieldType() const override { return 36864; }

 protected:
  std::vector<std::string> headerTitles() override { return {"名称", "涨幅%", "流入", "占成交额"}; }
  bool columnSorts(uint64_t column) const override { return column == 1; }
};

class YRKQuoteListCapitalStyle : public YRKSmallTableStyle {
 public:
  YRKQuoteListCapitalStyle();
  int64_t getStyleFieldType() const override { return 38033; }
  const std::string& capitalName() const { return capitalName_; }

 protected:
  std::vector<std::string> headerTitles() override;
  bool pressable() const override { return false; }
  bool columnSorts(uint64_t) const override { return false; }
  double headerFontSize() const override { return 14; }

 private:
  std::string capitalName_;
};

}  // namespace yrk
