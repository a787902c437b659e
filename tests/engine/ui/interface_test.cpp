/*
 * Drives the user interface from touch to drawn vertices without a window. Each test builds a
 * screen from a YAML fragment, queues touches, and lets Step run whole frames in a fixed order. It
 * then looks at the outcome through raycasts, through the vertices a Sketch gathers, through the
 * listings of texts and buttons, or through the notes that button calls leave in a Recorder on the
 * screen's root. The world, the input and the time scale are shared static state, so the fixture
 * clears the first two after each test, and a test that changes the scale puts it back.
 */
#include "engine/ui/interface.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/components.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "packer/yaml.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;
// Half of the 1080 by 1920 that MakeScreen gives its canvas, so an element without an offset lies
// around this point.
constexpr Vec2 kCentre{540, 960};

// Receives the calls that buttons make by method name. Both methods write to one list, which shows
// the order of calls as well as their number; Tally takes an int so that the conversion of a
// button's argument can be tested.
struct Recorder : Component {
    static void Describe(Schema<Recorder>& schema) {
        schema.Method("Note", &Recorder::Note).Method("Tally", &Recorder::Tally);
    }
    void Note(std::string text) { notes.push_back(text); }
    void Tally(int count) { notes.push_back(std::to_string(count)); }
    Names notes;
};

// An image that refuses the left half of the screen, to show that a raycast asks the component
// itself and not just its rectangle.
struct RightHalf : Image {
    bool IsRaycastLocationValid(Vec2 point, Ref<Camera>) const override { return point.x > kCentre.x; }
};

/// Keeps the vertices that a frame would draw.
struct Sketch final : TriangleSink {
    // Collecting happens in the constructor, so a Sketch is a snapshot: later changes to the scene
    // need a new one. Both fields are initialised before the body runs, which Add and PixelScale
    // rely on during Collect.
    explicit Sketch(const Camera* camera = nullptr, float pixelScale = 1) : pixelScale(pixelScale) {
        for (TriangleSource* source : TriangleSources()) source->Collect(camera, *this);
    }
    float PixelScale() const override { return pixelScale; }
    void BeginGroup(int, Vec3) override {}
    void Add(const Triangles& batch) override {
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }

    float pixelScale;
    std::vector<FlatVertex> vertices;
};

class InterfaceTest : public testing::Test {
protected:
    // The YAML in the tests names components by type, so the types are registered before a test
    // body can build anything.
    InterfaceTest() {
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterComponents<Recorder, RightHalf>();
    }
    ~InterfaceTest() override {
        World::Clear();
        Input::Reset();
    }

    static Ref<Object> Make(const std::string& yaml) {
        return Instantiate(Template::FromValue(packer::ParseYaml(yaml, "test"))->Root());
    }
    // The argument is pasted between the braces of a YAML flow mapping, so it must be a
    // comma-separated list of "Name: {...}" entries; an empty string gives a screen without
    // children.
    static Ref<Object> MakeScreen(const std::string& children) {
        return Make(
            "{rect: {size: [1080, 1920]}, components: {Canvas: {renderMode: Camera}, Recorder: {}}, children: {" +
            children + "}}");
    }
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return FindObject(path)->GetComponent<T>();
    }

    // Runs whole frames. Input is dispatched before the updates, so they see its effects in the
    // same frame; Arrange follows the late updates and so places what they changed; destruction
    // comes last.
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Time::BeginStep();
            Input::BeginStep(Time::kStepSeconds);
            Interface::DispatchInput();
            World::RunUpdates();
            World::RunLateUpdates();
            Interface::Arrange();
            World::RunDestruction();
        }
    }
    /// Leaves the finger down.
    static void Drag(Vec2 from, Vec2 to) {
        Input::QueueTouchDown(from);
        Step();
        // Small whole numbers are exact in a float, so the tenth move has a factor of exactly 1
        // and ends on the target point. One move per frame lets the interface see the path and its
        // speed.
        for (float i = 1; i <= 10; ++i) {
            Input::QueueTouchMove(Lerp(from, to, i / 10));
            Step();
        }
    }
    // Takes twelve frames: one for the touch, ten for the moves and one for the release.
    static void Swipe(Vec2 from, Vec2 to) {
        Drag(from, to);
        Input::QueueTouchUp(to);
        Step();
    }
    static void Tap(Vec2 point) { Swipe(point, point); }

    static Names HitsAt(Vec2 point) {
        Names names;
        for (const InterfaceHit& hit : Interface::Raycast(point)) names.push_back(hit.object->Name());
        return names;
    }
};

