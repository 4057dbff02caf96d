#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// One resolved frame of a call stack. Fields are empty (line 0) when unknown.
struct StackFrame {
    void* address = nullptr;
    std::string module;
    std::string function;
    std::string file;
    int line = 0;
};

// The return addresses of a call stack, cheap enough to take on every log call: capturing
// copies at most MAX_FRAMES addresses and resolves nothing. Names, files and lines are looked
// up only when Resolve or ToString is called (through the dynamic loader and addr2line, when
// the binary carries debug information).
class StackCapture {
public:
    static constexpr std::size_t MAX_FRAMES = 32;

    StackCapture() = default;

    // The stack of the caller of Capture, without its `skip` innermost frames: Capture(0) starts
    // at the function that called Capture.
    [[gnu::noinline]] static StackCapture Capture(std::size_t skip = 0);

    // Call right after a call whose frame must stay on the stack: it keeps the compiler from
    // turning that call into a jump (which would drop the caller's frame).
    static inline void KeepFrame() { asm volatile(""); }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    void* Address(std::size_t index) const { return frames_[index]; }

    std::vector<StackFrame> Resolve() const;
    // One line per frame: "function at file:line" or "function in module".
    std::string ToString() const;

private:
    std::array<void*, MAX_FRAMES> frames_{};
    std::size_t size_ = 0;
};

} // namespace engine
