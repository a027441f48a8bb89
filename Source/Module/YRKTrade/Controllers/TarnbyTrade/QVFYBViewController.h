#pragma once
// QVFYBViewController (also registered as QVTTYViewController): the affiliated broker's cash
// product "余额增值". Money of the trade account above a reserve moves every day into the
// broker's money fund; the page shows whether the account takes part, lets it take part and
// changes the reserve. Opened from the affiliated menu (function 32021 and panel button 1) with
// the jump argument "availableFund" (the menu's available money). Trade protocol only
// (TradeCashProductModel).
//
// Three views, one shown at a time (updateOverlayHidden): loading shows none; taking part the
// scroll view mainView with "明细" on the bar (the bar's item is set from the start, its button
// shown only then) (detailInfoAction: QVFYBdetailInfoController); not
// taking part notCyOverlay with the product's yields, the advertisement of slot 117 at its top
// and "立即参与" (btn_canyu); balance not enough yebzOverlay. The page is the advertisement's
// delegate: when it shows it takes its first picture's height at the screen's width, and the
// overlay's content moves down below it (back to the top when it hides), scrolling when the
// rest of the page is too short for it. The three views follow the size of the page's view.
//   mainView: yesterday's amount label_zrcyje ("%@元" of 12310's 1266, kept without it), the
//   estimated income label_blje and the annual yield label_zrcksy (of the yield file), the
//   reserve field tf_JE in its band tf_wraper, the submit button commitBtn (enabled when the field
//   holds text at the end of editing: the return key or a drag of the page) and the reminder
//   label_wxts (the reserve in red).
//
// Appearing: back from the fund opening form after it opened and signed (setIsNeedOpen), a toast
// "签署成功！" and the join step; otherwise all three views hidden, 12298 → 12310 → 12300 (each
// sent when the one before answered, whatever it answered), and the yield file
// "/wap/data/mobileconfig/fybSyl.json" of the configuration server (setting "NewsConfigServer")
// read on a background queue.
// "立即参与": signed (1946 "已签署") → join; else 11926 of the company: a record whose 1944 is not
// "0" → the agreements (12382) in WTCashAgreementBox (a row: its text 12384, or its link in the
// in-app browser; "同意签署" 12386 → "签署成功！" and join); no record or 1944 "0" → the risk
// notice ("风险提示协议", "取消" / "确定"), whose "确定" asks the company (11924) and pushes
// FundOpenForm for the product (setIsFromFYB, setFYBdata with the 12298 record).
// Join: available funds of at least 51000 (whole yuan) send 12304 with the reserve "1000" →
// "参与成功！", 12300 again and the main view; less shows yebzOverlay.
// Submit: a reserve below 1000 gets the toast "最小设置为1000元"; without a 12300 record nothing
// goes; else 12308 → the toast of its 1208, the field emptied, the button disabled, 12300 again.
// Failures: 12310, 12300 and 11926 with a text: "错误" / the text / "确定", which pops the page;
// the others "错误" / the text / "OK". A join or reserve whose answer was lost says that its
// outcome is unknown (nothing is sent again).
// Safety: an agreement link opens only when it is an address the system trusts (as the fund
// opening form's links).
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "FundOpenForm.h"
#include "TradeCashProductModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "WTCashAgreementBox.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class AdvertisementView;

