#pragma once
// YRKNewPriceAlertSettingVC: "提醒设置", the price alert of one security: a price target upwards
// ("股价涨到", yuan), a price target downwards ("股价跌到", yuan) and a daily change threshold
// ("日涨跌幅超", percent), each with its own switch. The header shows the security's name, latest
// price and change (asked on every appearance and on every return to the foreground while the
// page shows); a bubble over a target field tells how far the target lies from the latest price;
// "完成" checks the input and stores the alert on the server (add request), and after the
// server's answer the page shows it, records a stored alert in the local store and leaves after
// 1.5 seconds. When the user allows no notification type the page shows no rows, only a footer
// that says where to switch notifications on.
//
// Openers hand the security over before the page appears: the constructor with a record (its
// code and name), or with code and name, or setDataItem / setName then setCode (the first
// setCode only). On appearing, an alert the store holds for the code replaces the record.
//
// Checks against the latest price need one: until the quote has arrived no target is compared
// with a price of 0. Typing shows no distance bubble, and saving a price target answers
// kNoLatestPrice (the daily threshold alone can be saved).
//
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CMPriceAlertDataCenter.h"
#include "CMPriceAlertHandler.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace ui {
class AlertView;
class Button;
}  // namespace ui

namespace yrk {

class MRDPackageData2939;
class MRDPackageData2940;
class YRKDrawingStockDetailModel;

// The distance bubble: a stretched "priceAlert_Pop.png" with a right-aligned orange text.
class CMPopImageView : public ui::ImageView {
  FND_CLASS(CMPopImageView)

 public:
  explicit CMPopImageView(const gfx::Rect& frame);
  // Shows the bubble with `text`, its right end at `point`.x - 10 and its top 30 above `point`.y.
  void resetPopText(const std::string& text, gfx::Point point);
  const std::shared_ptr<ui::Label>& label() const { return label_; }

 private:
  std::shared_ptr<ui::ImageView> background_;
  std::shared_ptr<ui::Label> label_;
};

class YRKNewPriceAlertSettingVC : public YRKStockBaseViewController,
                                  public CustomNavigationItemHandlers,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public ui::TextFieldDelegate,
                                  public CMPriceAlertDataCenterDelegate {
  FND_CLASS(YRKNewPriceAlertSettingVC)

 public:
  using Record = std::shared_ptr<SubTypeCurrentAlertDataItem>;
  static constexpr const char* kNoLatestPrice = "暂未取得最新价，请稍后再试";
  static constexpr const char* kSavedMessage = "预警数据保存成功";
  static constexpr double kShortMessageSeconds = 1.0;
  static constexpr double kLeaveSeconds = 1.5;
  enum Row : int { kRiseRow = 0, kFailRow = 1, kDayRow = 2 };

  YRKNewPriceAlertSettingVC() = default;
  explicit YRKNewPriceAlertSettingVC(Record record);
  YRKNewPriceAlertSettingVC(const std::string& code, const std::string& name);
  ~YRKNewPriceAlertSettingVC() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void setDataItem(Record record) { dataItem_ = std::move(record); }
  const Record& dataItem() const { return dataItem_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }
  // The first call makes a record of `code` and the name set before it; later calls do nothing.
  void setCode(const std::string& code);
  const std::string& code() const { return code_; }

  void requestData();
  void submitClick();
  void switchSelect(ui::Switch& sender);
  // A message with no title and no buttons that closes itself after a second.
  void showAlertViewWithTitle(const std::string& text);
  static void addBorderRect(ui::TextField& field);

  void didReceiveData(const fnd::Value& cache) override;

  // --- Table
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return pushNotificationOn_ ? 3 : 0; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  void scrollViewDidScroll(ui::ScrollView&) override;

  // --- Text fields
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                              const std::string& replacement) override;

  // --- For tests and the tour
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TextField>& riseTextField() const { return riseTextField_; }
  const std::shared_ptr<ui::TextField>& failTextField() const { return failTextField_; }
  const std::shared_ptr<ui::TextField>& dayRiseTextField() const { return dayRiseTextField_; }
  const std::shared_ptr<ui::Switch>& riseTextSwitch() const { return riseTextSwitch_; }
  const std::shared_ptr<ui::Switch>& failTextSwitch() const { return failTextSwitch_; }
  const std::shared_ptr<ui::Switch>& dayRiseTextSwitch() const { return dayRiseTextSwitch_; }
  const std::shared_ptr<ui::Label>& newPriceLabel() const { return newPriceLabel_; }
  const std::shared_ptr<ui::Label>& riseLabel() const { return riseLabel_; }
  const std::shared_ptr<ui::Label>& footerLabel() const { return footerLabel_; }
  const std::shared_ptr<CMPopImageView>& popImageView() const { return popImageView_; }
  const std::shared_ptr<CMPriceAlertDataCenter>& dataCenter() const { return dataCenter_; }
  bool pushNotificationOn() const { return pushNotificationOn_; }
  const std::string& newerPrice() const { return newerPrice_; }
  // The quote's values in prices and shares, as the replies filled them.
  const std::shared_ptr<YRKDrawingStockDetailModel>& detailModel() const { return detailModel_; }
  // The latest price, when a quote gave one above 0.
  std::optional<double> latestPrice() const;
  // The message or alert shown last (short messages and the answer alike).
  const std::shared_ptr<ui::AlertView>& shownAlert() const { return shownAlert_; }
  // Fills the quote as its replies would (the gallery).
  void fillQuote(std::shared_ptr<MRDPackageData2939> staticData, std::shared_ptr<MRDPackageData2940> dynamicData);

 private:
  void ensureFields();
  void showRecord();
  void showBubbleForField(ui::TextField& field, const std::string& text);
  void hideBubble();
  ui::Switch* switchOf(const ui::TextField& field) const;
  void fillQuoteData();
  void showAnswer(const std::string& message);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TextField> riseTextField_, failTextField_, dayRiseTextField_;
  std::shared_ptr<ui::Switch> riseTextSwitch_, failTextSwitch_, dayRiseTextSwitch_;
  std::shared_ptr<ui::Label> stockNameLabel_, newPriceLabel_, riseLabel_, footerLabel_;
  std::shared_ptr<CMPopImageView> popImageView_;
  std::shared_ptr<CMPriceAlertDataCenter> dataCenter_;
  std::shared_ptr<CMPriceAlertHandler> dataHandler_;
  bool pushNotificationOn_ = false;
  Record dataItem_;
  std::string code_, name_;
  bool codeSet_ = false;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::shared_ptr<YRKDrawingStockDetailModel> detailModel_;
  std::string newerPrice_;
  std::map<int, ui::TableViewCellPtr> cells_;
  std::shared_ptr<fnd::Object> resignObserver_, activeObserver_;
  std::shared_ptr<ui::AlertView> shownAlert_;
};

}  // namespace yrk
