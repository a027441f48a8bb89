/*
 * Builds and pays for a chase, the same notes bought over a run of consecutive issues at multiples
 * worked out to meet a profit target. The settings fill beiShuArray_, the calculator turns them
 * into the rows of allDataArray_, and the table, the summary and the pay order are drawn from
 * those rows. The editor overlay hands new settings back through its delegate, after which the
 * multiples are reset and the plan is worked out again. A home reply supplies the issue on sale
 * and starts a countdown whose state is shared with a timer thread under a lock. Label changes
 * from the timer are sent through the main queue.
 */
#include "YRKTLTIntelligentchaseVC.h"

#include <algorithm>
#include <cmath>

#include "CommonFormatFunc.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "ThreadTimer.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTOutsideTapRule.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTQuick3Note.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKTLTIntelligentchaseVC_detail {

// Tags 5555, 221 and 222 mark the page's alerts; alertButtonClicked acts on kEmptyPlanTag alone.
// The half-second tick is paired with isHalf in tick(), which takes one second off on every second
// tick, so changing one without the other alters the speed of the countdown.
constexpr gfx::Color kRed = gfx::Color::fromRGB(228, 8, 8);
constexpr gfx::Color kDark = gfx::Color::fromRGB(50, 50, 50);
constexpr gfx::Color kLine = gfx::Color::fromRGB(224, 187, 137);
constexpr gfx::Color kDisabledField = gfx::Color::fromRGB(225, 225, 225);
constexpr double kRowHeight = 46;
constexpr double kCountdownTick = 0.5;
constexpr int kDayIssues = 73;
constexpr int kMultipleLimit = 1000;
constexpr int kCostLimit = 2000000;
constexpr int kEmptyPlanTag = 5555;
constexpr int kMultipleAlertTag = 221;
constexpr int kCostAlertTag = 222;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, colour, gfx::Font::systemFont(size));
  l->setTextAlignment(alignment);
  return l;
}

// The action takes no arguments, so a caller must capture what it needs. Callers here capture weak
// pointers, because the button lives inside the view or page it calls and a strong capture would
// keep the two alive through each other. A back of nullopt leaves the look without a back colour.
std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, int tag, gfx::Color colour,
                                   std::optional<gfx::Color> back, std::function<void()> action, double size = 14) {
  YRKLTUIUtil::ButtonLook look;
  look.title = title;
  look.font = gfx::Font::systemFont(size);
  look.titleColor = colour;
  look.backColor = back;
  look.tag = tag;
  return YRKLTUIUtil::createButton(frame, [action](ui::Control&, const ui::Event*) { action(); }, look);
}

// A preset or issue-count button drawn as chosen or not.
void markChosen(ui::Button& b, bool chosen) {
  b.setSelected(chosen);
  b.setBackgroundColor(chosen ? kRed : gfx::Color::white());
  b.setTitleColor(chosen ? gfx::Color::white() : kRed);
}

// The text after replacing `range` (UTF-16 units, clamped) of `text` with `replacement`.
std::string edited(const std::string& text, gfx::TextRange range, const std::string& replacement) {
  // Offsets are UTF-16 units because the text field reports its ranges that way. With "12", range
  // {1, 1} and "5" the result is "15"; a location past the end is pulled back to it, so {5, 1} on
  // "12" simply appends.
  const size_t units = fnd::text::utf16Length(text);
  const size_t from = std::min(range.location, units);
  // from is already at most units, so this subtraction of unsigned values can't wrap around.
  const size_t count = std::min(range.length, units - from);
  return fnd::text::utf16Substring(text, 0, from) + replacement + fnd::text::utf16Substring(text, from + count, units);
}

// The object must already be owned by a shared_ptr, so this can't be used in a constructor; that
// is why the cells and the editor build their contents in a separate call. The cast is unchecked,
// so T has to be the object's real type or a base of it.
template <class T>
std::shared_ptr<T> sharedOf(fnd::Object& o) {
  return std::static_pointer_cast<T>(o.shared_from_this());
}

}  // namespace YRKTLTIntelligentchaseVC_detail

namespace ICV = YRKTLTIntelligentchaseVC_detail;

// ---- plan row ----

const std::vector<std::string>& YRKTLTIntelligentchaseCell::headings() {
  static const std::vector<std::string> h = {"序号", "期号", "倍数", "累计投入", "中奖盈利", "盈利率"};
  return h;
}

// Serves both as the fixed heading above the table and as a plan row: a heading cell gets its
// texts here, while a row starts blank and is filled through setLabel. Labels are stored in column
// order, which makes a column number the index into labels_.
YRKTLTIntelligentchaseCell::YRKTLTIntelligentchaseCell(const std::string& reuseIdentifier, double width, bool heading)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setFrame({0, 0, width, ICV::kRowHeight});
  // kWidths is laid out for a table 301 wide and stretched to the real width; at 602 the scale is
  // 2 and every column doubles.
  const double scale = width / 301.0;
  double x = 0;
  for (int i = 0; i < 6; ++i) {
    const double w = kWidths[i] * scale;
    auto l = ICV::label({x, 0, w, ICV::kRowHeight}, heading ? headings()[static_cast<size_t>(i)] : "", heading ? 14 : 12,
                        gfx::Color::black(), gfx::TextAlignment::Center);
    // Zero lines means no limit, so a heading too long for a narrow column wraps.
    if (heading) l->setNumberOfLines(0);
    contentView()->addSubview(l);
    labels_.push_back(l);
    x += w;
    contentView()->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({x, 0, 1, ICV::kRowHeight}, ICV::kLine));
    // The separator is drawn one point wide, but the space it takes is scaled like the columns, so
    // that the columns keep their proportions across the row.
    x += 1 * scale;
  }
  contentView()->addSubview(YRKLTUIUtil::horizonLineSeparatorWithFrame({0, ICV::kRowHeight - 1, width, 1}, ICV::kLine));
}

void YRKTLTIntelligentchaseCell::setLabel(const std::string& text, int column) {
  // A column outside the row is ignored here, and labelText answers it with an empty string.
  if (column >= 0 && column < static_cast<int>(labels_.size())) labels_[static_cast<size_t>(column)]->setText(text);
}

std::string YRKTLTIntelligentchaseCell::labelText(int column) const {
  if (column < 0 || column >= static_cast<int>(labels_.size())) return "";
  return labels_[static_cast<size_t>(column)]->text();
}

