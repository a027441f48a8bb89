/*
 * Builds the live home's category header and the advert banner, both as supplementary views that
 * place their children by hand in layoutSubviews. In the header, refreshView turns the
 * configuration into segments and into one leading offset, which the layout pass then reads to
 * split the width between the red-envelope area and the bar. The banner stacks an advert view over
 * a default picture and keeps both at its own size.
 */
#include "CMLiveHeaderCell.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "LiveArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "YRKSegmentControl.h"
#include "YRKTovraDataSource.h"

namespace yrk {

CMLiveHeaderCell::CMLiveHeaderCell(const gfx::Rect& frame) : ui::CollectionReusableView(frame) {
  setBackgroundColor(gfx::Color::white());
  hbwrap_ = std::make_shared<ui::View>();
  hbBtn_ = std::make_shared<ui::Button>();
  hbBtn_->setImage(LiveArtwork::image("hb_entry.png"), ui::ControlState::Normal);
  hbBtn_->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
  hbwrap_->addSubview(hbBtn_);
  addSubview(hbwrap_);
  segWrap_ = std::make_shared<ui::View>();
  addSubview(segWrap_);
  // This frame is provisional, since layoutSubviews later fits the bar to segWrap_.
  seg_ = YRKSegmentControl::commonSegmentSubTitlesWithFrame({0, 0, frame.width(), kHeight});
  seg_->setBackgroundColor(gfx::Color::clear());
  seg_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  segWrap_->addSubview(seg_);
}

void CMLiveHeaderCell::refreshView() {
  auto& source = YRKTovraDataSource::sharedInstance();
  refreshView(source.segAry(), source.redPacketCfg());
}

void CMLiveHeaderCell::refreshView(const fnd::Value& segments, const fnd::Value& redPacket) {
  std::vector<YRKSegmentConfigPtr> configs;
  for (const fnd::Value& entry : segments.items())
    configs.push_back(std::make_shared<YRKSegmentConfig>(entry["sName"].stringValue()));
  // Null, a value of another type and an empty dictionary count alike as no entry.
  const bool hasRedPacket = redPacket.isDictionary() && redPacket.count() > 0;
  hbwrap_->setHidden(!hasRedPacket);
  cSegLeading_ = hasRedPacket ? kRedPacketLeading : 0;
  // The layout is forced here so that the bar has its new width before it receives its segments;
  // at 375 points with a red envelope that is 375 - 60 = 315.
  setNeedsLayout();
  layoutIfNeeded();
  seg_->setSegments(configs);
  seg_->setMaxVisibleCount(kMaxVisibleSegments);
}

int64_t CMLiveHeaderCell::selIdx() const { return seg_->selectedSegmentIndex(); }

void CMLiveHeaderCell::layoutSubviews() {
  ui::CollectionReusableView::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  hbwrap_->setFrame({0, 0, hbwrap_->isHidden() ? 0 : kRedPacketLeading, h});
  // The button keeps its 44 points (60 - 16) even while its wrapper is hidden and 0 wide.
  hbBtn_->setFrame({8, 2, kRedPacketLeading - 16, h - 4});
  segWrap_->setFrame({cSegLeading_, 0, w - cSegLeading_, h});
  seg_->setFrame(segWrap_->bounds());
}

YRKLiveBannerView::YRKLiveBannerView(const gfx::Rect& frame) : ui::CollectionReusableView(frame) {
  auto picture = std::make_shared<ui::ImageView>(bounds());
  picture->setImage(LiveArtwork::image("banner_df_bg.png"));
  picture->setContentMode(ui::ContentMode::ScaleAspectFill);
  picture->setClipsToBounds(true);
  // The member is a plain view, so the picture's image settings are made through the local pointer
  // first.
  picture_ = picture;
  addSubview(picture_);
  adView_ = AdvertisementView::viewWithFrame(bounds(), AdvertisementConfig::initWithPcode(kAdvertCode));
  adView_->setBackgroundColor(gfx::Color::white());
  addSubview(adView_);
  // The banner is not yet shared while it is being made, so the advert view did not see its new
  // superview: it sets itself up now (hidden, over the default picture, until its slot has adverts).
  adView_->setUp();
}

void YRKLiveBannerView::layoutSubviews() {
  ui::CollectionReusableView::layoutSubviews();
  picture_->setFrame(bounds());
  adView_->setFrame(bounds());
}

}  // namespace yrk
