#pragma once
// AdvertisementConfig: stands between one slot of the advertisement factory and the view that
// shows it. It takes the slot record and its pictures from the factory, decides which kind of
// view is drawn, whether the slot shows at all under its close rule, how it scrolls, and records
// the user's clicks and closes through the factory. When the factory announces the slot
// ("YRKAdvertisementManagerAdverDownLoadFinishNotification<code>") it refreshes itself and tells
// its attached view (AdvertisementDownLoadFinishNotify).
//
// Kind: `type` 1 picture, 2 text, 3 personal, 4 stocks (the record's `viewtype`), 0 for any other
// value and for a missing or withdrawn slot (which also turns the show flag off); `isPreView`
// turns on for a slot with a preview ("1"/"2") and is never turned off by a refresh.
//
// Applying the settings to the attached view (resetAdvertismentViewConfig), in order:
//  1. page dots hidden with fewer than two advertisements (0 pages), else shown when the page
//     count is above 1; always hidden with isHiedPageCon;
//  2. play style (an integer; empty text reads 0; a record without one skips this): 2 swiping,
//     1 swiping and a repeating rotation timer of `intervals` seconds (once), 0 no swiping;
//  3. close rule by close type (close button; shown when):
//       0 hidden; always               1 shown; not closed
//       2 shown; not closed, or closed but not during this run
//       3 shown; not closed, or closed on an earlier calendar day
//       4 hidden; not clicked          5 hidden; not clicked, or clicked but not during this run
//       6 shown; clicked: clicked on an earlier day; else closed: closed on an earlier day;
//         else always
//     (any other close type changes neither). "During this run": the code is in the factory's
//     list of slots closed in this run. The day test compares the Gregorian year, month and day
//     with today's (the installed clock); a missing date is never today;
//  4. a slot without advertisements is not shown, nor a picture slot without pictures.
//
// Click and close flags are read from and written to the factory every time; the dates are
// cached (a read loads the stored date, which the factory deletes on reading, and stores it
// again through the setter, so it survives the read).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Geometry.h"

namespace yrk {

class ADDataItem2988;
class AdvertisementFactory;
class AdvertisementView;

// The configuration's call-back to its attached view.
class AdvertisementConfigNotify {
 public:
  virtual ~AdvertisementConfigNotify() = default;
  virtual void AdvertisementDownLoadFinishNotify() = 0;
};

class AdvertisementConfig : public fnd::Object {
  FND_CLASS(AdvertisementConfig)

 public:
  enum Type : int64_t { kTypeNone = 0, kTypeImage = 1, kTypeText = 2, kTypePersonal = 3, kTypeStock = 4 };

  // The configuration of slot `pcode`, from the given factory (default: the shared one).
  static std::shared_ptr<AdvertisementConfig> initWithPcode(uint64_t pcode,
                                                            std::shared_ptr<AdvertisementFactory> factory = nullptr);

  ~AdvertisementConfig() override;

  void refreshConfigData();
  void refreshPicData();
  void handleAdDownLoadFinishCallBack();
  // Null is ignored.
  void attachAdvertisementView(const std::shared_ptr<AdvertisementView>& view);
  std::shared_ptr<AdvertisementView> attachedAdView() const { return attachedAdView_.lock(); }
  void resetAdvertismentViewConfig();
  void renderAdvertisementView();
  // width ÷ first picture width × its height; 0 without picture or width.
  double getFitHeightWithWidth(double width) const;

  // ---- flags ----
  bool isClickImg() const;
  void setIsClickImg(bool clicked);
  bool isCloseAD() const;
  void setIsCloseAD(bool closed);
  bool isRestart() const;
  bool isPreView() const { return isPreView_; }
  void setIsPreView(bool on) { isPreView_ = on; }
  bool isGradientScroll() const { return isGradientScroll_; }
  void setIsGradientScroll(bool on) { isGradientScroll_ = on; }
  bool isAnimatedScroll() const { return isAnimatedScroll_; }
  void setIsAnimatedScroll(bool on) { isAnimatedScroll_ = on; }
  bool isHiedPageCon() const { return isHiedPageCon_; }
  void setIsHiedPageCon(bool on) { isHiedPageCon_ = on; }
  bool isNeedSummary() const { return isNeedSummary_; }
  void setIsNeedSummary(bool on) { isNeedSummary_ = on; }
  // A picture slot with an advertisement whose text / link is not empty.
  bool isHasSummary() const;
  bool isHasCallUrl() const;
  // Close type "4", "5" or "6".
  bool isCloseAdWhenClickAd() const;
  bool isAdvertismentViewShow() const { return isAdvertismentViewShow_; }
  void setIsAdvertismentViewShow(bool on) { isAdvertismentViewShow_ = on; }

  // ---- dates (seconds since 1970) ----
  std::optional<double> clickImgDate();
  void setClickImgDate(std::optional<double> date);
  std::optional<double> closeAdDate();
  void setCloseAdDate(std::optional<double> date);

  // ---- slot ----
  int64_t type() const { return type_; }
  void setType(int64_t type) { type_ = type; }
  int64_t direction() const { return direction_; }
  void setDirection(int64_t direction) { direction_ = direction; }
  uint64_t pcode() const { return pcode_; }
  const std::shared_ptr<ADDataItem2988>& advertiementConfigData() const { return record_; }
  // The slot's advertisements (an empty list without a record).
  fnd::Value dataList() const;
  const fnd::Value& advertimentPicArray() const { return pictures_; }
  gfx::Size advertimentFirstPicSize() const;
  AdvertisementFactory& factory() const { return *factory_; }

  struct PrivateTag {};
  AdvertisementConfig(PrivateTag, uint64_t pcode, std::shared_ptr<AdvertisementFactory> factory);

 private:
  void deriveTypeAndPreview();
  // Whether the date lies on today's calendar day.
  static bool isToday(std::optional<double> date);

  std::shared_ptr<AdvertisementFactory> factory_;
  bool isPreView_ = false;
  bool isGradientScroll_ = false;
  bool isAnimatedScroll_ = true;
  bool isHiedPageCon_ = false;
  bool isNeedSummary_ = false;
  bool isAdvertismentViewShow_ = true;
  std::optional<double> clickImgDate_;
  std::optional<double> closeAdDate_;
  int64_t type_ = kTypeNone;
  int64_t direction_ = 0;
  uint64_t pcode_ = 0;
  std::shared_ptr<ADDataItem2988> record_;
  fnd::Value pictures_;
  std::weak_ptr<AdvertisementView> attachedAdView_;
};

}  // namespace yrk
