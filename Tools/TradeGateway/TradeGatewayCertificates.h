#pragma once
// PEM texts of the account-analysis gateway's certificates (see the .cpp).

namespace quillon::tradegateway {

// Subject CN "云澄测试委托服务器证书", issued by Resources/X509Root.cer.
extern const char* const kGatewayCertificatePem;
extern const char* const kGatewayPrivateKeyPem;
// The same subject, self-issued: fails the application's certificate check.
extern const char* const kUntrustedCertificatePem;
extern const char* const kUntrustedPrivateKeyPem;
// Issued by the root for another subject (key: kUntrustedPrivateKeyPem): fails the subject check.
extern const char* const kOtherSubjectCertificatePem;

}  // namespace quillon::tradegateway
