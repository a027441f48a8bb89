/*
 * Draws the pools pages' match row with its three option controls, the issue drop-down, the
 * analysis row and the confirmation row, and passes taps on to their owner. Data enters through
 * the binding methods, which copy texts and states from a model into labels and buttons, so a
 * later change in the model shows after the next binding. In the other direction, an option or
 * banker tap asks a weakly held delegate, changes the control and then reports, while the
 * drop-down calls a stored function. Horizontal positions in the rows are mostly written for a
 * 320-point width and multiplied by the screen's scale; heights are fixed.
 */
#include "YRKLTZcLotteryViews.h"

#include <cstdio>

#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTZcLotteryViews_detail {

constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);
constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);

gfx::Color grey(int n) { return gfx::Color::fromRGB(n, n, n); }
// Factor from the 320-point layout to the real screen: a width of 400 gives 1.25, so a column at
// 65 starts at 81.25.
double scale() { return ui::Screen::main().bounds().width() / 320.0; }
double screenWidth() { return ui::Screen::main().bounds().width(); }

gfx::Image arrow(bool up) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      up ? "grayArrowUp.png" : "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage"));
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  return YRKLTUIUtil::plainLabel(frame, size, colour, alignment);
}

}  // namespace YRKLTZcLotteryViews_detail

namespace ZCV = YRKLTZcLotteryViews_detail;

// ---------------------------------------------------------------- option

