#pragma once
// HomeSectionHeadView: the 96-point band pinned at the top of the home table: the index columns
// of "SH000001" and "SZ399006" and the "新闻" / "资金" buttons in the upper 60 points, the sort bar
// in the lower 36. With hot anchors of show type 1 the hot-room strip sits at its right edge and
// the columns and buttons narrow to make room.
//
// The index quotes are held by the self-stock lists (szItem / cyItem): the header reads them at
// creation and writes the new ones back. Section type 1 builds nothing but the background.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMHomeBarView.h"
#include "CMHomeStockColView.h"
#include "HomeStockLists.h"
#include "ProductListItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

class CMDodEdarCarouselView;
class YRKWSHomeHotResp;

class HomeSectionHeadViewDelegate : public HomeBarViewDelegate {
 public:
  virtual void homeSectionHeaderViewSelectWithType(int32_t type) {}
};

class HomeSectionHeadView : public ui::View {
  FND_CLASS(HomeSectionHeadView)

 public:
  static constexpr double kHeight = 96;
  static constexpr int64_t kHotCountId = 20259;

  // `lists` null: sharedHomeStockLists().
  HomeSectionHeadView(const gfx::Rect& frame, const std::shared_ptr<HomeSectionHeadViewDelegate>& delegate,
                      int32_t sectionType, std::shared_ptr<HomeStockLists> lists = nullptr);
  ~HomeSectionHeadView() override;

  void refreshHeaderViewDataWithData(const std::map<std::string, std::shared_ptr<ProductListItem>>& pushed);
  void refreshHeaderViewDataWithArray(const std::vector<std::shared_ptr<YRKStockListItem>>& items);
  void showHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data);
  void hideHomeHotView();
  void showCarousel();
  void endCarousel();
  void setHeaderBarViewShow(bool show);
  void updateTheme();

  int32_t sectionType() const { return sectionType_; }
  const std::shared_ptr<CMHomeStockColView>& shColView() const { return shColView_; }
  const std::shared_ptr<CMHomeStockColView>& cyColView() const { return cyColView_; }
  const std::shared_ptr<CMHomeBarView>& barView() const { return barView_; }
  const std::shared_ptr<CMDodEdarCarouselView>& hotView() const { return hotView_; }
  const std::shared_ptr<ui::Button>& answerButton() const { return answerButton_; }
  const std::shared_ptr<ui::Button>& capitalButton() const { return capitalButton_; }

 private:
  HomeStockLists* lists() const;
  void layoutColumns(bool narrow);
  std::shared_ptr<ui::Button> shortcut(const std::string& title, const std::string& icon, const char* identifier);

  int32_t sectionType_ = 0;
  std::shared_ptr<HomeStockLists> lists_;
  std::shared_ptr<CMHomeStockColView> shColView_, cyColView_;
  std::shared_ptr<ui::Button> answerButton_, capitalButton_;
  std::shared_ptr<ui::ImageView> answerIcon_, capitalIcon_;
  std::shared_ptr<CMHomeBarView> barView_;
  std::shared_ptr<CMDodEdarCarouselView> hotView_;
  std::vector<std::shared_ptr<ui::ImageView>> hairlines_;  // 1, 2, 6, 3, 4
  std::shared_ptr<fnd::Object> themeToken_;
};

}  // namespace yrk
