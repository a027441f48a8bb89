/*
 * Builds and fills the views of a live match list: the match row with its football variant, the
 * event grid shown for a match, a news banner and a match header. Data comes in through setters
 * that turn an entity into label texts, colours and hidden flags; the event grid also keeps its
 * list, because it draws from it later. Minute and state wording is worked out by
 * YRKLTGameLiveTexts, so the views hold no clock logic. Taps go the other way, from a button's
 * action to a delegate that is locked first and skipped when it has gone. The banner and the
 * header are made in two steps, create() then build(), and need both before their setters are
 * called.
 */
#include "YRKLTGameLiveViews.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace yrk {

namespace YRKLTGameLiveViews_detail {

// Components run from 0 to 1 and the colour is opaque, unlike gfx::Color::fromRGB, which is given
// 0 to 255 in this code.
gfx::Color rgbf(double r, double g, double b) { return {r, g, b, 1}; }

gfx::TextAttributes attrs(gfx::Font font, gfx::Color colour) {
  gfx::TextAttributes a;
  a.font = font;
  a.foregroundColor = colour;
  return a;
}

// Takes no touches, because several of these labels lie over a button (the order number over the
// expand button, the banner title over its body) and a tap there is meant for the button. The
// clear background lets the view beneath show through.
std::shared_ptr<ui::Label> label(const gfx::Rect& f, double size, gfx::Color colour, gfx::TextAlignment align,
                                 bool bold = false) {
  auto l = std::make_shared<ui::Label>(f);
  l->setFont(bold ? gfx::Font::boldSystemFont(size) : gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(align);
  l->setBackgroundColor(gfx::Color::clear());
  l->setUserInteractionEnabled(false);
  return l;
}

std::shared_ptr<ui::View> line(const gfx::Rect& f, gfx::Color c) {
  auto v = std::make_shared<ui::View>(f);
  v->setBackgroundColor(c);
  v->setUserInteractionEnabled(false);
  return v;
}

// The small picture of an event code, drawn (goal, cards, penalty, own goal, second yellow).
class EventIcon : public ui::View {
 public:
  // A code with no case in drawRect, such as 0, draws nothing and leaves the background colour
  // alone; the football row uses that to get a plain coloured mark.
  EventIcon(const gfx::Rect& f, int32_t code) : ui::View(f), code_(code) {
    setBackgroundColor(gfx::Color::clear());
    setUserInteractionEnabled(false);
  }
  // Storing the code is not enough: the picture is made in drawRect, so a redraw has to be asked
  // for.
  void setCode(int32_t code) {
    code_ = code;
    setNeedsDisplay();
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    const auto card = [&](gfx::Rect r, gfx::Color c) {
      ctx.setFillColor(c);
      ctx.fillRect(r);
    };
    const gfx::Color yellow = gfx::Color::fromRGB(246, 200, 30), red = gfx::Color::fromRGB(220, 30, 30);
    switch (code_) {
      case 1:
      case 7:
      case 8: {
        // The three codes share a disc with a white centre: red for 8, dark for 1 and 7, with a
        // "P" on top for 7. The centre is inset by 0.3 of each side, so a 12-point icon gets a
        // white spot 4.8 points across.
        ctx.setFillColor(code_ == 8 ? red : gfx::Color::fromRGB(40, 40, 40));
        ctx.fillEllipseInRect(b);
        ctx.setFillColor(gfx::Color(1, 1, 1));
        ctx.fillEllipseInRect(b.insetBy(b.width() * 0.3, b.height() * 0.3));
        if (code_ == 7)
          gfx::drawText(ctx, "P", b, gfx::Font::boldSystemFont(8), gfx::Color::fromRGB(40, 40, 40), gfx::TextAlignment::Center);
        break;
      }
      case 2: card({b.x() + b.width() * 0.2, b.y(), b.width() * 0.6, b.height()}, red); break;
      case 3: card({b.x() + b.width() * 0.2, b.y(), b.width() * 0.6, b.height()}, yellow); break;
      case 9:
        // Yellow first, so that the red card overlaps it. In a 12 x 12 icon the yellow one covers
        // x 0 to 6.6 and y 0 to 10.2, the red one x 5.4 to 12 and y 1.8 to 12.
        card({b.x(), b.y(), b.width() * 0.55, b.height() * 0.85}, yellow);
        card({b.x() + b.width() * 0.45, b.y() + b.height() * 0.15, b.width() * 0.55, b.height() * 0.85}, red);
        break;
      default: break;
    }
  }
  int32_t code_;
};

// One line of the event grid, laid out for its 310-point table: home player in x 0 to 115, time in
// 115 to 195, away player in 195 to 310. The background is clear so that the lines the grid draws
// stay visible behind the row. One player label and one icon serve both sides.
struct EventRow : ui::View {
  explicit EventRow(const gfx::Rect& f) : ui::View(f) {
    setBackgroundColor(gfx::Color::clear());
    time = label({115, 0, 80, 20}, 13, gfx::Color::fromRGB(134, 134, 134), gfx::TextAlignment::Center);
    player = label({15, 0, 115, 20}, 13, gfx::Color::fromRGB(134, 134, 134), gfx::TextAlignment::Left);
    icon = std::make_shared<EventIcon>(gfx::Rect{2, 4, 12, 12}, 0);
    addSubview(time);
    addSubview(player);
    addSubview(icon);
  }
  void setEvent(const YRKLTGameLiveMatchEventEntity& e) {
    time->setText(e.time + "'");
    player->setText(e.playerName);
    // The frames are set on each call because a reused row may have shown the other side before.
    // The away places are the home places moved by 195, the start of the right column: 15 becomes
    // 210 and the icon's 2 becomes 197.
    player->setFrame({e.isHome ? 15.0 : 210.0, 0, e.isHome ? 100.0 : 100.0, 20});
    icon->setFrame({e.isHome ? 2.0 : 197.0, 4, 12, 12});
    icon->setCode(e.eventCode);
    // Kept beside the labels so that shownRows() can report the side and the code, which the texts
    // do not carry.
    isHome = e.isHome;
    code = e.eventCode;
  }
  std::shared_ptr<ui::Label> time, player;
  std::shared_ptr<EventIcon> icon;
  bool isHome = false;
  int32_t code = 0;
};

}  // namespace YRKLTGameLiveViews_detail

namespace GLV = YRKLTGameLiveViews_detail;

// ---------------------------------------------------------------- texts

std::string YRKLTGameLiveTexts::minuteText(const YRKLTGameLiveFootballEntity& m, double serverTime) {
  // Status 11 counts from startTime and status 31 from halfStartTime; any other status gives an
  // empty text. The caller supplies the current time, so the result depends on the arguments
  // alone.
  const bool first = m.matchStatusId == 11;
  if (!first && m.matchStatusId != 31) return "";
  const auto start = YRKLTGameLiveUnit::dateFromString(first ? m.startTime : m.halfStartTime);
  // A start that gives no date, or one later than serverTime, counts as zero elapsed, so the text
  // is "0" in the first period and "45" in the second rather than a negative minute.
  const double elapsed = start ? std::max(0.0, serverTime - *start) : 0;
  const int minutes = static_cast<int>(elapsed / 60);
  // The cap starts after the full minute: 45 min 59 s still gives "45", 46 min gives "45+". In the
  // second period 45 is added first, so 45 minutes after its start gives "90" and 46 give "90+".
  if (first) return minutes > 45 ? "45+" : std::to_string(minutes);
  const int second = 45 + minutes;
  return second > 90 ? "90+" : std::to_string(second);
}

std::string YRKLTGameLiveTexts::bannerMinute(const YRKLTGameLiveFootballEntity& m) {
  // Unlike minuteText, the minute is measured up to lastCreateTime and not to the server clock, so
  // the banner keeps the minute of the update however late it is shown. Plain minutes carry a
  // trailing mark and the capped texts do not: 22 min 30 s into status 31 gives "67'", and 46 min
  // gives "90+".
  const auto updated = YRKLTGameLiveUnit::dateFromString(m.lastCreateTime);
  if (m.matchStatusId == 31) {
    const auto half = YRKLTGameLiveUnit::dateFromString(m.halfStartTime);
    // Without both dates the minute falls back to the start of the period: 45 here, 0 in the
    // branch for status 11.
    const int minute = half && updated ? static_cast<int>((*updated - *half) / 60) + 45 : 45;
    return minute > 90 ? "90+" : fnd::format("%d'", minute);
  }
  if (m.matchStatusId == 11) {
    const auto start = YRKLTGameLiveUnit::dateFromString(m.startTime);
    const int minute = start && updated ? static_cast<int>((*updated - *start) / 60) : 0;
    return minute > 45 ? "45+" : fnd::format("%d'", minute);
  }
  return "";
}

std::string YRKLTGameLiveTexts::stateText(int32_t s) {
  // Statuses 11 and 31 fall to the empty default; the football row writes the running minute for
  // these two and does not ask here.
  switch (s) {
    case 0: return "未开赛";
    case 21: return "中场休息";
    case 41: return "比赛结束";
    case 95: return "中断";
    case 96: return "待定";
    case 97: return "夭折";
    case 98: return "推迟";
    case 99: return "已取消";
    default: return "";
  }
}

std::string YRKLTGameLiveTexts::profileStateText(int32_t s) {
  // The header shows no minute, so here 11 and 31 have wordings of their own. An unknown status
  // gives an empty text.
  switch (s) {
    case 0: return "未开始";
    case 11: return "上半场正在进行";
    case 21: return "上半场已经结束";
    case 31: return "下半场正在进行";
    case 41: return "比赛结束";
    case 95: return "中断";
    case 96: return "待定";
    case 97: return "夭折";
    case 98: return "推迟";
    case 99: return "已取消";
    default: return "";
  }
}

// ---------------------------------------------------------------- match rows

YRKLTGameLiveHomeCell::YRKLTGameLiveHomeCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // The row is laid out for a width of 320: a 75-point column on the left with the expand button,
  // and to its right three bands parted by lines at y 23 and 65 (teams, scores, and a bottom band
  // that the football row fills).
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  const double W = 320;
  content_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 83});
  content_->setBackgroundColor(gfx::Color(1, 1, 1));
  content_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  contentView()->addSubview(content_);
  leftExpandButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  leftExpandButton_->setFrame({0, 0, 75, 83});
  leftExpandButton_->setBackgroundColor(GLV::rgbf(0.973, 0.973, 0.973));
  std::weak_ptr<YRKLTGameLiveHomeCell> weak;
  leftExpandButton_->addTarget(
      [this](ui::Control&, const ui::Event*) { handleExpandBtn(); }, ui::ControlEvents::TouchUpInside);
  // Added before the labels of the left column, so that they are drawn over the button's
  // background and not hidden by it.
  content_->addSubview(leftExpandButton_);
  orderNumberLabel_ = GLV::label({0, 13, 75, 15}, 12, GLV::rgbf(0.294, 0.294, 0.294), gfx::TextAlignment::Center);
  startTimeLabel_ = GLV::label({0, 30, 75, 12}, 10, GLV::rgbf(0.541, 0.549, 0.545), gfx::TextAlignment::Center);
  competitionField_ = GLV::label({13, 47, 50, 17}, 12, gfx::Color(1, 1, 1), gfx::TextAlignment::Center);
  competitionField_->layer()->setCornerRadius(3);
  // The rounded corners of the competition's coloured background need the clipping as well as the
  // radius.
  competitionField_->setClipsToBounds(true);
  homeTeamLabel_ = GLV::label({105, 2, 70, 20}, 15, GLV::rgbf(0.192, 0.196, 0.204), gfx::TextAlignment::Center);
  awayTeamLabel_ = GLV::label({215, 2, 70, 20}, 15, GLV::rgbf(0.192, 0.196, 0.204), gfx::TextAlignment::Center);
  auto vs = GLV::label({180, 2, 30, 20}, 14, GLV::rgbf(0.890, 0.035, 0.039), gfx::TextAlignment::Center, true);
  vs->setText("VS");
  // Bold 26 rather than 30: the font's line of 30 points is taller than the 33-point band.
  homeScoreLabel_ = GLV::label({120, 28, 44, 33}, 26, GLV::rgbf(0.431, 0.431, 0.431), gfx::TextAlignment::Center, true);
  awayScoreLabel_ = GLV::label({225, 28, 44, 33}, 26, GLV::rgbf(0.431, 0.431, 0.431), gfx::TextAlignment::Center, true);
  auto colon = GLV::label({180, 28, 30, 33}, 26, GLV::rgbf(0.431, 0.431, 0.431), gfx::TextAlignment::Center, true);
  colon->setText(":");
  for (const auto& v : std::vector<ui::ViewPtr>{orderNumberLabel_, startTimeLabel_, competitionField_, homeTeamLabel_,
                                                 awayTeamLabel_, vs, homeScoreLabel_, awayScoreLabel_, colon})
    content_->addSubview(v);
  const gfx::Color sep = GLV::rgbf(0.886, 0.886, 0.886);
  content_->addSubview(GLV::line({75, 0, 1, 83}, sep));
  lines_[0] = GLV::line({75, 23, 245, 1}, sep);
  lines_[1] = GLV::line({75, 65, 245, 1}, sep);
  content_->addSubview(lines_[0]);
  content_->addSubview(lines_[1]);
}

void YRKLTGameLiveHomeCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The white row is as wide as the row; the right part keeps its places.
  const double w = std::max(320.0, bounds().width());
  content_->setFrame({0, 0, w, 83});
  lines_[0]->setFrame({75, 23, w - 75, 1});
  lines_[1]->setFrame({75, 65, w - 75, 1});
}

void YRKLTGameLiveHomeCell::setMatchEntity(const YRKLTGameLiveMatchEntityPtr& e) {
  // A null entity leaves the row as it was, with the texts of the match shown before.
  if (!e) return;
  homeTeamLabel_->setText(e->homeTeamName);
  awayTeamLabel_->setText(e->awayTeamName);
  orderNumberLabel_->setText(e->orderNumberName);
  competitionField_->setText(e->competitionName);
  const std::u16string start = fnd::text::toUtf16(e->startTime);
  // A start of exactly 19 UTF-16 units is taken as "YYYY-MM-DD HH:MM:SS" and cut to the 11 units
  // from index 5, "MM-DD HH:MM". Any other length is shown whole, so substr is never asked for a
  // start past the end.
  startTimeLabel_->setText(start.size() == 19 ? fnd::text::fromUtf16(start.substr(5, 11)) : e->startTime);
  competitionField_->setBackgroundColor(e->color);
  // Where showsScores() is true the scores are left alone for the derived row to fill. Otherwise
  // they are emptied, so that a reused row keeps no score from an earlier match.
  if (showsScores()) return;
  homeScoreLabel_->setText("");
  awayScoreLabel_->setText("");
}

