#pragma once
// The live room cells of the live grid. A live room record is one element of a live list's
// rooms: {"RoomId", "OwnerAccount", "OwnerName", "RoomTopic", "PV" (number or text),
// "MoneyUnit" (coins a head on the room's red envelope; 1 or more shows the badge), "TagTxt"
// (texts; the first two show), "TagStatusTxt" (a status; non-empty shows the status badge),
// "ytImgUrl" (square cover), "RoomImg" (rect cover)}. Missing keys show nothing: texts empty,
// "MoneyUnit" 0, no tags, no status, the placeholder cover.
//
// CMLiveCell (square; item e + 32 high): the cover over the top, the anchor's name on a white
// pill with a red dot at the cover's bottom left (the dot goes while the room has a status),
// tags at the top left, the status at the top right, the red-envelope badge ("%@币/人") at the
// bottom right, and under the cover the title and "%@在看". A status hides the red-envelope
// badge. A record that is no non-empty dictionary changes nothing.
//
// CMLiveRectCell (rect; 16:9 cover over four fifths, the title in the last fifth): the viewer
// count with the online icon on the cover's bottom strip, the status at the top right, tags at
// the top left (the second after the first's right edge + 2, even when the first is hidden),
// the red-envelope badge at the bottom right (shown along with a status). A record that is no
// non-empty dictionary only resets the cover.
//
// Every setLiveData sets or hides every badge, so a reused cell shows nothing of its last room.
// Main thread.

#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/CollectionView.h"
#include "UIKit/ImageView.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

// A cover picture: the picture is fitted to the view (by its content mode) once per picture and
// size and then drawn pixel for pixel, since a grid of covers is drawn at every scrolled frame.
class CMLiveCoverView : public ui::ImageView {
  FND_CLASS(CMLiveCoverView)

 public:
  using ui::ImageView::ImageView;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Image source_;
  gfx::Image prepared_;
  gfx::Size preparedSize_;
  gfx::Point origin_;
};

// Reading a room record the way the cells do.
namespace YRKLiveRoomRecord {
std::string text(const fnd::Value& record, const char* key);
int64_t moneyUnit(const fnd::Value& record);
// The first `index` tag text (empty when absent).
std::string tag(const fnd::Value& record, size_t index);
bool isRecord(const fnd::Value& record);
}  // namespace YRKLiveRoomRecord

class CMLiveCell : public ui::CollectionViewCell {
  FND_CLASS(CMLiveCell)

 public:
  static constexpr char kReuseIdentifier[] = "CMLiveCell";
  explicit CMLiveCell(const gfx::Rect& frame = {});
  void setLiveData(const fnd::Value& record);
  void layoutSubviews() override;

  const std::shared_ptr<ui::ImageView>& liveImage() const { return liveImage_; }
  const std::shared_ptr<ui::Label>& liveTitle() const { return liveTitle_; }
  const std::shared_ptr<ui::Button>& liveNameBtn() const { return liveNameBtn_; }
  const std::shared_ptr<ui::Label>& liveCount() const { return liveCount_; }
  const std::shared_ptr<ui::Label>& labelTag() const { return labelTag_; }
  const std::shared_ptr<ui::Label>& labelTag2() const { return labelTag2_; }
  const std::shared_ptr<ui::Label>& labelState() const { return labelState_; }
  const std::shared_ptr<ui::View>& rpWrap() const { return rpWrap_; }
  const std::shared_ptr<ui::Label>& rpLabel() const { return rpLabel_; }
  // The name pill's width (the name's width in 13 points + 15, at most the button's).
  double namePillWidth() const { return namePillWidth_; }

 private:
  std::shared_ptr<ui::ImageView> liveImage_;
  std::shared_ptr<ui::Label> liveTitle_;
  std::shared_ptr<ui::Button> liveNameBtn_;
  std::shared_ptr<ui::View> namePill_;
  std::shared_ptr<ui::View> nameDot_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> liveCount_;
  std::shared_ptr<ui::Label> labelTag_, labelTag2_, labelState_;
  std::shared_ptr<ui::View> rpWrap_;
  std::shared_ptr<ui::Label> rpLabel_;
  double namePillWidth_ = 0;
  double rpWidth_ = 0;
};

class CMLiveRectCell : public ui::CollectionViewCell {
  FND_CLASS(CMLiveRectCell)

 public:
  static constexpr char kReuseIdentifier[] = "CMLiveRectCell";
  explicit CMLiveRectCell(const gfx::Rect& frame = {});
  void setLiveData(const fnd::Value& record);
  gfx::Image liveCut() const;
  void layoutSubviews() override;

  const std::shared_ptr<ui::ImageView>& liveImg() const { return liveImg_; }
  const std::shared_ptr<ui::Label>& labelTitle() const { return labelTitle_; }
  const std::shared_ptr<ui::Button>& pr() const { return pr_; }
  const std::shared_ptr<ui::Label>& labelSt() const { return labelSt_; }
  const std::shared_ptr<ui::Label>& labelTp() const { return labelTp_; }
  const std::shared_ptr<ui::Label>& labelTp2() const { return labelTp2_; }
  const std::shared_ptr<ui::View>& rpWrap() const { return rpWrap_; }
  const std::shared_ptr<ui::Label>& labelRp() const { return labelRp_; }

 private:
  void place();

  std::shared_ptr<ui::ImageView> liveImg_;
  std::shared_ptr<ui::Label> labelTitle_;
  std::shared_ptr<ui::Button> pr_;
  std::shared_ptr<ui::Label> labelSt_, labelTp_, labelTp2_;
  std::shared_ptr<ui::View> rpWrap_;
  std::shared_ptr<ui::ImageView> rpIcon_;
  std::shared_ptr<ui::Label> labelRp_;
};

}  // namespace yrk
