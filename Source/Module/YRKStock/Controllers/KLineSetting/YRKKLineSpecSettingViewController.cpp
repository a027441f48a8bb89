/*
 * Builds the parameter page of one technical indicator: a table whose rows pair a number field
 * with a slider, driven by a static table of type descriptions. initData turns the description of
 * currentType_ into sections and rows, and cellForRowAtIndexPath fills each field from the stored
 * cycles when its cell is built. After that, field and slider correct each other through
 * textChangeAction, valueChange and textFieldDidEndEditing, which find their partner by tag.
 * Restoring defaults writes the store and rebuilds the rows; leaving ends editing, collects the
 * fields in order, stores them and posts the change if there was one.
 */
#include "YRKKLineSpecSettingViewController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "KLineSettingIcons.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKAppContext+TecIndex.h"
#include "YRKProjectContext.h"
#include "YRKTecIndexCycles.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

// Defined here because the header only declares it. It must stand before TypeSpec, which holds a
// Parameter in std::optional and so needs the complete type.
struct YRKKLineSpecSettingViewController::Parameter {
  std::string left;
  double leftWidth = 0;
  float minValue = 1;
  float maxValue = 250;
  std::string refill;
};

namespace kline_spec_setting_detail {

using Parameter = YRKKLineSpecSettingViewController::Parameter;

constexpr gfx::Color kLineColor = gfx::Color::fromRGB(239, 239, 244);
constexpr double kFieldWidth = 60;
// The inset above and below the field makes up the row: 8 + 34 + 8 = 50, the height set in
// loadUIData. Changing one of the three means changing the others.
constexpr double kFieldHeight = 34;
constexpr double kRowInset = 8;
constexpr double kNavigationAndStatusHeight = 64;

// Everything that differs between the page types.
struct TypeSpec {
  // The name the cycles are stored under. It differs from the title for type 0 only, where "VOLMA"
  // is the key and "VOL" is shown.
  const char* key;
  const char* title;
  std::vector<Parameter> data;  // empty for the moving-average types (built per row)
  // When set, the page gets a "均值" section with one row, and its value is stored after those of
  // data.
  std::optional<Parameter> mean;
  // Left edge of the field. It grows with the left label, from 15 without one to 68 for the 50
  // wide labels of BOLL.
  double fieldX;
  // An empty right text means that no label is added. rightX has to clear the field: with fieldX
  // 15 the field ends at 15 + 60 = 75 and the text starts at 87.
  const char* rightText;
  double rightX;
  const char* meanRightText;
  // The three headers are the captions above their sections. An empty one leaves the 30 point
  // header in place but blank.
  const char* dataHeader;
  const char* meanHeader;
  const char* descriptionHeader;
  const char* description;
};

// The description texts can change length freely, since the row height is measured from the text.
const char* const kVolDescription =
    "股市中的 VOL 是成交量指标，指一个时间单位内撮合成交的股数，用柱线表示。\r\n"
    "成交量均线是一段时期内成交量的平均值：均线向上表示资金进场的意愿增强，向下表示观望气氛渐浓；"
    "价升量增、价跌量缩为正常，价升量缩则须留意上涨乏力。";
const char* const kMacdDescription =
    "1.DIF 、 DEA 均为正，DIF 向上突破 DEA，为买入信号。\r\n"
    "2.DIF 、 DEA 均为负，DIF 向下跌破 DEA，为卖出信号。\r\n"
    "3.DEA 线与 K 线发生背离，为行情反转信号。";
const char* const kKdjDescription =
    "k 值由右边向下交叉 d 值作卖，k 值由右边向上交叉 d 值作买。\r\n"
    "K 值在 80 以上、D 值在 70 以上为超买区；K 值在 20 以下、D 值在 30 以下为超卖区。\r\n"
    "J 值大于 100 或小于 0 时，行情常有反转。";
const char* const kRsiDescription =
    "短期 rsi 值在 20 以下，由下向上交叉长期 rsi 值时为买入信号。\r\n"
    "短期 rsi 值在 80 以上，由上向下交叉长期 rsi 值时为卖出信号。\r\n"
    "rsi 值在 50 上下徘徊时，多空力量相当，宜观望。";
const char* const kBiasDescription =
    "当日收盘价与移动平均线之间的差距，以百分比表示，称为乖离率。\r\n"
    "乖离率过大时价格有向均线回归的倾向：正乖离过大可考虑卖出，负乖离过大可考虑买入。";
const char* const kCciDescription =
    "用目前股价的波动程度和常态分布范围比较，得出超买或超卖的判断。\r\n"
    "CCI =（TP－MA）÷ MD ÷ 0.015，其中 TP 为最高价、最低价与收盘价的平均。\r\n"
    "CCI 由下向上突破 -100 为买入信号，由上向下跌破 100 为卖出信号；N 一般取 14。";
const char* const kWrDescription =
    "威廉指数计算公式与强弱指数、随机指数一样，计算出的指数值在 0 至 100 之间波动。\r\n"
    "数值越小，市场越强；数值越大，市场越弱。\r\n"
    "高于 80 为超卖区，低于 20 为超买区。";
const char* const kBollDescription =
    "BOLL 又称布林线指标是利用统计学原理，求出股价的标准差及其信赖区间，从而确定股价的波动范围。\r\n"
    "带宽收窄预示行情将有变化；股价触及上轨时注意压力，触及下轨时注意支撑。";
const char* const kDmaDescription =
    "收盘价的短期平均与长期平均的差得 DMA，DMA 的 M 日平均为 AMA。\r\n"
    "DMA 向上交叉 AMA 为买入信号，向下交叉 AMA 为卖出信号。\r\n"
    "参数一般取 10、50、10。";
const char* const kMaDescription =
    "用法：葛氏八法则\r\n"
    "1.均线由下降转为走平或向上，股价由下向上突破均线，为买入信号。\r\n"
    "2.均线由上升转为走平或向下，股价由上向下跌破均线，为卖出信号。";

Parameter param(const char* left, double leftWidth, float min, float max, const char* refill) {
  return Parameter{left, leftWidth, min, max, refill};
}

// The position in the array is the type number, so the order of entries must not change. A new
// type needs its entry at the end and a higher bound both in the return below and in the
// constructor. The array is built once, on the first call, and lives until the program ends, so
// callers may keep the reference.
const TypeSpec& typeSpec(int type) {
  static const TypeSpec specs[] = {
      {"VOLMA", "VOL", {}, std::nullopt, 15, "日均线", 87, "", "", "", "", kVolDescription},
      {"MACD", "MACD", {param("短期", 40, 5, 40, "12"), param("长期", 40, 10, 100, "26")},
       param("M:", 40, 2, 40, "9"), 53, "日均线", 120, "日", "DIFF:收盘价短期与长期平滑移动平均值的差",
       "DEA:DIFF的M日平滑移动平均值", "MACD:2倍的(DIFF－DEA)", kMacdDescription},
      {"KDJ", "KDJ", {param("", 0, 1, 100, "9"), param("", 0, 2, 40, "3"), param("", 0, 2, 40, "3")},
       std::nullopt, 15, "日", 87, "", "", "", "", kKdjDescription},
      {"RSI", "RSI", {param("", 0, 2, 100, "6"), param("", 0, 2, 100, "12"), param("", 0, 2, 100, "24")},
       std::nullopt, 15, "日", 87, "", "", "", "", kRsiDescription},
      {"BIAS", "BIAS", {param("", 0, 1, 300, "6"), param("", 0, 1, 300, "12"), param("", 0, 1, 300, "24")},
       std::nullopt, 15, "日", 87, "", "", "", "", kBiasDescription},
      {"CCI", "CCI", {param("N:", 25, 2, 100, "14")}, std::nullopt, 38, "", 0, "", "请设置公式的参数:", "", "",
       kCciDescription},
      {"W&R", "W&R", {param("", 0, 2, 100, "10")}, std::nullopt, 15, "日", 87, "", "", "", "", kWrDescription},
      {"BOLL", "BOLL", {param("标准差", 50, 5, 300, "20"), param("宽度", 50, 1, 10, "2")}, std::nullopt, 68, "日",
       135, "", "", "", "", kBollDescription},
      {"DMA", "DMA", {param("短期", 40, 2, 500, "10"), param("长期", 40, 10, 500, "50")}, param("M:", 40, 1, 500, "10"),
       53, "日", 120, "日", "DDD:短期均价与长期均价的差", "AMA:DDD的M日均值", "", kDmaDescription},
      {"MA", "MA", {}, std::nullopt, 15, "日均线", 87, "", "", "", "", kMaDescription},
  };
  return specs[type >= 0 && type <= 9 ? type : 0];
}

// These two types take their number of rows from the stored list instead of the table, and they
// alone can offer the "添加" section.
bool isMovingAverageType(int type) { return type == 0 || type == 9; }

// The refill depends on the row: rows 0 to 3 give 5, 10, 20 and 30, and rows 4 and 5, which exist
// only when averages were added, give 5 again. The range is 1 to 250 throughout.
Parameter movingAverageParameter(size_t row) {
  static const char* const kRefills[] = {"5", "10", "20", "30"};
  return param("", 0, 1, 250, row < 4 ? kRefills[row] : "5");
}

std::shared_ptr<ui::Label> grayLabel(const gfx::Rect& frame, const std::string& text, double fontSize) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), gfx::Color::gray(), text);
}

