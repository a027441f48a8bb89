#pragma once
// customerLabelCell: the row of a security in the search results and the self-stock edit page:
// a kind badge (mTypeLabel), two labels (mLeftLabel, mRigthLabel), a memo (mRightMemo), a right
// button (add or delete in the search results) and a hidden pin button ("置顶", at x 130 on a
// phone whose longer screen side is below 667 points, else 170).
//
// The right button reports (button, addOrDelFlag) to the attached operation object, the pin
// button reports the cell; without one attached a tap does nothing. addOrDelFlag is 0 when the
// cell is made and is written by the cell's user (the search results keep 0 for add, -1 for
// delete). While editing, the background and selected-background views keep x = 0.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class customerLabelCell;

class customerLabelCellBtnOperation {
 public:
  virtual ~customerLabelCellBtnOperation() = default;
  virtual void cellRightBtnClick(ui::Button& button, int64_t flag) { (void)button, (void)flag; }
  virtual void cellLeftBtnClick(ui::Button& button) { (void)button; }
  virtual void cellToTopBtnClick(customerLabelCell& cell) { (void)cell; }
};

class customerLabelCell : public ui::TableViewCell {
  FND_CLASS(customerLabelCell)

 public:
  explicit customerLabelCell(std::string reuseIdentifier = {});

  // The pin button's x on a screen whose longer side is `longSide`.
  static double topButtonX(double longSide) { return longSide < 667 ? 130 : 170; }

  void setTypeLabelFont(const gfx::Font& font) { mTypeLabel_->setFont(font); }
  void setTypeLabelText(std::string text) { mTypeLabel_->setText(std::move(text)); }
  void setTypeLabelFrame(const gfx::Rect& frame) { mTypeLabel_->setFrame(frame); }
  void setTypeLabelColor(gfx::Color color) { mTypeLabel_->setTextColor(color); }
  void setTypeLabelAlignment(gfx::TextAlignment alignment) { mTypeLabel_->setTextAlignment(alignment); }
  void setTypeLabelBGCor(gfx::Color color) { mTypeLabel_->setBackgroundColor(color); }

  void setLeftLabelFont(const gfx::Font& font) { mLeftLabel_->setFont(font); }
  void setLeftLabelText(std::string text) { mLeftLabel_->setText(std::move(text)); }
  void setLeftLabelFrame(const gfx::Rect& frame) { mLeftLabel_->setFrame(frame); }
  void setLeftTextColor(gfx::Color color) { mLeftLabel_->setTextColor(color); }
  void setLeftTextAlignment(gfx::TextAlignment alignment) { mLeftLabel_->setTextAlignment(alignment); }

  void setRightLabelFont(const gfx::Font& font) { mRigthLabel_->setFont(font); }
  void setRightLabelFrame(const gfx::Rect& frame) { mRigthLabel_->setFrame(frame); }
  void setRightTextColor(gfx::Color color) { mRigthLabel_->setTextColor(color); }
  void setRightTextAlignment(gfx::TextAlignment alignment) { mRigthLabel_->setTextAlignment(alignment); }
  // Right-aligns the second line, then sets its text.
  void setRightLabelText(std::string text);

  void setRightMemoText(std::string text) { mRightMemo_->setText(std::move(text)); }
  void setRightMemoFrame(const gfx::Rect& frame) { mRightMemo_->setFrame(frame); }
  void setRightMemoTextAlignment(gfx::TextAlignment alignment) { mRightMemo_->setTextAlignment(alignment); }
  void setRightMemoFont(const gfx::Font& font) { mRightMemo_->setFont(font); }
  void setRightMemoTextColor(gfx::Color color) { mRightMemo_->setTextColor(color); }

  void setCellImage(ui::ViewPtr view) { setBackgroundView(std::move(view)); }
  void setRightBtnImg(const gfx::Image& image) { mRightBtn_->setImage(image, ui::ControlState::Normal); }
  void setRightBtnImgWithName(const gfx::Image& background, std::string title);
  void setRightBtnTag(int64_t tag) { mRightBtn_->setTag(tag); }
  void setRightBtnCenter(gfx::Point center) { mRightBtn_->setCenter(center); }
  void setRightBtnFrame(const gfx::Rect& frame) { mRightBtn_->setFrame(frame); }
  void setHiddenRightBtn(bool hidden) { mRightBtn_->setHidden(hidden); }
  void setTopBtnHidden(bool hidden) { mTopBtn_->setHidden(hidden); }
  void setTopBtnName(std::string title) { mTopBtn_->setTitle(std::move(title), ui::ControlState::Normal); }

  void attach(const std::shared_ptr<customerLabelCellBtnOperation>& operation) { operation_ = operation; }

  int64_t addOrDelFlag = 0;

  const std::shared_ptr<ui::Label>& mTypeLabel() const { return mTypeLabel_; }
  const std::shared_ptr<ui::Label>& mLeftLabel() const { return mLeftLabel_; }
  const std::shared_ptr<ui::Label>& mRigthLabel() const { return mRigthLabel_; }
  const std::shared_ptr<ui::Label>& mRightMemo() const { return mRightMemo_; }
  const std::shared_ptr<ui::Button>& mRightBtn() const { return mRightBtn_; }
  const std::shared_ptr<ui::Button>& mTopBtn() const { return mTopBtn_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> mTypeLabel_, mLeftLabel_, mRigthLabel_, mRightMemo_;
  std::shared_ptr<ui::Button> mRightBtn_, mTopBtn_;
  std::weak_ptr<customerLabelCellBtnOperation> operation_;
};

}  // namespace yrk
