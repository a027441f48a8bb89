/*
 * Turns a level text into a coloured badge in one of two layouts. Both setters pass the text
 * through tableLevel and stop if it is refused, let applyTable set colour and picture, then place
 * the picture and number by the badge's height. They read and rewrite the same frames, so a call
 * starts from the geometry already there.
 */
#include "DodEdarLevelView.h"

#include <cctype>

#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIView+Util.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace dod_edar_level_view_detail {

// The same colour as the star in dodedar_level1.png, RGB 227, 245, 254, so number and star match.
constexpr char kNumberColor[] = "e3f5fe";

struct Row {
  const char* background;
  const char* picture;
};

Row rowOf(int64_t level) {
  if (level <= 99) return {"33b4f6", "dodedar_level1.png"};
  if (level == 100) return {"737dff", "dodedar_level2.png"};
  if (level == 101) return {"ff9966", "dodedar_level3.png"};
  // Reached only by 102 here, because tableLevel refuses anything higher.
  return {"ffcb2d", "dodedar_level4.png"};
}

gfx::Font levelFont(double size) { return gfx::Font::font("eurostile-bold", size); }

}  // namespace dod_edar_level_view_detail

namespace dlvd = dod_edar_level_view_detail;

DodEdarLevelView::DodEdarLevelView(const gfx::Rect& frame) : ui::View(frame) {
  const double h = frame.height();
  setBackgroundColor(gfx::Color::clear());
  UIView_Util::setCornerRadius(*this, 3);
  tagImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{4, 2, h + 6, h - 1});
  addSubview(tagImgView_);
  const gfx::Rect picture = tagImgView_->frame();
  // The number starts 8 points inside the picture's right edge: at h = 14 the picture spans x 4 to
  // 24 and the label starts at 16.
  levelLabel_ = std::make_shared<ui::Label>(gfx::Rect{picture.x() + picture.width() - 8, 0, h, h});
  levelLabel_->setBackgroundColor(gfx::Color::clear());
  levelLabel_->setTextColor(gfx::Color::white());
  levelLabel_->setTextAlignment(gfx::TextAlignment::Right);
  levelLabel_->setFont(dlvd::levelFont(9));
  addSubview(levelLabel_);
}

void DodEdarLevelView::setLevelFont(int32_t size) { levelLabel_->setFont(dlvd::levelFont(size)); }

std::optional<int64_t> DodEdarLevelView::tableLevel(const std::string& level) {
  const std::string text = level.empty() ? "0" : level;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  // A lone sign or a leading letter gives level 0, not a refusal, while "12abc" goes on to give
  // 12.
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping past 1000 keeps a long run of digits from overflowing; the value reaches 10009 at
    // most, which the range check then refuses.
    if (value > 1000) break;
  }
  if (text[0] == '-') value = -value;
  if (value < 0 || value > 102) return std::nullopt;
  return value;
}

void DodEdarLevelView::applyTable(int64_t level, const std::string& text) {
  const dlvd::Row row = dlvd::rowOf(level);
  setBackgroundColor(YRKLTUIUtil::colorWithHexStr(row.background));
  tagImgView_->setImage(LiveArtwork::image(row.picture));
  // Levels from 100 up leave the label's old text in place; both setters hide the label for them.
  if (level <= 99) {
    levelLabel_->setText(text.empty() ? "0" : text);
    levelLabel_->setTextColor(YRKLTUIUtil::colorWithHexStr(dlvd::kNumberColor));
  }
}

void DodEdarLevelView::setLevelNum(const std::string& level) {
  const std::optional<int64_t> value = tableLevel(level);
  if (!value) return;
  applyTable(*value, level);
  // The fixed sample "12" makes the label equally wide for 5 and 55. It is measured in the current
  // font, so setLevelFont has to come before this call.
  const double w12 =
      gfx::measureText("12", levelLabel_->font(), {100, 15}, gfx::LineBreakMode::CharWrap).width;
  gfx::Rect label = levelLabel_->frame();
  label.size.width = w12;
  levelLabel_->setFrame(label);
  if (*value <= 99) {
    levelLabel_->setHidden(false);
    if (*value <= 9) levelLabel_->setTextAlignment(gfx::TextAlignment::Center);
  } else {
    levelLabel_->setHidden(true);
  }
  // The badge is resized before the picture is placed, as the pictures for 100 to 102 depend on
  // the new width: w = 30 and h = 14 put the one for 102 at x = 8.
  gfx::Rect badge = frame();
  badge.size.width = label.x() + label.width() + 3;
  setFrame(badge);
  const double w = badge.width(), h = badge.height();
  gfx::Rect picture;
  switch (*value) {
    case 100: picture = {w / 2 - h / 2 + 1, 1, h + 10, h + 2}; break;
    case 101: picture = {w / 2 - h / 2 - 1, 1, h + 10, h}; break;
    case 102: picture = {w / 2 - h / 2, 1, h + 10, h + 2}; break;
    default: picture = {4, 2, h + 6, h - 1}; break;
  }
  tagImgView_->setFrame(picture);
}

void DodEdarLevelView::setTLevelNum(const std::string& level) {
  const std::optional<int64_t> value = tableLevel(level);
  if (!value) return;
  applyTable(*value, level);
  gfx::Rect badge = frame();
  const double h = badge.height();
  if (*value <= 99) {
    badge.origin.y = badge.y() + h - 11;
    setFrame(badge);
    levelLabel_->setFrame({0, levelLabel_->frame().y(), badge.width(), levelLabel_->frame().height()});
    levelLabel_->setTextAlignment(gfx::TextAlignment::Center);
    levelLabel_->setHidden(false);
    tagImgView_->setHidden(true);
    setAlpha(0.9);
    return;
  }
  if (*value == 102) {
    badge.origin.y = badge.y() + h - 15;
    setFrame(badge);
  }
  // A reused badge may come from a level below 100, so the hidden picture, the visible number and,
  // further down, the 0.9 alpha are all set back.
  tagImgView_->setHidden(false);
  levelLabel_->setHidden(true);
  switch (*value) {
    case 100: tagImgView_->setFrame({4, 2, h + 6, h}); break;
    case 101: tagImgView_->setFrame({4, 2, h + 6, h - 2}); break;
    default: tagImgView_->setFrame({4, 2, h + 8, h}); break;
  }
  setAlpha(1);
}

}  // namespace yrk
