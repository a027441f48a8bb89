/*
 * Builds the rows that show one match of a betting plan and fills them from a match object. The
 * factory picks a row class and a height from the game number, and a later updateData call puts
 * the match in. The plain functions in the middle parse the option text (options split at ";",
 * fields at ",") and work out titles, scores and heights, and the drawing methods use the same
 * functions. The larger row rebuilds its play area for a new match and stacks play rows downwards
 * with a running y position. Heights are computed apart from the drawing, so the two have to
 * change together.
 */
#include "YRKLTSportsLotteryBJDCCellView.h"

#include <cstdio>
#include <optional>

#include "Foundation/Text.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryBJDCCellView_detail {

constexpr gfx::Color kGrey = gfx::Color::fromRGB(172, 165, 155);
constexpr gfx::Color kOrange = gfx::Color::fromRGB(250, 96, 3);
constexpr gfx::Color kTeam = gfx::Color::fromRGB(49, 50, 52);
// Stands in for the card picture when the image cache returns a null image.
constexpr gfx::Color kCard = gfx::Color::fromRGB(255, 248, 236);
// The win backgrounds where the bundle has no picture: chosen and won, won but not chosen.
constexpr gfx::Color kWonChosen = gfx::Color::fromRGB(240, 120, 20);
constexpr gfx::Color kWonOther = gfx::Color::fromRGB(255, 226, 190);
// The pools' row lines.
constexpr gfx::Color kPoolsLine = gfx::Color::fromRGB(224, 187, 137);

using fnd::text::split;

// Turns a play id into a number, or 0 if it is empty, longer than six characters or holds anything
// but digits. The check comes first because stoll throws on text without a number and on overflow.
// 0 has no style, so such an option gets no row and adds no height.
int64_t playOf(const std::string& id) {
  if (id.empty() || id.size() > 6 || id.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoll(id);
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  auto l = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(frame, text, colour, gfx::Font::systemFont(size),
                                                                           alignment);
  // Zero lines means no limit, so long text wraps inside the frame by character. This lets the
  // narrow title and number columns break over several lines.
  l->setNumberOfLines(0);
  l->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

gfx::Image sportsImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryResizeImageWithName(name);
}

}  // namespace YRKLTSportsLotteryBJDCCellView_detail

namespace BJDC = YRKLTSportsLotteryBJDCCellView_detail;

// ---------------------------------------------------------------- the rules

namespace YRKLTSportsBetLine {

// Decides how a play is drawn: One is a row of tiles, Two is wrapped text listing options. None,
// which also covers the 0 from playOf, takes no height in rowHeight and is skipped by updateData.
Style styleOf(int64_t play) {
  switch (play) {
    case 111: case 112: case 121: case 128: case 131: case 132: case 134: return Style::One;
    case 113: case 123: case 114: case 122: case 115: case 124: case 133: return Style::Two;
    default: return Style::None;
  }
}

// For 132 and 134 a single integer carries two numbers, and integer division cuts out the wanted
// one. With rqs 6501855, play 132 shows 6501855 / 100000 = 65, and play 134 shows (6501855 %
// 10000) / 10 = 1855 / 10 = 185.
std::string titleOf(int64_t play, int32_t rqs) {
  char buf[48];
  switch (play) {
    case 111: case 128: return "胜平负";
    case 112: return "上下单双";
    case 121: std::snprintf(buf, sizeof buf, "让球(%d)", rqs); return buf;
    case 131: return "胜负";
    case 132: std::snprintf(buf, sizeof buf, "让分(%d)", rqs / 100000); return buf;
    case 134: std::snprintf(buf, sizeof buf, "大小分(%d)", (rqs % 10000) / 10); return buf;
    case 113: case 123: return "总进球";
    case 114: case 122: return "比分";
    case 115: case 124: return "半全场";
    case 133: return "胜分差";
    default: return "";
  }
}

// The counts are one above the number of options, because a text ending in ";" splits into an
// extra empty part. Two options for play 131, "a;b;", give 3 parts. The row compares for equality,
// so a text with another count draws its title and result but no tiles.
size_t partsNeeded(int64_t play) {
  switch (play) {
    case 131: case 132: case 134: return 3;
    case 111: case 121: case 128: return 4;
    case 112: return 5;
    default: return 0;
  }
}

// Never returns 0, which matters because rowHeight, styleTwoText and the style-two row all divide
// by it.
size_t perLine(int64_t play) { return play == 133 ? 4 : 6; }

// An empty part becomes an empty list instead of being dropped. The part count and the position of
// each option stay as in the text, and callers pass over such a part by checking its field count.
std::vector<std::vector<std::string>> partsOf(const std::string& optionStr) {
  std::vector<std::vector<std::string>> out;
  for (const auto& part : BJDC::split(optionStr, ';')) out.push_back(part.empty() ? std::vector<std::string>{} : BJDC::split(part, ','));
  return out;
}

// A score of 0 to 0 is ambiguous, so it only counts as real once some option has a result: it then
// reads "0 : 0", otherwise the dashes. One goal on either side is enough without any result.
std::string scoreText(const YRKLTMatchBetInfo& match) {
  bool drawn = false;
  if (match.options)
    for (const auto& o : *match.options) drawn = drawn || !o->result.empty();
  if (match.homeScore > 0 || match.awayScore > 0 || drawn) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d : %d", match.homeScore, match.awayScore);
    return buf;
  }
  return "-- : --";
}