void YRKLTGameLiveHomeCell::setShown(ui::View& view, bool shown) {
  // The two flags have opposite meanings, so "different" means the view is already as wanted:
  // hidden true with shown false returns here. That spares the redraw below when a refresh changes
  // nothing.
  if (view.isHidden() != shown) return;
  view.setHidden(!shown);
  // The part of the row it covers is drawn again: its superview's (a badge's own holder).
  if (const ui::ViewPtr area = view.superview()) area->setNeedsDisplay();
}

void YRKLTGameLiveHomeCell::handleExpandBtn() {
  auto d = delegate_.lock();
  // With no delegate the tap changes nothing, so the button cannot claim an open state that nobody
  // acted on.
  if (!d) return;
  const bool open = !leftExpandButton_->isSelected();
  // The row's own look is brought up to date first, then the selected flag that holds the open
  // state, and the delegate last, so it sees a row that already matches the value it is given. The
  // next tap reads the flag to decide the opposite.
  willExpand(open);
  leftExpandButton_->setSelected(open);
  d->gameLiveHomeCellExpand(*this, open);
}

YRKLTGameLiveHomeFootballCell::YRKLTGameLiveHomeFootballCell(const std::string& reuseIdentifier)
    : YRKLTGameLiveHomeCell(reuseIdentifier) {
  // Code 0 makes the icon draw nothing, so the mark at the foot of the expand button is its
  // background colour, which willExpand changes.
  angleView_ = std::make_shared<GLV::EventIcon>(gfx::Rect{31, 73, 10, 5}, 0);
  angleView_->setBackgroundColor(GLV::rgbf(0.7, 0.7, 0.7));
  content_->addSubview(angleView_);
  const auto badge = [&](double x, std::shared_ptr<ui::View>& view, std::shared_ptr<ui::Label>& count) {
    // Each badge in a holder of its size, which is drawn again when the badge shows or hides.
    auto holder = std::make_shared<ui::View>(gfx::Rect{x, 1, 20, 21});
    holder->setBackgroundColor(gfx::Color::clear());
    content_->addSubview(holder);
    view = std::make_shared<ui::View>(gfx::Rect{0, 0, 20, 21});
    view->setBackgroundColor(GLV::rgbf(0.894, 0.031, 0.031));
    view->layer()->setBorderWidth(1);
    view->layer()->setBorderColor(GLV::rgbf(0.722, 0, 0));
    count = GLV::label({0, 0, 20, 10}, 11, gfx::Color(1, 1, 1), gfx::TextAlignment::Center, true);
    auto word = GLV::label({0, 10, 20, 11}, 10, gfx::Color(1, 1, 1), gfx::TextAlignment::Center);
    word->setText("红牌");
    view->addSubview(count);
    view->addSubview(word);
    // The badge goes inside the holder and not straight into content_: setShown redraws the
    // superview, which is then a 20 x 21 area and not the whole row.
    holder->addSubview(view);
  };
  badge(78, homeRedCardView_, homeRedCardLabel_);
  badge(285, awayRedCardView_, awayRedCardLabel_);
  halfScoreLabel_ = GLV::label({85, 65, 90, 17}, 12, GLV::rgbf(0.294, 0.290, 0.294), gfx::TextAlignment::Left, true);
  runTimeLabel_ = GLV::label({195, 65, 110, 17}, 12, GLV::rgbf(0.553, 0.545, 0.549), gfx::TextAlignment::Right, true);
  content_->addSubview(halfScoreLabel_);
  content_->addSubview(runTimeLabel_);
}