gfx::Color backgroundColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorForBackgroundView() : gfx::Color::white();
}

// The platform's "%.0f" of a float.
std::string wholeText(double value) { return fnd::format("%.0f", value); }

}  // namespace kline_spec_setting_detail

namespace KSD = kline_spec_setting_detail;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace KBM = UIViewController_KeyboardManager;

std::string YRKKLineSpecSettingViewController::keyForType(int type) { return KSD::typeSpec(type).key; }
std::string YRKKLineSpecSettingViewController::titleForType(int type) { return KSD::typeSpec(type).title; }

std::vector<std::string> YRKKLineSpecSettingViewController::defaultCyclesForType(int type) {
  const fnd::Value list = YRKTecIndexCycles::defaultCycles()[keyForType(type)];
  std::vector<std::string> texts;
  for (size_t i = 0; i < list.count(); ++i) texts.push_back(list.at(i).stringValue());
  return texts;
}

// The type is brought into 0 to 9 here as well as in typeSpec. Otherwise a type such as 12 would
// show the VOL texts, while isMovingAverageType(12) would be false and the page would have no data
// rows.
YRKKLineSpecSettingViewController::YRKKLineSpecSettingViewController(int type)
    : currentType_(type >= 0 && type <= 9 ? type : 0) {}

