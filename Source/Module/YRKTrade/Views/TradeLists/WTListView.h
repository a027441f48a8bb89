#pragma once
// The two-pane record list of the trade pages and its parts.
//
//   WTViewBase           the base of trade sub-views: the owning page, an operation receiver, a
//                        font size and a no-data flag; empty clearing and resetting hooks
//   WTListView           an abstract two-pane list: column 0 stays in place, columns 1 … n−1
//                        scroll sideways together with their header, the whole list scrolls
//                        vertically; pulling more than 44 points past the top or the bottom
//                        flips to the previous or next page of 20 rows, with an indicator
//                        (WTListViewAnimation) above and below the rows
//   WTFIELD, WTITEM,     a column, a cell, a row of cells, a sample row record
//   WTITEM_ROW, WTStockList
//   WTMYUITableView      a table that reports touch-down, move and lift on its rows
//   leftLabelCell        column 0's cell: a subject and a detail label
//   Yrk_WaitingView      a transparent view with a busy indicator
//
// A subclass defines the columns in buildListHeader (column 0 at least: the layout is built from
// it), fills m_rows in FillRows and asks for its pages in requestListData(position, count); it
// is made through WTListView::create<T>, which builds the list and then runs buildListHeader and
// reloadTitle. Sizes: header row 35, rows 39, column 0 and the default column 100 wide, 20 rows
// a page, indicators 44 high.
//
// Paging (the list wraps around at both ends; `m_pos` the first row of the page shown,
// `m_stockcount` the total):
//   previous page: m_pos − 20 when m_pos ≥ 20, else the start of the last page,
//                  m_stockcount − (m_stockcount mod 20, or 20 when that is 0)
//   next page:     m_pos + 20 when that is below m_stockcount, else 0
// The indicators show only when there are more than 20 records. Releasing the rows pulled more
// than 44 points past their top (bottom) with the upper (lower) indicator shown holds them open
// (state 1, or 2 for the bottom), starts the indicator and asks for the previous (next) page; the
// next reloadContents sets state 4 and scrolls the rows back to the top, and state 0 follows when
// that scroll has come to rest. The rows are held open through the scroller's content inset, so
// its own bounce comes to rest on the held offset.
//
// Touches on rows: a touch-down paints the row in both tables white, a move of 20 % of the row
// height (sideways, or else up or down) clears it and selects nothing, a lift on the row selects
// it (m_rowidx) unless a page flip is under way.
//
// checkIsUpdateStatus: the device's local time from 08:50 to 15:20 inclusive.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Value.h"
#include "Graphics/Context.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/AlertView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/ViewController.h"

namespace yrk {

// What a trade sub-view sends to its receiver is the subclass's choice; the base sends nothing.
class WTViewOperation {
 public:
  virtual ~WTViewOperation() = default;
};

class WTViewBase : public ui::View {
  FND_CLASS(WTViewBase)

 public:
  WTViewBase(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller);

  int32_t fontsize() const { return fontsize_; }
  void setFontsize(int32_t size) { fontsize_ = size; }
  std::shared_ptr<WTViewOperation> m_operation() const { return operation_.lock(); }
  void attachOperation(const std::shared_ptr<WTViewOperation>& operation) { operation_ = operation; }
  std::shared_ptr<ui::ViewController> ownerController() const { return ownerController_.lock(); }
  bool isnodata() const { return isnodata_; }
  void setIsnodata(bool on) { isnodata_ = on; }

  // "暂无数据!" in white, size 20, vertically centred, left-aligned in the rectangle.
  void drawnoDatatext(gfx::Context& ctx, const gfx::Rect& rect);
  virtual void clearViewData() {}
  virtual void reset() {}
  virtual std::optional<std::string> getTitle() const { return std::nullopt; }

 protected:
  int32_t fontsize_ = 0;
  bool isnodata_ = false;

 private:
  std::weak_ptr<WTViewOperation> operation_;
  std::weak_ptr<ui::ViewController> ownerController_;
};

class WTFIELD : public fnd::Object {
  FND_CLASS(WTFIELD)

 public:
  WTFIELD() = default;
  WTFIELD(std::string title, int32_t width, int32_t index = 0) : m_title(std::move(title)), m_width(width), index(index) {}
  std::string m_title;
  gfx::Color m_cr = gfx::Color::black();
  int32_t m_width = 100;
  int32_t m_direct = -1;
  int32_t index = 0;
};

class WTITEM : public fnd::Object {
  FND_CLASS(WTITEM)

 public:
  std::string m_title;
  gfx::Color m_cr = gfx::Color::black();
  std::string m_subTitle;
};

class WTITEM_ROW : public fnd::Object {
  FND_CLASS(WTITEM_ROW)

