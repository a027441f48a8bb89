#pragma once
// YRKLTCustomTextField: a text field whose text, placeholder and editing area are its bounds
// moved right by leftOffset and narrowed by leftOffset + rightOffset (both 0 at creation). The
// offsets are kept as clear side views, so the text field's own layout honours them.
// Main thread.

#include "UIKit/TextField.h"

namespace yrk {

class YRKLTCustomTextField : public ui::TextField {
  FND_CLASS(YRKLTCustomTextField)

 public:
  explicit YRKLTCustomTextField(const gfx::Rect& frame = {});

  double leftOffset() const { return leftOffset_; }
  void setLeftOffset(double offset);
  double rightOffset() const { return rightOffset_; }
  void setRightOffset(double offset);

 private:
  double leftOffset_ = 0;
  double rightOffset_ = 0;
};

}  // namespace yrk
