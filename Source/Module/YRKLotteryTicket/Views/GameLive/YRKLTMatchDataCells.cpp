/*
 * Builds the rows of a match's data pages as plain views: line-ups, events, columns of figures,
 * odds and betting popularity. Constructors create labels, pictures and bars once and place them
 * from the given frame; the update methods then write into those same views, so a row can be
 * filled again. Grid lines are painted in drawRect, partly from label frames and partly from the
 * numbers the constructors use, so the two must change together. Win, draw and loss run as indexes
 * 0, 1 and 2 through colours, bars and texts. Pictures come from one shared image cache.
 */
#include "YRKLTMatchDataCells.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTMatchDataCells_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(50, 50, 50), kLine = gfx::Color::fromRGB(241, 227, 201);
constexpr gfx::Color kWin = gfx::Color::fromRGB(220, 40, 5), kDraw = gfx::Color::fromRGB(120, 179, 27),
                     kLoss = gfx::Color::fromRGB(59, 82, 162), kTrack = gfx::Color::fromRGB(237, 237, 237);

// createLabel:text:fontSize:textColor:textAlignment:
std::shared_ptr<ui::Label> label(ui::View& parent, const gfx::Rect& f, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment align = gfx::TextAlignment::Center) {
  // The parent keeps the label through addSubview; the returned pointer is for callers that change
  // it later. The clear background leaves the grid lines the parent draws visible beneath it.
  auto l = std::make_shared<ui::Label>(f);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(align);
  l->setBackgroundColor(gfx::Color::clear());
  parent.addSubview(l);
  return l;
}

std::shared_ptr<ui::ImageView> image(ui::View& parent, const gfx::Rect& f) {
  auto v = std::make_shared<ui::ImageView>(f);
  v->setBackgroundColor(gfx::Color::clear());
  parent.addSubview(v);
  return v;
}

// The stroke is 1 wide and centred on the given coordinates, which is why edge lines are drawn at
// 0.5 or H - 0.5: at y = 0.5 it covers exactly 0 to 1, while at 0 half of it would fall outside
// the view.
void line(gfx::Context& ctx, double x0, double y0, double x1, double y1) {
  ctx.setStrokeColor(kLine);
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.strokePath();
}

// There is no range check: everything other than 0 and 1 gets the loss colour, so callers must
// limit the index themselves.
gfx::Color outcome(size_t i) { return i == 0 ? kWin : i == 1 ? kDraw : kLoss; }

}  // namespace YRKLTMatchDataCells_detail

namespace MDC = YRKLTMatchDataCells_detail;

// An empty name gives an empty image without asking the cache. Together with eventIconName this
// lets an event code without an icon clear the picture instead of leaving the previous one.
gfx::Image YRKLTMatchDataCells::gameLiveImage(const std::string& name) {
  if (name.empty()) return {};
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTGameLive"));
}

std::string YRKLTMatchDataCells::eventIconName(int32_t code) {
  switch (code) {
    case 1: return "goals@2x.png";
    case 2: return "redcard@2x.png";
    case 3: return "yellowcard@2x.png";
    case 7: return "penaltie@2x.png";
    case 8: return "owngoal@2x.png";
    case 9: return "yellowtored@2x.png";
    default: return "";
  }
}

// ---------------------------------------------------------------- inner views

YRKLTEventsAngleView::YRKLTEventsAngleView(const gfx::Rect& frame) : ui::ImageView(frame) {
  // The triangle has its flat side along the top and its tip at the bottom middle; for a 20 x 10
  // frame it runs (0.5, 0.5), (19.5, 0.5), (10, 10). The path is worked out here from the frame
  // given at construction.
  const double w = frame.width(), h = frame.height();
  shape_ = std::make_shared<ui::ShapeLayer>();
  shape_->setFrame({0, 0, w, h});
  gfx::Path path;
  path.moveTo({0.5, 0.5});
  path.lineTo({w - 0.5, 0.5});
  path.lineTo({w / 2, h});
  path.closePath();
  shape_->setPath(path);
  layer()->addSublayer(shape_);
}

