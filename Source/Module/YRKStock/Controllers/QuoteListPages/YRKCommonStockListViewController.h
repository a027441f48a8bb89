#pragma once
// YRKCommonStockListViewController: the ready-made quote list page: one list type of the market
// server (interface 2955) shown as a sortable matrix with the columns of one list style, paged
// as the user scrolls, refreshed on the list timer, and opening the stock page on a row tap.
//
// Requests (refreshStockList): with a code list, the quotes of exactly those codes; otherwise a
// page of the list sorted by the page's sort field and direction from requestPos / requestCount
// of the base page (30 rows from 0 on a first load, then 20 rows around the visible ones).
// Replies (from the page's YRKQuoteDataModule, on the main queue): a reload scrolls to the top
// and takes the reported total as the row count (also when the table has no rows yet); the rows
// are the module's cache, keyed by list position; a code list with a sort field is sorted on the
// device and keyed 0, 1, 2, ... in the new order. Errors are logged; the rows stay.
// A cell whose row is not cached shows placeholders and owes a fetch (next tick or scroll stop).
//
// Header tap: scroll to the top; the column's sort field and direction become the page's; a
// ranked list reloads (the server sorts), a code list is sorted locally without a request.
// Row tap: the rows in list order go to the stock page container for the minute chart
// (YRKTrendManager, source 1) with the tapped code; list type 10 marks them special type 1.
// List-type switch (title drop-down, or the first header cell of a sub-list): the rows are
// cleared when the type changes; type 101 disables sorting, others sort by defaultSortFeild
// descending; reload; the choice is counted (addOperationItem) for the types of the table.
// A sub-list has no timer; pulling the table down reloads it.
//
// Appearance attaches the page to its module and fetches (reload when there are no rows);
// disappearance detaches it, so replies while hidden wait in the module's cache.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKQuoteDataModule.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListBaseViewController.h"

namespace yrk {

class YRKCommonStockListViewController : public YRKStockListBaseViewController,
                                         public YRKQuoteDataModuleDelegate,
                                         public CMPopViewDelegate,
                                         public CustomNavigationItemHandlers,
                                         public YRKQuoteListPage {
  FND_CLASS(YRKCommonStockListViewController)

 public:
  static constexpr int64_t kPopViewTag = 9888;

  YRKCommonStockListViewController() : YRKCommonStockListViewController(0, 0) {}
  YRKCommonStockListViewController(uint16_t listType, int64_t fieldType);
  ~YRKCommonStockListViewController() override;

  // The title a list-type switch shows for a list type ("" for a type without one).
  static std::string titleForListType(uint16_t listType);
  // The operation item counted when the user switches to a list type (0: not counted).
  static int64_t operationItemForListType(uint16_t listType);

  // --- Life cycle
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // --- List style: sets fieldType, makes the style of that field type and builds its columns.
  void setupListStyleWithFieldType(int64_t fieldType);

  // --- Fetching and rows
  void refreshStockList(bool reload) override;
  virtual void refreshData(const fnd::Value& sender);
  // The rows in ascending row-index order.
  std::vector<std::shared_ptr<YRKStockListItem>> stockListItemArray() const;
  void clearStockList();
  void endRefreshAnimation();

  // --- Handlers
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;
  void handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) override;
  void handleRootCellPressed(CMMatrixCellView& cell) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void handleRefreshBtnPressed(const Sender& sender) override;

