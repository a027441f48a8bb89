/*
 * Builds a form for a stock's price alerts, checks typed targets against the latest quote and
 * sends the result to the server. Three text fields with a switch apiece are created once and
 * placed in cached table rows, while the alert itself lives in a shared record, dataItem_. The
 * record is shown through showRecord, and the typed text goes back into it when submitClick
 * accepts the input. Quote replies enter through didReceiveData, and fillQuoteData turns them into
 * the text newerPrice_, which latestPrice parses for the comparisons. Setup has to run as
 * initExtendedData, then loadUIData, then viewWillAppear, because the later steps use the data
 * centre, store handler and labels made earlier without checking them.
 */
#include "YRKNewPriceAlertSettingVC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommonFormatFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Regex.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "MRDCommonInterface3001Subtype300.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "NumberFormat.h"
#include "PriceAlertArtwork.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"
#include "YRKDrawingModels.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKNewPriceAlertSettingVC_detail {

constexpr const char* kFooterOn =
    "自选股提醒为您提供实时股价提醒服务，该服务依赖于苹果信息推送系统，个别情况下会出现延迟。";
constexpr const char* kFooterOff =
    "如果您要开启自选股的股价提醒，请在iPhone的“设置”—“通知”功能中，找到应用程序“云澄”，将提醒样式打开。";
constexpr double kStatusBarHeight = 20;
constexpr int64_t kOperationSetting = 1080;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, const char* color) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), hex(color), text, gfx::TextAlignment::Left);
}

// Reads the leading number of the text and gives 0 when there is none, so an empty field and a
// typed "0" look the same to callers. "12." reads as 12 and "1.2.3" as 1.2.
double valueOf(const std::string& text) { return std::atof(text.c_str()); }

// A value a record holds for "not set".
bool isUnset(float v) { return v == -1.0f || v == 0.0f; }

std::string twoDecimals(double v) { return fnd::format("%.2f", v); }

// The candidate text of a change: the text followed by the replacement, or the text without its
// last character for a deletion (where the change happens is not considered).
std::string candidateOf(const std::string& text, const std::string& replacement) {
  if (!replacement.empty()) return text + replacement;
  if (text.empty()) return text;
  // Steps back over UTF-8 continuation bytes so that a character of several bytes is removed
  // whole. For "12.5" the loop does not run and the result is "12.".
  size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

}  // namespace YRKNewPriceAlertSettingVC_detail

namespace PASD = YRKNewPriceAlertSettingVC_detail;

// ---- CMPopImageView

CMPopImageView::CMPopImageView(const gfx::Rect& frame) : ui::ImageView(frame) {
  background_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, frame.width(), frame.height()});
  // The caps keep the left 5 and top 10 units of the artwork unstretched, so the bubble's edges
  // hold their shape when resetPopText changes the width.
  background_->setImage(PriceAlertArtwork::image("priceAlert_Pop.png").stretchableWithLeftCap(5, 10));
  addSubview(background_);
  label_ = std::make_shared<ui::Label>(gfx::Rect{3, 3, frame.width() - 6, frame.height() - 10});
  label_->setTextAlignment(gfx::TextAlignment::Right);
  label_->setBackgroundColor(gfx::Color::clear());
  label_->setFont(gfx::Font::systemFont(14));
  label_->setTextColor(PASD::hex("ffa531"));
  addSubview(label_);
}

// Sizes the bubble to its text and places the right edge at point.x, so longer texts grow to the
// left. For a text 80 wide and the point (300, 60), the frame starts at x 210, y 30 and is 90
// wide, ending at 300. The background and label do not follow the outer frame by themselves here,
// so both get new frames too.
void CMPopImageView::resetPopText(const std::string& text, gfx::Point point) {
  setHidden(false);
  const double width = std::ceil(gfx::measureText(text, label_->font()).width);
  setFrame({point.x - width - 10, point.y - 30, width + 10, frame().height()});
  label_->setFrame({3, 3, width + 10 - 6, frame().height() - 10});
  background_->setFrame({0, 0, width + 10, frame().height()});
  label_->setText(text);
}

