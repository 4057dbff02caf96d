#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace testenv {

// Gives one environment variable a value (or removes it, for none) for as long as it lives, and
// then puts back what the process had before, even when a failed assertion ends the test early.
// Tests change the environment only through it, so no test sees another's leftovers.
class ScopedEnv {
public:
    // Leaves the variable as it is until Set.
    explicit ScopedEnv(std::string name) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str()))
            saved_ = old;
    }
    ScopedEnv(std::string name, const std::optional<std::string>& value)
        : ScopedEnv(std::move(name)) {
        Set(value);
    }
    ~ScopedEnv() { Set(saved_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Changes the value again within the scope; what is put back stays the first one.
    void Set(const std::optional<std::string>& value) const {
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

} // namespace testenv