void YRKLTGameLiveHomeFootballCell::willExpand(bool open) {
  // The arrow points up while the events are open.
  angleView_->setBackgroundColor(open ? GLV::rgbf(0.85, 0.35, 0.2) : GLV::rgbf(0.7, 0.7, 0.7));
}

void YRKLTGameLiveHomeFootballCell::setMatchEntity(const YRKLTGameLiveMatchEntityPtr& entity) {
  // The shared texts are set first, and they appear for an entity of any kind. A null one, or one
  // that is not a football entity, stops at the cast below and leaves cards, scores and time as
  // they were.
  YRKLTGameLiveHomeCell::setMatchEntity(entity);
  auto m = std::dynamic_pointer_cast<YRKLTGameLiveFootballEntity>(entity);
  if (!m) return;
  setShown(*homeRedCardView_, m->homeRed != 0);
  setShown(*awayRedCardView_, m->awayRed != 0);
  // The counts are written even when zero; the badge is then hidden, so the "0" does not show.
  homeRedCardLabel_->setText(fnd::format("%d", static_cast<int>(m->homeRed)));
  awayRedCardLabel_->setText(fnd::format("%d", static_cast<int>(m->awayRed)));
  const int32_t s = m->matchStatusId;
  // Statuses 95 and 97 keep their score, but get no half-time line further down. A status outside
  // this list shows "-" on both sides, whatever scores the entity holds.
  const bool scored = s == 11 || s == 21 || s == 31 || s == 41 || s == 95 || s == 97;
  homeScoreLabel_->setText(scored ? fnd::format("%d", static_cast<int>(m->homeScore)) : "-");
  awayScoreLabel_->setText(scored ? fnd::format("%d", static_cast<int>(m->awayScore)) : "-");
  const gfx::Color grey = GLV::rgbf(0.553, 0.545, 0.549), dark = GLV::rgbf(0.294, 0.290, 0.294);
  if (s == 11 || s == 21 || s == 31 || s == 41) {
    // During status 11 the running score is also the score of the half, so it is used directly;
    // from 21 on the separate half scores are read. A match at 2:1 that stood at 1:0 at the break
    // shows "半场  1:0" in status 31.
    const int h = s == 11 ? m->homeScore : m->homeHalfScore, a = s == 11 ? m->awayScore : m->awayHalfScore;
    gfx::TextAttributes word = GLV::attrs(gfx::Font::boldSystemFont(12), grey);
    gfx::TextAttributes rest = GLV::attrs(gfx::Font::boldSystemFont(12), dark);
    gfx::AttributedString text("半场", word);
    text.append(gfx::AttributedString(fnd::format("  %d:%d", h, a), rest));
    halfScoreLabel_->setAttributedText(text);
    setShown(*halfScoreLabel_, true);
  } else {
    // Hidden and not emptied: the old text stays in the label until a later call writes a new one
    // and shows it.
    setShown(*halfScoreLabel_, false);
  }
  gfx::TextAttributes word = GLV::attrs(gfx::Font::boldSystemFont(12), grey);
  // These are the two statuses for which minuteText gives a minute. It is worked out here, when
  // the entity is set, so the text moves on with the next call and not by itself.
  if (s == 11 || s == 31) {
    const std::string minute = YRKLTGameLiveTexts::minuteText(*m, YRKLTGameLiveUnit::sharedUnit().serverTime());
    gfx::AttributedString text("比赛进行第", word);
    text.append(gfx::AttributedString(minute, GLV::attrs(gfx::Font::boldSystemFont(12), dark)));
    text.append(gfx::AttributedString("分钟", word));
    runTimeLabel_->setAttributedText(text);
  } else {
    runTimeLabel_->setAttributedText(gfx::AttributedString(YRKLTGameLiveTexts::stateText(s), word));
  }
  setShown(*runTimeLabel_, true);
}