// ---- YRKNewPriceAlertSettingVC

YRKNewPriceAlertSettingVC::YRKNewPriceAlertSettingVC(Record record) : dataItem_(std::move(record)) {}

// The name has to be set first, because setCode copies name_ into the record it makes.
YRKNewPriceAlertSettingVC::YRKNewPriceAlertSettingVC(const std::string& code, const std::string& name) {
  setName(name);
  setCode(code);
}

// The data centre and the table are held by shared pointers that the getters hand out, so either
// can outlive the page; their links back to it are cleared here. The observers are removed because
// the notification centre would otherwise keep their blocks registered.
YRKNewPriceAlertSettingVC::~YRKNewPriceAlertSettingVC() {
  if (dataCenter_) dataCenter_->setDelegate(nullptr);
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (resignObserver_) center.removeObserver(resignObserver_);
  if (activeObserver_) center.removeObserver(activeObserver_);
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
}

void YRKNewPriceAlertSettingVC::setCode(const std::string& code) {
  // The flag, not the content of code_, decides, so even an empty first code blocks later ones.
  // The first call also replaces a record that a constructor or setDataItem supplied before.
  if (codeSet_) return;
  codeSet_ = true;
  code_ = code;
  auto record = std::make_shared<SubTypeCurrentAlertDataItem>();
  record->setStockCode(code);
  record->setStockName(name_);
  dataItem_ = std::move(record);
}

void YRKNewPriceAlertSettingVC::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = CMPriceAlertDataCenter::create();
  dataCenter_->setDelegate(sharedAs<YRKNewPriceAlertSettingVC>());
  dataHandler_ = std::make_shared<CMPriceAlertHandler>();
  detailModel_ = std::make_shared<YRKDrawingStockDetailModel>();
  setTitle("提醒设置");
  // Blocks handed to the notification centre hold the page weakly; a strong pointer would keep the
  // page alive for as long as the observer is registered.
  std::weak_ptr<YRKNewPriceAlertSettingVC> weak = sharedAs<YRKNewPriceAlertSettingVC>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  resignObserver_ = center.addObserverForName(fnd::UIApplicationWillResignActiveNotification, nullptr,
                                              [weak](const fnd::Notification&) {
    auto page = weak.lock();
    // An observer for the return to the foreground is added only when the page is visible as the
    // app resigns. The check of activeObserver_ stops several resigns in a row from registering
    // more than one, which would send the request several times.
    if (!page || !page->isVisible() || page->activeObserver_) return;
    // Back in the foreground, the quote is asked again.
    page->activeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        fnd::UIApplicationDidBecomeActiveNotification, nullptr, [weak](const fnd::Notification&) {
          auto p = weak.lock();
          if (!p) return;
          // This observer serves one return and then removes itself. Resetting the pointer lets
          // the next resign register a new one; with the old value left in place, the guard above
          // would refuse it.
          fnd::NotificationCenter::defaultCenter().removeObserver(p->activeObserver_);
          p->activeObserver_.reset();
          p->requestData();
        });
  });
}

