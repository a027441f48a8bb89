#include "YRKLTWebDataInterface.h"

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "YRKAppContext.h"

namespace yrk {

namespace YRKLTWebDataInterface_detail {

std::string filled(const char* name, const std::vector<std::string>& values) {
  const std::string text = YRKLTWebDataInterface::readTemplate(name);
  return text.empty() ? std::string() : YRKLTWebDataInterface::fillTemplate(text, values);
}

std::string quoted(const std::string& text) { return YRKLTWebDataInterface::jsonValue(fnd::Value(text)); }
std::string channel() { return quoted(YRKAppContext::sharedInstance().channelNo()); }
std::string version() { return quoted(YRKAppContext::sharedInstance().currentVersionNum()); }
std::string type(uint64_t bsType, int32_t operationType) {
  return std::to_string(bsType * 1000 + static_cast<uint64_t>(static_cast<int64_t>(operationType)));
}

}  // namespace YRKLTWebDataInterface_detail

namespace LTWD = YRKLTWebDataInterface_detail;

std::string YRKLTWebDataInterface::templateFolder() {
  return fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKLTResource.bundle/Config");
}

std::string YRKLTWebDataInterface::readTemplate(const std::string& name) {
  const auto bytes = fnd::fs::readFile(fnd::fs::joinPath(templateFolder(), name));
  if (!bytes) return {};
  std::string text(bytes->begin(), bytes->end());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterface(std::string_view header, std::string_view data) {
  std::string text = "{\"header\":";
  text.append(header);
  text.append(",\"data\":");
  text.append(data);
  text.push_back('}');
  return text;
}

std::string YRKLTWebDataInterface::makeVirudRequestDataWithMarketInterface(const std::vector<std::string>& requests) {
  std::string text = "[";
  for (size_t i = 0; i < requests.size(); ++i) {
    if (i) text.push_back(',');
    text += requests[i];
  }
  text.push_back(']');
  return text;
}

std::string YRKLTWebDataInterface::fillTemplate(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '@') {
      out += next < values.size() ? values[next] : std::string("null");
      ++next;
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string YRKLTWebDataInterface::jsonValue(const fnd::Value& value) {
  if (value.isAbsent() || value.isNil()) return "null";
  const std::string wrapped = fnd::json::write(fnd::Value::array({value}));
  return wrapped.size() >= 2 ? wrapped.substr(1, wrapped.size() - 2) : std::string("null");
}

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParameters(
    int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters) {
  return makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      service, isSecret, bsType, operationType, parameters, fnd::Value(), fnd::Value(), fnd::Value(), fnd::Value());
}

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSize(
    int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters,
    const fnd::Value& pageNumber, const fnd::Value& pageSize) {
  return makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      service, isSecret, bsType, operationType, parameters, pageNumber, pageSize, fnd::Value(), fnd::Value());
}

std::string
YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
    int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters,
    const fnd::Value& pageNumber, const fnd::Value& pageSize, const fnd::Value& sortColumn, const fnd::Value& sortType) {
  return LTWD::filled("3004.json", {LTWD::quoted(std::to_string(service)), LTWD::channel(),
                                    LTWD::quoted(std::to_string(isSecret)), LTWD::quoted("54"), LTWD::version(),
                                    LTWD::quoted("1.0"), LTWD::type(bsType, operationType), jsonValue(pageNumber),
                                    jsonValue(pageSize), jsonValue(sortColumn), jsonValue(sortType),
                                    jsonValue(parameters)});
}

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeProjectidUserid(
    int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& projectid,
    uint64_t userid) {
  return LTWD::filled("3004ToBuyDetail.json",
                      {LTWD::quoted(std::to_string(service)), LTWD::channel(), LTWD::quoted(std::to_string(isSecret)),
                       LTWD::type(bsType, operationType), jsonValue(projectid), std::to_string(userid)});
}

std::string YRKLTWebDataInterface::markeRequestDataWithMarketInterface(int32_t service, int32_t isSecret,
                                                                       std::string_view data) {
  return LTWD::filled("3004Normal.json", {LTWD::quoted(std::to_string(service)), LTWD::channel(),
                                          LTWD::quoted(std::to_string(isSecret)), std::string(data)});
}

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeData(
    int32_t service, int32_t isSecret, uint64_t, int32_t, std::string_view data) {
  return LTWD::filled("3004Base.json", {LTWD::quoted(std::to_string(service)), LTWD::channel(),
                                        LTWD::quoted(std::to_string(isSecret)), std::string(data)});
}

std::string
YRKLTWebDataInterface::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeClientClientVersionApiVersionData(
    int32_t service, int32_t isSecret, uint64_t, int32_t, int32_t client, const std::string& clientVersion,
    const std::string& apiVersion, std::string_view data) {
  return LTWD::filled("3004Base2.json",
                      {LTWD::quoted(std::to_string(service)), LTWD::channel(), LTWD::quoted(std::to_string(isSecret)),
                       LTWD::quoted(std::to_string(client)), LTWD::quoted(clientVersion), LTWD::quoted(apiVersion),
                       std::string(data)});
}

std::string YRKLTWebDataInterface::makeRequestSub100DataWithMarketInterface(int32_t service, int32_t isSecret,
                                                                            uint64_t bsType, int32_t operationType,
                                                                            const std::string& gameId, int32_t client,
                                                                            const std::string& clientVersion,
                                                                            const std::string& apiVersion) {
  return LTWD::filled("3004Home.json",
                      {LTWD::quoted(std::to_string(service)), LTWD::channel(), LTWD::quoted(std::to_string(isSecret)),
                       LTWD::quoted(std::to_string(client)), LTWD::quoted(clientVersion), LTWD::quoted(apiVersion),
                       LTWD::type(bsType, operationType), LTWD::quoted(gameId)});
}

}  // namespace yrk
