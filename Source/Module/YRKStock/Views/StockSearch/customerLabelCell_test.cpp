// The self-stock label cell: its buttons report to the attached object only, with the flag its
// user wrote, and the pin button's place follows the screen's longer side.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "customerLabelCell.h"

namespace yrk {
namespace customerLabelCell_test {

class Recorder : public customerLabelCellBtnOperation {
 public:
  void cellRightBtnClick(ui::Button& button, int64_t flag) override { calls.push_back(button.tag() * 10 + flag); }
  void cellToTopBtnClick(customerLabelCell&) override { calls.push_back(-100); }
  std::vector<int64_t> calls;
};

TEST(CustomerLabelCell, ButtonsReportToTheAttachedObjectOnly) {
  auto cell = std::make_shared<customerLabelCell>("CellV");
  EXPECT_EQ(cell->addOrDelFlag, 0);
  EXPECT_TRUE(cell->mTopBtn()->isHidden());
  // Nothing attached: a tap does nothing.
  cell->mRightBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  auto recorder = std::make_shared<Recorder>();
  cell->attach(recorder);
  cell->setRightBtnTag(3);
  cell->addOrDelFlag = -1;
  cell->mRightBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  cell->mTopBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(recorder->calls, (std::vector<int64_t>{29, -100}));
  // The attached object is not owned.
  recorder.reset();
  cell->mRightBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
}

TEST(CustomerLabelCell, PinButtonPlaceAndRightAlignedSecondLine) {
  EXPECT_EQ(customerLabelCell::topButtonX(568), 130);
  EXPECT_EQ(customerLabelCell::topButtonX(667), 170);
  customerLabelCell cell;
  cell.setRightLabelText("SZ000001");
  EXPECT_EQ(cell.mRigthLabel()->textAlignment(), gfx::TextAlignment::Right);
}

}  // namespace customerLabelCell_test
}  // namespace yrk