namespace YRKTLTIntelligentchaseRows {

// Turns a row's position in the plan, counted from 1, into the issue number of the day. For the
// name "25122907", row 1 is issue 7 and row 67 is issue 73, the day's last; row 68 gives 74 and
// wraps to issue 1 of the next day.
int issueNumber(const std::string& gameName, int32_t issueID) {
  // The day's issue number is the name's last two digits; the chase counts on from it and runs
  // into the next day after the day's last issue.
  const int64_t g = fnd::text::longLongValue(gameName);
  // The minus one is there because row 1 is the issue named by gameName itself, not the one after
  // it.
  const int64_t d = g % 100 + issueID - 1;
  if (d <= ICV::kDayIssues) return static_cast<int>(d % 100);
  // The remainder is 0 for the last issue of a later day: 146 % 73 is 0 but must read 73, hence
  // the separate case.
  return static_cast<int>(d % ICV::kDayIssues == 0 ? ICV::kDayIssues : d % ICV::kDayIssues);
}

// Returns the six texts in the order of headings(). The yield is a range when the smallest and the
// largest win differ, as in "20~50", and a single number when they agree.
std::vector<std::string> columns(const YRKLTIntelligentChaseResult& row, const std::string& gameName) {
  // The yields decide the form of both the yield and the rate column, so the two switch between
  // one value and a range together.
  const bool even = row.totalYield == row.maxTotalYield;
  return {fnd::format("%d", row.issueID),
          fnd::format("%02d", issueNumber(gameName, row.issueID)),
          fnd::format("%d", row.beishu),
          fnd::format("%ld", static_cast<long>(row.totalCost)),
          even ? fnd::format("%ld", static_cast<long>(row.totalYield))
               : fnd::format("%ld~%ld", static_cast<long>(row.totalYield), static_cast<long>(row.maxTotalYield)),
          even ? fnd::format("%.0f%%", static_cast<double>(row.maxTotalYieldRate))
               : fnd::format("%.0f%%~%.0f%%", static_cast<double>(row.totalYieldRate),
                             static_cast<double>(row.maxTotalYieldRate))};
}

}  // namespace YRKTLTIntelligentchaseRows

// ---- editor cell ----

YRKLTICChangeCell::YRKLTICChangeCell(const std::string& reuseIdentifier, double width)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), width_(width) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setFrame({0, 0, width, 44});
}

// Builds the stepper form of the cell: title, minus, field, plus and unit. Call it once the cell
// is held by a shared_ptr and before any of the text setters, which do nothing while their label
// or field is still null. This form has no middle label.
void YRKLTICChangeCell::getAddOrMinusView() {
  std::weak_ptr<YRKLTICChangeCell> weak = ICV::sharedOf<YRKLTICChangeCell>(*this);
  titleLabel_ = ICV::label({10, 7, 80, 30}, "", 15, ICV::kDark);
  auto minus = ICV::button({95, 7, 30, 30}, "－", kMinusTag, ICV::kDark, gfx::Color::fromRGB(240, 240, 240), [weak] {
    if (auto c = weak.lock()) c->onBtnClick(kMinusTag);
  });
  field_ = std::make_shared<ui::TextField>(gfx::Rect{127, 7, 80, 30});
  auto plus = ICV::button({209, 7, 30, 30}, "＋", kPlusTag, ICV::kDark, gfx::Color::fromRGB(240, 240, 240), [weak] {
    if (auto c = weak.lock()) c->onBtnClick(kPlusTag);
  });
  footLabel_ = ICV::label({245, 7, 40, 30}, "", 15, ICV::kDark);
  buttons_ = {minus, plus};
  addParts({titleLabel_, minus, field_, plus, footLabel_});
}

// field_ has to be set before this is called, as the field is configured here for both forms of
// the cell. The cell becomes the field's delegate and passes its events on to the editor.
void YRKLTICChangeCell::addParts(const std::vector<std::shared_ptr<ui::View>>& parts) {
  for (const auto& v : parts) contentView()->addSubview(v);
  field_->setKeyboardType(ui::KeyboardType::NumberPad);
  field_->setTextAlignment(gfx::TextAlignment::Center);
  field_->setFont(gfx::Font::systemFont(15));
  field_->setBorderStyle(ui::TextBorderStyle::Line);
  field_->setBackgroundColor(gfx::Color::white());
  field_->setDelegate(ICV::sharedOf<YRKLTICChangeCell>(*this));
}

// Builds the choice form: a round mark that selects this target, two descriptions and a field. It
// is 40 high rather than 44, matching the heights the editor's table gives to rows 4 and 5.
void YRKLTICChangeCell::getExpectView() {
  std::weak_ptr<YRKLTICChangeCell> weak = ICV::sharedOf<YRKLTICChangeCell>(*this);
  setFrame({0, 0, width_, 40});
  titleLabel_ = ICV::label({10, 5, 80, 30}, "", 15, ICV::kDark);
  auto choice = ICV::button({88, 5, 26, 30}, "◉", kChoiceTag, ICV::kRed, std::nullopt, [weak] {
    if (auto c = weak.lock()) c->onBtnClick(kChoiceTag);
  }, 18);
  midLabel_ = ICV::label({114, 5, 100, 30}, "", 13, ICV::kDark);
  field_ = std::make_shared<ui::TextField>(gfx::Rect{214, 5, 50, 30});
  footLabel_ = ICV::label({268, 5, 30, 30}, "", 15, ICV::kDark);
  buttons_ = {choice};
  addParts({titleLabel_, choice, midLabel_, field_, footLabel_});
}

void YRKLTICChangeCell::setTitleLabelStr(const std::string& text) {
  if (titleLabel_) titleLabel_->setText(text);
}
void YRKLTICChangeCell::setMidLabelStr(const std::string& text) {
  if (midLabel_) midLabel_->setText(text);
}
void YRKLTICChangeCell::setFootLabelStr(const std::string& text) {
  if (footLabel_) footLabel_->setText(text);
}
void YRKLTICChangeCell::setTextFieldStr(const std::string& text) {
  if (field_) field_->setText(text);
}
std::string YRKLTICChangeCell::getTextFieldStr() const { return field_ ? field_->text() : std::string(); }

// Returns null when the form in use has no such button; changCellItemInfo relies on this for
// steppers.
std::shared_ptr<ui::Button> YRKLTICChangeCell::buttonWithTag(int tag) const {
  for (const auto& b : buttons_)
    if (b->tag() == tag) return b;
  return nullptr;
}

// Shows the cell as the target in use or not: the field is locked and greyed when inactive, and
// the mark changes between filled and hollow. It touches this cell alone, so the editor has to
// switch the other choice cell itself.
void YRKLTICChangeCell::changCellItemInfo(bool active) {
  active_ = active;
  if (field_) {
    field_->setEnabled(active);
    field_->setBackgroundColor(active ? gfx::Color::white() : ICV::kDisabledField);
  }
  if (auto choice = buttonWithTag(kChoiceTag)) {
    choice->setTitle(active ? "◉" : "○");
    choice->setTitleColor(active ? ICV::kRed : gfx::Color::fromRGB(150, 150, 150));
  }
}