YRKLTZcLotteryCathecticItemView::YRKLTZcLotteryCathecticItemView(const gfx::Rect& frame, int32_t appendType)
    : ui::Control(frame), appendType_(appendType) {
  const double w = frame.width(), h = frame.height();
  cathecticImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
  cathecticImageView_->setImage(
      YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected2@2x.png"));
  // The picture and both labels let touches through, so that the control itself receives the tap.
  // The picture is added first and therefore lies beneath the texts.
  cathecticImageView_->setUserInteractionEnabled(false);
  cathecticImageView_->setHidden(true);
  addSubview(cathecticImageView_);
  titleLabel_ = ZCV::label({0, 3, w, h / 2}, 13, title_c_[0]);
  titleLabel_->setUserInteractionEnabled(false);
  // With the row's height of 54 the title box spans 3 to 30 and the odds box 25 to 52. The boxes
  // overlap by 5 points, which pulls the two lines of text together.
  oddsLabel_ = ZCV::label({0, h / 2 - 2, w, h / 2}, 14, ZCV::grey(140));
  oddsLabel_->setFont(gfx::Font::font("HelveticaNeue", 14));
  oddsLabel_->setUserInteractionEnabled(false);
  addSubview(titleLabel_);
  addSubview(oddsLabel_);
  reload();
}

// Stores the texts first and selects last, because setSelected repaints from the stored values; no
// separate reload is needed. Odds are shown with two decimals, so 2.5 becomes "2.50".
void YRKLTZcLotteryCathecticItemView::setCathecticItem(const YRKLTZcLotteryCathecticItem& item, bool selected) {
  title_ = item.title();
  append_ = item.append();
  char odds[32];
  std::snprintf(odds, sizeof odds, "%.2f", item.odds());
  odds_ = odds;
  setSelected(selected);
}

void YRKLTZcLotteryCathecticItemView::setTitle(const std::string& title, const std::string& odds,
                                               const std::string& append, bool selected) {
  title_ = title;
  odds_ = odds;
  append_ = append;
  // Calls the base class directly, since the override would repaint here and the reload below
  // would do it a second time.
  if (selected != isSelected()) ui::Control::setSelected(selected);
  reload();
}

// Index 0 of a pair is the normal colour and index 1 the selected one. Another state changes
// nothing and skips the repaint.
void YRKLTZcLotteryCathecticItemView::setColor(Pair& pair, gfx::Color c, ui::ControlState state) {
  if (state == ui::ControlState::Normal) pair[0] = c;
  else if (state == ui::ControlState::Selected) pair[1] = c;
  else return;
  reload();
}

// Overridden so that a change of selection repaints the colours and the picture at once.
void YRKLTZcLotteryCathecticItemView::setSelected(bool on) {
  ui::Control::setSelected(on);
  reload();
}

// Plain form of what reload() draws, so the two must keep the same rule: type 0 leaves the append
// text out, 1 puts it before the title, and other values put it after. Title "A" with append "+1"
// reads "+1A" for type 1 and "A+1" for type 2.
std::string YRKLTZcLotteryCathecticItemView::titleText() const {
  if (append_.empty() || appendType_ == 0) return title_;
  return appendType_ == 1 ? append_ + title_ : title_ + append_;
}

// Rebuilds everything visible from the stored texts and the selection, so the setters need not
// know what the others changed. The title is attributed text because the append part has its own
// smaller font and its own colour.
void YRKLTZcLotteryCathecticItemView::reload() {
  const size_t on = isSelected() ? 1 : 0;
  gfx::TextAttributes big, small;
  big.font = gfx::Font::font("HelveticaNeue", 13);
  big.foregroundColor = title_c_[on];
  small.font = gfx::Font::font("HelveticaNeue", 12);
  small.foregroundColor = append_c_[on];
  gfx::AttributedString text;
  if (append_.empty() || appendType_ == 0) {
    text = gfx::AttributedString(title_, big);
  } else if (appendType_ == 1) {
    text = gfx::AttributedString(append_, small);
    text.append(gfx::AttributedString(title_, big));
  } else {
    text = gfx::AttributedString(title_, big);
    text.append(gfx::AttributedString(append_, small));
  }
  titleLabel_->setAttributedText(text);
  oddsLabel_->setText(odds_);
  oddsLabel_->setTextColor(odds_c_[on]);
  // The chosen picture: a red tile filling the option's box.
  cathecticImageView_->setHidden(on == 0);
  setBackgroundColor(background_c_[on]);
}

// ---------------------------------------------------------------- match row

YRKLTZcLotteryCathecticCell::YRKLTZcLotteryCathecticCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double s = ZCV::scale(), W = ZCV::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = std::make_shared<ui::ImageView>(gfx::Rect{0, 1, W, 54});
  content->setBackgroundColor(gfx::Color::white());
  // Image views ignore touches by default in UIKit, and a parent that ignores them blocks its
  // children too; without this the expand button and the options could not be tapped.
  content->setUserInteractionEnabled(true);
  contentView()->addSubview(content);

  expandButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 65 * s, 54});
  expandButton_->setBackgroundColor(ZCV::grey(248));
  orderLabel_ = ZCV::label({0, 1, 64 * s, 15}, 12, ZCV::grey(75));
  deadLineLabel_ = ZCV::label({0, 14, 64 * s, 15}, 11, ZCV::grey(140));
  competitionLabel_ = ZCV::label({10 * s, 30, 45 * s, 16}, 11, gfx::Color::white());
  competitionLabel_->layer()->setCornerRadius(3);
  competitionLabel_->layer()->setMasksToBounds(true);
  angleView_ = std::make_shared<ui::ImageView>(gfx::Rect{27 * s, 47, 10 * s, 5});
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{orderLabel_, deadLineLabel_, competitionLabel_, angleView_}) {
    // The labels and the arrow cover the button, so they must let touches through to it.
    v->setUserInteractionEnabled(false);
    expandButton_->addSubview(v);
  }
  content->addSubview(expandButton_);
  setArrow(false);

  // Columns in 320-point units: 65 + 87 = 152, 152 + 80 = 232, and 232 + 87 = 319. The left option
  // puts its append text before the title, the middle one shows none, and the right one puts it
  // after. The extra point at the left of each box leaves room for the divider drawn below.
  struct Slot {
    double x, w;
    int32_t appendType;
  } slots[] = {{65, 87, 1}, {152, 80, 0}, {232, 87, 2}};
  for (size_t tag = 0; tag < 3; ++tag) {
    auto v = std::make_shared<YRKLTZcLotteryCathecticItemView>(
        gfx::Rect{slots[tag].x * s + 1, 0, slots[tag].w * s - 1, 54}, slots[tag].appendType);
    // The tag equals the index in options_ and the tag by which setMatch asks the model for chosen
    // options, so the order of the slots must not change on its own.
    v->setTag(static_cast<int64_t>(tag));
    if (tag == 1) v->setTitleNColor(gfx::Color::fromRGB(242, 26, 0));
    content->addSubview(v);
    options_.push_back(v);
  }
  for (double x : {65.0, 152.0, 232.0}) content->addSubview(YRKLTUIUtil::createView({x * s, 0, 1, 54}, ZCV::grey(226)));

  // The controls belong to the row, so their actions may call it back.
  expandButton_->addTarget(
      [this](ui::Control&, const ui::Event*) { onExpandTap(); }, ui::ControlEvents::TouchUpInside);
  for (size_t tag = 0; tag < 3; ++tag)
    options_[tag]->addTarget([this, tag](ui::Control&, const ui::Event*) { onOptionTap(tag); }, ui::ControlEvents::TouchUpInside);
}

