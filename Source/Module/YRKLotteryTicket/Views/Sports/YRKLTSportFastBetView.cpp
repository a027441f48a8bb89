/*
 * Lays out, paints and fills the panel. initWithFrame makes the view, then build places the tiles
 * and labels and collects the border rectangles in lines_, which drawRect paints. setEntity takes
 * a match into the tiles and the handicap label and finishes by marking the options in that
 * match's record. Taps come back through the delegate method and edit the record of the match held
 * in entitys_, so a caller gives the match through both setEntitys and setEntity.
 */
#include "YRKLTSportFastBetView.h"

#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/Context.h"

namespace yrk {

namespace YRKLTSportFastBetView_detail {

// The small arrow over the panel, pointing up at the header's fast-bet button.
class UpArrow : public ui::View {
 public:
  explicit UpArrow(const gfx::Rect& f) : ui::View(f) {
    setBackgroundColor(gfx::Color::clear());
    setUserInteractionEnabled(false);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    ctx.setFillColor(gfx::Color::fromRGB(254, 250, 242));
    ctx.setStrokeColor(YRKLTSportFastBetView::kLineColor);
    ctx.setLineWidth(1);
    ctx.beginPath();
    ctx.moveTo(0, b.height());
    ctx.lineTo(b.width() / 2, 0);
    ctx.lineTo(b.width(), b.height());
    ctx.closePath();
    ctx.fillPath();
  }
};

}  // namespace YRKLTSportFastBetView_detail

namespace SFB = YRKLTSportFastBetView_detail;

std::shared_ptr<YRKLTSportFastBetView> YRKLTSportFastBetView::initWithFrame(const gfx::Rect& frame, int32_t type,
                                                                            int32_t lotteryId) {
  // build hands the panel to its tiles as a shared delegate, and that pointer exists only once
  // make_shared has returned, so this step cannot move into the constructor.
  auto view = std::make_shared<YRKLTSportFastBetView>(frame, type, lotteryId);
  view->build();
  return view;
}

YRKLTSportFastBetView::YRKLTSportFastBetView(const gfx::Rect& frame, int32_t type, int32_t lotteryId)
    : ui::View(frame), type_(type), sportLotteryId_(lotteryId) {}

std::shared_ptr<ui::Label> YRKLTSportFastBetView::makeLabel(double y) {
  // The 20-point label has 5 points above and below it in the 30-point line, and its centre at x
  // 25 is midway between the rules at 10 and 40.
  auto l = std::make_shared<ui::Label>(gfx::Rect{17.5, y + 5, 15, 20});
  l->setText("0");
  l->setFont(gfx::Font::systemFont(12));
  l->setTextColor(gfx::Color(1, 1, 1));
  l->setTextAlignment(gfx::TextAlignment::Center);
  l->setBackgroundColor(kLabelColor);
  addSubview(l);
  return l;
}

void YRKLTSportFastBetView::build() {
  const double W = bounds().width();
  // The 20 is the two side margins and the 30 is the label column: W = 320 gives 270 / 3 = 90.
  const double c = std::floor((W - 20 - 30) / 3);
  setBackgroundColor(gfx::Color::clear());
  // The panel's ground (the bundle's "analysis_bg" is drawn by drawRect) and the arrow above it.
  addSubview(std::make_shared<SFB::UpArrow>(gfx::Rect{W / 2, -6, 8, 6}));
  lines_ = {{0, 0, W, 1}, {10, 10, W - 20, 1}};
  auto delegate = std::static_pointer_cast<YRKLTCathecticItemViewDelegate>(sharedAs<YRKLTSportFastBetView>());
  // first is the index in views_ of the line's win tile, 0 or 3. A line adds only its bottom
  // border, so with both lines the rule at y 40 closes the plain line and opens the handicap line.
  const auto line = [&](double y, size_t first, int64_t firstTag) {
    lines_.push_back({10, y, 1, 30});
    if (first == 0) plainLabel_ = makeLabel(y);
    else concedeLabel_ = makeLabel(y);
    lines_.push_back({40, y, 1, 30});
    for (size_t i = 0; i < 3; ++i) {
      const double x = 40 + c * static_cast<double>(i);
      auto v = YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrame({x, y, c, 30}, delegate, kNormalColor,
                                                                            gfx::Color(1, 1, 1));
      v->setSelectedBgColor(kPositiveColor);
      v->setTag(firstTag + static_cast<int64_t>(i));
      addSubview(v);
      views_[first + i] = v;
      lines_.push_back({x + c, y, 1, 30});
    }
    lines_.push_back({10, y + 30, W - 20, 1});
  };
  if (type_ == 0 || type_ == 1) line(10, 0, 100);
  // The tags are set once, from the id given at creation; setSportLotteryId does not renumber
  // them.
  if (type_ == 0 || type_ == 2) line(type_ == 2 ? 10 : 40, 3, sportLotteryId_ == 111 ? 100 : 110);
  setNeedsDisplay();
}

void YRKLTSportFastBetView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  ctx.setFillColor(gfx::Color::fromRGB(254, 250, 242));
  // The ground goes first because the borders are painted over it.
  ctx.fillRect({0, 0, b.width(), heightOfType(type_)});
  ctx.setFillColor(kLineColor);
  for (const gfx::Rect& r : lines_) ctx.fillRect(r);
}