// Each usable part has two fields, a name and a "1" for a winner. For "胜胜,1;平平,0;" the text
// becomes "胜胜 平平 " and the marked range starts at 0 with length 2, leaving out the blank after the
// name.
gfx::AttributedString styleTwoText(const std::string& optionStr, size_t per, gfx::Color text, gfx::Color hit) {
  const auto parts = partsOf(optionStr);
  gfx::TextAttributes plain;
  plain.foregroundColor = text;
  plain.font = gfx::Font::systemFont(12);
  gfx::AttributedString out("", plain);
  std::vector<gfx::TextRange> hits;
  for (size_t k = 0; k < parts.size(); ++k) {
    const auto& fields = parts[k];
    if (fields.size() == 2) {
      // Taken before the append, so it is the offset where this name will start. The length must
      // be counted in UTF-16 units, since a UTF-8 byte count would be three times too long for
      // these Chinese names.
      const size_t at = out.length();
      out.append(gfx::AttributedString(fields[0] + " ", plain));
      if (fields[1] == "1") hits.push_back({at, fnd::text::utf16Length(fields[0])});
    }
    // Breaks are counted over all parts, including skipped ones, so the number of lines agrees
    // with rowHeight. With 9 parts at 4 per line, breaks follow parts 4 and 8.
    if ((k + 1) % per == 0 && k + 1 != parts.size()) out.append(gfx::AttributedString("\n", plain));
  }
  gfx::TextAttributes marked;
  marked.foregroundColor = hit;
  for (const auto& r : hits) out.addAttributes(marked, r);
  return out;
}

// Has to give the same height that the drawing methods use, since commonCellHeight adds these up
// before anything is drawn. The division rounds up: 9 parts at 4 per line give (9 + 3) / 4 = 3
// lines, so 20 x 3 + 30 = 90.
double rowHeight(int64_t play, const std::string& optionStr) {
  switch (styleOf(play)) {
    case Style::One: return 30;
    case Style::Two: {
      const size_t n = partsOf(optionStr).size(), p = perLine(play);
      return 20.0 * static_cast<double>((n + p - 1) / p) + 30;
    }
    default: return 0;
  }
}

}  // namespace YRKLTSportsBetLine

namespace SBL = YRKLTSportsBetLine;

// ---------------------------------------------------------------- the row

