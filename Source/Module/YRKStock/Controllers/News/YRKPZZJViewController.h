#pragma once
// YRKPZZJViewController: one news item's comment thread, page by page, from the news service 101
// of the market's JSON interface 3005 (type 1 lists, type 3 submits; "opid" the news id), with
// the comment input bar at the bottom. A page jump of the class name takes {"newsID",
// "subTitle"} (openComments pushes one on the current navigation controller).
//
// Rows: one per comment (CMGGHDTableCell, "pzzjcellidentifier"), and a more row after them when
// there are two or more ("更多..." while the last reply names a next page, else "全部加载完了!").
// Row 0 shows the page's subtitle as its author line in the text size S with its view and reply
// counts; later rows their author in S - 3 and no counts. The body is "<typeName> <content>" (or
// the content), "\r\n" runs folded to one line break, in S - 2, (223, 223, 223), line spacing 5,
// character wrap, in the light face (measured in the system face). A row is h(subTitle) + 31 +
// h(body) + 3 high; the more row 40.
//
// S is the comment text size (YRKAppContext::pzzjFontSize, 16 when unset); the navigation bar's
// font button steps it 16 -> 18 -> 20 -> 16 and redraws.
//
// Loading: page 1 each time the page appears and on pull-to-refresh; the next page from a tap
// on the more row, or a pull past the end by more than 10 points, while the more row is not
// loading and not at the end. A request while one is out is dropped. A failure, or a reply that
// is no list, only ends the indicators; the rows stay.
//
// Writing: the voice button dictates (SpeakViewObject; the recognised text is appended); the
// send button (enabled while there is text) submits a comment of at most 140 characters (UTF-16
// units) with "mac" the device's push token; a longer one is not sent: the alert "提示信息" /
// "内容不超过140字" / "确定" shows and the text is cleared. Accepted (error 0): the toast
// "回复成功！", the text cleared, the rows dropped and page 1 asked again. Refused (error other
// than 0) or not answered: the toast "回复失败！" and the text stays in the input, so nothing the
// person wrote is lost.
//
// Keyboard: the bar rides on the keyboard with its animation (will-show / will-hide, observed
// while on screen); a tap on the page outside the rows' content and the bar puts it away.
//
// MessageInputView: the input bar: the field image (tag 400000), the placeholder "写评论", the
// text view (grows with its text up to maxLines lines), the voice button and the send button
// "提交". reset puts the bar back at its first height and y.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/AttributedString.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMPullMoreCell;
class SpeakViewObject;
struct SpeakViewObjectDelegate;
class YRKInterface101SubType1;
class YRKSocketDataRequest;
class YRKTransactionListItem;

class MessageInputView : public ui::ImageView {
  FND_CLASS(MessageInputView)

 public:
  static constexpr double kTextViewLineHeight = 35;
  static constexpr int kMaxLines = 14;
  static constexpr double kMaxHeight = (kMaxLines + 1) * kTextViewLineHeight;
  static constexpr int64_t kFieldTag = 400000;
  static constexpr const char* kPlaceholder = "写评论";

  explicit MessageInputView(const gfx::Rect& frame);
  void setup();
  void reset();
  void removeMessageInputView();
  void showMessageInputView();
  // The send button enabled and the placeholder hidden exactly when there is text.
  void textChanged();

  // Empty slots: the delegate does not answer.
  std::function<void()> showSpeakView;
  std::function<void()> submitCommentContent;

  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::Label>& textViewPlaceHolder() const { return textViewPlaceHolder_; }
  const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }
  const std::shared_ptr<ui::Button>& voiceButton() const { return voiceButton_; }
  const gfx::Rect& oldFrame() const { return oldFrame_; }

 private:
  gfx::Rect textFrame() const;
  gfx::Rect oldFrame_;
  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::Label> textViewPlaceHolder_;
  std::shared_ptr<ui::ImageView> field_;
  std::shared_ptr<ui::Button> sendButton_, voiceButton_;
};

