// The server's self-signed certificate for localhost and the host name. Clients trust it by being given the file.
#pragma once

#include "platform/files.h"

namespace tidelark::server {

struct CertificateFiles {
    Path certificate;
    Path key;
};

/// Makes the certificate and its key in `folder` unless they are there already.
CertificateFiles ensureCertificate(const Path& folder);

} // namespace tidelark::server