void YRKLTSportFastBetView::setEntity(const YRKLTSportsEntityPtr& e) {
  if (!e) return;
  const bool single = sportLotteryId_ == 111;
  const YRKLTCathecticItemPtr items[6] = {e->victoryOdds, e->tieOdds, e->lossOdds,
                                          single ? e->victoryOdds : e->concedeVictoryOdds,
                                          single ? e->tieOdds : e->concedeTieOdds,
                                          single ? e->lossOdds : e->concedeLossOdds};
  // items follows the order of views_, whose entries are null for a line that was not built.
  for (size_t i = 0; i < 6; ++i)
    if (views_[i] && items[i]) views_[i]->setEntity(items[i]);
  // This writes into the match itself, so whatever else shows its handicap shares reads the plain
  // ones.
  if (single) {
    e->concedeVictoryCathectic = e->victoryCathectic;
    e->concedeTieCathectic = e->tieCathectic;
    e->concedeLossCathectic = e->lossCathectic;
  }
  if (concedeLabel_) {
    const int points = static_cast<int>(e->concedePoints);
    if (points < 0) {
      concedeLabel_->setText(fnd::format("%d", points));
      concedeLabel_->setBackgroundColor(kNegativeColor);
    } else if (points > 0) {
      concedeLabel_->setText(fnd::format("+%d", points));
      concedeLabel_->setBackgroundColor(kPositiveColor);
    } else {
      concedeLabel_->setText("0");
    }
  }
  if (e->cathectic) selectCathecticItemWithData(*e->cathectic);
}

void YRKLTSportFastBetView::selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record) {
  for (const auto& v : views_)
    if (v) v->setSelected(false);
  const auto mark = [&](int64_t play) {
    const YRKLTCathecticList* items = record.cathecticItemsWithType(play);
    if (!items) return;
    for (const auto& item : *items) {
      if (!item) continue;
      // Tiles are matched by tag alone, which is why only chosen plays may reach this loop: an
      // item of another play can carry the same tag.
      for (const auto& v : views_)
        if (v && v->tag() == item->tag) v->setSelected(true);
    }
  };
  // Items of play 111 have the same tags as the plain tiles, so without this condition a panel of
  // another game would light its plain tiles for them.
  if (sportLotteryId_ == 111) mark(111);
  mark(121);
  mark(128);
}

void YRKLTSportFastBetView::cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                                           const YRKLTCathecticItemPtr& item) {
  // Until setEntitys has given a match with a record, a tap changes no record.
  if (!entitys_ || !entitys_->cathectic || !item) return;
  if (selected) entitys_->cathectic->addCathecticItem(item);
  else entitys_->cathectic->removeCathecticItem(item);
}

}  // namespace yrk
