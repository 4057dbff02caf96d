#pragma once

namespace doorsworth {

// How many pictures of each kind the room scene's resource table holds: the levels shuffle
// the wrong-door figures and centre decorations over these counts and the rooms draw their wall
// colour from them. The room scene publishes its table's counts while it exists; the model
// runs on the defaults without a scene (tools, tests).
struct RoomResourceCounts {
    int WrongDoors = 10;
    int CenterDecorations = 10;
    int WallColors = 8;
    // Layouts the room view can draw. The model itself always uses ids 0 to 4 (a floor's id
    // minus one, or the endless cycle), so a table needs at least five.
    int Layouts = 5;

    // These counts with every count below 1 logged and taken as 1 (none can be drawn from).
    RoomResourceCounts Checked() const;

    // The published counts, or the defaults while none are.
    static RoomResourceCounts Current();
    // Counts below 1 cannot be drawn from: they are logged and taken as 1.
    static void Publish(const RoomResourceCounts& counts);
    // Back to the defaults (the room scene's table is gone).
    static void Withdraw();
};

} // namespace doorsworth
