#pragma once
// The basketball list's views.
//
// YRKLTLcLotteryHeaderView: a date section's header (the date, "共%d场比赛可投", the fold arrow
// turned a quarter left while folded). A tap turns the arrow in 0.1 s and then tells the delegate
// the new state; without a delegate it only turns.
//
// YRKLTLcLotteryBaseCell and its plays: a match row (left column: number, "HH:mm截止", the
// competition on its colour; header: away "VS" home; the option area). Option views carry the
// match model's option indexes as tags; a tap toggles the view and tells the delegate
// (cathecticWithView), which changes the model. The header (and the margin and mixed summary
// buttons) ask for the expand page, the handicap and total buttons for a line history.
//   YRKLTLcSfLotteryCell    131: two options (主负, 主胜)
//   YRKLTLcRfsfLotteryCell  132: two options with the handicap button between them
//   YRKLTLcSfcLotteryCell   133: one summary button (the chosen margins, else "胜分差投注")
//   YRKLTLcDxfLotteryCell   134: a label row (大分 总分 小分), two options and the total button
//   YRKLTLcHtLotteryCell    135: win/loss and handicap rows ("不支持该种玩法" over a play the match
//                           does not offer, tag 13894), and below, once a big/small or margin
//                           option is chosen, a summary row (35 points more)
// Geometry follows a 320-point design scaled by the screen width ("w" values). Main thread.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayer.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "YRKLTSportsLotteryCathecticItemView.h"

namespace yrk {

class YRKLTLcLotteryHeaderView;

class YRKLTLcLotteryHeaderViewDelegate {
 public:
  virtual ~YRKLTLcLotteryHeaderViewDelegate() = default;
  virtual void headerViewCollapse(YRKLTLcLotteryHeaderView& header, bool collapse) = 0;
};

class YRKLTLcLotteryHeaderView : public ui::ImageView {
  FND_CLASS(YRKLTLcLotteryHeaderView)

 public:
  YRKLTLcLotteryHeaderView(const gfx::Rect& frame, uint64_t section);
  uint64_t section() const { return section_; }
  bool collapse() const { return collapse_; }
  void setCollapse(bool collapse);
  void setDelegate(const std::shared_ptr<YRKLTLcLotteryHeaderViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TextLayer>& dateLayer() const { return dateLayer_; }
  const std::shared_ptr<ui::TextLayer>& countLayer() const { return countLayer_; }
  const std::shared_ptr<ui::ImageView>& indicatorView() const { return indicatorView_; }
  void layoutSubviews() override;
  void didMoveToSuperview() override;
  void tapHandle();

 private:
  uint64_t section_;
  bool collapse_ = false;
  std::weak_ptr<YRKLTLcLotteryHeaderViewDelegate> delegate_;
  std::shared_ptr<ui::TextLayer> dateLayer_, countLayer_;
  std::shared_ptr<ui::ImageView> indicatorView_;
  std::shared_ptr<ui::GestureRecognizer> tap_;
};

class YRKLTLcLotteryBaseCell;

class YRKLTLcLotteryCellExpandDelegate {
 public:
  virtual ~YRKLTLcLotteryCellExpandDelegate() = default;
  // Part of the protocol for pages that open an expand page on one play; no row sends it.
  virtual void expandWithLotteryCellType(YRKLTLcLotteryBaseCell&, int) {}
  virtual void expandWithLotteryCell(YRKLTLcLotteryBaseCell&) {}
  virtual void cathecticWithView(YRKLTLcLotteryBaseCell&, YRKLTSportsLotteryCathecticItemView&) {}
  virtual void concedeChangList(YRKLTLcLotteryBaseCell&) {}
  virtual void totalChangList(YRKLTLcLotteryBaseCell&) {}
};

class YRKLTLcLotteryBaseCell : public YRKLTSportsLotteryAccordionCell, public YRKLTCathecticItemViewDelegate {
  FND_CLASS(YRKLTLcLotteryBaseCell)

 public:
  static constexpr char kReuseIdentifier[] = "LcHtLotteryCell";
  explicit YRKLTLcLotteryBaseCell(const std::string& reuseIdentifier = kReuseIdentifier);

  // Builds the views (the plays add theirs); made once.
  virtual void loadUIData();
  virtual void showEntity(const YRKLTLcLotteryMatchEntity& entity);
  virtual void showCathecticView(const YRKLTCathecticList& options, const std::set<uint64_t>& chosen);

  void setDelegate(const std::shared_ptr<YRKLTLcLotteryCellExpandDelegate>& d) { delegate_ = d; }
  std::shared_ptr<YRKLTLcLotteryCellExpandDelegate> delegate() const { return delegate_.lock(); }
  // The option views of the option area, in subview order.
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> optionViews() const;
  const std::shared_ptr<ui::View>& cathecticView() const { return cathecticView_; }
  const std::shared_ptr<ui::ImageView>& baseView() const { return baseView_; }
  const std::shared_ptr<ui::TextLayer>& orderNumberLayer() const { return orderNumberLayer_; }
  const std::shared_ptr<ui::TextLayer>& endTimeLayer() const { return endTimeLayer_; }
  const std::shared_ptr<ui::TextField>& competitionField() const { return competitionField_; }
  const std::shared_ptr<ui::TextLayer>& homeTeamLayer() const { return homeTeamLayer_; }
  const std::shared_ptr<ui::TextLayer>& awayTeamLayer() const { return awayTeamLayer_; }
  const std::shared_ptr<ui::Button>& headerButton() const { return expandCathecticButton_; }
  const std::shared_ptr<ui::ImageView>& hotImageView() const { return hotImageView_; }

