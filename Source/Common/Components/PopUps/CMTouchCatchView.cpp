#include "CMTouchCatchView.h"

namespace yrk {

CMTouchCatchView::~CMTouchCatchView() {
  if (auto callback = std::move(onDestroy_)) callback();
}

void CMTouchCatchView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  if (delegate_) delegate_->viewTouchesBegan(*this, touches, event);
}

}  // namespace yrk
