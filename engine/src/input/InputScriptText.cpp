/*
 * Reads input scripts written as text, one event per line after its frame number, and writes
 * events back in the same form. Parse cuts the text into lines, Words splits them, and a
 * LineReader turns each line into one or more events or a problem. A bad line is reported with its
 * number and the rest is still read. Only whether pad 0 is connected carries over from line to
 * line. Line writes single events in their explicit forms, so a "click" comes back as a move, a
 * down and an up.
 */
#include "engine/input/InputScriptText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

namespace engine {

namespace {

using T = InputEvent::Type;

// The views point into the given line, so the text must outlive them. '\r' counts as a space, so
// lines ending in "\r\n" read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // Trailing blanks bring i to the end with no word begun, which the test on start below
        // leaves out.
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The whole word must be the number: "12x" fails because reading stops before its end. An empty
// word and a number too large for the type fail as well. Both bounds are included.
template <class Number>
std::optional<Number> Whole(std::string_view word, Number min, Number max) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// from_chars accepts "inf" and "nan", so finiteness is checked apart from the limit, which NaN
// would otherwise pass. The limit holds for both signs and is itself allowed.
std::optional<float> Real(std::string_view word, float limit) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        std::fabs(value) > limit) {
        return std::nullopt;
    }
    return value;
}

// More notches than a hand turns in one frame.
constexpr float MAX_WHEEL_NOTCHES = 100.0f;

// Reads one line's words after the frame into events; the first problem ends it.
class LineReader {
public:
    // The words are borrowed and must outlive the reader, and padConnected is written through. The
    // frame must already be within 0 to MAX_FRAME, as Until adds to it without a check for
    // negatives.
    LineReader(std::int64_t frame, std::span<const std::string_view> words, bool& padConnected)
        : frame_(frame), words_(words), padConnected_(padConnected) {}

    // Meant for use only while problem is empty: Parse drops the events of a failed line.
    std::vector<ScriptedEvent> events;
    std::string problem;

    // Picks the reader by the first word. Each one checks the count of words and the values before
    // it adds events. The checks return bool or an empty optional, so one failure skips the steps
    // after it.
    void Read() {
        const std::string_view what = Word(0);
        if (what == "key") {
            ReadKey();
        } else if (what == "click") {
            ReadClick();
        } else if (what == "mouse") {
            ReadMouse();
        } else if (what == "tap") {
            ReadTap();
        } else if (what == "swipe") {
            ReadSwipe();
        } else if (what == "touch") {
            ReadTouch();
        } else if (what == "pad") {
            ReadPad();
        } else if (what == "stick") {
            ReadStick();
        } else if (what == "focus") {
            Expect(2) && Is(1, "lost") && Add(frame_, InputEvent::FocusLostEvent());
        } else if (what == "window") {
            ReadWindow();
        } else if (what.empty()) {
            Fail("an event after the frame number");
        } else {
            Fail("an event word (key, click, mouse, tap, swipe, touch, pad, stick, focus, "
                 "window), not '" +
                 std::string(what) + "'");
        }
    }

private:
    // Empty past the end, so callers can look at an optional word without a size check; an empty
    // word then fails as a name or number.
    std::string_view Word(std::size_t i) const {
        return i < words_.size() ? words_[i] : std::string_view();
    }

    // Keeps the first problem, so a general message from a caller does not replace the precise one
    // recorded deeper down. Returns false to end an && chain.
    bool Fail(const std::string& expected) {
        if (problem.empty()) {
            problem = "expected " + expected;
        }
        return false;
    }

    // Counts the event word too, while the message counts only the values: Expect(3, 4) for a
    // click reports "2 to 3 values". With no max the count must be exactly min.
    bool Expect(std::size_t min, std::size_t max = 0) {
        max = std::max(max, min);
        if (words_.size() < min || words_.size() > max) {
            return Fail(std::to_string(min - 1) +
                        (max > min ? " to " + std::to_string(max - 1) : std::string()) +
                        " values after '" + std::string(Word(0)) + "'");
        }
        return true;
    }

    bool Is(std::size_t i, std::string_view word) {
        return Word(i) == word ||
               Fail("'" + std::string(word) + "' in place of '" + std::string(Word(i)) + "'");
    }

