/*
 * Decides when the start notice, the upgrade alert and the rating dialog appear, and acts on the
 * button pressed. The notice and upgrade paths read the dispatch answer, copy its texts into
 * members and show a tagged custom alert, which calls back here as its delegate; the tag then
 * selects the text to lay out and the button to act on. The rating path keeps its state in a file
 * that is loaded and saved for every counted event, and its dialog answers through a completion
 * block.
 */
#include "YrkAppStartPrompts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "CMLogManagement.h"
#include "CMLogMessage.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Url.h"
#include "Graphics/TextLayout.h"
#include "MRDPackageData1000.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace yrk_app_start_prompts_detail {

constexpr char kNoticeTitle[] = "公告";
constexpr char kUpgradeTitle[] = "升级提示";
constexpr char kNoticeButton[] = "确定";
constexpr char kUpgradeLaterButton[] = "下次提示";
constexpr char kUpgradeNowButton[] = "立马升级";
constexpr double kButtonWidth = 135;
// The upgrade button is second in the list given to showAlert and is matched as 2, whereas the
// values of GradeButton start at 0.
constexpr int64_t kUpgradeNowIndex = 2;

constexpr char kGradeTitle[] = "给我好评";
constexpr char kGradeMessage[] = "云澄的成长离不开您的支持，五星好评鼓励我们！";
constexpr char kGradeRateButton[] = "马上评论";
constexpr char kGradeFeedbackButton[] = "我要吐槽";
constexpr char kGradeLaterButton[] = "下次再说";
// The values follow the order in which goAppStore adds the buttons: the two given to initWithTitle
// are 0 and 1, the one added afterwards is 2. Reordering the buttons means renumbering these.
enum GradeButton : int64_t { kGradeRate = 0, kGradeFeedback = 1, kGradeLater = 2 };

constexpr char kFeedbackServerKey[] = "CustomerServiceServer";
constexpr char kLayoutSystemVersion[] = "7";
constexpr double kBodyGap = 8;  // between the body and the button bar

// A web address with a host.
bool isWebAddress(const std::string& url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host() || parsed->host()->empty()) return false;
  std::string scheme = parsed->scheme();
  // Schemes are case-insensitive, so "HTTPS" is lowered before the comparison. The inner cast
  // matters because std::tolower is undefined for a negative char.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https" || scheme == "http";
}

}  // namespace yrk_app_start_prompts_detail

// ---- where the prompts hand over ----

bool YrkStartPromptsServices::openURL(const std::string& url) {
  return YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(url);
}

void YrkStartPromptsServices::openStorePage() { YRKProjectContext::sharedInstance().redirectToAppStore(); }

bool YrkStartPromptsServices::openInAppBrowser(const std::string& url) {
  return YRKProjectContext::sharedInstance().openUrlWithWebViewController(url);
}

YrkStartPromptsSettings YrkStartPromptsSettings::fromConfiguration() {
  return {YRKConfiguredServer(yrk_app_start_prompts_detail::kFeedbackServerKey)};
}

// ---- the prompts ----

std::shared_ptr<YrkAppStartPrompts> YrkAppStartPrompts::create(Options options) {
  return std::make_shared<YrkAppStartPrompts>(PrivateTag{}, std::move(options));
}

// Members are initialised in declaration order, so options_ already holds the moved value when
// settings_ and noticeMemory_ read it; the parameter is moved-from by then. The body fills in
// services and schdInfo, which is why the other methods call them without a null check.
YrkAppStartPrompts::YrkAppStartPrompts(PrivateTag, Options options)
    : options_(std::move(options)),
      settings_(options_.settings ? *options_.settings : YrkStartPromptsSettings::fromConfiguration()),
      noticeMemory_(options_.archiveDirectory) {
  if (!options_.services) options_.services = std::make_shared<YrkStartPromptsServices>();
  if (!options_.schdInfo) options_.schdInfo = [] { return YRKAppContext::sharedInstance().schdInfo(); };
  if (options_.gradeFilePath.empty()) options_.gradeFilePath = YRKAppStoreGrade::defaultPath();
}

// Asks schdInfo anew at each call. The result is null both for a missing answer and for an object
// of another class, so callers test one pointer.
std::shared_ptr<MRDPackageData1000> YrkAppStartPrompts::dispatchAnswer() const {
  return std::dynamic_pointer_cast<MRDPackageData1000>(options_.schdInfo());
}

