/*
 * Draws a table row for one football match: a top part with number, closing time, competition,
 * teams and ranks, and below it a grid of four rows by three figures with a link strip. setModel
 * brings the match and the support rates, setAnalysisData the other three rows of figures, and
 * both end by rebuilding the grid from the stored values. A change of match drops the analysis, so
 * the model has to be set before its analysis. layoutSubviews repeats the placement when the width
 * changes, and taps go to a weakly held delegate.
 */
#include "YRKLTDGGDTableCellView.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Text.h"
#include "UIKit/Button.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIView+FrameSperator.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTDGGDTableCellView_detail {

constexpr gfx::Color kDark = gfx::Color::fromRGB(75, 75, 75);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(140, 140, 140);
constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);

std::shared_ptr<ui::TextLayer> textLayer(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
  auto layer = YRKLTUIUtil::createTextLayerWithFrame(frame, text, size, colour);
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

// The label comes without a frame; the caller has to place it, and one whose text changes is
// measured again in updateLayout.
std::shared_ptr<ui::Label> label(double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(gfx::TextAlignment::Center);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// Play ids may arrive as strings or numbers, so "121" and 121 both match. Anything but an array
// answers false, and text that is no number parses as 0, which does not equal 121.
bool holds(const fnd::Value& list, int64_t play) {
  if (!list.isArray()) return false;
  for (size_t i = 0; i < list.count(); ++i) {
    const fnd::Value& v = list[i];
    const int64_t id = v.isString() ? std::strtoll(v.str().c_str(), nullptr, 10) : v.intValue();
    if (id == play) return true;
  }
  return false;
}

// Value c of a line: its text as sent; "-" when the line lacks it.
std::string valueAt(const fnd::Value& values, size_t c) {
  // Anything but an array, such as null, also gives the dash; a line of two values gives it for c
  // = 2.
  if (!values.isArray() || c >= values.count()) return "-";
  const fnd::Value& v = values[c];
  return v.isString() ? v.str() : v.stringValue();
}

}  // namespace YRKLTDGGDTableCellView_detail

namespace DGGC = YRKLTDGGDTableCellView_detail;

YRKLTDGGDTableCellView::YRKLTDGGDTableCellView(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // Clipping is what hides the grid on a folded row: expandView_ starts at y 70, so a row 70 high
  // shows none of it.
  setClipsToBounds(true);
  // The width of 320 is provisional, but a frame must be set before the render calls, which take
  // their positions from the bounds. layoutSubviews corrects them at the real width.
  setFrame({0, 0, 320, kExpandedHeight});
  renderBodyView();
  // Must follow renderBodyView, which creates the expandView_ filled here.
  renderExpandView();
}

// Chooses both the rates of the first grid row and its background colour, so the two agree.
// Without a model the answer is false.
bool YRKLTDGGDTableCellView::offersHandicap() const { return model_ && DGGC::holds(model_->dgVisibleGames, 121); }

void YRKLTDGGDTableCellView::renderBodyView() {
  const double W = bounds().width();
  bodyView_ = YRKLTUIUtil::viewForColor(gfx::Color::white(), {0, 0, W, 65});
  contentView()->addSubview(bodyView_);
  bodyView_->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({70, 0, 1, 70}, gfx::Color::fromRGB(207, 207, 207)));
  rightArrow_ = YRKLTUIUtil::imageLayerWithFrame(
      {W - 20, 25, 11, 13}, YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("grayArrowRight.png"));
  bodyView_->layer()->addSublayer(rightArrow_);
  // The texts given to this layer, the closing time and the competition label are placeholders
  // until setModel replaces them.
  matchesLayer_ = DGGC::textLayer({0, 5, 70, 15}, "周一 003", 11, DGGC::kDark);
  closeTimeLayer_ = DGGC::textLayer({0, 20, 70, 15}, "23:45 截止", 10, DGGC::kGrey);
  bodyView_->layer()->addSublayer(matchesLayer_);
  bodyView_->layer()->addSublayer(closeTimeLayer_);
  eventsLabel_ = DGGC::label(11, gfx::Color::white());
  eventsLabel_->setFrame({10, 35, 50, 18});
  eventsLabel_->setText("欧冠杯");
  eventsLabel_->setBackgroundColor(gfx::Color::fromRGB(58, 11, 92));
  eventsLabel_->layer()->setCornerRadius(3);
  eventsLabel_->setClipsToBounds(true);
  eventsLabel_->setUserInteractionEnabled(false);
  bodyView_->addSubview(eventsLabel_);
  angleView_ = std::make_shared<ui::ImageView>(gfx::Rect{30, 55, 10, 5});
  angleView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  bodyView_->addSubview(angleView_);
  // Until a logo arrives, a plain grey disc stands for each team.
  const gfx::Image disc = YRKLTUIUtil::circleImageWithColor(gfx::Color::fromRGB(225, 225, 225), 40);
  homeIcon_ = std::make_shared<ui::ImageView>(gfx::Rect{120, 5, 40, 40});
  awayIcon_ = std::make_shared<ui::ImageView>(gfx::Rect{W - 100, 5, 40, 40});
  for (const auto& icon : {homeIcon_, awayIcon_}) {
    icon->setImage(disc);
    bodyView_->addSubview(icon);
  }
  homeName_ = DGGC::label(11, DGGC::kDark);
  awayName_ = DGGC::label(11, DGGC::kDark);
  homeRank_ = DGGC::label(9, DGGC::kGrey);
  awayRank_ = DGGC::label(9, DGGC::kGrey);
  for (const auto& l : {homeName_, awayName_, homeRank_, awayRank_}) bodyView_->addSubview(l);
  vs_ = DGGC::label(18, gfx::Color::fromRGB(226, 8, 7));
  vs_->setText("VS");
  // Sized once, as its text stays the same; updateLayout moves nothing but its centre.
  vs_->sizeToFit();
  bodyView_->addSubview(vs_);
  // The two invisible buttons are added after bodyView_ and so lie above it: the left one covers
  // the first 70 points, the right one the rest. Their callbacks capture a plain this, so they
  // must not outlive the cell.
  auto left = ui::Button::buttonWithType(ui::ButtonType::Custom);
  left->setFrame({0, 0, 70, 70});
  left->addTarget([this](ui::Control&, const ui::Event*) { leftPressed(); }, ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(left);
  auto right = ui::Button::buttonWithType(ui::ButtonType::Custom);
  right->setFrame({70, 0, W - 70, 70});
  // The button follows the row's width through this mask, which is why layoutSubviews does not set
  // its frame.
  right->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  right->addTarget([this](ui::Control&, const ui::Event*) { rightPressed(); }, ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(right);
  expandView_ = YRKLTUIUtil::viewForColor(gfx::Color::white(), {5, 70, W - 10, 110});
  contentView()->addSubview(expandView_);
  updateLayout();
}

// Places what depends on the width or on text lengths, in a fixed order: logos first, then the
// names centred under them, then the ranks beside the names. Call it after any change of a name or
// rank.
void YRKLTDGGDTableCellView::updateLayout() {
  const double W = bounds().width();
  homeIcon_->setFrame({120, 5, 40, 40});
  awayIcon_->setFrame({W - 100, 5, 40, 40});
  for (const auto& [name, icon] : {std::pair{homeName_, homeIcon_}, std::pair{awayName_, awayIcon_}}) {
    name->sizeToFit();
    const gfx::Rect f = name->frame();
    // A name 44 wide under the home logo, whose middle is at 140, starts at 140 - 22 = 118; its
    // top is at 45 + 2 = 47.
    name->setFrame({icon->frame().midX() - f.width() / 2, icon->frame().maxY() + 2, f.width(), f.height()});
  }
  // "VS" midway between the logos (190 on the 320-point row), so it stays centred on wider rows.
  vs_->setCenter({(homeIcon_->frame().maxX() + awayIcon_->frame().minX()) / 2, 25});
  homeRank_->sizeToFit();
  awayRank_->sizeToFit();
  // Read after the loop, when the names have their new frames. The home rank ends 2 points left of
  // its name and the away rank starts 2 points right of its own: with the name at 118, a rank 20
  // wide starts at 96.
  const gfx::Rect hn = homeName_->frame(), an = awayName_->frame();
  homeRank_->setFrame({hn.x() - 2 - homeRank_->frame().width(), hn.midY() - homeRank_->frame().height() / 2,
                       homeRank_->frame().width(), homeRank_->frame().height()});
  awayRank_->setFrame({an.maxX() + 2, an.midY() - awayRank_->frame().height() / 2, awayRank_->frame().width(),
                       awayRank_->frame().height()});
}

void YRKLTDGGDTableCellView::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double W = bounds().width();
  // bodyView_'s width records the width last laid out. A pass that changes just the height, as
  // unfolding does, stops here and does not rebuild the grid.
  if (bodyView_->frame().width() == W) return;
  bodyView_->setFrame({0, 0, W, 65});
  rightArrow_->setFrame({W - 20, 25, 11, 13});
  // Has to come before renderExpandView, which divides this view's bounds.
  expandView_->setFrame({5, 70, W - 10, 110});
  updateLayout();
  renderExpandView();
}

void YRKLTDGGDTableCellView::setModel(const std::shared_ptr<YRKLTMMatchItem>& model) {
  // Passing the same object again does nothing, so a match changed in place is not redrawn; hand
  // over a new object instead.
  if (model == model_) return;
  // A refreshed object with the same matchId keeps the analysis already shown.
  const bool sameMatch = model && model_ && model->matchId == model_->matchId;
  model_ = model;
  if (!sameMatch) {
    // Another match on this row: the analysis of the one before is not its.
    analysisData_ = nullptr;
    row1Values_ = row2Values_ = row3Values_ = fnd::Value();
  }
  if (!model_) return;
  // The first grid row comes from the match, not from the analysis. model_ must already be
  // assigned, since offersHandicap reads it.
  row0Values_ = offersHandicap() ? model_->game121Rate : model_->game128Rate;
  homeName_->setText(model_->homeTeamName);
  awayName_->setText(model_->awayTeamName);
  homeRank_->setText(model_->homeRank);
  awayRank_->setText(model_->awayRank);
  updateLayout();
  matchesLayer_->setString(model_->orderNumberName);
  // "2026-12-30 10:50:00" gives "10:50" (5 characters from index 11). A time shorter than 16
  // characters leaves the suffix alone, where substr could otherwise throw.
  closeTimeLayer_->setString(fnd::format("%@截止", model_->endTime.size() >= 16 ? model_->endTime.substr(11, 5) : std::string()));
  eventsLabel_->setText(model_->competitionName);
  eventsLabel_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr(model_->color));
  renderExpandView();
}

