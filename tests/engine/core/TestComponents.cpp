/*
 * Keeps the list that every Recorder appends to, and describes both test components to the
 * registry, so that data and tests can reach their fields and operations by name.
 */
#include "core/TestComponents.h"

namespace enginetest {

// Created on first use and then shared by the whole process, so moments pile up from test to test
// until a caller clears them.
std::vector<std::string>& Moments() {
    static std::vector<std::string> moments;
    return moments;
}

void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    engine::ComponentRegistry::Register<Probe>("Probe")
        .OldName("OldProbe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Asset("picture", "Text", [](Probe& p, const std::string& path) { p.picture = path; })
        .Field("target", &Probe::target)
        .Field("other", &Probe::other)
        .Field("weights", &Probe::weights)
        .Field("words", &Probe::words)
        .Field("items", &Probe::items)
        .Field("onClick", &Probe::onClick)
        .Operation("Ping", &Probe::Ping)
        .Operation("Add", &Probe::Add)
        .Operation("Say", &Probe::Say);
}

} // namespace enginetest