YRKLTDoubleColorView::YRKLTDoubleColorView(const gfx::Rect& frame) : ui::View(frame) {
  // This inner view is the filled part and lies over the view's own background, which serves as
  // the track. It starts at full width, as if the share were 1, until setShare is called.
  imageView_ = MDC::image(*this, {0, 0, frame.width(), frame.height()});
}

void YRKLTDoubleColorView::setShare(double share) {
  // The negated test must come before std::min: every comparison with NaN is false, so
  // std::min(NaN, 1.0) would hand the NaN on to the frame.
  if (!(share > 0)) share = 0;  // a NaN reads as none
  share = std::min(share, 1.0);
  // The width comes from the bounds at the time of the call: 80 wide with a share of 0.35 gives
  // 28. After a resize the share has to be set again.
  imageView_->setFrame({0, 0, bounds().width() * share, bounds().height()});
}

YRKLTStatisticsView::YRKLTStatisticsView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The height is cut into seven equal bands and the bars take the second, fourth and sixth, so
  // gaps and bars are equally high. With H = 70 a band is 10 and the bars start at y = 10, 30 and
  // 50.
  const double W = frame.width(), H = frame.height(), h = H / 7, x = (W - 120) / 2;
  for (size_t i = 0; i < 3; ++i) {
    const double y = h * static_cast<double>(2 * i + 1);
    bars_[i] = std::make_shared<YRKLTDoubleColorView>(gfx::Rect{x, y, 80, h});
    bars_[i]->setBackgroundColor(MDC::kTrack);
    bars_[i]->setFillColor(MDC::outcome(i));
    addSubview(bars_[i]);
    // A label of font 12 is taller than a seventh of the row: it is centred on its bar.
    labels_[i] = MDC::label(*this, {x + 80 + 5, y + h / 2 - 8, 50, 16}, "--", 12, MDC::kText, gfx::TextAlignment::Left);
  }
}

YRKLTIndexView::YRKLTIndexView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  // Three columns of 2/7 of the width leave the last seventh for the small view at the right.
  // These frames hold until layoutForIndexType replaces them.
  const double W = frame.width(), H = frame.height(), c = 2 * W / 7;
  for (size_t i = 0; i < 3; ++i) {
    labels_[i] = MDC::label(*this, {c * static_cast<double>(i), 0, c, H}, "", 12, gfx::Color(0, 0, 0));
    // The arrow is a child of its label, so its frame is in the label's coordinates and it moves
    // along with the column.
    arrows_[i] = MDC::image(*labels_[i], {c - 5, (H - 10) / 2, 5, 10});
  }
  rightmost_ = std::make_shared<ui::View>(gfx::Rect{3 * c + 2, (H - 13) / 2, 13, 13});
  addSubview(rightmost_);
}

// Sets frames, fonts and alignments for both kinds on each call, so switching the type back and
// forth leaves nothing of the earlier layout behind.
void YRKLTIndexView::layoutForIndexType(int32_t indexType) {
  const double W = bounds().width(), H = bounds().height();
  std::array<gfx::Rect, 3> columns;
  // Distance from the column's right edge to the arrow's left edge. The arrow is 5 wide, so an
  // inset of 8 leaves 3 free after it.
  std::array<double, 3> arrowInset;
  if (indexType == 1) {
    // The middle column gets 45 more than its neighbours, and the third starts 14 before the
    // middle one ends. With W = 190, l is about 44.3, the middle spans 44.3 to 133.6 and the third
    // 119.6 to 163.9.
    const double l = 2 * W / 7 - 10;
    columns = {gfx::Rect{0, 0, l, H}, gfx::Rect{l, 0, l + 5 + 40, H}, gfx::Rect{l + l + 45 - 14, 0, l, H}};
    arrowInset = {8, 15, 8};
  } else {
    const double l = 2 * W / 7;
    columns = {gfx::Rect{0, 0, l, H}, gfx::Rect{l, 0, l + 5, H}, gfx::Rect{l + l + 5, 0, l, H}};
    arrowInset = {5, 10, 10};
  }
  for (size_t i = 0; i < 3; ++i) {
    labels_[i]->setFrame(columns[i]);
    const bool middleOfOne = indexType == 1 && i == 1;
    labels_[i]->setFont(gfx::Font::systemFont(middleOfOne ? 10 : 12));
    labels_[i]->setTextAlignment(middleOfOne ? gfx::TextAlignment::Left : gfx::TextAlignment::Center);
    arrows_[i]->setFrame({columns[i].width() - arrowInset[i], (H - 10) / 2, 5, 10});
  }
  // Placed from the third column's end, so it follows whichever layout was chosen above.
  rightmost_->setFrame({columns[2].maxX() + 2, (H - 13) / 2, 13, 13});
}