YRKLTSportsLotteryBJDCCellView::YRKLTSportsLotteryBJDCCellView(const gfx::Rect& frame)
    : YRKLTSportsLotteryBaseSportsCellView(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The layout follows the screen width, not the width of the frame passed in.
  const double w = ui::Screen::main().bounds().width();
  mainView_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 3, w - 10, 35});
  mainView_->setImage(BJDC::sportsImage("sportslotterycellbg@2x.png"));
  if (mainView_->image().isNull()) mainView_->setBackgroundColor(BJDC::kCard);
  // Image views ignore touches by default, and their subviews would then get none either.
  mainView_->setUserInteractionEnabled(true);
  addSubview(mainView_);
  auto numberBox = std::make_shared<ui::View>(gfx::Rect{0, 0, 25, 35});
  numberBox->setBackgroundColor(gfx::Color::clear());
  mainView_->addSubview(numberBox);
  // 12 points: two lines of the match number ("周一" over "001") fit the 35-point box.
  matchesLable_ = BJDC::label({5, 0, 30, 35}, "", 12, gfx::Color::fromRGB(75, 75, 75));
  numberBox->addSubview(matchesLable_);
  // Sits at x 35, outside the 25-point width of its box, so clipping that box would hide it. It
  // stays hidden until drawSportsCellTitleCell finds a match with isDan set.
  markButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  markButton_->setFrame({35, 5, 27, 25});
  markButton_->setTitle(std::string("胆"));
  markButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
  markButton_->setTitleColor(gfx::Color::fromRGB(152, 101, 45));
  markButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
  markButton_->setBackgroundColor(gfx::Color::fromRGB(220, 60, 40));
  markButton_->setSelected(true);
  markButton_->setHidden(true);
  numberBox->addSubview(markButton_);
  auto teams = std::make_shared<ui::View>(gfx::Rect{66, 0, w - 76, 35});
  teams->setBackgroundColor(gfx::Color::clear());
  mainView_->addSubview(teams);
  hostTeamLayer_ = BJDC::label({8, 10, 58, 15}, "", 14, BJDC::kTeam, gfx::TextAlignment::Right);
  rqsLayer_ = BJDC::label({72, 10, 25, 18}, " VS ", 15, BJDC::kOrange);
  guestTeamLayer_ = BJDC::label({105, 10, 58, 15}, "", 14, BJDC::kTeam, gfx::TextAlignment::Left);
  // Lines up with the result column of the play rows below. On a 320-point screen it starts at 66
  // + 186 = 252 inside the card, the same as 310 - 58 in drawSportsCellStyleOne.
  resultLayer_ = BJDC::label({w - 134, 10, 58, 15}, "", 13, BJDC::kOrange);
  for (const auto& l : {hostTeamLayer_, rqsLayer_, guestTeamLayer_, resultLayer_}) teams->addSubview(l);
  mainView_->addSubview(YRKLTUIUtil::horizonLineSeparatorWithFrame({0, 35, w - 10, 1}));
}

// An empty value holds no match, so the row starts at the bare title height of 38 and takes its
// real height in updateData.
std::shared_ptr<YRKLTSportsLotteryBJDCCellView> YRKLTSportsLotteryBJDCCellView::generateView() {
  return std::make_shared<YRKLTSportsLotteryBJDCCellView>(
      gfx::Rect{0, 0, ui::Screen::main().bounds().width(), commonCellHeight(fnd::Value())});
}

// Adds the play rows to the 38 points of the title part. A match with play 111 and a play 133 of 9
// parts needs 38 + 30 + 90 = 158. It is static so that the factory can size a row before one
// exists.
double YRKLTSportsLotteryBJDCCellView::commonCellHeight(const fnd::Value& data) {
  auto match = data.objectAs<YRKLTMatchBetInfo>();
  if (!match) return 38;
  double h = 38;
  if (match->options)
    for (const auto& o : *match->options) h += SBL::rowHeight(BJDC::playOf(o->gameTypeId), o->optionStr);
  return h;
}

// The check compares pointers, so changing fields inside the match already shown does not redraw
// it; a different object is needed.
void YRKLTSportsLotteryBJDCCellView::updateData(const fnd::Value& data) {
  auto match = data.objectAs<YRKLTMatchBetInfo>();
  if (!match || match == curData_) return;
  curData_ = match;
  // The order matters here: the play rows are placed from this y position and go into the
  // dataView_ that drawSportsCellTitleCell creates. The title step also restores " VS ", which a
  // play 111 row may then replace.
  curOriginY_ = 0;
  drawSportsCellTitleCell();
  if (!curData_->options) return;
  const auto& options = *curData_->options;
  for (size_t i = 0; i < options.size(); ++i) {
    const auto& o = options[i];
    const int64_t play = BJDC::playOf(o->gameTypeId);
    // Judged by position in the options, including those whose play draws no row.
    const bool last = i + 1 == options.size();
    if (SBL::styleOf(play) == SBL::Style::One) drawSportsCellStyleOne(play, o->optionStr, o->result, o->resultSp, last);
    else if (SBL::styleOf(play) == SBL::Style::Two) drawSportsCellStyleTwo(play, o->optionStr, o->result, o->resultSp, last);
  }
}