void YRKNewPriceAlertSettingVC::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const double width = view()->bounds().width();
  const gfx::Rect screen = ui::Screen::main().bounds();
  // The height leaves out 44 for the navigation bar and 20 for the status bar: a screen 667 high
  // gives a table 603 high.
  tableView_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, 0, width, screen.height() - 44 - PASD::kStatusBarHeight}, ui::TableViewStyle::Plain);
  auto self = sharedAs<YRKNewPriceAlertSettingVC>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableView_->setBackgroundColor(PASD::hex("EBEBF1"));
  tableView_->setClipsToBounds(false);
  view()->addSubview(tableView_);

  popImageView_ = std::make_shared<CMPopImageView>(gfx::Rect{0, 10, 90, 30});
  popImageView_->setHidden(true);
  // The bubble is a child of the table, so it scrolls with the rows and its position must be given
  // in table coordinates, which showBubbleForField works out.
  tableView_->addSubview(popImageView_);

  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);

  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 44});
  header->setBackgroundColor(gfx::Color::clear());
  stockNameLabel_ = PASD::label({10, 0, 80, 44}, dataItem_ ? dataItem_->stockName() : "", 16, "323232");
  newPriceLabel_ = PASD::label({105, 0, 110, 44}, "最新价", 14, "979797");
  riseLabel_ = PASD::label({screen.width() - 110, 0, 110, 44}, "涨跌幅", 14, "979797");
  header->addSubview(stockNameLabel_);
  header->addSubview(newPriceLabel_);
  header->addSubview(riseLabel_);
  tableView_->setTableHeaderView(header);

  auto footer = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 60});
  footerLabel_ = PASD::label({10, 14, width - 20, 60}, "", 14, "979797");
  footerLabel_->setNumberOfLines(3);
  footerLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  footer->addSubview(footerLabel_);
  tableView_->setTableFooterView(footer);

  auto done = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 40});
  done->setTitle("完成");
  done->titleLabel()->setFont(gfx::Font::systemFont(12));
  done->setIdentifier("PriceAlertSubmit");
  // The button's action gets a weak pointer, since the page holds the button through its
  // navigation item and a strong one would tie the two in a cycle.
  std::weak_ptr<YRKNewPriceAlertSettingVC> weak = self;
  done->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->submitClick();
      },
      ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::_addRightBtnItem(*this, done);

  YRKCommonRequestModule::sharedInstance().addOperationItem(PASD::kOperationSetting);
  // Fields must exist before showRecord, which returns without doing anything when they do not.
  ensureFields();
  showRecord();
}

// Runs on every appearance, so the notification permission is read anew each time. It must be
// known before reloadData, because the row count is 3 or 0 depending on it. A stored alert
// replaces the record and overwrites the text in the fields; without one the fields keep what they
// show.
void YRKNewPriceAlertSettingVC::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  requestData();
  pushNotificationOn_ = !CommonFormatFunc::isNotRegisterRemoteNotification();
  if (dataItem_) {
    if (auto stored = dataHandler_->loadPriceAlertDataWithCode(dataItem_->stockCode())) {
      dataItem_ = stored;
      showRecord();
    }
  }
  footerLabel_->setText(pushNotificationOn_ ? PASD::kFooterOn : PASD::kFooterOff);
  tableView_->reloadData();
}

// Returns at once, before the answer is known; the quote arrives later through didReceiveData.
// Without a record there is no code to ask for, so nothing is sent.
void YRKNewPriceAlertSettingVC::requestData() {
  if (!dataItem_ || !dataCenter_) return;
  dataCenter_->addVirudSecurityAndDynamicDataWith(dataItem_->stockCode());
  dataCenter_->sendSecurityAndDynamic();
}

// The three fields and switches live for the page's life; the rows show them.
void YRKNewPriceAlertSettingVC::ensureFields() {
  // Both loadUIData and cellForRowAtIndexPath call this, and the first field stands for all three:
  // once it exists, nothing is made again and typed text survives.
  if (riseTextField_) return;
  const double screenWidth = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKNewPriceAlertSettingVC> weak = sharedAs<YRKNewPriceAlertSettingVC>();
  auto make = [&](std::shared_ptr<ui::TextField>& field, std::shared_ptr<ui::Switch>& toggle, const char* id) {
    // The width is what the title on the left and the unit and switch on the right leave over. On
    // a screen 375 wide the field is 135 wide and spans x 110 to 245, with the unit starting at
    // 255.
    field = std::make_shared<ui::TextField>(gfx::Rect{110, 10, screenWidth - 240, 25});
    field->setBackgroundColor(gfx::Color::clear());
    field->setTextColor(PASD::hex("3232322"));
    field->setTextAlignment(gfx::TextAlignment::Right);
    // The keypad offers digits and a decimal separator, but text can also be pasted, so the
    // characters are checked again when the text changes.
    field->setKeyboardType(ui::KeyboardType::DecimalPad);
    field->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKNewPriceAlertSettingVC>()));
    field->setIdentifier(std::string("PriceAlertField") + id);
    addBorderRect(*field);
    toggle = std::make_shared<ui::Switch>();
    toggle->setIdentifier(std::string("PriceAlertSwitch") + id);
    toggle->addTarget(
        [weak](ui::Control& sender, const ui::Event*) {
          if (auto page = weak.lock()) page->switchSelect(static_cast<ui::Switch&>(sender));
        },
        ui::ControlEvents::ValueChanged);
  };
  make(riseTextField_, riseTextSwitch_, "Rise");
  make(failTextField_, failTextSwitch_, "Fall");
  make(dayRiseTextField_, dayRiseTextSwitch_, "Day");
}