// A press on the mark is handed to the delegate without changing the cell, since choosing one
// target also means releasing the other. Minus and plus are handled here and rewrite the field's
// text.
void YRKLTICChangeCell::onBtnClick(int tag) {
  if (tag == kChoiceTag) {
    if (auto d = delegate_.lock()) d->YRKTLTICChangeCellClick(*this);
    return;
  }
  const int64_t v = fnd::text::longLongValue(getTextFieldStr());
  // Minus stops at 1: "5" becomes "4", while "1" and anything lower become "1".
  if (tag == kMinusTag) setTextFieldStr(v > 1 ? std::to_string(v - 1) : "1");
  // Capping before adding keeps the result within INT32_MAX, which an int can still hold when the
  // editor reads the field back.
  if (tag == kPlusTag) setTextFieldStr(std::to_string(std::min<int64_t>(v, INT32_MAX - 1) + 1));
}

bool YRKLTICChangeCell::textFieldShouldBeginEditing(ui::TextField&) {
  if (auto d = delegate_.lock()) d->textFieldBeginRespond(*this);
  return true;
}

bool YRKLTICChangeCell::textFieldShouldReturn(ui::TextField&) {
  if (auto d = delegate_.lock()) d->textFieldReturn(*this);
  return true;
}

// The delegate decides whether the field applies the edit; without a delegate every edit is
// accepted.
bool YRKLTICChangeCell::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange range,
                                                                                const std::string& replacement) {
  auto d = delegate_.lock();
  return !d || d->textFieldICChangeCellShouldChangeCharactersInRangeReplacementString(*this, range, replacement);
}

// ---- editor ----

class YRKTLTIntelligentchasePopView::Source : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // Holds a plain pointer because the editor owns this source through source_; a shared pointer
  // back would keep both alive for good.
  explicit Source(YRKTLTIntelligentchasePopView* editor) : editor_(editor) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 6; }
  // Maps table rows to contents: rows 0, 2, 4 and 5 are the four setting cells, and rows 1 and 3
  // are the preset buttons under the two steppers. The setting cells are the same objects on every
  // reload, so typed text is kept. settingCell and rowOf repeat this mapping and must change with
  // it.
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    switch (ip.row) {
      case 0: return editor_->cells_[0];
      case 2: return editor_->cells_[1];
      case 4: return editor_->cells_[2];
      case 5: return editor_->cells_[3];
      default: {
        auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Presets");
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
        cell->contentView()->addSubview(editor_->presetRows_[ip.row == 1 ? 0 : 1]);
        return cell;
      }
    }
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    // The heights add up to 268, which fits the table's 300, so it can be shown with scrolling
    // turned off.
    static const double heights[] = {44, 50, 44, 50, 40, 40};
    return ip.row >= 0 && ip.row < 6 ? heights[ip.row] : 44;
  }

 private:
  YRKTLTIntelligentchasePopView* editor_;
};

YRKTLTIntelligentchasePopView::YRKTLTIntelligentchasePopView(const gfx::Rect& frame) : ui::View(frame) {}

YRKTLTIntelligentchasePopView::~YRKTLTIntelligentchasePopView() {
  // The cells are shared and may be held elsewhere for longer than the editor, so they are cut
  // loose from it here.
  for (auto& c : cells_) c->setICCDelegate(nullptr);
}

// Construction takes two steps because build() needs shared_from_this, which works only after
// make_shared has returned. The settings are stored before build(), which copies them into the
// fields.
std::shared_ptr<YRKTLTIntelligentchasePopView> YRKTLTIntelligentchasePopView::make(const gfx::Rect& frame,
                                                                                   int32_t issuTotal,
                                                                                   int32_t lowGainMoney,
                                                                                   float lowGainRate, int32_t beishu,
                                                                                   int32_t selectGain) {
  auto v = std::make_shared<YRKTLTIntelligentchasePopView>(frame);
  v->qishu_ = issuTotal;
  v->gainMoney_ = lowGainMoney;
  v->lowGainRate_ = lowGainRate;
  v->beishu_ = beishu;
  v->selectedGain_ = selectGain;
  v->build();
  return v;
}

// Lays out a veil over the whole frame and a panel 310 wide in the middle, with the table of
// settings and the two closing buttons. The order matters: the cells and preset rows must exist
// before reloadData asks the source for them.
void YRKTLTIntelligentchasePopView::build() {
  const double w = bounds().width();
  std::weak_ptr<YRKTLTIntelligentchasePopView> weak = ICV::sharedOf<YRKTLTIntelligentchasePopView>(*this);
  auto veil = std::make_shared<ui::View>(bounds());
  veil->setBackgroundColor(gfx::Color::fromRGB(80, 80, 80));
  veil->setAlpha(0.8);
  addSubview(veil);
  popView_ = std::make_shared<ui::View>(gfx::Rect{(w - 310) / 2, 54, 310, 380});
  popView_->setBackgroundColor(gfx::Color::white());
  addSubview(popView_);
  auto title = ICV::label({0, 0, 310, 40}, "修改追号方案", 17, gfx::Color::white(), gfx::TextAlignment::Center);
  title->setBackgroundColor(ICV::kRed);
  popView_->addSubview(title);

  auto delegate = std::static_pointer_cast<ICChangeDelegate>(ICV::sharedOf<YRKTLTIntelligentchasePopView>(*this));
  auto stepper = [&](const char* head, const char* unit, int32_t value) {
    auto c = std::make_shared<YRKLTICChangeCell>("ICChange", 300);
    c->getAddOrMinusView();
    c->setTitleLabelStr(head);
    c->setFootLabelStr(unit);
    c->setTextFieldStr(fnd::format("%d", value));
    c->setICCDelegate(delegate);
    return c;
  };
  auto choice = [&](const char* head, const char* mid, const char* unit, const std::string& value) {
    auto c = std::make_shared<YRKLTICChangeCell>("ICExpect", 300);
    c->getExpectView();
    c->setTitleLabelStr(head);
    c->setMidLabelStr(mid);
    c->setFootLabelStr(unit);
    c->setTextFieldStr(value);
    c->setICCDelegate(delegate);
    return c;
  };
  // The index in cells_ is fixed: 0 issue count, 1 starting multiple, 2 lowest rate, 3 lowest
  // profit. onBtnClick reads the fields back by these indexes. The rate is kept as a fraction and
  // edited as a whole percentage, so 0.3 is shown as "30".
  cells_ = {stepper("连续追号：", "期", qishu_), stepper("起始倍数：", "倍", beishu_),
            choice("预期盈利：", "全程最低盈利率", "%", fnd::format("%0.f", static_cast<double>(lowGainRate_) * 100.0)),
            choice("", "全程最低盈利", "元", fnd::format("%d", gainMoney_))};
  // selectedGain_ is 0 for the rate target and non-zero for the money target, so exactly one of
  // the two choice cells starts active.
  cells_[2]->changCellItemInfo(selectedGain_ == 0);
  cells_[3]->changCellItemInfo(selectedGain_ != 0);

  auto presetRow = [&](std::initializer_list<std::pair<int, const char*>> items) {
    auto row = std::make_shared<ui::View>(gfx::Rect{0, 0, 300, 50});
    double x = 95;
    for (const auto& [value, text] : items) {
      const int v = value;
      // The value doubles as the button's tag. The two groups, 12, 24, 48 and 5, 10, 20, share no
      // number, which lets presets_ hold both and presetButton find a button by value alone.
      auto b = ICV::button({x, 10, 56, 30}, text, v, ICV::kRed, gfx::Color::white(), [weak, v] {
        if (auto e = weak.lock()) e->presetClick(v);
      });
      b->layer()->setBorderWidth(1);
      b->layer()->setBorderColor(ICV::kRed);
      row->addSubview(b);
      presets_.push_back(b);
      // Steps of 64 for buttons 56 wide leave gaps of 8; the three start at 95, 159 and 223 and
      // end at 279, inside the row's 300.
      x += 64;
    }
    return row;
  };
  presetRows_ = {presetRow({{12, "12期"}, {24, "24期"}, {48, "48期"}}), presetRow({{5, "5倍"}, {10, "10倍"}, {20, "20倍"}})};

  source_ = std::make_shared<Source>(this);
  table_ = std::make_shared<ui::TableView>(gfx::Rect{5, 40, 300, 300});
  table_->setDataSource(source_);
  table_->setTableDelegate(source_);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setScrollEnabled(false);
  popView_->addSubview(table_);
  popView_->addSubview(ICV::button({10, 342, 135, 32}, "取消", kCancelTag, ICV::kDark, gfx::Color::fromRGB(230, 230, 230), [weak] {
    if (auto e = weak.lock()) e->onBtnClick(kCancelTag);
  }));
  popView_->addSubview(ICV::button({165, 342, 135, 32}, "生成方案", kDoneTag, gfx::Color::white(), ICV::kRed, [weak] {
    if (auto e = weak.lock()) e->onBtnClick(kDoneTag);
  }));
  tap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto e = weak.lock()) e->closeKeyboard();
  });
  // The tap stays off until a field is being edited, as closing the keyboard is all it does.
  // textFieldBeginRespond turns it on and closeKeyboard turns it off again.
  tap_->setEnabled(false);
  // Anywhere outside the fields and buttons, on the veil or on the panel.
  tapRule_ = std::make_shared<YRKLTOutsideTapRule>();
  tap_->setDelegate(tapRule_);
  ui::addGestureRecognizer(*this, tap_);
  table_->reloadData();
}

