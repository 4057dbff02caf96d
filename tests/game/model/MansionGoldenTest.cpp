#include "ModelFixture.h"
#include "model/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

using testing::Signature;
using MansionGoldenTest = testing::ModelTest;

// The mansion of seed 7 with the default room resources, room by room (see Signature). A stored
// profile's floors are whatever its seed builds, so this must never change: if it fails, the
// generator, a bag or the order of draws has changed. Restore them; do not update the strings.
// NOLINTBEGIN(bugprone-suspicious-missing-comma): long floors are split over several literals.
const std::vector<std::string> SEED_7_FLOORS = {
    "R932- L464- L182- L756+ L500- R825- R312+ R292- R672+ R042-",
    "R181- R322+ R095+ L401- R542- L216+ L735+ R664- R971- L855- L765- L137- L973- R884- "
    "L642+ L016- L402- L594+ L255- L324-",
    "R952+ L895+ L433+ L177- R283- R061+ R720+ R640+ L510+ L301- L970- R680+ L726+ L513- "
    "R062- L337- L405+ R890- L151- R240+ L126- R484+ L714+ L875+ L550+ R003- L693- R331+ "
    "L262- L940+",
    "L683- L171+ R891+ L501+ L936- R065- R725+ R244- L417+ L356+ R427+ R890- R386+ R746- "
    "L034+ R903- L616+ R570+ R164+ L253+ L012- R331+ R667- R775- L581- L900- L824+ R191+ "
    "L444+ R250+ R130- L074- L210+ R691- R725- L944+ L856- R384- R401+ L563-",
    "L105- L246+ R593+ L333+ L817+ R425+ L765- R983- R073- L656+ R937- L185- R220- L710+ "
    "R072+ L457+ L664- R304+ L542+ R892- R314+ R037+ R597- R754- L905- R680- L160- R470- "
    "R243+ L823- R177+ R712- R923- R337- L441+ L287- R665- L096- L805+ L552- L633- L766+ "
    "R515- R095- R241+ L124- R973+ L301- R885- L455-",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// The first 50 rooms of the endless level of seed 7 (infinite and challenge modes).
const std::string SEED_7_ENDLESS =
    "R932- L464- L182- L756+ L500- R825- R312+ R292- R672+ R042- R461- L546+ R975+ R801- "
    "L736+ L294- L154+ R315+ R680+ R021- L732+ L093+ R210- L650- L462+ R800+ L526- L947+ "
    "R377- R182+ L043+ R524+ R362+ R705+ R933- L617- R891+ L180+ R451+ L271+ R455+ L236- "
    "R775+ L510+ L104+ R892- R041- L320+ L984- R664+";

TEST_F(MansionGoldenTest, Seed7CampaignNeverChanges) {
    Game game(GameInfo(7, {10, 20, 30, 40, 50}, 99, 0, 99));
    ASSERT_EQ(game.Floors().size(), SEED_7_FLOORS.size());
    std::string joined;
    for (std::size_t i = 0; i < SEED_7_FLOORS.size(); ++i) {
        EXPECT_EQ(Signature(*game.Floors()[i]), SEED_7_FLOORS[i]) << "floor " << i + 1;
        joined += (i == 0 ? "" : " ") + SEED_7_FLOORS[i];
    }
    EXPECT_EQ(Signature(*game.CurrentLevel()), joined);
}

TEST_F(MansionGoldenTest, Seed7EndlessNeverChanges) {
    UseMode(true, false);
    Game game(GameInfo(7, {1}, 1, 0, 1));
    Level& endless = *game.CurrentLevel();
    for (int i = 0; i < 48; ++i) {
        endless.OnCorrectDoorSelected();
    }
    ASSERT_EQ(endless.Rooms().size(), 50u);
    EXPECT_EQ(Signature(endless), SEED_7_ENDLESS);
}

} // namespace
} // namespace doorsworth
