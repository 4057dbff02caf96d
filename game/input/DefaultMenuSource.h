#pragma once

namespace engine {
class GameObject;
}

namespace doorsworth {

// A scene driver on the object named "Scene" that owns the menu the back key opens when no
// menu is open (the pause panel of the room and boss scenes). The menu input finds it there.
class DefaultMenuSource {
public:
    virtual ~DefaultMenuSource() = default;
    // The panel to activate, or null when the scene has none.
    virtual engine::GameObject* DefaultMenu() const = 0;
};

} // namespace doorsworth