// ---------------------------------------------------------------- line-up

YRKLTLineUpCell::YRKLTLineUpCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width();
  // Margin, number and name widths, rounded down to whole points. At W = 320 they are 16, 32 and
  // 112: the left name starts at 48, the right name at 160, and the right number ends at 304,
  // leaving 16 again as margin.
  const double a = std::floor(W * 0.05), t = std::floor(W * 0.1), n = std::floor(W * 0.35);
  // The shirts are pictures of the bundle's images folder itself, not of the live page's folder.
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const std::string folder = YRKLTSportsLotteryImageCache::imagesFolder();
  leftImageView_ = MDC::image(*this, {a + 5, 5, 23, 18});
  leftImageView_->setImage(images.imageWithName("localTeamShirts.png", folder));
  rightImageView_ = MDC::image(*this, {W - a - 28, 5, 23, 18});
  rightImageView_->setImage(images.imageWithName("visitingTeamShirts.png", folder));
  // The numbers are white and centred over the shirts, so these labels have to be added after the
  // two pictures to lie on top of them.
  leftNoLab_ = MDC::label(*this, {a, 1, t, 29}, "", 10, gfx::Color(1, 1, 1));
  leftNameLab_ = MDC::label(*this, {a + t, 1, n - 1, 29}, "", 10, gfx::Color(0, 0, 0), gfx::TextAlignment::Left);
  rightNameLab_ = MDC::label(*this, {a + t + n, 1, n - 1, 29}, "", 10, gfx::Color(0, 0, 0), gfx::TextAlignment::Right);
  rightNoLab_ = MDC::label(*this, {a + t + 2 * n, 1, t, 29}, "", 10, gfx::Color(1, 1, 1));
}

// A null item leaves the row as it was. A side with an empty number loses its shirt, and since
// both sides are set on each update, a shirt hidden earlier comes back when a number arrives.
void YRKLTLineUpCell::updateData(const LineUpItemEntity* item) {
  if (!item) return;
  leftNoLab_->setText(item->memberId);
  leftNameLab_->setText(item->memberName);
  rightNoLab_->setText(item->memberId2);
  rightNameLab_->setText(item->memberName2);
  leftImageView_->setHidden(item->memberId.empty());
  rightImageView_->setHidden(item->memberId2.empty());
}

void YRKLTLineUpCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  MDC::line(ctx, 0, 0.5, W, 0.5);
  MDC::line(ctx, W / 2, 0, W / 2, H);
}

// ---------------------------------------------------------------- events

YRKLTGameCompetitionCell::YRKLTGameCompetitionCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The side width is chosen so that the 50-wide time column sits in the middle: at W = 320 a side
  // is 120 and the time spans 135 to 185, centred on 160.
  const double W = frame.width(), side = (W - 50) / 2 - 15;
  leftImageView_ = MDC::image(*this, {5, 6, 15, 15});
  leftNameLab_ = MDC::label(*this, {15, 6, side, 15}, "--", 13, MDC::kText);
  midTimeLab_ = MDC::label(*this, {15 + side, 6, 50, 15}, "--", 13, MDC::kText);
  const double mid = 15 + side + 50;
  rightImageView_ = MDC::image(*this, {mid + 5, 6, 15, 15});
  rightNameLab_ = MDC::label(*this, {mid + 20, 6, side, 15}, "--", 13, MDC::kText);
}

// Replaces the icon of one side only. A code unknown to eventIconName yields an empty image, which
// removes the icon that stood there.
void YRKLTGameCompetitionCell::setballState(int32_t code, bool home) {
  (home ? leftImageView_ : rightImageView_)->setImage(YRKLTMatchDataCells::gameLiveImage(YRKLTMatchDataCells::eventIconName(code)));
}