void YRKLTSportsLotteryBJDCCellView::drawSportsCellTitleCell() {
  const double w = ui::Screen::main().bounds().width();
  matchesLable_->setText(curData_->orderNumber);
  hostTeamLayer_->setText(curData_->homeTeamName);
  guestTeamLayer_->setText(curData_->awayTeamName);
  markButton_->setHidden(!curData_->isDan);
  markButton_->setSelected(curData_->isDan);
  // The previous match may have left a handicap in white on green here, so text, colour and
  // background are all put back.
  rqsLayer_->setText(" VS ");
  rqsLayer_->setTextColor(BJDC::kOrange);
  rqsLayer_->setBackgroundColor(gfx::Color::clear());
  resultLayer_->setText(SBL::scoreText(*curData_));
  const double h = commonCellHeight(fnd::Value(std::static_pointer_cast<fnd::Object>(curData_)));
  mainView_->setFrame({5, 3, w - 10, h - 3});
  // Only the height changes; the position and width set by the owner of the row are kept.
  gfx::Rect f = frame();
  f.size.height = h;
  setFrame(f);
  // Dropping the whole container removes every play row of the previous match at once. Without
  // this, rows would pile up when the view is given another match.
  if (dataView_) dataView_->removeFromSuperview();
  dataView_ = std::make_shared<ui::View>(gfx::Rect{0, 36, w - 10, h - 3 - 36});
  dataView_->setBackgroundColor(gfx::Color::clear());
  mainView_->addSubview(dataView_);
}

void YRKLTSportsLotteryBJDCCellView::drawSportsCellStyleOne(int64_t play, const std::string& optionStr,
                                                            const std::string& result, const std::string& resultSp,
                                                            bool last) {
  const double w = ui::Screen::main().bounds().width();
  auto row = std::make_shared<ui::View>(gfx::Rect{0, curOriginY_, w - 10, 30});
  row->setBackgroundColor(gfx::Color::clear());
  dataView_->addSubview(row);
  // Moves the start of the next row down by the same 30 points that rowHeight reports for this
  // style.
  curOriginY_ += 30;
  // For play 111 the handicap takes the place of " VS " in the title row, so -1 shows as "-1". At
  // zero the " VS " from the title step stays.
  if (play == 111 && curData_->rqs != 0) {
    rqsLayer_->setText(std::to_string(curData_->rqs));
    rqsLayer_->setTextColor(gfx::Color::white());
    rqsLayer_->setBackgroundColor(gfx::Color::fromRGB(116, 180, 29));
  }
  row->addSubview(BJDC::label({0, 0, 46, 30}, SBL::titleOf(play, curData_->rqs), 12, BJDC::kGrey));
  const auto parts = SBL::partsOf(optionStr);
  // For play 111, "胜,1.85,1,0;平,3.20,0,0;负,4.10,0,1;" splits into 4 parts, which matches. The
  // fourth is empty and is turned away by the field check in drawSportsCellStyleOneItem, leaving
  // three tiles.
  if (parts.size() == SBL::partsNeeded(play))
    for (size_t k = 0; k < parts.size(); ++k) drawSportsCellStyleOneItem(parts[k], k, *row);
  if (!last) row->addSubview(YRKLTUIUtil::horizonLineSeparatorWithFrame({0, 29, row->frame().width(), 1}));
  row->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({w - 73, 0, 1, 29}));
  const double x = dataView_->frame().width() - 58;
  if (result.empty()) {
    row->addSubview(BJDC::label({x, 0, 58, 30}, "- -", 17, BJDC::kGrey));
  } else {
    // Two short lines in the 30-point row: the result over its SP.
    row->addSubview(BJDC::label({x, 1, 58, 16}, result, 12, BJDC::kOrange));
    row->addSubview(BJDC::label({x, 16, 58, 12}, "SP:" + resultSp, 8, BJDC::kGrey));
  }
}

