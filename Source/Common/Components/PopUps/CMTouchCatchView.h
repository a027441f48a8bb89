#pragma once
// CMTouchCatchView: a view that catches touches for a pop-up shown over a page: it tells its
// delegate when a touch begins on it, or reaches it from a subview that does not handle it (the
// responder chain passes such touches up). Pop menus and popovers put their panels inside one
// that covers the window or the page, so a touch anywhere else closes them.
//
// Main thread only.

#include <functional>

#include "UIKit/View.h"

namespace yrk {

class CMTouchCatchView;

class CMTouchCatchViewDelegate {
 public:
  virtual ~CMTouchCatchViewDelegate() = default;
  virtual void viewTouchesBegan(CMTouchCatchView& view, const ui::TouchSet& touches, const ui::Event* event) {}
};

class CMTouchCatchView : public ui::View {
  FND_CLASS(CMTouchCatchView)

 public:
  explicit CMTouchCatchView(const gfx::Rect& frame) : View(frame) {}
  ~CMTouchCatchView() override;

  CMTouchCatchViewDelegate* delegate() const { return delegate_; }
  void setDelegate(CMTouchCatchViewDelegate* d) { delegate_ = d; }  // not owned
  // Runs once when the view is destroyed.
  void setOnDestroy(std::function<void()> callback) { onDestroy_ = std::move(callback); }

  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  CMTouchCatchViewDelegate* delegate_ = nullptr;
  std::function<void()> onDestroy_;
};

}  // namespace yrk