// Leaves the arrow alone; a caller that wants it to follow must also call setArrow.
void YRKLTZcLotteryCathecticCell::setExpand(bool on) {
  expand_ = on;
  expandButton_->setSelected(on);
}

void YRKLTZcLotteryCathecticCell::setArrow(bool up) { angleView_->setImage(ZCV::arrow(up)); }

// Fills the row from the match without calling the delegate. Options the match lacks are blanked
// and lose their item, because a reused row may still hold those of an earlier match.
void YRKLTZcLotteryCathecticCell::setMatch(const YRKLTZcLotteryMatchModel& match, bool expanded) {
  for (size_t tag = 0; tag < 3; ++tag) {
    if (tag < match.options().size()) {
      options_[tag]->setCathecticItem(*match.itemAtIndex(tag), match.containsViewTag(static_cast<uint32_t>(tag)));
      options_[tag]->setItem(match.itemAtIndex(tag));
    } else {
      options_[tag]->setTitle("", "", "", false);
      options_[tag]->setItem(nullptr);
    }
  }
  const std::string& start = match.entity().deadLine;
  // A 19-character time has the form "yyyy-MM-dd HH:mm:ss", where the 5 characters from index 11
  // are "HH:mm". A text of another length is shown whole, which also keeps substr from starting
  // past the end of a short one.
  deadLineLabel_->setText((start.size() == 19 ? start.substr(11, 5) : start) + "开始");
  orderLabel_->setText(match.entity().orderNumber);
  competitionLabel_->setText(match.entity().competitionName);
  competitionLabel_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr(match.entity().color));
  setExpand(expanded);
  setArrow(expanded);
}

// The state flips before the delegate is called, so the delegate finds the new value in the
// button's selection. The arrow is drawn afterwards from expand_, so it also follows a delegate
// that sets the state back through setExpand.
void YRKLTZcLotteryCathecticCell::onExpandTap() {
  setExpand(!expand_);
  if (auto d = delegate_.lock()) d->onExpand(*this, *expandButton_);
  setArrow(expand_);
}

// Asks, toggles, then reports: a refusal leaves the option as it was, and onCathectic sees the new
// selection. Without a delegate the tap has no effect.
void YRKLTZcLotteryCathecticCell::onOptionTap(size_t tag) {
  auto d = delegate_.lock();
  if (!d || tag >= options_.size()) return;
  auto view = options_[tag];
  if (!d->shouldCathectic(*this, *view)) return;
  view->toggle();
  d->onCathectic(*this, *view);
}

// ---------------------------------------------------------------- issue drop-down

