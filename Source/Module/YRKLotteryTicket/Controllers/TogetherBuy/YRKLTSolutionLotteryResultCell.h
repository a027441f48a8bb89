#pragma once
// YRKLTSolutionLotteryResultCell: a plan's draw or pass state row, 44 high on rgb(248, 219, 175)
// with a line of rgb(213, 171, 106) under it; the title given at creation on the left (10, 0, 65,
// 44; 13 points, rgb(153, 111, 53)).
//
// Type 0 (a text line): from x 70, 15 points, rgb(64, 63, 59): "命中<win description>" when the
// plan's pCode is "3", else the win description as it stands.
// Type 1 (the draw numbers): a result view at (70, 0, W - 70, 44) chosen by the game: 1 the 3D
// digits, 2, 3, 4 and 204 balls, 5, 6 and 7 the rank balls, 205 the Quick3 dice with their sum,
// 207 the Poker3 cards (with the poker ground, in detail); other games no view. Filled only from
// a plan with a non-empty result. Neither type sends anything.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/TableViewCell.h"

namespace ui {
class Label;
}

namespace yrk {

class YRKLTInterface208SubType1101;

class YRKLTSolutionLotteryResultCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSolutionLotteryResultCell)

 public:
  static constexpr double kHeight = 44;
  // `type` 1 the draw numbers of `gameTypeId`, 0 a text line.
  YRKLTSolutionLotteryResultCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                 const std::string& title, int64_t type, int64_t gameTypeId);
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);

  // The text line of a plan (type 0).
  static std::string passText(const YRKLTInterface208SubType1101& reply);

  int64_t curType() const { return curType_; }
  int64_t curGameTypeId() const { return curGameTypeId_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& passLabel() const { return passLabel_; }
  // The draw's view of a type-1 row (null for other games).
  const ui::ViewPtr& resultView() const { return resultView_; }

 private:
  int64_t curType_ = 0, curGameTypeId_ = 0;
  std::shared_ptr<ui::Label> titleLabel_, passLabel_;
  ui::ViewPtr resultView_;
};

}  // namespace yrk