// tableview_ is null if the view was never loaded. The table is shared with the view tree and may
// outlive the page, so its callbacks are detached here.
YRKKLineSpecSettingViewController::~YRKKLineSpecSettingViewController() {
  KBM::destroyKeyboardManager(*this);
  if (tableview_) {
    tableview_->setDataSource(nullptr);
    tableview_->setTableDelegate(nullptr);
  }
}

void YRKKLineSpecSettingViewController::init() {
  // A second call must not run the base initialisation again or rebuild the rows, which would drop
  // what was typed.
  if (isInitialised()) return;
  YRKStockBaseViewController::init();
  // Has to come before initData, which reads avgNumber_ for the number of rows and to decide on
  // the "添加" section. Four stored values give four rows and the add row; six give six rows and no
  // add row.
  if (KSD::isMovingAverageType(currentType_))
    avgNumber_ = int(YRKTecIndexCycles::cyclesForKey(keyForType(currentType_)).size());
  initData();
}

void YRKKLineSpecSettingViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  view()->setBackgroundColor(KSD::backgroundColor());
}

void YRKKLineSpecSettingViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  setDefaultBtnItem();
  heightForRow_ = 50;
  headerForRow_ = 30;
  const gfx::Rect bounds = view()->bounds();
  // The view's bounds include the space of the status and navigation bars, so 64 points are taken
  // off to keep the last rows reachable.
  tableview_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, 0, bounds.width(), bounds.height() - KSD::kNavigationAndStatusHeight}, ui::TableViewStyle::Plain);
  auto self = sharedAs<YRKKLineSpecSettingViewController>();
  tableview_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableview_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableview_->setBackgroundColor(gfx::Color::clear());
  tableview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  view()->addSubview(tableview_);
}

void YRKKLineSpecSettingViewController::setDefaultBtnItem() {
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 6, 60, 32});
  button->setTitle("恢复默认");
  button->setTitleColor(gfx::Color::white());
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<YRKKLineSpecSettingViewController> weak = sharedAs<YRKKLineSpecSettingViewController>();
  button->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto page = weak.lock()) page->handleDefaultBtnPressed(sender.sharedAs<ui::View>());
      },
      ui::ControlEvents::TouchUpInside);
  CNI::_addRightBtnItem(*this, button);
}