// The four fields are name, odds, chosen and won, with "1" meaning yes. The column comes from k,
// so a part that is skipped leaves a gap and the later tiles keep their places.
void YRKLTSportsLotteryBJDCCellView::drawSportsCellStyleOneItem(const std::vector<std::string>& part, size_t k, ui::View& row) {
  if (part.size() != 4) return;
  // Subclasses change the tile geometry through this virtual call. It works because it runs during
  // an update; from the base constructor the override would not be reached. With the default
  // layout, tile 2 starts at 45 + 68 x 2 = 181.
  const ItemLayout look = itemLayout();
  const double x = look.x0 + look.step * static_cast<double>(k);
  auto line = YRKLTUIUtil::verticalLineSeparatorWithFrame({x - 1, 0, 1, 29});
  if (!look.lineOver) row.addSubview(line);
  auto item = YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrame({x, 0, look.width, 29}, nullptr, BJDC::kGrey,
                                                                            gfx::Color::white());
  // strtod gives 0 for text that does not start with a number, so the tile shows "0.00" where stod
  // would throw. Odds of "1.8" show as "1.80".
  const double odds = std::strtod(part[1].c_str(), nullptr);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", odds);
  item->setText(part[0] + buf);
  if (look.fontSize) item->setTextFont(gfx::Font::systemFont(*look.fontSize));
  item->setTag(100);
  // The tiles only display the bet and do not react to taps.
  item->setEnabled(false);
  const bool chosen = part[2] == "1", won = part[3] == "1";
  item->setSelected(chosen);
  // The selected background goes with a chosen tile and the normal one with the rest, so each
  // branch styles the state its tile is in. The colour is set even when there is a picture, which
  // covers a missing one. A tile neither chosen nor won keeps the colours it was created with.
  if (chosen && won) {
    const gfx::Image bg = BJDC::sportsImage("filter_selected1@2x.png");
    if (!bg.isNull()) item->setSelectedBgImage(bg);
    item->setSelectedBgColor(BJDC::kWonChosen);
  } else if (chosen) {
    item->setSelectedBgColor(gfx::Color::fromRGB(214, 160, 96));
  } else if (won) {
    const gfx::Image bg = BJDC::sportsImage("filter_selected2@2x.png");
    if (!bg.isNull()) item->setNormalBgImage(bg);
    item->setNormalBgColor(BJDC::kWonOther);
    item->setBottomTextColor(BJDC::kOrange);
  }
  item->setNeedsLayout();
  row.addSubview(item);
  if (look.lineOver) row.addSubview(line);
}

void YRKLTSportsLotteryBJDCCellView::drawSportsCellStyleTwo(int64_t play, const std::string& optionStr,
                                                            const std::string& result, const std::string& resultSp,
                                                            bool last) {
  const double w = ui::Screen::main().bounds().width();
  // The same line count and height as in rowHeight; if one changes alone, the rows no longer fit
  // the height of the cell.
  const size_t n = SBL::partsOf(optionStr).size(), p = SBL::perLine(play);
  const double lines = static_cast<double>((n + p - 1) / p), h = 20 * lines + 30;
  auto row = std::make_shared<ui::View>(gfx::Rect{0, curOriginY_, w - 5, h});
  row->setBackgroundColor(gfx::Color::clear());
  dataView_->addSubview(row);
  curOriginY_ += h;
  row->addSubview(BJDC::label({0, 0, 45, h}, SBL::titleOf(play, curData_->rqs), 12, BJDC::kGrey));
  row->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({44, 0, 1, h}));
  if (!last) row->addSubview(YRKLTUIUtil::horizonLineSeparatorWithFrame({0, h - 1, w - 10, 1}));
  // Fills the space between the two separators: it starts at 46 and ends at 46 + w - 119 = w - 73.
  auto text = std::make_shared<ui::Label>(gfx::Rect{46, 0, w - 119, h});
  text->setBackgroundColor(gfx::Color::clear());
  text->setNumberOfLines(0);
  text->setAttributedText(SBL::styleTwoText(optionStr, p, BJDC::kGrey, BJDC::kOrange));
  row->addSubview(text);
  row->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({w - 73, 0, 1, h}));
  const double u = w - 76;
  if (result.empty()) {
    row->addSubview(BJDC::label({u + 7, 0, 58, h}, "- -", 17, BJDC::kGrey));
  } else {
    // These offsets keep the two texts 15 points apart around the middle of the row for any line
    // count. With 3 lines and h 90, the frames are 45 high at y 15 and y 30, so their centres are
    // 37.5 and 52.5, either side of 45.
    row->addSubview(BJDC::label({u + 5, 5 * lines, 58, h / 2}, result, 12, BJDC::kOrange));
    row->addSubview(BJDC::label({u + 5, h / 2 - 5 * lines, 58, h / 2}, "SP:" + resultSp, 9, BJDC::kGrey));
  }
}

