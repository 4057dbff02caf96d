/*
 * Feeds a file of timed events into the input script and, separately, writes the running game's
 * input to a file in the same text. Environment variables read in the constructor choose either or
 * both. On replay, input events go to the script up front, while window sizes wait in a list that
 * BeforeEvents works through by frame. On recording, OnSdlEvent collects size changes until the
 * input system's recorder callback brings a frame's events, and Record writes both.
 */
#include "sdl/ScriptedInputFiles.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "sdl/SdlApplication.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::sdl {

ScriptedInputFiles::ScriptedInputFiles(SdlApplication& app) : app_(app) {
    if (const char* file = std::getenv("DOORSWORTH_INPUT"); file != nullptr && *file != '\0') {
        Play(file);
    }
    if (const char* file = std::getenv("DOORSWORTH_RECORD"); file != nullptr && *file != '\0') {
        StartRecording(file);
    }
    app_.AddEventListener(*this);
}

ScriptedInputFiles::~ScriptedInputFiles() {
    app_.RemoveEventListener(*this);
    // The recorder callback holds this object's pointer, so it must be gone before the object is.
    InputSystem::SetRecorder(nullptr);
}

void ScriptedInputFiles::Play(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("DOORSWORTH_INPUT: cannot read " + file + ": " + std::strerror(errno));
        return;
    }
    std::string text;
    // One byte of room beyond the limit tells a file that is too large from one that just fits:
    // exactly 64 MB reads in full and passes, one byte more fills the buffer and is refused.
    text.resize(MAX_FILE_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_FILE_BYTES) {
        Log::Error("DOORSWORTH_INPUT: " + file + " is larger than " +
                   std::to_string(MAX_FILE_BYTES >> 20) + " MB; nothing is played");
        return;
    }
    const InputScriptText::Parsed parsed = InputScriptText::Parse(text);
    for (const InputScriptText::Problem& problem : parsed.problems) {
        Log::Warning(file + ":" + std::to_string(problem.line) + ": " + problem.message +
                     "; the line is skipped");
    }
    for (const ScriptedEvent& event : parsed.events) {
        if (event.kind == ScriptedEvent::Kind::WindowSize) {
            // Kept in file order; BeforeEvents stops at the first size whose frame is still to
            // come, so a later frame listed early holds back those behind it.
            windowSizes_.push_back(event);
        } else {
            InputSystem::Script().EventAt(event.frame, event.input);
        }
    }
    playing_ = true;
    Log::Plain("Playing " + std::to_string(parsed.events.size()) + " input events from " + file);
}

void ScriptedInputFiles::StartRecording(const std::string& file) {
    record_.reset(std::fopen(file.c_str(), "w"));
    if (!record_) {
        Log::Error("DOORSWORTH_RECORD: cannot write " + file + ": " + std::strerror(errno));
        return;
    }
    recordPath_ = file;
    std::fputs("# Doorsworth input: play it again with DOORSWORTH_INPUT=FILE\n", record_.get());
    int width = 0;
    int height = 0;
    if (SDL_Window* window = app_.Window(); window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // The starting size is written first so that a replay can begin with the same window. Without
    // a window both stay 0 and no line is written.
    if (width > 0 && height > 0) {
        ScriptedEvent size;
        size.kind = ScriptedEvent::Kind::WindowSize;
        size.width = width;
        size.height = height;
        WriteLine(size);
    }
    std::fflush(record_.get());
    InputSystem::SetRecorder([this](std::int64_t frame, const std::vector<InputEvent>& events) {
        Record(frame, events);
    });
    Log::Plain("Recording the input to " + file);
}

void ScriptedInputFiles::BeforeEvents() {
    const std::int64_t frame = InputSystem::Script().Frame();
    // Resized before the frame's events are polled, so that the size SDL reports back belongs
    // to the same frame when the replay is recorded again.
    while (nextWindowSize_ < windowSizes_.size() && windowSizes_[nextWindowSize_].frame <= frame) {
        const ScriptedEvent& size = windowSizes_[nextWindowSize_++];
        if (SDL_Window* window = app_.Window(); window != nullptr) {
            SDL_SetWindowSize(window, size.width, size.height);
        }
    }
}

void ScriptedInputFiles::OnSdlEvent(const SDL_Event& event) {
    if (record_ && event.type == SDL_WINDOWEVENT &&
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ScriptedEvent size;
        size.kind = ScriptedEvent::Kind::WindowSize;
        size.width = event.window.data1;
        size.height = event.window.data2;
        resized_.push_back(size);
    }
}

void ScriptedInputFiles::Record(std::int64_t frame, const std::vector<InputEvent>& events) {
    // A frame with neither input nor a resize leaves no line.
    if (!record_ || (resized_.empty() && events.empty())) {
        return;
    }
    bool written = true;
    for (ScriptedEvent& size : resized_) {
        size.frame = frame;
        // After one failed write the rest of the frame is not attempted.
        written = written && WriteLine(size);
    }
    resized_.clear();
    for (const InputEvent& input : events) {
        ScriptedEvent event;
        event.frame = frame;
        event.input = input;
        written = written && WriteLine(event);
    }
    // Every frame reaches the disk, so a run that crashes leaves the input that led there.
    if (!written || std::fflush(record_.get()) != 0) {
        Log::Error("DOORSWORTH_RECORD: cannot write " + recordPath_ + ": " + std::strerror(errno) +
                   "; the recording stops here");
        // Closes the file and makes Recording() false; the callback stays installed but returns at
        // the check on top.
        record_.reset();
    }
}

bool ScriptedInputFiles::WriteLine(const ScriptedEvent& event) {
    const std::string line = InputScriptText::Line(event) + "\n";
    // The text may still sit in the stream's buffer, so a full disk may show only at Record's
    // flush.
    return std::fputs(line.c_str(), record_.get()) >= 0;
}

} // namespace engine::sdl