double YRKKLineSpecSettingViewController::viewWidth() { return view()->bounds().width(); }

// Rebuilds all rows from nothing, at the start and again after a restore. The view must be loaded
// and avgNumber_ set, since slider frames depend on the view's width. New fields are left empty on
// purpose: that is the sign for cellForRowAtIndexPath to read the store. bSettingChanged_ is left
// alone, so a restore still counts as a change on leaving.
void YRKKLineSpecSettingViewController::initData() {
  // The manager is replaced before any field is made, because createTextField registers each new
  // field with it and the old ones are about to be dropped.
  KBM::destroyKeyboardManager(*this);
  KBM::buildKeyboardManager(*this);
  KBM::setTouchOutsideDisappearKeyboard(*this, true);
  titleArray_.clear();
  dataArray_.clear();
  textfieldDic_.clear();
  sliderDic_.clear();
  parameters_.clear();
  const KSD::TypeSpec& spec = KSD::typeSpec(currentType_);
  setTitle(spec.title);

  // Section order matters: parameterForTag expects "数据" at index 0 and "均值" at index 1. MACD gets
  // "数据", "均值", "描述"; MA with four averages gets "数据", "添加", "描述".
  titleArray_.push_back(kDataSection);
  if (spec.mean) titleArray_.push_back(kMeanSection);
  if (KSD::isMovingAverageType(currentType_) && avgNumber_ <= kMaxMovingAverages - 1) titleArray_.push_back(kAddSection);
  titleArray_.push_back(kDescriptionSection);

  // std::max keeps a negative count from becoming a huge size_t.
  const size_t dataRows = KSD::isMovingAverageType(currentType_) ? size_t(std::max(avgNumber_, 0)) : spec.data.size();
  for (size_t i = 0; i < dataRows; ++i) addParameterRow(kDataSection);
  if (spec.mean) addParameterRow(kMeanSection);
  if (KSD::isMovingAverageType(currentType_) && avgNumber_ <= kMaxMovingAverages - 1)
    dataArray_[kAddSection].push_back(kAddSection);
  dataArray_[kDescriptionSection].push_back(spec.description);
  if (tableview_) tableview_->reloadData();
}

// Adds one entry to each of the four maps, so that the same index in a section names the field,
// its slider and its parameter. Lookups elsewhere check the field's index alone and rely on this;
// code that adds or removes a row must change all four together.
void YRKKLineSpecSettingViewController::addParameterRow(const std::string& section) {
  const KSD::TypeSpec& spec = KSD::typeSpec(currentType_);
  // Read before the push below, so it is the index of the row being added.
  const size_t row = dataArray_[section].size();
  Parameter parameter = section == kMeanSection ? *spec.mean
                        : KSD::isMovingAverageType(currentType_) ? KSD::movingAverageParameter(row)
                                                                  : spec.data[row];
  const double w = viewWidth();
  // Only the number of entries counts here, as the row count of the section; the text is a filler.
  dataArray_[section].push_back(section);
  textfieldDic_[section].push_back(createTextField({spec.fieldX, KSD::kRowInset, KSD::kFieldWidth, KSD::kFieldHeight}));
  // The slider fills the right half and leaves 25 points for the label of its maximum. On a width
  // of 375 it starts at 187.5, is 162.5 wide and ends at 350. It starts at its minimum until the
  // cell gives it the field's value.
  sliderDic_[section].push_back(createSlider({w / 2, KSD::kRowInset, w / 2 - 25, heightForRow_ - 2 * KSD::kRowInset},
                                             parameter.minValue, parameter.maxValue, parameter.minValue));
  parameters_[section].push_back(std::move(parameter));
}

