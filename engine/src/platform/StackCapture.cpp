#include "engine/platform/StackCapture.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

namespace {
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : name;
}

// Runs addr2line once for all addresses of one module; fills function, file and line of the
// frames it knows. Without addr2line (or debug information) the frames keep what the dynamic
// loader told.
void LookUpSourceLines(const std::string& module, const std::vector<std::uintptr_t>& offsets,
                       const std::vector<StackFrame*>& frames) {
    std::vector<std::string> arguments = {"addr2line", "-C", "-f", "-e", module};
    for (std::uintptr_t offset : offsets) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%zx", static_cast<std::size_t>(offset));
        arguments.emplace_back(text);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "addr2line", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t count; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(count));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(output[0]);

    // Two lines per address: the function, then "file:line" ("??" and ":0" when unknown).
    std::size_t position = 0;
    auto nextLine = [&]() {
        const std::size_t end = text.find('\n', position);
        std::string line = text.substr(position, end == std::string::npos ? end : end - position);
        position = end == std::string::npos ? text.size() : end + 1;
        return line;
    };
    for (StackFrame* frame : frames) {
        if (position >= text.size()) {
            return;
        }
        std::string function = nextLine();
        std::string location = nextLine();
        if (function != "??") {
            frame->function = function;
        }
        const std::size_t colon = location.rfind(':');
        if (colon != std::string::npos && location.compare(0, 2, "??") != 0) {
            frame->file = location.substr(0, colon);
            // "?" when the binary has no line table.
            frame->line = std::atoi(location.c_str() + colon + 1);
        }
    }
}

// The main program, by its real path: addr2line would read its own for /proc/self/exe.
std::string ProgramPath() {
    char path[4096];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return size > 0 ? std::string(path, static_cast<std::size_t>(size)) : std::string();
}
} // namespace

StackCapture StackCapture::Capture(std::size_t skip) {
    void* frames[MAX_FRAMES + 8];
    const auto count = static_cast<std::size_t>(::backtrace(frames, int(MAX_FRAMES + 8)));
    // The caller's frame is found by its return address rather than counted: a sanitizer's
    // wrapper around backtrace() adds frames of its own.
    void* const caller = __builtin_return_address(0);
    std::size_t first = 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    StackCapture capture;
    for (std::size_t i = first + skip; i < count && capture.size_ < MAX_FRAMES; ++i) {
        capture.frames_[capture.size_++] = frames[i];
    }
    KeepFrame();
    return capture;
}

std::vector<StackFrame> StackCapture::Resolve() const {
    std::vector<StackFrame> frames(size_);
    struct ModuleFrames {
        std::vector<std::uintptr_t> offsets;
        std::vector<StackFrame*> frames;
    };
    std::map<std::string, ModuleFrames> modules;
    for (std::size_t i = 0; i < size_; ++i) {
        StackFrame& frame = frames[i];
        frame.address = frames_[i];
        // A return address points after the call; one byte back is inside the calling line.
        const auto address = reinterpret_cast<std::uintptr_t>(frames_[i]) - 1;
        Dl_info info{};
        link_map* map = nullptr;
        if (::dladdr1(reinterpret_cast<void*>(address), &info, reinterpret_cast<void**>(&map),
                      RTLD_DL_LINKMAP) == 0 ||
            map == nullptr) {
            continue;
        }
        // The main program has no name in the loader's list.
        frame.module =
            map->l_name != nullptr && map->l_name[0] != '\0' ? map->l_name : ProgramPath();
        if (info.dli_sname != nullptr) {
            frame.function = Demangle(info.dli_sname);
        }
        ModuleFrames& module = modules[frame.module];
        module.offsets.push_back(address - map->l_addr);
        module.frames.push_back(&frame);
    }
    for (const auto& [module, entries] : modules) {
        LookUpSourceLines(module, entries.offsets, entries.frames);
    }
    return frames;
}

std::string StackCapture::ToString() const {
    std::string text;
    for (const StackFrame& frame : Resolve()) {
        text += frame.function.empty() ? "??" : frame.function;
        if (!frame.file.empty()) {
            text += " at " + frame.file + ":" + std::to_string(frame.line);
        } else if (!frame.module.empty()) {
            text += " in " + frame.module;
        }
        text += '\n';
    }
    return text;
}

} // namespace engine