// ---------------------------------------------------------------- events

YRKLTGameLiveHomeEventGird::YRKLTGameLiveHomeEventGird(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color(1, 1, 1));
}

void YRKLTGameLiveHomeEventGird::setEventList(const YRKLTGameLiveEventListPtr& list) {
  // Kept because drawRect needs the count again for the table lines and the text for no events. A
  // null list counts as an empty one.
  list_ = list;
  // All rows are detached first and the first n attached again below. rows_ only grows and serves
  // as a store: going from five events to two leaves three rows in it, out of the view, ready for
  // a longer list.
  for (auto& r : rows_) r->removeFromSuperview();
  const size_t n = list_ ? list_->count() : 0;
  for (size_t i = 0; i < n; ++i) {
    if (i == rows_.size()) rows_.push_back(std::make_shared<GLV::EventRow>(gfx::Rect{0, 0, 310, 20}));
    // The static cast relies on rows_ being filled with EventRow objects alone, as the line above
    // does; another kind of view stored there would break it.
    auto row = std::static_pointer_cast<GLV::EventRow>(rows_[i]);
    // Rows start at 47, below the title (27 points) and the column heads (20 points), so the third
    // event stands at y 87. drawRect uses the same numbers for its lines, and both must change
    // together.
    row->setFrame({0, 47 + 20 * static_cast<double>(i), 310, 20});
    row->setEvent(*list_->eventAtIndex(i));
    addSubview(row);
  }
  setNeedsDisplay();
}

std::vector<YRKLTGameLiveHomeEventGird::Shown> YRKLTGameLiveHomeEventGird::shownRows() const {
  // Goes through the attached subviews and not rows_, which may still hold detached rows of a
  // longer, earlier list.
  std::vector<Shown> out;
  for (const auto& v : subviews())
    if (auto r = std::dynamic_pointer_cast<GLV::EventRow>(v)) out.push_back({r->time->text(), r->player->text(), r->isHome, r->code});
  return out;
}

