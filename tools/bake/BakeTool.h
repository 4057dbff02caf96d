#pragma once

#include <optional>
#include <string>

// Poses a boss scene's actors from its pose file and writes the poses back, so that poses are
// made by moving actors: with a step, the actors as the scene file places them become that
// pose (one past the last adds a pose); without, every pose is shown and baked again, which
// writes the file in its normal form. The resources root and the component types must be set
// up first. Returns an empty text on success, else what went wrong.
struct BakeRequest {
    std::string scene;
    std::optional<int> step;
    // Where to write; empty: the pose file itself.
    std::string output;
};

std::string RunBake(const BakeRequest& request, std::string& report);