void YRKNewPriceAlertSettingVC::showRecord() {
  if (!riseTextField_) return;
  auto show = [](ui::TextField& field, ui::Switch& toggle, float v) {
    // A record value of -1 or 0 gives an empty field and a switch turned off, while 12.5 gives
    // "12.50" and a switch turned on. Both special values are exact in a float, so comparing them
    // with == works.
    field.setText(PASD::isUnset(v) ? std::string() : fnd::format("%.2f", double(v)));
    toggle.setOn(!PASD::isUnset(v));
  };
  const float none = -1;
  show(*riseTextField_, *riseTextSwitch_, dataItem_ ? dataItem_->fHighPrice() : none);
  show(*failTextField_, *failTextSwitch_, dataItem_ ? dataItem_->fLowPrice() : none);
  show(*dayRiseTextField_, *dayRiseTextSwitch_, dataItem_ ? dataItem_->RZF() : none);
  if (stockNameLabel_) stockNameLabel_->setText(dataItem_ ? dataItem_->stockName() : "");
}

ui::TableViewCellPtr YRKNewPriceAlertSettingVC::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const int row = int(ip.row);
  // Cells are kept by row instead of being reused through the table, because a row holds one
  // particular field and switch, and a view can have only one parent. A reload therefore brings
  // back the same cell with its typed text.
  if (auto it = cells_.find(row); it != cells_.end()) return it->second;
  static constexpr const char* kTitles[] = {"股价涨到", "股价跌到", "日涨跌幅超"};
  static constexpr const char* kUnits[] = {"元", "元", "%"};
  ensureFields();
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, fnd::format("identifier_%d", row));
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double cellWidth = tableView_->bounds().width();
  const double screenWidth = ui::Screen::main().bounds().width();
  auto ground = std::make_shared<ui::View>(gfx::Rect{0, 0, cellWidth, 44});
  ground->setBackgroundColor(gfx::Color::white());
  cell->contentView()->addSubview(ground);
  cell->contentView()->addSubview(PASD::label({10, 0, 80, 44}, kTitles[row % 3], 16, "3232322"));
  cell->contentView()->addSubview(PASD::label({screenWidth - 120, 0, 20, 44}, kUnits[row % 3], 16, "979797"));
  auto& field = row == kRiseRow ? riseTextField_ : row == kFailRow ? failTextField_ : dayRiseTextField_;
  auto& toggle = row == kRiseRow ? riseTextSwitch_ : row == kFailRow ? failTextSwitch_ : dayRiseTextSwitch_;
  cell->contentView()->addSubview(field);
  // The width comes from the switch itself, while the height is fixed at 31 and centred in the 44
  // high row, giving y 6.5. The right margin is 15.
  const gfx::Size size = toggle->sizeThatFits({});
  toggle->setFrame({cellWidth - 15 - size.width, (44 - 31) / 2.0, size.width, 31});
  cell->contentView()->addSubview(toggle);
  cells_[row] = cell;
  return cell;
}

void YRKNewPriceAlertSettingVC::addBorderRect(ui::TextField& field) {
  auto border = std::make_shared<ui::Layer>();
  // The frame is drawn on a separate layer, 5 wider than the field on both sides, so right-aligned
  // text does not touch the line. For a field 135 wide the border runs from -5 to 140.
  border->setFrame({-5, 0, field.frame().width() + 10, field.frame().height()});
  border->setBorderWidth(0.5);
  border->setBorderColor(PASD::hex("bfbfbf"));
  border->setCornerRadius(3);
  field.layer()->addSublayer(border);
}

