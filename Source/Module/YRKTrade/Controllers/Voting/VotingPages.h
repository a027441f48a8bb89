#pragma once
// Shareholder voting over the network, opened from the common trade menu's "网络投票".
//
// VoteByPhoneController "股东大会": the meetings open for voting (12880, 20 a page; a pull asks
// the first page again, the footer the next), each row the company, "股东大会名称：", "股东大会召开日：",
// "最后交易日：" and "进入投票", which opens VoteDecideController with the row's meeting. An empty
// list shows the empty image and "未获取到数据". A row button whose row is outside the list opens
// nothing (a voting page without a meeting would show two empty tabs).
//
// VoteStockChoseController "股东大会": for one meeting (setSelfStockHolderInfo), each security its
// motions name (1958 of the motion list, 12882 twenty a page, conference type "0") once, in the
// order first seen, pull and footer as on the meeting list. An answer without any code says
// "未获取到数据". A picked row writes its code into the meeting record as 1036 and opens
// VoteDecideController with the record. No menu opens it (a page jump with a meeting may).
//
// VoteDecideController "投票表决": every motion of the meeting in one request (12882, at most
// 1000; a table's pull or footer ends at once with the list complete, sending nothing), ordinary motions ("2") on the tab "非累计投票议案" (VoteTableView), elections ("1") on
// "累计投票议案" (VoteAddTableView). Switching tabs discards every vote entered. A table's
// confirmed votes go out as a chain, one motion a request (TradeVoteModel::Chain), under the
// message "  正在发送请求，请稍后......" ("返回" sends nothing more); the closing alert "提示" says
// "议案投票已成功提交柜台!" only when every vote was taken, else it names each motion that
// failed, or the motion in doubt when an answer was lost (the chain stops there). Closing it
// reloads the motions, so the counter's marks (1946) show. Votes are never re-sent by the page.
//
// VoteTableView: rows of number, name and the vote button ("未表决", "同意", "反对", "弃权",
// "已表决"; disabled for motions voted at the counter), which opens the choices "同意", "反对",
// "弃权" under its row; a head's vote goes to its group (TradeVoteModel::choose). The bottom bar
// "一键表决" (the one-key choices "同意", "反对", "弃权", "取消"; then "一键取消") and "提交" (the
// checks, then "投票确认" / "是否投票？").
// VoteAddTableView: election heads show persons to elect and votes available, candidates a field
// for their votes; "提交" checks every election (TradeVoteModel::cumulativeCheck) and confirms
// with the votes listed.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "TradeRequestHelper.h"
#include "TradeVoteModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// The paging of the vote lists: a pull asks the first page again, the footer the next.
struct VoteListPaging {
  int32_t returnCount = 0;
  int64_t pageNumber = 0;
  bool refreshing = false;
  // An answer shown: the pages loaded move on (an empty page counts one back, a pull leaves one),
  // the pull ends, and an answer without records ends the footer.
  void loaded(CMTableView& table);
  int32_t nextStart(int32_t pageSize) const { return static_cast<int32_t>(pageNumber * pageSize); }
};

class VoteByPhoneController : public WTViewBaseController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public CMRefreshTableViewDelegate,
                              public ui::AlertViewDelegate {
  FND_CLASS(VoteByPhoneController)

 public:
  static constexpr int32_t kPageSize = 20;

  ~VoteByPhoneController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void requestList12880(int32_t start, int32_t count);
  void loginVoteButtonPressed(int64_t tag);
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(voteInfoArray_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 125; }
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;
  void clickedButtonAtIndex(ui::AlertView&, int64_t) override {}

  const fnd::Value& voteInfoArray() const { return voteInfoArray_; }
  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::ImageView>& emptyImageView() const { return emptyImageView_; }
  int64_t pageNumber() const { return paging_.pageNumber; }

 private:
  TradeRequestHelper requests_;
  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<ui::ImageView> emptyImageView_;
  fnd::Value voteInfoArray_ = fnd::Value::array();
  VoteListPaging paging_;
  std::shared_ptr<ui::AlertView> emptyAlert_;
};

