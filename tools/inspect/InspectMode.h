#pragma once

namespace doorsworth::inspect {

// The play mode the mansion is built for: campaign floors, or the endless level.
enum class InspectMode { Campaign, Infinite, Challenge };

constexpr const char* InspectModeName(InspectMode mode) {
    switch (mode) {
    case InspectMode::Campaign:
        return "campaign";
    case InspectMode::Infinite:
        return "infinite";
    case InspectMode::Challenge:
        return "challenge";
    }
    return "";
}

} // namespace doorsworth::inspect
