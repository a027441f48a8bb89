#pragma once
// The about pages and the text page they open.
//
// YRKAboutViewController ("关于"), opened from the settings page and the menus:
//   - header (page width × 100): the application icon "AboutIcon.png" (60 × 60, 10 from the top,
//     centred) and under it "V<version>" (system font 17, black; identifier "AboutVersion"). A
//     long press on the version opens the gallery of the panels that no page hosts yet (the
//     page registered as "YRKShareGalleryViewController"; nothing when none is);
//   - five rows in the theme's row metrics, each with a disclosure indicator:
//       0 "新手指引"   shows the welcome carousel (type 1, posts nothing when closed)
//       1 "风险提示"   pushes the risk-warning page of type 0
//       2 "平台用户协议" opens the news server's "/wap/style/platform/readme/link.html" in the
//                      in-app browser
//       3 "客服热线"   with the customer-service number at the right: dials it
//       4 "合作热线"   with the cooperation number at the right: dials it
//     a tapped row is deselected at once;
//   - footer (page width × 100): two grey lines of the ownership notice and, 5 under them, the
//     product's web address as an orange button that opens the mobile website in the system
//     browser (OpenWebBroswer).
//
// YRKAboutDetailViewController ("关于"): the four agreements of the live-video service (titles of
// the text types 1 to 4); a tap on row i pushes the risk-warning page of type i + 1.
//
// YRKRiskWarningViewController (initWithType): a read-only text page titled after its type
// (YRKAgreementTexts). Each time it is about to appear, type 0 asks for the risk-warning text
// (YRKAboutServices; a failed fetch leaves the page empty), types 1 to 4 show their built-in
// text, other types show nothing.
//
// Everything the pages ask of other subsystems goes through YRKAboutServices. Tests drive them
// with ui::test (rows by their text; the footer button carries the identifier "AboutWebsite").
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "UIKit/TextView.h"
#include "YRKAboutServices.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKWelcomeView;

class YRKAboutViewController : public YRKStockBaseViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
  FND_CLASS(YRKAboutViewController)

 public:
  static constexpr double kHeaderH = 100;
  static constexpr double kFooterH = 100;
  static constexpr double kIconSide = 60;
  static constexpr int64_t kRowCount = 5;
  static constexpr gfx::Color kFooterGrey = gfx::Color::fromRGB(169, 169, 169);
  static constexpr gfx::Color kLinkOrange = gfx::Color::fromRGB(253, 130, 0);

  ~YRKAboutViewController() override;
  void initExtendedData() override;
  void loadUIData() override;

  // The footer button: the mobile website in the system browser.
  void OpenWebBroswer();
  static constexpr const char* kPanelGalleryPage = "YRKShareGalleryViewController";
  static void openPanelGallery();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kRowCount; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  // The icon of the header: an orange rounded square with a rising market line.
  static gfx::Image aboutIcon();
  // "V" followed by the short version number.
  static std::string versionText();

  const std::shared_ptr<ui::TableView>& list() const { return list_; }
  const std::shared_ptr<YRKWelcomeView>& guildView() const { return guildView_; }
  const YRKAboutSettings& settings() const { return settings_; }

 private:
  ui::ViewPtr makeHeader(double width) const;
  ui::ViewPtr makeFooter(double width);

  YRKAboutSettings settings_;
  std::shared_ptr<ui::TableView> list_;
  std::shared_ptr<YRKWelcomeView> guildView_;
};

class YRKAboutDetailViewController : public YRKStockBaseViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(YRKAboutDetailViewController)

 public:
  ~YRKAboutDetailViewController() override;
  void initExtendedData() override;
  void loadUIData() override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 4; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  const std::shared_ptr<ui::TableView>& list() const { return list_; }

 private:
  std::shared_ptr<ui::TableView> list_;
};

class YRKRiskWarningViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKRiskWarningViewController)

 public:
  YRKRiskWarningViewController() = default;
  explicit YRKRiskWarningViewController(int32_t type) : riskType_(type) {}

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void setText1();
  void setText2();
  void setText3();
  void setText4();

  int32_t riskType() const { return riskType_; }
  const std::shared_ptr<ui::TextView>& textV() const { return textV_; }

 private:
  void setBuiltInText(int32_t type);

  int32_t riskType_ = 0;
  std::shared_ptr<ui::TextView> textV_;
};

// Registers the three pages by class name.
void registerAboutClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
