#pragma once
// CMPopView: the speech-bubble menu pages open from a button: a rounded panel with an arrow that
// points at the sender, holding a grid of items (a title, optionally with a 20 x 20 icon).
// KVTPopView: the plain-text form whose centred titles share the panel width.
//
// Items are numbered column by column: row r, column c is item c * row + r. Cells are
// `popWidth / column` wide (100.5 with icons) and `rowHeight` high (40 when 0 is given).
//
// show() puts a transparent container (tag 2313) over the application window, the bubble in it,
// and a tap on the container (anywhere but on an item) closes the bubble with a 0.1-second
// shrink. The bubble opens below the sender (arrow on top, direction 2) when
// sender mid-y + 10 + totalHeight fits above window height - 59, else above it (direction 1);
// it stays 1 point inside the window, the arrow moved by `offsetX` onto the sender's centre.
// A chosen item closes it at once, then the delegate hears popViewWillHidden and
// popViewDidSelectRowAtIndex, in that order. Each opening uses a new pop view.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMPopView;

class CMPopViewDelegate {
 public:
  virtual ~CMPopViewDelegate() = default;
  // True: the delegate drew item `index` itself (its own subviews of the pop view); no default
  // icon or title is made. The item's tap area is there either way.
  virtual bool popViewCellItemAtIndex(CMPopView& popView, int index) { return false; }
  // The default title label of item `index`, before it is added.
  virtual void popViewCellLableAtIndex(ui::Label& label, int index) {}
  virtual void popViewWillHidden(CMPopView& popView) {}
  virtual void popViewDidSelectRowAtIndex(CMPopView& popView, int index) {}
};

class CMPopView : public ui::View {
  FND_CLASS(CMPopView)

 public:
  static constexpr int64_t kContainerTag = 2313;

  // The frame is ignored (show places the view); callers pass an empty rectangle.
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width, std::vector<std::string> titles,
            ui::ViewPtr sender);
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width, float rowHeight,
            std::vector<std::string> titles, ui::ViewPtr sender);
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width, std::vector<std::string> titles,
            std::vector<gfx::Image> images, ui::ViewPtr sender);
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith, std::vector<std::string> titles,
            std::vector<gfx::Image> images, int column, int row, ui::ViewPtr sender);
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith, std::vector<std::string> titles,
            std::vector<fnd::Value> imageUrls, int column, int row, ui::ViewPtr sender);
  // The designated form; a row height of 0 means 40. Image URLs that are not non-empty strings
  // leave their item without an icon.
  CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith, double rowHeight,
            std::vector<std::string> titles, std::vector<gfx::Image> images, std::vector<fnd::Value> imageUrls,
            int column, int row, ui::ViewPtr sender);

  void show();
  void dismiss() { dismiss(true); }
  void dismiss(bool animated);

  // --- Properties
  int direction() const { return direction_; }
  void setDirection(int d) { direction_ = d; }
  gfx::Color fillColor() const;
  void setFillColor(gfx::Color c) { fillColor_ = c; setNeedsDisplay(); }
  gfx::Color separateLineColor() const;
  void setSeparateLineColor(gfx::Color c) { separateLineColor_ = c; setNeedsDisplay(); }
  CMPopViewDelegate* delegate() const { return delegate_; }
  void setDelegate(CMPopViewDelegate* d) { delegate_ = d; }  // not owned
  const std::vector<std::string>& titles() const { return titles_; }
  const std::vector<gfx::Image>& images() const { return images_; }
  const std::vector<fnd::Value>& imageUrls() const { return imageUrls_; }
  const ui::ViewPtr& targetView() const { return targetView_; }
  const std::string& code() const { return code_; }
  void setCode(std::string c) { code_ = std::move(c); }

  double popWidth() const { return popWidth_; }
  double rowHeight() const { return rowHeight_; }
  int column() const { return column_; }
  int row() const { return row_; }
  double totalHeight() const { return totalHeight_; }
  double offsetX() const { return offsetX_; }
  const gfx::Rect& targetRect() const { return targetRect_; }
  bool beingDisappear() const { return beingDisappear_; }
  bool isImages() const { return isImages_; }
  bool isImageUrls() const { return isImageUrls_; }
  // The width of one cell as laid out.
  virtual double cellWidth() const;

  void didMoveToSuperview() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 protected:
  // Resolves the direction and makes the items (run when the view enters its container).
  virtual void layoutItems();
  void resolveTarget();
  int resolveDirection(bool keepRequestedBelow) const;
  void itemTapped(int index);
  virtual gfx::Color drawFillColor() const { return fillColor(); }
  virtual gfx::Color drawLineColor() const { return separateLineColor(); }
  std::shared_ptr<ui::Button> makeItemButton(const gfx::Rect& cell, int index);
  std::shared_ptr<ui::Label> makeItemLabel(const gfx::Rect& rect, int index);
  // Calls `fn` with every item's index and cell (cells `w` wide from `top`).
  void eachItemCell(double top, double w, const std::function<void(int, const gfx::Rect&)>& fn);

  double popWidth_ = 0, rowHeight_ = 40, totalHeight_ = 0, offsetX_ = 0;
  int column_ = 1, row_ = 1;
  gfx::Rect targetRect_;
  bool beingDisappear_ = false, isImages_ = false, isImageUrls_ = false;
  int direction_ = 0;
  std::vector<std::string> titles_;
  CMPopViewDelegate* delegate_ = nullptr;
  ui::ViewPtr targetView_;
  std::optional<gfx::Color> fillColor_, separateLineColor_;
  std::vector<gfx::Image> images_;
  std::vector<fnd::Value> imageUrls_;
  std::string code_;
  std::weak_ptr<ui::View> container_;
};

class KVTPopView : public CMPopView {
  FND_CLASS(KVTPopView)

 public:
  KVTPopView(const gfx::Rect& frame, double colWidth, double rowHeight, std::vector<std::string> titleArray,
             int column, int row, ui::ViewPtr sender);
  int key() const { return key_; }
  void setKey(int k) { key_ = k; }
  double cellWidth() const override;

 protected:
  void layoutItems() override;
  gfx::Color drawFillColor() const override;
  gfx::Color drawLineColor() const override;

 private:
  int key_ = 0;
};

}  // namespace yrk
