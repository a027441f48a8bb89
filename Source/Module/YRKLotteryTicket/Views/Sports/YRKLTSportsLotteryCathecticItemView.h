#pragma once
// YRKLTSportsLotteryCathecticItemView: the tile of one option of a match (a result, a score, a
// number of goals, a half/full pair) with its odds, on or off. It is bound to an option item of
// the match (`setEntity`): the item's key is the upper line, its odds ("%.2f") the lower line; an
// item without a key shows the odds alone, over the whole tile (no tile goes back to two lines).
// The tile writes its own tag into the item it is bound to (the item's position in its play).
//
// A tap toggles the tile: before turning it on the delegate may refuse (canSelectWithEntity;
// turning off is never refused), after every toggle it hears the new state. Setting `selected`
// from code tells no one. The tile never changes the match's choices itself.
//
// Looks: on, both lines take `selectedColor` (when set) and the background the selected image,
// else the selected colour; off, the upper line takes `topTextColor`, else `normalColor` when a
// selected colour is set (the labels' own colour when no normal colour is: a line never keeps the
// selected colour once off; the lower line likewise with `bottomTextColor`), and the background
// the normal image, else the normal colour, else none. A border is drawn when a colour is set
// and its width is above 0. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryCathecticItemView;

class YRKLTCathecticItemViewDelegate {
 public:
  virtual ~YRKLTCathecticItemViewDelegate() = default;
  // Asked only before a tap turns the tile on; false leaves it off.
  virtual bool cathecticItemViewCanSelectWithEntity(YRKLTSportsLotteryCathecticItemView&,
                                                    const YRKLTCathecticItemPtr&) {
    return true;
  }
  virtual void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                               const YRKLTCathecticItemPtr&) {}
};

class YRKLTSportsLotteryCathecticItemView : public ui::Control {
  FND_CLASS(YRKLTSportsLotteryCathecticItemView)

 public:
  explicit YRKLTSportsLotteryCathecticItemView(const gfx::Rect& frame = {}, YRKLTCathecticItemPtr entity = nullptr);

  // The factories: the delegate first, then the looks named.
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrame(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
      gfx::Color selectedColor);
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrameBgColors(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
      gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor);
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrameBgImages(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate, gfx::Color normalColor,
      gfx::Color selectedColor, gfx::Image normalBgImage, gfx::Image selectedBgImage);
  // Own colours for the two lines when off, one colour for both when on.
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrameTopTextColorBgColors(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate,
      gfx::Color topTextColor, gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Color normalBgColor,
      gfx::Color selectedBgColor);
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrameTopTextColorBgImages(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate,
      gfx::Color topTextColor, gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Image normalBgImage,
      gfx::Image selectedBgImage);
  static std::shared_ptr<YRKLTSportsLotteryCathecticItemView> cathecticItemViewWithFrameTopTextColorBgImagesBorder(
      const gfx::Rect& frame, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate,
      gfx::Color topTextColor, gfx::Color bottomTextColor, gfx::Color selectedColor, gfx::Image normalBgImage,
      gfx::Image selectedBgImage, gfx::Color layerBorderColor, double layerBorderWidth);

  void setDelegate(const std::shared_ptr<YRKLTCathecticItemViewDelegate>& d) { delegate_ = d; }
  const YRKLTCathecticItemPtr& entity() const { return entity_; }
  void setEntity(const YRKLTCathecticItemPtr& entity);
  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  // Also the bound item's tag (hides the view's own setter on purpose).
  void setTag(int64_t tag);
  void setSelected(bool on) override;
  void layoutSubviews() override;

  void setNormalColor(gfx::Color c) { normalColor_ = c; }
  void setSelectedColor(gfx::Color c) { selectedColor_ = c; }
  void setNormalBgImage(gfx::Image i) { normalBgImage_ = std::move(i); }
  void setSelectedBgImage(gfx::Image i) { selectedBgImage_ = std::move(i); }
  void setNormalBgColor(gfx::Color c) { normalBgColor_ = c; }
  void setSelectedBgColor(gfx::Color c) { selectedBgColor_ = c; }
  void setTopTextColor(gfx::Color c) { topTextColor_ = c; }
  void setBottomTextColor(gfx::Color c) { bottomTextColor_ = c; }
  void setTopTextFont(const gfx::Font& f) { topLabel_->setFont(f); }
  void setBottomTextFont(const gfx::Font& f) { bottomLabel_->setFont(f); }
  void setTextFont(const gfx::Font& f);
  void setLayerBorderColor(gfx::Color c) { layerBorderColor_ = c; }
  void setLayerBorderWidth(double w) { layerBorderWidth_ = w; }

  // What a test reads.
  const std::shared_ptr<ui::Label>& topLabel() const { return topLabel_; }
  const std::shared_ptr<ui::Label>& bottomLabel() const { return bottomLabel_; }
  const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return bgImageView_; }
  // The tap, as touch-up-inside delivers it.
  void onTap();

 private:
  void stretchBottomLabel();

  std::weak_ptr<YRKLTCathecticItemViewDelegate> delegate_;
  YRKLTCathecticItemPtr entity_;
  std::shared_ptr<ui::ImageView> bgImageView_;
  std::shared_ptr<ui::Label> topLabel_, bottomLabel_;
  std::optional<gfx::Color> normalColor_, selectedColor_, normalBgColor_, selectedBgColor_, topTextColor_,
      bottomTextColor_, layerBorderColor_;
  gfx::Image normalBgImage_, selectedBgImage_;
  gfx::Color labelColor_;  // the labels' colour as made
  double layerBorderWidth_ = 0;
  std::string text_;
};

}  // namespace yrk