YRKLTZcLotteryDropDown::YRKLTZcLotteryDropDown(const gfx::Rect& senderFrame, double rowHeight)
    : ui::View(gfx::Rect{senderFrame.x(), senderFrame.maxY(), senderFrame.width(), 0}),
      sender_(senderFrame),
      height_(rowHeight) {
  // The view starts hidden with no height, its top at the sender's lower edge: a sender at y 20
  // with height 30 puts it at 50. The sender's frame must therefore be in the coordinates of the
  // view that will hold the drop-down.
  layer()->setCornerRadius(5);
  layer()->setShadowOffset({0.5, 0.5});
  layer()->setShadowRadius(3);
  layer()->setShadowOpacity(0.2f);
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, senderFrame.width(), 0}, ui::TableViewStyle::Plain);
  table_->layer()->setCornerRadius(2);
  table_->layer()->setBorderWidth(0.5);
  table_->layer()->setBorderColor(gfx::Color::fromRGB(128, 128, 128));
  table_->setBackgroundColor(gfx::Color::white());
  table_->setSeparatorColor(ZCV::grey(228));
  table_->setBounces(false);
  table_->setSeparatorInset({});
  addSubview(table_);
  setHidden(true);
}

// The table is connected here and not in the constructor, because a shared pointer to this object
// does not exist until construction has finished. The object must be owned by a shared_ptr, and
// this call has to come before the list is shown.
void YRKLTZcLotteryDropDown::setTitles(std::vector<std::string> titles, size_t selected) {
  list_ = std::move(titles);
  selected_ = selected;
  table_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTZcLotteryDropDown>()));
  table_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTZcLotteryDropDown>()));
  table_->reloadData();
}

void YRKLTZcLotteryDropDown::showDropDownSelectedAtIndex(size_t row) {
  selected_ = row;
  // The list opens to its full length, so 5 titles at a row height of 30 give 150 points.
  const double h = static_cast<double>(list_.size()) * height_;
  setHidden(false);
  // Needed even when the titles are unchanged, since the highlighted row may have moved.
  table_->reloadData();
  ui::View::animate(0.15, [&] {
    setFrame({sender_.x(), sender_.maxY(), sender_.width(), h});
    table_->setFrame({0, 0, sender_.width(), h});
  });
  // Siblings added later would otherwise cover the open list.
  if (superview()) superview()->bringSubviewToFront(this);
  open_ = true;
}

void YRKLTZcLotteryDropDown::hideDropDown() {
  // Cleared before the animation starts, so that its completion can tell a finished closing from a
  // list that was reopened in between.
  open_ = false;
  // The completion may run after the drop-down is gone; a weak pointer lets it notice that without
  // keeping the view alive.
  std::weak_ptr<YRKLTZcLotteryDropDown> weak = std::dynamic_pointer_cast<YRKLTZcLotteryDropDown>(weak_from_this().lock());
  ui::View::animate(
      0.1,
      [&] {
        setFrame({sender_.x(), sender_.maxY(), sender_.width(), 0});
        table_->setFrame({0, 0, sender_.width(), 0});
      },
      [weak](bool) {
        // Unless it was opened again meanwhile.
        if (auto self = weak.lock(); self && !self->open_) self->setHidden(true);
      });
}

// Sets the colours for chosen and unchosen rows alike, because a reused cell keeps those of its
// previous row. A row past the end of the list gets an empty text.
ui::TableViewCellPtr YRKLTZcLotteryDropDown::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier("DropDownCell");
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "DropDownCell");
  const size_t row = static_cast<size_t>(path.row);
  const bool chosen = row == selected_;
  cell->textLabel()->setText(row < list_.size() ? list_[row] : "");
  cell->textLabel()->setFont(gfx::Font::systemFont(12));
  cell->textLabel()->setTextAlignment(gfx::TextAlignment::Center);
  cell->textLabel()->setTextColor(chosen ? gfx::Color::white() : gfx::Color::black());
  cell->setBackgroundColor(chosen ? ZCV::kRed : gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return cell;
}