// Parses the text shown in the header, so targets are compared with the price as the user sees it,
// after rounding. An empty text, 0, a negative value or NaN gives no price; callers must handle
// that case before dividing by the result.
std::optional<double> YRKNewPriceAlertSettingVC::latestPrice() const {
  const double v = PASD::valueOf(newerPrice_);
  if (newerPrice_.empty() || !(v > 0)) return std::nullopt;
  return v;
}

// Matches by address, not by content, and returns null for a field that is not one of the three,
// so callers check the result.
ui::Switch* YRKNewPriceAlertSettingVC::switchOf(const ui::TextField& field) const {
  if (&field == riseTextField_.get()) return riseTextSwitch_.get();
  if (&field == failTextField_.get()) return failTextSwitch_.get();
  if (&field == dayRiseTextField_.get()) return dayRiseTextSwitch_.get();
  return nullptr;
}

// Turning a switch on moves the focus to its field. Turning it off leaves the text in place, and
// submitClick then ignores that text.
void YRKNewPriceAlertSettingVC::switchSelect(ui::Switch& sender) {
  if (!sender.isOn()) return;
  if (&sender == riseTextSwitch_.get()) riseTextField_->becomeFirstResponder();
  if (&sender == failTextSwitch_.get()) failTextField_->becomeFirstResponder();
  if (&sender == dayRiseTextSwitch_.get()) dayRiseTextField_->becomeFirstResponder();
}

void YRKNewPriceAlertSettingVC::scrollViewDidScroll(ui::ScrollView&) {
  // Ending the editing closes the keyboard and leads to textFieldDidEndEditing, which hides the
  // bubble. Scroll events can come before the fields are created, hence the null check.
  for (auto* f : {riseTextField_.get(), failTextField_.get(), dayRiseTextField_.get()})
    if (f && f->isFirstResponder()) f->resignFirstResponder();
}

void YRKNewPriceAlertSettingVC::showBubbleForField(ui::TextField& field, const std::string& text) {
  if (!popImageView_ || !tableView_) return;
  // The field's frame is relative to its cell, so its origin is converted to table coordinates.
  // The field's right edge is then passed on, and the bubble ends there.
  const gfx::Point origin = field.superview() ? field.superview()->convertPointToView(field.frame().origin, tableView_.get())
                                              : field.frame().origin;
  popImageView_->resetPopText(text, {origin.x + field.frame().width(), origin.y});
}

void YRKNewPriceAlertSettingVC::hideBubble() {
  if (popImageView_) popImageView_->setHidden(true);
}

// Shows the distance for a target that is already in the field when editing starts. With a latest
// price of 10 and a rise target of 12, the value is (12 - 10) * 100 / 10 = 20.00. An empty fall
// field reads as 0, which lies below any latest price, so the test of the whole part keeps it from
// showing a fall of 100.
void YRKNewPriceAlertSettingVC::textFieldDidBeginEditing(ui::TextField& field) {
  const auto latest = latestPrice();
  const double v = PASD::valueOf(field.text());
  if (latest && &field == riseTextField_.get() && v > *latest) {
    field.setTextColor(gfx::Color::black());
    showBubbleForField(field, fnd::format("较当前价涨%@", PASD::twoDecimals((v - *latest) * 100 / *latest)));
  } else if (latest && &field == failTextField_.get() && v < *latest && std::trunc(v) != 0) {
    field.setTextColor(gfx::Color::black());
    showBubbleForField(field, fnd::format("较当前价跌%@", PASD::twoDecimals((*latest - v) * 100 / *latest)));
  }
  // Starting to edit turns the switch on; if the field is left empty, textFieldDidEndEditing turns
  // it off again.
  if (auto* toggle = switchOf(field)) toggle->setOn(true, true);
}

void YRKNewPriceAlertSettingVC::textFieldDidEndEditing(ui::TextField& field) {
  if (field.text().empty())
    if (auto* toggle = switchOf(field)) toggle->setOn(false, true);
  hideBubble();
}

