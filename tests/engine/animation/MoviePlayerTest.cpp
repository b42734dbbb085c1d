/*
 * Plays a two-frame movie through a spawned player, from its preparation in a later frame to its
 * end without looping.
 */
#include "engine/animation/MoviePlayer.h"

#include "engine/animation/Movie.h"
#include "engine/render/gl/Texture.h"
#include "support/WorldFixture.h"

using MoviePlayerTest = WorldFixture;

TEST_F(MoviePlayerTest, PreparesInALaterFrameAndPlaysToTheEnd) {
    Define("movies", R"(<Movie name="pulse" width="32" height="16" rate="4" frames="Particles/dot Particles/ring"/>)");
    EXPECT_FALSE(Movie::Find("Shorts/missing"));

    const Ref<MoviePlayer> player = Spawn(R"(<MoviePlayer loop="false"/>)")->GetComponent<MoviePlayer>();
    player->prepared.AddListener([](Ref<MoviePlayer> ready) { ready->Play(); });
    player->SetMovie(Movie::Find("Shorts/pulse.mp4"));
    player->Prepare();
    EXPECT_FALSE(player->IsPlaying());
    StepSeconds(0.4);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Picture()->Width(), 32);
    // Two frames at 4 a second last 0.5 seconds: the player still runs at 0.4, and 0.2 more takes
    // it past the end.
    StepSeconds(0.2);
    EXPECT_FALSE(player->IsPlaying());
}
