#pragma once
// Small buttons where the platform's button falls short.
//
// CMButton: a control with an image view and a title label (frames set by the owner) that keeps
// an image, a title and a title colour per control state. Storing a value shows that state's
// content at once; showing a state applies each of its three values that is stored and leaves the
// others as they are. A touch down shows the highlighted state's content, the end of tracking (and
// a cancelled touch) the normal state's; moving into a parent view shows the normal state's.
//
// ToggleButton: a tap flips the selected state, after the delegate's consent
// (toggleButton:willSelect:withObject:, when it answers) and reports the new state
// (toggleButton:didSelect:withObject:). setSelected from code changes the look only when the
// state really changes and tells the delegate nothing. Subclasses draw the two looks in onSelect
// and onDeSelect, run at the layout pass.
//
// YRKComplexButton: a platform button that places its image (capped at imgLimitSize unless that
// is (0, 0)) 5 points in from the content's left, vertically centred, with the title to its right
// (10 points after the image); without an image the title takes the whole content. With a
// borderPath it fills the path with fillColor and strokes it with borderColor (1 point) behind
// its content.
//
// CMBorderButton: a platform button that strokes its bounds with theme colour 417.
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "Graphics/Path.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

class CMButton : public ui::Control {
  FND_CLASS(CMButton)

 public:
  explicit CMButton(const gfx::Rect& frame = {});

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

  void setImage(const gfx::Image& image, ui::ControlState state);
  // An empty title is ignored (the stored one stays).
  void setTitle(const std::string& title, ui::ControlState state);
  void setTitleColor(gfx::Color color, ui::ControlState state);
  const std::map<uint64_t, gfx::Image>& imageStateDic() const { return imageStateDic_; }
  const std::map<uint64_t, std::string>& titleStateDic() const { return titleStateDic_; }
  const std::map<uint64_t, gfx::Color>& titleColorStateDic() const { return titleColorStateDic_; }

  // Applies what is stored for the state.
  void showContentForState(ui::ControlState state);

  bool beginTrackingWithTouch(const ui::Touch& touch, const ui::Event* event) override;
  void endTrackingWithTouch(const ui::Touch* touch, const ui::Event* event) override;
  void cancelTrackingWithEvent(const ui::Event* event) override;
  void didMoveToSuperview() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::map<uint64_t, gfx::Image> imageStateDic_;
  std::map<uint64_t, std::string> titleStateDic_;
  std::map<uint64_t, gfx::Color> titleColorStateDic_;
};

class ToggleButton;

class ToggleButtonDelegate {
 public:
  virtual ~ToggleButtonDelegate() = default;
  // Both optional: the button asks answersWillSelect / answersDidSelect first.
  virtual bool answersWillSelect() const { return false; }
  virtual bool toggleButtonWillSelect(ToggleButton& button, bool willSelect, const fnd::Value& userInfo) {
    (void)button, (void)willSelect, (void)userInfo;
    return true;
  }
  virtual bool answersDidSelect() const { return false; }
  virtual void toggleButtonDidSelect(ToggleButton& button, bool selected, const fnd::Value& userInfo) {
    (void)button, (void)selected, (void)userInfo;
  }
};

class ToggleButton : public ui::Control {
  FND_CLASS(ToggleButton)

 public:
  explicit ToggleButton(const gfx::Rect& frame = {});

  const fnd::Value& userInfo() const { return userInfo_; }
  void setUserInfo(fnd::Value info) { userInfo_ = std::move(info); }
  std::shared_ptr<ToggleButtonDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<ToggleButtonDelegate>& delegate) { delegate_ = delegate; }

  void toggle();
  void setSelected(bool on) override;
  void layoutSubviews() override;

 protected:
  virtual void onSelect() {}
  virtual void onDeSelect() {}

 private:
  fnd::Value userInfo_;
  std::weak_ptr<ToggleButtonDelegate> delegate_;
};

class YRKComplexButton : public ui::Button {
  FND_CLASS(YRKComplexButton)

 public:
  explicit YRKComplexButton(const gfx::Rect& frame = {});

  gfx::Size imgLimitSize() const { return imgLimitSize_; }
  void setImgLimitSize(gfx::Size size);
  const std::optional<gfx::Path>& borderPath() const { return borderPath_; }
  void setBorderPath(std::optional<gfx::Path> path);
  std::optional<gfx::Color> borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<gfx::Color> color);
  std::optional<gfx::Color> fillColor() const { return fillColor_; }
  void setFillColor(std::optional<gfx::Color> color);

  // The image's size capped by imgLimitSize.
  gfx::Size imageSize() const;
  gfx::Rect imageRectForContentRect(const gfx::Rect& content) const;
  gfx::Rect titleRectForContentRect(const gfx::Rect& content) const;

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Size imgLimitSize_{0, 0};
  std::optional<gfx::Path> borderPath_;
  std::optional<gfx::Color> borderColor_;
  std::optional<gfx::Color> fillColor_;
};

class CMBorderButton : public ui::Button {
  FND_CLASS(CMBorderButton)

 public:
  using ui::Button::Button;
  static constexpr uint64_t kBorderColorID = 417;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

}  // namespace yrk
