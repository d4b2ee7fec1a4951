/*
 * Checks that the cues of an _audioMap follow the clip that an Animator plays, and that Interact
 * silences them. SetPlaced moves the animator between its two states, and sounds are counted by
 * the AudioSources that exist.
 */
#include "engine/audio/AudioSource.h"
#include "media/twins/ARContent.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using ARContentTest = Testing::EngineTest;

TEST_F(ARContentTest, ACueSoundsOnceForEachPlayOfItsClipAndATapSilencesIt) {
    AddAsset("Beep.yaml", "{type: Sound, length: 3, parts: [{pitch: 440}]}");
    AddAsset("Wave.yaml", "{type: AnimationClip, loop: true, tracks: {scale: {0: 1, 0.5: 2}}}");
    Make("Pelmar.Venturis.AudioService: {}");
    const auto content = Make(R"(
Pelmar.Venturis.ARContent:
  _audioMap: {Wave: {Triggers: [{State: Playing, Time: 0.3, Audio: Beep}, {State: Ended, Audio: Beep}]}}
Pelmar.Venturis.AnimationListener: {}
Animator:
  graph:
    parameters: {Placed: false, Tapped: false}
    layers: {body: {states: {waving: {when: Placed, clip: Wave}, still: {when: true, tracks: {scale: 1}}}}}
)")
                             ->GetComponent<Pelmar::Venturis::ARContent>();
    const auto soundsAfter = [&](bool placed, float seconds) {
        content->SetPlaced(placed);
        RunFor(seconds);
        return Scenes::FindAll<AudioSource>().size();
    };

    EXPECT_EQ(soundsAfter(true, 0.2f), 0);
    // Wave loops every 0.5 seconds and passes 0.3 three times here, yet the cue sounds once. Beep
    // lasts 3 seconds and the four checks take 2.3, so no sound ends early and the counts add up:
    // leaving the state adds the Ended cue, placing again a third.
    EXPECT_EQ(soundsAfter(true, 1.5f), 1);
    EXPECT_EQ(soundsAfter(false, 0.1f), 2);
    EXPECT_EQ(soundsAfter(true, 0.5f), 3);
    content->Interact();
    EXPECT_EQ(soundsAfter(true, 0.1f), 0);
}

} // namespace
