/*
 * Draws one row about a plan's outcome: a title on the left and, beside it, either a line of text
 * or the game's own view of the drawn numbers. The row type given to the constructor settles which
 * of the two is built, and updateData follows the same type, so it never touches the one that was
 * not made. For type 1 the game id picks the view class, and updateData later asks the view for
 * its class to know how to load the draw. The layout takes the screen's width once, at
 * construction.
 */
#include "YRKLTSolutionLotteryResultCell.h"

#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTPlanReplies.h"

namespace yrk {

namespace YRKLTSolutionLotteryResultCell_detail {

constexpr gfx::Color kGround = gfx::Color::fromRGB(248, 219, 175);
constexpr gfx::Color kLine = gfx::Color::fromRGB(213, 171, 106);
constexpr gfx::Color kTitle = gfx::Color::fromRGB(153, 111, 53);
constexpr gfx::Color kText = gfx::Color::fromRGB(64, 63, 59);

// The clear background lets the cell's ground colour show behind the text.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color color) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(gfx::TextAlignment::Left);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace YRKLTSolutionLotteryResultCell_detail

namespace SLRC = YRKLTSolutionLotteryResultCell_detail;

YRKLTSolutionLotteryResultCell::YRKLTSolutionLotteryResultCell(ui::TableViewCellStyle style,
                                                               const std::string& reuseIdentifier,
                                                               const std::string& title, int64_t type,
                                                               int64_t gameTypeId)
    : ui::TableViewCell(style, reuseIdentifier), curType_(type) {
  const double W = ui::Screen::main().bounds().width();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(SLRC::kGround);
  contentView()->setBackgroundColor(SLRC::kGround);
  auto selected = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kHeight});
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  auto& content = *contentView();
  titleLabel_ = SLRC::label({10, 0, 65, kHeight}, 13, SLRC::kTitle);
  titleLabel_->setText(title);
  content.addSubview(titleLabel_);
  // The line starts at kHeight, right under the title and the draw, so it takes no height from
  // them.
  auto line = std::make_shared<ui::View>(gfx::Rect{0, kHeight, W, 1});
  line->setBackgroundColor(SLRC::kLine);
  content.addSubview(line);
  if (type != 1) {
    passLabel_ = SLRC::label({70, 0, W - 80, kHeight}, 15, SLRC::kText);
    content.addSubview(passLabel_);
    // Text rows end here: the game id is not stored and resultView_ stays null.
    return;
  }
  curGameTypeId_ = gameTypeId;
  const gfx::Rect place{70, 0, W - 70, kHeight};
  // Games that share a form of draw share a view. An id not listed, such as 127, leaves
  // resultView_ null, and the row then shows its title alone.
  switch (gameTypeId) {
    case 1: resultView_ = std::make_shared<YRKLTFuCai3DCellView>(place); break;
    case 2: case 3: case 4: case 204: resultView_ = std::make_shared<YRKLTShuangSeQiuCellView>(place); break;
    case 5: case 6: case 7: resultView_ = std::make_shared<YRKLTPaiLieSanCellView>(place); break;
    case 205: resultView_ = std::make_shared<YRKLTKuaiSanCellView>(place); break;
    case 207: resultView_ = std::make_shared<YRKLTPoker3CellView>(place, true, true); break;
    default: break;
  }
  if (resultView_) content.addSubview(resultView_);
}

// A pCode of "3" puts 命中 before the win description; with another code the description stands as
// it came. Without project info the text is empty.
std::string YRKLTSolutionLotteryResultCell::passText(const YRKLTInterface208SubType1101& reply) {
  if (!reply.projectInfo) return {};
  const auto& p = *reply.projectInfo;
  return p.pCode == "3" ? "命中" + p.winDescription : p.winDescription;
}

// A null reply changes nothing. A draw row also stays as it was when the reply has no project info
// or no result yet, or when the game has no view.
void YRKLTSolutionLotteryResultCell::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  if (!reply) return;
  if (curType_ != 1) {
    passLabel_->setText(passText(*reply));
    return;
  }
  if (!reply->projectInfo || reply->projectInfo->result.empty() || !resultView_) return;
  const std::string& result = reply->projectInfo->result;
  if (auto quick3 = std::dynamic_pointer_cast<YRKLTKuaiSanCellView>(resultView_)) {
    quick3->loadResult(result, false, false);
    quick3->updateData(result);
    quick3->adjustRightY();
  } else if (auto digits = std::dynamic_pointer_cast<YRKLTDigitalCellView>(resultView_)) {
    digits->loadResultImage(result, true);
  } else if (auto poker = std::dynamic_pointer_cast<YRKLTPoker3CellView>(resultView_)) {
    poker->loadPoker3Result(result);
  }
}

}  // namespace yrk
