#pragma once

#include "LocHelperView.h"

#include "loc/LocHelper.h"

namespace doorsworth {

// Runs the editor inside a running program: reads the folder when enabled, drops the files when
// disabled, and draws the header and the table on every GUI pass. Owns its helper and view.
class LocHelperStandalone {
public:
    explicit LocHelperStandalone(std::filesystem::path folder, Loc* gameTable = nullptr);

    void OnEnable();
    void OnDisable();
    // One GUI pass; draws into the current ImGui window.
    void OnGui();

    LocHelper& Helper() { return locHelper; }

private:
    LocHelper locHelper;
    LocHelperView view;
};

} // namespace doorsworth