// Writes the time and the event's own side; the opposite side keeps its earlier content. A row
// that is filled again for another event therefore needs clearEvent first, or a former player
// could remain across from the new one.
void YRKLTGameCompetitionCell::upEventData(const YRKLTSportsEventInfoItem* item) {
  if (!item) return;
  setballState(item->eventCode, item->isHome);
  (item->isHome ? leftNameLab_ : rightNameLab_)->setText(item->player);
  midTimeLab_->setText(item->time);
}

// Leaves blanks, not the "--" a new row starts with.
void YRKLTGameCompetitionCell::clearEvent() {
  for (const auto& l : {leftNameLab_, midTimeLab_, rightNameLab_}) l->setText("");
  leftImageView_->setImage({});
  rightImageView_->setImage({});
}

void YRKLTGameCompetitionCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  MDC::line(ctx, 0, 0.5, W, 0.5);
  // The column lines are read from the label frames, so they follow if the widths in the
  // constructor change.
  MDC::line(ctx, leftNameLab_->frame().maxX(), 0, leftNameLab_->frame().maxX(), H);
  MDC::line(ctx, midTimeLab_->frame().maxX(), 0, midTimeLab_->frame().maxX(), H);
}

// ---------------------------------------------------------------- columns

YRKLTStrokeAnalysisCell::YRKLTStrokeAnalysisCell(const gfx::Rect& frame, std::vector<double> layoutArray, double fontSize)
    : ui::View(frame), layoutArray_(std::move(layoutArray)) {
  setBackgroundColor(gfx::Color::clear());
  double x = 0;
  // The loop must read the member: the parameter of nearly the same name has already been moved
  // from. Each column starts where the previous ones end, so widths 40, 60, 50 start at 0, 40 and
  // 100.
  for (size_t i = 0; i < layoutArray_.size(); ++i) {
    auto l = MDC::label(*this, {x, 0, layoutArray_[i], frame.height()}, "1", fontSize, MDC::kText);
    // The tag numbers the columns from 1234; labelAt goes by the position in labels_ and does not
    // read it.
    l->setTag(1234 + static_cast<int64_t>(i));
    labels_.push_back(l);
    x += layoutArray_[i];
  }
}

// Returns null for a column out of range, and the setters built on it then do nothing, so a wrong
// index passes silently.
std::shared_ptr<ui::Label> YRKLTStrokeAnalysisCell::labelAt(int64_t column) const {
  if (column < 0 || static_cast<size_t>(column) >= labels_.size()) return nullptr;
  return labels_[static_cast<size_t>(column)];
}

void YRKLTStrokeAnalysisCell::setLabelStr(int64_t column, const std::string& text) {
  if (auto l = labelAt(column)) l->setText(text);
}

// Colours the label's background, not its text; the text colour is the matter of setLabelTextColor
// in the derived row.
void YRKLTStrokeAnalysisCell::setLabeColor(gfx::Color colour, int64_t column) {
  if (auto l = labelAt(column)) l->setBackgroundColor(colour);
}

void YRKLTStrokeAnalysisCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  MDC::line(ctx, 0, 0.5, W, 0.5);
  for (const auto& l : labels_) MDC::line(ctx, l->frame().maxX(), 0, l->frame().maxX(), H);
}

YRKLTTradeGainOrLoseCell::YRKLTTradeGainOrLoseCell(const gfx::Rect& frame, std::vector<double> layoutArray)
    : YRKLTStrokeAnalysisCell(frame, std::move(layoutArray), 12) {
  // The bar belongs to the fourth column. A layout with fewer columns gets no bar, and
  // setDoubleViewInfo then returns at once.
  if (auto column = labelAt(3)) {
    const gfx::Rect c = column->bounds();
    // The bar is a child of the label, hence bounds and not frame. It is 3 high and ends 2 above
    // the label's bottom; a column narrower than 7 gives width 0 instead of a negative one.
    doubleView_ = std::make_shared<YRKLTDoubleColorView>(gfx::Rect{0, c.height() - 5, std::max(0.0, c.width() - 7), 3});
    doubleView_->setBackgroundColor(MDC::kTrack);
    doubleView_->setFillColor(MDC::kWin);
    column->addSubview(doubleView_);
  }
}

