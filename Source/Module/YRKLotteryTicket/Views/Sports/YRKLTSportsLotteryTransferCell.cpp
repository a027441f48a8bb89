/*
 * Builds and measures the row of one chosen match. The constructor makes the header views once,
 * with empty texts; setEntity fills them and rebuilds the section area below for each new match.
 * Both the height functions and addSection ask the play's layout object from
 * YRKLTSportsLotteryTransferItemProtocol, so the row height and the drawn sections come from the
 * same numbers. The play id has to be set before the match, because setEntity reads it while
 * building and setGameTypeId redraws nothing.
 */
#include "YRKLTSportsLotteryTransferCell.h"

#include <algorithm>
#include <sstream>

#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryTransferItems.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryTransferCell_detail {

constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);
constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);

double screenWidth() { return ui::Screen::main().bounds().width(); }

ui::ViewPtr line(const gfx::Rect& frame, gfx::Color color = kLine) { return YRKLTUIUtil::createView(frame, color); }

}  // namespace YRKLTSportsLotteryTransferCell_detail

namespace LSTC = YRKLTSportsLotteryTransferCell_detail;

YRKLTSportsLotteryTransferCell::YRKLTSportsLotteryTransferCell(ui::TableViewCellStyle style,
                                                               const std::string& reuseIdentifier,
                                                               const std::shared_ptr<ToggleButtonDelegate>& markDelegate)
    : ui::TableViewCell(style, reuseIdentifier) {
  const double W = LSTC::screenWidth();
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  mainView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, W, 35});
  mainView_->setBackgroundColor(gfx::Color::white());
  // Image views in UIKit take no touches by default; without this the toggle inside would never
  // get a tap.
  mainView_->setUserInteractionEnabled(true);
  contentView()->addSubview(mainView_);
  auto left = std::make_shared<ui::View>(gfx::Rect{0, 0, 65, 35});
  // 12 points: two lines of the day and the number fit the 35-point header.
  numberLabel_ = YRKLTUIUtil::createLabelWithFrame({5, 0, 30, 35}, "", LSTC::kText, gfx::Font::systemFont(12));
  // Zero lifts the limit on lines, so the break that setEntity puts between day and number can
  // show.
  numberLabel_->setNumberOfLines(0);
  numberLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  left->addSubview(numberLabel_);
  // Without a delegate markButton_ stays null, which is why setEntity tests it before use.
  if (markDelegate) {
    markButton_ = YRKLTToggleButton::toggleButtonWithFrameColorsBorder(
        {35, 5, 27, 25}, markDelegate, gfx::Font::systemFont(13), gfx::Color::fromRGB(95, 95, 95), gfx::Color::white(),
        gfx::Color::fromRGB(240, 240, 240), LSTC::kRed, LSTC::kLine, 1);
    markButton_->textLabel()->setText("胆");
    left->addSubview(markButton_);
  }
  mainView_->addSubview(left);
  mainView_->addSubview(LSTC::line({65, 0, 1, 35}));
  auto right = std::make_shared<ui::View>(gfx::Rect{66, 0, W - 76, 35});
  const gfx::Color team = gfx::Color::fromRGB(49, 50, 52);
  // 20 high (not 15): the CJK glyphs of 14 points need the room below the baseline.
  hostLayer_ = YRKLTUIUtil::createTextLayerWithFrame({40, 8, 58, 20}, "", 14, team);
  hostLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Right);
  guestLayer_ = YRKLTUIUtil::createTextLayerWithFrame({128, 8, 58, 20}, "", 14, team);
  guestLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Left);
  auto vs = YRKLTUIUtil::createTextLayerWithFrame({98, 8, 30, 20}, "VS", 14, LSTC::kRed);
  vs->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  right->layer()->addSublayer(hostLayer_);
  right->layer()->addSublayer(vs);
  right->layer()->addSublayer(guestLayer_);
  mainView_->addSubview(right);
  // This line lies just below the 35-point header, so the section area in setEntity starts at y
  // 36.
  mainView_->addSubview(LSTC::line({0, 35, W, 1}));
}

int64_t YRKLTSportsLotteryTransferCell::lineNumberWithCathecticCount(int64_t play, uint64_t n) {
  const auto* item = YRKLTSportsLotteryTransferItemProtocol::itemForGameTypeId(play);
  return item ? item->lineNumberWithCathecticCount(n) : 0;
}

