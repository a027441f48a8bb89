#pragma once
// YRKExtendContentViewController: one content block of the stock page (a CMExtendContentObject)
// as a page of its own for one security, with the comment bar (show type 12, with its touch
// cover) at the bottom through which the user posts a topic about the security.
//
// The table has one section whose rows, heights, cells, header and taps are the block's. The bar
// slides away (0.2 s) once the table is scrolled down more than 50 points past where it was last
// shown or hidden, and comes back when it is scrolled up more than 50 points; scrolling within 20
// points of the content's end asks the block for more.
//
// Posting: the bar's send. An empty text is refused ("话题内容不能为空"), more than 140 UTF-16
// units too ("内容不超过140字"); a guest gets the login prompt (kind 1); otherwise the topic goes
// out (service 113, type 2) with the session token. Whatever the answer, the bar is then emptied
// and reset. Accepted: the block shows the topic at once, then the review notice the first time
// (alert tag 13487, "commitSuccessAlert") or the toast "评论成功". Refused: the server's message
// (alert tag 1003), the toast "话题发表失败" without one, or the login prompt.
//
// initWithCode(code, name) shows the security's capital overview block (extend type 0);
// resetExtendWithCode shows its stock bar (extend type 3). The stock bar's four-corner button
// opens it by class name with {"code", "name", "extendType": 3} (YRKJumpArgumentsReceiver). Test entry points: tableView(),
// inputView(), provider(), lastAlert(), isInputShown(). Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CMExtendContentObject.h"
#include "CMLogTentionView.h"
#include "CMMutilInputView.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class TransactionDataHandler;

class YRKExtendContentViewController : public YRKStockBaseViewController,
                                       public CustomNavigationItemHandlers,
                                       public YRKExtendContentDelegate,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public CMMutilInputViewDelegate,
                                       public CMTentionViewDelegate,
                                       public ui::AlertViewDelegate,
                                       public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKExtendContentViewController)

 public:
  static constexpr double kBarHeight = 45;
  static constexpr double kHideDistance = 50;
  static constexpr double kLoadMoreOverscroll = 20;
  static constexpr size_t kMaxLength = 140;
  static constexpr int64_t kServerAlertTag = 1003;
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kTopicOperation = 1137;
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";

  static std::shared_ptr<YRKExtendContentViewController> initWithCode(const std::string& code, const std::string& name);
  ~YRKExtendContentViewController() override;

  void resetExtendWithCode(const std::string& code, const std::string& name);
  void showInputView(bool show, bool animated = true);
  bool isInputShown() const;

  const std::string& code() const { return code_; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<CMExtendContentObject>& provider() const { return provider_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CMMutilInputView>& inputView() const { return inputView_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<CMLogTentionView>& logtentionView() const { return logtentionView_; }
  double oldContentOffset() const { return oldContentOffset_; }

  // Base page
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  // YRKExtendContentDelegate
  void reloadExtendContent() override;
  std::shared_ptr<ui::TableView> marketTableView() override { return tableView_; }
  // Table
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;
  // CMMutilInputViewDelegate
  void selectMutilInputViewType(CMMutilInputView& view, int64_t type) override;
  // CMTentionViewDelegate
  void logTentionBtnClick(int64_t tag) override;
  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // YRKJumpArgumentsReceiver
  void applyJumpArguments(const fnd::Value& arguments) override;

 private:
  void makeProvider(int32_t extendType);
  void resetBar();
  void commitSuccessAlert();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag);

  std::string code_, name_;
  std::shared_ptr<CMExtendContentObject> provider_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CMMutilInputView> inputView_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  double oldContentOffset_ = 0;
};

}  // namespace yrk
