#pragma once
// PEM texts of the account-analysis gateway's certificates (see the .cpp).

namespace quillon::tradegateway {

// Subject CN "yrk-newstation-gateway", issued by Resources/X509Root.cer.
extern const char* const kGatewayCertificatePem;
extern const char* const kGatewayPrivateKeyPem;
// The same name, self-issued: fails the application's certificate check.
extern const char* const kUntrustedCertificatePem;
extern const char* const kUntrustedPrivateKeyPem;

}  // namespace quillon::tradegateway