YRKLTCollapseViewArrow::YRKLTCollapseViewArrow(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

// Draws nothing at once: it stores the colour and asks for a redraw, and drawRect then fills the
// triangle.
void YRKLTCollapseViewArrow::drawWithColor(gfx::Color c) {
  arrowColor_ = c;
  setNeedsDisplay();
}

void YRKLTCollapseViewArrow::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().width(), h = bounds().height();
  ctx.setFillColor(arrowColor_);
  ctx.beginPath();
  // The tip is at the middle of the right edge and the base is the whole left edge, so the arrow
  // points right at any size.
  ctx.moveTo(w, h / 2);
  ctx.lineTo(0, h);
  ctx.lineTo(0, 0);
  ctx.closePath();
  ctx.fillPath();
}

// Draws the parts that do not depend on an event: title, heads and lines. The events themselves
// are EventRow subviews placed over this drawing.
void YRKLTGameLiveHomeEventGird::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Color grey = gfx::Color::fromRGB(130, 130, 130);
  gfx::drawText(ctx, "比赛事件", {10, 7, 60, 20}, gfx::Font::systemFont(12), gfx::Color::fromRGB(50, 50, 50));
  ctx.setFillColor(gfx::Color::fromRGB(246, 177, 98));
  ctx.fillEllipseInRect({290, 7, 10, 10});
  ctx.setStrokeColor(gfx::Color::fromRGB(216, 184, 135));
  ctx.strokeEllipseInRect({290, 7, 10, 10});
  ctx.setFillColor(gfx::Color::fromRGB(245, 245, 245));
  ctx.fillRect({0, 27, 310, 20});
  gfx::drawText(ctx, "球员", {0, 28, 115, 20}, gfx::Font::systemFont(14), grey, gfx::TextAlignment::Center);
  gfx::drawText(ctx, "时间", {115, 28, 80, 20}, gfx::Font::systemFont(14), grey, gfx::TextAlignment::Center);
  gfx::drawText(ctx, "球员", {195, 28, 115, 20}, gfx::Font::systemFont(14), grey, gfx::TextAlignment::Center);
  const size_t n = list_ ? list_->count() : 0;
  if (n == 0) {
    gfx::drawText(ctx, "暂无事件", {35, 57, 235, 30}, gfx::Font::boldSystemFont(18), grey, gfx::TextAlignment::Center);
    // Returns before the lines, so an empty list shows the heads and the notice without a table.
    return;
  }
  // At least three rows are ruled, so a short list still looks like a table. One event gives lines
  // at y 67, 87 and 107, with the column lines running from 47 to 107; five events give five lines
  // and end at 147.
  const size_t m = std::max<size_t>(n, 3);
  ctx.setStrokeColor(gfx::Color::fromRGB(226, 226, 226));
  ctx.setLineWidth(0.5);
  ctx.beginPath();
  for (size_t i = 0; i < m; ++i) {
    ctx.moveTo(0, 67 + 20 * static_cast<double>(i));
    ctx.lineTo(bounds().width(), 67 + 20 * static_cast<double>(i));
  }
  // The same column edges as in EventRow: time between 115 and 195, players on either side.
  for (double x : {115.0, 195.0}) {
    ctx.moveTo(x, 47);
    ctx.lineTo(x, 47 + 20 * static_cast<double>(m));
  }
  ctx.strokePath();
}

YRKLTGameLiveHomeEventCell::YRKLTGameLiveHomeEventCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  grid_ = std::make_shared<YRKLTGameLiveHomeEventGird>(gfx::Rect{5, 2, 310, 112});
  contentView()->addSubview(grid_);
}

void YRKLTGameLiveHomeEventCell::setEventList(const YRKLTGameLiveEventListPtr& list) {
  const size_t n = list ? list->count() : 0;
  // The height follows the number of events, so the frame is set together with the list. The width
  // leaves 5 points on each side (320 gives 310) and stops at zero for a cell that has no width
  // yet.
  grid_->setFrame({5, 2, std::max(0.0, bounds().width() - 10), gridHeight(n)});
  grid_->setEventList(list);
}

// ---------------------------------------------------------------- banner

std::shared_ptr<YRKLTGameLiveHomeNewsView> YRKLTGameLiveHomeNewsView::create(const gfx::Rect& frame) {
  // build() needs an object already owned by a shared_ptr, because it takes a weak pointer to
  // itself; that is not possible inside the constructor. A view made without create() has no
  // message label, and setMessageWithTime uses that label unchecked.
  auto v = std::make_shared<YRKLTGameLiveHomeNewsView>(frame);
  v->build();
  return v;
}

YRKLTGameLiveHomeNewsView::YRKLTGameLiveHomeNewsView(const gfx::Rect& frame) : ui::View(frame) {}