class VoteStockChoseController : public WTViewBaseController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public CMRefreshTableViewDelegate,
                                 public ui::AlertViewDelegate {
  FND_CLASS(VoteStockChoseController)

 public:
  static constexpr int32_t kPageSize = 20;
  static constexpr double kRowHeight = 55;

  ~VoteStockChoseController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void setSelfStockHolderInfo(const fnd::Value& meeting) { stockHolderInfo_ = meeting; }
  const fnd::Value& stockHolderInfo() const { return stockHolderInfo_; }
  void requestList12882(int32_t start, int32_t count);
  void clearListData() { voteInfoArray_.clear(); }
  int32_t getCanShowRowCount() const { return kPageSize; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(voteInfoArray_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;
  void clickedButtonAtIndex(ui::AlertView&, int64_t) override {}

  const std::vector<std::string>& voteInfoArray() const { return voteInfoArray_; }
  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  int64_t pageNumber() const { return paging_.pageNumber; }

 private:
  TradeRequestHelper requests_;
  std::shared_ptr<CMTableView> tableView_;
  fnd::Value stockHolderInfo_;
  std::vector<std::string> voteInfoArray_;
  VoteListPaging paging_;
  std::shared_ptr<ui::AlertView> emptyAlert_;
};

class VoteTableView;
class VoteAddTableView;

// What the two tables ask of their page. The pulls (refresh) and footers (more) of the tables go
// to the page; an operation answering false is taken as not implemented (the table's list then
// is not left loading).
class VoteTablesDelegate {
 public:
  virtual ~VoteTablesDelegate() = default;
  virtual void submitNoAddVoteRequest() {}
  virtual void submitAddVoteRequest() {}
  virtual bool startRefreshVoteTableView(VoteTableView&) { return false; }
  virtual bool loadMoreVoteTableView(VoteTableView&) { return false; }
  virtual bool startRefreshVoteAddTableView(VoteAddTableView&) { return false; }
  virtual bool loadMoreVoteAddTableView(VoteAddTableView&) { return false; }
};

class VoteTableView : public ui::View,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate,
                      public CMRefreshTableViewDelegate,
                      public ui::AlertViewDelegate {
  FND_CLASS(VoteTableView)

 public:
  static std::shared_ptr<VoteTableView> create(const gfx::Rect& frame);
  explicit VoteTableView(const gfx::Rect& frame);
  ~VoteTableView() override;
  // A new frame lays the header, the list and the bottom bars out again for its size.
  void setFrame(const gfx::Rect& frame) override;

  fnd::Value& voteNoAddArray() { return records_; }
  void clearListData();
  // Discards every vote entered (the records and the titles their buttons show).
  void clearVotes();
  void reloadData();
  void showEmptyImage();
  void setDelegate(const std::shared_ptr<VoteTablesDelegate>& d) { delegate_ = d; }
  // A row's vote button (toggles the row's choices), a choice (1..3) on a row.
  void voteActionButtonPressed(int64_t row);
  void sortActionButtonPressed(int64_t row, int32_t voteType);
  void onceAction();
  void iconAction(int64_t tag);
  void submitAction();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(records_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  // The list's pull and footer, to the page.
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;

  // The title a row's vote button shows.
  std::string buttonTitle(size_t row) const;
  int64_t selectedRow() const { return selectedRow_; }
  const std::shared_ptr<ui::Button>& onceButton() const { return onceButton_; }
  const std::shared_ptr<ui::View>& sortVoteView() const { return sortVoteView_; }
  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  static double nameHeight(const std::string& name);

 private:
  void showAlert(const std::string& title, const std::string& message, std::vector<std::string> others = {});
  void layOut();

  fnd::Value records_ = fnd::Value::array();
  std::vector<std::optional<std::string>> shownTitles_;  // a head's title when it differs from its record's
  int64_t selectedRow_ = -1;
  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<ui::ImageView> emptyImageView_;
  std::shared_ptr<ui::View> onceVoteView_, sortVoteView_;
  std::shared_ptr<ui::Button> onceButton_, submitButton_;
  std::vector<std::shared_ptr<ui::Button>> sortButtons_;
  std::shared_ptr<ui::Label> header_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::weak_ptr<VoteTablesDelegate> delegate_;
};

class VoteAddTableView : public ui::View,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate,
                         public CMRefreshTableViewDelegate,
                         public ui::AlertViewDelegate {
  FND_CLASS(VoteAddTableView)

 public:
  static std::shared_ptr<VoteAddTableView> create(const gfx::Rect& frame);
  explicit VoteAddTableView(const gfx::Rect& frame);
  ~VoteAddTableView() override;
  // A new frame lays the header, the list and the submit button out again for its size.
  void setFrame(const gfx::Rect& frame) override;

  fnd::Value& voteAddListArray() { return records_; }
  void clearListData();
  void reloadData();
  void showEmptyImage();
  void setDelegate(const std::shared_ptr<VoteTablesDelegate>& d) { delegate_ = d; }
  // A candidate's typed votes (ignored for a motion voted at the counter).
  void voteNumberChanged(size_t row, const std::string& text);
  void submitAction();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // Empties every vote field shown.
  void clearFields();
  void endEditing();
  // A vote field (tagged its row + 1000) begins editing: whether it lies in one of the last three
  // rows, which the page lifts above the keyboard.
  void voteNumberBegin(int64_t tag);
  bool needUp() const { return NeedUp_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(records_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  // The list's pull and footer, to the page.
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;

  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }

 private:
  void showAlert(const std::string& title, const std::string& message, std::vector<std::string> others = {});

  void layOut();

  fnd::Value records_ = fnd::Value::array();
  std::vector<std::weak_ptr<ui::TextField>> voteLabArray_;
  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<ui::ImageView> emptyImageView_;
  std::vector<std::shared_ptr<ui::Label>> headers_;  // the three titles, then their frame
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::weak_ptr<VoteTablesDelegate> delegate_;
  bool NeedUp_ = false;
};

class VoteDecideController : public WTViewBaseController, public VoteTablesDelegate, public ui::AlertViewDelegate {
  FND_CLASS(VoteDecideController)

 public:
  ~VoteDecideController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void setSelfStockHolderInfo(const fnd::Value& meeting) { stockHolderInfo_ = meeting; }
  const fnd::Value& stockHolderInfo() const { return stockHolderInfo_; }
  void requestList12882(int32_t start, int32_t count);
  void segmentAction(int64_t index);
  void submitNoAddVoteRequest() override;
  void submitAddVoteRequest() override;
  // Every motion came in one request: a table's pull or footer ends at once, the list marked
  // complete, and nothing is sent.
  bool startRefreshVoteTableView(VoteTableView& table) override;
  bool loadMoreVoteTableView(VoteTableView& table) override;
  bool startRefreshVoteAddTableView(VoteAddTableView& table) override;
  bool loadMoreVoteAddTableView(VoteAddTableView& table) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The small button over the keyboard that ends the editing of the vote fields; while a field of
  // the last three rows is edited the cumulative list is lifted by the keyboard's height.
  void showCloseKeyBoard(const fnd::Value& userInfo);
  void hideCloseKeyBoard();
  void closeAction();
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }

  const std::shared_ptr<VoteTableView>& voteTable() const { return tableView_; }
  const std::shared_ptr<VoteAddTableView>& voteAddTable() const { return addTableView_; }
  const std::shared_ptr<ui::SegmentedControl>& segment() const { return segment_; }
  const std::shared_ptr<ui::AlertView>& finishAlert() const { return finishAlert_; }
  const std::shared_ptr<ui::AlertView>& waitingMessage() const { return message_; }
  bool chainRunning() const { return chain_.has_value(); }

 private:
  void startChain(const fnd::Value& records, bool cumulative);
  void sendNext();
  void finishChain();

  TradeRequestHelper requests_;
  fnd::Value stockHolderInfo_;
  std::shared_ptr<VoteTableView> tableView_;
  std::shared_ptr<VoteAddTableView> addTableView_;
  std::shared_ptr<ui::SegmentedControl> segment_;
  std::optional<TradeVoteModel::Chain> chain_;
  bool voteOut_ = false;
  std::shared_ptr<ui::AlertView> message_, finishAlert_;
  std::shared_ptr<ui::Button> closeBtn_;
  std::shared_ptr<fnd::Object> keyboardToken_;
};

void registerVotingPages(fnd::ClassRegistry& registry);

}  // namespace yrk
