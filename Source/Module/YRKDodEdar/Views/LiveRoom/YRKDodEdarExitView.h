#pragma once
// YRKDodEdarExitView: the screen that covers a room page once its live is over (or the room
// could not be joined). On the exit background (18, 26, 42), from the bottom up:
//   "返    回"   (67, H - 124, W - 134, 44)        -> delegate dodEdarExitRoom
//   "主播首页"   (67, H - 178, W - 134, 44)        -> delegate dodEdarGoAnchorHome
//   "%d 人看过"  ((W - 200) / 2, min(home top - 45, 218), 200, 35), the room's pvcount in exit
//               blue at 20 points, " 人看过" in white at 18
//   "直播结束"   ((W - 200) / 2, min(count top - 70, 148), 200, 60), 34 points, exit blue
// Both buttons: corner radius 22, a 1-point exit-blue (62, 106, 197) border, exit-blue title
// (white on the exit-blue fill while pressed).
// The view sends nothing itself; the room page does the work. Main thread.

#include <memory>

#include "IMResponseMessages.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YRKDodEdarExitView;

class DodEdarExitViewDelegate {
 public:
  virtual ~DodEdarExitViewDelegate() = default;
  virtual void dodEdarExitRoom(YRKDodEdarExitView& view) {}
  virtual void dodEdarAttention(YRKDodEdarExitView& view) {}
  virtual void dodEdarUnAttention(YRKDodEdarExitView& view) {}
  virtual void dodEdarGoAnchorHome(YRKDodEdarExitView& view) {}
};

class YRKDodEdarExitView : public ui::View {
  FND_CLASS(YRKDodEdarExitView)

 public:
  static constexpr int64_t kTag = 5757;

  static std::shared_ptr<YRKDodEdarExitView> initWithFrame(const gfx::Rect& frame,
                                                           const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);
  explicit YRKDodEdarExitView(const gfx::Rect& frame) : ui::View(frame) {}

  void setDelegate(std::weak_ptr<DodEdarExitViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void backHome();
  void anchorHomePage();

  const std::shared_ptr<ui::Button>& backButton() const { return back_; }
  const std::shared_ptr<ui::Button>& homeButton() const { return home_; }
  const std::shared_ptr<ui::Label>& countLabel() const { return count_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return title_; }

 private:
  void build(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo);

  std::weak_ptr<DodEdarExitViewDelegate> delegate_;
  std::shared_ptr<ui::Button> back_, home_;
  std::shared_ptr<ui::Label> count_, title_;
};

}  // namespace yrk