// Sorting order 5 puts Raised ahead even of the later screen; the rest come in reverse drawing
// order. Back counts although its colour is fully transparent, and Masked although it is mirrored.
// Ten units right of the centre is within the mask's 50 and in RightHalf's half; 60 to the left is
// outside both, so Masked and Child drop out.
TEST_F(InterfaceTest, ARayFindsEveryTargetFromFrontToBack) {
    MakeScreen(R"(
        Raised: {components: {Canvas: {overrideSorting: true, sortingOrder: 5}, Image: {}}},
        Back: {components: {Image: {color: "#00000000"}}, children: {Child: {components: {RightHalf: {}}}}},
        Decoration: {components: {Image: {raycastTarget: false}}},
        Label: {components: {Text: {text: Hello}}},
        Flattened: {scale: 0, components: {Image: {}}},
        Hidden: {components: {Canvas: {enabled: false}}, children: {Inner: {components: {Image: {}}}}},
        Ghost: {components: {CanvasGroup: {blocksRaycasts: false}}, children: {Inner: {components: {Image: {}}}}},
        Window: {rect: {size: [100, 100]}, components: {Mask: {}},
                 children: {Masked: {rect: {size: [900, 900]}, scale: [-1, 1, 1], components: {Image: {}}}}})");
    MakeScreen("Later: {components: {Image: {}}}");

    EXPECT_EQ(HitsAt(kCentre + Vec2{10, 0}), (Names{"Raised", "Later", "Masked", "Child", "Back"}));
    EXPECT_EQ(HitsAt(kCentre - Vec2{60, 0}), (Names{"Raised", "Later", "Back"}));
}

TEST_F(InterfaceTest, AnImageWithAnAlphaThresholdTakesTouchesOnlyWhereItsPictureIsOpaqueEnough) {
    // Four columns of a picture, from clear to opaque, packaged as the game ships it.
    const std::uint8_t alphas[] = {0, 10, 13, 255};
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < 2; ++row) {
        // Each pixel gets the same value in its four channels, and the row is written twice to
        // fill the 4 by 2 layout.
        for (const std::uint8_t alpha : alphas) pixels.insert(pixels.end(), {alpha, alpha, alpha, alpha});
    }
    const TextureLayout layout{.width = 4, .height = 2};
    const auto sprite = std::make_shared<Sprite>(Texture::Decode(Texture::Encode(layout, pixels)));
    MakeScreen("Back: {components: {Image: {}}}, Button: {rect: {size: [400, 100]}, components: {Image: {}}}");
    const auto image = Find<Image>("Button");
    image->SetSprite(sprite);

    // The button is 400 wide, so each of the four columns covers 100 units and their middles lie
    // at -150, -50, 50 and 150 from the centre.
    const auto column = [](int index) { return kCentre + Vec2{-150.0f + 100.0f * static_cast<float>(index), 0}; };
    EXPECT_EQ(HitsAt(column(0)), (Names{"Button", "Back"})) << "without a threshold the whole rectangle counts";
    // 0.05 of 255 is 12.75, which falls between the second column's 10 and the third's 13.
    image->SetAlphaHitTestMinimumThreshold(0.05f);
    const Names expected[] = {{"Back"}, {"Back"}, {"Button", "Back"}, {"Button", "Back"}};
    for (int index = 0; index < 4; ++index) EXPECT_EQ(HitsAt(column(index)), expected[index]) << "column " << index;
}

