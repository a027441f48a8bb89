#pragma once
// YRKSoftwareInfomationViewController ("版本相关信息"): the diagnostic page (rows: YRKSoftwareInfo.h)
// on black, white text (system font 16), rows 30 or 60 high.
//
//  - A tap copies the row's text to the pasteboard. Row 13 (the market server) opens the dialog
//    "服务器信息设置" (address and port fields filled from the server file, "保存" / "取消");
//    "保存" writes a valid host and port as the file's single entry and rebuilds the rows, an
//    invalid one is refused with a toast and the file stays; "取消" changes nothing. Row 6 shows
//    the alert "Device Toketn" with the device token.
//  - The last row holds the address field (tag 13456); its return key, with text, dismisses the
//    presenting stack and opens the text in the in-app browser (YRKAboutServices).
//  - The keyboard moves the list, with its animation, so that the list's bottom stays 64 above
//    it. A dialog field that begins editing makes the dialog's window key.
//
// Reachable only with diagnostics enabled: makeIfEnabled answers null otherwise (the stock-code
// search's hidden command goes through it). The rows are built on a background queue and the
// list reloads on the main queue. Main thread otherwise.

#include <memory>
#include <string>
#include <vector>

#include "CustomeAlertView.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKSoftwareInfo.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKSoftwareInfomationViewController : public YRKStockBaseViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate,
                                            public ui::TextFieldDelegate,
                                            public CustomeAlertViewDelegate {
  FND_CLASS(YRKSoftwareInfomationViewController)

 public:
  static constexpr int64_t kUrlFieldTag = 13456;
  static constexpr int64_t kDialogTag = 200;

  YRKSoftwareInfomationViewController() : sources_(YRKSoftwareInfo::Sources::defaults()) {}
  explicit YRKSoftwareInfomationViewController(YRKSoftwareInfo::Sources sources) : sources_(std::move(sources)) {}
  ~YRKSoftwareInfomationViewController() override;

  // A new page when diagnostics are enabled; null otherwise.
  static std::shared_ptr<YRKSoftwareInfomationViewController> makeIfEnabled();

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void _loadDataList();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataList_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  void CustomeAlertViewOnshow(CustomeAlertView& alert) override;
  void CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::vector<std::string>& dataList() const { return dataList_; }
  const std::shared_ptr<ui::TableView>& curTableView() const { return curTableView_; }
  const std::shared_ptr<CustomeAlertView>& customAlter() const { return customAlter_; }
  const std::shared_ptr<ui::TextField>& txtAddress() const { return txtAddress_; }
  const std::shared_ptr<ui::TextField>& txtPort() const { return txtPort_; }
  const std::shared_ptr<ui::TextField>& urlTf() const { return urlTf_; }
  bool isLoading() const { return loading_; }

 private:
  void showServerDialog();
  void keyboardWillShow(const fnd::Notification& n);
  void keyboardWillHide(const fnd::Notification& n);
  void addNotify();
  void removeNotify();

  YRKSoftwareInfo::Sources sources_;
  std::shared_ptr<ui::TableView> curTableView_;
  std::shared_ptr<CustomeAlertView> customAlter_;
  std::shared_ptr<ui::TextField> txtAddress_, txtPort_, urlTf_;
  std::vector<std::string> dataList_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  bool loading_ = false;
};

void registerSoftwareInfoClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
