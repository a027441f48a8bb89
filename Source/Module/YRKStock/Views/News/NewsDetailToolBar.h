#pragma once
// NewsDetailToolBar: the 50-point bar at the bottom of the article page. Five icon-over-title
// buttons of equal width, in index order "写评论", "评论", "收藏", "分享", "更多" (tags
// 100000 + index), over a background (246, 246, 246) with a one-point line (216, 216, 216) on
// top. A tap stores the button's index in `index` and sends the action to the target (not
// owned) with the bar; without a target or action only `index` changes. The comments button
// carries the tool-bar button's count badge (CMTabBarButton+badge.h), hidden for counts below 1;
// the first count sets its size. show / hide slide the bar to its resting
// y (`orgY`) or 50 points below it in 0.2 s.
//
// NewsDetailFontChangeView: the 110-point panel that slides up from the bottom of the window to
// pick the article's font step ("特小", "小", "中", "大", "特大" = 0..4). It opens on the step of
// the stored "newsFontSize" (12, 14, 16, 18, 20; any other value: "中"), reports every selection
// at once through `confirm` (the page stores and re-renders), and "确定" or a tap on the dimmed
// cover only slides it away. It lives on the application window with its cover from creation
// until destory.
//
// NewsDetailArtwork: the pictures of these views and of the article page ("Image/NewsModule"
// bitmaps when present, else drawn from their outlines).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMTabBarButton.h"
#include "CustomSegmentControl.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

namespace NewsDetailArtwork {
// "xiepinglun", "pinglun", "shoucang", "share", "more", "requestFail2".
gfx::Image image(const std::string& name);
}  // namespace NewsDetailArtwork

class NewsDetailToolBar : public ui::View {
  FND_CLASS(NewsDetailToolBar)

 public:
  using Action = std::function<void(NewsDetailToolBar& bar)>;
  static constexpr double kHeight = 50;
  static constexpr int64_t kButtonTagBase = 100000;
  static constexpr int64_t kButtonCount = 5;

  static std::shared_ptr<NewsDetailToolBar> initWithOrgY(double y);
  explicit NewsDetailToolBar(double y);

  // The target is not owned: the action runs only while it lives.
  void addTargetAction(const std::shared_ptr<void>& target, Action action);
  void show();
  void hide();
  std::shared_ptr<CMTabBarButton> btnAtIndex(int64_t index) const;
  void setBadgeNumber(int64_t number);
  void handleClick(CMTabBarButton& button);

  double orgY() const { return orgY_; }
  int64_t index() const { return index_; }
  const std::vector<std::shared_ptr<CMTabBarButton>>& btns() const { return btns_; }

 private:
  void buildContent();

  double orgY_ = 0;
  int64_t index_ = 0;
  std::weak_ptr<void> target_;
  bool hasTarget_ = false;
  Action action_;
  std::vector<std::shared_ptr<CMTabBarButton>> btns_;
};

class NewsDetailFontChangeView : public ui::View {
  FND_CLASS(NewsDetailFontChangeView)

 public:
  using Confirm = std::function<void(NewsDetailFontChangeView& panel)>;
  static constexpr double kHeight = 110;
  static constexpr const char* kFontSizeKey = "newsFontSize";

  static std::shared_ptr<NewsDetailFontChangeView> viewWithConfirm(Confirm confirm);
  NewsDetailFontChangeView();

  // The step of a stored size (12, 14, 16, 18, 20 -> 0..4; anything else 2) and back.
  static int64_t stepForSize(double size);
  static double sizeForStep(int64_t step);
  // The stored "newsFontSize" as the page uses it: 16 when absent or not above 0.
  static double storedFontSize();

  void show();
  void hide();
  void destory();
  void segmentAction(CustomSegmentControl& segment);
  void handleConfrol();

  int64_t value() const { return value_; }
  const std::shared_ptr<CustomSegmentControl>& segment() const { return segment_; }
  std::shared_ptr<ui::View> cover() const { return cover_; }
  std::shared_ptr<ui::Button> confirmButton() const { return confirmButton_; }

 private:
  void build();

  int64_t value_ = 2;
  std::shared_ptr<CustomSegmentControl> segment_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::View> cover_;
  Confirm confirm_;
};

}  // namespace yrk
