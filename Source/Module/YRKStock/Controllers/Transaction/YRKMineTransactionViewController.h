#pragma once
// YRKMineTransactionViewController ("我的发表"): the user's own corner of the stock community: two
// lists side by side in a horizontal pager, "我发表的贴" (own posts and comments, table tag 0) and
// "回复我的贴" (replies to them, tag 1), switched by a two-item segment control or by swiping. The
// stock bar's "我的评论" and the in-app browser's page jump 177 open it.
//
// Requests: the own-comments list of community service 114 type 7 with subtype "0" (tab 0) or
// "3" (tab 1), the page "1" and then the reply's next page, and the session token; a first page
// empties the picture caches first. A guest is sent to the login page (sliding up, no edge swipe)
// when the page appears; backing out of it leaves this page too; the return after a login, and
// the token notifications, load "回复我的贴".
//
// Each list shows "正在加载请稍候..." while it loads, the empty picture with "加载已经完成，暂无内容",
// "加载失败请重新加载..." (a tap loads again) after a failure, or its CMMineCommentCell rows.
// Pull-down reloads page 1; load-more asks the next page, or ends with "已加载到最后一页".
// Mended: any end of a list request (also an empty reply or one of another kind, which reach
// neither outcome) ends the table's pull-down and load-more animations.
//
// In "回复我的贴" a tap on a row shows the reply pop-up: praise (114/3, once per id: "已赞") or
// answer through the comment bar (114/2 with the stock code, or "快讯" for news items; the
// review notice after the first accepted comment, "评论成功" afterwards). In "我发表的贴" a tap on
// the quoted block of a hot recommendation opens its post. The source line opens the stock page
// on its community tab, or the article of a news item.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CMMineCommentCell.h"
#include "CMMutilInputView.h"
#include "ReplyPopView.h"
#include "UIKit/AlertView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKTransactionRecords.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class CustomSegmentControl;
class TransactionDataHandler;

class YRKMineTransactionViewController : public YRKStockBaseViewController,
                                         public CustomNavigationItemHandlers,
                                         public YRKJumpArgumentsReceiver,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public CMMineCommentCellDelegate,
                                         public ReplyPopViewDelegate,
                                         public CMMutilInputViewDelegate,
                                         public CMTentionViewDelegate,
                                         public ui::AlertViewDelegate {
  FND_CLASS(YRKMineTransactionViewController)

 public:
  enum ResponseType : int64_t { kLoading = 0, kEmpty = 1, kList = 2, kError = 3 };
  static constexpr const char* kTitle = "我的发表";
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";
  static constexpr int64_t kCoverTag = 9199;
  static constexpr int64_t kReviewAlertTag = 13487;

  ~YRKMineTransactionViewController() override;

  void applyJumpArguments(const fnd::Value&) override {}
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void segmentSelect(int64_t index);
  void refreshData();
  void requestData(int64_t index);
  void requestMoreData();
  void reloadButtonClick();

  int64_t selectedTab() const;
  ResponseType responseType() const { return responseType_; }
  const std::vector<std::shared_ptr<YRKTransactionMineFloorItem>>& myComListArray() const { return myComListArray_; }
  const std::vector<std::shared_ptr<YRKTransactionMineFloorItem>>& comMineListArray() const { return comMineListArray_; }
  const std::string& nextPage() const { return nextPage_; }
  const std::shared_ptr<ui::TableView>& myComTableView() const { return myComTableView_; }
  const std::shared_ptr<ui::TableView>& comMineTableView() const { return comMineTableView_; }
  std::shared_ptr<ui::TableView> currentTableView() const;
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<CustomSegmentControl>& segmentCtrl() const { return segmentCtrl_; }
  const std::shared_ptr<CMMutilInputView>& inputView() const { return inputView_; }
  const std::shared_ptr<CMLogTentionView>& logTentionView() const { return logTentionView_; }
  const std::shared_ptr<YRKTransactionMineFloorItem>& selectData() const { return selectData_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  bool cancelLogin() const { return cancelLogin_; }

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  // ---- cells, pop-up, bar, prompts ----
  void commentCellStockClick(CMMineCommentCell& cell) override;
  void commentCellSubButtonClick(CMMineCommentCell& cell, ui::Button& button) override;
  void commentCellPraiseButton(CMMineCommentCell& cell, ui::Button& button) override;
  void commentCellOpenAuthorLink(CMMineCommentCell& cell, const std::string& url) override;
  void tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  void tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  void selectMutilInputViewType(CMMutilInputView& view, int64_t type) override;
  void selectMutilInputViewViewChangeHeight(CMMutilInputView& view, double delta) override;
  void logTentionBtnClick(int64_t tag) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

 private:
  std::vector<std::shared_ptr<YRKTransactionMineFloorItem>>& listOf(int64_t tab) {
    return tab == 0 ? myComListArray_ : comMineListArray_;
  }
  std::shared_ptr<ui::TableView> tableOf(int64_t tab) const { return tab == 0 ? myComTableView_ : comMineTableView_; }
  void requestList(int64_t tab, const std::string& page);
  void getServerTocken();
  void commentPraise(bool fromBar);
  void sendComment();
  void commitSuccessAlert();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag);
  void showCover(const ui::ViewPtr& content);
  void removeCover();
  void scrollBackReplies();
  void openLogin();

  std::shared_ptr<ui::TableView> myComTableView_, comMineTableView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<CustomSegmentControl> segmentCtrl_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  ResponseType responseType_ = kLoading;
  std::shared_ptr<CMTentionView> tentionView_;
  std::shared_ptr<CMLogTentionView> logTentionView_;
  bool cancelLogin_ = false;
  std::vector<std::shared_ptr<YRKTransactionMineFloorItem>> myComListArray_, comMineListArray_;
  std::string page_ = "1";
  std::string nextPage_ = "1";
  std::shared_ptr<YRKTransactionMineFloorItem> selectData_;
  std::weak_ptr<ui::Button> selectButton_;
  std::shared_ptr<CMMutilInputView> inputView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::vector<std::shared_ptr<fnd::Object>> tokenObservers_;
  double pagerHeight_ = 0;
  // A request of the list (tab 0, 1) is on its way.
  bool listLoading_[2] = {false, false};
};

void registerMineTransactionPage(fnd::ClassRegistry& registry);

}  // namespace yrk
