#pragma once
// YRKLTSportsLotteryFilterViewController "赛事筛选": the match filter of a match list, presented
// modally in its own navigation controller by the list's "筛选". One section of buttons per
// handicap ("让球选择": "不让球", "主让%d球", "客让%d球"; plays 111, 121, 127) and per league
// ("赛事选择"), each with "全 选", "反 选", "全 清"; "共%d场" counts the matches that pass, always
// filtered anew from the full list. "确定" hands the filtered days and the selection to the list
// (which keeps applying it to fresh lists) and closes; with no section built the list keeps what
// it shows (an empty selection would filter every match away). "取消" closes, nothing handed back.
// The state is YRKLTSportsFilterModel's; the page is its buttons.
//
// YRKLTSportsLotteryFilterButton: a two-state button of one value (key, value); a state change
// tells its delegate (filterButtonFilterWithKey), a tap too afterwards (filterButtonDidTap).
// Laid out by its state: the text in normalColor or selectedColor (black unless set), a border of
// 1 in selectedColor while selected, and a ground picture over the whole button, normalBgImg or
// selectedBgImg (a state without a picture keeps the last one; under it the ground colour).
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextLayer.h"
#include "YRKLTSportsFilterModel.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTSportsLotteryBaseViewController;
class YRKLTSportsLotteryFilterButton;

class YRKLTSportsLotteryFilterDelegate {
 public:
  virtual ~YRKLTSportsLotteryFilterDelegate() = default;
  virtual void filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton&, const std::string& key, const fnd::Value& value) {}
  virtual void filterButtonDidTap(YRKLTSportsLotteryFilterButton&, const std::string& key, const fnd::Value& value) {}
};

class YRKLTSportsLotteryFilterButton : public ui::Control {
  FND_CLASS(YRKLTSportsLotteryFilterButton)

 public:
  explicit YRKLTSportsLotteryFilterButton(const gfx::Rect& frame);
  void build();
  const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
  const std::string& key() const { return key_; }
  void setKey(std::string key) { key_ = std::move(key); }
  const fnd::Value& value() const { return value_; }
  void setValue(fnd::Value value) { value_ = std::move(value); }
  void setNormalColor(gfx::Color c) { normalColor_ = c; }
  void setSelectedColor(gfx::Color c) { selectedColor_ = c; }
  void setNormalBgColor(gfx::Color c) { normalBg_ = c; }
  void setSelectedBgColor(gfx::Color c) { selectedBg_ = c; }
  void setNormalBgImg(const gfx::Image& image) { normalBgImg_ = image; setNeedsLayout(); }
  void setSelectedBgImg(const gfx::Image& image) { selectedBgImg_ = image; setNeedsLayout(); }
  const std::shared_ptr<ui::ImageView>& bgImageView() const { return bgImageView_; }
  void setDelegate(const std::shared_ptr<YRKLTSportsLotteryFilterDelegate>& d) { delegate_ = d; }
  void setSelected(bool on) override;
  void layoutSubviews() override;
  void onTap();

 private:
  std::shared_ptr<ui::Label> textLabel_;
  std::shared_ptr<ui::ImageView> bgImageView_;
  gfx::Image normalBgImg_, selectedBgImg_;
  std::string key_;
  fnd::Value value_;
  gfx::Color normalColor_ = gfx::Color::black(), selectedColor_ = gfx::Color::black();
  gfx::Color normalBg_ = gfx::Color::clear(), selectedBg_ = gfx::Color::clear();
  std::weak_ptr<YRKLTSportsLotteryFilterDelegate> delegate_;
};

class YRKLTSportsLotteryFilterViewController : public YRKLotteryBaseViewController,
                                               public YRKLTSportsLotteryFilterDelegate {
  FND_CLASS(YRKLTSportsLotteryFilterViewController)

 public:
  // The days that pass the selection (each day filtered; days left empty dropped).
  static std::vector<YRKLTSportsListPtr> filterData(const std::vector<YRKLTSportsListPtr>& lists,
                                                    const YRKLTSportsMatchListModel::Commands& commands);

  // The list page, its full list and selection in force are read when the page loads.
  void setController(const std::shared_ptr<YRKLTSportsLotteryBaseViewController>& page) { controller_ = page; }
  void setGameTypeId(int64_t game) { gameTypeId_ = game; }
  int64_t gameTypeId() const { return gameTypeId_; }

  void loadUIData() override;
  void filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton&, const std::string&, const fnd::Value&) override;
  void filterButtonDidTap(YRKLTSportsLotteryFilterButton&, const std::string&, const fnd::Value&) override;
  void tapControlButton(size_t section, YRKLTSportsFilterModel::Control what);
  void changeSportsData();
  void dismissPage();

  const YRKLTSportsFilterModel* model() const { return model_.get(); }
  const std::vector<std::vector<std::shared_ptr<YRKLTSportsLotteryFilterButton>>>& buttons() const { return buttons_; }
  const std::shared_ptr<ui::TextLayer>& resultLayer() const { return resultLayer_; }

 private:
  void showButtons();

  std::weak_ptr<YRKLTSportsLotteryBaseViewController> controller_;
  int64_t gameTypeId_ = 0;
  std::unique_ptr<YRKLTSportsFilterModel> model_;
  std::vector<std::vector<std::shared_ptr<YRKLTSportsLotteryFilterButton>>> buttons_;
  std::shared_ptr<ui::TextLayer> resultLayer_;
  bool syncing_ = false;
};

}  // namespace yrk
