#pragma once
// CheckBoxView: a check box with a caption (login options, the time-out protection panel). A tap
// on the box toggles it first and then tells the delegate the new state; setSelected changes the
// state without telling anyone. The box is 22 x 22 at the left, vertically centred, with the
// pictures "trade_unselected.png" and "trade_selected.png"; the caption starts 25 points in.
// The delegate is not retained. Main thread.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

class CheckBoxView;

class CheckBoxViewDelegate {
 public:
  virtual ~CheckBoxViewDelegate() = default;
  virtual void checkBoxViewClickCheckBox(CheckBoxView& view, bool selected) {}
};

class CheckBoxView : public ui::View {
  FND_CLASS(CheckBoxView)

 public:
  explicit CheckBoxView(const gfx::Rect& frame);

  const std::shared_ptr<ui::Button>& checkBoxBtn() const { return checkBoxBtn_; }
  const std::shared_ptr<ui::Label>& checkBoxText() const { return checkBoxText_; }
  void setCheckBoxText(const std::string& text) { checkBoxText_->setText(text); }
  void setCheckBoxTextColor(gfx::Color color) { checkBoxText_->setTextColor(color); }
  void setcheckBoxBtnNormalImageSelectedImage(const gfx::Image& normal, const gfx::Image& selected);
  bool selected() const { return checkBoxBtn_->isSelected(); }
  void setSelected(bool on) { checkBoxBtn_->setSelected(on); }
  // A tap on the box.
  void changeStatus();

  std::shared_ptr<CheckBoxViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CheckBoxViewDelegate>& d) { delegate_ = d; }

 private:
  std::shared_ptr<ui::Button> checkBoxBtn_;
  std::shared_ptr<ui::Label> checkBoxText_;
  std::weak_ptr<CheckBoxViewDelegate> delegate_;
};

}  // namespace yrk