// Without a camera, world positions equal screen points. With one, the canvas must lie at the
// plane distance in front of it, so that each element still projects to its old screen point with
// depth 1.
TEST_F(InterfaceTest, ACameraCanvasHasTrueWorldPositionsAndFollowsItsCamera) {
    const Ref<Canvas> canvas =
        MakeScreen("Sight: {rect: {pos: [200, 300], size: [40, 40]}, components: {Image: {}}}")->GetComponent<Canvas>();
    const Ref<Transform> sight = FindObject("Sight")->GetTransform();
    const Vec2 place = kCentre + Vec2{200, 300};
    EXPECT_EQ(sight->Position(), WithZ(place));

    for (const bool orthographic : {false, true}) {
        const Ref<Camera> camera = Make("{position: [3, 8, -40], components: {Camera: {}}}")->GetComponent<Camera>();
        camera->SetOrthographic(orthographic);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(1);
        // Checked without a Step in between: setting the camera and the distance must already have
        // moved the canvas. The second check, after the camera has turned, allows one frame.
        EXPECT_LT(Distance(camera->WorldToScreenPoint(sight->Position()), WithZ(place, 1)), 0.1f);

        camera->GetTransform()->SetEuler({20, 130, 0});
        camera->SetFieldOfView(35);
        Step();
        EXPECT_LT(Distance(camera->WorldToScreenPoint(sight->Position()), WithZ(place, 1)), 0.1f);
        // Sight reaches 20 units from its middle, so an offset of 18 hits and one of 22 misses,
        // even though the canvas is now turned in the world.
        EXPECT_EQ(HitsAt(place + Vec2{18, -18}), Names{"Sight"});
        EXPECT_EQ(HitsAt(place + Vec2{22, 0}), Names{});
        // The image is one quad for its own camera and adds nothing to a pass without a camera.
        EXPECT_EQ(Sketch(camera.Get()).vertices.size(), 4u);
        EXPECT_TRUE(Sketch().vertices.empty());
    }
}

TEST_F(InterfaceTest, AScreenMovedUnderAnotherStaysInPlace) {
    const Ref<Object> outer = MakeScreen("");
    const Ref<Object> inner = MakeScreen("Dot: {rect: {size: [10, 10]}, components: {Image: {}}}");
    inner->GetTransform()->SetParent(outer->GetTransform(), false);
    EXPECT_EQ(HitsAt(kCentre), Names{"Dot"});
}

// The touch lands on Face, a child, and the click must climb to the button, whose method is then
// found on the screen's root. The first half collects the ways a tap fails: leaving the button,
// starting outside it, a cancel, a group that refuses input and a button that refuses it.
TEST_F(InterfaceTest, AButtonClicksOnlyForAWholeTapWhileItAcceptsInput) {
    const Ref<Object> screen = MakeScreen(R"(Group: {components: {CanvasGroup: {}}, children: {
        Go: {rect: {size: [300, 150]}, components: {Button: {method: Note, argument: go}},
             children: {Face: {components: {Image: {}}}}}}})");
    Names& notes = screen->GetComponent<Recorder>()->notes;
    // The listener writes to the same list as Note, so the final check also fixes the order: the
    // named method first, then the listeners.
    Find<Button>("Go")->onClick.Add([&] { notes.push_back("event"); });

    Swipe(kCentre, kCentre + Vec2{400, 0});
    Swipe(kCentre + Vec2{400, 0}, kCentre);
    Drag(kCentre, kCentre);
    Input::QueueCancel();
    Step(2);
    Find<CanvasGroup>("Group")->SetInteractable(false);
    Tap(kCentre);
    Find<CanvasGroup>("Group")->SetInteractable(true);
    Find<Button>("Go")->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(notes, Names{});

    Find<Button>("Go")->SetInteractable(true);
    // The finger moves 100 units but stays within the button's half width of 150, so this still
    // counts as a click.
    Swipe(kCentre, kCentre + Vec2{100, 0});
    EXPECT_EQ(notes, (Names{"go", "event"}));
}