 public:
  // A row of `count` empty cells.
  static std::shared_ptr<WTITEM_ROW> init(size_t count);
  // The same code, pid, stock type and cell objects (shared); rowId and bInfoMine are not copied.
  std::shared_ptr<WTITEM_ROW> copy() const;

  std::string code;
  int32_t pid = 0;
  int32_t stk_type = 0;
  int32_t rowId = 0;
  bool bInfoMine = false;
  std::vector<std::shared_ptr<WTITEM>> m_items;
};

class WTStockList : public fnd::Object {
  FND_CLASS(WTStockList)

 public:
  std::string code, name, strItem1, strItem2, strItem3, strItem4, strItem5, strItem6;
  int32_t wName = 0, wItem1 = 0, wItem2 = 0, wItem3 = 0, wItem4 = 0, wItem5 = 0, wItem6 = 0;

  const std::string& getStockCodeString() const { return code; }
  const std::string& getStockNameString() const { return name; }
  // Item 1 … 6 (another number: "").
  std::string getstrItemString(int item) const;
  // Code and name white, the items red.
  static gfx::Color getStockCodeColor() { return gfx::Color::white(); }
  static gfx::Color getStockNameColor() { return gfx::Color::white(); }
  static gfx::Color getstrItemColor() { return gfx::Color::fromRGB(255, 0, 0); }
};

// The page indicator above or below the rows.
class WTListViewAnimation : public ui::View {
  FND_CLASS(WTListViewAnimation)

 public:
  static constexpr char kLoading[] = "正在下载数据...";
  static constexpr char kRelease[] = "松开立即刷新数据...";
  static constexpr char kPullDown[] = "下拉可翻到上一页...";
  static constexpr char kPullUp[] = "上拉可翻到下一页...";

  explicit WTListViewAnimation(const gfx::Rect& frame);

  // Spinning: the arrow hidden, "正在下载数据..." above, the record range below.
  void startRefreshAction();
  // At rest: the arrow shown, the pull hint of the upper (true) or lower indicator above, the range below.
  void endRefreshAction(bool upper);
  void startRefreshActionPageCount();
  void endRefreshActionPageCount(bool upper, int64_t count);
  // Turns the arrow over (0.3 s) and, when asked, says to let go; resetArrowAnimate turns it back.
  void changArrowAnimateIsChangeText(bool upper, bool changeText);
  void resetArrowAnimateIsChangeText(bool upper, bool changeText);
  void resetAnimateView();
  void resizeContentsView();

  void setArrowImage(const gfx::Image& image) { m_arrowImag->setImage(image); }
  void setTopLabelTxt(const std::string& text) { m_topLabTxt->setText(text); }
  void setBottomLabelText(const std::string& text) { m_bottomLabTxt->setText(text); }
  void setTopLabeltextAligment(gfx::TextAlignment a) { m_topLabTxt->setTextAlignment(a); }
  void setBottomLabeltextAligment(gfx::TextAlignment a) { m_bottomLabTxt->setTextAlignment(a); }
  void setTopLabelTextColor(gfx::Color c) { m_topLabTxt->setTextColor(c); }
  void setTopLabelTextFont(const gfx::Font& f) { m_topLabTxt->setFont(f); }
  void setBottomLabelTextColor(gfx::Color c) { m_bottomLabTxt->setTextColor(c); }
  void setBottomLabelTextFont(const gfx::Font& f) { m_bottomLabTxt->setFont(f); }
  void setStartPos(int64_t v) { startPos = v; }
  void setEndPos(int64_t v) { endPos = v; }
  void setTotalCount(int64_t v) { totalCount = v; }
  void setAnimationHeight(int64_t v) { animationHeight = v; }
  void setArrowWidth(int64_t v) { arrowWidth = v; }
  void setArrrowHeight(int64_t v) { arrowHeight = v; }
  void setActiveHeight(int64_t v) { activHeight = v; }
  int64_t getStartPos() const { return startPos; }

  std::shared_ptr<ui::Label> m_topLabTxt, m_bottomLabTxt;
  std::shared_ptr<ui::ImageView> m_arrowImag;
  std::shared_ptr<ui::ActivityIndicator> m_activityV;
  gfx::Rect rtScroll;
  int64_t totalCount = 0, startPos = 0, endPos = 0;
  int64_t animationHeight = 49, arrowWidth = 25, arrowHeight = 40, activHeight = 16;
  bool isWaitToDownload = false;
  // Whether the arrow is turned over (after changArrowAnimate).
  bool arrowTurned() const { return arrowTurned_; }

