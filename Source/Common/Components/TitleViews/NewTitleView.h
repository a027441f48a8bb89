#pragma once
// NewTitleView: a navigation item's title view shared by the stock family's secondary pages and
// other subsystems' pages: a title line (system 20, shrinking to 14 to fit) and, when a code is
// given, a code line under it (bold system 14); optionally a small arrow right of the text that
// turns over when the title is tapped (pages whose title opens a drop-down menu), and two small
// orange-bordered labels "R" and "Q".
//
// A page makes one with NewTitleView(frame, page), sets its texts with setTitleText and puts it
// into its navigation item. Layout (resizeViewWithOrientation; h = 32 in landscape, 44 else): the
// view becomes 140 x h centred on half the screen's width; title (0, 0, 140, 32 in landscape, 30
// with a code, 44 without); code line 20 high from 5 points above the title's bottom, hidden
// without a code; m = the wider of the two texts measured within 140 points; the tap button
// ((140 - m) / 2, 0, m + 15, h) and the arrow ((m + 145) / 2, (h - 3) / 2) in whole points. Every
// layout resets isTransform to false (the arrow's own transform stays).
//
// Taps: the button over the text is shown together with the arrow (showArrow / hideArrow; both
// hidden at creation). A tap asks the delegate for the title view whose arrow turns
// (curTitleView: a page with several titles answers one), turns that arrow over (rotation pi)
// or back (identity) by its isTransform and flips it, then calls the delegate's titleViewClick.
// Without a delegate a tap does nothing.
//
// "R" (showRongFlag) is not shown while "Q" (showXGMBondFlag) is; showing "Q" hides "R".
//
// Ready for tests: titleS(), titleD(), imageView(), button(), flagArea(), xgmBondLabel().
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk {

class NewTitleView;

// The page behind a title view. Every operation is optional: the defaults do what a delegate that
// does not answer it would cause (nothing; no title view to turn).
class NewTitleViewDelegate {
 public:
  virtual ~NewTitleViewDelegate() = default;
  virtual void titleViewClick() {}
  virtual void setCurTitleView(const std::shared_ptr<NewTitleView>& titleView) {}
  virtual std::shared_ptr<NewTitleView> curTitleView() { return nullptr; }
};

class NewTitleView : public ui::View {
  FND_CLASS(NewTitleView)

 public:
  static constexpr double kWidth = 140;

  NewTitleView(const gfx::Rect& frame, std::weak_ptr<ui::ViewController> crl);

  // A missing text leaves its label's old text; both are stored as given.
  void setTitleText(const std::optional<std::string>& title, const std::optional<std::string>& code);
  // resizeViewWithOrientation with the orientation of the key window's interface.
  void resizeView();
  // Platform numbering: 3 and 4 are landscape.
  void resizeViewWithOrientation(int64_t orientation);
  // setTitleText, then the layout sized from the screen (no page uses it).
  void resizeViewsPos(const std::optional<std::string>& title, const std::optional<std::string>& code);

  void retsetArrowbgImg(const gfx::Image& image);
  void showArrow();
  void hideArrow();
  void showRongFlag(bool show);
  void showXGMBondFlag(bool show);

  std::shared_ptr<NewTitleViewDelegate> delegate() const { return delegate_.lock(); }
  // When it differs from the stored one, stores it and tells it this is its current title view.
  void setDelegate(const std::shared_ptr<NewTitleViewDelegate>& delegate);
  void titleViewOnClicked();

  const std::optional<std::string>& titleStr() const { return titleStr_; }
  const std::optional<std::string>& codeStr() const { return codeStr_; }
  const std::shared_ptr<ui::Label>& titleS() const { return titleS_; }
  void setTitleS(std::shared_ptr<ui::Label> label) { titleS_ = std::move(label); }
  const std::shared_ptr<ui::Label>& titleD() const { return titleD_; }
  void setTitleD(std::shared_ptr<ui::Label> label) { titleD_ = std::move(label); }
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  bool isTransform() const { return isTransform_; }
  void setIsTransform(bool on) { isTransform_ = on; }
  const std::shared_ptr<ui::Button>& button() const { return btn_; }
  const std::shared_ptr<ui::Label>& flagArea() const { return flagArea_; }
  const std::shared_ptr<ui::Label>& xgmBondLabel() const { return xgmBondLabel_; }
  std::shared_ptr<ui::ViewController> ownCrl() const { return ownCrl_.lock(); }

 protected:
  // Arrow size (10 x 5); subclasses may change it.
  double arrowWidth_ = 10;
  double arrowHeight_ = 5;

 private:
  std::shared_ptr<ui::Label> flagArea_;
  std::shared_ptr<ui::Label> xgmBondLabel_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Button> btn_;
  std::weak_ptr<NewTitleViewDelegate> delegate_;
  std::weak_ptr<ui::ViewController> ownCrl_;
  bool isTransform_ = false;
  std::optional<std::string> titleStr_, codeStr_;
  std::shared_ptr<ui::Label> titleS_;
  std::shared_ptr<ui::Label> titleD_;
};

}  // namespace yrk
