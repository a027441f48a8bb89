#include "YRKLTSportsLotteryTransferCell.h"

#include <cmath>

#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryTransferCell_detail {

constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);
constexpr gfx::Color kDim = gfx::Color::fromRGB(211, 211, 211);
constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);

bool isTextPlay(int64_t play) {
  return play == 122 || play == 123 || play == 124 || play == 113 || play == 114 || play == 115;
}
bool isOptionPlay(int64_t play) { return play == 128 || play == 121 || play == 111 || play == 112; }

std::string withoutBlanks(std::string key) {
  std::erase(key, ' ');
  return key;
}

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
  mainView_->setUserInteractionEnabled(true);
  contentView()->addSubview(mainView_);
  auto left = std::make_shared<ui::View>(gfx::Rect{0, 0, 65, 35});
  // 12 points: two lines of the day and the number fit the 35-point header.
  numberLabel_ = YRKLTUIUtil::createLabelWithFrame({5, 0, 30, 35}, "", LSTC::kText, gfx::Font::systemFont(12));
  numberLabel_->setNumberOfLines(0);
  numberLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  left->addSubview(numberLabel_);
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
  mainView_->addSubview(LSTC::line({0, 35, W, 1}));
}

int64_t YRKLTSportsLotteryTransferCell::lineNumberWithCathecticCount(int64_t play, uint64_t n) {
  if (LSTC::isTextPlay(play)) return n == 0 ? 0 : static_cast<int64_t>((n + 5) / 6) - 1;
  return LSTC::isOptionPlay(play) ? 1 : 0;
}

double YRKLTSportsLotteryTransferCell::heightForItem(int64_t play, uint64_t n) {
  if (LSTC::isOptionPlay(play)) return 30;
  if (LSTC::isTextPlay(play)) return 30 + 20 * static_cast<double>(lineNumberWithCathecticCount(play, n));
  return 0;
}

double YRKLTSportsLotteryTransferCell::heightForTransferCellWithCathectic(const YRKLTSportsLotteryCathectic& chosen) {
  double h = 38;
  for (const auto& [play, items] : chosen.cathectic()) {
    if (items.empty()) continue;
    h += heightForItem(play, items.size()) + 1;
  }
  return h;
}

void YRKLTSportsLotteryTransferCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  if (entity == entity_) return;
  entity_ = entity;
  sections_.clear();
  if (dataView_) dataView_->removeFromSuperview();
  dataView_.reset();
  if (!entity_) return;
  const double W = LSTC::screenWidth();
  // "周三001": the day over the number, as the 30-point column has room for.
  std::string number = entity_->matches;
  const size_t digits = number.find_first_of("0123456789");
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

void YRKLTSportsLotteryTransferCell::addSection(const YRKLTCathecticList& items, int64_t play, double& y) {
  if (items.empty()) return;
  const double W = LSTC::screenWidth();
  const double h = heightForItem(play, items.size());
  auto section = std::make_shared<ui::View>(gfx::Rect{0, y, W, h});
  std::vector<std::string> texts;
  if (!LSTC::isOptionPlay(play) && !LSTC::isTextPlay(play)) {
    // A play this row has no layout for: an empty section, so only its line shows.
    dataView_->addSubview(section);
    sections_.push_back(std::move(texts));
    dataView_->addSubview(LSTC::line({0, y, W, 1}));
    y += 1;
    return;
  }
  std::string label;
  if (play == 128 || play == 111) label = "胜平负";
  else if (play == 121) label = fnd::format("让球(%d)", static_cast<int>(entity_->concedePoints));
  else if (play == 112) label = "上下单双";
  else if (play == 122 || play == 114) label = "比分";
  else if (play == 123 || play == 113) label = "总进球";
  else if (play == 124 || play == 115) label = "半全场";
  texts.push_back(label);
  section->addSubview(YRKLTUIUtil::createLabelWithFrame({0, 0, 65, h}, label, LSTC::kText, gfx::Font::systemFont(12)));
  section->addSubview(LSTC::line({65, 0, 1, h}));
  if (LSTC::isOptionPlay(play)) {
    struct Option {
      const char* format;
      YRKLTCathecticItemPtr item;
      int64_t tag;
    };
    std::vector<Option> options;
    if (play == 121)
      options = {{"胜%.2f", entity_->concedeVictoryOdds, 110}, {"平%.2f", entity_->concedeTieOdds, 111},
                 {"负%.2f", entity_->concedeLossOdds, 112}};
    else if (play == 112)
      options = {{"上单%.2f", entity_->upOdd, 120}, {"上双%.2f", entity_->upEven, 121},
                 {"下单%.2f", entity_->downOdd, 122}, {"下双%.2f", entity_->downEven, 123}};
    else
      options = {{"胜%.2f", entity_->victoryOdds, 100}, {"平%.2f", entity_->tieOdds, 101},
                 {"负%.2f", entity_->lossOdds, 102}};
    std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> tiles;
    const double n = static_cast<double>(options.size());
    // The tiles fill the section right of the label, 1 point apart: three (w - 68) / 3 wide,
    // four (w - 69) / 4.
    const double b = (W - 66 - (n - 1)) / n;
    for (size_t i = 0; i < options.size(); ++i) {
      const double x = 66 + static_cast<double>(i) * (b + 1);
      if (i > 0) section->addSubview(LSTC::line({x - 1, 0, 1, h}));
      const double odds = options[i].item ? options[i].item->odds : 0;
      const std::string text = fnd::format(options[i].format, odds);
      // The match list's option tile, shown only: disabled, no backgrounds.
      auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(gfx::Rect{x, 0, b, h});
      tile->setNormalColor(LSTC::kDim);
      tile->setSelectedColor(LSTC::kRed);
      tile->setEnabled(false);
      tile->setText(text);
      tile->setTag(options[i].tag);
      section->addSubview(tile);
      tiles.push_back(tile);
    }
    // Each chosen option lights the tile of its tag; a tag without a tile lights nothing.
    for (const auto& item : items)
      if (auto tile = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(section->viewWithTag(item->tag)))
        tile->setSelected(true);
    for (const auto& tile : tiles) texts.push_back(tile->isSelected() ? "[" + tile->text() + "]" : tile->text());
  } else {
    std::string shown;
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string key = play == 123 || play == 113 ? items[i]->key : LSTC::withoutBlanks(items[i]->key);
      shown += key + " ";
      texts.push_back(key);
      if ((i + 1) % 6 == 0 && i + 1 < items.size()) shown += "\n";
    }
    auto text = YRKLTUIUtil::createLabelWithFrame({66, 0, W - 76, h}, shown, LSTC::kRed, gfx::Font::systemFont(15));
    text->setNumberOfLines(0);
    section->addSubview(text);
  }
  dataView_->addSubview(section);
  sections_.push_back(std::move(texts));
  y += h;
  dataView_->addSubview(LSTC::line({0, y, W, 1}));
  y += 1;
}

std::vector<std::string> YRKLTSportsLotteryTransferCell::sectionTexts() const {
  std::vector<std::string> out;
  for (const auto& s : sections_) out.insert(out.end(), s.begin(), s.end());
  return out;
}

}  // namespace yrk
