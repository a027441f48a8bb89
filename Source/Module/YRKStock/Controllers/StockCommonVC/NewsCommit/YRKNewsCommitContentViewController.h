#pragma once
// YRKNewsCommitContentViewController ("评论"): the readers' comments on one news item as floors.
// Opened only by redirectWitOpid(opid, navigationName, shareUrl, shareTitle), which pushes it on
// the current navigation controller.
//
// Requests (the page's own community handler, service 114): the floor list (114/4) of `opid` by
// page marker ("1", then the reply's next page; an empty one ends the list), the hidden floors of
// a floor (114/5), praise (114/3) and a comment or reply (114/2: "stock" the column name, "opid"
// the news item or the floor replied to). A first page empties the picture cache, memory and
// disk.
//
// Rows: while loading "正在加载请稍候..."; an empty first page the picture and "快来抢沙发吧~";
// a failed list "加载失败请重新加载..." (a tap asks again); otherwise one ReplyFloorCell (style
// 1, "newscomcell") per floor, its height from the floor's texts (the cell's rule, no band).
//
// Taps: a floor or quoted floor opens the reply pop view ("回复", "顶一下") in a touch overlay
// (tag 9199) on the window, unless it is this reader's own (its device value is this device's:
// "不可回复,点赞自己") or not on the server yet (id "-1"). "回复" addresses the composer to the
// target ("回复 <name>：") and, once the keyboard is up, lines the floor's bottom up with the
// composer's top (a composer above the bars moves the list at once); "顶一下" and the praise
// button praise once ("已赞" when the id is in the shared praised ids; "点赞成功" and the count
// + 1 on success). "展开隐藏楼层" inserts the hidden floors where the server left them out.
// A refusal needing a login shows the login prompt
// (kind 0 praise, 1 writing); its "快速登录" opens the login page, and after a login the refused
// praise or comment is sent.
//
// Writing (the composer, its top 50 points showing at rest, hint "快来发表您的评论（限140字以内）"):
// empty text is refused ("评论内容不能为空"), at most 140 UTF-16 units; with the forward tick on and
// no user, the login page opens and nothing is sent. The text is kept until the comment was
// accepted: a refused or failed comment leaves it in the composer. The first accepted comment
// tells that comments are reviewed (alert tag 13487, remembered under "commitSuccessAlert"),
// later ones show "评论成功".
//
// Test entry points: tableView(), listArray(), responseType(), multiAccessoryView(), popView(),
// currentOpid(), nextPage(), and the delegate operations. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "NewsDetailCommitInputAccessoryView.h"
#include "ReplyFloorCell.h"
#include "ReplyPopView.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKTransactionRecords.h"
#include "YRKStockFriendsShareHelper.h"

namespace yrk {

class TransactionDataHandler;

class YRKNewsCommitContentViewController : public YRKStockBaseViewController,
                                           public CustomNavigationItemHandlers,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ReplyFloorCellDelegate,
                                           public ReplyPopViewDelegate,
                                           public CMTentionViewDelegate,
                                           public ui::AlertViewDelegate {
  FND_CLASS(YRKNewsCommitContentViewController)

 public:
  enum ResponseType : int64_t { Loading = 0, Empty = 1, List = 2, Error = 3 };
  static constexpr const char* kPlaceholder = "快来发表您的评论（限140字以内）";
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kPraiseAlertTag = 1021;
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr const char* kThumbPath = "/wap/html/temp/cjyw.png";

  static std::shared_ptr<YRKNewsCommitContentViewController> redirectWitOpid(const std::string& opid,
                                                                             const std::string& navigationName,
                                                                             const std::string& shareUrl,
                                                                             const std::string& shareTitle);
  YRKNewsCommitContentViewController() = default;
  ~YRKNewsCommitContentViewController() override;

  void setOpid(std::string v) { opid_ = std::move(v); }
  void setNavigationName(std::string v) { navigationName_ = std::move(v); }
  void setShareUrl(std::string v) { shareUrl_ = std::move(v); }
  void setShareTitle(std::string v) { shareTitle_ = std::move(v); }
  const std::string& opid() const { return opid_; }

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void requestListData();
  void requestListDataWithPage(const std::string& page);
  void requestMoreData();
  // The row height of a list element (0 for one that is no floor).
  static double floorHeight(const std::shared_ptr<fnd::Object>& element);

  // ---- what the tests read ----
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::vector<std::shared_ptr<YRKTransactionFloorListItem>>& listArray() const { return listArray_; }
  int64_t responseType() const { return responseType_; }
  const std::string& nextPage() const { return nextPage_; }
  const std::string& currentOpid() const { return currentOpid_; }
  const std::shared_ptr<NewsDetailCommitInputAccessoryView>& multiAccessoryView() const { return multiAccessoryView_; }
  std::shared_ptr<ReplyPopView> popView() const { return popView_.lock(); }
  std::shared_ptr<ui::AlertView> lastAlert() const { return lastAlert_; }

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewWillBeginDragging(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool decelerate) override;

  // ---- floor cell ----
  void replyCell(const std::shared_ptr<ui::View>& sender, const ui::IndexPath& indexPath) override;
  void replyCellPraiseButton(const std::shared_ptr<ui::Button>& button, const ui::IndexPath& indexPath) override;
  void replyFloorsContentCell(const std::shared_ptr<ui::View>& box, const ui::IndexPath& indexPath) override;
  void replyExtendFloorCell(ReplyFloorCell& cell, const ui::IndexPath& indexPath) override;
  // ---- pop view ----
  void tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  void tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  // ---- login prompt ----
  void logTentionBtnClick(int64_t tag) override;
  // ---- alerts ----
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // ---- composer ----
  void submitComment(NewsDetailCommitInputAccessoryView& input);
  void inputShowAndHide(NewsDetailCommitInputAccessoryView& input, bool showing);

 private:
  std::shared_ptr<YRKTransactionFloorListItem> floorAt(int64_t section) const;
  // The floor (row 0) or its quoted floor `row` (1-based); null when there is none.
  struct Target {
    std::string optionID, userIP, macString;
    std::shared_ptr<YRKTransactionFloorListItem> floor;
    YRKTransactionFloorItemPtr quoted;
  };
  std::optional<Target> targetAt(const ui::IndexPath& indexPath) const;
  void openPopView(const std::shared_ptr<ui::View>& tapped, const ui::IndexPath& indexPath);
  void praiseTarget(const Target& target, const std::shared_ptr<ui::Button>& button, bool fromPopView);
  void sendComment(const std::string& text);
  void commitSuccessAlert();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag);
  void restComposer(bool clearText);
  void buildAttributedTexts(YRKTransactionFloorListItem& floor) const;

  std::string opid_, navigationName_, shareUrl_, shareTitle_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  int64_t responseType_ = Loading;
  std::vector<std::shared_ptr<YRKTransactionFloorListItem>> listArray_;
  std::string nextPage_ = "1";
  std::string currentOpid_;
  std::weak_ptr<ui::View> selectedFloorButton_;
  std::shared_ptr<YRKStockFriendsShareHelper> helper_;
  std::shared_ptr<NewsDetailCommitInputAccessoryView> multiAccessoryView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::weak_ptr<ReplyPopView> popView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  // What a guest tried before the login prompt: sent again once the user logged in.
  std::function<void()> refusedAction_;
  // Set while a failed send puts the composer to rest: the draft and its addressee stay.
  bool keepDraftOnHide_ = false;
};


}  // namespace yrk