std::shared_ptr<ui::TextField> YRKKLineSpecSettingViewController::createTextField(const gfx::Rect& frame) {
  auto field = std::make_shared<ui::TextField>(frame);
  field->setReturnKeyType(ui::ReturnKeyType::Done);
  field->setTextAlignment(gfx::TextAlignment::Center);
  field->setFont(gfx::Font::systemFont(14));
  field->setTextColor(gfx::Color::gray());
  field->layer()->setBorderWidth(1);
  field->layer()->setBorderColor(gfx::Color::gray());
  field->layer()->setCornerRadius(5);
  field->setBackgroundColor(gfx::Color::clear());
  field->setKeyboardType(ui::KeyboardType::NumberPad);
  // The page owns the field through textfieldDic_, and the field owns this handler. A strong
  // pointer here would close a cycle and the destructor would not run; the slider's handler is
  // weak for the same reason.
  std::weak_ptr<YRKKLineSpecSettingViewController> weak = sharedAs<YRKKLineSpecSettingViewController>();
  field->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto page = weak.lock()) page->textChangeAction(static_cast<ui::TextField&>(sender));
      },
      ui::ControlEvents::EditingChanged);
  // Through the delegate the end of editing reaches textFieldDidEndEditing, where the lower limit
  // is applied.
  field->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKKLineSpecSettingViewController>()));
  KBM::addTextFieldToManager(*this, field);
  return field;
}

// Mind the argument order: value, maximum, minimum, whereas param takes the minimum first.
std::shared_ptr<ui::Slider> YRKKLineSpecSettingViewController::createSlider(const gfx::Rect& frame, float value,
                                                                            float maxValue, float minValue) {
  auto slider = std::make_shared<ui::Slider>(frame);
  // The range is set before the value, because a slider holds its value within the range it has at
  // that moment.
  slider->setMinimumValue(minValue);
  slider->setMaximumValue(maxValue);
  slider->setValue(value);
  // The range under the slider's two ends, centred 5 points above the slider's bottom. The
  // labels are as tall as a line of their font, so the digits are not cut off at the bottom.
  constexpr double kRangeLabelHeight = 14;
  // In a row of 50 the slider is 50 - 16 = 34 high, so rangeY is 34 - 5 - 7 = 22 and the label's
  // middle lies at 29.
  const double rangeY = frame.height() - 5 - kRangeLabelHeight / 2;
  // Both labels lie outside the slider's own width, the minimum at -20 to 0 and the maximum just
  // past the right end, so they do not cover the track.
  auto minLabel = KSD::grayLabel({-20, rangeY, 20, kRangeLabelHeight}, KSD::wholeText(minValue), 10);
  minLabel->setTextAlignment(gfx::TextAlignment::Right);
  slider->addSubview(minLabel);
  auto maxLabel = KSD::grayLabel({frame.width(), rangeY, 20, kRangeLabelHeight}, KSD::wholeText(maxValue), 10);
  maxLabel->setTextAlignment(gfx::TextAlignment::Left);
  slider->addSubview(maxLabel);
  std::weak_ptr<YRKKLineSpecSettingViewController> weak = sharedAs<YRKKLineSpecSettingViewController>();
  slider->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto page = weak.lock()) page->valueChange(static_cast<ui::Slider&>(sender));
      },
      ui::ControlEvents::ValueChanged);
  return slider;
}

std::vector<std::shared_ptr<ui::TextField>> YRKKLineSpecSettingViewController::fieldsOfSection(
    const std::string& section) const {
  // An unknown section gives an empty list and is not created. collectCycles relies on this for
  // the types without a "均值" section. The vector is a copy, but it points to the live controls.
  auto it = textfieldDic_.find(section);
  return it == textfieldDic_.end() ? std::vector<std::shared_ptr<ui::TextField>>{} : it->second;
}

std::vector<std::shared_ptr<ui::Slider>> YRKKLineSpecSettingViewController::slidersOfSection(
    const std::string& section) const {
  auto it = sliderDic_.find(section);
  return it == sliderDic_.end() ? std::vector<std::shared_ptr<ui::Slider>>{} : it->second;
}

// --- Table

int64_t YRKKLineSpecSettingViewController::numberOfSectionsInTableView(ui::TableView&) {
  return int64_t(titleArray_.size());
}

int64_t YRKKLineSpecSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || size_t(section) >= titleArray_.size()) return 0;
  auto it = dataArray_.find(titleArray_[size_t(section)]);
  return it == dataArray_.end() ? 0 : int64_t(it->second.size());
}

std::optional<double> YRKKLineSpecSettingViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                const ui::IndexPath& ip) {
  // A negative section becomes a very large number in the cast, so this one comparison rejects
  // both ends.
  if (size_t(ip.section) < titleArray_.size() && titleArray_[size_t(ip.section)] == kDescriptionSection) {
    const double w = viewWidth() - 30;
    // Font, width and wrapping must be the same as in the description cell, or the text would be
    // cut off or leave a gap. The added 70 is the 60 above the text plus 10 below it: a text 100
    // high gives a row of 170.
    const gfx::Size size = gfx::measureText(KSD::typeSpec(currentType_).description, gfx::Font::systemFont(14),
                                            {w, 0}, gfx::LineBreakMode::CharWrap);
    return size.height + 70;
  }
  return heightForRow_;
}

ui::ViewPtr YRKKLineSpecSettingViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  const double w = viewWidth();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, headerForRow_});
  header->setBackgroundColor(view()->backgroundColor());
  const KSD::TypeSpec& spec = KSD::typeSpec(currentType_);
  std::string text;
  // "添加" matches none of the cases and keeps an empty caption.
  if (size_t(section) < titleArray_.size()) {
    const std::string& title = titleArray_[size_t(section)];
    if (title == kDataSection) text = spec.dataHeader;
    else if (title == kMeanSection) text = spec.meanHeader;
    else if (title == kDescriptionSection) text = spec.descriptionHeader;
  }
  header->addSubview(KSD::grayLabel({15, 0, w, headerForRow_}, text, 15));
  return header;
}

// Makes a new cell on each call instead of reusing one. The fields and sliders belong to the page
// and move into the newest cell, since adding a view takes it out of its former parent; that is
// how typed values survive a reload.
ui::TableViewCellPtr YRKKLineSpecSettingViewController::cellForRowAtIndexPath(ui::TableView&,
                                                                             const ui::IndexPath& ip) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "CellDefault");
  cell->setBackgroundColor(gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  if (size_t(ip.section) >= titleArray_.size()) return cell;
  const std::string& title = titleArray_[size_t(ip.section)];
  const double w = viewWidth();
  const auto& content = cell->contentView();
  const KSD::TypeSpec& spec = KSD::typeSpec(currentType_);

  if (title == kAddSection) {
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Blue);
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 45, (heightForRow_ - 18) / 2, 18, 18});
    image->setImage(KLineSettingIcons::addImage());
    content->addSubview(image);
    auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, w, heightForRow_});
    label->setText("添加均线");
    label->setFont(gfx::Font::systemFont(15));
    label->setTextColor(gfx::Color::black());
    label->setTextAlignment(gfx::TextAlignment::Center);
    content->addSubview(label);
    return cell;
  }
  if (title == kDescriptionSection) {
    auto name = std::make_shared<ui::Label>(gfx::Rect{15, 0, w - 30, heightForRow_});
    name->setText(spec.title);
    name->setFont(gfx::Font::systemFont(15));
    name->setTextColor(gfx::Color::black());
    content->addSubview(name);
    const gfx::Size size = gfx::measureText(spec.description, gfx::Font::systemFont(14), {w - 30, 0},
                                            gfx::LineBreakMode::CharWrap);
    auto text = KSD::grayLabel({15, 60, w - 30, size.height}, spec.description, 14);
    text->setNumberOfLines(0);
    text->setLineBreakMode(gfx::LineBreakMode::CharWrap);
    content->addSubview(text);
    return cell;
  }

  auto line = std::make_shared<ui::View>(gfx::Rect{0, heightForRow_, w, 1});
  line->setBackgroundColor(KSD::kLineColor);
  content->addSubview(line);
  const auto& fields = textfieldDic_[title];
  const auto& sliders = sliderDic_[title];
  const auto& parameters = parameters_[title];
  // Guards the two lookups below as well, because the three lists have equal length.
  if (size_t(ip.row) >= fields.size()) return cell;
  const auto& field = fields[size_t(ip.row)];
  const auto& slider = sliders[size_t(ip.row)];
  const Parameter& parameter = parameters[size_t(ip.row)];
  // The tag is how the handlers find their row: section 0, row 2 gives 2, and the M field of MACD,
  // section 1, row 0, gives 100. The scheme holds for fewer than 100 rows in a section.
  field->setTag(ip.row + 100 * ip.section);
  slider->setTag(ip.row + 100 * ip.section);
  content->addSubview(slider);
  content->addSubview(field);

  // Only an empty field is filled from the store. One with text keeps it, so a reload after adding
  // an average does not undo edits that are not stored yet.
  if (field->text().empty()) {
    const auto stored = YRKTecIndexCycles::cyclesForKey(spec.key);
    // The store holds one flat list, data values first. For MACD the M row is at 2 + 0 = 2, the
    // third value of 12, 26, 9.
    const size_t position = title == kMeanSection ? textfieldDic_[kDataSection].size() + size_t(ip.row)
                                                  : size_t(ip.row);
    if (position < stored.size()) {
      field->setText(stored[position]);
    } else {
      // A new moving average: the person types its period next.
      std::weak_ptr<ui::TextField> weakField = field;
      // The focus waits until the reload has put the cell on screen. By then the page may be
      // closed or the row scrolled away, hence the weak pointer and the window test.
      fnd::dispatchAfter(kFocusDelay, fnd::DispatchQueue::mainQueue(), [weakField] {
        if (auto f = weakField.lock(); f && f->window()) f->becomeFirstResponder();
      });
    }
  }
  // Runs for kept text too, so the slider matches the field each time its cell is built.
  slider->setValue(YRKTecIndexCycles::intValue(field->text()), true);

  const double leftWidth = title == kMeanSection ? 40 : parameter.leftWidth;
  const std::string leftText = title == kMeanSection ? "M:" : parameter.left;
  if (!leftText.empty()) content->addSubview(KSD::grayLabel({15, 0, leftWidth, heightForRow_}, leftText, 15));
  const char* rightText = title == kMeanSection ? spec.meanRightText : spec.rightText;
  if (*rightText) content->addSubview(KSD::grayLabel({spec.rightX, 0, w, heightForRow_}, rightText, 15));
  return cell;
}

void YRKKLineSpecSettingViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (size_t(ip.section) < titleArray_.size() && titleArray_[size_t(ip.section)] == kAddSection) addMovingAverage();
  table.deselectRowAtIndexPath(ip, true);
}

void YRKKLineSpecSettingViewController::addMovingAverage() {
  // Comes first so that a field left empty gets its usual value. If it were still empty at the
  // reload, cellForRowAtIndexPath would take it for an unfilled one and put the stored value back.
  endAllEditing();
  bSettingChanged_ = true;
  if (avgNumber_ <= kMaxMovingAverages - 1) {
    ++avgNumber_;
    addParameterRow(kDataSection);
    // The sixth average takes the add row away, from both the titles and the rows. The description
    // then moves up to index 1, which is harmless to tags as it has no fields.
    if (avgNumber_ >= kMaxMovingAverages) {
      titleArray_.erase(std::remove(titleArray_.begin(), titleArray_.end(), kAddSection), titleArray_.end());
      dataArray_.erase(kAddSection);
    }
  }
  if (tableview_) tableview_->reloadData();
}

// --- Input rules

const YRKKLineSpecSettingViewController::Parameter* YRKKLineSpecSettingViewController::parameterForTag(
    int64_t tag, std::shared_ptr<ui::TextField>* field, std::shared_ptr<ui::Slider>* slider) const {
  // Reverses the tag made in cellForRowAtIndexPath: 2 is data row 2, 100 is mean row 0, and 200 or
  // a negative tag gives null. Both output pointers may be null when the caller does not need
  // them. The result points into parameters_, so it must not be kept across addParameterRow or
  // initData.
  const char* section = tag >= 0 && tag < 100 ? kDataSection : tag >= 100 && tag < 200 ? kMeanSection : nullptr;
  if (!section) return nullptr;
  const size_t row = size_t(tag % 100);
  auto fields = textfieldDic_.find(section);
  auto sliders = sliderDic_.find(section);
  auto parameters = parameters_.find(section);
  if (fields == textfieldDic_.end() || row >= fields->second.size()) return nullptr;
  if (field) *field = fields->second[row];
  if (slider) *slider = sliders->second[row];
  return &parameters->second[row];
}

void YRKKLineSpecSettingViewController::textChangeAction(ui::TextField& field) {
  bSettingChanged_ = true;
  std::shared_ptr<ui::Slider> slider;
  if (!parameterForTag(field.tag(), nullptr, &slider)) return;
  // Only the maximum is applied while typing. For the short period of MACD, range 5 to 40, "45"
  // becomes "40" at once, but "1" has to stay, because it may be the start of "12".
  if (YRKTecIndexCycles::intValue(field.text()) > slider->maximumValue())
    field.setText(KSD::wholeText(slider->maximumValue()));
  // Reads the text again, so the slider follows the corrected value.
  slider->setValue(YRKTecIndexCycles::intValue(field.text()), true);
}