// Runs before the edit is applied, and the result says whether it may be. The field still holds
// the old text, so colour and bubble are worked out from the candidate text: with "1" in the rise
// field, a latest price of 10 and "2" typed, 12 is judged and the bubble shows 20.00%.
bool YRKNewPriceAlertSettingVC::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                      gfx::TextRange,
                                                                                      const std::string& replacement) {
  static const std::optional<fnd::Regex> kOneDigitOrPoint = fnd::Regex::compile("[\\d]|[\\.]");
  // The whole replacement must be a single digit or point, so pasting several characters at once
  // is refused even if they are all digits. An empty replacement is a deletion and skips the
  // check.
  if (!replacement.empty() && !(kOneDigitOrPoint && kOneDigitOrPoint->fullMatch(replacement))) {
    showAlertViewWithTitle("输入出错！");
    return false;
  }
  // Text is limited to 6 characters, point included: "1234.5" fits and one more is refused without
  // a message. Deletions are exempt, so a longer text from a record can still be shortened.
  if (!replacement.empty() && fnd::text::utf16Length(field.text() + replacement) > 6) return false;
  // A minus sign cannot be typed, but a record can bring a negative value such as -2, which
  // showRecord displays. It turns red and stays editable.
  if (PASD::valueOf(field.text()) < 0) {
    field.setTextColor(gfx::Color::red());
    return true;
  }
  const bool deletion = replacement.empty();
  if (deletion && field.text().empty()) return true;
  const double v = PASD::valueOf(PASD::candidateOf(field.text(), replacement));
  const auto latest = latestPrice();
  if (&field == dayRiseTextField_.get()) {
    // The red set here is more than a hint, since submitClick reads this field's colour and
    // refuses to save while it is red. Typing "0.5" is red at "0" and "0." and turns black at
    // "0.5".
    field.setTextColor(v != 0 ? gfx::Color::black() : gfx::Color::red());
    return true;
  }
  if (!latest) {
    // Without a latest price there is no distance to show and nothing to compare with.
    field.setTextColor(gfx::Color::black());
    hideBubble();
    return true;
  }
  if (&field == riseTextField_.get()) {
    // Typing needs a value above the latest price, while a deletion also accepts an equal one.
    // With a latest price of 10, shortening "10.5" to "10." stays black and shows 0.00%, but
    // typing up to "10" is red. Saving requires a value strictly above in either case.
    if (deletion ? v >= *latest : v > *latest) {
      field.setTextColor(gfx::Color::black());
      showBubbleForField(field, fnd::format("较当前价涨%@%%", PASD::twoDecimals((v - *latest) * 100 / *latest)));
    } else {
      // Red does not block the edit: on the way to 12 with a latest price of 10, the first "1" is
      // still too low, and refusing it would make the target impossible to type.
      field.setTextColor(gfx::Color::red());
      hideBubble();
    }
  } else if (&field == failTextField_.get()) {
    // A deletion that leaves a whole part of 0, such as "9" shortened to nothing, counts as no
    // target and shows no bubble.
    if (v < *latest && (!deletion || std::trunc(v) != 0)) {
      field.setTextColor(gfx::Color::black());
      showBubbleForField(field, fnd::format("较当前价跌%@%%", PASD::twoDecimals((*latest - v) * 100 / *latest)));
    } else {
      field.setTextColor(gfx::Color::red());
      hideBubble();
    }
  }
  return true;
}

void YRKNewPriceAlertSettingVC::showAlertViewWithTitle(const std::string& text) {
  auto alert = std::make_shared<ui::AlertView>("", text, nullptr, "");
  alert->show();
  shownAlert_ = alert;
  // The block holds the alert itself, not the page, so the message closes on time even when the
  // page has gone. The visibility check covers an alert that was dismissed earlier.
  fnd::dispatchAfter(kShortMessageSeconds, fnd::DispatchQueue::mainQueue(), [alert] {
    if (alert->isVisible()) alert->dismissWithClickedButtonIndex(0, true);
  });
}