// Takes a table row, not an index into cells_; the preset rows 1 and 3 and any other number give
// null.
std::shared_ptr<YRKLTICChangeCell> YRKTLTIntelligentchasePopView::settingCell(int row) const {
  switch (row) {
    case 0: return cells_[0];
    case 2: return cells_[1];
    case 4: return cells_[2];
    case 5: return cells_[3];
    default: return nullptr;
  }
}

std::shared_ptr<ui::Button> YRKTLTIntelligentchasePopView::presetButton(int value) const {
  for (const auto& b : presets_)
    if (b->tag() == value) return b;
  return nullptr;
}

// Finds the table row of a cell by its address, so callbacks can tell which setting they come
// from; a cell of another editor gives -1.
int YRKTLTIntelligentchasePopView::rowOf(const YRKLTICChangeCell& cell) const {
  static const int rows[] = {0, 2, 4, 5};
  for (size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].get() == &cell) return rows[i];
  return -1;
}

// Marks the pressed preset within its own group and writes its value to the stepper above. A press
// on 24 marks 24, unmarks 12 and 48 and puts "24" in row 0, leaving the multiple's presets alone.
// Any value other than 12, 24 or 48 goes to the starting multiple in row 2.
void YRKTLTIntelligentchasePopView::presetClick(int value) {
  const bool issues = value == 12 || value == 24 || value == 48;
  for (int v : issues ? std::vector<int>{12, 24, 48} : std::vector<int>{5, 10, 20})
    if (auto b = presetButton(v)) ICV::markChosen(*b, v == value);
  settingCell(issues ? 0 : 2)->setTextFieldStr(std::to_string(value));
}

// Done and cancel share the closing steps. Done first copies the fields into the members, because
// the delegate reads the new plan through the editor's getters; cancel skips that and leaves the
// page's plan as it was.
void YRKTLTIntelligentchasePopView::onBtnClick(int tag) {
  if (tag == kDoneTag) {
    qishu_ = fnd::text::intValue(cells_[0]->getTextFieldStr());
    beishu_ = fnd::text::intValue(cells_[1]->getTextFieldStr());
    // Undoes the percentage shown in the field: "30" becomes 0.3.
    lowGainRate_ = static_cast<float>(fnd::text::intValue(cells_[2]->getTextFieldStr())) / 100.0f;
    gainMoney_ = fnd::text::intValue(cells_[3]->getTextFieldStr());
    // The delegate recalculates the plan and may show alerts while this call is running; the extra
    // reference keeps the editor alive until it returns.
    auto keep = ICV::sharedOf<YRKTLTIntelligentchasePopView>(*this);
    if (auto d = delegate_.lock()) d->YRKTLTICChangePopView(*this);
  }
  if (tag != kDoneTag && tag != kCancelTag) return;
  closeKeyboard();
  // With the delegate dropped, a further press on a closing button can't hand the plan over again.
  delegate_.reset();
  removeFromSuperview();
}

// Ends editing from any of its callers: the done key, a tap outside, the return key, a change of
// target or the closing of the editor. It also works with no keyboard open, as it just puts the
// panel back at 54 and turns the tap off.
void YRKTLTIntelligentchasePopView::closeKeyboard() {
  for (auto& c : cells_)
    if (c->textFieldIC()->isFirstResponder()) c->textFieldIC()->resignFirstResponder();
  auto f = popView_->frame();
  popView_->setFrame({f.x(), 54, f.width(), f.height()});
  // The button is taken off the view but kept in the member, so the next edit can put it back
  // without building it again.
  if (doneKeyboardButton_) doneKeyboardButton_->removeFromSuperview();
  tap_->setEnabled(false);
}

// Works as a pair of radio buttons: the pressed target becomes active and the other inactive.
// Pressing the one already chosen leaves it chosen, so there is a target at all times.
void YRKTLTIntelligentchasePopView::YRKTLTICChangeCellClick(YRKLTICChangeCell& cell) {
  const int row = rowOf(cell);
  if (row != 4 && row != 5) return;
  cell.changCellItemInfo(true);
  settingCell(row == 4 ? 5 : 4)->changCellItemInfo(false);
  selectedGain_ = row == 4 ? 0 : 1;
  // The field being edited may be the one just locked, so editing ends with the switch.
  closeKeyboard();
}

