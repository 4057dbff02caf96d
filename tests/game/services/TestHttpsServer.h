#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace doorsworth::testing {

// The local HTTPS server of https_test_server.py, run as a child process for one test, with
// its certificate authority made by openssl as it starts. Listens on 127.0.0.1 only; the ports
// are "good", "badcert", "wronghost", "silent" and "plain" (see the script). The server ends
// when this is destroyed.
class TestHttpsServer {
public:
    TestHttpsServer();
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // False (with the reason in Failure()) when the server did not come up.
    bool Ready() const { return !ports_.empty(); }
    const std::string& Failure() const { return failure_; }

    int Port(const std::string& name) const;
    // "https://127.0.0.1:<port>" of a TLS port, "http://..." of "plain".
    std::string Address(const std::string& name) const;
    std::filesystem::path CaFile() const { return folder_ / "ca.pem"; }

    // Serves `bytes` at `path` ("/doorsworth/a") on the TLS ports.
    void Put(std::string_view path, std::string_view bytes) const;
    // The behaviours of routes.json, as JSON text: {"/doorsworth/x": {"status": 404}}.
    void SetRoutes(std::string_view json) const;
    // The requests served so far, "<port name> <path>" each.
    std::vector<std::string> Requests() const;

private:
    std::filesystem::path folder_;
    std::map<std::string, int> ports_;
    std::string failure_;
    pid_t pid_ = -1;
    int toServer_ = -1; // its standard input: closing it ends the server
};

} // namespace doorsworth::testing
