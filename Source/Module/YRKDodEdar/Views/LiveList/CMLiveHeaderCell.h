#pragma once
// CMLiveHeaderCell: the live home's category header: the common sub-title category bar with one
// segment per configuration segment ("sName"), at most 5 visible at once, and at its left the
// red-envelope button when the configuration has a red-envelope entry (the bar then starts 60
// points in; without one the button's area is hidden and the bar starts at 0).
// The page takes the bar's touch-up-inside as a category choice and the button's as the
// red-envelope list. Main thread.
//
// YRKLiveBannerView: the banner over the live home: the picture "banner_df_bg.png" under the
// advert view of advert position 147 (white background).

#include <memory>

#include "Foundation/Value.h"
#include "UIKit/CollectionView.h"

namespace ui {
class Button;
}

namespace yrk {

class YRKSegmentControl;
class AdvertisementView;

class CMLiveHeaderCell : public ui::CollectionReusableView {
  FND_CLASS(CMLiveHeaderCell)

 public:
  static constexpr char kReuseIdentifier[] = "LiveTypeView";
  static constexpr double kHeight = 40;
  static constexpr double kRedPacketLeading = 60;
  static constexpr int64_t kMaxVisibleSegments = 5;

  explicit CMLiveHeaderCell(const gfx::Rect& frame = {});
  // From the shared configuration source.
  void refreshView();
  void refreshView(const fnd::Value& segments, const fnd::Value& redPacket);
  int64_t selIdx() const;
  void layoutSubviews() override;

  const std::shared_ptr<YRKSegmentControl>& seg() const { return seg_; }
  const std::shared_ptr<ui::Button>& hbBtn() const { return hbBtn_; }
  const std::shared_ptr<ui::View>& hbwrap() const { return hbwrap_; }
  const std::shared_ptr<ui::View>& segWrap() const { return segWrap_; }
  double cSegLeading() const { return cSegLeading_; }

 private:
  std::shared_ptr<YRKSegmentControl> seg_;
  std::shared_ptr<ui::Button> hbBtn_;
  std::shared_ptr<ui::View> hbwrap_;
  std::shared_ptr<ui::View> segWrap_;
  double cSegLeading_ = 0;
};

class YRKLiveBannerView : public ui::CollectionReusableView {
  FND_CLASS(YRKLiveBannerView)

 public:
  static constexpr char kReuseIdentifier[] = "LiveBannerView";
  static constexpr uint64_t kAdvertCode = 147;
  explicit YRKLiveBannerView(const gfx::Rect& frame = {});
  const std::shared_ptr<AdvertisementView>& adView() const { return adView_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> picture_;
  std::shared_ptr<AdvertisementView> adView_;
};

}  // namespace yrk