// Runs each time a field is about to be edited, also when moving straight from one field to
// another, so each step gives the same result when repeated.
void YRKTLTIntelligentchasePopView::textFieldBeginRespond(YRKLTICChangeCell&) {
  tap_->setEnabled(true);
  if (!doneKeyboardButton_) {
    std::weak_ptr<YRKTLTIntelligentchasePopView> weak = ICV::sharedOf<YRKTLTIntelligentchasePopView>(*this);
    doneKeyboardButton_ = ICV::button({0, bounds().height() - 53, 106, 53}, "完成", 0, ICV::kDark,
                                      gfx::Color::fromRGB(210, 213, 219), [weak] {
                                        if (auto e = weak.lock()) e->closeKeyboard();
                                      });
  }
  addSubview(doneKeyboardButton_);
  auto f = popView_->frame();
  // Moves the panel up by 100, from 54 to -46, to leave room for the keyboard. The position is
  // absolute, so a second field does not push it higher.
  popView_->setFrame({f.x(), -46, f.width(), f.height()});
}

void YRKTLTIntelligentchasePopView::textFieldReturn(YRKLTICChangeCell&) { closeKeyboard(); }

// Keeps the issue count within 1 to 100 and the starting multiple within 1 to 1000 while typing,
// by looking at what the text would become. The two target fields accept every edit. Typing "0"
// after "12" in the issue count would give 120, so the field is set to "100" instead.
bool YRKTLTIntelligentchasePopView::textFieldICChangeCellShouldChangeCharactersInRangeReplacementString(
    YRKLTICChangeCell& cell, gfx::TextRange range, const std::string& replacement) {
  const int row = rowOf(cell);
  if (row != 0 && row != 2) return true;
  const int64_t v = fnd::text::longLongValue(ICV::edited(cell.getTextFieldStr(), range, replacement));
  const int64_t top = row == 0 ? 100 : 1000;
  if (v == 0) {
    cell.setTextFieldStr("1");
    // The field's text has just been set, so false stops the typed characters from being applied
    // on top of it. The same holds for the upper limit below.
    return false;
  }
  if (v >= top) {
    cell.setTextFieldStr(std::to_string(top));
    return false;
  }
  return true;
}

// ---- page ----

class YRKTLTIntelligentchaseVC::Source : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // The page owns this source through source_, hence the plain pointer back.
  explicit Source(YRKTLTIntelligentchaseVC* page) : page_(page) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    // An empty plan still reports one row, drawn blank. updateTableViewData scrolls to row 0 after
    // every reload and needs that row to exist.
    return std::max<int64_t>(1, static_cast<int64_t>(page_->allDataArray_.size()));
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    auto cell = std::dynamic_pointer_cast<YRKTLTIntelligentchaseCell>(table.dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) cell = std::make_shared<YRKTLTIntelligentchaseCell>("Cell", table.bounds().width());
    const auto& rows = page_->allDataArray_;
    const size_t at = static_cast<size_t>(ip.row);
    // Six empty strings stand for the blank row. All six labels are written for every cell, so a
    // reused cell shows nothing from its former row.
    const auto texts = at < rows.size() ? YRKTLTIntelligentchaseRows::columns(rows[at], page_->gameName_)
                                        : std::vector<std::string>(6);
    for (int i = 0; i < 6; ++i) cell->setLabel(texts[static_cast<size_t>(i)], i);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return ICV::kRowHeight; }

 private:
  YRKTLTIntelligentchaseVC* page_;
};

YRKTLTIntelligentchaseVC::~YRKTLTIntelligentchaseVC() {
  // The timer runs on a thread of its own and does not stop by itself when the page goes away, so
  // it has to be ended here.
  if (countdownThreadTimer_) ThreadTimer::endThreadTimer(*countdownThreadTimer_);
}

// Replaces only settings that are zero or negative, so positive values already set are kept. The
// defaults are 10 issues, a rate of 0.3, a profit of 30, a multiple of 1 and the rate as target.
void YRKTLTIntelligentchaseVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  source_ = std::make_shared<Source>(this);
  // The countdown needs a way back to the page for its ticks; tick() takes it as a weak pointer
  // before going to the main queue.
  countdown_->page = shared_from_this();
  setTitle("智能追号");
  if (issueTotal_ <= 0) issueTotal_ = 10;
  if (lowGainRate_ <= 0) lowGainRate_ = 0.3f;
  if (lowGainMoney_ <= 0) lowGainMoney_ = 30;
  if (beishu_ <= 0) beishu_ = 1;
  if (selectMoneyOrRate_ <= 0) selectMoneyOrRate_ = 0;
  serviceType_ = 206;
  allDataArray_.clear();
  // Must follow the defaults above, since the array's length and contents come from issueTotal_
  // and beishu_.
  if (beiShuArray_.empty()) resetBeiShuArray();
}

// Fills one entry per issue, each the starting multiple as text: 3 issues at 5 give "5", "5", "5".
// The lower clamp matters because a negative count cast to size_t would ask for a huge array.
void YRKTLTIntelligentchaseVC::resetBeiShuArray() {
  beiShuArray_.assign(static_cast<size_t>(std::clamp(issueTotal_, 0, 100000)), std::to_string(beishu_));
}

// Takes over the order to be filled in at payment along with the game and the bet. It does not
// calculate anything; the plan is worked out when updateTableViewData runs.
void YRKTLTIntelligentchaseVC::getRequestData(const std::shared_ptr<YRKLTRequestOrderData>& order, int32_t lotteryID,
                                              const std::string& gameId, const std::string& gameName,
                                              int32_t totalNots, int32_t, int32_t gainMinMoney) {
  requestData_ = order;
  lotterTypeId_ = lotteryID;
  gameId_ = gameId;
  gameName_ = gameName;
  // Stores twice the number of notes, the cost of one multiple at 2 per note: 5 notes become 10.
  // onBtnClick halves it again to get the quantity. Doubling in 64 bits and then clamping avoids
  // signed overflow.
  totalNots_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{totalNots} * 2, INT32_MIN, INT32_MAX));
  gainMoneyMinTotal_ = gainMoneyMaxTotal_ = gainMinMoney;
}

// Zero means "leave this setting as it is". A new issue count also resets the multiples, which
// hold one entry per issue. The plan itself is not recalculated here.
void YRKTLTIntelligentchaseVC::setIssueTotalLowGainRateLowGainMoney(int32_t issues, float rate, int32_t money) {
  if (issues != 0) {
    issueTotal_ = issues;
    resetBeiShuArray();
  }
  if (rate != 0) lowGainRate_ = rate;
  if (money != 0) lowGainMoney_ = money;
}

