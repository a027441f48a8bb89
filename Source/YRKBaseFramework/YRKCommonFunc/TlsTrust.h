#pragma once
// TlsTrust: certificate authorities the program trusts besides the system's, for every HTTPS
// exchange it makes through libcurl (the URL session and what the web views load through it, the
// JSON download, the advertisement pictures); the browser engine accepts the launcher's server
// certificate instead (BrowserWebEngine::Options::acceptedCertificates).
//
// The only source is the settings file of the loopback launcher (Quillon --peers): it names the
// authority it made for its run, and the program adds it, at start, to the trust. Certificates
// are always checked, against the system's authorities and these; nothing here turns a check
// off, and a server whose certificate no trusted authority signed is refused.
//
// Thread-safe: applyTo may run on any transfer thread while trustAuthorities is called.

#include <string>

namespace yrk::TlsTrust {

// The setting of the launcher's file that names the authority's PEM file.
inline constexpr char kAuthoritySetting[] = "LoopbackTlsAuthority";
// The setting that names the server certificate the authority signed (the browser engine
// accepts that certificate for the loopback host).
inline constexpr char kCertificateSetting[] = "LoopbackTlsCertificate";

// Trusts the authorities in `pem` (one or more PEM certificates) from now on, in place of those
// given before; empty: only the system's. False, and nothing changed, when `pem` holds no
// certificate.
bool trustAuthorities(const std::string& pem);
// The PEM text trusted besides the system's ("" when none).
std::string authorities();

// Adds the trusted authorities to a libcurl easy handle's default trust (`curlEasy`: a CURL*).
void applyTo(void* curlEasy);

}  // namespace yrk::TlsTrust
