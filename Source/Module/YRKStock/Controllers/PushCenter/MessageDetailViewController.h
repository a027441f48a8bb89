#pragma once
// MessageDetailViewController: the pushed messages of one message type, or of all, as speech
// bubbles (CMTextMessageTableViewCell), newest at the top. The title is a drop-down: 全部消息 (-1,
// "消息中心"), 公共消息 (2), 自选股消息 (1), 彩票消息 (3), 股价预警 (0, with a gear that opens the
// price alert list); the navigation bar's right button opens the push settings (operation 1343).
//
// Opened (always as a new page) after the opener set the class-wide type with setMsgType: the
// message centre's rows, the push jumps (0 for "302", 2 for the public-message fallback), the
// browser's view 193 and the page jump 123 (-1). The type outlives the page: a page opened later
// without setMsgType starts with the type last chosen. Loading maps it to the drop-down entry
// (0 -> 4, 1 -> 2, 2 -> 1, 3 -> 3, negative -> 0; any other type keeps entry 0 and itself).
//
// Each type keeps its own file of at most 50 messages, oldest first (MessageFiles.h); the page
// shows the file at once and asks the server, when loaded and on every choice in the drop-down
// (the same entry too), for the 10 newest: 518 of the type, or 521 of all types for entry 0. A
// reply is taken last record first: a message whose id is stored already is skipped, the others
// are appended ("yyyy-MM-dd HH:mm", the link and security from the record's extension by type)
// and the oldest dropped past 50. The file is written and the bubbles rebuilt. Then the
// message centre's rows of the fetched type(s) in "messageCenter.json" lose their new-message
// flag (and become read), and red point 20256 hides, for each such row; without such a row
// neither happens. A failed request or a reply of another class redraws the stored list only.
//
// Taps: a bubble with a security and no link opens the minute chart (origin 4); one with a link
// opens the link (PushCenterServices: http and https only); "查看分时" opens the minute chart.
//
// The empty-list picture ("nomessage") shows while the list is empty. Ready for tests:
// msgType(), selectedIndex(), dataArray(), typeDataArray(), sphBubbledata(), chattable(),
// AvatarImageView(), titleLable(), and the drop-down handlers. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "CMTextMessageTableViewCell.h"
#include "Foundation/DateFormatter.h"
#include "MessageRecords.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class SubTypePushHistoryDataItem;
class YRKSocketDataRequest;

class MessageDetailViewController : public YRKStockBaseViewController,
                                    public CustomNavigationItemHandlers,
                                    public CMPopViewDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public TextCellDelegate,
                                    public YRKJumpArgumentsReceiver {
  FND_CLASS(MessageDetailViewController)

 public:
  static constexpr int64_t kPopViewTag = 9888;
  static constexpr double kPopWidth = 137;
  static constexpr double kPopRowHeight = 44;
  static constexpr int64_t kSettingOperation = 1343;

  static void setMsgType(int32_t type);
  static int32_t msgType();
  // The entry's class-wide type, title and operation (0: none).
  static int32_t typeForIndex(int32_t index);
  static int32_t indexForType(int32_t type, bool& known);
  static std::string titleForIndex(int32_t index);
  static int64_t operationForIndex(int32_t index);
  static std::string fetchYYMMDD(const std::string& text);
  static std::string fetchHHMM(const std::string& text);

  MessageDetailViewController() = default;
  ~MessageDetailViewController() override;

  // The page jumps' {"msgType": t}: setMsgType(t) before the page loads.
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;

  void requestData();
  void requestPushMessageHistory(int32_t type);
  void requestPushMessageHistoryMix();
  // Takes a reply of the 518 request of `type` (`mix` false) or of the 521 request.
  void takeHistoryReply(const fnd::Value& reply, bool mix, int32_t type);
  void addMessageItem(const SubTypePushHistoryDataItem& record, const fnd::DateFormatter& timeFormat);
  void SetupDummyMessages();
  void loadJsonData();
  void saveJsonData();
  void loadTypeJsonData();
  void saveTypeJsonData();
  void SettingNavigationView();
  void scrollToTop();

  // --- Drop-down
  using ui::ViewController::setTitle;
  void setTitle();
  void renderTitleView(const std::string& text);
  using YRKStockBaseViewController::handleTitleViewPressed;
  void handleTitleViewPressed();
  ui::ViewPtr titlePopView() const;
  void initPopView();
  void setDropDownViewHidden(bool hidden);
  bool popViewCellItemAtIndex(CMPopView& popView, int index) override;
  void popViewWillHidden(CMPopView& popView) override;
  void handleItemPressed(int64_t tag);
  void handleGLBtnPressed();
  void setType();

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(sphBubbledata_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // --- Cells
  void textCellDidTapped(CMTextMessageTableViewCell& cell, ui::GestureRecognizer& gesture) override;
  void extendButtonDidClicked(CMTextMessageTableViewCell& cell) override;

  int32_t selectedIndex() const { return selectedIndex_; }
  const std::vector<MessageItemPtr>& dataArray() const { return dataArray_; }
  const std::vector<MessageItemPtr>& typeDataArray() const { return typeDataArray_; }
  const std::vector<SPH_PARAM_ListPtr>& sphBubbledata() const { return sphBubbledata_; }
  const std::shared_ptr<ui::TableView>& chattable() const { return chattable_; }
  const std::shared_ptr<ui::ImageView>& AvatarImageView() const { return avatarImageView_; }
  const std::shared_ptr<ui::Label>& titleLable() const { return titleLable_; }
  const std::shared_ptr<ui::View>& titleView() const { return titleView_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }
  // Replies (and failures) taken so far.
  size_t answersTaken() const { return answersTaken_; }

 private:
  void adddMediaBubbledata(const MessageItem& message);
  std::shared_ptr<ui::Button> entryButton(const gfx::Rect& frame, int index);

  int32_t selectedIndex_ = 0;
  std::vector<MessageItemPtr> dataArray_;
  std::vector<MessageItemPtr> typeDataArray_;
  std::vector<SPH_PARAM_ListPtr> sphBubbledata_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<ui::View> titleView_;
  std::shared_ptr<ui::Label> titleLable_;
  std::shared_ptr<ui::ImageView> arrowIcon_;
  std::shared_ptr<ui::TableView> chattable_;
  std::shared_ptr<ui::ImageView> avatarImageView_;
  std::weak_ptr<CMPopView> popView_;
  size_t answersTaken_ = 0;
};

}  // namespace yrk