// Creates the page's views and finishes by calculating the plan and asking for the home data.
// Those two calls come last because they write to the labels and the table made above. The choices
// live in members, so the page can be built again after its view was dropped.
void YRKTLTIntelligentchaseVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(255, 230, 200));
  const double w = root.bounds().width(), h = root.bounds().height();
  std::weak_ptr<YRKTLTIntelligentchaseVC> weak = ICV::sharedOf<YRKTLTIntelligentchaseVC>(*this);
  // Wraps a page action so that it holds the page weakly and does nothing once the page is gone.
  auto act = [weak](auto f) {
    return [weak, f] {
      if (auto p = weak.lock()) f(*p);
    };
  };
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        if (auto p = weak.lock()) p->backClick();
      },
      "返回"));
  YRKLTUIUtil::ButtonLook intro;
  intro.bgImage = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName("DigitalBet_introducedN.png",
                                                                                 YRKLTUIUtil::digitalBettingImageFolder());
  auto introButton = YRKLTUIUtil::createButton(
      {0, 0, 30, 30},
      [weak](ui::Control&, const ui::Event*) {
        if (auto p = weak.lock()) p->jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kChaseIntroduction);
      },
      intro);
  introButton->setIdentifier("lottery-chase-introduction");
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(introButton));

  deadLine_ = ICV::label({10, 6, w - 20, 20}, "距--期截止：", 14, ICV::kDark);
  root.addSubview(deadLine_);
  timers_.clear();
  for (int i = 0; i < 3; ++i) {
    // Gives 12, 24 and 48; the number is also the button's tag, by which timersAction and
    // timersButton recognise it.
    const int issues = 12 << i;
    auto b = ICV::button({10 + i * 62.0, 32, 54, 26}, fnd::format("%d期", issues), issues, ICV::kRed, gfx::Color::white(),
                         act([issues](YRKTLTIntelligentchaseVC& p) { p.timersAction(issues); }));
    b->layer()->setBorderWidth(1);
    b->layer()->setBorderColor(ICV::kRed);
    // selectedTimers_ outlives the buttons, so a rebuilt view shows the same choice.
    ICV::markChosen(*b, issues == selectedTimers_);
    timers_.push_back(b);
    root.addSubview(b);
  }
  // A plain label without an action: stopping after a win is not a choice here, and onBtnClick
  // sets isWinedStop to "true" for every order.
  auto stop = ICV::label({w - 130, 32, 120, 26}, "☑ 中奖后停止追号", 13, ICV::kDark, gfx::TextAlignment::Right);
  root.addSubview(stop);
  summary_ = ICV::label({10, 62, w - 20, 20}, "", 13, ICV::kRed);
  root.addSubview(summary_);

  auto header = std::make_shared<YRKTLTIntelligentchaseCell>("Header", w, true);
  header->setFrame({0, 86, w, ICV::kRowHeight});
  header->setBackgroundColor(gfx::Color::fromRGB(255, 244, 230));
  root.addSubview(header);
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 86 + ICV::kRowHeight, w, h - 86 - ICV::kRowHeight - 50});
  table_->setDataSource(source_);
  table_->setTableDelegate(source_);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBackgroundColor(gfx::Color::white());
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(table_);

  auto bar = std::make_shared<ui::View>(gfx::Rect{0, h - 50, w, 50});
  bar->setBackgroundColor(ICV::kDark);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  bar->addSubview(ICV::button({8, 8, 80, 34}, "修改方案", kSettingTag, gfx::Color::white(), gfx::Color::fromRGB(90, 90, 90),
                              act([](YRKTLTIntelligentchaseVC& p) { p.onBtnClick(kSettingTag); })));
  amount_ = ICV::label({92, 8, w - 184, 34}, "共0元", 15, gfx::Color::fromRGB(255, 200, 80), gfx::TextAlignment::Center);
  bar->addSubview(amount_);
  bar->addSubview(ICV::button({w - 88, 8, 80, 34}, "付款", kPayTag, gfx::Color::white(), ICV::kRed,
                              act([](YRKTLTIntelligentchaseVC& p) { p.onBtnClick(kPayTag); })));
  root.addSubview(bar);

  updateTableViewData();
  doReq205();
}

void YRKTLTIntelligentchaseVC::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  YRKLTDigitalGames::styleLotteryBar(*this);
}

// Drops the view of a page that is loaded but not in a window, and leaves a visible page alone.
// The settings and multiples stay, so the plan can be rebuilt; the home data goes, so payment has
// to wait for a new reply.
void YRKTLTIntelligentchaseVC::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  if (!isViewLoaded() || view()->window()) return;
  stopTimer();
  homeData_.reset();
  intelligentChaseResultErrorMessage_.reset();
  // These pointers would otherwise keep the old views alive after setView(nullptr). The methods
  // that write to them check for null, so the plan can still change while there is no view.
  deadLine_ = summary_ = amount_ = nullptr;
  table_ = nullptr;
  timers_.clear();
  setView(nullptr);
}

std::shared_ptr<ui::Button> YRKTLTIntelligentchaseVC::timersButton(int issues) const {
  for (const auto& b : timers_)
    if (b->tag() == issues) return b;
  return nullptr;
}

// ---- plan ----

void YRKTLTIntelligentchaseVC::getCurrentResult() {
  if (totalNots_ < 1) return;
  const bool money = selectMoneyOrRate_ != 0;
  // The stake is added to both gains: with 5 notes and a gain of 20, 20 + 10 gives 30. Only the
  // chosen target is passed; the other is sent as 0.
  auto calc = YRKLTIntelligentChaseCalculator::make(issueTotal_, beiShuArray_, gainMoneyMinTotal_ + totalNots_,
                                                    gainMoneyMaxTotal_ + totalNots_, totalNots_,
                                                    money ? lowGainMoney_ : 0, money ? 0.0f : lowGainRate_);
  allDataArray_.clear();
  intelligentChaseResultErrorMessage_.reset();
  // The plan was cleared above, so a calculator that can't be made leaves an empty plan without a
  // message.
  if (!calc) return;
  if (auto rows = calc->getIntelligentChaseResult()) allDataArray_ = std::move(*rows);
  intelligentChaseResultErrorMessage_ = calc->errMsg();
}

// Shows at most one alert, for the first problem found, and leaves the rows as they are. An empty
// plan carries the tag that makes the alert's button open the editor.
void YRKTLTIntelligentchaseVC::isValid() {
  if (allDataArray_.empty()) {
    showAlterWith(intelligentChaseResultErrorMessage_.value_or(""), "确定", "", ICV::kEmptyPlanTag);
    intelligentChaseResultErrorMessage_.reset();
    return;
  }
  for (const auto& row : allDataArray_)
    if (row.beishu > ICV::kMultipleLimit) {
      showAlterWith("方案倍数超限（最大1000倍），超限的期次无法进行追号", "确定", "", ICV::kMultipleAlertTag);
      return;
    }
  // totalCost accumulates from row to row, so the last row holds the cost of the whole plan.
  if (allDataArray_.back().totalCost > ICV::kCostLimit)
    showAlterWith("方案总额超限（最大2000000元），超限的期次无法进行追号", "确定", "", ICV::kCostAlertTag);
}

