#pragma once

#include "loc/AutoComplete.h"
#include "loc/LocHelper.h"

namespace doorsworth {

// Draws a LocHelper with Dear ImGui: the header with its buttons, filter and column titles, the
// table of tags and texts, and the new-file row. Holds a non-owning reference to the helper,
// which must outlive it. Each Draw* call returns false when an operation ended the pass, after
// which nothing more is drawn from the changed tables this frame.
class LocHelperView {
public:
    explicit LocHelperView(LocHelper& helper);

    bool DrawHeader();
    bool DrawEditor();
    bool DrawFileCreation();
    float GetLocColumnWidth() const;

private:
    void DrawColumnTitles();

    LocHelper& helper;
};

} // namespace doorsworth