void YRKLTZcLotteryDropDown::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  // Closing comes before the callback, so a callback that opens the list again wins over the
  // pending hide. The highlight is not moved here; it changes with the next setTitles or
  // showDropDownSelectedAtIndex.
  hideDropDown();
  if (chosen_) chosen_(static_cast<size_t>(path.row));
}

// ---------------------------------------------------------------- analysis row

YRKLTZcLotteryAnalysisCell::YRKLTZcLotteryAnalysisCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double s = ZCV::scale(), W = ZCV::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto card = std::make_shared<ui::View>(gfx::Rect{5, 5, W - 10, 78});
  card->setBackgroundColor(gfx::Color::white());
  // The card takes no touches, so a tap anywhere on it counts as a tap on the row.
  card->setUserInteractionEnabled(false);
  contentView()->addSubview(card);
  const char* titles[] = {"投注比例", "历史交锋", "最新概率"};
  // Three lines of 17 points fill 51, and the strip of 27 below completes the card's 78. The
  // figures are stored line by line, at index line * 3 + column, which setAnalysis relies on.
  for (size_t line = 0; line < 3; ++line) {
    const double y = 17.0 * static_cast<double>(line);
    auto t = ZCV::label({0, y, 85 * s, 17}, 12, ZCV::grey(130));
    t->setText(titles[line]);
    card->addSubview(t);
    for (size_t c = 0; c < 3; ++c) {
      auto f = ZCV::label({(85 + 75 * static_cast<double>(c)) * s, y, 75 * s, 17}, 12, ZCV::grey(130));
      f->setText("-");
      card->addSubview(f);
      figures_.push_back(f);
    }
  }
  for (double y : {17.0, 34.0, 51.0}) card->addSubview(YRKLTUIUtil::createView({0, y, 310 * s, 1}, ZCV::grey(226)));
  for (double x : {85.0, 160.0, 235.0, 310.0}) card->addSubview(YRKLTUIUtil::createView({x * s, 0, 1, 51}, ZCV::grey(226)));
  indicator_ = std::make_shared<ui::ActivityIndicator>();
  indicator_->setFrame({150, 30, 20, 20});
  indicator_->setColor(gfx::Color::black());
  card->addSubview(indicator_);
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, 51, W - 10, 27});
  strip->setBackgroundColor(ZCV::grey(245));
  auto more = ZCV::label({0, 0, W - 10, 27}, 14, ZCV::grey(81));
  more->setFont(gfx::Font::boldSystemFont(14));
  more->setText("详细赛事分析 >>");
  strip->addSubview(more);
  card->addSubview(strip);
}

void YRKLTZcLotteryAnalysisCell::setAnalysis(const YRKLTZcLotteryAnalysisPtr& analysis) {
  analysis_ = analysis;
  for (size_t i = 0; i < 9; ++i) figures_[i]->setText(analysis ? analysis->figure(i / 3, i % 3) : "-");
  if (analysis && analysis->netWorkStatus() == YRKLTZcLotteryAnalysisEntity::kLoading) indicator_->startAnimating();
  else indicator_->stopAnimating();
}

// ---------------------------------------------------------------- confirmation row

std::string YRKLTZcLotteryTransferCell::optionsText(const YRKLTZcLotteryMatchModel& match) {
  // Joins the codes of the chosen options in tag order, with a space before each code but the
  // first. Tags 0 and 2 give two codes and one space; no choice gives an empty text.
  std::string out;
  for (uint32_t tag = 0; tag < 3; ++tag) {
    if (!match.containsViewTag(tag)) continue;
    if (!out.empty()) out += " ";
    out += YRKLTZcLotteryMatchModel::codeOfTag(tag);
  }
  return out;
}