// Writes the calculated multiples back to beiShuArray_ and cuts the plan at the first row above
// 1000. Multiples of 1, 400, 1200 and 3600 leave the first two rows.
void YRKTLTIntelligentchaseVC::updateBeiShuArray() {
  for (size_t i = 0; i < allDataArray_.size(); ++i) {
    if (allDataArray_[i].beishu > ICV::kMultipleLimit) {
      // When the very first row is over the limit the rows are kept, so the page still shows them;
      // onBtnClick then refuses payment by looking at the front row.
      if (i > 0) allDataArray_.resize(i);
      return;
    }
    if (i < beiShuArray_.size()) beiShuArray_[i] = fnd::format("%d", allDataArray_[i].beishu);
  }
}

void YRKTLTIntelligentchaseVC::setFootLabelStr() {
  // summary_ and amount_ are created and cleared together, so this one check covers both.
  if (!summary_) return;
  const int rows = static_cast<int>(allDataArray_.size());
  summary_->setText(selectMoneyOrRate_ == 1
                        ? fnd::format("共追%d期 全程最低盈利%d元", rows, lowGainMoney_)
                        : fnd::format("共追%d期 全程最低盈利率%.f%%", rows, static_cast<double>(lowGainRate_) * 100.0));
  const int64_t cost = allDataArray_.empty() ? 0 : allDataArray_.back().totalCost;
  amount_->setText(fnd::format("共%ld元", static_cast<long>(cost)));
}

// Recalculates and redraws everything that depends on the plan. isValid has to run before
// updateBeiShuArray, which removes the rows above the limit that the check looks for. Callers that
// change a setting call resetBeiShuArray first; otherwise the calculator starts from the multiples
// written back by the previous plan.
void YRKTLTIntelligentchaseVC::updateTableViewData() {
  getCurrentResult();
  isValid();
  updateBeiShuArray();
  if (table_) {
    table_->reloadData();
    table_->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
  }
  setFootLabelStr();
}

// Applies one of the page's issue counts. The starting multiple and the target stay as they were.
void YRKTLTIntelligentchaseVC::timersAction(int issues) {
  selectedTimers_ = issues;
  for (const auto& b : timers_) ICV::markChosen(*b, b->tag() == issues);
  issueTotal_ = issues;
  resetBeiShuArray();
  updateTableViewData();
}

void YRKTLTIntelligentchaseVC::showSettingView() {
  auto nav = navigationController();
  // Inside a navigation controller the editor is put on that controller's view, so it covers the
  // navigation bar as well as the page.
  ui::ViewPtr host = nav ? nav->view() : view();
  auto editor = YRKTLTIntelligentchasePopView::make(host->bounds(), issueTotal_, lowGainMoney_, lowGainRate_, beishu_,
                                                    selectMoneyOrRate_);
  editor->setICPopDelegate(std::static_pointer_cast<ICChangePopViewDelegate>(ICV::sharedOf<YRKTLTIntelligentchaseVC>(*this)));
  host->addSubview(editor);
  editor_ = editor;
}

// Called by the editor before it closes, with its getters already holding the new values. They are
// copied here, so nothing depends on the editor afterwards.
void YRKTLTIntelligentchaseVC::YRKTLTICChangePopView(YRKTLTIntelligentchasePopView& editor) {
  issueTotal_ = editor.qishu();
  beishu_ = editor.beishu();
  lowGainMoney_ = editor.GainMoney();
  lowGainRate_ = editor.lowGainRate();
  selectMoneyOrRate_ = editor.selectedGain();
  // The editor's count need not be one of the page's three, so their marks are cleared, even if
  // the new count happens to be 12, 24 or 48.
  selectedTimers_ = 0;
  for (const auto& b : timers_) ICV::markChosen(*b, false);
  resetBeiShuArray();
  updateTableViewData();
}

void YRKTLTIntelligentchaseVC::alertButtonClicked(ui::AlertView& alert, int64_t) {
  if (alert.tag() == ICV::kEmptyPlanTag) showSettingView();
}

void YRKTLTIntelligentchaseVC::backClick() {
  stopTimer();
  if (auto nav = navigationController()) nav->popViewController(true);
}

// Opens the editor, or checks the plan and passes the order on to payment. Payment without an
// order object does nothing. The other checks each tell the user why payment can't go on and
// return before the order is changed.
void YRKTLTIntelligentchaseVC::onBtnClick(int tag) {
  if (tag == kSettingTag) {
    showSettingView();
    return;
  }
  if (tag != kPayTag || !requestData_) return;
  // The order is paid for the issue on sale: not before the page knows it.
  if (!homeData_) {
    ui::ToastCenter::shared().show("正在获取当前期信息，请稍后");
    doReq205();
    return;
  }
  if (allDataArray_.empty()) {
    showAlterWith("当前方案无可追号的期次，请修改方案", "确定", "", ICV::kEmptyPlanTag);
    return;
  }
  // Looking at the front row is enough: updateBeiShuArray has already cut the plan at any later
  // row above the limit.
  if (allDataArray_.front().beishu > ICV::kMultipleLimit) {
    showAlterWith("方案倍数超限（最大1000倍），超限的期次无法进行追号", "确定", "", ICV::kMultipleAlertTag);
    return;
  }
  // The order holds exactly the issues and multiples the plan shows.
  auto& order = *requestData_;
  // Halving undoes the doubling in getRequestData: 10 gives 5 notes.
  order.quantity = static_cast<uint32_t>(std::max(0, totalNots_ / 2));
  order.gameId = gameId_;
  order.gameName = gameName_;
  uint64_t multiples = 0;
  std::string joined;
  for (const auto& row : allDataArray_) {
    multiples += static_cast<uint64_t>(row.beishu);
    if (!joined.empty()) joined += ",";
    joined += fnd::format("%d", row.beishu);
  }
  // Notes times the sum of all multiples times 2 per note. With 5 notes and multiples 1, 1 and 2
  // the sum is 4 and the total is 40, while followMultiple reads "1,1,2" and followCount is 3.
  // Starting from uint64_t keeps the product from being worked out in 32 bits.
  order.totalAmount = uint64_t{order.quantity} * multiples * 2;
  order.firstBuyAmmount = std::to_string(order.totalAmount);
  order.isFollow = "true";
  order.followCount = static_cast<uint32_t>(allDataArray_.size());
  order.followMultiple = joined;
  // The single multiple is set just for a plan of one issue; a longer plan leaves the field
  // untouched and carries its multiples in followMultiple.
  if (allDataArray_.size() == 1) order.multiple = static_cast<uint32_t>(allDataArray_.front().beishu);
  order.isWinedStop = "true";
  jumpToNextPayController(requestData_, serviceType_, 0, ICV::sharedOf<YRKTLTIntelligentchaseVC>(*this));
}

// ---- home data and countdown ----

void YRKTLTIntelligentchaseVC::doReq205() {
  if (!YRKLTBetQuick3SepcialUtil::checkActiveTime(homeData_.get())) return;
  ++homeRequests_;
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(206), fnd::Value::dictionary({{"type", int64_t{205100}}}));
}