TEST_F(InterfaceTest, AHeldButtonLooksSmallerButKeepsItsScaleAndMayDestroyItsScreen) {
    const Ref<Object> screen = MakeScreen("Go: {rect: {size: [200, 100]}, components: {Image: {}, Button: {}}}");
    Find<Button>("Go")->onClick.Add([&] { DestroyNow(screen); });
    Drag(kCentre, kCentre);
    // The button is 200 wide, so its edge normally lies 100 from the centre; 94 means it is drawn
    // at 0.94 of its size. The transform keeps its scale, so the effect exists in the drawn
    // vertices alone.
    EXPECT_NEAR(Sketch().vertices.at(0).position.x, kCentre.x - 94, 0.01f);
    EXPECT_EQ(FindObject("Go")->GetTransform()->LocalScale(), kOne);

    const int errors = Log::ErrorCount();
    // The listener destroys the whole screen while the click is still being dispatched. The second
    // frame would reveal anything that still holds on to the lost objects.
    Input::QueueTouchUp(kCentre);
    Step(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// Validate finds the method by name and checks the argument against its parameter: "3" suits
// Tally's int, "three" does not.
TEST_F(InterfaceTest, AButtonIsRefusedAMethodItCannotFindOrAnArgumentThatMethodCannotTake) {
    const struct {
        const char* button;
        const char* complaint;  // none for a sound button
    } cases[] = {{"{method: Note, argument: go}", nullptr},
                 {"{method: Tally, argument: 3}", nullptr},
                 {"{method: Tally, argument: three}", "\"argument\" must be a whole number"},
                 {"{method: Shout, argument: go}", "no method \"Shout\""}};
    for (const auto& [button, complaint] : cases) {
        SCOPED_TRACE(button);
        MakeScreen(fmt::format("Go: {{rect: {{size: [300, 150]}}, components: {{Button: {}}}}}", button));
        const Ref<Button> go = Find<Button>("Go");
        if (complaint) {
            EXPECT_THAT([&] { go->Validate(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
        } else {
            EXPECT_NO_THROW(go->Validate());
        }
        // Removes the screen of this case, or the next search for "Go" could return the old
        // button.
        DestroyNow(go->GetTransform()->Parent()->GetObject());
    }
}

// The content is 2600 high in a window of 600, so the offset runs from 0 at the top to 2000 at the
// bottom. With the time scale at 0, fling and spring must run on unscaled time.
TEST_F(InterfaceTest, AListScrollsUnderItsButtonsFlingsAndSpringsBackWhileTheGameIsPaused) {
    const Ref<Object> screen = MakeScreen(R"(
        List: {rect: {size: [600, 600]}, components: {Mask: {}, ScrollView: {content: Content}}, children: {
            Content: {rect: {anchor: top, pivot: [0.5, 1], size: [600, 2600]},
                      components: {Image: {}, Button: {method: Note}}}}})");
    const Ref<ScrollView> list = Find<ScrollView>("List");
    const auto offset = [&] { return list->Content()->AnchoredPosition().y; };
    Time::SetScale(0);
    EXPECT_EQ(list->NormalizedPosition().y, 1);

    // Moving 200 units turns the press into a scroll, so the button under the finger stays silent,
    // and the sideways 80 leaves x at 0. An offset above 500 can't come from the finger alone; the
    // fling adds the rest.
    Swipe(kCentre, kCentre + Vec2{80, 200});
    EXPECT_EQ(screen->GetComponent<Recorder>()->notes.size(), 0u);
    Step(300);
    EXPECT_GT(offset(), 500);
    EXPECT_EQ(list->Velocity(), Vec2{});
    EXPECT_EQ(list->Content()->AnchoredPosition().x, 0);

    list->SetVerticalPosition(0);
    EXPECT_EQ(offset(), 2000);
    // Pulls past the end: the offset exceeds 2000 while held and is back at exactly 2000 within 60
    // frames.
    Swipe(kCentre, kCentre + Vec2{0, 200});
    EXPECT_GT(offset(), 2020);
    Step(60);
    EXPECT_EQ(offset(), 2000);

    // Ten units are too few to start a scroll, so the button gets its click.
    Swipe(kCentre, kCentre + Vec2{0, 10});
    EXPECT_EQ(screen->GetComponent<Recorder>()->notes.size(), 1u);
    Time::SetScale(1);
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerWithinItsRange) {
    MakeScreen(R"(Volume: {rect: {size: [400, 100]}, children: {Fill: {}},
                           components: {Image: {}, Slider: {fill: Fill, maxValue: 8, wholeNumbers: true}}})");
    const Ref<Slider> slider = Find<Slider>("Volume");
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float value) { changes.push_back(value); });

    // 95 right of the middle is 295 of 400, or 5.9 of 8, which rounds to 6; the fill is then 6/8
    // of 400, or 300.
    Tap(kCentre + Vec2{95, 0});
    EXPECT_EQ(Find<RectTransform>("Fill")->Size().x, 300);
    // The finger ends beyond the slider's edge and above it, yet the value follows and stops at 8.
    // Starting again at 6 reports nothing, since listeners hear changes only, and NAN becomes the
    // minimum, 0.
    Swipe(kCentre + Vec2{95, 0}, kCentre + Vec2{500, 300});
    slider->SetValue(NAN);
    EXPECT_EQ(changes, (std::vector<float>{6, 7, 8, 0}));
}

TEST_F(InterfaceTest, LayoutsPlaceActiveChildrenAndSqueezeTexts) {
    MakeScreen(R"(
        Row: {rect: {size: [400, 100]}, components: {RowLayout: {spacing: 20}}, children: {
            Icon: {rect: {size: [80, 80]}}, Off: {active: false}, Label: {rect: {size: [1, 60]}, components: {Text: {}}}}},
        Grid: {rect: {size: [340, 1], pivot: [0, 1]},
               components: {GridLayout: {spacing: 10, padding: 10, alignment: UpperLeft, fitHeight: true}},
               children: {A: {}, B: {}, C: {}, D: {}}})");
    // The width of 340 less the padding holds three cells of 100 with gaps of 10, so D wraps. C's
    // middle is at 10 + 2 * 110 + 50 = 280, and the two rows make the height 10 + 100 + 10 + 100 +
    // 10 = 230.
    EXPECT_EQ(Find<RectTransform>("C")->LocalPosition(), (Vec3{280, -60, 0}));
    EXPECT_EQ(Find<RectTransform>("D")->LocalPosition(), (Vec3{60, -170, 0}));
    EXPECT_EQ(Find<RectTransform>("Grid")->Size().y, 230);

    const Ref<Text> label = Find<Text>("Label");
    label->SetText("Go");
    Step();
    // The row is centred and the inactive child takes neither room nor spacing. The total is 80 +
    // 20 + label, so the icon's middle lies at minus half of that plus 40.
    EXPECT_NEAR(Find<RectTransform>("Icon")->LocalPosition().x, -(label->PreferredWidth() + 20) / 2, 0.5f);
    label->SetText("A label far too long for this row");
    Step();
    // A text that is too long gets what the icon and the gap leave: 400 - 80 - 20 = 300.
    EXPECT_NEAR(label->GetRectTransform()->Size().x, 300, 0.01f);
}

// Away lies off the screen and Faded has alpha 0, so neither is listed. Cramped is listed but not
// sound. Dimmer comes after Under and before Over, so it covers just the first button.
TEST_F(InterfaceTest, ListingsHoldWhatAPlayerCanReadAndPress) {
    MakeScreen(R"(
        Under: {rect: {size: [200, 200]}, components: {Image: {}, Button: {}}},
        Dimmer: {components: {Image: {}}},
        Over: {rect: {pos: [0, 300], size: [200, 200]}, components: {Image: {}, Button: {interactable: false}}},
        Shown: {components: {Text: {text: "<color=#ff0000>Red</color>"}}},
        Cramped: {rect: {size: [20, 20]}, components: {Text: {text: Cramped}}},
        Away: {rect: {pos: [2000, 0], size: [200, 200]}, components: {Text: {text: Away}}},
        Faded: {components: {CanvasGroup: {alpha: 0}, Text: {text: Faded}}})");
    const std::vector<VisibleText> texts = Interface::VisibleTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Red");
    EXPECT_TRUE(texts[0].sound);
    EXPECT_FALSE(texts[1].sound);

    const std::vector<Pressable> buttons = Interface::Pressables();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].covered && buttons[0].interactable);
    EXPECT_FALSE(buttons[1].covered || buttons[1].interactable);
    EXPECT_EQ(buttons[1].position, (kCentre + Vec2{0, 300}));
}