// The clamp comes before the cast because a negative line count would turn into a huge unsigned
// one. Seven scores (play 122) give one extra line and so 50 points.
double YRKLTSportsLotteryTransferCell::heightForItem(int64_t play, uint64_t n) {
  const auto* item = YRKLTSportsLotteryTransferItemProtocol::itemForGameTypeId(play);
  return item ? item->heightForItemWithLineCount(
                    static_cast<uint64_t>(std::max<int64_t>(0, item->lineNumberWithCathecticCount(n))))
              : 0;
}

double YRKLTSportsLotteryTransferCell::heightForTransferCellWithCathectic(const YRKLTSportsLotteryCathectic& chosen) {
  // 36 for the header with its line, plus 3 for the grey strip, less the 1 point where the last
  // section's line lies on that strip.
  double h = 38;
  for (const auto& [play, items] : chosen.cathectic()) {
    if (items.empty()) continue;
    h += heightForItem(play, items.size()) + 1;
  }
  return h;
}

void YRKLTSportsLotteryTransferCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  // Only the pointer is compared: options changed inside the same match are not redrawn unless
  // another match or null is set in between.
  if (entity == entity_) return;
  entity_ = entity;
  sections_.clear();
  // The sections and their lines hang under dataView_, so removing this one view clears the
  // previous match from a reused row.
  if (dataView_) dataView_->removeFromSuperview();
  dataView_.reset();
  if (!entity_) return;
  const double W = LSTC::screenWidth();
  // "周三001": the day over the number, as the 30-point column has room for.
  std::string number = entity_->matches;
  const size_t digits = number.find_first_of("0123456789");
  // "周三001" has its first digit at byte 6 in UTF-8 and becomes "周三" over "001". A text that starts
  // with a digit or has none stays whole.
  if (digits != std::string::npos && digits > 0) number.insert(digits, "\n");
  numberLabel_->setText(number);
  hostLayer_->setString(entity_->hostTeam);
  guestLayer_->setString(entity_->guestTeam);
  if (markButton_) {
    markButton_->setUserInfo(fnd::Value(entity_->gameMatchId));
    markButton_->setSelected(entity_->mark);
  }
  const double H = heightForTransferCellWithCathectic(*entity_->cathectic);
  mainView_->setFrame({0, 0, W, H - 3});
  dataView_ = std::make_shared<ui::View>(gfx::Rect{0, 36, W, H - 3 - 36});
  // With one option play H is 69: the card is 66 high, the section area 30, and this strip starts
  // at 30, below the area's own bounds. It shows only while the parent views do not clip.
  dataView_->addSubview(LSTC::line({0, H - 3 - 36, W, 3}, gfx::Color::fromRGB(207, 207, 207)));
  mainView_->addSubview(dataView_);
  double y = 0;
  const auto show = [&](int64_t play) {
    if (const auto* items = entity_->cathectic->cathecticItemsWithType(play)) addSection(*items, play, y);
  };
  if (gameTypeId_ == 127) {
    for (int64_t play : {128, 121, 122, 123, 124}) show(play);
  } else {
    show(gameTypeId_);
  }
}

// Moves y on by the section height plus 1, the same step heightForTransferCellWithCathectic adds;
// change both together or the sections no longer fit the row.
void YRKLTSportsLotteryTransferCell::addSection(const YRKLTCathecticList& items, int64_t play, double& y) {
  if (items.empty()) return;
  const double W = LSTC::screenWidth();
  const auto* item = YRKLTSportsLotteryTransferItemProtocol::itemForGameTypeId(play);
  // A play this row has no layout for: an empty section, so only its line shows.
  const double h = heightForItem(play, items.size());
  auto section = std::make_shared<ui::View>(gfx::Rect{0, y, mainView_->frame().width(), h});
  // The section already has its frame here, since the layouts take their width and height from its
  // bounds.
  if (item) item->layoutViewWithCathecticItems(*section, items, *entity_);
  dataView_->addSubview(section);
  sections_.push_back(section);
  y += h;
  dataView_->addSubview(LSTC::line({0, y, W, 1}));
  y += 1;
}

// A lit tile comes out in brackets, such as "[胜1.85]". Separator lines are neither tile nor label
// and are skipped, and a key that holds a blank itself is split into several entries.
std::vector<std::string> YRKLTSportsLotteryTransferCell::sectionTexts() const {
  std::vector<std::string> out;
  for (const auto& section : sections_) {
    for (const auto& v : section->subviews()) {
      if (auto tile = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(v)) {
        out.push_back(tile->isSelected() ? "[" + tile->text() + "]" : tile->text());
      } else if (auto label = std::dynamic_pointer_cast<ui::Label>(v)) {
        // The play's label, or the keys one by one.
        std::istringstream words(label->text());
        for (std::string word; words >> word;) out.push_back(word);
      }
    }
  }
  return out;
}

}  // namespace yrk
