#pragma once
// YRKTransactionDetailViewController ("<name>吧"): one recommended post of a stock bar with the
// comments under it. Opened by class name with {"optionID", "code", "name", "needShowKeyboard"}
// from the hot recommendation list, the stock-bar block and the user's own comments.
//
// Requests (the page's own community handler, service 113): the post and its comments (113/4)
// of `optionID` by page key ("1" on every appearance, then the reply's next page; an empty one
// ends the list), a comment on the post (113/5 with the code) and the post's praise (113/3).
//
// Rows: 0 the post (CMRecommendDetailCell, height = the web content's first reported height +
// 71 + 10); while the post is alone after a load, the invitation row (95); then the comments
// (CMRecommendCommentCell, the header "评论" and the count on row 1 only; + 5 on the last row).
// The post row keeps its height and web content for the page's life once it reported.
//
// Comment (the bar's send): empty or longer than 140 UTF-16 units is refused with an alert; an
// accepted one is listed at once under the post as a local copy (id "-1", the user's display
// name, now as its time) and the post's count rises by one; the first of an installation shows
// the review notice (alert tag 13487, remembered under "commitSuccessAlert"), later ones
// "评论成功". The text stays in the bar when the comment fails. Praise (the bar's praise
// button): once per post ("已赞" when its id is among the praised ids). A refusal with error 1
// shows the server's message, with 2 the login prompt (kind 0 praise, 1 writing).
//
// Share (the navigation bar's share item): the share panel (style 0, stock friends hidden) over
// a dimming cover (tag 3838238); a channel shares a capture of the whole screen (WeChat chat,
// moments, Weibo when the network is reachable, else "无网络链接，请检查网络").
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CMMutilInputView.h"
#include "CMRecommendDetailCell.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKShareView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class TransactionDataHandler;

class YRKTransactionDetailViewController : public YRKStockBaseViewController,
                                           public CustomNavigationItemHandlers,
                                           public YRKJumpArgumentsReceiver,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public CMRecommendDetailCellDelegate,
                                           public YRKShareViewDelegate,
                                           public CMMutilInputViewDelegate,
                                           public CMTentionViewDelegate,
                                           public ui::AlertViewDelegate {
  FND_CLASS(YRKTransactionDetailViewController)

 public:
  static constexpr size_t kMaxLength = 140;
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kCoverTag = 3838238;
  static constexpr double kShareHeight = 203.5;

  YRKTransactionDetailViewController() = default;
  ~YRKTransactionDetailViewController() override;

  void setOptionID(std::string v) { optionID_ = std::move(v); }
  void setCode(std::string v) { code_ = std::move(v); }
  void setName(std::string v) { name_ = std::move(v); }
  void setNeedShowKeyboard(bool on) { needShowKeyboard_ = on; }
  const std::string& optionID() const { return optionID_; }
  const std::string& code() const { return code_; }
  const std::string& name() const { return name_; }
  bool needShowKeyboard() const { return needShowKeyboard_; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void requestData() { requestDataWithPage("1"); }
  void requestDataWithPage(const std::string& page);
  void requestMoreData();
  // A page's successful reply (the reply object of the request, or nothing).
  void takeReply(const std::string& page, const fnd::Value& value);
  // The display name of the local copy of a sent comment.
  static std::string getDefaulUserIP();

  // ---- what tests read ----
  const std::vector<std::shared_ptr<fnd::Object>>& listArray() const { return listArray_; }
  const std::string& nextPage() const { return nextPage_; }
  bool loaded() const { return loaded_; }
  float postHeight() const { return postHeight_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CMMutilInputView>& inputView() const { return inputView_; }
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }
  const std::shared_ptr<CMLogTentionView>& logTentionView() const { return logTentionView_; }
  std::shared_ptr<ui::AlertView> lastAlert() const { return lastAlert_; }
  // The picture the praise button shows ("transaction_praiseround_h.png" or "_n.png").
  const std::string& praiseImageName() const { return praiseImageName_; }

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewWillBeginDragging(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool decelerate) override;

  // ---- callbacks ----
  void recommendCellLoadComplete(float height) override;
  void selectMutilInputViewType(CMMutilInputView& view, int64_t type) override;
  void logTentionBtnClick(int64_t tag) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void handleShareMoreBtnPressed(const Sender& sender) override;
  void onShareButtons(ui::Button& button) override;
  void finishedByWeiXin(const std::string& message) override;
  void _handleTouch();
  void doShareAction(int64_t tag);

 private:
  void refreshPraiseImage();
  void submitComment();
  void praisePost();
  void insertDefaultData(const std::string& text);
  void commitSuccessAlert();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag);
  void removeCover();
  std::shared_ptr<YRKTransactionRecommendDetailItem> post() const;

  std::string optionID_, code_, name_;
  bool needShowKeyboard_ = false;
  std::vector<std::shared_ptr<fnd::Object>> listArray_;
  std::string nextPage_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CMMutilInputView> inputView_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  float postHeight_ = 10;
  int32_t loadOnce_ = 0;
  bool loaded_ = false;
  std::shared_ptr<CMLogTentionView> logTentionView_;
  std::shared_ptr<CMTentionView> tentionView_;
  std::shared_ptr<YRKShareView> shareView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  // Every alert the page showed (an alert keeps itself while shown, the page only answers it).
  std::vector<std::weak_ptr<ui::AlertView>> shownAlerts_;
  std::string praiseImageName_;
};

// Registers the community's pages by class name (the post detail page and the hot
// recommendation list) and points the community cells' function-number links at the
// application's redirection.
void registerTransactionPages(fnd::ClassRegistry& registry);

}  // namespace yrk
