#pragma once

#include <filesystem>

namespace testsupport {

/// Certificates made for one test run with OpenSSL: a CA, a server certificate for 127.0.0.1
/// signed by it, and a second CA that signed nothing (a client trusting only that one must refuse
/// the server).
struct TestCertificates {
    std::filesystem::path caFile;
    std::filesystem::path otherCaFile;
    std::filesystem::path serverCertificate;
    std::filesystem::path serverKey;

    static TestCertificates Make(const std::filesystem::path& folder);
};

}  // namespace testsupport