// ---------------------------------------------------------------- the pools' row

YRKLTSportsLotteryZCCellView::YRKLTSportsLotteryZCCellView(const gfx::Rect& frame)
    : YRKLTSportsLotteryBaseSportsCellView(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = ui::Screen::main().bounds().width();
  // These positions repeat the column edges from columns(), so a change there has to be made here
  // too.
  for (const double x : {5.0, 35.0, 186.0, 231.0, 276.0, W - 5})
    addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({x, 0, 1, 30}, BJDC::kPoolsLine));
  layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({5, 29, W - 10, 1}, BJDC::kPoolsLine));
  const auto label = [&](const gfx::Rect& f, gfx::Color colour, gfx::TextAlignment alignment) {
    auto l = YRKLTUIUtil::plainLabel(f, 13, colour, alignment);
    addSubview(l);
    return l;
  };
  const auto c = columns();
  matchesLabel_ = label({c[0].x, 3, c[0].width, 30}, gfx::Color::black(), gfx::TextAlignment::Center);
  // Host, "VS" and guest share the second column: 60 + 30 + 60 fills its 150 points from 36 to
  // 186.
  hostTeamLabel_ = label({36, 3, 60, 30}, gfx::Color::black(), gfx::TextAlignment::Right);
  label({96, 3, 30, 30}, BJDC::kOrange, gfx::TextAlignment::Center)->setText("VS");
  guestTeamLabel_ = label({126, 3, 60, 30}, gfx::Color::black(), gfx::TextAlignment::Left);
  optionLayer_ = YRKLTUIUtil::createTextLayerWithFrame({c[2].x, 8, c[2].width, 30}, 14, gfx::Color::black());
  optionLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  layer()->addSublayer(optionLayer_);
  scoreLabel_ = label({c[3].x, 3, c[3].width, 30}, gfx::Color::black(), gfx::TextAlignment::Center);
  resultLabel_ = label({c[4].x, 3, c[4].width, 30}, BJDC::kOrange, gfx::TextAlignment::Center);
}

std::shared_ptr<YRKLTSportsLotteryZCCellView> YRKLTSportsLotteryZCCellView::generateView() {
  return std::make_shared<YRKLTSportsLotteryZCCellView>(gfx::Rect{0, 0, ui::Screen::main().bounds().width(), 30});
}

