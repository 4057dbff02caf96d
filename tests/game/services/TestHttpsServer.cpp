/*
 * Starts a Python HTTPS server as a child process and controls it through files in a temporary
 * folder. The constructor waits for one line beginning with READY, which also carries the ports by
 * name, and otherwise leaves a reason in failure_. After that nothing goes over the pipes: bodies
 * lie under www, special answers in routes.json, and the requests come back in requests.log. The
 * open pipe to the child's input keeps it running, and the destructor closes it to make the server
 * leave.
 */
#include "TestHttpsServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It passes the test's own environment on to the
// child.
extern char** environ;

namespace doorsworth::testing {

namespace {

constexpr const char* PYTHON = "/usr/bin/python3";
// Making three certificates and starting five listeners; generous for a loaded machine.
constexpr int START_TIMEOUT_MS = 30000;

// The bytes go into a neighbouring .tmp file that then takes the final name in one step. The inner
// block closes the stream first, so everything is written out before the rename.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::rename(temporary, path); // the server never reads half a file
}

} // namespace

TestHttpsServer::TestHttpsServer() {
    // A process may create several servers, and the counter gives each its own folder beside the
    // process id.
    static int count = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("doorsworth-https-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);

    int input[2];
    int output[2];
    // Close-on-exec keeps the child from inheriting the raw pipe ends. If it held the writing end
    // of its own input, it would never see that input close and would not leave.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        failure_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on standard input and output do not carry the close-on-exec flag, so these
    // two stay open in the child.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string script = DOORSWORTH_HTTPS_TEST_SERVER;
    const std::string folder = folder_.string();
    char* argv[] = {const_cast<char*>(PYTHON), const_cast<char*>(script.c_str()),
                    const_cast<char*>(folder.c_str()), nullptr};
    // posix_spawn returns its error number directly, so any value but zero means that no child was
    // started.
    const int spawned = posix_spawn(&pid_, PYTHON, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The parent has closed its copies of the child's ends. Without that, reading would not come
    // to an end when the server exits early.
    toServer_ = input[1];
    if (spawned != 0) {
        // Tells the destructor that there is no process to wait for.
        pid_ = -1;
        ::close(output[0]);
        failure_ = std::string("cannot start ") + PYTHON;
        return;
    }

    std::string said;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    // The line may arrive in pieces, so reading goes on until a newline. The 200 ms poll returns
    // regularly, which lets the deadline take effect even when the server says nothing.
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{output[0], POLLIN, 0};
        if (::poll(&fd, 1, 200) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        // Zero means the server closed its output, usually by exiting; what it said so far goes
        // into the failure text.
        if (n <= 0) {
            break;
        }
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(output[0]);
    if (said.rfind("READY ", 0) != 0) {
        failure_ = "the server did not start (is openssl installed?): " + said;
        return;
    }
    // Picks out pairs such as "good": 4433, which becomes ports_["good"] = 4433. The numbers are
    // known only now because the server reports them itself.
    const std::regex port("\"(\\w+)\": (\\d+)");
    for (std::sregex_iterator it(said.begin(), said.end(), port), end; it != end; ++it) {
        ports_[(*it)[1]] = std::stoi((*it)[2]);
    }
}

// The input has to be closed before the wait, since that is the server's signal to leave.
TestHttpsServer::~TestHttpsServer() {
    if (toServer_ >= 0) {
        ::close(toServer_);
    }
    if (pid_ > 0) {
        // It leaves as soon as it sees its input close; a stuck one is killed.
        int status = 0;
        // waitpid gives 0 while the child still runs. A hundred rounds of 20 ms allow it about two
        // seconds, and after a kill the blocking wait collects it so that no zombie remains.
        for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (i == 99) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
        }
    }
    // The overload with an error code does not throw when a file cannot be removed, which matters
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// An unknown name gives 0, as does every name when the server did not start.
int TestHttpsServer::Port(const std::string& name) const {
    auto it = ports_.find(name);
    return it == ports_.end() ? 0 : it->second;
}

std::string TestHttpsServer::Address(const std::string& name) const {
    return std::string(name == "plain" ? "http" : "https") +
           "://127.0.0.1:" + std::to_string(Port(name));
}

void TestHttpsServer::Put(std::string_view path, std::string_view bytes) const {
    // The leading slash has to go: joining an absolute path would discard the folder and write to
    // the root of the file system.
    WriteFile(folder_ / "www" / std::filesystem::path(path).relative_path(), bytes);
}

void TestHttpsServer::SetRoutes(std::string_view json) const {
    WriteFile(folder_ / "routes.json", json);
}

// Reads the log afresh on each call, so a test can poll it while the server works. Before the file
// exists the result is empty.
std::vector<std::string> TestHttpsServer::Requests() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_ / "requests.log");
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace doorsworth::testing
