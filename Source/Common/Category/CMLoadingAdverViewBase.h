#pragma once
// CMLoadingAdverViewBase: what the scroll helpers (UIScrollView+LoadingFunc) know of the
// pull-down advertisement strip they place above a list. The strip itself, CMLoadingAdverView
// of the advertising feature, keeps the items per kind, asks the news service for new ones and
// shows them, or the picture advertisement of its slot; it installs itself as the factory.
// Without a factory there is no strip (addAdverViewWithType adds nothing).
//
// Contract with the scroll helpers (what a strip must keep):
//  - after every change of what it shows it calls the download-complete callback; while showing
//    it sits at y = minus its height with hasContent true; with nothing it is hidden, height 0;
//  - the timer action is called when the strip wants to open itself;
//  - `state` (2 open, 1 closed) is kept for the helpers and not read by the view.

#include <cstdint>
#include <functional>
#include <memory>

#include "UIKit/View.h"

namespace yrk {

class CMLoadingAdverViewBase : public ui::View {
  FND_CLASS(CMLoadingAdverViewBase)

 public:
  using Callback = std::function<void()>;
  using Factory = std::function<std::shared_ptr<CMLoadingAdverViewBase>(const gfx::Rect& frame)>;
  enum State : uint64_t { kStateClosed = 1, kStateOpen = 2 };

  explicit CMLoadingAdverViewBase(const gfx::Rect& frame);

  // The strip the scroll helpers create; null without a factory.
  static std::shared_ptr<CMLoadingAdverViewBase> create(const gfx::Rect& frame);
  static void setFactory(Factory factory);

  uint64_t type() const { return type_; }
  virtual void setType(uint64_t type) { type_ = type; }
  void setDownLoadComplete(Callback callback) { downLoadComplete_ = std::move(callback); }
  void setTimerAction(Callback callback) { timerAction_ = std::move(callback); }
  virtual void beginDownLoad() = 0;
  virtual bool hasContent() const { return false; }
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }
  // Scales the content to max(0.3, |offset| / height) and fades it in by |offset| / height, both
  // 1 once the pull passes the height.
  virtual void changeUpPullWithContentOffsetY(double offsetY);
  virtual void fireLoadingAdverViewTimer() {}

 protected:
  void downLoadComplete() const {
    if (downLoadComplete_) downLoadComplete_();
  }
  void timerAction() const {
    if (timerAction_) timerAction_();
  }
  // The view whose scale and opacity follow the pull (default: the strip itself).
  virtual ui::View& contentView() { return *this; }

 private:
  uint64_t type_ = 0;
  uint64_t state_ = 0;
  Callback downLoadComplete_;
  Callback timerAction_;
};

}  // namespace yrk
