#pragma once
// The navigation-bar title that doubles as a switch, and the list it drops.
//
// CMTitleView shows the current title (system font 20, light grey) with an arrow beside it. A
// tap turns the arrow over (0.25 s) and drops a CMDropDownView under the navigation bar, inside
// a touch overlay (tag 9199) on the application window from y = status bar + 44 down; a touch
// on the overlay outside the list, or a second tap on the title, closes it. Choosing row r
// closes the list, tells the delegate titleViewDeSelectAtIndex(r) when it answers, and makes
// title r current unless the delegate answers false from titleViewCanResetTitleViewTitle(r).
//
// CMDropDownView: a dark 117 x 138 panel with a pointer above its middle, holding a table of the
// titles: rows 36 high, the last 28 high and styled as a small button ("21242B" fill, "191B1F"
// frame). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/ImageView.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"

namespace yrk {

class CMDropDownView;
class CMTitleView;

class CMDropDownViewDelegate {
 public:
  virtual ~CMDropDownViewDelegate() = default;
  virtual void dropDownViewSelectAtIndexPath(CMDropDownView& list, const ui::IndexPath& ip) = 0;
};

class CMDropDownView : public ui::View {
  FND_CLASS(CMDropDownView)

 public:
  static constexpr int64_t kLabelTag = 10001;
  static constexpr double kRowHeight = 36;
  static constexpr double kLastRowHeight = 28;

  CMDropDownView(const gfx::Rect& frame, std::vector<std::string> titles, CMDropDownViewDelegate* delegate);
  ~CMDropDownView() override;

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::ImageView>& triangleView() const { return triangleView_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  CMDropDownViewDelegate* delegate() const { return delegate_; }
  void setDelegate(CMDropDownViewDelegate* d) { delegate_ = d; }  // not owned

 private:
  class Rows;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::ImageView> triangleView_;
  CMDropDownViewDelegate* delegate_;
  std::vector<std::string> titleArray_;
  std::shared_ptr<Rows> rows_;
};

class CMTitleViewDelegate {
 public:
  virtual ~CMTitleViewDelegate() = default;
  virtual std::vector<std::string> titleArrayForTitleView(CMTitleView& view) = 0;
  virtual gfx::Image arrowImageForTitleView(CMTitleView& view) = 0;
  virtual void titleViewDeSelectAtIndex(CMTitleView& view, int64_t index) {}
  // Empty: not answered (the title changes).
  virtual std::optional<bool> titleViewCanResetTitleViewTitle(CMTitleView& view, int64_t index) { return std::nullopt; }
};

class CMTitleView : public ui::View, public CMDropDownViewDelegate {
  FND_CLASS(CMTitleView)

 public:
  static constexpr int64_t kOverlayTag = 9199;
  static constexpr double kListWidth = 117;
  static constexpr double kListHeight = 138;
  static constexpr double kStatusBarHeight = 20;

  // Builds the title view from the delegate's answers at once.
  CMTitleView(const gfx::Rect& frame, std::weak_ptr<CMTitleViewDelegate> delegate);
  ~CMTitleView() override;

  void showDropDownView();
  void closeDropDownView();
  void resetTitleViewWithTitle(const std::string& title);
  void rotateArrowImage(bool turned);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }
  std::shared_ptr<CMDropDownView> dropDownView() const { return dropDownView_.lock(); }
  bool arrowDown() const { return arrowDown_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  std::shared_ptr<CMTitleViewDelegate> delegate() const { return delegate_.lock(); }

  void dropDownViewSelectAtIndexPath(CMDropDownView& list, const ui::IndexPath& ip) override;
  void didMoveToSuperview() override;

 private:
  class Overlay;

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> arrowImageView_;
  std::weak_ptr<CMDropDownView> dropDownView_;
  bool arrowDown_ = true;
  std::weak_ptr<CMTitleViewDelegate> delegate_;
  std::vector<std::string> titleArray_;
  std::weak_ptr<ui::View> overlay_;
  bool tapInstalled_ = false;
};

}  // namespace yrk
