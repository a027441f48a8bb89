#pragma once
// YRKKLineSpecSettingViewController: the parameter page of one technical indicator.
//
// What it shows: a table of sections "数据" (one row per parameter: left label, number field,
// right label and a slider with its range), "均值" (MACD and DMA: the M parameter), "添加" (MA
// and VOL while they have at most 5 averages: adds one) and "描述" (the indicator's name and a
// paragraph on its use); "恢复默认" on the right of the bar.
//
// Types (currentType), the cycle key each edits, and the title:
//   0 "VOLMA" "VOL"  1 "MACD"  2 "KDJ"  3 "RSI"  4 "BIAS"  5 "CCI"  6 "W&R"  7 "BOLL"  8 "DMA"
//   9 "MA" "MA"; any other type opens as 0.
//
// Input is bounded on the page: typing above a slider's maximum shows the maximum at once; on
// the end of editing an empty field takes the parameter's usual value, a value below the minimum
// takes the minimum, and the text is written as the whole number it stands for. Sliding writes
// the slider's value into its field.
//
// What it stores: leaving (handleNaviBack) stores the fields' values under the type's key
// (the "数据" fields, then the "均值" ones; W&R adds its fixed second value "28"), every time;
// "恢复默认" stores the built-in list at once and shows it. When anything was typed, slid, added
// or restored, leaving also posts "YRKKLineSettingChangedNotification" with the key as object,
// on the main queue after the page has gone, so observers read the stored values.
//
// Entry points for tests: fieldsOfSection / slidersOfSection ("数据", "均值"), tableview(),
// sectionTitles(), settingChanged(), handleDefaultBtnPressed, handleNaviBack,
// addMovingAverage (the "添加" row's tap). Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Slider.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKKLineSpecSettingViewController : public YRKStockBaseViewController,
                                          public CustomNavigationItemHandlers,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public ui::TextFieldDelegate {
  FND_CLASS(YRKKLineSpecSettingViewController)

 public:
  static constexpr const char* kDataSection = "数据";
  static constexpr const char* kMeanSection = "均值";
  static constexpr const char* kAddSection = "添加";
  static constexpr const char* kDescriptionSection = "描述";
  static constexpr int kMaxMovingAverages = 6;
  static constexpr double kFocusDelay = 0.5;

  // The cycle key and the title of a type (type 0's for an unknown one).
  static std::string keyForType(int type);
  static std::string titleForType(int type);
  // The built-in list of a type, as stored by "恢复默认".
  static std::vector<std::string> defaultCyclesForType(int type);

  explicit YRKKLineSpecSettingViewController(int type);
  ~YRKKLineSpecSettingViewController() override;

  // Base initialisation (which loads the view), then the rows of the type.
  void init() override;
  void initExtendedData() override;
  void loadUIData() override;
  void initData();

  void handleDefaultBtnPressed(const Sender& sender);
  void handleNaviBack(const Sender& sender) override;
  // The "添加" row: one more moving average (types 0 and 9), up to six.
  void addMovingAverage();

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return headerForRow_; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // --- Input rules
  void textChangeAction(ui::TextField& field);
  void valueChange(ui::Slider& slider);
  void textFieldDidEndEditing(ui::TextField& field) override;

  // --- Reading
  int currentType() const { return currentType_; }
  int avgNumber() const { return avgNumber_; }
  bool settingChanged() const { return bSettingChanged_; }
  const std::vector<std::string>& sectionTitles() const { return titleArray_; }
  std::vector<std::shared_ptr<ui::TextField>> fieldsOfSection(const std::string& section) const;
  std::vector<std::shared_ptr<ui::Slider>> slidersOfSection(const std::string& section) const;
  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }
  // The values leaving would store now.
  std::vector<std::string> collectCycles() const;

 // One parameter row: left label and its width, slider range, the text an emptied field takes.
  struct Parameter;

 private:
  // The parameter of the field or slider with `tag` (null for a tag outside both sections).
  const Parameter* parameterForTag(int64_t tag, std::shared_ptr<ui::TextField>* field,
                                   std::shared_ptr<ui::Slider>* slider) const;
  void addParameterRow(const std::string& section);
  void setDefaultBtnItem();
  std::shared_ptr<ui::TextField> createTextField(const gfx::Rect& frame);
  std::shared_ptr<ui::Slider> createSlider(const gfx::Rect& frame, float value, float maxValue, float minValue);
  void endAllEditing();
  double viewWidth();

  int currentType_ = 0;
  int avgNumber_ = 0;
  double heightForRow_ = 50;
  double headerForRow_ = 30;
  bool bSettingChanged_ = false;
  std::vector<std::string> titleArray_;
  std::map<std::string, std::vector<std::string>> dataArray_;
  std::map<std::string, std::vector<std::shared_ptr<ui::TextField>>> textfieldDic_;
  std::map<std::string, std::vector<std::shared_ptr<ui::Slider>>> sliderDic_;
  // The parameters behind the fields, in the order of textfieldDic_.
  std::map<std::string, std::vector<Parameter>> parameters_;
  std::shared_ptr<ui::TableView> tableview_;
};

}  // namespace yrk
