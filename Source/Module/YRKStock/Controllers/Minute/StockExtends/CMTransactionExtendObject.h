#pragma once
// CMTransactionExtendObject: the stock-bar tab of the stock page, the community posts of one
// security (service 113 of the market channel) with its votes, praise and replies.
//
// Row list (the tab's section, row = list position; one more row than elements, the paging row):
//   0                 the vote row marker (kVoteMarker), only once page 1 has posts
//   1 ... R           the hot recommendations (R = recommendNums of page 1)
//   R + 1 (R > 0)     the link row marker (kRecommendMoreMarker) "查看更多热门信息"
//   next L            the liked posts (L = likeNum of page 1)
//   then              the recent posts, then the posts of later pages; the advertisement marker
//                     (kAdvertMarker) after the third recent post when page 1 held more than
//                     three; posts written here go in front of the first recent post
// An empty list shows one empty row ("快来发表你的看法！", or "数据请求失败!请刷新" after a failure).
//
// Paging: page 1 replaces the list, later pages are appended; a page whose last post has an
// empty `nextPage` ends the paging ("全部加载完了!"). loadMoreData (the page's overscroll) and a
// tap on the paging row ("更多...") ask for the next page, one request at a time. A failed page is
// asked again next time. A list answer of another reply class counts as a failed page (the
// paging row would otherwise stay "正在加载" for good).
//
// Header (38 points): the security's rank in today's views (2960), two small picture buttons and
// the buttons "我的评论" and "问导师". The pen (W - 195) opens the new-topic page for the security
// with this block as its delegate; an accepted topic shows at once in the list. The four corners
// (W - 225) open the security's stock bar on a page of its own, with its comment bar; the bar
// shown on that page has no such button. The rank ends before the pictures (a long rank shrinks
// its font to fit). The ask-a-tutor page opens only as an https address on a "TokenHosts" host
// (it gets the user's token); any other address is not opened.
//
// Writes (votes 114/13, praise 113/3, replies 113/2) go through TransactionDataHandler, which
// adds the session token; a "not logged in" answer (error 2) shows the login prompt. Praise is
// once per option id on this device. A reply or a topic shows at once as a local post (option id
// "-1", taps on it are ignored until the list loads again).
//
// Main thread; the request object answers on the main queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CMTransactionBarCells.h"
#include "CMextendBaseObject.h"
#include "Foundation/Value.h"
#include "ReplyFloorCell.h"
#include "ReplyPopView.h"
#include "UIKit/AlertView.h"
#include "YRKTopicSubmitPage.h"

namespace yrk {

class TransactionDataHandler;
class MRDPackageData2960;
class CMPullMoreCell;

class CMTransactionExtendObject : public CMextendBaseObject,
                                  public ReplyFloorCellDelegate,
                                  public ReplyPopViewDelegate,
                                  public ReplyTextViewDelegate,
                                  public CMTransactionRecmdCellDelegate,
                                  public CMTentionViewDelegate,
                                  public AdvertiseFloorCellDelegate,
                                  public BullishStockDelegate,
                                  public ui::AlertViewDelegate,
                                  public CommentSuccessDelegate {
  FND_CLASS(CMTransactionExtendObject)

 public:
  static constexpr const char* kVoteMarker = "add a needs for look more";
  static constexpr const char* kRecommendMoreMarker = "add a needs for recommend more";
  static constexpr const char* kAdvertMarker = "isadvertisementview";
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr int64_t kErrorViewTag = 1009;
  static constexpr int64_t kRankLabelTag = 121;
  static constexpr int64_t kBadgeTag = 821;
  static constexpr int64_t kAlertTag = 1021;
  static constexpr int64_t kReplyAlertTag = 1001;
  static constexpr int64_t kNoticeAlertTag = 13487;
  static constexpr double kHeaderHeight = 38;
  static constexpr double kPagingHeight = 50;
  static constexpr double kLinkHeight = 43;
  static constexpr const char* kWriteButtonId = "stock-bar-write";
  static constexpr const char* kFullPageButtonId = "stock-bar-full-page";

  using Done = std::function<void()>;

  static std::shared_ptr<CMTransactionExtendObject> initWithDelegate(std::weak_ptr<YRKExtendContentDelegate> delegate);
  ~CMTransactionExtendObject() override;

  // ---- provider ----
  void loadData() override;
  void pullRefreshContent() override;
  void loadMoreData() override;
  void resetExtendContentWithCode(const std::string& code) override;
  void clearAllData() override;
  void onMemoryWarning() override;
  int64_t numberOfSections() override { return 0; }
  int64_t numberOfRows(int64_t section) override;
  double heightForSectionView(int64_t) override { return kHeaderHeight; }
  double fixedHeightForSection() override { return 55; }
  ui::ViewPtr sectionHeaderView(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void updateBullishZDData() override;
  void refreshFloorListAfterSubmitTopicWithString(const std::string& text) override;

  // ---- the three loads (each calls one of its callbacks when it ends) ----
  void loadBullishStockSuccessFailure(Done success, Done failure);
  void loadStockAttentionFailure(Done success, Done failure);
  void loadTransactionListSuccessFailure(Done success, Done failure);
  void loadTransactionListMoreDataFailure(Done success, Done failure);

  // Takes a list page answered to the page last asked (what the list request's success does).
  void pageAnswered(const fnd::Value& reply);

  // ---- cell delegates ----
  void replyCell(const std::shared_ptr<ui::View>& sender, const ui::IndexPath& indexPath) override;
  void replyCellPraiseButton(const std::shared_ptr<ui::Button>& button, const ui::IndexPath& indexPath) override;
  void replyFloorsContentCell(const std::shared_ptr<ui::View>& box, const ui::IndexPath& indexPath) override;
  void replyExtendFloorCell(ReplyFloorCell& cell, const ui::IndexPath& indexPath) override;
  void tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  void tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) override;
  void replyViewSubmitComment(ReplyTextView& view, const std::string& text) override;
  void replyViewHeightChanged(ReplyTextView& view, double delta) override;
  void replyViewEndEditingText(ReplyTextView& view, const std::string& text) override;
  void replyViewTextEditingText(ReplyTextView& view, const std::string& text) override;
  void transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) override;
  void logTentionBtnClick(int64_t tag) override;
  void adverFloorCell(AdvertiseFloorCell& cell, double height, bool show) override;
  void bullishStockCell(BullishStockCell& cell, int32_t bullish) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // The header's buttons.
  void openMineComments();
  void openAskTutor();
  void openSubmitTopic();
  void openExtendContent();
  // The ask-a-tutor address of this security (empty when it may not be opened).
  std::string askTutorAddress() const;