// Checks everything before it writes anything: the first failing check shows its message and
// returns, leaving the record untouched. Texts whose switch is off are neither checked nor saved.
void YRKNewPriceAlertSettingVC::submitClick() {
  if (!pushNotificationOn_ || !dataItem_) return;
  hideBubble();
  const auto latest = latestPrice();
  const double up = PASD::valueOf(riseTextField_->text());
  const double down = PASD::valueOf(failTextField_->text());
  const double day = PASD::valueOf(dayRiseTextField_->text());
  bool upSet = false, downSet = false;
  if (riseTextSwitch_->isOn()) {
    if (up < 0) return showAlertViewWithTitle("上涨目标价不可以小于0");
    if (!latest) return showAlertViewWithTitle(kNoLatestPrice);
    // An equal price is refused too, and so is an empty field with its switch on, because that
    // reads as 0.
    if (!(up > *latest)) return showAlertViewWithTitle("上涨目标价低于最新");
    upSet = true;
  }
  if (failTextSwitch_->isOn()) {
    if (down < 0) return showAlertViewWithTitle("下跌目标价不可以小于0");
    if (!latest) return showAlertViewWithTitle(kNoLatestPrice);
    if (!(down < *latest)) return showAlertViewWithTitle("下跌目标价高于最新");
    downSet = true;
  }
  if (dayRiseTextSwitch_->isOn()) {
    if (day < 0 || dayRiseTextField_->textColor() == gfx::Color::red()) return showAlertViewWithTitle("涨跌幅设置无效");
  } else if (!upSet && !downSet) {
    // Reached when all three switches are off. Unlike the short messages, this alert has a button
    // and stays until the user closes it.
    auto alert = std::make_shared<ui::AlertView>("提示", "您尚未设置任何条件，请设置后再保存！", nullptr, "确定");
    alert->show();
    shownAlert_ = alert;
    return;
  }
  // Changes the shared record in place, so any other holder of it sees the new values before the
  // server has answered. The local store is written later, in didReceiveData.
  auto& r = *dataItem_;
  r.setFHighPrice(riseTextSwitch_->isOn() && up > 0 ? float(up) : -1.0f);
  r.setFLowPrice(failTextSwitch_->isOn() && down > 0 ? float(down) : -1.0f);
  // One field feeds both RZF and RDF, and showRecord reads back RZF alone, so the two must be set
  // together. A switch that is off or a value of 0 becomes -1, the mark for "not set".
  const float daily = dayRiseTextSwitch_->isOn() && day > 0 ? float(day) : -1.0f;
  r.setRZF(daily);
  r.setRDF(daily);
  r.setRHS(-1);
  r.setVailidPeriod(0);
  // Values are read back from the record, so the request carries the same rounded floats the
  // record holds.
  const fnd::Value dic = fnd::Value::dictionary({{"stockCode", r.stockCode()},
                                                 {"stockName", r.stockName()},
                                                 {"priceHight", r.fHighPrice()},
                                                 {"priceLow", r.fLowPrice()},
                                                 {"ZF", r.RZF()},
                                                 {"vaildPeriod", int64_t(r.vailidPeriod())},
                                                 {"DF", r.RDF()},
                                                 {"HS", r.RHS()},
                                                 {"Mine", int64_t(r.showMine())},
                                                 {"alertID", int64_t(r.alertID())}});
  dataCenter_->requestAddPriceAlertWithDic(dic);
}

void YRKNewPriceAlertSettingVC::didReceiveData(const fnd::Value& cache) {
  if (auto added = cache["300"].objectAs<MRDCommonInterface3001Subtype300>()) {
    // A non-zero status shows the server's own text and skips the local store. The page still
    // closes afterwards, because showAnswer schedules that for any message.
    if (added->alertStatus() != 0) return showAnswer(added->alertRetVal());
    // The store keeps the server's id of the alert, so that it can be deleted before the next
    // list arrives.
    if (dataItem_) {
      dataItem_->setAlertID(added->currentAlerID());
      dataHandler_->addPriceAlertItemData(dataItem_);
    }
    return showAnswer(kSavedMessage);
  }
  bool kept = false;
  // The two halves of a quote may come in separate replies, so each is kept when present and an
  // absent one leaves the earlier half in place.
  if (auto s = cache["2939"].objectAs<MRDPackageData2939>()) staticData_ = s, kept = true;
  if (auto d = cache["2940"].objectAs<MRDPackageData2940>()) dynamicData_ = d, kept = true;
  if (kept || staticData_ || dynamicData_) fillQuoteData();
  if (tableView_) tableView_->reloadData();
}

