#pragma once
// CMNewsADTableViewCell: the headline carousel, the first row of a news channel with picture
// news. A full-width wrap-around carousel (170 high, 221 on large screens) of the channel's
// picture news mixed with the adverts of slot 113 (news, advert, news, advert, ...; adverts left
// over follow at the end), a half-black strip at its foot with the current entry's title and a
// page indicator (grey dots, the current one blue; none for a single entry). A tap on a picture
// hands its entry to didClickAdPage.
//
// With slot 113's "playstyle" 1 the carousel turns by itself every "intervals" seconds (read at
// creation); taking the cell out of its superview or destroying it stops the turning for good.
// When the slot's pictures arrive ("YRKAdvertisementManagerAdverDownLoadFinishNotification113")
// the cell renders the same entries again a second later (pictures already made are kept).
//
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "CMNewsTableViewCells.h"

namespace yrk {

class CarouselScrollView;
class SmartPageControl;

class CMNewsADTableViewCell : public CMNewsTableViewCellBase, public ui::ScrollViewDelegate {
  FND_CLASS(CMNewsADTableViewCell)

 public:
  static constexpr int64_t kPictureTagBase = 100000;
  static constexpr int64_t kStripTag = 120001;
  static constexpr int64_t kContainerTag = 120000;
  static constexpr int64_t kTitleTag = 110000;
  static constexpr uint64_t kAdvertSlot = 113;
  using ClickHandler = std::function<void(const std::shared_ptr<DetailNewsDataItem>& entry)>;

  // 170 on small screens, 221 on large ones.
  static double carouselHeight();

  CMNewsADTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default, std::string reuseIdentifier = {});
  ~CMNewsADTableViewCell() override;

  void renderCellWithData(const fnd::Value& data) override;
  void renderAdCellWithData(const fnd::Value& headlines);
  void setDidClickAdPage(ClickHandler handler) { didClickAdPage_ = std::move(handler); }
  // One step of the automatic turning, `t` seconds ahead.
  void _timerLoopRun(double t);
  void willMoveToSuperview(ui::View* newSuperview) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;

  const std::vector<std::shared_ptr<DetailNewsDataItem>>& newsAdMaxDataArry() const { return entries_; }
  const std::shared_ptr<CarouselScrollView>& imageScrollView() const { return imageScrollView_; }
  const std::shared_ptr<SmartPageControl>& pageControl() const { return pageControl_; }
  const std::shared_ptr<ui::Label>& titLabel() const { return titLabel_; }
  int64_t page() const { return page_; }
  bool isStopTimer() const { return isStopTimer_; }
  // Taps the picture of entry `index` (the pictures' recogniser; tests and the tour).
  void tapPicture(size_t index);

 private:
  void setUpOnce();
  void showTitle();

  std::shared_ptr<CarouselScrollView> imageScrollView_;
  std::shared_ptr<SmartPageControl> pageControl_;
  std::shared_ptr<ui::Label> titLabel_;
  ClickHandler didClickAdPage_;
  std::vector<std::shared_ptr<DetailNewsDataItem>> entries_;
  int64_t page_ = 0;
  bool isStopTimer_ = false;
  std::shared_ptr<fnd::Object> observer_;
  bool setUp_ = false;
};

}  // namespace yrk