    // Leaves kind at its default; ReadWindow is where it is set. Returns true so that it can close
    // an && chain.
    bool Add(std::int64_t frame, const InputEvent& event) {
        ScriptedEvent e;
        e.frame = frame;
        e.input = event;
        events.push_back(e);
        return true;
    }

    std::optional<float> Coordinate(std::size_t i) {
        auto value = Real(Word(i), InputScriptText::MAX_COORDINATE);
        if (!value) {
            Fail("a coordinate within +-100000, not '" + std::string(Word(i)) + "'");
        }
        return value;
    }

    // Reads words i and i + 1. The second is not tried after a bad first.
    std::optional<ScreenPoint> Point(std::size_t i) {
        auto x = Coordinate(i);
        auto y = x ? Coordinate(i + 1) : std::nullopt;
        if (!y) {
            return std::nullopt;
        }
        return ScreenPoint{*x, *y};
    }

    // The optional count of frames at word i (default 1); its end frame must stay in range.
    std::optional<std::int64_t> Until(std::size_t i, int min, int max, bool optional = true) {
        int frames = 1;
        // A required count that is missing goes through Whole as an empty word and is reported.
        // "10 tap 5 5" has no count and ends at 11; "10 tap 5 5 3" ends at 13.
        if (i < words_.size() || !optional) {
            auto value = Whole<int>(Word(i), min, max);
            if (!value) {
                Fail("a count of frames from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + std::string(Word(i)) + "'");
                return std::nullopt;
            }
            frames = *value;
        }
        if (frame_ + frames > InputScriptText::MAX_FRAME) {
            Fail("an end before frame " + std::to_string(InputScriptText::MAX_FRAME));
            return std::nullopt;
        }
        return frame_ + frames;
    }

    // Used for pads, fingers and mouse buttons; what is the noun for the message.
    std::optional<int> Id(std::size_t i, std::string_view what) {
        auto value = Whole<int>(Word(i), 0, 1'000'000);
        if (!value) {
            Fail("a " + std::string(what) + " number, not '" + std::string(Word(i)) + "'");
        }
        return value;
    }

    std::optional<GamepadButton> Button(std::size_t i) {
        auto button = GamepadButtonFromName(Word(i));
        if (!button) {
            Fail("a gamepad button, not '" + std::string(Word(i)) + "'");
        }
        return button;
    }

    std::optional<GamepadAxis> Axis(std::size_t i) {
        auto axis = GamepadAxisFromName(Word(i));
        if (!axis) {
            Fail("a gamepad axis, not '" + std::string(Word(i)) + "'");
        }
        return axis;
    }

    // Both ends are allowed; 1.5 is refused, not clamped.
    std::optional<float> AxisValue(std::size_t i) {
        auto value = Real(Word(i), 1.0f);
        if (!value) {
            Fail("an axis value from -1 to 1, not '" + std::string(Word(i)) + "'");
        }
        return value;
    }

    // The third word is either a state or a count. "down" and "up" give a single event, leaving
    // the other half to another line; a count or nothing gives the whole press.
    void ReadKey() {
        if (!Expect(2, 3)) {
            return;
        }
        const Key key = KeyFromName(Word(1));
        if (key == Key::Unknown) {
            Fail("a key name, not '" + std::string(Word(1)) + "'");
        } else if (Word(2) == "down") {
            Add(frame_, InputEvent::KeyDownEvent(key));
        } else if (Word(2) == "up") {
            Add(frame_, InputEvent::KeyUpEvent(key));
        } else if (auto until = Until(2, 0, InputScriptText::MAX_HOLD_FRAMES)) {
            Add(frame_, InputEvent::KeyDownEvent(key));
            Add(*until, InputEvent::KeyUpEvent(key));
        }
    }

    void ReadClick() {
        if (!Expect(3, 4)) {
            return;
        }
        auto at = Point(1);
        // The count is read only after a good point, so the first bad word is the one reported. A
        // count of 0 puts down and up on the same frame, in that order.
        auto until = at ? Until(3, 0, InputScriptText::MAX_HOLD_FRAMES) : std::nullopt;
        if (until) {
            Add(frame_, InputEvent::Mouse(T::MouseMove, *at));
            Add(frame_, InputEvent::Mouse(T::MouseButtonDown, *at));
            Add(*until, InputEvent::Mouse(T::MouseButtonUp, *at));
        }
    }

    // The forms differ in length, so the word after "mouse" is looked at before the count of words
    // is checked.
    void ReadMouse() {
        const std::string_view how = Word(1);
        if (how == "move") {
            if (auto at = Expect(4) ? Point(2) : std::nullopt) {
                Add(frame_, InputEvent::Mouse(T::MouseMove, *at));
            }
            return;
        }
        if (how == "wheel") {
            auto notches = Expect(3) ? Real(Word(2), MAX_WHEEL_NOTCHES) : std::nullopt;
            if (notches) {
                Add(frame_, InputEvent::Wheel(*notches));
            } else {
                // Has no effect if Expect already recorded a wrong count of words.
                Fail("a number of wheel notches up to " + std::to_string(MAX_WHEEL_NOTCHES));
            }
            return;
        }
        if (how != "down" && how != "up") {
            Fail("move, down, up or wheel after 'mouse', not '" + std::string(how) + "'");
            return;
        }
        if (!Expect(4, 5)) {
            return;
        }
        auto at = Point(2);
        // Without a fifth word it is button 0, which Line leaves out in turn.
        auto button = words_.size() == 5 ? Id(4, "mouse button") : std::optional<int>(0);
        if (at && button) {
            Add(frame_, InputEvent::Mouse(how == "down" ? T::MouseButtonDown : T::MouseButtonUp,
                                          *at, *button));
        }
    }

    // Finger 0 throughout, as in InputScript::TapAt; other fingers need the touch lines.
    void ReadTap() {
        if (!Expect(3, 4)) {
            return;
        }
        auto at = Point(1);
        auto until = at ? Until(3, 0, InputScriptText::MAX_HOLD_FRAMES) : std::nullopt;
        if (until) {
            Add(frame_, InputEvent::Finger(T::TouchDown, 0, *at));
            Add(*until, InputEvent::Finger(T::TouchUp, 0, *at));
        }
    }

    // The count is required here. "10 swipe 0 0 100 0 4" puts the finger down at frame 10, moves
    // it to x 25, 50, 75 and 100 on frames 11 to 14, and lifts it on 14 after the last move.
    void ReadSwipe() {
        if (!Expect(6)) {
            return;
        }
        auto from = Point(1);
        auto to = from ? Point(3) : std::nullopt;
        auto until = to ? Until(5, 1, InputScriptText::MAX_SWIPE_FRAMES, false) : std::nullopt;
        if (!until) {
            return;
        }
        // The same path as InputScript::Swipe: a move every frame, up at the end.
        const auto frames = static_cast<int>(*until - frame_);
        Add(frame_, InputEvent::Finger(T::TouchDown, 0, *from));
        for (int i = 1; i <= frames; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(frames);
            const ScreenPoint p{from->x + (to->x - from->x) * f, from->y + (to->y - from->y) * f};
            Add(frame_ + i, InputEvent::Finger(T::TouchMove, 0, p));
        }
        Add(*until, InputEvent::Finger(T::TouchUp, 0, *to));
    }

    // One event per line, so a script can hold several fingers at once. The type stays TouchDown
    // unless another word replaces it.
    void ReadTouch() {
        const std::string_view how = Word(1);
        T type = T::TouchDown;
        if (how == "move") {
            type = T::TouchMove;
        } else if (how == "up") {
            type = T::TouchUp;
        } else if (how == "cancel") {
            type = T::TouchCancel;
        } else if (how != "down") {
            Fail("down, move, up or cancel after 'touch', not '" + std::string(how) + "'");
            return;
        }
        if (!Expect(5)) {
            return;
        }
        auto finger = Id(2, "finger");
        auto at = finger ? Point(3) : std::nullopt;
        if (at) {
            Add(frame_, InputEvent::Finger(type, *finger, *at));
        }
    }

    // Only adds the event; the callers set padConnected_ themselves.
    void ConnectPadZero() {
        if (!padConnected_) {
            Add(frame_, InputEvent::Pad(T::GamepadAdded, 0));
        }
    }

    void ReadPad() {
        // A word with anything but digits is taken as a button name, so "pad A 3" is the short
        // form and "pad 0 down A" the long one. A missing word falls through to Id, which reports
        // it.
        if (!Word(1).empty() && Word(1).find_first_not_of("0123456789") != std::string_view::npos) {
            // The short form: pad 0's button.
            if (!Expect(2, 3)) {
                return;
            }
            auto button = Button(1);
            auto until = button ? Until(2, 0, InputScriptText::MAX_HOLD_FRAMES) : std::nullopt;
            if (until) {
                // The connection comes first on the same frame. "10 pad A 3" as the first pad line
                // gives added and down at 10, and up at 13.
                ConnectPadZero();
                padConnected_ = true;
                Add(frame_, InputEvent::PadButton(T::GamepadButtonDown, 0, *button));
                Add(*until, InputEvent::PadButton(T::GamepadButtonUp, 0, *button));
            }
            return;
        }
        auto pad = Id(1, "pad");
        if (!pad) {
            return;
        }
        const std::string_view how = Word(2);
        if (how == "added" || how == "removed") {
            if (Expect(3)) {
                Add(frame_,
                    InputEvent::Pad(how == "added" ? T::GamepadAdded : T::GamepadRemoved, *pad));
                // Only pad 0 is tracked. After "pad 0 removed" the next short form or stick line
                // connects it again, and after "pad 0 added" it does not add a second time.
                if (*pad == 0) {
                    padConnected_ = how == "added";
                }
            }
        } else if (how == "down" || how == "up") {
            // The long form connects nothing by itself: it stands for exactly one event.
            if (auto button = Expect(4) ? Button(3) : std::nullopt) {
                Add(frame_,
                    InputEvent::PadButton(how == "down" ? T::GamepadButtonDown : T::GamepadButtonUp,
                                          *pad, *button));
            }
        } else if (how == "axis") {
            auto axis = Expect(5) ? Axis(3) : std::nullopt;
            auto value = axis ? AxisValue(4) : std::nullopt;
            if (value) {
                Add(frame_, InputEvent::PadAxis(*pad, *axis, *value));
            }
        } else {
            Fail("added, removed, down, up or axis after the pad number, not '" + std::string(how) +
                 "'");
        }
    }

    // Always pad 0, with a required count. "10 stick LeftX 0.5 30" sets the axis at frame 10 and
    // returns it to 0 at 40.
    void ReadStick() {
        if (!Expect(4)) {
            return;
        }
        auto axis = Axis(1);
        auto value = axis ? AxisValue(2) : std::nullopt;
        auto until = value ? Until(3, 1, InputScriptText::MAX_HOLD_FRAMES, false) : std::nullopt;
        if (until) {
            ConnectPadZero();
            padConnected_ = true;
            Add(frame_, InputEvent::PadAxis(0, *axis, *value));
            Add(*until, InputEvent::PadAxis(0, *axis, 0.0f));
        }
    }

    void ReadWindow() {
        if (!Expect(3)) {
            return;
        }
        auto width = Whole<int>(Word(1), 1, InputScriptText::MAX_WINDOW_SIDE);
        auto height = Whole<int>(Word(2), 1, InputScriptText::MAX_WINDOW_SIDE);
        if (!width || !height) {
            Fail("a width and a height from 1 to " +
                 std::to_string(InputScriptText::MAX_WINDOW_SIDE));
            return;
        }
        // Not an input event, so it is built here instead of through Add: the size goes into the
        // event's own width and height.
        ScriptedEvent e;
        e.frame = frame_;
        e.kind = ScriptedEvent::Kind::WindowSize;
        e.width = *width;
        e.height = *height;
        events.push_back(e);
    }

    std::int64_t frame_;
    std::span<const std::string_view> words_;
    // Refers to Parse's copy for this line, kept only if the line succeeds.
    bool& padConnected_;
};

// The shortest text that reads back as the same float, so a written coordinate is unchanged by
// Parse.
std::string Number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string PointText(ScreenPoint p) {
    return Number(p.x) + " " + Number(p.y);
}

} // namespace

