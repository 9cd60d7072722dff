/*
 * Plays the game through the playtest program with given flags, then checks its exit status, 0 for
 * a completed run and 2 for a bad flag, and the levels it reports.
 */
#include <gmock/gmock.h>

#include "tests/support/playtest_program.h"

TEST(Playtest, AGoodPlayerWinsTheFirstLoop) {
    const Played played({"--levels", "8", "--seed", "1", "--fps", "30", "--remote", "CurrentABID=Key"});
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.Modes("won"), kModesOfALoop);
}

TEST(Playtest, AMonkeyGetsThroughALoop) {
    const Played played({"--levels", "8", "--seed", "2", "--fps", "30", "--player", "monkey"});
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.levels.size(), 8u);
}

TEST(Playtest, ABadRemoteValueIsABadFlag) {
    EXPECT_EQ(Played({"--remote", "CurrentABID=Nonsense"}).status, 2);
}