YRKLTZcLotteryTransferCell::YRKLTZcLotteryTransferCell(int32_t lotteryType, const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double s = ZCV::scale(), W = ZCV::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const gfx::Color text = ZCV::grey(75);
  std::shared_ptr<ui::Label> vs;
  // Type 102 gets a narrower layout with room for the banker button. For other types markButton_
  // stays null, which is why later code tests it before use.
  if (lotteryType == 102) {
    orderLabel_ = ZCV::label({0, 0, 50 * s, 28}, 14, text);
    markButton_ = std::make_shared<ui::Button>(gfx::Rect{60 * s, 4, 20 * s, 20});
    markButton_->setTitle("胆");
    markButton_->setTitleColor(ZCV::grey(95));
    markButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
    markButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
    markButton_->layer()->setBorderWidth(1);
    markButton_->layer()->setBorderColor(ZCV::kLine);
    markButton_->addTarget([this](ui::Control&, const ui::Event*) { onMark(); }, ui::ControlEvents::TouchUpInside);
    homeLabel_ = ZCV::label({90 * s, 0, 60 * s, 28}, 14, text, gfx::TextAlignment::Right);
    vs = ZCV::label({150 * s, 0, 30 * s, 28}, 14, text);
    awayLabel_ = ZCV::label({180 * s, 0, 60 * s, 28}, 14, text, gfx::TextAlignment::Left);
    cathecticLabel_ = ZCV::label({240 * s, 0, 70 * s, 28}, 14, text);
  } else {
    orderLabel_ = ZCV::label({0, 0, 60 * s, 28}, 13, text);
    homeLabel_ = ZCV::label({60 * s, 0, 73 * s, 28}, 14, text, gfx::TextAlignment::Right);
    vs = ZCV::label({133 * s, 0, 30 * s, 28}, 14, text);
    awayLabel_ = ZCV::label({163 * s, 0, 73 * s, 28}, 14, text, gfx::TextAlignment::Left);
    cathecticLabel_ = ZCV::label({235 * s, 0, 75 * s, 28}, 14, text);
  }
  vs->setText("VS");
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{orderLabel_, homeLabel_, vs, awayLabel_, cathecticLabel_})
    contentView()->addSubview(v);
  if (markButton_) contentView()->addSubview(markButton_);
  contentView()->addSubview(YRKLTUIUtil::createView({8 * s, 27, W - 16 * s, 1}, ZCV::kLine));
}

// A null match leaves the old texts standing, but clears match_, so the banker button no longer
// acts on the earlier match.
void YRKLTZcLotteryTransferCell::setMatchModel(const YRKLTZcLotteryMatchModelPtr& match) {
  match_ = match;
  if (!match) return;
  // The trip through a number drops leading zeros: "07" is shown as "7". A text that does not
  // start with a number becomes "0".
  orderLabel_->setText(std::to_string(std::strtoll(match->entity().orderNumber.c_str(), nullptr, 10)));
  homeLabel_->setText(match->entity().homeName);
  awayLabel_->setText(match->entity().awayName);
  cathecticLabel_->setText(optionsText(*match));
  if (markButton_) {
    // A match without a chosen option cannot be a banker, so its button is hidden.
    markButton_->setHidden(match->cathectic().empty());
    markButton_->setSelected(match->isMark());
    paintMark();
  }
}

// Expects markButton_ to exist; both callers check it. The title colour follows the selected state
// by itself, but the background has to be set by hand after each change of selection.
void YRKLTZcLotteryTransferCell::paintMark() {
  markButton_->setBackgroundColor(markButton_->isSelected() ? ZCV::kRed : gfx::Color::fromRGB(240, 240, 240));
}

// The delegate is asked while the button and the model still hold the old mark, so it can tell
// marking from unmarking. Only after its consent does the button flip and the model take over the
// new state, which didSelectedMark can then read from the match.
void YRKLTZcLotteryTransferCell::onMark() {
  auto d = delegate_.lock();
  if (!d || !match_ || !markButton_ || !d->shouldSelectedMark(*this)) return;
  markButton_->setSelected(!markButton_->isSelected());
  paintMark();
  match_->setMark(markButton_->isSelected());
  d->didSelectedMark(*this);
}

}  // namespace yrk
