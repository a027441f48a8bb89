#pragma once
// DodEdarCarouseView: the live-room carousel strip a page can show under its navigation bar.
//
// Stand-in until the live-room feature builds the strip: it keeps whether it is registered for
// the home hot data (registerDataNotify / unRegisterDataNotify) and shows one line of text. The
// live-room feature replaces the body (WebSocket subscription, "kGetHomeHotDataNotification" and
// "kRemoveHomeHotDataNotification", the scrolling items) behind the same operations.
// Main thread only.

#include <memory>

#include "UIKit/View.h"

namespace ui {
class Label;
}

namespace yrk {

class DodEdarCarouseView : public ui::View {
  FND_CLASS(DodEdarCarouseView)

 public:
  explicit DodEdarCarouseView(const gfx::Rect& frame = {});
  virtual void registerDataNotify() { registered_ = true; }
  virtual void unRegisterDataNotify() { registered_ = false; }
  bool isRegistered() const { return registered_; }
  void layoutSubviews() override;

 private:
  bool registered_ = false;
  std::shared_ptr<ui::Label> label_;
};

}  // namespace yrk
