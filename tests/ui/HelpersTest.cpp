/*
 * Tries small helpers for texts, layout, image effects and scene objects, mostly by building them
 * from a short description and reading the result. Several cases put a host component beside its
 * twin from the other namespace, to show that each uses the services and single instances of its
 * own copy. Others put several users on one shared thing, such as a material, to show that a
 * change stays with its owner. Time matters where clips, particles or one-frame lines are
 * involved, so frames are run between the checks there.
 */
#include "content/localization/Language.h"
#include "content/localization/LocalizationService.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/ui/WidgetTest.h"
#include "ui/twins/SceneUtilities.h"
#include "ui/twins/Widgets.h"

namespace {
using namespace Pelmar;
using namespace Vantel;

using Helpers = Testing::WidgetTest;

TEST_F(Helpers, TextsAndImagesAskTheirOwnCopysLocalisation) {
    Language::SetCurrent("en-us");
    Make("Pelmar.Services.LocalizationService: {}");
    // The entry is added before the texts are made, because they are read straight after Make()
    // with no frame between.
    Find<Services::LocalizationService>()->Add("en-us", "hello", "Welcome");
    Make(R"(
children:
  - {RectTransform: {}, Pelmar.UI.PelmarText: {text: Stock, LocalizationKey: hello}}
  - {RectTransform: {}, Pelmar.Venturis.PelmarText: {text: Stock, LocalizationKey: hello}}
  - {RectTransform: {}, Pelmar.UI.PelmarImage: {LocalizationKey: hello}}
)");
    EXPECT_EQ(Find<UI::PelmarText>()->GetText(), "Welcome");
    // The twin finds no service of its own copy and keeps its stock text, although the host's
    // service knows the key. It still counts as localised.
    EXPECT_EQ(Find<Venturis::PelmarText>()->GetText(), "Stock");
    EXPECT_TRUE(Find<Venturis::PelmarText>()->Localized());
    EXPECT_EQ(TakeLogged("Could not find [en-us] sprite for hello"), 1);
    EXPECT_EQ(TakeLogged("Welcome"), 1);
}

TEST_F(Helpers, TheFitterSumsWhatIsLeftAndTheAnchorFollows) {
    MakeCanvas(R"(
- name: Box
  RectTransform: {position: [0, 100]}
  Pelmar.UI.PelmarContentFitter:
    {FitVertical: true, VerticalContentElements: [A, B], VerticalPadding: 20, VerticalMinSize: 70}
  children: [{name: A, RectTransform: {size: 40}}, {name: B, RectTransform: {size: 60}}]
- {name: Below, RectTransform: {}, Pelmar.Venturis.PelmarTargetAnchor: {Target: Box, AnchorEdge: Bottom, Padding: 10}}
)");
    // 40 + 60 and the padding of 20 make 120. The anchor's -30 fits the box's 100 less its height
    // of 120 and the padding of 10.
    EXPECT_EQ(Find<RectTransform>("Box")->Height(), 120);
    EXPECT_EQ(Find<RectTransform>("Below")->AnchoredPosition().y, -30);
    Find<SceneObject>("B")->Destroy();
    // Without B the sum is 40 + 20 = 60, which is below the minimum, so the height becomes 70.
    Step(2);
    EXPECT_EQ(Find<RectTransform>("Box")->Height(), 70);
}

TEST_F(Helpers, EffectsReachOnlyTheirOwnGraphics) {
    AddAsset("Round.yaml", "{type: Material, shader: Circle}");
    MakeCanvas(R"(
- name: Ring
  RectTransform: {}
  Image: {material: Round}
  UICircleModifier: {}
  ClipPlayer: {clips: {Open: {tracks: {_innerRadius: {0: 0, 0.1: 0.4}}}}, playOnEnable: Open}
- {name: Burnt, RectTransform: {}, Image: {material: Round}, Pelmar.BurnGreyscaleController: {_graphics: [.]}}
- {name: Plain, RectTransform: {}, Image: {material: Round}}
)");
    // Reads the material an image really draws with. The three images name the same asset, so
    // looking at the asset itself could not show which image was changed.
    const auto drawn = [](std::string_view name, std::string_view property) {
        return Find<Image>(name)->MaterialForDrawing()->GetFloat(property);
    };
    EXPECT_LT(drawn("Ring", "_InnerRadius"), 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(drawn("Ring", "_InnerRadius"), 0.4f);
    EXPECT_EQ(drawn("Burnt", "_Burn"), 1);
    // This image has no effect of its own, so its values tell whether the ring or the burnt one
    // wrote into the shared material.
    EXPECT_LT(drawn("Plain", "_InnerRadius"), 0);
    EXPECT_EQ(drawn("Plain", "_Burn"), 0);
}

TEST_F(Helpers, SceneUtilitiesFollowScaleAndExpire) {
    Make(R"(
children:
  - {name: Floor, Transform: {position: [1, 2, 3], scale: [20, 1, 30]}, MeshRenderer: {}, GridScaler: {}}
  - {name: Shadow, Pelmar.Utils.TransformCopy: {TransformToCopy: Floor, ApplyScale: false}}
  - {name: Puff, ParticleSystem: {duration: 2, lifetime: 1.5}, Pelmar.Utils.ParticleSystemSelfDestroy: {}}
)");
    const auto puff = Find<SceneObject>("Puff");
    // The particles last for 2 + 1.5 = 3.5 seconds. At 3.4 the object still exists, and at 3.6 the
    // handle has become false.
    RunFor(3.4f);
    // The texture repeats once for 10 units of scale, across x and z: 20 and 30 give 2 and 3.
    EXPECT_EQ(Find<Renderer>("Floor")->GetMaterial()->TextureScale(), (Vec2{2, 3}));
    EXPECT_EQ(Find<Transform>("Shadow")->Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(Find<Transform>("Shadow")->LocalScale(), Vec3{1});
    EXPECT_TRUE(puff);
    RunFor(0.2f);
    EXPECT_FALSE(puff);
}

TEST_F(Helpers, EachCopyHasOneLineDrawerWhichDropsALineForOneFrameAfterIt) {
    const auto first = Make("{Camera: {}, Pelmar.Utils.ScreenSpaceDraw: {}, Pelmar.Venturis.ScreenSpaceDraw: {}}");
    Make("{Camera: {}, Pelmar.Utils.ScreenSpaceDraw: {}}");
    // The one message comes from the second host drawer. The twin's drawer on the first object
    // doesn't count as a duplicate, since it belongs to the other copy.
    EXPECT_EQ(TakeLogged("ScreenSpaceDraw already"), 1);
    const auto drawer = Utils::ScreenSpaceDraw::I();
    EXPECT_EQ(&drawer->Object(), first.Get());

    const auto once = MakeShared<std::vector<Vec3>>(2);
    const auto kept = MakeShared<std::vector<Vec3>>(2);
    drawer->DrawLine(once, Color::White, true);
    drawer->DrawLine(kept, Color::White, false);
    Step();
    // Counting the owners shows what the drawer still holds: after the frame the first line has
    // just this test's pointer left, while the kept line is shared with the drawer.
    EXPECT_EQ(once.Pointer().use_count(), 1);
    EXPECT_EQ(kept.Pointer().use_count(), 2);
}

} // namespace
