#pragma once
// The Quick3 look's menu controls, ready for pages with a play menu in that look:
//  - YRKLTQuick3PopMenuView: the title drop-down menu (TitlePopMenuView) in the dark Quick3 look,
//    its rows drawn by Quick3PopMenuCell (brown text, a separator line, a pair of markers on the
//    row of the play in force, defaultSelectedCellIndex). A pick does what the title menu does
//    and then takes the view with tag kPickedViewTag off the application window.
//  - YRKLTQuick3MenuView: two buttons, "历史走势" (tag 0) and "玩法介绍" (tag 1), over the menu's
//    background; a tap tells the delegate and takes the view with tag kMenuHolderTag off the
//    application window.
//  - YRKLTQuick3TitleView: the title view whose arrow turns up or down.
// Pictures come from the Quick3 folder of the lottery pictures. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMView.h"
#include "NewTitleView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTMenus.h"

namespace yrk {

class Quick3PopMenuCell : public ui::TableViewCell {
  FND_CLASS(Quick3PopMenuCell)

 public:
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(216, 133, 52);
  static constexpr gfx::Color kSelectedColor = gfx::Color::fromRGB(54, 54, 54);
  static constexpr double kMarkerSide = 17;

  Quick3PopMenuCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  // Hides or shows both markers together.
  void setCounterHidden(bool hidden);
  void layoutSubviews() override;

  const std::shared_ptr<ui::Label>& curTextLabel() const { return curTextLabel_; }
  const std::shared_ptr<ui::ImageView>& sepLine() const { return sepLine_; }
  const std::shared_ptr<ui::ImageView>& leftImg() const { return leftImg_; }
  const std::shared_ptr<ui::ImageView>& rightImg() const { return rightImg_; }

 private:
  std::shared_ptr<ui::Label> curTextLabel_;
  std::shared_ptr<ui::ImageView> sepLine_, leftImg_, rightImg_;
};

class YRKLTQuick3PopMenuView : public TitlePopMenuView {
  FND_CLASS(YRKLTQuick3PopMenuView)

 public:
  static constexpr int64_t kPickedViewTag = 899;

  // `items` none: an empty menu.
  static std::shared_ptr<YRKLTQuick3PopMenuView> create(const gfx::Rect& frame,
                                                        const std::optional<std::vector<std::string>>& items);
  explicit YRKLTQuick3PopMenuView(const gfx::Rect& frame);

  int32_t defaultSelectedCellIndex() const { return defaultSelectedCellIndex_; }
  void setDefaultSelectedCellIndex(int32_t index);
  // The title menu's background picture, moved 5 points down.
  void setTableBackGroundImag(const std::string& name, const std::string& folder);

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

 private:
  int32_t defaultSelectedCellIndex_ = 0;
};

class YRKLTQuick3MenuView;

class YRKLTQuick3MenuViewDelegate {
 public:
  virtual ~YRKLTQuick3MenuViewDelegate() = default;
  virtual void quick3MenuView(YRKLTQuick3MenuView& menu, int64_t selectedIndex) {}
};

class YRKLTQuick3MenuView : public CMView {
  FND_CLASS(YRKLTQuick3MenuView)

 public:
  static constexpr int64_t kMenuHolderTag = 999;
  static constexpr gfx::Color kTitleColor = gfx::Color::fromRGB(162, 101, 44);

  YRKLTQuick3MenuView(const gfx::Rect& frame, const std::shared_ptr<YRKLTQuick3MenuViewDelegate>& delegate);

  void buttonAcction(int64_t tag);
  std::shared_ptr<ui::Button> button(int64_t tag) const { return tag == 0 ? left_ : tag == 1 ? right_ : nullptr; }

 private:
  std::weak_ptr<YRKLTQuick3MenuViewDelegate> delegate_;
  std::shared_ptr<ui::Button> left_, right_;
};

class YRKLTQuick3TitleView : public NewTitleView {
  FND_CLASS(YRKLTQuick3TitleView)

 public:
  using NewTitleView::NewTitleView;

  // The title's colour; the arrow shows `arrow` at half its size.
  void changeTitleColor(gfx::Color color, const gfx::Image& arrow);
  // Turns the arrow over in a tenth of a second; it then points up (rotation 0) or down (pi).
  void setArrowDirctionIsUp(bool up);
};

}  // namespace yrk