void YRKLTGameLiveHomeNewsView::build() {
  setBackgroundColor(gfx::Color::clear());
  const double W = bounds().width();
  // The buttons' actions hold the view weakly. The view owns the buttons and they own their
  // actions, so a strong pointer here would form a cycle and the view would never be freed.
  std::weak_ptr<YRKLTGameLiveHomeNewsView> weak = sharedAs<YRKLTGameLiveHomeNewsView>();
  body_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  body_->setFrame({4, 0, W - 8, 33});
  body_->setBackgroundColor(gfx::Color::fromRGB(255, 246, 228));
  body_->layer()->setCornerRadius(4);
  body_->layer()->setBorderWidth(1);
  body_->layer()->setBorderColor(gfx::Color::fromRGB(236, 200, 150));
  body_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto s = weak.lock())
      if (auto d = s->delegate_.lock()) d->openNews();
  }, ui::ControlEvents::TouchUpInside);
  // The body is added first and the close button last, so the small button lies over the large one
  // and a tap on it closes the banner instead of opening the news.
  addSubview(body_);
  auto horn = std::make_shared<GLV::EventIcon>(gfx::Rect{10, 10, 13, 13}, 1);
  addSubview(horn);
  auto title = GLV::label({32, 0, 60, 33}, 13, gfx::Color::fromRGB(200, 45, 15), gfx::TextAlignment::Left);
  title->setText("最新赛况:");
  addSubview(title);
  // Starts after the title and ends where the close button begins: for W = 320 it runs from 95 for
  // 185 points to 280, which is W - 40. The minimum of 100 keeps the width positive in a narrow
  // frame.
  messageLabel_ = GLV::label({95, 0, std::max(100.0, W - 135), 33}, 14, gfx::Color::fromRGB(40, 40, 40), gfx::TextAlignment::Left);
  addSubview(messageLabel_);
  closeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeButton_->setFrame({W - 40, 6, 20, 20});
  closeButton_->setTitle("×");
  closeButton_->setTitleColor(gfx::Color::fromRGB(150, 120, 90));
  closeButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto s = weak.lock())
      if (auto d = s->delegate_.lock()) d->closeNews();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(closeButton_);
}

void YRKLTGameLiveHomeNewsView::setMessageWithTime(const std::string& minute, const std::string& homeTeam,
                                                   const std::string& awayTeam, int homeScore, int awayScore, bool isHome,
                                                   bool isAway) {
  // Builds one line from separately styled runs, such as "67'  home  2 : 1  away". isHome and
  // isAway pick the scores drawn in the highlight colour and are independent: both, one or neither
  // may be set. The minute is shown exactly as given.
  const gfx::Color base = gfx::Color::fromRGB(40, 40, 40), team = gfx::Color::fromRGB(85, 60, 30),
                   changed = gfx::Color::fromRGB(230, 45, 15);
  const auto run = [](const std::string& t, gfx::Font f, gfx::Color c) {
    return gfx::AttributedString(t, GLV::attrs(f, c));
  };
  gfx::AttributedString text = run(minute, gfx::Font::boldSystemFont(15), base);
  text.append(run("  ", gfx::Font::systemFont(14), base));
  text.append(run(homeTeam, gfx::Font::systemFont(14), team));
  text.append(run("  ", gfx::Font::systemFont(14), base));
  text.append(run(fnd::format("%d", homeScore), gfx::Font::boldSystemFont(14), isHome ? changed : base));
  text.append(run(" : ", gfx::Font::systemFont(14), base));
  text.append(run(fnd::format("%d", awayScore), gfx::Font::boldSystemFont(14), isAway ? changed : base));
  text.append(run("  ", gfx::Font::systemFont(14), base));
  text.append(run(awayTeam, gfx::Font::systemFont(14), team));
  messageLabel_->setAttributedText(text);
}

// ---------------------------------------------------------------- header

std::shared_ptr<YRKLTGameLiveProfileView> YRKLTGameLiveProfileView::create(const gfx::Rect& frame, int32_t competitionType) {
  // As with the banner, build() runs after the object has its shared owner. upData writes to the
  // labels made there, so it must not be called earlier.
  auto v = std::make_shared<YRKLTGameLiveProfileView>(frame, competitionType);
  v->build();
  return v;
}

YRKLTGameLiveProfileView::YRKLTGameLiveProfileView(const gfx::Rect& frame, int32_t competitionType)
    : ui::View(frame), competitionType_(competitionType) {}

