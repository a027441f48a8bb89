#pragma once
// YRKDodEdarUserView: the anchor's card of the viewer room page, 320 wide, slid up from the
// bottom edge when the viewer taps the anchor's badge. 372 high in portrait (358 with fewer than
// two tags), 305 in landscape. In portrait the second tag is a full-width band in the 14 points
// between the name and the "映台号：" row; a band taller than that moves the rows below it down
// and makes the card as much taller.
//
//  - A round avatar (placeholder "user_default_icon.png") over a white rounded panel; "举报" at
//    the upper left, the close cross at the upper right.
//  - The anchor's name with up to two tags on their own colours, "映台号：" and "认证：" rows (the
//    mark "dodedar_user_v.png" when the anchor information names `isv`), "简介：" in a grey
//    scroll area that grows with the text, then the four counters and the three buttons "关注"
//    (tag 1000), "私信" (1001), "主页" (1002), each calling the delegate.
//  - Counters: up to 10000 "%d" ("%d光币"), above it "%.2f万" ("%.2f万光币").
//  - "DODEDAR_Attention_Notif" (user info {"object": "1" following / "0"}) sets the follow
//    button: "已关注" in counter grey or "关注" in link blue.
//  - show: slides up to its frame in 0.3 s; dismiss: slides down in 0.2 s, then leaves its
//    overlay (the overlay goes too) and runs the completion.
// Main thread.

#include <functional>
#include <memory>
#include <string>

#include "IMResponseMessages.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class YRKDodEdarUserView;

class DodEdarUserViewDelegate {
 public:
  virtual ~DodEdarUserViewDelegate() = default;
  virtual void reportUser(YRKDodEdarUserView& card) {}
  virtual void attentionUser(YRKDodEdarUserView& card) {}
  virtual void unAttentionUser(YRKDodEdarUserView& card) {}
  virtual void sendPrivateMessage(YRKDodEdarUserView& card) {}
  virtual void replyUser(YRKDodEdarUserView& card) {}
  virtual void goUserHomePage(YRKDodEdarUserView& card) {}
};

class YRKDodEdarUserView : public ui::View {
  FND_CLASS(YRKDodEdarUserView)

 public:
  static constexpr char kAttentionNotification[] = "DODEDAR_Attention_Notif";
  static constexpr double kWidth = 320;
  static constexpr int64_t kFollowTag = 1000;
  static constexpr int64_t kMessageTag = 1001;
  static constexpr int64_t kHomeTag = 1002;

  static std::shared_ptr<YRKDodEdarUserView> initWithHorizon(bool horizon);
  explicit YRKDodEdarUserView(bool horizon);
  ~YRKDodEdarUserView() override;

  // The counters' number format.
  static std::string countText(int64_t value, bool coins);

  double bottomHeight() const { return 100; }
  double bgHeight() const { return isHorizon_ ? 60 : 92; }
  bool isHorizon() const { return isHorizon_; }

  void setDelegate(std::weak_ptr<DodEdarUserViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void setData(const std::shared_ptr<IMGetOwnerInfoRspMessage>& owner,
               const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);
  void show();
  void dismiss(std::function<void()> completion);
  void addAttention(bool following);
  void action(ui::Button& button);
  void reportAction();
  void closeAction();

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& firstTag() const { return firstTag_; }
  const std::shared_ptr<ui::Label>& secondTag() const { return secondTag_; }
  const std::shared_ptr<ui::Label>& idLabel() const { return idLabel_; }
  const std::shared_ptr<ui::Label>& cerLabel() const { return cerLabel_; }
  const std::shared_ptr<ui::ImageView>& vipView() const { return vipView_; }
  const std::shared_ptr<ui::View>& cerView() const { return cerView_; }
  const std::shared_ptr<ui::ScrollView>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Label>& descripLabel() const { return descripLabel_; }
  const std::shared_ptr<ui::Label>& attentionLabel() const { return attentionLabel_; }
  const std::shared_ptr<ui::Label>& sendLabel() const { return sendLabel_; }
  const std::shared_ptr<ui::Label>& fansLabel() const { return fansLabel_; }
  const std::shared_ptr<ui::Label>& receiveLabel() const { return receiveLabel_; }
  std::shared_ptr<ui::Button> button(int64_t tag) const;

 private:
  void build();
  void observe();
  void fillCommon(const std::shared_ptr<IMGetOwnerInfoRspMessage>& owner,
                  const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);
  void setHorizonData(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);
  void setVerticalData(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);
  // Lays the name and the first `tags` tags out as one centred row.
  void centreNameRow(size_t tags);

  bool isHorizon_ = false;
  std::weak_ptr<DodEdarUserViewDelegate> delegate_;
  std::shared_ptr<ui::View> contentView_, cerView_, bottomView_;
  std::shared_ptr<ui::Label> titleLabel_, firstTag_, secondTag_, idNameLabel_, idLabel_, cerNameLabel_, cerLabel_;
  std::shared_ptr<ui::Label> descripLabel_, attentionLabel_, sendLabel_, fansLabel_, receiveLabel_;
  std::shared_ptr<ui::ScrollView> bgView_;
  std::shared_ptr<ui::ImageView> iconView_, vipView_;
  std::shared_ptr<ui::Button> follow_, message_, home_;
};

}  // namespace yrk
