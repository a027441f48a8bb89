#pragma once
// The view through which a page shows the advertisements of one slot.
//
// A page makes it with viewWithFrame(frame, config) (through the advertising module's maker
// once one is installed), sets its text style and delegate, and places it. Set-up runs when the
// view enters a superview and whenever it is given a configuration (setConfig):
//  - a configuration with advertisements: the item view is emptied, the first advertisement is
//    drawn into it (by the delegate when it answers true to AdvertisementView(view, itemView,
//    index), else here: a label filling the item view, font textFont or system 15, colour
//    textColor or RGB(243,152,0), alignment textAlignment (centred), wrapping by words; it is
//    added to labels()), then showAdvertisment: WillShow, visible, DidShow;
//  - none: hideAdvertisement: WillHide, hidden.
// Both are sent on every set-up, so a host that lays out by them sees each new advertisement; a
// host that moves other views by them keeps its own state of having done so.
//
// clickTextAdverWithIndex(i) handles a tap on advertisement i: nothing past the list; otherwise
// the click is counted and a non-empty link goes to the open handler.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementConfig.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class AdvertisementView;

// Every operation is optional: the defaults do nothing (and draw nothing).
class AdvertisementViewDelegate {
 public:
  virtual ~AdvertisementViewDelegate() = default;
  virtual void AdvertisementViewWillShow(yrk::AdvertisementView& view) {}
  virtual void AdvertisementViewDidShow(yrk::AdvertisementView& view) {}
  virtual void AdvertisementViewWillHide(yrk::AdvertisementView& view) {}
  // Draws item `index` into `itemView` itself (true) or leaves it to the view (false).
  virtual bool AdvertisementView(yrk::AdvertisementView& view, ui::View& itemView, int64_t index) { return false; }
};

class AdvertisementView : public ui::View {
  FND_CLASS(AdvertisementView)

 public:
  using Maker = std::function<std::shared_ptr<AdvertisementView>(const gfx::Rect&, const AdvertisementConfig&)>;

  static constexpr gfx::Color kDefaultTextColor = gfx::Color::fromRGB(243, 152, 0);
  static constexpr double kDefaultTextSize = 15;

  AdvertisementView(const gfx::Rect& frame, AdvertisementConfig config);
  // A new view for the slot, through the installed maker when there is one.
  static std::shared_ptr<AdvertisementView> viewWithFrame(const gfx::Rect& frame, const AdvertisementConfig& config);
  // Installs the advertising module's maker; null restores this view.
  static void setMaker(Maker maker);

  const AdvertisementConfig& config() const { return config_; }
  void setConfig(AdvertisementConfig config);

  std::shared_ptr<AdvertisementViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<AdvertisementViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::optional<gfx::Color>& textColor() const { return textColor_; }
  void setTextColor(std::optional<gfx::Color> color) { textColor_ = color; }
  const std::optional<gfx::Font>& textFont() const { return textFont_; }
  void setTextFont(std::optional<gfx::Font> font) { textFont_ = std::move(font); }
  gfx::TextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(gfx::TextAlignment alignment) { textAlignment_ = alignment; }
  // Where a tapped advertisement's link goes.
  void setOpenHandler(std::function<void(const std::string& callurl)> handler) { openHandler_ = std::move(handler); }

  // The view the current advertisement is drawn in, and the text labels drawn here, first first.
  const std::shared_ptr<ui::View>& itemView() const { return itemView_; }
  const std::vector<std::shared_ptr<ui::Label>>& labels() const { return labels_; }

  void showAdvertisment();
  void hideAdvertisement();
  void clickTextAdverWithIndex(int64_t index);
  int64_t clickCount() const { return clickCount_; }

  void didMoveToSuperview() override;

 private:
  void setUp();
  void drawItem(int64_t index);

  AdvertisementConfig config_;
  std::weak_ptr<AdvertisementViewDelegate> delegate_;
  std::optional<gfx::Color> textColor_;
  std::optional<gfx::Font> textFont_;
  gfx::TextAlignment textAlignment_ = gfx::TextAlignment::Center;
  std::function<void(const std::string&)> openHandler_;
  std::shared_ptr<ui::View> itemView_;
  std::vector<std::shared_ptr<ui::Label>> labels_;
  int64_t clickCount_ = 0;
};

}  // namespace yrk