// Replaces both halves, null included, whereas didReceiveData keeps the half that a reply lacks.
void YRKNewPriceAlertSettingVC::fillQuote(std::shared_ptr<MRDPackageData2939> staticData,
                                          std::shared_ptr<MRDPackageData2940> dynamicData) {
  staticData_ = std::move(staticData);
  dynamicData_ = std::move(dynamicData);
  fillQuoteData();
}

// Prices arrive as integers and are scaled by the number of decimals: 1234 with 2 decimals becomes
// 12.34. It can run with one half of the quote, filling what that half allows in detailModel_.
void YRKNewPriceAlertSettingVC::fillQuoteData() {
  if (!staticData_ && !dynamicData_) return;
  // The static data gives the scale of every price; without it only the volume is known.
  const int decimals = staticData_ ? std::clamp(int(staticData_->decimal()), 0, 6) : 0;
  const double scale = std::pow(0.1, decimals);
  const int32_t close = staticData_ ? staticData_->closeprice() : 0;
  const int32_t latest = dynamicData_ ? dynamicData_->newprice() : 0;
  // Without a latest price, the closing price stands in, and the change against the last close is
  // then zero.
  const float price = float((latest != 0 ? latest : close) * scale);
  const float lastClose = float(close * scale);
  if (detailModel_) {
    auto& m = *detailModel_;
    m.setPrecesion(decimals);
    if (staticData_) {
      m.setUpStopPrice(float(staticData_->upStopPrice() * scale));
      m.setDownStopPrice(float(staticData_->downStopPrice() * scale));
      m.setLastClose(lastClose);
      m.setCirculationVolume(staticData_->circulatedCapital());
      m.setPrice(price);
    }
    if (dynamicData_) m.setVolume(dynamicData_->volume());
  }
  // The header and newerPrice_ need both halves and a price above 0. Until that happens
  // latestPrice gives nothing; afterwards an unusable quote leaves the last good price standing.
  if (!staticData_ || !dynamicData_ || !(price > 0)) return;
  // This text is also the source of latestPrice, so it must stay a plain number. A grouping comma,
  // as in "1,234.50", would be read as 1.
  newerPrice_ = NumberFormat::format_stringNoZeroWithFloatValuePrecision(price, decimals);
  // The labels come from loadUIData and are not checked, so a full quote must not be filled in
  // before that has run.
  newPriceLabel_->setText(fnd::format("最新价 %@", newerPrice_));
  riseLabel_->setText(
      fnd::format("涨跌幅 %@", NumberFormat::format_stringForPriceChangePercentWithPrice(price, lastClose, 7, decimals)));
}

void YRKNewPriceAlertSettingVC::showAnswer(const std::string& message) {
  auto alert = std::make_shared<ui::AlertView>("提示", message, nullptr, "确定");
  alert->show();
  shownAlert_ = alert;
  std::weak_ptr<YRKNewPriceAlertSettingVC> weak = sharedAs<YRKNewPriceAlertSettingVC>();
  // The page is held weakly, so if it has gone by then the alert is closed and no navigation takes
  // place. Closing the alert early does not cancel the timer: the page still leaves after the full
  // delay.
  fnd::dispatchAfter(kLeaveSeconds, fnd::DispatchQueue::mainQueue(), [weak, alert] {
    if (alert->isVisible()) alert->dismissWithClickedButtonIndex(0, true);
    auto page = weak.lock();
    if (!page) return;
    page->bindNavigationPage(page.get());
    page->handleNaviBack(nullptr);
  });
}

}  // namespace yrk