void YrkAppStartPrompts::evaluateStartNotice(int32_t updateFlag, bool& needNotify) {
  // The flags are compared as one exact value, not as a set of bits. An early return leaves
  // needNotify as it was, so a later call can still show the notice.
  if (updateFlag != kFlagsReady || !needNotify) return;
  auto info = dispatchAnswer();
  if (!info || info->noticeText().empty()) return;
  const fnd::Date now = fnd::Date::now();
  if (!YRKStartNoticeRule::shouldShow(info->tipType(), info->crc(), noticeMemory_, now)) return;
  // Remembering comes before showing, and a failed write is only logged: the notice still appears
  // in this run and needNotify is still cleared.
  if (!noticeMemory_.remember(info->crc(), now))
    CMLOG(CMLogLevelWarn, "the start notice could not be remembered; it may show again");
  needNotify = false;
  noticeText_ = info->noticeText();
  noticeTextAlert();
}

void YrkAppStartPrompts::noticeTextAlert() {
  namespace detail = yrk_app_start_prompts_detail;
  noticeAlert_ = showAlert(kNoticeAlertTag, {detail::kNoticeButton});
}

void YrkAppStartPrompts::checkUpgradeVersion() {
  namespace detail = yrk_app_start_prompts_detail;
  auto info = dispatchAnswer();
  if (!info || !info->isAlertUpdate() || info->updateNotice().empty()) return;
  // Copied before showAlert because the layout and dismiss callbacks read these members, not the
  // answer.
  updateNotice_ = info->updateNotice();
  downloadAddrs_ = info->downloadAddrs();
  upgradeAlert_ = showAlert(kUpgradeAlertTag, {detail::kUpgradeLaterButton, detail::kUpgradeNowButton});
  appStoreGradeWithType(YRKAppStoreGrade::kEventUpdate);
}

std::shared_ptr<CustomeAlertView> YrkAppStartPrompts::showAlert(int64_t tag, std::vector<std::string> titles) {
  std::vector<double> widths(titles.size(), yrk_app_start_prompts_detail::kButtonWidth);
  auto alert = std::make_shared<CustomeAlertView>(std::move(titles), std::move(widths));
  alert->setTag(tag);
  // shared_from_this needs an existing shared_ptr owner, which create() provides. Tag and delegate
  // are both set before show() so that the onshow callback finds them.
  alert->setDelegate(std::static_pointer_cast<YrkAppStartPrompts>(shared_from_this()));
  alert->show();
  return alert;
}

void YrkAppStartPrompts::CustomeAlertViewOnshow(CustomeAlertView& alert) {
  namespace detail = yrk_app_start_prompts_detail;
  if (alert.tag() == kNoticeAlertTag) layoutAlert(alert, detail::kNoticeTitle, noticeText_);
  if (alert.tag() == kUpgradeAlertTag) layoutAlert(alert, detail::kUpgradeTitle, updateNotice_);
}

