/*
 * Shows live rooms in two kinds of collection cell, filled from loosely typed records. The record
 * helpers turn absent or mistyped fields into empty text or 0, and the cells read those values as
 * a reason to hide a badge. In both cells setLiveData writes texts and hidden flags first and then
 * forces a layout pass, which measures the labels and places them. Both use a cover view that
 * scales its picture once and redraws the prepared bitmap until the picture or the size changes.
 */
#include "CMLiveCell.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace YRKLiveRoomRecord {

// An empty dictionary counts as no record, so callers do not overwrite a cell with blank fields.
bool isRecord(const fnd::Value& record) { return record.isDictionary() && record.count() > 0; }

std::string text(const fnd::Value& record, const char* key) { return YRKWebSocketResponse::textOf(record[key]); }

// Accepts a number or a numeric string. std::stoll reads a leading number, so "20" and "20x" both
// give 20; text without one, or a value too large for the type, throws and becomes 0. Callers show
// the red packet only from 1 upwards, so 0 hides it.
int64_t moneyUnit(const fnd::Value& record) {
  const fnd::Value v = record["MoneyUnit"];
  if (v.isNumber()) return v.intValue();
  if (v.isString()) {
    try {
      return std::stoll(v.str());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// A missing array, an index past its end and an entry that is not a string all give an empty
// string, so callers need a single test to decide whether to show the badge.
std::string tag(const fnd::Value& record, size_t index) {
  const fnd::Value tags = record["TagTxt"];
  if (!tags.isArray() || index >= tags.count()) return {};
  return tags[index].isString() ? tags[index].str() : std::string();
}

}  // namespace YRKLiveRoomRecord

namespace live_cell_detail {

using gfx::Color;

// Badges start hidden; the code that gives them a value for a record has to unhide them.
std::shared_ptr<ui::Label> badge(double size, Color background, Color text) {
  auto label = ui::makeLabel({}, gfx::Font::systemFont(size), text, "", gfx::TextAlignment::Center);
  label->setBackgroundColor(background);
  UIView_Util::setCornerRadius(*label, 2);
  label->setHidden(true);
  return label;
}

// The label's fitting size, widened by `extra`.
gfx::Size fitted(const ui::Label& label, double extra, double maxWidth = 200) {
  // The height never drops below 15, the usual badge height: a text measuring 30 by 12 with an
  // extra of 7 gives 37 by 15.
  gfx::Size s = label.sizeThatFits({maxWidth, 20});
  return {s.width + extra, std::max(15.0, s.height)};
}

gfx::Image dot(Color color, double side) {
  gfx::Context ctx({side, side}, 2);
  ctx.setFillColor(color);
  ctx.fillEllipseInRect({0, 0, side, side});
  return ctx.makeImage();
}

}  // namespace live_cell_detail

namespace lcd = live_cell_detail;
namespace rec = YRKLiveRoomRecord;

// ---- CMLiveCoverView ----

void CMLiveCoverView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Image image = displayedImage();
  if (image.isNull()) return;
  const gfx::Size size = bounds().size;
  // Scaling is the costly step, so it is repeated only for another bitmap or another view size.
  // Both keys are stored together with the result below; leaving one out would make each draw
  // scale again.
  if (prepared_.isNull() || !source_.sharesBitmapWith(image) || preparedSize_ != size) {
    const gfx::Rect fit = fitRect(image.size(), {0, 0, size.width, size.height}, contentMode());
    const gfx::Image scaled = image.scaledTo(fit.size, ui::Screen::main().scale());
    // A negative fit offset means the picture overhangs the view and is cropped; a positive one is
    // a margin and moves the drawing. A 200 by 100 picture filling a 100 by 100 view has x = -50,
    // so the crop starts at 50, is 100 wide and is drawn at 0.
    origin_ = {std::max(0.0, fit.x()), std::max(0.0, fit.y())};
    prepared_ = scaled.cropped({std::max(0.0, -fit.x()), std::max(0.0, -fit.y()), std::min(size.width, fit.width()),
                                std::min(size.height, fit.height())});
    source_ = image;
    preparedSize_ = size;
  }
  if (prepared_.isNull()) return;
  // Save and restore keep the clip from affecting whatever is drawn in this context afterwards.
  ctx.save();
  ctx.clipToRect(bounds());
  const gfx::Size drawn = prepared_.size();
  ctx.drawImage(prepared_, {bounds().x() + origin_.x, bounds().y() + origin_.y, drawn.width, drawn.height});
  ctx.restore();
}

// ---- CMLiveCell ----

CMLiveCell::CMLiveCell(const gfx::Rect& frame) : ui::CollectionViewCell(frame) {
  setBackgroundColor(gfx::Color::white());
  UIView_Util::setCornerRadius(*this, 3);
  layer()->setBorderWidth(0.5);
  layer()->setBorderColor(gfx::Color::fromRGB(221, 221, 221));
  liveImage_ = std::make_shared<CMLiveCoverView>();
  liveImage_->setContentMode(ui::ContentMode::ScaleAspectFill);
  liveImage_->setClipsToBounds(true);
  liveImage_->setImage(LiveArtwork::image("morenditu.png"));
  contentView()->addSubview(liveImage_);
  liveTitle_ = ui::makeLabel({}, gfx::Font::systemFont(13), gfx::Color::fromRGB(51, 51, 51));
  contentView()->addSubview(liveTitle_);
  liveCount_ = ui::makeLabel({}, gfx::Font::systemFont(11), gfx::Color::fromRGB(153, 153, 153));
  contentView()->addSubview(liveCount_);

  liveNameBtn_ = std::make_shared<ui::Button>();
  namePill_ = std::make_shared<ui::View>();
  namePill_->setBackgroundColor(gfx::Color::white());
  UIView_Util::setCornerRadius(*namePill_, 7.5);
  // Neither the pill nor the button around it takes touches, so a tap on the name goes to the
  // cell. The pill sits at index 0 to stay behind the title and the dot.
  namePill_->setUserInteractionEnabled(false);
  liveNameBtn_->insertSubviewAtIndex(namePill_, 0);
  liveNameBtn_->setImage(lcd::dot(gfx::Color::fromRGB(240, 60, 50), 5), ui::ControlState::Normal);
  // The selected state swaps the red dot for a transparent one; setLiveData selects the button
  // when the record carries a status text.
  liveNameBtn_->setImage(lcd::dot(gfx::Color::clear(), 1), ui::ControlState::Selected);
  liveNameBtn_->titleLabel()->setFont(gfx::Font::systemFont(11));
  liveNameBtn_->setTitleColor(gfx::Color::fromRGB(51, 51, 51));
  liveNameBtn_->setContentEdgeInsets({0, 4, 0, 4});
  liveNameBtn_->setUserInteractionEnabled(false);
  contentView()->addSubview(liveNameBtn_);

  labelTag_ = lcd::badge(10, gfx::Color::fromRGB(62, 106, 197, 0.85), gfx::Color::white());
  labelTag2_ = lcd::badge(10, gfx::Color::fromRGB(255, 120, 60, 0.85), gfx::Color::white());
  labelState_ = lcd::badge(10, gfx::Color::fromRGB(0, 0, 0, 0.5), gfx::Color::white());
  for (const auto& l : {labelTag_, labelTag2_, labelState_}) contentView()->addSubview(l);
  rpWrap_ = std::make_shared<ui::View>();
  rpWrap_->setBackgroundColor(gfx::Color::fromRGB(255, 255, 255, 0.85));
  UIView_Util::setCornerRadius(*rpWrap_, 2);
  rpWrap_->setHidden(true);
  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{2, 0, 15, 15});
  icon->setImage(LiveArtwork::image("redpacket30x30"));
  rpWrap_->addSubview(icon);
  rpLabel_ = ui::makeLabel({18, 0, 60, 15}, gfx::Font::systemFont(10), gfx::Color::fromRGB(226, 50, 40));
  rpWrap_->addSubview(rpLabel_);
  contentView()->addSubview(rpWrap_);
}