 private:
  bool arrowTurned_ = false;
  // "查看 %d~%d条(共 %d条)".
  std::string rangeText() const;
};

class WTMYUITableView;

class WTtableViewRowTouchProcess {
 public:
  virtual ~WTtableViewRowTouchProcess() = default;
  virtual void tableViewRowTouchBeginAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) = 0;
  virtual void tableViewRowTouchMoveAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) = 0;
  virtual void tableViewRowTouchEndAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) = 0;
};

class WTMYUITableView : public ui::TableView {
  FND_CLASS(WTMYUITableView)

 public:
  using ui::TableView::TableView;
  void attach(const std::shared_ptr<WTtableViewRowTouchProcess>& receiver) { operation_ = receiver; }
  std::shared_ptr<WTtableViewRowTouchProcess> operation() const { return operation_.lock(); }
  bool isSelected() const { return isSelected_; }
  gfx::Point startPoint() const { return startPoint_; }

  void didMoveToWindow() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  std::weak_ptr<WTtableViewRowTouchProcess> operation_;
  gfx::Point startPoint_;
  bool isSelected_ = false;
};

class leftLabelCell : public ui::TableViewCell {
  FND_CLASS(leftLabelCell)

 public:
  static constexpr char kIdentifier[] = "cell";
  explicit leftLabelCell(const gfx::Rect& frame = {});

  void setSubjectLabelFrame(const gfx::Rect& r) { mLabelText->setFrame(r); }
  void setDetailLabelFrame(const gfx::Rect& r) { mDetailText->setFrame(r); }
  void setSubjectText(const std::string& t) { mLabelText->setText(t); }
  void setDetailText(const std::string& t) { mDetailText->setText(t); }
  void setSubjectInfoFont(const gfx::Font& f) { mLabelText->setFont(f); }
  void setDetailInfoFont(const gfx::Font& f) { mDetailText->setFont(f); }
  void setSubjectTextColor(gfx::Color c) { mLabelText->setTextColor(c); }
  void setDetailTextColor(gfx::Color c) { mDetailText->setTextColor(c); }
  void setSubjectTextAlignment(gfx::TextAlignment a) { mLabelText->setTextAlignment(a); }
  void setDetailTextAlignment(gfx::TextAlignment a) { mDetailText->setTextAlignment(a); }

  std::shared_ptr<ui::Label> mLabelText, mDetailText;
};

class Yrk_WaitingView : public ui::View {
  FND_CLASS(Yrk_WaitingView)

 public:
  using ui::View::View;
  // Puts the spinning indicator in on the first layout (before the view is first drawn).
  void layoutSubviews() override;
  const std::shared_ptr<ui::ActivityIndicator>& indicator() const { return indicator_; }

 private:
  std::shared_ptr<ui::ActivityIndicator> indicator_;
};

class WTListView : public WTViewBase, public WTtableViewRowTouchProcess {
  FND_CLASS(WTListView)

 public:
  static constexpr double kTitleRowHeight = 35;
  static constexpr double kRowHeight = 39;
  static constexpr double kColumnWidth = 100;
  static constexpr int32_t kPageRows = 20;
  static constexpr double kIndicatorHeight = 44;

  // Paging states (m_FlipPageType).
  enum FlipPage : int32_t { kIdle = 0, kLoadingPrevious = 1, kLoadingNext = 2, kPageArrived = 4 };

  // A list of T (WTListView or a subclass): built, then T's buildListHeader and reloadTitle.
  template <class T>
  static std::shared_ptr<T> create(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller,
                                   bool isCloudTrade = false) {
    auto list = std::make_shared<T>(frame, controller, isCloudTrade);
    list->setupList();
    return list;
  }
  WTListView(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller, bool isCloudTrade = false);
  ~WTListView() override;

  // --- hooks for a subclass (empty in the base)
  virtual void buildListHeader() {}
  virtual void FillRows() {}
  // The base only clears the selection.
  virtual void requestListData(int32_t position, int32_t count) { m_rowidx = -1; }
  virtual void refresh(int32_t position, int32_t count) {}
  virtual void setTitleArray(const fnd::Value& titles) {}
  virtual void setViewTitle(const std::string& title) {}
  virtual void responseUpdate(const fnd::Value& response) {}
  virtual void alertViewClickedButtonAtIndex(ui::AlertView& alert, int64_t index) {}
  virtual void setcolcount() {}

  // The 20 sample records, then FillRows and both reloads.
  void setData();
  void reloadTitle();
  void reloadContents();
  void addHeaderColItemInfo();
  void clearHeaderTitle();
  void clearColFields();
  void reset() override;
  void clearViewData() override;