InputScriptText::Parsed InputScriptText::Parse(std::string_view text) {
    Parsed parsed;
    bool padConnected = false;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in
        // problems equal to those in the text.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its '\n': find then gives npos, the whole rest is the line, and
        // the emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Everything from '#' on is a comment, anywhere in the line.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        const auto frame = Whole<std::int64_t>(words[0], 0, MAX_FRAME);
        if (!frame) {
            parsed.problems.push_back({lineNumber, "expected a frame number from 0 to " +
                                                       std::to_string(MAX_FRAME) + ", not '" +
                                                       std::string(words[0]) + "'"});
            continue;
        }
        // A line that fails leaves no events and no change to pad 0's state.
        bool padConnected2 = padConnected;
        LineReader reader(*frame, std::span(words).subspan(1), padConnected2);
        reader.Read();
        if (!reader.problem.empty()) {
            parsed.problems.push_back({lineNumber, reader.problem});
            continue;
        }
        padConnected = padConnected2;
        parsed.events.insert(parsed.events.end(), reader.events.begin(), reader.events.end());
    }
    // Lines may come in any order of frames, and a press reaches past the lines after it: "10 tap
    // 5 5 9" ends at 19, behind a line for 12. Stable, so events of one frame keep the order of
    // the text, such as a pad's connection before its button.
    std::ranges::stable_sort(parsed.events, {}, &ScriptedEvent::frame);
    return parsed;
}

