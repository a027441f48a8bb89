/*
 * Keeps one in-memory dictionary in front of a JSON file: the first read, change or save fills it
 * through load(), changes touch memory alone, and saveConfigerData writes the whole dictionary
 * out.
 */
#include "YRKLTUserDataSave.h"

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"

namespace yrk {

namespace YRKLTUserDataSave_detail {
std::string path() { return fnd::Sandbox::documents() + "/YRKLTUserData.json"; }
}  // namespace YRKLTUserDataSave_detail

YRKLTUserDataSave& YRKLTUserDataSave::sharingUserDataSave() {
  static YRKLTUserDataSave store;
  return store;
}

void YRKLTUserDataSave::load() {
  if (loaded_) return;
  // Set before the read, so a missing or unreadable file is tried once and then counts as empty
  // until reload() clears the flag.
  loaded_ = true;
  values_ = fnd::Value::dictionary();
  const auto text = fnd::fs::readText(YRKLTUserDataSave_detail::path());
  if (!text) return;
  fnd::Value read = fnd::json::parse(*text);
  if (read.isDictionary()) values_ = read;
  else CMLOG(CMLogLevelWarn, "彩票用户数据文件无法读取，按空处理");
}

fnd::Value YRKLTUserDataSave::attribute(const std::string& key) {
  load();
  return values_[key];
}

void YRKLTUserDataSave::setAttribute(const std::string& key, const fnd::Value& value) {
  load();
  values_.set(fnd::Value(key), value);
}

void YRKLTUserDataSave::removeAttribute(const std::string& key) {
  load();
  values_.remove(fnd::Value(key));
}

bool YRKLTUserDataSave::saveConfigerData() {
  load();
  std::string error;
  const bool ok = fnd::fs::writeAtomically(YRKLTUserDataSave_detail::path(), fnd::json::write(values_), &error);
  if (!ok) CMLOG(CMLogLevelWarn, "彩票用户数据保存失败: %@", error);
  return ok;
}

void YRKLTUserDataSave::reload() {
  // Changes not yet written by saveConfigerData are lost here.
  loaded_ = false;
  values_ = fnd::Value::dictionary();
}

}  // namespace yrk