// Picks out the home reply by its type and its three codes and ignores every other one. The update
// goes through the main queue because it changes labels, and the weak pointer lets the page go
// away in the meantime.
void YRKTLTIntelligentchaseVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto home = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
  if (!home || home->service() != 206 || home->bsType() != 205 || home->optType() != 100) return;
  std::weak_ptr<YRKTLTIntelligentchaseVC> weak = ICV::sharedOf<YRKTLTIntelligentchaseVC>(*this);
  fnd::DispatchQueue::mainQueue().async([weak, home] {
    if (auto page = weak.lock()) page->updateHomeData(home);
  });
}

std::string YRKTLTIntelligentchaseVC::deadLineText(int issue, double seconds) const {
  return fnd::format("距%02d期截止: %@", issue, CommonFormatFunc::getDataStrWithMS(seconds));
}

// Stores the reply and sets the countdown from it. A null reply clears the home data, which makes
// the pay button ask for it again. If the issue is not active, the timer stops and the label names
// the next issue in place of a time.
void YRKTLTIntelligentchaseVC::updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply) {
  homeData_ = reply;
  if (!reply) return;
  const std::optional<std::string> name = reply->model ? std::optional<std::string>(reply->model->gameName) : std::nullopt;
  const int issue = fnd::text::intValue(YRKLTBetQuick3SepcialUtil::getSimpleGameName(name));
  const std::optional<std::string> deadline =
      reply->model ? std::optional<std::string>(reply->model->combinationBuyDeadline) : std::nullopt;
  if (YRKLTBetQuick3SepcialUtil::checkActiveTime(reply->serverTime(), deadline)) {
    // Counts from the server's time, not the device's clock: 10:00:00 to a deadline of 10:08:20
    // leaves 500 seconds. The deadline is dereferenced here, so this branch relies on the check
    // above having refused a missing one.
    const double left = CommonFormatFunc::getDateFrom(reply->serverTime(), *deadline);
    {
      std::lock_guard<std::mutex> hold(countdown_->lock);
      countdown_->timeSpace = left;
      countdown_->issue = issue;
      // Clearing drawn lets the end of this new issue be announced once more.
      countdown_->drawn = false;
    }
    if (left > 0) {
      updataDeadLineTime(deadLineText(issue, left));
      // A running timer picks up the new values at its next tick, so it is not restarted. A new
      // one starts with isHalf true, which gives the first second its full two ticks.
      if (!countdownRunning()) {
        {
          std::lock_guard<std::mutex> hold(countdown_->lock);
          countdown_->isHalf = true;
        }
        startTimer();
      }
    } else {
      updataDeadLineTime(fnd::format("距%02d期截止: 00:00", issue));
    }
    return;
  }
  stopTimer();
  updataDeadLineTime(fnd::format("距%02d期截止: %@", issue, YRKLTBetQuick3SepcialUtil::nextGameName(name).value_or("")));
}

void YRKTLTIntelligentchaseVC::updataDeadLineTime(const std::string& text) {
  // The label is null while the view is dropped; the text is then lost and a later update writes
  // it afresh.
  if (deadLine_) deadLine_->setText(text);
}

double YRKTLTIntelligentchaseVC::timeSpace() const {
  // The timer thread changes this value in tick(), so reading it needs the lock too.
  std::lock_guard<std::mutex> hold(countdown_->lock);
  return countdown_->timeSpace;
}

bool YRKTLTIntelligentchaseVC::countdownRunning() const {
  return countdownThreadTimer_ && ThreadTimer::threadRunning(*countdownThreadTimer_);
}

// Ending any earlier timer first keeps the page to a single running one. The target is the shared
// countdown state rather than the page, so the timer thread does not hold the page itself.
void YRKTLTIntelligentchaseVC::startTimer() {
  stopTimer();
  countdownThreadTimer_ = ThreadTimer::detachThreadTimer(
      ICV::kCountdownTick, countdown_,
      ThreadTimer::Action{"getCountDown",
                          [](const fnd::ObjectPtr& target, fnd::Timer& timer) {
                            auto holder = timer.userInfo().objectAs<fnd::Object>();
                            // A tick can still fire after its timer was ended; it must not count
                            // down the state, which a newer timer may be using.
                            if (holder && !ThreadTimer::threadRunning(*holder)) return;
                            tick(std::static_pointer_cast<Countdown>(target));
                          }},
      false);
}

void YRKTLTIntelligentchaseVC::stopTimer() {
  if (countdownThreadTimer_) ThreadTimer::endThreadTimer(*countdownThreadTimer_);
  countdownThreadTimer_.reset();
}

void YRKTLTIntelligentchaseVC::getCountDown() { tick(countdown_); }

// Advances the count by half a second. It is static and works on the shared state alone, so it can
// run on the timer thread while the page is being released. The state is read and changed under
// the lock, and the page is reached later on the main queue.
void YRKTLTIntelligentchaseVC::tick(const std::shared_ptr<Countdown>& state) {
  std::string text;
  int issue = 0;
  bool ended = false;
  {
    std::lock_guard<std::mutex> hold(state->lock);
    issue = state->issue;
    if (state->timeSpace > -1) {
      text = fnd::format("距%02d期截止: %@", issue, CommonFormatFunc::getDataStrWithMS(state->timeSpace));
      // Each value is shown for two ticks, one second in all. From 2 the ticks show 2, 2, 1, 1, 0,
      // 0; the last of them takes the value to -1, and the seventh tick finds the count ended.
      if (!state->isHalf) state->timeSpace -= 1;
      state->isHalf = !state->isHalf;
    } else {
      // drawn lets the end be reported once; later ticks return without queuing anything until a
      // new reply clears it.
      ended = !state->drawn;
      state->drawn = true;
      if (!ended) return;
    }
  }
  std::weak_ptr<fnd::Object> weak = state->page;
  // Labels belong to the main thread. Text and issue are captured by value, so the block needs
  // neither the state nor the lock.
  fnd::DispatchQueue::mainQueue().async([weak, text, issue, ended] {
    auto page = std::static_pointer_cast<YRKTLTIntelligentchaseVC>(weak.lock());
    if (!page) return;
    if (ended) page->countdownEnded(issue);
    else page->updataDeadLineTime(text);
  });
}

void YRKTLTIntelligentchaseVC::countdownEnded(int issue) {
  // A tick queued before a new reply restarted the count is stale.
  if (timeSpace() > -1) return;
  stopTimer();
  updataDeadLineTime(fnd::format("%02d期开奖中...", issue));
  // Asks for the next issue; its reply goes to updateHomeData, which starts a new countdown if
  // time is left.
  doReq205();
}

namespace YRKTLTIntelligentchase {

void registerPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKTLTIntelligentchaseVC, YRKLotteryBaseViewController>();
}

}  // namespace YRKTLTIntelligentchase

}  // namespace yrk
