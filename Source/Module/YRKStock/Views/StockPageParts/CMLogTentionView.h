#pragma once
// CMLogTentionView: the stock bar's log-in prompt. showLogTentionView(kind) puts a 50 % black
// overlay (tag 9199, replacing any view with that tag) over the key window with a white
// 270 x 120 box: the text of the kind (0 praise, 1 posting, 2 votes) and the buttons "我再逛逛"
// (tag 1) and "快速登录" (tag 0). Either button takes the overlay away and reports
// logTentionBtnClick with the button's tag to the delegate (not owned).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "UIKit/View.h"

namespace yrk {

class CMTentionViewDelegate {
 public:
  virtual ~CMTentionViewDelegate() = default;
  // `tag`: 0 "快速登录", 1 "我再逛逛".
  virtual void logTentionBtnClick(int64_t tag) = 0;
};

class CMLogTentionView : public fnd::Object {
  FND_CLASS(CMLogTentionView)

 public:
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr const char* kPraiseText = "尊敬的用户需要登录后才能点赞哦！";
  static constexpr const char* kPostText = "尊敬的用户需要登录后才能发言哦！";
  static constexpr const char* kVoteText = "尊敬的用户需要登录后才能看多看空哦！";

  void setAdelegate(std::weak_ptr<CMTentionViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void showLogTentionView(int64_t kind);
  // The overlay while it shows (null otherwise).
  std::shared_ptr<ui::View> overlay() const { return overlay_.lock(); }
  void buttonClicked(int64_t tag);

 private:
  std::weak_ptr<CMTentionViewDelegate> delegate_;
  std::weak_ptr<ui::View> overlay_;
};

}  // namespace yrk