void CMLiveCell::setLiveData(const fnd::Value& record) {
  if (!rec::isRecord(record)) return;
  UIImageView_Util::setImageWithUrlStringPlaceHolderImage(liveImage_, rec::text(record, "ytImgUrl"),
                                                          LiveArtwork::image("morenditu.png"));
  liveTitle_->setText(rec::text(record, "RoomTopic"));
  const std::string name = rec::text(record, "OwnerName");
  liveNameBtn_->setTitle(name, ui::ControlState::Normal);
  // The width is measured at 13 points while the title is drawn at 11. The 15 added points cover
  // the 5-point dot and the two 4-point insets.
  namePillWidth_ = gfx::measureText(name, gfx::Font::systemFont(13)).width + 15;
  liveCount_->setText(rec::text(record, "PV") + "在看");

  const int64_t money = rec::moneyUnit(record);
  rpWrap_->setHidden(money < 1);
  if (money >= 1) {
    rpLabel_->setText(std::to_string(money) + "币/人");
    // The 18 is the label's x behind the icon, so a text 30 wide makes a box of 48. layoutSubviews
    // subtracts the same 18 again; keep the two in step.
    rpWidth_ = rpLabel_->sizeThatFits({60, 15}).width + 18;
  }
  labelTag_->setHidden(true);
  labelTag2_->setHidden(true);
  if (const std::string first = rec::tag(record, 0); !first.empty()) {
    // The spaces serve as side padding, which is why layoutSubviews measures these two badges with
    // no extra width while the status badge gets 7.
    labelTag_->setText(" " + first + " ");
    labelTag_->setHidden(false);
  }
  if (const std::string second = rec::tag(record, 1); !second.empty()) {
    labelTag2_->setText(" " + second + " ");
    labelTag2_->setHidden(false);
  }
  const std::string status = rec::text(record, "TagStatusTxt");
  // Has to come after the red packet block: a status text hides the red packet even when there is
  // an amount, and the earlier setHidden would show it again.
  if (!status.empty()) {
    liveNameBtn_->setSelected(true);
    rpWrap_->setHidden(true);
    labelState_->setText(status);
    labelState_->setHidden(false);
  } else {
    liveNameBtn_->setSelected(false);
    labelState_->setHidden(true);
  }
  // Texts and cached widths have changed while the cell's own size may not have, so the layout is
  // requested explicitly and run at once.
  setNeedsLayout();
  layoutIfNeeded();
}

void CMLiveCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  // The bottom 32 points belong to the title and the count: a cell 152 high has a cover of 120,
  // with the title at 122 and the count at 137. The max keeps the cover height from going negative
  // in a very low cell.
  const double cover = std::max(0.0, h - 32);
  liveImage_->setFrame({0, 0, w, cover});
  liveTitle_->setFrame({6, cover + 2, w - 12, 16});
  liveCount_->setFrame({6, cover + 17, w - 12, 13});
  // A long name is cut to leave 5 points free on each side of the cell.
  const double pill = std::min(namePillWidth_, w - 10);
  liveNameBtn_->setFrame({5, cover - 20, pill, 15});
  namePill_->setFrame({0, 0, pill, 15});
  double x = 5;
  for (const auto& tag : {labelTag_, labelTag2_}) {
    // A hidden tag takes no room, so a second tag without a first one starts at x = 5.
    if (tag->isHidden()) continue;
    const gfx::Size s = lcd::fitted(*tag, 0);
    tag->setFrame({x, 5, s.width, 15});
    x += s.width + 3;
  }
  const gfx::Size state = lcd::fitted(*labelState_, 7);
  labelState_->setFrame({w - 5 - state.width, 5, state.width, 15});
  rpWrap_->setFrame({w - 5 - rpWidth_, cover - 20, rpWidth_, 15});
  rpLabel_->setFrame({18, 0, rpWidth_ - 18, 15});
}

// ---- CMLiveRectCell ----

CMLiveRectCell::CMLiveRectCell(const gfx::Rect& frame) : ui::CollectionViewCell(frame) {
  liveImg_ = std::make_shared<CMLiveCoverView>();
  liveImg_->setContentMode(ui::ContentMode::ScaleToFill);
  UIView_Util::setCornerRadius(*liveImg_, 5);
  liveImg_->setImage(LiveArtwork::image("defaultLive.jpg"));
  contentView()->addSubview(liveImg_);
  labelTitle_ = ui::makeLabel({}, gfx::Font::systemFont(14), gfx::Color::black());
  contentView()->addSubview(labelTitle_);
  // Gives each badge a starting text and a corner radius of 3 in place of the 2 set by badge().
  // They stay hidden until a record arrives.
  auto cover = [](const char* text) {
    auto label = lcd::badge(12, gfx::Color::fromRGB(0, 0, 0, 0.5), gfx::Color::white());
    label->setText(text);
    UIView_Util::setCornerRadius(*label, 3);
    return label;
  };
  labelSt_ = cover("未开播");
  labelTp_ = cover("直播");
  labelTp2_ = cover("直播");
  for (const auto& l : {labelSt_, labelTp_, labelTp2_}) liveImg_->addSubview(l);
  pr_ = std::make_shared<ui::Button>();
  pr_->setImage(LiveArtwork::image("hp_online"), ui::ControlState::Normal);
  pr_->titleLabel()->setFont(gfx::Font::systemFont(11));
  pr_->setTitleColor(gfx::Color::white());
  // Display only: the button is used for its picture and title, and touches pass it by.
  pr_->setUserInteractionEnabled(false);
  liveImg_->addSubview(pr_);
  rpWrap_ = std::make_shared<ui::View>();
  rpWrap_->setBackgroundColor(gfx::Color::fromRGB(255, 255, 255, 0.8));
  UIView_Util::setCornerRadius(*rpWrap_, 2);
  rpWrap_->setHidden(true);
  rpIcon_ = std::make_shared<ui::ImageView>();
  rpIcon_->setImage(LiveArtwork::image("redpacket30x30"));
  rpWrap_->addSubview(rpIcon_);
  labelRp_ = ui::makeLabel({2, 0, 60, 15}, gfx::Font::systemFont(10), gfx::Color::fromRGB(226, 50, 40), "300币/人");
  rpWrap_->addSubview(labelRp_);
  contentView()->addSubview(rpWrap_);
}

