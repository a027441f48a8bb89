#pragma once
// The two prompts of the community and news pages, each a modal panel over the application
// window in a dimming overlay of tag 9199 (a window view of that tag is removed first).
//
// CMLogTentionView, the login prompt: showLogTentionView(kind) tells a guest that an action
// needs a logged-in user: kind 0 praise "尊敬的用户需要登录后才能点赞哦！", 1 writing
// "尊敬的用户需要登录后才能发言哦！", 2 votes "尊敬的用户需要登录后才能看多看空哦！", any other an empty
// message. A white 270 x 120 panel (corner radius 2) centred on the overlay (black at 0.5): the
// message (5, 0, 260, 70) in system font 16, "565656", centred; a grey line at y 71; "我再逛逛"
// (tag 1, blue title) at (0, 71, 135, 50) and "快速登录" (tag 0, white on "2376CE") at
// (135, 71, 135, 50). The panel fades in from alpha 0.3 over 0.3 s. Either button removes the
// overlay, then reports logTentionBtnClick(tag) to the delegate (not owned). A touch on the dimmed
// area or on the panel outside the buttons removes the overlay without telling the delegate.
// The overlay holds the prompt until then (showLogTention makes one that lives only so long).
//
// CMTentionView, the notice: showTentionViewWithString(text) shows the text (system font 16,
// wrapped within 230 points) on a white 250 x (h + 70) panel with "我知道了" at (0, h + 30, 250,
// 40) under a grey line; the button removes the overlay and reports tentionBtnClick. showTentionView
// shows the moderation notice. isShowTentionView answers whether the moderation notice is due:
// YES once per installation (the user default "firstcommit" then holds "firstcommit").
//
// openLoginPage is what every page does for "快速登录": a new default login page, pushed sliding
// up from below (transition 6); its back item and a completed login both pop it again sliding down
// (transition 7). `afterLogin`, when given, then runs: the page's refused action goes on for the
// user who just logged in.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class CMTentionViewDelegate {
 public:
  virtual ~CMTentionViewDelegate() = default;
  // The acknowledge button of the notice was tapped.
  virtual void tentionBtnClick() {}
  // `tag`: 0 "快速登录", 1 "我再逛逛".
  virtual void logTentionBtnClick(int64_t tag) {}
};

// The full-screen dimming overlay of the prompts: a touch that lands on it (or on a part of the
// panel that takes no touches itself) removes it.
class CMTentionOverlay : public ui::View {
  FND_CLASS(CMTentionOverlay)

 public:
  using ui::View::View;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  // What the overlay keeps alive while it shows (the prompt object).
  void setHolder(std::shared_ptr<fnd::Object> holder) { holder_ = std::move(holder); }

 private:
  std::shared_ptr<fnd::Object> holder_;
};

class CMLogTentionView : public fnd::Object {
  FND_CLASS(CMLogTentionView)

 public:
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr const char* kPraiseText = "尊敬的用户需要登录后才能点赞哦！";
  static constexpr const char* kPostText = "尊敬的用户需要登录后才能发言哦！";
  static constexpr const char* kVoteText = "尊敬的用户需要登录后才能看多看空哦！";
  static constexpr const char* kLoginTitle = "快速登录";
  static constexpr const char* kBrowseTitle = "我再逛逛";

  void setAdelegate(std::weak_ptr<CMTentionViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void showLogTentionView(int64_t kind);
  static std::shared_ptr<CMLogTentionView> showLogTention(int64_t kind, std::weak_ptr<CMTentionViewDelegate> delegate);
  // The overlay while it shows (null otherwise).
  std::shared_ptr<ui::View> overlay() const { return overlay_.lock(); }
  // The target of both buttons.
  void buttonClicked(int64_t tag);

  static void openLoginPage(std::function<void()> afterLogin = nullptr);
  // Removes the window's view of tag 9199, when there is one.
  static void removeOverlay();

 private:
  std::weak_ptr<CMTentionViewDelegate> delegate_;
  std::weak_ptr<ui::View> overlay_;
};

class CMTentionView : public fnd::Object {
  FND_CLASS(CMTentionView)

 public:
  static constexpr const char* kModerationText =
      "为净化股吧环境，您的发言将审核后再显示，给您带来的不便尽请谅解！";
  static constexpr const char* kAcknowledgeTitle = "我知道了";
  static constexpr const char* kFirstCommitKey = "firstcommit";

  void setBdelegate(std::weak_ptr<CMTentionViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void showTentionViewWithString(const std::string& text);
  void showTentionView() { showTentionViewWithString(kModerationText); }
  bool isShowTentionView();
  std::shared_ptr<ui::View> overlay() const { return overlay_.lock(); }
  void noMention();

 private:
  std::weak_ptr<CMTentionViewDelegate> delegate_;
  std::weak_ptr<ui::View> overlay_;
};

}  // namespace yrk