void YrkAppStartPrompts::layoutAlert(CustomeAlertView& alert, const std::string& title, const std::string& body) {
  const auto& panel = alert.myView();
  const gfx::Rect frame = panel->frame();
  const double w = frame.width();

  auto titleLabel = std::make_shared<ui::Label>(gfx::Rect{0, 10, w, 30});
  titleLabel->setFont(gfx::Font::systemFont(18));
  titleLabel->setBackgroundColor(gfx::Color::clear());
  titleLabel->setTextColor(gfx::Color::black());
  titleLabel->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel->setText(title);
  panel->addSubview(titleLabel);

  auto text = std::make_shared<ui::TextView>(gfx::Rect{10, 50, w - 20, 0});
  text->setEditable(false);
  text->setUserInteractionEnabled(false);
  text->setBackgroundColor(gfx::Color::clear());
  text->setTextColor(gfx::Color::black());
  text->setFont(gfx::Font::systemFont(17));
  text->setText(body);
  gfx::Rect bodyFrame;
  double height = 0;
  if (YRKCompareVersionText(fnd::Device::current().systemVersion(), yrk_app_start_prompts_detail::kLayoutSystemVersion) >=
      0) {
    // Measured after font and text are set, since both decide the height. For a fitted height of
    // 100 the body spans 50 to 150 and the first estimate is floor(150) + 30 = 180.
    const gfx::Size fit = text->sizeThatFits({w - 20, 0});
    bodyFrame = {10, 50, w - 20, fit.height};
    height = std::floor(fit.height + 30 + 20) + 30;
  } else {
    // The measured height is capped at 160: a measured 200 gives a body of 180, ending at 230, and
    // a first estimate of floor(240) + 60 = 300.
    const double h = std::min(160.0, gfx::measureText(body, gfx::Font::systemFont(13), {w - 20, 500}).height);
    bodyFrame = {10, 50, w - 20, h + 20};
    height = std::floor(h + 60 + 20) + 60;
  }
  // That height leaves the body's last lines under the button bar; the panel grows to clear
  // it, and where the panel reaches its largest height the body is cut above the bar and may be
  // scrolled (still not edited), so no line of the notice is lost.
  namespace detail = yrk_app_start_prompts_detail;
  const double clear = bodyFrame.maxY() + detail::kBodyGap + CustomeAlertView::kBarHeight;
  height = std::clamp(std::max(height, std::ceil(clear)), CustomeAlertView::kPanelMinHeight,
                      CustomeAlertView::kPanelMaxHeight);
  // At least the body's height unless the maximum held the panel back, because height is otherwise
  // no less than clear. The branch below is therefore taken only for a text too long for the
  // largest panel.
  const double room = height - CustomeAlertView::kBarHeight - detail::kBodyGap - bodyFrame.y();
  if (bodyFrame.height() > room) {
    bodyFrame = {bodyFrame.x(), bodyFrame.y(), bodyFrame.width(), room};
    text->setUserInteractionEnabled(true);
  }
  text->setFrame(bodyFrame);
  panel->addSubview(text);
  alert.resetFrame({frame.x(), frame.y(), w, height});
}

void YrkAppStartPrompts::CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) {
  if (alert.tag() != kUpgradeAlertTag || index != yrk_app_start_prompts_detail::kUpgradeNowIndex) return;
  if (!options_.services->openURL(downloadAddrs_))
    CMLOG(CMLogLevelWarn, "the upgrade's download address could not be opened");
}

void YrkAppStartPrompts::appStoreGradeWithType(const std::string& type) {
  YRKAppStoreGrade grade(options_.gradeFilePath);
  grade.load();
  const bool dialogDue = grade.countEvent(type);
  // Saved whether or not a dialog is due, so that the counted event carries over to the next load.
  grade.save();
  if (!dialogDue) return;
  // A weak reference keeps the pending block from extending the prompts' life; if they are gone
  // after the delay, no dialog appears.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::dispatchAfter(kGradeDialogDelay, fnd::DispatchQueue::mainQueue(), [weak] {
    if (auto self = std::static_pointer_cast<YrkAppStartPrompts>(weak.lock())) self->goAppStore();
  });
}

std::string YrkAppStartPrompts::feedbackUrl() const {
  if (!yrk_app_start_prompts_detail::isWebAddress(settings_.feedbackServer)) return {};
  return settings_.feedbackServer + kFeedbackPath;
}

void YrkAppStartPrompts::goAppStore() {
  namespace detail = yrk_app_start_prompts_detail;
  // Loaded afresh, since further events may have been counted and saved during the delay. The
  // completion block shares ownership, so the counters outlive this method.
  auto grade = std::make_shared<YRKAppStoreGrade>(options_.gradeFilePath);
  grade->load();
  auto dialog = UIAlertView_Util::initWithTitle(detail::kGradeTitle, detail::kGradeMessage, detail::kGradeRateButton,
                                                detail::kGradeFeedbackButton);
  dialog->addButtonWithTitle(detail::kGradeLaterButton);
  gradeDialog_ = dialog;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  UIAlertView_Util::showWithCompletion(dialog, [weak, grade](int64_t index) {
    auto self = std::static_pointer_cast<YrkAppStartPrompts>(weak.lock());
    switch (index) {
      case detail::kGradeRate:
        // Turning the dialogs off does not depend on self, so the choice is saved even if the
        // prompts are gone; only the store page needs them.
        grade->turnDialogsOff();
        grade->save();
        if (self) self->options_.services->openStorePage();
        return;
      case detail::kGradeFeedback:
        if (!self) return;
        if (auto url = self->feedbackUrl(); !url.empty())
          self->options_.services->openInAppBrowser(url);
        else
          CMLOG(CMLogLevelWarn, "the feedback server (CustomerServiceServer) is no web address");
        return;
      case detail::kGradeLater:
        grade->resetCounts();
        grade->save();
        return;
      default:
        return;
    }
  });
}

}  // namespace yrk