  // The user's display name for local posts.
  static std::string getDefaulUserIP();

  // ---- state (tests and the tour) ----
  const std::vector<fnd::Value>& listArray() const { return listArray_; }
  int32_t countPage() const { return countPage_; }
  bool canLoadMore() const { return canLoadMore_; }
  int32_t responseType() const { return responseType_; }
  int32_t recommendNums() const { return recommendNums_; }
  int32_t hotNum() const { return hotNum_; }
  int32_t insertMineCommentNum() const { return insertMineCommentNum_; }
  double bullishCellHeight() const { return bullishCellHeight_; }
  const std::shared_ptr<YRKBullishItem>& bullishItem() const { return bullishItem_; }
  const std::shared_ptr<MRDPackageData2960>& attentionData() const { return attentionData_; }
  const std::shared_ptr<ReplyTextView>& inputView() const { return inputView_; }
  bool pageLoading() const { return pageLoading_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  // The post at a list position (null for another element or position).
  std::shared_ptr<YRKTransactionFloorListItem> postAt(int64_t position) const;
  std::shared_ptr<YRKTransactionRecommendItem> recommendationAt(int64_t position) const;
  // The login prompt (its overlay shows while it asks).
  const std::shared_ptr<CMLogTentionView>& logtentionView() const { return logtentionView_; }

 private:
  void init();
  void requestPage(bool pull, Done success, Done failure);
  void pageFailed();
  void resetList();
  void sendThree(bool pull);
  void prepare(YRKTransactionFloorListItem& post) const;
  void rebuildTexts();
  void insertFloorListItem(const std::shared_ptr<YRKTransactionFloorListItem>& post);
  std::shared_ptr<YRKTransactionFloorListItem> localPost(const std::string& text) const;
  std::shared_ptr<YRKTransactionFloorListItem> replyPost(const YRKTransactionFloorListItem& post, int64_t row,
                                                         const std::string& text) const;
  void commitSuccessAlert();
  void praise(const std::string& optionID, std::function<void()> onSuccess, std::function<void(const fnd::Value&)> onFailure);
  void praiseFailed(const fnd::Value& outcome);
  void showAlert(const std::string& message, int64_t tag);
  void openPopView(const std::shared_ptr<ui::View>& tapped, const ui::IndexPath& indexPath, bool floor);
  std::shared_ptr<ui::View> newOverlay();
  static void removeOverlay();
  std::shared_ptr<CMPullMoreCell> livePagingCell() const;
  void setPagingLoading(bool on);
  double bullishHeightForRecord() const;
  std::shared_ptr<ui::TableView> hostTable() const;
  void reloadHost() const;

  std::vector<fnd::Value> listArray_;
  int32_t countPage_ = 1;
  bool canLoadMore_ = true;
  int32_t responseType_ = 0;
  int32_t recommendNums_ = 0;
  int32_t hotNum_ = 0;
  int32_t insertMineCommentNum_ = 0;
  double bullishCellHeight_ = 65;
  std::shared_ptr<YRKBullishItem> bullishItem_;
  bool bullishAnimation_ = false;
  std::shared_ptr<MRDPackageData2960> attentionData_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::shared_ptr<ReplyTextView> inputView_;
  std::weak_ptr<ui::View> selectedFloorButton_;
  std::weak_ptr<CMPullMoreCell> pullMoreCell_;
  std::weak_ptr<AdvertiseFloorCell> advertiseCell_;
  bool pageLoading_ = false;
  uint64_t pageSerial_ = 0;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
