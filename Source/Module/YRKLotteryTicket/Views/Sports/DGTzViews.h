#pragma once
// The single-game fixed bet panels of one football match: one panel per play the match offers
// for single bets, stacked by the detail page.
//
//   DGSpfTzView    128 win/draw/loss     "胜平负"     3 tiles in a row, support rates, optimisation
//   DGRqSpfTzView  121 handicap          "让球胜负平"  3 tiles in a row, support rates, optimisation
//   DGZjqTzView    123 total goals       "总进球"     8 tiles, 4 columns x 2 rows
//   DGCyqTzView    122 winning margin    "猜赢球"     9 tiles: the home side's four margins, the
//                                                     draw (double height), the away side's four
//
// A panel is the screen's width (87 high for the first two, 125 for the others) and carries the
// view tag kPanelTag. Tapping a tile flips it; the first selected tile unfolds the bet panel
// (DGArrowPanel, 180 high, under the tiles, animated over 0.5 s), removing the last folds it.
// Each selected tile adds its odds to the bet panel's list (two tiles of equal odds are two
// entries); a margin tile stands for its three scores (the draw for five), and the first home
// (away) margin chosen also brings the home (away) "other" score once: "胜1球" + "胜2球" of the
// home side are 7 scores. With fewer than 31 score odds the margin tiles still flip and unfold
// the panel, but its odds, options and labels stay as they were.
//
// The bet panel: the multiple field (digits only; above 10000 when edited: "最大不能超过1万" and
// "10000"; empty or below 1 counts as 1), "-" (not below 1), "+", "10倍", "50倍"; the range
// "%.2f-%.2f元" (multiple x the smallest and the largest odds x 2: the single pass mode's bonus
// of one match) and "购买金额：%.2f元" (multiple x 2 x entries); "立即投注" and, on 128 and 121,
// the link "奖金优化" (shown only when the host offers an optimisation page).
//
// Bet now makes the one-match order of play 127 ("单关", note = the entries, the multiple) and
// hands it to the host; the link hands the match with the panel's options and the single mode to
// the host's optimisation page. A host that is no bet host (answersBets false) gets neither.
// A tile whose index has no odds shows no text and does nothing when tapped.
//
// What a test reads: tiles(), tzView() and its labels and field, selectBtnIdxs(), spArray(),
// cyqCatheticAry(), cathecticArray(), orderForBet(). Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "LotteryPassMode.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "UIKit/View.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTRequestOrderData;
class DGTzViewBase;

class DGTzViewDelegate {
 public:
  virtual ~DGTzViewDelegate() = default;
  virtual void dgtzViewDidToggleExpanded(DGTzViewBase& panel, bool expanded) {}
  // A lottery page that takes the panels' orders and opens their optimisation answers true.
  virtual bool answersBets() const { return false; }
  // Whether "奖金优化" leads anywhere (an optimisation page is installed).
  virtual bool offersOptimisation() const { return false; }
  virtual void dgtzViewPayOrder(DGTzViewBase& panel, const std::shared_ptr<YRKLTRequestOrderData>& order) {}
  virtual void dgtzViewOptimise(DGTzViewBase& panel, const std::vector<YRKLTSportsEntityPtr>& games,
                                const std::vector<LotteryPassModePtr>& modes, int64_t gameTypeId) {}
};

// A white tile with a thin grey border, red on selection, and its centred label (red; white while
// selected).
class DGTileButton : public ui::Button {
  FND_CLASS(DGTileButton)

 public:
  explicit DGTileButton(const gfx::Rect& frame);
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  void setSelected(bool on) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> contentLabel_;
};

class DGArrowPanel : public ui::View {
  FND_CLASS(DGArrowPanel)

 public:
  static constexpr double kHeight = 180;
  static constexpr int kMostTimes = 10000;
  static constexpr char kTooManyTimes[] = "最大不能超过1万";

  explicit DGArrowPanel(const gfx::Rect& frame);

  const std::shared_ptr<ui::TextField>& tf_tzbs() const { return tf_tzbs_; }
  const std::shared_ptr<ui::Label>& labelJE() const { return labelJE_; }
  const std::shared_ptr<ui::Label>& labelJJFW() const { return labelJJFW_; }
  const std::shared_ptr<ui::Label>& label_JJYH() const { return label_JJYH_; }
  const std::shared_ptr<ui::Button>& btn_JJYH() const { return btn_JJYH_; }
  const std::shared_ptr<ui::Button>& btn_ljTZ() const { return btn_ljTZ_; }
  const std::shared_ptr<ui::Button>& minusButton() const { return minus_; }
  const std::shared_ptr<ui::Button>& plusButton() const { return plus_; }
  const std::shared_ptr<ui::Button>& tenButton() const { return ten_; }
  const std::shared_ptr<ui::Button>& fiftyButton() const { return fifty_; }
  std::vector<double>& spArray() { return spArray_; }
  const std::vector<double>& spArray() const { return spArray_; }
  float rangeScale() const { return rangeScale_; }
  void setRangeScale(float s) { rangeScale_ = s; }
  double arrowPos() const { return arrowPos_; }
  void setArrowPos(double x);
  gfx::Color boderLineColor() const { return boderLineColor_; }
  void setBoderLineColor(gfx::Color c) { boderLineColor_ = c; }
  void setOptimisationShown(bool on);

  // The multiple as the labels and the order count it: the field's leading number, 1 below 2.
  int64_t times() const;
  void updateJJFWLabel();
  // The field's own editing: the cap of 10000.
  void multipleEdited();
  void decrease();
  void increase();
  void setTimesText(const std::string& text);

