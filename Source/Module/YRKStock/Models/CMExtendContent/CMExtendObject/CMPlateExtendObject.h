#pragma once
// CMPlateExtendObject: the plate block of the stock page, one of three kinds fixed when made:
//   0 plate members (initWithCode: the plate's code): the plate's member stocks, 20 rows under
//     a "板块成分股" caption, sortable by "最新", "涨幅%" and "换手率" (field type 2064);
//   1 capital overview (initWithType 1): "板块资金", the 3 plates with the largest and the 3 with
//     the smallest net amount, then "个股资金", the same for Shanghai-Shenzhen A shares (38033);
//   2 plate capital (initWithType 2): the members of the shown plate (stockItem's code) with
//     change, inflow and share of turnover, paged, sortable by change (36864), under a 30-point
//     column-title header.
// Kinds 0 and 1 are shown under the stock page's minute chart, whose row 0 is the chart: their
// own row is the passed row - 1. Kind 2 fills a whole tab: own row = passed row.
//
// Requests (interface 2955, tag 0, parsed; a reply with an error or of another kind is ignored):
//   kind 0: list 4095 with the plate's code, 2064, sortField, isRose, from 0, 20, fill type 1;
//           the reply replaces the members;
//   kind 1: list 105 (plates) and list 0 (A shares), 38033, sort 17 (net amount) largest first
//           and smallest first, from 0, 3 rows each: four requests, each filling its group;
//   kind 2: list 4095 with the plate's code, 36864, sortField, isRose, from `position`, 30 rows
//           for the first page and 20 after, fill type 1; the reply's rows are appended.
// loadData and refreshExtendContent load (kind 2: the next page); each accepted reply asks the
// page to reload its table. Kind 2 pages on: pullRefreshContent starts over (the page is told
// onReceiveData when the first page arrives); scrollViewDidScroll asks for the next page while
// at most 9 rows are left below the last visible row. A page is asked only while further pages
// may exist and none is in flight; the list counts as complete once the rows held reach the
// list's total or a page brings no rows. A reply to a page asked before the list started over
// (pull-down, sort) is dropped.
// Header presses: pressing the column pressed last flips the direction, another column sorts
// largest first. Kind 0: "最新" by price (4), "涨幅%" by change (1), "换手率" by turnover (21),
// reloading the members; kind 2: "涨幅%" (1), starting over.
// Rows: kind 0 row 0 is the caption (more: the plate's capital page), then the members; kind 1:
// caption, 3 + 3 plates, caption, 3 + 3 stocks (each group shows the items it holds, at most 3);
// kind 2: the members held. A tap opens the tapped stock on the stock page in minute mode
// (YRKTrendManager source 0) within its list (the members, or its group); a row without item
// does nothing.
// Without a plate code (kind 0: `code`, kind 2: stockItem's) nothing is asked.
// The column titles of each style are written once and kept with the block, so that a caption
// cell (used again for another block or section) always shows the shown block's titles with its
// sort arrow. onMemoryWarning releases the lists, styles, titles and module: the block then shows
// empty rows and sends nothing.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "DLMsgCenterModuleBase.h"
#include "MRDPackageData2955.h"
#include "YRKQuoteDataModule.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMPlateExtendObject : public CMextendBaseObject {
  FND_CLASS(CMPlateExtendObject)

 public:
  using Items = std::vector<std::shared_ptr<YRKStockListItem>>;
  using ReplyBlock = std::function<void(const std::shared_ptr<MRDPackageData2955>& reply)>;

  static constexpr int64_t kPlateMembers = 0;
  static constexpr int64_t kCapitalOverview = 1;
  static constexpr int64_t kPlateCapital = 2;
  static constexpr int32_t kUnknownTotal = 1001;

  static constexpr char kPlateCellIdentifier[] = "platecellindentifier";
  static constexpr char kCapitalCellIdentifier[] = "capitalcellindentifier";
  static constexpr char kPlateCapitalCellIdentifier[] = "platecapitalindentifier";
  static constexpr char kPlateNormalHeaderIdentifier[] = "platenormalheaderidentifier";
  static constexpr char kPlateHeaderIdentifier[] = "plateheaderidentifier";
  static constexpr char kStockHeaderIdentifier[] = "stockheaderidentifier";

  // Kinds 1 and 2. Made in a shared_ptr (the replies find the block through it).
  static std::shared_ptr<CMPlateExtendObject> initWithType(int64_t type,
                                                           std::weak_ptr<ExtendContentDelegate> delegate = {});
  // Kind 0 for the plate `code`.
  static std::shared_ptr<CMPlateExtendObject> initWithCode(const std::string& code,
                                                           std::weak_ptr<ExtendContentDelegate> delegate = {});
  CMPlateExtendObject() = default;
  ~CMPlateExtendObject() override;

  // --- Data provider
  double heightForSectionView(int64_t section) override;
  ui::ViewPtr sectionHeaderView(int64_t section) override;
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void loadData() override;
  void refreshExtendContent() override;
  void pullRefreshContent() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void onMemoryWarning() override;

  // Loads the kind's data; `success` gets each accepted reply (`failure` is never called).
  void loadDataSuccessCallBack(ReplyBlock success, ReplyBlock failure);
  // Kind 2: the page from `position`.
  void loadPlateCapitalDataCallBack(ReplyBlock success, ReplyBlock failure);
  // A press on column `column` of the block's column titles (the styles report only the
  // columns that sort).
  void handleHeaderPressed(int64_t column);

  // --- Fields
  int64_t type() const { return type_; }
  const Items& listArray() const { return listArray_; }
  bool hasListArray() const { return hasList_; }
  const Items& plateUpListArray() const { return plateUp_; }
  const Items& plateDownListArray() const { return plateDown_; }
  const Items& stockUpListArray() const { return stockUp_; }
  const Items& stockDownListArray() const { return stockDown_; }
  int32_t sortField() const { return sortField_; }
  bool isRose() const { return isRose_; }
  int32_t selectField() const { return selectField_; }
  int32_t position() const { return position_; }
  int32_t totalCount() const { return totalCount_; }
  int32_t requestCount() const { return requestCount_; }
  bool isPreLoading() const { return isPreLoading_; }
  bool isLoading() const { return isLoading_; }
  const std::shared_ptr<YRKQuoteListPlateMinStyle>& style() const { return style_; }
  const std::shared_ptr<YRKQuoteListCapitalStyle>& plateStyle() const { return plateStyle_; }
  const std::shared_ptr<YRKQuoteListCapitalStyle>& stockStyle() const { return stockStyle_; }
  const std::shared_ptr<YRKQuteListTypePlateCapitalStyle>& plateCapitalStyle() const { return plateCapitalStyle_; }
  std::shared_ptr<ExtendContentDelegate> wdelegate() const { return wdelegate_.lock(); }

  // The item of own row `row` of kind 1 and the list it belongs to (null item: none).
  std::pair<std::shared_ptr<YRKStockListItem>, const Items*> capitalItemForRow(int64_t row) const;

 protected:
  // What initWithType / initWithCode do after making the block (in a shared_ptr).
  void setUpWithType(int64_t type, std::weak_ptr<ExtendContentDelegate> delegate);
  void setUpWithCode(const std::string& code, std::weak_ptr<ExtendContentDelegate> delegate);
  // Sends one list request through the module; the completion runs on the main queue.
  virtual void sendListRequest(const fnd::Value& request, DLCompletionBlock completion);

 private:
  int64_t ownRow(int64_t passedRow) const { return type_ == kPlateCapital ? passedRow : passedRow - 1; }
  void requestList(uint16_t listType, int64_t fieldType, int32_t sortField, bool direction, int16_t begin,
                   int16_t count, const std::string& code, int32_t fillType,
                   std::function<void(const std::shared_ptr<MRDPackageData2955>&)> onReply);
  void startOver();
  ui::TableViewCellPtr rowCell(ui::TableView& table, const char* identifier, YRKSmallTableStyle* style,
                               const std::shared_ptr<YRKStockListItem>& item, int64_t row, double inset);
  ui::TableViewCellPtr headerCell(ui::TableView& table, const char* identifier, YRKSmallTableStyle* style,
                                  const ui::IndexPath& indexPath, int64_t moreTag);
  void installHeaderCallback(YRKSmallTableStyle& style);
  // The column titles of `style`, written once and kept with the block (null: no style).
  ui::ViewPtr columnTitles(YRKSmallTableStyle* style);
  void dropColumnTitles();
  std::function<void(const std::shared_ptr<MRDPackageData2955>&)> replyHandler(ReplyBlock success);

  int64_t type_ = kPlateMembers;
  std::weak_ptr<ExtendContentDelegate> wdelegate_;
  std::shared_ptr<YRKQuoteDataModule> realService_;
  std::shared_ptr<YRKQuoteListPlateMinStyle> style_;
  std::shared_ptr<YRKQuoteListCapitalStyle> plateStyle_;
  std::shared_ptr<YRKQuoteListCapitalStyle> stockStyle_;
  std::shared_ptr<YRKQuteListTypePlateCapitalStyle> plateCapitalStyle_;
  ui::ViewPtr capitalHeader_;
  ui::ViewPtr memberTitles_, plateTitles_, stockTitles_;
  Items listArray_;
  bool hasList_ = false;
  Items plateUp_, plateDown_, stockUp_, stockDown_;
  int32_t sortField_ = 0;
  bool isRose_ = false;
  int32_t selectField_ = 0;
  int32_t position_ = 0;
  int32_t totalCount_ = kUnknownTotal;
  int32_t requestCount_ = 20;
  bool isPreLoading_ = true;
  bool isLoading_ = false;
  // Counts the starts over of kind 2: a page asked before one is dropped.
  uint64_t generation_ = 0;
};

}  // namespace yrk
