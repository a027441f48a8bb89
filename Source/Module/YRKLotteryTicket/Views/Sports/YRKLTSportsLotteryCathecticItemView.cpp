/*
 * Draws a two-line option tile over a background image, fills it from a bound item and toggles it
 * on taps. The factories store the delegate, colours and images in the tile; layoutSubviews
 * applies them later, choosing by isSelected(). A tap enters onTap, which may ask the delegate
 * first, then calls setSelected, and that requests the layout which repaints. Texts take a shorter
 * path: setEntity and setText write straight into the labels.
 */
#include "YRKLTSportsLotteryCathecticItemView.h"

#include "Foundation/Text.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

YRKLTSportsLotteryCathecticItemView::YRKLTSportsLotteryCathecticItemView(const gfx::Rect& frame,
                                                                         YRKLTCathecticItemPtr entity)
    : ui::Control(frame), entity_(std::move(entity)) {
  // Three points stay free above and below the two lines, which share the rest equally: a height
  // of 40 gives h = 17, so the upper line covers 3 to 20 and the lower one 20 to 37.
  const double w = frame.size.width, h = (frame.size.height - 6) / 2;
  bgImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, frame.size.height});
  // Added before the labels so that it lies behind them.
  addSubview(bgImageView_);
  topLabel_ = YRKLTUIUtil::createLabelWithFrame({0, 3, w, h}, "", std::nullopt, gfx::Font::systemFont(14));
  bottomLabel_ = YRKLTUIUtil::createLabelWithFrame({0, 3 + h, w, h}, "", std::nullopt, gfx::Font::systemFont(14));
  // Kept before any look is applied, because layoutSubviews falls back to it when the tile is
  // turned off and no normal colour was given.
  labelColor_ = topLabel_->textColor();
  addSubview(topLabel_);
  addSubview(bottomLabel_);
  // The handler captures a plain this: a shared pointer would make the tile's own target keep the
  // tile alive.
  addTarget([this](ui::Control&, const ui::Event*) { onTap(); }, ui::ControlEvents::TouchUpInside);
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView> YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrame(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
    gfx::Color selectedColor) {
  auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  tile->setDelegate(delegate);
  tile->setNormalColor(normalColor);
  tile->setSelectedColor(selectedColor);
  // Just the selected state gets a background here. With neither a normal image nor a normal
  // colour, turning the tile off makes layoutSubviews clear the image again.
  tile->setSelectedBgImage(YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected@2x.png"));
  return tile;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView>
YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameBgColors(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
    gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor) {
  auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  tile->setDelegate(delegate);
  tile->setNormalColor(normalColor);
  tile->setSelectedColor(selectedColor);
  // Both images stay null in this variant, which is what lets layoutSubviews reach the background
  // colours: an image takes precedence over a colour in either state.
  tile->setNormalBgColor(normalBgColor);
  tile->setSelectedBgColor(selectedBgColor);
  return tile;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView> YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameBgImages(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
    gfx::Color selectedColor, gfx::Image normalBgImage, gfx::Image selectedBgImage) {
  auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  tile->setDelegate(delegate);
  tile->setNormalColor(normalColor);
  tile->setSelectedColor(selectedColor);
  tile->setNormalBgImage(std::move(normalBgImage));
  tile->setSelectedBgImage(std::move(selectedBgImage));
  return tile;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView>
YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameTopTextColorBgColors(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color topTextColor,
    gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor) {
  auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  tile->setDelegate(delegate);
  // No normal colour is needed, since each line has its own colour for the off state and those are
  // looked at first.
  tile->setTopTextColor(topTextColor);
  tile->setBottomTextColor(bottomTextColor);
  tile->setSelectedColor(selectedColor);
  tile->setNormalBgColor(normalBgColor);
  tile->setSelectedBgColor(selectedBgColor);
  return tile;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView>
YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameTopTextColorBgImages(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color topTextColor,
    gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Image normalBgImage, gfx::Image selectedBgImage) {
  auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  tile->setDelegate(delegate);
  tile->setTopTextColor(topTextColor);
  tile->setBottomTextColor(bottomTextColor);
  tile->setSelectedColor(selectedColor);
  tile->setNormalBgImage(std::move(normalBgImage));
  tile->setSelectedBgImage(std::move(selectedBgImage));
  return tile;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItemView>
YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameTopTextColorBgImagesBorder(
    const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color topTextColor,
    gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Image normalBgImage, gfx::Image selectedBgImage,
    gfx::Color layerBorderColor, double layerBorderWidth) {
  // The border is an addition to the image variant; both values must be set, as the width starts
  // at 0 and layoutSubviews draws no border at that width.
  auto tile = cathecticItemViewWithFrameTopTextColorBgImages(frame, delegate, topTextColor, bottomTextColor,
                                                             selectedColor, std::move(normalBgImage),
                                                             std::move(selectedBgImage));
  tile->setLayerBorderColor(layerBorderColor);
  tile->setLayerBorderWidth(layerBorderWidth);
  return tile;
}

// Gives the lower line the full tile and hides the upper one. The frame is taken from the bounds
// at this moment, so a later change of size does not carry over to the label.
void YRKLTSportsLotteryCathecticItemView::stretchBottomLabel() {
  bottomLabel_->setFrame(bounds());
  topLabel_->setHidden(true);
}

void YRKLTSportsLotteryCathecticItemView::setEntity(const YRKLTCathecticItemPtr& entity) {
  // Compares pointers, not contents: an item whose odds changed in place is not shown again by
  // binding it once more. Null on a tile that has no item also ends here and leaves the labels as
  // they were.
  if (entity == entity_) return;
  entity_ = entity;
  // The tile's tag replaces whatever tag the item had, so the order of setTag and setEntity does
  // not matter: setTag passes later changes on to the bound item.
  if (entity_) entity_->tag = tag();
  // Going from an item to null shows "0.00", and the missing key then leads to the one-line form
  // below.
  bottomLabel_->setText(fnd::format("%.2f", entity_ ? static_cast<double>(entity_->odds) : 0.0));
  if (entity_ && !entity_->key.empty()) {
    topLabel_->setText(entity_->key);
  } else {
    stretchBottomLabel();
  }
}

void YRKLTSportsLotteryCathecticItemView::setText(const std::string& text) {
  // text_ starts empty, so an empty text on a new tile changes neither the label nor its frame.
  if (text == text_) return;
  text_ = text;
  bottomLabel_->setText(text);
  bottomLabel_->setFrame(bounds());
}

void YRKLTSportsLotteryCathecticItemView::setTag(int64_t tag) {
  // An unchanged tag is not written to the item again, even if the item's own tag was altered
  // meanwhile. The qualified call below is needed because this method hides the base one.
  if (tag == this->tag()) return;
  ui::View::setTag(tag);
  if (entity_) entity_->tag = tag;
}

void YRKLTSportsLotteryCathecticItemView::setSelected(bool on) {
  if (on == isSelected()) return;
  ui::Control::setSelected(on);
  // Colours and background are not touched here; they follow in the next layout pass, so code
  // reading them at once still sees the old state.
  setNeedsLayout();
}

void YRKLTSportsLotteryCathecticItemView::setTextFont(const gfx::Font& f) {
  topLabel_->setFont(f);
  bottomLabel_->setFont(f);
}

// Repaints the tile from its stored looks. The colour and image setters only store their values,
// so a look set after a layout shows at the next one.
void YRKLTSportsLotteryCathecticItemView::layoutSubviews() {
  ui::Control::layoutSubviews();
  if (isSelected()) {
    if (selectedColor_) {
      topLabel_->setTextColor(*selectedColor_);
      bottomLabel_->setTextColor(*selectedColor_);
    }
    if (!selectedBgImage_.isNull()) bgImageView_->setImage(selectedBgImage_);
    else if (selectedBgColor_) setBackgroundColor(*selectedBgColor_);
  } else {
    // A line without its own colour is reset only if a selected colour exists, since otherwise
    // turning the tile on never recoloured it. The stored label colour stands in when normalColor_
    // is empty.
    const gfx::Color normal = normalColor_.value_or(labelColor_);
    if (topTextColor_) topLabel_->setTextColor(*topTextColor_);
    else if (selectedColor_) topLabel_->setTextColor(normal);
    if (bottomTextColor_) bottomLabel_->setTextColor(*bottomTextColor_);
    else if (selectedColor_) bottomLabel_->setTextColor(normal);
    if (!normalBgImage_.isNull()) {
      bgImageView_->setImage(normalBgImage_);
    } else if (normalBgColor_) {
      setBackgroundColor(*normalBgColor_);
    } else {
      // Both the image and the colour are cleared, so that whichever one the selected state used
      // does not remain.
      bgImageView_->setImage(gfx::Image());
      setBackgroundColor(gfx::Color::clear());
    }
  }
  if (layerBorderColor_ && layerBorderWidth_ > 0) {
    bgImageView_->layer()->setBorderColor(*layerBorderColor_);
    bgImageView_->layer()->setBorderWidth(layerBorderWidth_);
  }
}

void YRKLTSportsLotteryCathecticItemView::onTap() {
  // Locked once, so the delegate that is asked is also the one told, and it stays alive during
  // both calls. If it is gone or was never set, the tile toggles without asking.
  const auto delegate = delegate_.lock();
  if (!isSelected() && delegate && !delegate->cathecticItemViewCanSelectWithEntity(*this, entity_)) return;
  // The state changes before the delegate is told, so the delegate can already read the new state
  // from the tile.
  setSelected(!isSelected());
  if (delegate) delegate->cathecticItemViewSelectedEntity(*this, isSelected(), entity_);
}

}  // namespace yrk