// One event as one line without the line end. A press is two events and so becomes two lines, in
// the "down" and "up" forms.
std::string InputScriptText::Line(const ScriptedEvent& event) {
    std::string line = std::to_string(event.frame) + " ";
    // Checked first, because input means nothing for a window size.
    if (event.kind == ScriptedEvent::Kind::WindowSize) {
        return line + "window " + std::to_string(event.width) + " " + std::to_string(event.height);
    }
    const InputEvent& e = event.input;
    const std::string pad = "pad " + std::to_string(e.id) + " ";
    switch (e.type) {
    case T::KeyDown:
        return line + "key " + std::string(KeyName(e.key)) + " down";
    case T::KeyUp:
        return line + "key " + std::string(KeyName(e.key)) + " up";
    case T::MouseButtonDown:
    case T::MouseButtonUp:
        // Button 0 is left out, being what ReadMouse takes when the word is missing.
        return line + "mouse " + (e.type == T::MouseButtonDown ? "down " : "up ") +
               PointText(e.position) + (e.button != 0 ? " " + std::to_string(e.button) : "");
    case T::MouseMove:
        return line + "mouse move " + PointText(e.position);
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp:
    case T::TouchCancel: {
        const char* how = e.type == T::TouchDown   ? "down "
                          : e.type == T::TouchMove ? "move "
                          : e.type == T::TouchUp   ? "up "
                                                   : "cancel ";
        return line + "touch " + how + std::to_string(e.id) + " " + PointText(e.position);
    }
    case T::GamepadAdded:
        return line + pad + "added";
    case T::GamepadRemoved:
        return line + pad + "removed";
    case T::GamepadButtonDown:
        return line + pad + "down " + std::string(GamepadButtonName(e.padButton));
    case T::GamepadButtonUp:
        return line + pad + "up " + std::string(GamepadButtonName(e.padButton));
    case T::GamepadAxisMotion:
        return line + pad + "axis " + std::string(GamepadAxisName(e.axis)) + " " + Number(e.value);
    case T::FocusLost:
        return line + "focus lost";
    case T::MouseWheel:
        return line + "mouse wheel " + Number(e.value);
    }
    // For a type the switch does not handle. The frame stays readable and the rest is a comment to
    // Parse, which therefore finds no event on the line.
    return line + "# an event this format has no words for";
}

// Keeps the given order and ends every line, the last included; no events give an empty text.
std::string InputScriptText::Write(const std::vector<ScriptedEvent>& events) {
    std::string text;
    for (const ScriptedEvent& event : events) {
        text += Line(event);
        text += '\n';
    }
    return text;
}

} // namespace engine
