/*
 * Gives a view or a plain object a UUID tag at construction and, once a shared_ptr owns it, ties
 * its message hooks to notifications named after that tag. The constructors cannot register
 * anything because weak_from_this is still empty there, so init does it later. The destructors
 * remove by the same names, which works because the tag never changes.
 */
#include "CMView.h"

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "Customizer.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace cm_view_detail {

// Used both to register and to remove, so the two names cannot drift apart; tag "ab" gives
// "abrequest".
std::string requestNoticeName(const std::string& tag) { return tag + "request"; }

}  // namespace cm_view_detail

CMView::CMView(const gfx::Rect& frame) : ui::View(frame), tag_(Customizer::uuidString()) {
  Customizer::setObjectTag(*this, fnd::Value(tag_));
}

CMView::~CMView() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kThemeChangeNotification);
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, tag_);
  CMNotificationCenter::defaultCenter().removeObserverNameObject(this, cm_view_detail::requestNoticeName(tag_));
}

void CMView::init() {
  // Observers are held weakly through a shared owner; a view without one cannot observe.
  auto self = std::dynamic_pointer_cast<CMView>(weak_from_this().lock());
  // Without an owner the flag stays false, so a later call can still register.
  if (observing_ || !self) return;
  observing_ = true;
  // A strong capture would let the stored block keep the view alive, and the destructor that
  // removes it would not run.
  std::weak_ptr<CMView> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(self, kThemeChangeNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto view = weak.lock()) view->vcMsgThemeChange(n);
                                                       });
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector<CMView>(&CMView::vcMsgCenterProcess), tag_);
  CMNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector<CMView>(&CMView::vcMsgCenterRequestProcess),
      cm_view_detail::requestNoticeName(tag_));
}

void CMView::willMoveToSuperview(ui::View* newSuperview) {
  ui::View::willMoveToSuperview(newSuperview);
  // A null superview means removal, which leaves the observations in place.
  if (newSuperview && !observing_) init();
}

CMObject::CMObject() : tag_(Customizer::uuidString()) { Customizer::setObjectTag(*this, fnd::Value(tag_)); }

CMObject::~CMObject() {
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, tag_);
  Customizer::setObjectTag(*this, fnd::Value());
}

void CMObject::init() {
  auto self = weak_from_this().lock();
  if (observing_ || !self) return;
  observing_ = true;
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector<CMObject>(&CMObject::vcMsgCenterProcess), tag_);
}

}  // namespace yrk
