#pragma once
// SelfStockEditRowCell: the stock row of the self-stock edit page - the name over the code at
// the left and the pin button ("置顶" / "取消置顶") - in the least form the page needs to show
// and test its rows. The self-stock label cell (customerLabelCell) takes its place when it is
// built; the page uses only what that cell offers to it (two stacked labels, the pin button, a
// delegate call on a pin tap).
// Main thread.

#include <functional>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class SelfStockEditRowCell : public ui::TableViewCell {
  FND_CLASS(SelfStockEditRowCell)

 public:
  explicit SelfStockEditRowCell(std::string reuseIdentifier);

  const std::shared_ptr<ui::Label>& mLeftLabel() const { return left_; }
  const std::shared_ptr<ui::Label>& mRigthLabel() const { return right_; }
  const std::shared_ptr<ui::Button>& mTopBtn() const { return top_; }
  void setTopBtnHidden(bool hidden) { top_->setHidden(hidden); }
  void setTopBtnName(const std::string& title) { top_->setTitle(title); }
  // Runs on a tap on the pin button (nothing when empty).
  void setTopAction(std::function<void()> action) { topAction_ = std::move(action); }

 private:
  std::shared_ptr<ui::Label> left_, right_;
  std::shared_ptr<ui::Button> top_;
  std::function<void()> topAction_;
};

}  // namespace yrk
