#pragma once

namespace doorsworth {

// A panel's component that answers the back key itself while its panel is the open menu and
// nothing waits on the back stack (the tutorial's pages step back one page). The navigator asks
// the one on the panel object before closing the panel; true means the key was used up.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    virtual bool HandleBack() = 0;
};

} // namespace doorsworth