 private:
  void build();

  std::shared_ptr<ui::TextField> tf_tzbs_;
  std::shared_ptr<ui::Label> labelJE_, labelJJFW_, label_JJYH_;
  std::shared_ptr<ui::Button> btn_JJYH_, btn_ljTZ_, minus_, plus_, ten_, fifty_;
  std::shared_ptr<ui::View> arrow_;
  std::vector<double> spArray_;
  float rangeScale_ = 2;
  double arrowPos_ = 0;
  gfx::Color boderLineColor_ = gfx::Color::gray();
};

class DGTzViewBase : public ui::View {
  FND_CLASS(DGTzViewBase)

 public:
  static constexpr int64_t kPanelTag = 534531;

  DGTzViewBase(const gfx::Rect& frame, const std::shared_ptr<YRKLTMMatchItem>& matchItem, int64_t gameTypeId);
  // The panel of a play (128, 121, 123, 122) at its size; none for another play.
  static std::shared_ptr<DGTzViewBase> panelForPlay(int64_t gameTypeId, const std::shared_ptr<YRKLTMMatchItem>& item);
  // A cell's panel (the view tagged kPanelTag among its subviews, at any depth), or none.
  static std::shared_ptr<DGTzViewBase> dgTzView(const ui::View& cell);

  const std::shared_ptr<YRKLTMMatchItem>& model() const { return model_; }
  int64_t gameTypeId() const { return gameTypeId_; }
  const std::vector<int64_t>& selectBtnIdxs() const { return selectBtnIdxs_; }
  const std::shared_ptr<DGArrowPanel>& tzView() const { return tzView_; }
  const YRKLTCathecticList& cyqCatheticAry() const { return cyqCatheticAry_; }
  const std::vector<std::shared_ptr<DGTileButton>>& tiles() const { return tiles_; }
  void setDelegate(const std::shared_ptr<DGTzViewDelegate>& d);
  bool expanded() const { return expanded_; }
  double baseHeight() const { return baseHeight_; }
  void setExpanded(bool on);
  void setExpanded(bool on, bool animated);

  // The option items of the selection (selection order; the margin panel's scores).
  YRKLTCathecticList cathecticArray() const;
  // The one-match single order the bet-now button sends.
  std::shared_ptr<YRKLTRequestOrderData> orderForBet() const;
  void tileTapped(size_t index);
  void betNow();
  void optimise();

 protected:
  // renderTzView (the height so far is the base height; the bet panel under it, hidden), then
  // setupView; the factories call it once.
  void initPanel();
  // The header line at the top; answers its height.
  double speraterLineWithText(const std::string& text);
  virtual void setupView() {}
  // The odds of tile i (none: the tile has none).
  virtual std::optional<double> oddsOfTile(size_t i) const;
  void addTile(const std::shared_ptr<DGTileButton>& tile);
  double headerHeight_ = 0;

 private:
  void renderTzView();
  void updateMarginOptions();
  std::shared_ptr<YRKLTSportsLotteryEntity> entityForBet() const;

  std::shared_ptr<YRKLTMMatchItem> model_;
  int64_t gameTypeId_;
  std::vector<int64_t> selectBtnIdxs_;
  std::shared_ptr<DGArrowPanel> tzView_;
  std::weak_ptr<DGTzViewDelegate> delegate_;
  bool expanded_ = false;
  double baseHeight_ = 0;
  YRKLTCathecticList cyqCatheticAry_;
  std::vector<std::shared_ptr<DGTileButton>> tiles_;
};

class DGSpfTzView : public DGTzViewBase {
  FND_CLASS(DGSpfTzView)

 public:
  explicit DGSpfTzView(const std::shared_ptr<YRKLTMMatchItem>& item, int64_t gameTypeId = 128);
  static std::shared_ptr<DGSpfTzView> initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item);
  const std::vector<std::shared_ptr<ui::Label>>& supportLabels() const { return supportLabels_; }

 protected:
  void setupView() override;
  std::optional<double> oddsOfTile(size_t i) const override;
  const fnd::Value& odds() const;
  const fnd::Value& rates() const;
  std::vector<std::shared_ptr<ui::Label>> supportLabels_;
};

class DGRqSpfTzView : public DGSpfTzView {
  FND_CLASS(DGRqSpfTzView)

 public:
  explicit DGRqSpfTzView(const std::shared_ptr<YRKLTMMatchItem>& item) : DGSpfTzView(item, 121) {}
  static std::shared_ptr<DGRqSpfTzView> initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item);
};

class DGZjqTzView : public DGTzViewBase {
  FND_CLASS(DGZjqTzView)

 public:
  explicit DGZjqTzView(const std::shared_ptr<YRKLTMMatchItem>& item);
  static std::shared_ptr<DGZjqTzView> initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item);

 protected:
  void setupView() override;
  std::optional<double> oddsOfTile(size_t i) const override;
};

class DGCyqTzView : public DGTzViewBase {
  FND_CLASS(DGCyqTzView)

 public:
  explicit DGCyqTzView(const std::shared_ptr<YRKLTMMatchItem>& item);
  static std::shared_ptr<DGCyqTzView> initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item);
  // The score indexes (of the 31-entry order) a margin tile stands for.
  static const std::vector<size_t>& scoresOfTile(size_t tile);

 protected:
  void setupView() override;
  std::optional<double> oddsOfTile(size_t i) const override;
};

}  // namespace yrk