void YRKLTTradeGainOrLoseCell::setLabelTextColor(int32_t colourType, int64_t column) {
  auto l = labelAt(column);
  // The range is tested before the cast below, because outcome would show a negative or too large
  // type in the loss colour. Such types leave the text colour unchanged.
  if (!l || colourType < 0 || colourType > 3) return;
  l->setTextColor(colourType == 3 ? MDC::kText : MDC::outcome(static_cast<size_t>(colourType)));
}

void YRKLTTradeGainOrLoseCell::setDoubleViewInfo(double ratio, int32_t colourType) {
  if (!doubleView_) return;
  // Types 3 and 4 repeat the win and loss colours, unlike setLabelTextColor, where 3 means the
  // plain text colour. With a type outside 0 to 4 the bar keeps its last colour but still takes
  // the new ratio.
  static constexpr gfx::Color colours[] = {MDC::kWin, MDC::kDraw, MDC::kLoss, MDC::kWin, MDC::kLoss};
  if (colourType >= 0 && colourType <= 4) doubleView_->setFillColor(colours[colourType]);
  doubleView_->setShare(ratio);
}

// ---------------------------------------------------------------- odds

YRKLTIndexCell::YRKLTIndexCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color(1, 1, 1));
  const double W = frame.width(), H = frame.height();
  leftIndexlabel_ = MDC::label(*this, {0, 0, 55, H}, "平均赔率", 12, MDC::kText);
  leftIndexlabel_->setNumberOfLines(2);
  rightIndexBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  rightIndexBtn_->setFrame({W - 55, 0, 45, H});
  rightIndexBtn_->setBackgroundColor(gfx::Color::clear());
  rightIndexBtn_->setTitleColor(MDC::kText);
  rightIndexBtn_->titleLabel()->setFont(gfx::Font::systemFont(12));
  // The inset on the right moves the title away from the arrow, which is laid against the button's
  // right edge below.
  rightIndexBtn_->setTitleEdgeInsets({0, 0, 0, 8});
  const gfx::Image chevron = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "analysis_detail@2x.png", YRKLTSportsLotteryImageCache::imagesFolder("SportsLottery"));
  const gfx::Size s = chevron.size();
  auto arrow = MDC::image(*rightIndexBtn_, {45 - s.width, (H - s.height) / 2, s.width, s.height});
  arrow->setImage(chevron);
  // The arrow covers part of the button and must not take touches itself, so that a tap on it
  // still counts as a tap on the button.
  arrow->setUserInteractionEnabled(false);
  // The handler holds a bare pointer to this row, so the button must not send events after the row
  // is gone.
  rightIndexBtn_->addTarget(
      [this](ui::Control&, const ui::Event*) { indexChangeClick(); }, ui::ControlEvents::TouchUpInside);
  addSubview(rightIndexBtn_);
  midTop_ = MDC::label(*this, {55, 0, 30, H / 2}, "初", 12, MDC::kText);
  midBottom_ = MDC::label(*this, {55, H / 2, 30, H / 2}, "即时", 12, MDC::kText);
  topIndexView_ = std::make_shared<YRKLTIndexView>(gfx::Rect{85, 0, W - 45 - 85, H / 2});
  bottomIndexView_ = std::make_shared<YRKLTIndexView>(gfx::Rect{85, H / 2, W - 45 - 85, H / 2});
  addSubview(topIndexView_);
  addSubview(bottomIndexView_);
}

void YRKLTIndexCell::indexChangeClick() {
  // The delegate is held weakly: lock keeps it alive for the length of the call, and when it no
  // longer exists the tap does nothing.
  if (auto d = indexChangeDelegate_.lock()) d->GameLiveIndexChange(*this);
}

void YRKLTIndexCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  MDC::line(ctx, 0, 0.5, W, 0.5);
  MDC::line(ctx, 0, H - 0.5, W, H - 0.5);
  // Stops at the outer columns on both sides, since the left label and the button each span both
  // halves of the row.
  MDC::line(ctx, 55, H / 2, W - 55, H / 2);
  for (const double x : {55.0, midTop_->frame().maxX(), W - 55}) MDC::line(ctx, x, 0, x, H);
}

