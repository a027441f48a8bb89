/*
 * Builds application items from the configuration reply and archives the resulting list. Each
 * accepted reply assigns a newly built list instead of refilling the earlier one.
 */
#include "WMDSuqareApp.h"

#include "JSONFormatFunc.h"

namespace yrk {

fnd::Value WMDSuqareApp::squareAppsFromArray(const fnd::Value& apps) {
  fnd::Value list = fnd::Value::array();
  for (const fnd::Value& e : apps.items()) list.append(squareAppFromDictionary(e));
  return list;
}

// The reply's keys differ from the property names: "packageName" fills the schema and "AppUrl" the
// store path.
std::shared_ptr<YRKSquareApp> WMDSuqareApp::squareAppFromDictionary(const fnd::Value& dict) {
  auto app = std::make_shared<YRKSquareApp>();
  app->setAppSchema(rawFor(dict, "packageName"));
  app->setAppIconUrl(rawFor(dict, "appImgPath"));
  app->setAppStorePath(rawFor(dict, "AppUrl"));
  app->setAppTitle(rawFor(dict, "shortName"));
  return app;
}

void WMDSuqareApp::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  // A body that is no JSON list or object is not a reply: nothing is read and no done mark.
  fnd::Value root = JSONFormatFunc::jsonObjectFromData(data);
  if (!root.isArray() && !root.isDictionary()) return;
  if (root.isArray()) root = root.at(0);
  appArray_ = squareAppsFromArray(rawFor(rawFor(root, "data"), "IphoneApp"));
  // Reached for any list or object root, so a reply without "IphoneApp" still counts as done, with
  // an empty list.
  markDone(rspData);
}

void WMDSuqareApp::encodeWithCoder(fnd::KeyedArchiver& coder) const { coder.encode("appArray", appArray_); }

void WMDSuqareApp::initWithCoder(const fnd::KeyedUnarchiver& coder) { appArray_ = coder.decode("appArray"); }

}  // namespace yrk