void YRKLTDGGDTableCellView::setAnalysisData(const std::shared_ptr<YRKLTInterface200SubType121101>& data) {
  if (data == analysisData_) return;
  // Null data blanks the figures: renderExpandView writes their texts only while analysisData_ is
  // set.
  analysisData_ = data;
  if (data && data->matchAnalysisData)
    for (const auto& object : *data->matchAnalysisData) {
      const auto line = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(object);
      if (!line) continue;
      // The type number is the grid row: 1 past meetings, 2 average odds, 3 latest probability.
      // Other types are ignored, and of two lines with one type the later wins.
      if (line->type == 1) row1Values_ = line->values;
      if (line->type == 2) row2Values_ = line->values;
      if (line->type == 3) row3Values_ = line->values;
    }
  renderExpandView();
}

void YRKLTDGGDTableCellView::renderExpandView() {
  namespace FS = UIView_FrameSperator;
  // Walks a copy, because removing a view changes the list of subviews being iterated.
  for (const auto& v : std::vector<ui::ViewPtr>(expandView_->subviews())) v->removeFromSuperview();
  // Both lists refer to views and layers of the grid just removed, so they are emptied before the
  // new ones are collected.
  ratioCells_.clear();
  valueLayers_.clear();
  const gfx::Rect b = expandView_->bounds();
  static const char* const titles[] = {"投注比例", "历史交锋", "平均赔率", "最新概率"};
  // Seven parts of the height go to the grid and two to the strip, about 85.6 and 24.4 of 110
  // points.
  FS::divideRectByVertical(b, "7:2", [&](int64_t, int64_t part, const gfx::Rect& r) {
    if (part == 0) {
      FS::divideRectColCountRowCountRenderCallback(r, 4, 4, [&](int64_t c, int64_t row, const gfx::Rect& cellRect) {
        auto cell = std::make_shared<ui::View>(cellRect);
        cell->setUserInteractionEnabled(false);
        expandView_->addSubview(cell);
        const gfx::Rect local{0, 2, cellRect.width(), cellRect.height() - 2};
        if (c == 0) cell->layer()->addSublayer(DGGC::textLayer(local, titles[row], 13, DGGC::kGrey));
        if (c >= 1 && row == 0) {
          cell->setBackgroundColor(offersHandicap() ? kHandicapRatioColor : kPlainRatioColor);
          ratioCells_.push_back(cell);
        }
        // Lines are drawn on the top and left sides alone, so neighbours never double one, and the
        // grid's outer top and left stay bare: the corner cell gets none, column 1 of row 0 just
        // the left one.
        uint32_t edges = 0;
        if (row != 0) edges |= RectEdgeTop;
        if (c != 0) edges |= RectEdgeLeft;
        if (edges) FS::drawSeperatorLine(*cell, DGGC::kLine, 1, edges);
        if (c >= 1) {
          std::string text;
          // Until the analysis arrives the figures stay empty, even the rates the match has
          // already brought.
          if (analysisData_) {
            const size_t i = static_cast<size_t>(c - 1);
            if (row == 0) {
              // Rates are shown with two decimals, 45.5 as "45.50%", whether sent as text or
              // number. Column 1 reads entry 0, as column 0 holds the title.
              text = row0Values_.isArray() && i < row0Values_.count()
                         ? fnd::format("%.2f%%", std::strtod(row0Values_[i].stringValue().c_str(), nullptr))
                         : "-";
            } else {
              text = DGGC::valueAt(row == 1 ? row1Values_ : row == 2 ? row2Values_ : row3Values_, i);
            }
          }
          auto layer = DGGC::textLayer(local, text, 13, DGGC::kGrey);
          cell->layer()->addSublayer(layer);
          // Kept even when the text is empty, so valueTexts counts three entries for each of the
          // four rows.
          valueLayers_.push_back(layer);
        }
      });
    } else {
      auto strip = YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(245, 245, 245), r);
      strip->layer()->addSublayer(DGGC::textLayer({0, 3, r.width(), r.height() - 3}, "详细赛事分析 >>", 12, DGGC::kGrey));
      FS::drawSeperatorLine(*strip, DGGC::kLine, 1, RectEdgeTop);
      // The strip is replaced on each rebuild, so its recognizer has to be made anew with it.
      auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { detailPressed(); });
      ui::addGestureRecognizer(*strip, tap);
      expandView_->addSubview(strip);
    }
  });
}

std::vector<std::string> YRKLTDGGDTableCellView::valueTexts() const {
  // The order is that in which the grid was filled by the last renderExpandView.
  std::vector<std::string> out;
  for (const auto& l : valueLayers_) out.push_back(l->string());
  return out;
}

gfx::Color YRKLTDGGDTableCellView::ratioBackground() const {
  // The ratio cells share one colour, so the first speaks for all three.
  return ratioCells_.empty() ? gfx::Color::clear() : ratioCells_.front()->backgroundColor();
}

// The lock keeps the delegate alive during the call; once it is gone the tap does nothing. The two
// handlers below work the same way.
void YRKLTDGGDTableCellView::leftPressed() {
  if (auto d = delegate_.lock()) d->dggdTableCellDidLeftBtnPressed(*this);
}

void YRKLTDGGDTableCellView::rightPressed() {
  if (auto d = delegate_.lock()) d->dggdTableCellDidRightBtnPressed(*this);
}

void YRKLTDGGDTableCellView::detailPressed() {
  if (auto d = delegate_.lock()) d->dggdTableCellExpandDetailBtnPressed(*this);
}

}  // namespace yrk
