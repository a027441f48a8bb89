#pragma once
// CMLoadingAdverView: the strip shown above a list when the user pulls it down: one short text
// item (AdUpPullInfoItem, with a link) or, instead, the picture advertisement of slot 136. It
// fetches its items from news service 110 over the JSON sub-interface 3005, shows them one per
// pull in order and asks again when all were shown; items and progress survive restarts per
// kind. The scroll helpers (UIScrollView+LoadingFunc) host it; the home page adds it with kind 1.
//
// Request: [{"header":{"service":"110"},"data":{"key":K}}], K the stored next-page key or
// "1100001/1"; answered by YRKInterface110SubType0 (items only for keys beginning "1100001").
// Every 300 s the strip asks again. An answer without items keeps the stored items and empties
// the strip (or shows the picture advertisement when its slot is showable); an answer whose key
// is the stored page key shows the picture advertisement; otherwise the items of this kind are
// stored with index 0, the first is shown, and the page keys move on. A failed or foreign answer
// changes nothing.
//
// Drawing: a panel (0, 0, width, full height) in theme colour 503, radius 4, border 0.5 in theme
// colour 17; text mode: the item's "content" (at most 3 lines, system 15, theme colour 12,
// line spacing 4) at (10, 5, width - 40, 64) and a 40 × 69 button "homeAD_pull" at the right
// edge; a tap (button or strip) counts the item's count id (with the item id as code when it has
// one) and opens its link: view 2 in the in-app browser, any other view in the web alert panel.
// Links go through the browser's redirection (its allow-lists). Full height: 69, or the picture
// advertisement's fitted height while in picture mode. Pulling by y scales the panel by
// min(max(|y| / h, 0.3), 1) and fades it in by min(|y| / h, 1).
//
// Colours follow the theme: a theme change re-applies them to the strip on screen.
//
// Archives (in the advertisement factory's folder): "upPullArrary_<kind>", "AdUpPullcurrentIndex_
// <kind>", "AdUpPullLastDate_<kind>", "AdUpPulllastVs_<kind>", "loadingAdKey", "loadingAdNextKey".
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "CMLoadingAdverViewBase.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Label.h"

namespace yrk {

class AdUpPullInfoItem;
class YRKSocketDataRequest;

class CMLoadingAdverView : public CMLoadingAdverViewBase, public AdvertisementViewDelegate {
  FND_CLASS(CMLoadingAdverView)

 public:
  static constexpr uint64_t kSlot = 136;
  static constexpr double kRequestInterval = 300;
  static constexpr double kTextHeight = 69;
  static constexpr const char* kFirstKey = "1100001/1";
  static constexpr const char* kPullImage = "homeAD_pull";
  // How an item's link opens (view 2 the in-app browser, else the web alert panel).
  struct Openers {
    std::function<void(const std::string& url)> browser;
    std::function<void(const std::string& url)> webAlert;
  };

  explicit CMLoadingAdverView(const gfx::Rect& frame);
  ~CMLoadingAdverView() override;
  static std::shared_ptr<CMLoadingAdverView> create(const gfx::Rect& frame);
  // One strip for the whole application, made with a zero frame on first use.
  static const std::shared_ptr<CMLoadingAdverView>& shareInstance();
  // Makes the scroll helpers create this strip.
  static void install();
  static void setOpeners(Openers openers);

  // ---- CMLoadingAdverViewBase ----
  void beginDownLoad() override;
  bool hasContent() const override { return hasContent_; }
  void changeUpPullWithContentOffsetY(double offsetY) override;
  void fireLoadingAdverViewTimer() override {}

  void request3005110();
  double getMaxHeight() const;
  std::shared_ptr<AdUpPullInfoItem> getRandomPullInfoItem();
  bool notFinishRead() const;
  void callBack();
  void callBackDown();
  // Takes one answer (the items the sub-interface parser made of it).
  void handleAnswer(const fnd::Value& items);
  void tapItem();
  static bool overTimeLastDate(std::optional<double> last, double now, int64_t minutePadding);

  std::string currentKey() const;
  void setCurrentKey(const std::string& key);
  std::string newxtPageKey() const;
  void setNewxtPageKey(const std::string& key);
  // The version text kept per kind ("AdUpPulllastVs_<kind>"); empty when none is stored.
  std::string lastVs() const;
  void setLastVs(const std::string& vs);

  bool isSuperMan() const { return isSuperMan_; }
  const std::shared_ptr<AdUpPullInfoItem>& upPullInfoItem() const { return upPullInfoItem_; }
  const fnd::Value& upPullArrary() const { return upPullArrary_; }
  const std::shared_ptr<AdvertisementView>& adv() const { return adv_; }
  const std::shared_ptr<ui::View>& backView() const { return backView_; }
  const std::shared_ptr<ui::View>& scaleView() const { return scaleView_; }
  const fnd::TimerPtr& downLoadTimer() const { return downLoadTimer_; }

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void willMoveToSuperview(ui::View* newSuperview) override;

  void AdvertisementViewDidShow(AdvertisementView& view) override;
  void AdvertisementViewDidHide(AdvertisementView& view) override;
  void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) override;

 protected:
  ui::View& contentView() override { return scaleView_ ? *scaleView_ : *this; }

 private:
  void setUp();
  void redraw();
  void applyTheme();
  void openStrip();
  void handleOpeningScreenGone();
  std::string kindKey(const char* prefix) const;
  int64_t storedIndex() const;
  void storeIndex(int64_t index);
  fnd::Value storedItems() const;
  void storeItems(const fnd::Value& items);
  bool pictureSlotShowable() const;

  std::shared_ptr<YRKSocketDataRequest> sockRequest_;
  std::shared_ptr<AdvertisementConfig> config_;
  std::shared_ptr<AdvertisementView> adv_;
  fnd::TimerPtr downLoadTimer_;
  bool hasContent_ = false;
  bool isSuperMan_ = false;
  bool isSuperManViewLoad_ = false;
  std::shared_ptr<AdUpPullInfoItem> upPullInfoItem_;
  fnd::Value upPullArrary_ = fnd::Value::array();
  std::shared_ptr<ui::View> scaleView_;
  std::shared_ptr<ui::View> backView_;
  std::shared_ptr<ui::Label> textLabel_;
};

}  // namespace yrk