class YRKPZZJViewController : public YRKStockBaseViewController,
                              public CustomNavigationItemHandlers,
                              public YRKJumpArgumentsReceiver,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::TextViewDelegate {
  FND_CLASS(YRKPZZJViewController)

 public:
  static constexpr int64_t kMaxCommentLength = 140;
  static constexpr const char* kTooLong = "内容不超过140字";
  static constexpr const char* kReplyOk = "回复成功！";
  static constexpr const char* kReplyFailed = "回复失败！";
  static constexpr const char* kMoreText = "更多...";
  static constexpr const char* kAllLoaded = "全部加载完了!";
  static constexpr const char* kLoading = "正在加载";
  static constexpr double kBarHeight = 49;

  YRKPZZJViewController() = default;
  static std::shared_ptr<YRKPZZJViewController> openComments(const std::string& newsID, const std::string& subTitle);

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  void requestPZZJListData(int64_t service, int64_t type, const std::string& opid, int64_t page);
  void submitCommentContent();
  void speakViewSuccessWithResult(const std::string& text);
  void handleChangeFontBtnPressed(const Sender& sender) override;
  void resetData();
  // The more row's paging (a tap, or a pull past the end).
  void loadNextPage();

  // The body of a comment as shown, in the text size S.
  static gfx::AttributedString attributedTextFor(const YRKTransactionListItem& item, double size);
  double rowHeight(size_t row) const;

  const std::string& newsID() const { return newsID_; }
  void setNewsID(std::string id) { newsID_ = std::move(id); }
  const std::string& subTitle() const { return subTitle_; }
  void setSubTitle(std::string title) { subTitle_ = std::move(title); }
  const std::vector<std::shared_ptr<YRKTransactionListItem>>& dataListArray() const { return dataListArray_; }
  int32_t nextPage() const { return nextPage_; }
  bool isLoading() const { return isLoading_; }
  bool isSubmitting() const { return submitting_; }
  const std::shared_ptr<ui::TableView>& newsListTableView() const { return newsListTableView_; }
  const std::shared_ptr<MessageInputView>& messageInputView() const { return messageInputView_; }
  const std::shared_ptr<SpeakViewObject>& speakView() const { return speakView_; }
  const std::shared_ptr<CMPullMoreCell>& pullMoreCell() const { return pullMoreCell_; }
  // The alert of the last over-long comment (null before one).
  const std::shared_ptr<ui::AlertView>& tooLongAlert() const { return tooLongAlert_; }
  // Pages asked for, in order.
  const std::vector<int64_t>& requestedPages() const { return requestedPages_; }

  // ---- table
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.0; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) override;

  // ---- text view
  void textViewDidBeginEditing(ui::TextView& textView) override;
  void textViewDidChange(ui::TextView& textView) override;
  void textViewDidEndEditing(ui::TextView& textView) override;

 private:
  void endLoading();
  void keyboardMoved(const fnd::Value& userInfo, bool showing);
  double textHeight() const;

  std::string newsID_, subTitle_;
  std::vector<std::shared_ptr<YRKTransactionListItem>> dataListArray_;
  std::shared_ptr<YRKInterface101SubType1> latestData101Subtype1_;
  int32_t nextPage_ = 0;
  bool isLoading_ = false;
  bool submitting_ = false;
  double previousTextViewHeight_ = 0;
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::shared_ptr<SpeakViewObject> speakView_;
  std::shared_ptr<SpeakViewObjectDelegate> speakDelegate_;
  std::shared_ptr<ui::TableView> newsListTableView_;
  std::shared_ptr<CMPullMoreCell> pullMoreCell_;
  std::shared_ptr<MessageInputView> messageInputView_;
  std::shared_ptr<fnd::Object> keyboardToken_;
  std::vector<int64_t> requestedPages_;
  std::shared_ptr<ui::AlertView> tooLongAlert_;
  std::shared_ptr<ui::GestureRecognizerDelegate> keyboardTapFilter_;
};

}  // namespace yrk