TEST_F(InterfaceTest, TextIsDrawnFromLargerPicturesInALargerWindow) {
    MakeScreen("Label: {components: {Text: {text: H, fontSize: 200}}}");
    const Sketch small(nullptr, 0.5f), large(nullptr, 1);
    // The height of the quad in texture units; at twice the pixel scale it must double while the
    // quad on screen stays nearly the same.
    const auto texels = [](const Sketch& sketch) { return sketch.vertices.at(0).uv.y - sketch.vertices.at(1).uv.y; };
    EXPECT_NEAR(texels(large) / texels(small), 2, 0.1f);
    EXPECT_LT(Distance(small.vertices[2].position, large.vertices[2].position), 4);
}

TEST_F(InterfaceTest, MeshTextStandsAboutItsNodeAtItsSizeInUnits) {
    const Ref<Camera> camera = Make("{components: {Camera: {}}}")->GetComponent<Camera>();
    Make("{position: [5, 0, 30], scale: 0.5, components: {MeshText: {text: H, fontSize: 40}}}");
    const Sketch sketch(camera.Get());
    ASSERT_EQ(sketch.vertices.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their mean is the middle of the quad, which must
    // lie on the node.
    EXPECT_LT(Distance((sketch.vertices[0].position + sketch.vertices[2].position) / 2, {5, 0, 30}), 0.1f);
    EXPECT_NEAR(sketch.vertices[2].position.y - sketch.vertices[0].position.y, 1.4f, 0.15f);
}

}  // namespace
}  // namespace engine