void CMLiveRectCell::setLiveData(const fnd::Value& record) {
  if (!rec::isRecord(record)) {
    liveImg_->setImage(LiveArtwork::image("defaultLive.jpg"));
    return;
  }
  pr_->setTitle(rec::text(record, "PV"), ui::ControlState::Normal);
  labelTitle_->setText(rec::text(record, "RoomTopic"));
  UIImageView_Util::setImageWithUrlStringPlaceHolderImage(liveImg_, rec::text(record, "RoomImg"),
                                                          LiveArtwork::image("defaultLive.jpg"));
  const std::string status = rec::text(record, "TagStatusTxt");
  // Here a status text shows its own badge and leaves the red packet alone, unlike in CMLiveCell.
  labelSt_->setHidden(status.empty());
  if (!status.empty()) labelSt_->setText(status);
  const int64_t money = rec::moneyUnit(record);
  rpWrap_->setHidden(money < 1);
  if (money >= 1) labelRp_->setText(std::to_string(money) + "币/人");
  labelTp_->setHidden(true);
  labelTp2_->setHidden(true);
  if (const std::string first = rec::tag(record, 0); !first.empty()) {
    labelTp_->setText(first);
    labelTp_->setHidden(false);
  }
  if (const std::string second = rec::tag(record, 1); !second.empty()) {
    labelTp2_->setText(second);
    labelTp2_->setHidden(false);
  }
  setNeedsLayout();
  layoutIfNeeded();
}

gfx::Image CMLiveRectCell::liveCut() const { return liveImg_->image(); }

void CMLiveRectCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  place();
}

// The cover takes four fifths of the height and the title the rest: 150 splits into 120 and 30,
// with the viewer count in the cover's lowest 24. The second tag is placed from the first one's
// right edge, so the first must get its frame before it.
void CMLiveRectCell::place() {
  const double w = bounds().width(), h = bounds().height();
  const double top = h * 4 / 5;
  liveImg_->setFrame({0, 0, w, top});
  labelTitle_->setFrame({0, top, w, h - top});
  const gfx::Size st = lcd::fitted(*labelSt_, 7);
  labelSt_->setFrame({w - 5 - st.width, 4, st.width, st.height});
  const gfx::Size tp = lcd::fitted(*labelTp_, 7);
  labelTp_->setFrame({5, 4, tp.width, tp.height});
  const gfx::Size tp2 = lcd::fitted(*labelTp2_, 7);
  labelTp2_->setFrame({labelTp_->frame().maxX() + 2, 4, tp2.width, tp2.height});
  pr_->setFrame({5, 0.8 * top, w / 2, 0.2 * top});
  // The text stands left of the icon here. A text 35 wide gives rpw = 50 and a box of 52: the
  // label runs from 2 to 37 and the icon from 37 to 52, with the box ending 5 points from the
  // cell's right edge.
  const double rpw = labelRp_->sizeThatFits({60, 15}).width + 15;
  rpWrap_->setFrame({w - 5 - rpw - 2, top - 18, rpw + 2, 15});
  labelRp_->setFrame({2, 0, rpw - 15, 15});
  rpIcon_->setFrame({rpw + 2 - 15, 0, 15, 15});
}

}  // namespace yrk
