#pragma once
// YRKProductListViewController: the ranking of the products of one class (futures, bulk and
// other exchange products) from the product list of the market server (2938), with a title
// drop-down of the classes of one category. The router (kind 7) gives it the category's name,
// parent, class names and ids and the class to show first.
//
// Columns: 13 (title, sort field): "商品"/class name 0, "最新" 2, "涨幅%" 1, "涨跌" 0, "日增" 5,
// "总手" 3, "持仓" 4, "结算", "昨结算", "今开", "最高", "最低", "昨收" (0); the first 110 wide, the
// others by the plain width rule. A page titled "渤海商品" shows the 15 tax-included columns
// (adds "最新含税价" and "平均含税价" after "涨跌"), each 100 wide, and sends the tax flag.
//
// Request (refreshStockList): 2938 with the current class id (200 until a class is chosen), the
// page's sort direction and field, begin = requestPos, 20 rows, the tax flag, tag 0; through the
// page's quote data module. Reply (main queue): the refresh animation ends; on error nothing
// else; rows get security type 7; a reload replaces the rows, scrolls to the top and takes
// total as the row count, rows keyed 0, 1, ...; a further page sets the row count only while it
// is 0 and keys the rows from the begin position. A cell without its row stays as it is.
//
// First appearance (no rows): the class of curClassIndex is chosen (its id, its name on the
// first column), the visit is counted (usage statistics), the tax layout is decided from the
// title, the first page is asked. A class chosen in the drop-down: first column titled with it,
// counted, the rows cleared when the class changes, reload, the drop-down closes.
// Row tap: the stock page with the loaded rows (as quote rows: code, name, type 7).
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProductListItem.h"
#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKProductListViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKProductListViewController)

 public:
  using ProductRows = std::map<uint64_t, std::shared_ptr<ProductListItem>>;
  static constexpr int64_t kDefaultClassID = 200;
  static constexpr int16_t kPageRows = 20;
  static constexpr int8_t kProductSecurityType = 7;
  static constexpr const char* kTaxIncludedTitle = "渤海商品";

  // The usage-statistics items of a visit: by class name under the page title "大宗电子", by page
  // title otherwise (none for a name not listed).
  static std::vector<int64_t> operationItemsFor(const std::string& pageTitle, const std::string& className);

  void initExtendedData() override;
  void viewWillAppear(bool animated) override;
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;
  // Drops the product rows with the table, so the next show loads from the first row.
  void receiveLowMemoryWarning() override;
  void fillNormalGridCell(CMMatrixCellView& cell, const ProductListItem& item);
  void fillBHGridCell(CMMatrixCellView& cell, const ProductListItem& item);

  bool fload() const { return fload_; }
  const std::string& categoryName() const { return categoryName_; }
  void setCategoryName(std::string name) { categoryName_ = std::move(name); }
  const std::string& parentName() const { return parentName_; }
  void setParentName(std::string name) { parentName_ = std::move(name); }
  int64_t curClassIndex() const { return curClassIndex_; }
  void setCurClassIndex(int64_t index) { curClassIndex_ = index; }
  const std::vector<int64_t>& classIDArray() const { return classIDArray_; }
  void setClassIDArray(std::vector<int64_t> ids) { classIDArray_ = std::move(ids); }
  const std::vector<std::string>& classTextArray() const { return classTextArray_; }
  void setClassTextArray(std::vector<std::string> names) { classTextArray_ = std::move(names); }
  int64_t curClassID() const { return curClassID_; }
  const ProductRows& productItems() const { return productItems_; }

 protected:
  // Files a reply's rows: type 7; a reload replaces the rows, scrolls to the top and takes total
  // as the row count; a further page sets it only while it is 0 and keys from `begin`.
  void fileProductRows(const std::vector<std::shared_ptr<ProductListItem>>& rows, int64_t total, bool reload,
                       int64_t begin);

 private:
  void buildColumns(bool taxIncluded);
  void countVisit(const std::string& className);
  void clearProductList();

  bool fload_ = false;
  std::string categoryName_;
  std::string parentName_;
  int64_t curClassIndex_ = 0;
  std::vector<int64_t> classIDArray_;
  std::vector<std::string> classTextArray_;
  int64_t curClassID_ = kDefaultClassID;
  ProductRows productItems_;
};

}  // namespace yrk