class QVFYBViewController : public WTViewBaseController,
                            public AdvertisementViewDelegate,
                            public FundOpenFormDelegate,
                            public ui::TextFieldDelegate,
                            public ui::ScrollViewDelegate,
                            public YRKJumpArgumentsReceiver {
  FND_CLASS(QVFYBViewController)

 public:
  static constexpr char kTitle[] = "余额增值";
  static constexpr char kOtherName[] = "QVTTYViewController";
  static constexpr char kSigned[] = "签署成功！";
  static constexpr char kJoined[] = "参与成功！";
  static constexpr char kRiskTitle[] = "风险提示协议";
  static constexpr char kAgreementNote[] =
      "请仔细阅读以上余额增值（霁川宝）相关条款，同意请点击“同意签署”";
  static constexpr char kBroker[] = "衡远证券";

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // The dropped views' outlets are let go (loadUIData builds them again with the view).
  void viewDidUnload() override;
  ~QVFYBViewController() override;

  void applyJumpArguments(const fnd::Value& arguments) override;
  void setAvailableFund(std::string fund) { availableFund_ = std::move(fund); }
  const std::string& availableFund() const { return availableFund_; }
  void setIsNeedOpen(bool needOpen) override { isNoNeedOpen_ = needOpen; }
  bool isNoNeedOpen() const { return isNoNeedOpen_; }

  void handleCyFYB();
  void handleSubmit();
  void detailInfoAction();
  void request12300();
  void request12310();
  void requestXJYWQuery();
  void gotoQY();
  void gotoSign();
  void gotoJoinXJB();
  void gotoFundKaiHu();
  void showXieYiDetailWithID(const std::string& protocolId, const std::string& title);
  void updateOverlayHidden(bool hideMain, bool hideCanyu, bool hideYuebuzu);
  void updateCurrentView();
  static std::string getFXTSMsg();

  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // A drag of the main view ends the reserve's editing, as the return key does.
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;

  void AdvertisementViewWillShow(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;

  const fnd::Value& param12298Map() const { return param12298Map_; }
  const fnd::Value& param12310Map() const { return param12310Map_; }
  const fnd::Value& param12300Map() const { return param12300Map_; }
  const std::vector<std::vector<std::string>>& xyArray() const { return xyArray_; }
  float wfsy() const { return wfsy_; }
  float ygnhsy() const { return ygnhsy_; }
  // The yields as the file gave them (main queue), then the labels refreshed.
  void setYields(const TradeCashProductModel::Yields& yields);

  const std::shared_ptr<ui::ScrollView>& mainView() const { return mainView_; }
  const std::shared_ptr<ui::View>& notCyOverlay() const { return notCyOverlay_; }
  const std::shared_ptr<ui::View>& yebzOverlay() const { return yebzOverlay_; }
  const std::shared_ptr<ui::Button>& btn_canyu() const { return btnCanyu_; }
  const std::shared_ptr<ui::Label>& label_zrcyje() const { return labelZrcyje_; }
  const std::shared_ptr<ui::Label>& label_blje() const { return labelBlje_; }
  const std::shared_ptr<ui::Label>& label_zrcksy() const { return labelZrcksy_; }
  const std::shared_ptr<ui::Label>& label_wxts() const { return labelWxts_; }
  const std::shared_ptr<ui::TextField>& tf_JE() const { return tfJE_; }
  const std::shared_ptr<ui::View>& tf_wraper() const { return tfWraper_; }
  const std::shared_ptr<ui::Button>& commitBtn() const { return commitBtn_; }
  const std::shared_ptr<ui::BarButtonItem>& rightBaritem() const { return rightBaritem_; }
  // The bar item's button: shown only with the participating view.
  const std::shared_ptr<ui::Button>& detailButton() const { return detailButton_; }
  const std::shared_ptr<AdvertisementView>& advertisement() const { return advertisement_; }
  WTCashAgreementBox& agreementBox() { return box_; }
  const std::shared_ptr<ui::AlertView>& riskAlert() const { return riskAlert_; }

 private:
  void buildMainView();
  void buildNotCyOverlay();
  void buildYebzOverlay();
  void fetchYields();
  void processFailureWithMsg(const std::string& text);
  void showError(const std::string& text);
  void agreementAction(size_t index);
  TradeCashProductModel::Failure popOnFailure();
  TradeCashProductModel::Failure stayOnFailure();

  std::string availableFund_;
  bool isNoNeedOpen_ = false;
  float wfsy_ = 0, ygnhsy_ = 0;
  fnd::Value param12298Map_ = fnd::Value::dictionary();
  fnd::Value param12310Map_ = fnd::Value::dictionary();
  fnd::Value param12300Map_ = fnd::Value::dictionary();
  std::vector<std::vector<std::string>> xyArray_;
  std::shared_ptr<TradeCashProductModel> model_;
  std::shared_ptr<ui::ScrollView> mainView_;
  std::shared_ptr<ui::View> notCyOverlay_, yebzOverlay_, tfWraper_;
  // What notCyOverlay shows below its advertisement; it scrolls when a tall picture leaves it
  // too little room for "立即参与".
  std::shared_ptr<ui::ScrollView> notCyContent_;
  std::shared_ptr<ui::Button> btnCanyu_, commitBtn_, detailButton_;
  std::shared_ptr<ui::Label> labelZrcyje_, labelBlje_, labelZrcksy_, labelWxts_, notCyYield_, yebzFund_;
  std::shared_ptr<ui::TextField> tfJE_;
  std::shared_ptr<ui::BarButtonItem> rightBaritem_;
  std::shared_ptr<AdvertisementView> advertisement_;
  std::shared_ptr<ui::AlertView> riskAlert_, errorAlert_;
  WTCashAgreementBox box_;
};

using QVTTYViewController = QVFYBViewController;

void registerQVFYBPages(fnd::ClassRegistry& registry);

}  // namespace yrk