  // --- Matrix table
  void matrixTableDidInit(CMMatrixTable& table) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  // A sub-list feeds its rows' scrolling to the pull-down refresh.
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  // --- Data module
  void quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module, const YRKQuoteListItemCache& listItems,
                                                  int64_t maxCount) override;
  bool answersFetchDataErrorWithMessage() const override { return true; }
  void quoteDataModuleFetchDataErrorWithMessage(YRKQuoteDataModule& module, const std::string& message) override;

  // --- Fields
  const std::shared_ptr<YRKQuoteDataModule>& realService() const { return realService_; }
  uint16_t currentListType() const override { return currentListType_; }
  // The list style builds the columns through the page (YRKQuoteListPage).
  void buildStockListColumnWithCount(int64_t count, const YRKStockColumnBuilder& forEachColumnItem) override {
    YRKStockListBaseViewController::buildStockListColumnWithCount(count, forEachColumnItem);
  }
  void setCurrentListType(uint16_t type) { currentListType_ = type; }
  int64_t fieldType() const { return fieldType_; }
  void setFieldType(int64_t type) { fieldType_ = type; }
  const YRKQuoteListItemCache& stockListItems() const { return stockListItems_; }
  const std::vector<std::string>& codeList() const { return codeList_; }
  void setCodeList(std::vector<std::string> codes) { codeList_ = std::move(codes); }
  const std::shared_ptr<YRKQuoteListStyle>& listStyle() const { return listStyle_; }
  void setListStyle(std::shared_ptr<YRKQuoteListStyle> style) { listStyle_ = std::move(style); }
  const std::vector<uint16_t>& stockTypes() const { return stockTypes_; }
  void setStockTypes(std::vector<uint16_t> types);
  int64_t defaultSelectTitleIdx() const { return defaultSelectTitleIdx_; }
  void setDefaultSelectTitleIdx(int64_t index) { defaultSelectTitleIdx_ = index; }
  int32_t defaultSortFeild() const { return defaultSortFeild_; }
  void setDefaultSortFeild(int32_t field) { defaultSortFeild_ = field; }
  bool subList() const { return subList_; }
  void setSubList(bool on) { subList_ = on; }
  bool hasDropDownCell() const { return hasDropDownCell_; }
  void setHasDropDownCell(bool on) { hasDropDownCell_ = on; }
  bool autoLoadData() const { return autoLoadData_; }
  void setAutoLoadData(bool on) { autoLoadData_ = on; }
  const std::string& firstCellText() const { return firstCellText_; }
  void setFirstCellText(std::string text) { firstCellText_ = std::move(text); }
  bool isLoading() const { return isLoading_; }
  void setIsLoading(bool on) { isLoading_ = on; }
  bool flag() const { return flag_; }

 protected:
  // Sorts the rows on the device by the page's sort field and direction and keys them 0, 1, ...
  void sortRowsLocally();
  // For pages that ask the quotes of their own code list (a 2955 code-list request that
  // `makeRequest` builds for some of the codes): one request for all `codes`; when its answer
  // holds fewer than codes.size() - shortBy rows and there are more than `firstCodes` codes, a
  // second request for the codes from position `firstCodes` on, whose rows are appended. `done`
  // gets the rows and the row count (the first answer's total, or the number of rows joined),
  // while the page exists. The first answer ends the refresh animation; an error in either
  // answer calls nothing more.
  void requestCodeListQuotes(std::vector<std::string> codes, size_t firstCodes, size_t shortBy,
                             std::function<fnd::Value(const std::vector<std::string>&)> makeRequest,
                             std::function<void(std::vector<std::shared_ptr<YRKStockListItem>>, int64_t)> done);
  // Sorts `rows` by the page's sort field and direction and files them from row 0 (the rows kept
  // before are dropped), with `rowCount` rows in the table; `reset` scrolls to the top first.
  void showSortedRows(std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t rowCount, bool reset);
  // No rows and a row count of 0, drawn; the refresh animation ends.
  void showNoRows();
  std::shared_ptr<YRKQuoteDataModuleDelegate> selfAsObserver();
  // The rows, for pages that send requests of their own and file the replies themselves (keyed
  // by row index, as the table asks for them).
  YRKQuoteListItemCache& mutableStockListItems() { return stockListItems_; }

 private:
  std::shared_ptr<YRKQuoteDataModule> realService_;
  uint16_t currentListType_ = 0;
  int64_t fieldType_ = 0;
  YRKQuoteListItemCache stockListItems_;
  std::vector<std::string> codeList_;
  std::shared_ptr<YRKQuoteListStyle> listStyle_;
  std::vector<uint16_t> stockTypes_;
  int64_t defaultSelectTitleIdx_ = 0;
  int32_t defaultSortFeild_ = 1;
  bool subList_ = false;
  bool hasDropDownCell_ = true;
  bool autoLoadData_ = true;
  std::string firstCellText_;
  bool isLoading_ = false;
  bool flag_ = false;
  std::shared_ptr<KVTPopView> popView_;
};

}  // namespace yrk