// As in the larger row, the same match object is ignored. The views are made once in the
// constructor and only their contents change here.
void YRKLTSportsLotteryZCCellView::updateData(const fnd::Value& data) {
  auto match = data.objectAs<YRKLTMatchBetInfo>();
  if (!match || match == curData_) return;
  curData_ = match;
  matchesLabel_->setText(match->orderNumber);
  hostTeamLabel_->setText(match->homeTeamName);
  guestTeamLabel_->setText(match->awayTeamName);
  // A match not yet played shows no score: the servers send 0:0 for it. A goalless match shows
  // its score once an option has won.
  const auto showScore = [&](bool played) {
    scoreLabel_->setText(played || match->homeScore > 0 || match->awayScore > 0
                             ? fnd::format("%d:%d", match->homeScore, match->awayScore)
                             : std::string("- -"));
  };
  // Runs before the options are looked at, so a match without options still gets its score text.
  showScore(false);
  if (!match->options || match->options->empty() || !match->options->front()) return;
  // Positions 0, 1, 2 are the home win "3", the draw "1" and the away win "0".
  static constexpr const char* kDigits[] = {"3", "1", "0"};
  static constexpr const char* kShown[] = {"3 ", "1 ", "0"};
  std::string text, won;
  // The offset in text of the digit that was both chosen and won; it stays empty if the winner was
  // not chosen, and then nothing is coloured.
  std::optional<size_t> lit;
  const auto parts = fnd::text::split(match->options->front()->optionStr, ";");
  // Take "胜,2.10,1,0;平,3.00,0,0;负,2.80,1,1;". The first part adds "3 ", the second adds nothing,
  // and the third sets won to "0", lit to 2 and the text to "3 0". The "0" at offset 2 turns
  // orange. The limit of 3 keeps i inside the digit tables and leaves out the empty trailing part.
  for (size_t i = 0; i < parts.size() && i < 3; ++i) {
    const auto fields = fnd::text::split(parts[i], ",");
    // The index still advances past a malformed part, so the later parts keep their own digits.
    if (fields.size() != 4) continue;
    const bool chosen = fields[2] == "1", hit = fields[3] == "1";
    if (hit) {
      won = kDigits[i];
      // Must come before the digit is appended, while the size of the text is still the digit's
      // position.
      if (chosen) lit = text.size();
    }
    if (chosen) text += kShown[i];
  }
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(14);
  plain.foregroundColor = gfx::Color::black();
  // A layer draws a styled text by its own paragraphs, not by its alignment mode.
  gfx::ParagraphStyle centred;
  centred.alignment = gfx::TextAlignment::Center;
  plain.paragraphStyle = centred;
  gfx::AttributedString shown(text, plain);
  if (lit) {
    gfx::TextAttributes marked;
    marked.foregroundColor = BJDC::kOrange;
    // The digits are ASCII: a byte offset is a UTF-16 one.
    shown.addAttributes(marked, {*lit, 1});
  }
  optionLayer_->setAttributedString(shown);
  // The second call can turn "- -" into "0:0", now that a winning option proves the match was
  // decided.
  showScore(!won.empty());
  resultLabel_->setText(won.empty() ? "- -" : won);
  // The colour is set both ways because the label may still be orange from an earlier match.
  resultLabel_->setTextColor(won.empty() ? gfx::Color::black() : BJDC::kOrange);
}

// ---------------------------------------------------------------- the factory

std::shared_ptr<YRKLTSportsLotteryBaseSportsCellView> YRKLTSportsLotteryBaseSportsCellView::generateView(
    int64_t game, const fnd::Value& data) {
  // The data is used only for the height here. The new row is still empty, and the caller has to
  // pass the match to updateData.
  const gfx::Rect frame{0, 0, ui::Screen::main().bounds().width(), commonCellHeight(data, game)};
  // The game picks the class, while each option's own gameTypeId picks how its row is drawn. Games
  // 127 and 135 therefore have a class here although styleOf gives them no style.
  switch (game) {
    case 101: case 102: case 103: case 104: return std::make_shared<YRKLTSportsLotteryZCCellView>(frame);
    case 111: case 113: case 114: case 115: return std::make_shared<YRKLTSportsLotteryBJDCCellView>(frame);
    case 112: return std::make_shared<YRKLTSportsLotteryBJDC_SXDS_CellView>(frame);
    case 121: case 122: case 123: case 127: case 128: return std::make_shared<YRKLTSportsLotteryJCZQCellView>(frame);
    case 131: case 132: case 133: case 134: case 135: return std::make_shared<YRKLTSportsLotteryJCLQCellView>(frame);
    default: return std::make_shared<YRKLTSportsLotteryBaseSportsCellView>(frame);
  }
}

// Has to list the same games as the switch in generateView. A game missing here would get its row
// class but a height of 0.
bool YRKLTSportsLotteryBaseSportsCellView::hasView(int64_t game) {
  return (game >= 101 && game <= 104) || (game >= 111 && game <= 115) || (game >= 121 && game <= 123) || game == 127 ||
         game == 128 || (game >= 131 && game <= 135);
}

double YRKLTSportsLotteryBaseSportsCellView::commonCellHeight(const fnd::Value& data, int64_t game) {
  // The pools are tested first because hasView is true for them as well, and they would otherwise
  // get the height of the larger row. The class is named in each call since static functions are
  // not virtual.
  if (game >= 101 && game <= 104) return YRKLTSportsLotteryZCCellView::commonCellHeight(data);
  if (hasView(game)) return YRKLTSportsLotteryBJDCCellView::commonCellHeight(data);
  return 0;
}

}  // namespace yrk