YRKLTIndexChangeCell::YRKLTIndexChangeCell(const gfx::Rect& frame, int32_t codeType) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width(), H = frame.height(), arrowY = (H - 10) / 2;
  timeLabel_ = MDC::label(*this, {10, 0, 80, H}, "", 12, MDC::kText, gfx::TextAlignment::Left);
  timeLabel_->setNumberOfLines(2);
  leftChangLab_ = MDC::label(*this, {95, 0, 40, H}, "", 12, MDC::kText);
  leftChangView_ = MDC::image(*this, {135, arrowY, 5, 10});
  rightChangView_ = MDC::image(*this, {W - 10, arrowY, 5, 10});
  rightChangLab_ = MDC::label(*this, {W - 50, 0, 40, H}, "", 12, MDC::kText);
  // Only one of midIndexLab_ and midChangView_ is created, depending on the type, so code that
  // touches either must go by the same codeType. The middle frames are fixed numbers, whereas the
  // right column is placed from W.
  if (codeType == 2) {
    midChangLab_ = MDC::label(*this, {140, 0, 85, H}, "", 10, MDC::kText);
    midIndexLab_ = MDC::label(*this, {225, (H - 15) / 2, 15, 15}, "", 12, gfx::Color(1, 1, 1));
    midIndexLab_->setFont(gfx::Font::boldSystemFont(12));
  } else {
    midChangLab_ = MDC::label(*this, {170, 0, 40, H}, "", 12, MDC::kText);
    midChangView_ = MDC::image(*this, {210, arrowY, 5, 10});
  }
}

void YRKLTIndexChangeCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  MDC::line(ctx, 0, H - 0.5, W, H - 0.5);
  MDC::line(ctx, timeLabel_->frame().maxX(), 0, timeLabel_->frame().maxX(), H);
}

// ---------------------------------------------------------------- popularity

YRKLTBetPopularityCell::YRKLTBetPopularityCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width(), hw = W / 2;
  const char* words[] = {"胜", "平", "负"};
  // Placeholder texts, shown until fill replaces them.
  const char* initial[] = {"92%    1.35", " 4%    4.35", " 4%    6.35"};
  for (size_t h = 0; h < 2; ++h) {
    Half& half = halves_[h];
    const double x0 = hw * static_cast<double>(h);
    half.title = MDC::label(*this, {x0, 0, hw, 30}, "竞彩足球", 14, MDC::kText);
    // A child of the title, so its position counts from the title's left edge and the same numbers
    // serve both halves.
    half.badge = MDC::label(*half.title, {127, 7.5, 15, 15}, "", 12, gfx::Color(1, 1, 1));
    half.statistics = std::make_shared<YRKLTStatisticsView>(gfx::Rect{x0, 30, hw, 70});
    addSubview(half.statistics);
    for (size_t i = 0; i < 3; ++i) {
      const double y = 100 + 30 * static_cast<double>(i);
      MDC::label(*this, {x0, y, 40, 30}, words[i], 14, MDC::outcome(i));
      half.values[i] = MDC::label(*this, {x0 + 40, y, hw - 40, 30}, initial[i], 14, MDC::kText);
    }
  }
  // Hides the right half when there is no second item. It is added last to lie over everything
  // there, and starts at hw + 1 so that the middle line stays visible.
  cover_ = std::make_shared<ui::View>(gfx::Rect{hw + 1, 0, hw - 1, frame.height()});
  cover_->setBackgroundColor(gfx::Color(1, 1, 1));
  cover_->setHidden(true);
  addSubview(cover_);
}

// A positive number gets an explicit sign: 2 gives "+2", -1 gives "-1". Zero gives an empty text
// and, through getBetRqLabelColor, a clear background, so the badge vanishes.
std::string YRKLTBetPopularityCell::getBetRqLabelStr(int16_t rqs) {
  if (rqs < 0) return fnd::format("%d", static_cast<int>(rqs));
  if (rqs > 0) return fnd::format("+%d", static_cast<int>(rqs));
  return "";
}