  void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView& view, bool selected,
                                       const YRKLTCathecticItemPtr&) override;
  void onCathecticExpand();
  void onRqs();
  void onTotal();

  static double w(double points);

 protected:
  std::shared_ptr<YRKLTSportsLotteryCathecticItemView> addOption(int64_t tag, const gfx::Rect& frame);
  void addRule(const gfx::Rect& frame);
  std::shared_ptr<ui::Button> makeButton(const gfx::Rect& frame, void (YRKLTLcLotteryBaseCell::*action)());
  void placeLeftColumn(double height, double numberY, double timeY, double competitionY);

  std::shared_ptr<ui::ImageView> baseView_;
  std::shared_ptr<ui::Button> leftColumn_, expandCathecticButton_;
  std::shared_ptr<ui::TextLayer> orderNumberLayer_, endTimeLayer_, homeTeamLayer_, awayTeamLayer_, versusLayer_;
  std::shared_ptr<ui::TextField> competitionField_;
  std::shared_ptr<ui::View> cathecticView_;
  std::shared_ptr<ui::Layer> sepLine_;
  std::shared_ptr<ui::ImageView> hotImageView_;
  std::weak_ptr<YRKLTLcLotteryCellExpandDelegate> delegate_;
  bool listForm_ = true;
};
using YRKLTLcLotteryBaseCellPtr = std::shared_ptr<YRKLTLcLotteryBaseCell>;

class YRKLTLcSfLotteryCell : public YRKLTLcLotteryBaseCell {
  FND_CLASS(YRKLTLcSfLotteryCell)
 public:
  using YRKLTLcLotteryBaseCell::YRKLTLcLotteryBaseCell;
  void loadUIData() override;
};

class YRKLTLcRfsfLotteryCell : public YRKLTLcLotteryBaseCell {
  FND_CLASS(YRKLTLcRfsfLotteryCell)
 public:
  using YRKLTLcLotteryBaseCell::YRKLTLcLotteryBaseCell;
  void loadUIData() override;
  const std::shared_ptr<ui::Button>& rqsButton() const { return rqsButton_; }

 private:
  std::shared_ptr<ui::Button> rqsButton_;
};

class YRKLTLcSfcLotteryCell : public YRKLTLcLotteryBaseCell {
  FND_CLASS(YRKLTLcSfcLotteryCell)
 public:
  // The list form has the arrow in the header; the expand page's form (listForm false) has none.
  explicit YRKLTLcSfcLotteryCell(const std::string& reuseIdentifier = kReuseIdentifier, bool listForm = true)
      : YRKLTLcLotteryBaseCell(reuseIdentifier) {
    listForm_ = listForm;
  }
  void loadUIData() override;
  const std::shared_ptr<ui::Button>& cathecticButton() const { return cathecticButton_; }

 private:
  std::shared_ptr<ui::Button> cathecticButton_;
};

class YRKLTLcDxfLotteryCell : public YRKLTLcLotteryBaseCell {
  FND_CLASS(YRKLTLcDxfLotteryCell)
 public:
  using YRKLTLcLotteryBaseCell::YRKLTLcLotteryBaseCell;
  void loadUIData() override;
  const std::shared_ptr<ui::Button>& totalScoreButton() const { return totalScoreButton_; }

 private:
  std::shared_ptr<ui::Button> totalScoreButton_;
};

class YRKLTLcHtLotteryCell : public YRKLTLcLotteryBaseCell {
  FND_CLASS(YRKLTLcHtLotteryCell)
 public:
  static constexpr int64_t kUnviewableTag = 13894;
  explicit YRKLTLcHtLotteryCell(const std::string& reuseIdentifier = kReuseIdentifier, bool listForm = true)
      : YRKLTLcLotteryBaseCell(reuseIdentifier) {
    listForm_ = listForm;
  }
  void loadUIData() override;
  void showEntity(const YRKLTLcLotteryMatchEntity& entity) override;
  void showCathecticView(const YRKLTCathecticList& options, const std::set<uint64_t>& chosen) override;
  void showOtherCathectic(bool on);
  bool showsOtherCathectic() const { return otherShown_; }
  const std::shared_ptr<ui::Button>& rqsButton() const { return rqsButton_; }
  const std::shared_ptr<ui::Button>& cathecticButton() const { return cathecticButton_; }
  // The "不支持该种玩法" covers in the option area now.
  size_t unviewableCount() const;
  // The part of the picture's bitmap inside `pixels` (pixel coordinates); null when none is.
  static gfx::Image getSubImage(const gfx::Image& image, const gfx::Rect& pixels);

 private:
  std::shared_ptr<ui::View> unviewableView(const gfx::Rect& frame);
  std::shared_ptr<ui::Button> rqsButton_, cathecticButton_;
  std::shared_ptr<ui::View> otherCathecticView_;
  bool otherShown_ = false;
};

// The handicap button's colours: blue below 0, red otherwise.
gfx::Color lcHandicapColor(const std::string& rqs);

}  // namespace yrk