  void pageUp();
  void pageDown();
  int32_t calcStartPos(bool previous) const;
  int32_t calcEndPos(bool upper) const;

  void setViewType(int32_t type) { viewType = type; }
  void setEnableDetailInfo(bool on) { isDetailIfotype = on; }
  void setFirstColTitle(const std::string& title) { m_Name->setText(title); }
  void setOneColAlignment() { ONECOLALIGNMENT = gfx::TextAlignment::Center; }
  void setListHeaderState(int32_t key, int32_t direct);
  void setRScrollVProperty();
  // Shows the hints that more columns lie to the left or right of the sliding header's offset.
  void changeScrollTipStatus(const ui::ScrollView& scrollView);

  double getTitleRowHeight() const { return kTitleRowHeight; }
  double getRowHeight() const { return kRowHeight; }
  double getonecolWidth() const { return kColumnWidth; }
  double getcolWidth() const { return kColumnWidth; }
  int32_t getCanShowRowCount() const { return kPageRows; }
  std::string getTitleName() const { return "股票名称"; }
  // The text's width in the system font of `fontsize` plus 20, at least 100.
  int32_t getonecolWidth(const std::string& text) const;
  // How many entries read as a whole number other than 0.
  static int32_t getDspFieldCount(const fnd::Value& values);
  std::shared_ptr<WTITEM_ROW> getCurSelRow(int32_t index) const;
  static bool checkIsUpdateStatus();
  static bool checkIsUpdateStatus(fnd::Date at);

  // --- the row touches of both tables
  void tableViewRowTouchBeginAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) override;
  void tableViewRowTouchMoveAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) override;
  void tableViewRowTouchEndAtIndexPath(WTMYUITableView& table, const ui::IndexPath& ip) override;

  // The vertical offset past which a pull at the bottom flips the page (content height + 44 −
  // frame height of the rows' scroller).
  double pullUpLimit() const;

  std::vector<std::shared_ptr<WTFIELD>> m_Fields;
  std::vector<std::shared_ptr<WTITEM_ROW>> m_rows;
  std::vector<std::shared_ptr<WTStockList>> stocklistlist;
  std::vector<std::shared_ptr<ui::Label>> m_FieldsLabel;
  std::vector<ui::ViewPtr> m_btnArray, m_colFieldsArray;
  std::shared_ptr<ui::ScrollView> m_TitleViewL, m_TitleViewR, m_LScrollV, m_RScrollV;
  std::shared_ptr<ui::Label> m_Name;
  std::shared_ptr<WTMYUITableView> m_LTableV, m_RTableV;
  std::shared_ptr<WTListViewAnimation> m_topLVA, m_bottomLVA;
  std::shared_ptr<ui::ImageView> m_Tips, m_leftArrow, m_rightArrow;
  std::shared_ptr<ui::ImageView> m_fistColImageView, m_fistRowSepView, m_lastRowSepView, m_titleImgView;
  std::shared_ptr<Yrk_WaitingView> m_WaitingV;
  ui::ViewPtr m_titleToolBar, m_titleSeparator;
  std::shared_ptr<ui::AlertView> popRealInfoAlert;

  int32_t m_row = 0, m_property = 0, m_typeid = 0, m_direct = 0, m_num = 0, viewType = 0;
  int32_t m_pos = 0;
  int32_t m_stockcount = 0;
  int32_t m_FlipPageType = kIdle;
  int32_t LISTVIEW_ROWCOUNT = 8;
  int32_t LISTVIEW_COLCOUNT = 3;
  int32_t ONECOLWIDTH = 0;
  gfx::TextAlignment ONECOLALIGNMENT = gfx::TextAlignment::Center;
  int32_t m_colindex = 0;
  int32_t m_rowidx = -1;
  gfx::Rect rtList, rtCliect, rtHeader;
  gfx::Point startTouchPosition, movebeginTouchPosition, moveendTouchPosition, endTouchPosition;
  bool isDetailIfotype = false;
  bool isFilpPage = false, isMoveEnable = false;
  int32_t mListWidth = 0;
  bool isCloudTrade = false;

 protected:
  // Creation steps 1 to 6 (after construction, so the subclass's buildListHeader runs).
  void setupList();

 private:
  class Bridge;
  friend class Bridge;

  double columnsWidth() const;  // the widths of columns 1 … n−1
  double firstColumnWidth() const;
  void paintRow(int64_t row, gfx::Color colour);
  void clearRows();
  void rowsDidScroll(ui::ScrollView& scroller);
  void rowsDidEndDragging(ui::ScrollView& scroller);
  void rowsCameToRest();
  void holdRows(int32_t state);

  std::shared_ptr<Bridge> bridge_;
};

}  // namespace yrk