void YRKLTGameLiveProfileView::build() {
  // Only horizontal places and widths scale with the frame; heights and fonts are fixed. At a
  // width of 320, s is 1 and the columns start at 20, 100 and 225.
  const double s = bounds().width() / 320, H = 100;
  const gfx::Color grey = gfx::Color::fromRGB(141, 143, 143), dark = gfx::Color::fromRGB(50, 50, 50);
  const auto column = [&](double x, std::shared_ptr<ui::View>& logo, std::shared_ptr<ui::Label>& name,
                          std::shared_ptr<ui::Label>& rank) {
    auto col = std::make_shared<ui::View>(gfx::Rect{x, 10, 80 * s, H - 20});
    col->setBackgroundColor(gfx::Color::clear());
    // The column begins at y 10, so 8 - 10 puts the logo at y 8 of the header, 2 points above its
    // column. The radius of 21.5, half of 43, makes it round.
    logo = std::make_shared<ui::View>(gfx::Rect{(80 * s - 43) / 2, 8 - 10, 43, 43});
    logo->setBackgroundColor(gfx::Color::fromRGB(226, 226, 226));
    logo->layer()->setCornerRadius(21.5);
    name = GLV::label({0, 34, 80 * s, 20}, 15, gfx::Color(0, 0, 0), gfx::TextAlignment::Center);
    rank = GLV::label({0, 54, 80 * s, 20}, 12, grey, gfx::TextAlignment::Center);
    col->addSubview(logo);
    col->addSubview(name);
    col->addSubview(rank);
    addSubview(col);
  };
  column(20 * s, homeImageView_, leftLabel1_, leftLabel2_);
  auto mid = std::make_shared<ui::View>(gfx::Rect{100 * s, 10, 120 * s, H - 20});
  mid->setBackgroundColor(gfx::Color::clear());
  addSubview(mid);
  timeLabel_ = GLV::label({0, 0, 120 * s, 15}, 12, dark, gfx::TextAlignment::Center);
  stateLabel_ = GLV::label({0, 15, 120 * s, 15}, 12, dark, gfx::TextAlignment::Center);
  mid->addSubview(timeLabel_);
  mid->addSubview(stateLabel_);
  // The type decides what stands under the time and state: score labels for 1, the bet button for
  // 0, nothing for other values. The members that are not made stay null, and upData and
  // fastBetClick test them for that reason.
  if (competitionType_ == 1) {
    scoreLabel_ = GLV::label({0, 30, 120 * s, 35}, 30, gfx::Color(0, 0, 0), gfx::TextAlignment::Center, true);
    halfFieldLabel_ = GLV::label({0, 65, 120 * s, 15}, 12, grey, gfx::TextAlignment::Center);
    mid->addSubview(scoreLabel_);
    mid->addSubview(halfFieldLabel_);
  } else if (competitionType_ == 0) {
    fastBetBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    fastBetBtn_->setFrame({10, 45 - 10, 120 * s - 20, 35});
    fastBetBtn_->setTitle("快速投注");
    fastBetBtn_->setTitleColor(gfx::Color(1, 1, 1));
    fastBetBtn_->setBackgroundColor(gfx::Color::fromRGB(226, 62, 28));
    fastBetBtn_->layer()->setCornerRadius(4);
    std::weak_ptr<YRKLTGameLiveProfileView> weak = sharedAs<YRKLTGameLiveProfileView>();
    fastBetBtn_->addTarget([weak](ui::Control&, const ui::Event*) { if (auto v = weak.lock()) v->fastBetClick(); },
                           ui::ControlEvents::TouchUpInside);
    mid->addSubview(fastBetBtn_);
  }
  column(220 * s + 5, awayImageView_, rightLabel1_, rightLabel2_);
}

void YRKLTGameLiveProfileView::upData(const YRKLTSportsMatchInfo& m) {
  leftLabel1_->setText(m.homeTeamName);
  rightLabel1_->setText(m.awayTeamName);
  // An empty rank is shown as "--", so the line keeps its form.
  leftLabel2_->setText(fnd::format("排名：%@", m.homeRank.empty() ? std::string("--") : m.homeRank));
  rightLabel2_->setText(fnd::format("排名：%@", m.awayRank.empty() ? std::string("--") : m.awayRank));
  timeLabel_->setText(m.startTime);
  stateLabel_->setText(YRKLTGameLiveTexts::profileStateText(m.matchStatusId));
  // Without score labels the header is finished here; names, ranks, time and state have been set
  // for every type.
  if (!scoreLabel_) return;
  const int s = m.matchStatusId;
  // For these four statuses there is no score to show, so dashes replace it and the half-time line
  // is hidden. Any other status, an unknown one included, shows the numbers: 2:1 after 1:0 gives
  // "2  :  1" and "半场：1: 0".
  if (s != 0 && s != 96 && s != 98 && s != 99) {
    scoreLabel_->setText(fnd::format("%d  :  %d", static_cast<int>(m.homeScore), static_cast<int>(m.awayScore)));
    halfFieldLabel_->setText(fnd::format("半场：%d: %d", static_cast<int>(m.homeHalfScore), static_cast<int>(m.awayHalfScore)));
    // Needed when the same header earlier showed a match without a score, which hid the label.
    halfFieldLabel_->setHidden(false);
  } else {
    scoreLabel_->setText("-  :   -");
    halfFieldLabel_->setText("半场：- : -");
    halfFieldLabel_->setHidden(true);
  }
}

void YRKLTGameLiveProfileView::fastBetClick() {
  if (!fastBetBtn_) return;
  // Switches between 0 and 1; any value other than 1 becomes 1. The title is changed before the
  // delegate is told, and the delegate receives the new state: 0 goes with "确定" and 1 with "快速投注".
  isBtnState_ = isBtnState_ == 1 ? 0 : 1;
  fastBetBtn_->setTitle(isBtnState_ == 0 ? "确定" : "快速投注");
  if (auto d = delegate_.lock()) d->GameLiveProfileViewClick(*this, isBtnState_);
}

}  // namespace yrk