gfx::Color YRKLTBetPopularityCell::getBetRqLabelColor(int16_t rqs) {
  return rqs < 0 ? MDC::kLoss : rqs > 0 ? MDC::kWin : gfx::Color::clear();
}

// Returns a share, not a percentage: "35%" gives 0.35, and "0.35" without the sign gives the same.
// Missing or empty text gives 0.
double YRKLTBetPopularityCell::getChangedStringForPercent(const std::optional<std::string>& text) {
  if (!text || text->empty()) return 0;
  // The leading number as the platform's text-to-number reading takes it: spaces, a sign,
  // digits and one decimal point; anything else ends it.
  const std::string& s = *text;
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  // Only the accepted characters are collected, so strtod never sees forms such as "inf", "nan",
  // hexadecimal or an exponent: "1e3" reads as 1. With nothing collected it returns 0.
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i];
    else if (s[i] == '.' && !point) {
      point = true;
      number += s[i];
    } else break;
  }
  const double v = std::strtod(number.c_str(), nullptr);
  // A very long row of digits overflows to infinity in strtod; that counts as 0 as well.
  const double value = std::isfinite(v) ? v : 0;
  // The percent sign counts only as the very last character. Calling back() is allowed because
  // empty text has returned above.
  return s.back() == '%' ? value / 100 : value;
}

void YRKLTBetPopularityCell::fill(Half& half, const YRKLTStatisticsPopularityIndex& item) {
  half.title->setText(item.name);
  // The badge stands after a name too long for its place at x 127.
  const double hw = half.title->bounds().width(), tw = gfx::measureText(item.name, half.title->font()).width;
  // The title is centred, so its text ends at (hw + tw) / 2. With hw = 160, a text 56 wide ends at
  // 108 and the badge stays at 127; one 130 wide would put it at 149, and the limit of hw - 16
  // brings it back to 144, still inside the title.
  half.badge->setFrame({std::min(std::max(127.0, (hw + tw) / 2 + 4), hw - 16), 7.5, 15, 15});
  half.badge->setText(getBetRqLabelStr(item.rqs));
  half.badge->setBackgroundColor(getBetRqLabelColor(item.rqs));
  // The order win, draw, loss must be the same in both arrays, as index i also picks the row, the
  // bar and its colour.
  const std::string* rates[] = {&item.winRate, &item.drawRate, &item.loseRate};
  const float odds[] = {item.winSp, item.drawSp, item.loseSp};
  for (size_t i = 0; i < 3; ++i) {
    const double r = getChangedStringForPercent(*rates[i]);
    // A rate of "35%" with odds 1.35 reads "35%    1.35", the share rounded to a whole percent.
    // The text shows the value unlimited, whereas setShare cuts the bar at full width.
    half.values[i]->setText(fnd::format("%.f%%    %.2f", r * 100, static_cast<double>(odds[i])));
    half.statistics->percentLabels()[i]->setText(fnd::format("%.f%%", r * 100));
    half.statistics->bars()[i]->setShare(r);
  }
}

// A null left item leaves the left half unchanged. A null right item covers the right half, whose
// old texts remain underneath until a later call brings an item and lifts the cover.
void YRKLTBetPopularityCell::UpDataPopularity(const YRKLTStatisticsPopularityIndex* left,
                                              const YRKLTStatisticsPopularityIndex* right) {
  if (left) fill(halves_[0], *left);
  if (right) fill(halves_[1], *right);
  cover_->setHidden(right != nullptr);
}

void YRKLTBetPopularityCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width();
  // These heights repeat the constructor's layout: title to 30, bars to 100, then three rows of 30
  // ending at 190. They do not depend on the bounds, so a change there has to be made here too.
  for (const double y : {30.0, 100.0, 130.0, 160.0, 189.5}) MDC::line(ctx, 0, y, W, y);
  MDC::line(ctx, 40, 100, 40, 190);
  MDC::line(ctx, W / 2 + 40, 100, W / 2 + 40, 190);
  MDC::line(ctx, W / 2, 0, W / 2, 190);
}

}  // namespace yrk