void YRKKLineSpecSettingViewController::valueChange(ui::Slider& slider) {
  bSettingChanged_ = true;
  std::shared_ptr<ui::TextField> field;
  if (!parameterForTag(slider.tag(), &field, nullptr)) return;
  // The field gets the rounded value while the slider keeps its exact position: 12.6 shows as 13.
  // The limits are whole numbers, so rounding cannot leave the range.
  field->setText(KSD::wholeText(slider.value()));
}

void YRKKLineSpecSettingViewController::textFieldDidEndEditing(ui::TextField& field) {
  std::shared_ptr<ui::Slider> slider;
  // With the range 5 to 40 and refill 12, an empty field becomes "12", "3" becomes "5" and "20"
  // stays. There is no test for the maximum, since textChangeAction has applied it at each
  // keystroke.
  if (const Parameter* parameter = parameterForTag(field.tag(), nullptr, &slider)) {
    if (field.text().empty()) {
      field.setText(parameter->refill);
    } else {
      const int value = YRKTecIndexCycles::intValue(field.text());
      // Stored as the whole number it reads as, so the list holds only numbers in range.
      field.setText(value < slider->minimumValue() ? KSD::wholeText(slider->minimumValue())
                                                   : std::to_string(value));
    }
    slider->setValue(YRKTecIndexCycles::intValue(field.text()), true);
  }
  if (field.isFirstResponder()) field.resignFirstResponder();
}

// Giving up the focus triggers textFieldDidEndEditing, so after this call the field being edited
// holds a finished value. Adding, restoring and leaving each call it before they use or replace
// the fields.
void YRKKLineSpecSettingViewController::endAllEditing() {
  for (const auto& [section, fields] : textfieldDic_)
    for (const auto& field : fields)
      if (field->isFirstResponder()) field->resignFirstResponder();
}

// --- Restore and leave

std::vector<std::string> YRKKLineSpecSettingViewController::collectCycles() const {
  std::vector<std::string> cycles;
  // The order must agree with the positions read in cellForRowAtIndexPath, data before mean. The
  // sections are named here because going through the map would follow the order of its keys.
  for (const char* section : {kDataSection, kMeanSection})
    for (const auto& field : fieldsOfSection(section)) cycles.push_back(field->text());
  // The page has one field for this type, so the second value is supplied here: a field of 10
  // gives 10, 28. On loading, only position 0 is read, and 28 does not show up in a field.
  if (currentType_ == 6) cycles.push_back("28");
  return cycles;
}

void YRKKLineSpecSettingViewController::handleDefaultBtnPressed(const Sender&) {
  endAllEditing();
  bSettingChanged_ = true;
  const auto defaults = defaultCyclesForType(currentType_);
  // The defaults must be stored before initData, since the rebuilt empty fields read their text
  // from the store. avgNumber_ is likewise set first, so that averages added earlier disappear.
  YRKAppContext_TecIndex::setTecIndexCycles(defaults, keyForType(currentType_));
  if (KSD::isMovingAverageType(currentType_)) avgNumber_ = int(defaults.size());
  initData();
}

void YRKKLineSpecSettingViewController::handleNaviBack(const Sender& sender) {
  CustomNavigationItemHandlers::handleNaviBack(sender);
  // Editing has to end before collectCycles, or a half-typed or empty text would be stored as it
  // stands.
  endAllEditing();
  const std::string key = keyForType(currentType_);
  YRKAppContext_TecIndex::setTecIndexCycles(collectCycles(), key);
  if (bSettingChanged_) {
    // Captures only the key, by value, because the page may be destroyed before the block runs.
    // The values are already stored at this point, so an observer that reads them gets the new
    // ones.
    fnd::DispatchQueue::mainQueue().async([key] {
      fnd::NotificationCenter::defaultCenter().post(kYRKKLineSettingChangedNotification,
                                                    std::make_shared<YRKTecIndexKey>(key));
    });
  }
}

}  // namespace yrk
