// Pointer events: who gets them, in which order, with which pointer.
#include <string>

#include "ui_fixture.h"

#include <engine/core/time.h>
#include <engine/render/camera.h>
#include <engine/render/sorting_layer.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/events/event_handlers.h>
#include <engine/ui/rect_mask.h>

namespace {

using namespace ui_testing;
using engine::PointerEventData;

/// Writes down every pointer event it gets, as "name:event:pointer".
class Recorder final : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
public:
    // The log is borrowed and must outlive the component. Without one, events are still handled,
    // so they do not bubble further, but nothing is written.
    explicit Recorder(std::vector<std::string>* log = nullptr, std::string tag = {})
        : _log(log)
        , _tag(std::move(tag)) {}

    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
    void OnScroll(PointerEventData& d) override { Note("scroll", d); }

private:
    // Every handler ends here, so the log keeps the order of the calls across all recorders that
    // share it. The mouse shows up as pointer -1, a touch under its own id.
    void Note(const char* event, const PointerEventData& d) {
        if (_log) _log->push_back(_tag + ":" + event + ":" + std::to_string(d.pointerId));
    }
    std::vector<std::string>* _log;
    std::string _tag;
};

class PointerEventsTest : public UiTest {};

// Each event is given to both recorders, in the order they were added, before the next event
// starts. The first move brings the enter, so the click itself begins with down; moving off the
// image at the end brings the exit.
TEST_F(PointerEventsTest, Pointer_AClickGoesToEveryHandlerOnTheObjectInOrder) {
    auto& image = AddImage(*canvasObject, {10, 10, 40, 40}, WHITE);
    image.Object().AddComponent<Recorder>(&log, "a");
    image.Object().AddComponent<Recorder>(&log, "b");
    Mouse({20, 20}, false);
    Click({20, 20});
    Mouse({100, 100}, false);
    const std::vector<std::string> expected{"a:enter:-1", "b:enter:-1", "a:down:-1",  "b:down:-1",
                                            "a:up:-1",    "b:up:-1",    "a:click:-1", "b:click:-1",
                                            "a:exit:-1",  "b:exit:-1"};
    EXPECT_EQ(log, expected);
}

// The child covers (15, 15) and is hit first, but it has no handlers, so each event climbs to the
// parent, which gets it once as if it had been hit itself.
TEST_F(PointerEventsTest, Pointer_EventsBubbleToTheNearestHandlerAbove) {
    auto& parent = AddImage(*canvasObject, {0, 0, 100, 100}, WHITE, "Parent");
    parent.Object().AddComponent<Recorder>(&log, "parent");
    AddImage(parent.Object(), {10, 10, 20, 20}, RED, "Child");
    Click({15, 15});
    const std::vector<std::string> expected{"parent:enter:-1", "parent:down:-1", "parent:up:-1",
                                            "parent:click:-1"};
    EXPECT_EQ(log, expected);
}

// The pointer leaves the image while still pressed, so the exit comes before the drag begins. The
// release is told to the pressed object although the pointer is no longer over it.
TEST_F(PointerEventsTest, Pointer_AReleaseElsewhereIsNoClick) {
    auto& image = AddImage(*canvasObject, {10, 10, 40, 40}, WHITE);
    image.Object().AddComponent<Recorder>(&log, "a");
    Mouse({20, 20}, true);
    Mouse({100, 100}, true);
    Mouse({100, 100}, false);
    // The pressed object is also the dragged one: its drag ends, and no click follows.
    const std::vector<std::string> expected{"a:enter:-1", "a:down:-1", "a:exit:-1", "a:begin:-1",
                                            "a:drag:-1",  "a:up:-1",   "a:end:-1"};
    EXPECT_EQ(log, expected);
}

// Four units of movement leave the press alone, twenty start a drag. The item does not handle
// drags, so the view above takes it. The item then gets its up at once, between the view's begin
// and first drag, and loses its click.
TEST_F(PointerEventsTest, Pointer_ADragTakenByAParentCancelsTheClick) {
    auto& view = AddImage(*canvasObject, {0, 0, 128, 128}, WHITE, "View");
    view.Object().AddComponent<Recorder>(&log, "view");
    auto& item = AddImage(view.Object(), {20, 20, 40, 40}, RED, "Item");
    // The item takes presses and clicks but not drags, so the view above it drags.
    struct Pressable final : engine::Component,
                             engine::IPointerDownHandler,
                             engine::IPointerUpHandler,
                             engine::IPointerClickHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerDown(PointerEventData&) override { log->push_back("item:down"); }
        void OnPointerUp(PointerEventData&) override { log->push_back("item:up"); }
        void OnPointerClick(PointerEventData&) override { log->push_back("item:click"); }
    };
    // The struct has no constructor for the log, so it is handed over here, before any event can
    // arrive; its handlers use the pointer unchecked.
    item.Object().AddComponent<Pressable>().log = &log;
    Mouse({30, 30}, true);
    Mouse({34, 30}, true); // inside the drag threshold: still a click in the making
    Mouse({50, 30}, true);
    // The item was released when the drag began, so only the view hears of this, as the drag's
    // end.
    Mouse({50, 30}, false);
    const std::vector<std::string> expected{"view:enter:-1", "item:down",    "view:begin:-1",
                                            "item:up",       "view:drag:-1", "view:end:-1"};
    EXPECT_EQ(log, expected);
}

// Both touches go down in one frame and are handled one after the other. Only touch 3 is lifted,
// which gives up, click and exit on the left; the right image hears nothing more, because touch 5
// is still held.
TEST_F(PointerEventsTest, Pointer_TouchesAreSeparatePointers) {
    auto& left = AddImage(*canvasObject, {0, 0, 60, 128}, WHITE, "Left");
    left.Object().AddComponent<Recorder>(&log, "left");
    auto& right = AddImage(*canvasObject, {68, 0, 60, 128}, WHITE, "Right");
    right.Object().AddComponent<Recorder>(&log, "right");
    Input().SetPointer(3, {10, 10}, true, engine::PointerType::Touch, 3);
    Input().SetPointer(5, {100, 10}, true, engine::PointerType::Touch, 5);
    Frame();
    Input().EndPointer(3);
    Frame();
    // The data of a lifted touch is gone once the frame that told its release is over, so a
    // pointer to it must not be kept.
    EXPECT_EQ(events->PointerData(3), nullptr);
    // Stops the test here if the data is missing, since the next lines dereference it.
    ASSERT_NE(events->PointerData(5), nullptr);
    EXPECT_EQ(events->PointerData(5)->touchId, 5);
    EXPECT_EQ(events->PointerData(5)->pointerType, engine::PointerType::Touch);
    const std::vector<std::string> expected{"left:enter:3", "left:down:3",  "right:enter:5", "right:down:5",
                                            "left:up:3",    "left:click:3", "left:exit:3"};
    EXPECT_EQ(log, expected);
}

// (45, 45) lies in every image, so only the order is tested. The popup's canvas has the higher
// sorting order and comes first; within a canvas the hits run against the drawing order: later
// sibling, then child, then parent.
TEST_F(PointerEventsTest, Raycast_AllHitsTopmostFirstAcrossCanvases) {
    auto& bottom = AddImage(*canvasObject, {0, 0, 100, 100}, WHITE, "Bottom");
    AddImage(bottom.Object(), {0, 0, 50, 50}, WHITE, "OnBottom");
    AddImage(*canvasObject, {40, 40, 50, 50}, WHITE, "Top");
    engine::SceneObject& popupObject = Object("Popup");
    popupObject.AddComponent<engine::Canvas>().SetSortingOrder(5);
    AddImage(popupObject, {0, 0, 128, 128}, WHITE, "Popup image").SetRaycastTarget(true);
    // As the last sibling it would lead its canvas's hits if it counted as a target.
    auto& ignored = AddImage(*canvasObject, {0, 0, 128, 128}, WHITE, "Not a target");
    ignored.SetRaycastTarget(false);
    Frame();
    PointerEventData data;
    // A raycast can be asked with hand-made data; only the position is filled in.
    data.position = {45, 45};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const auto& hit : hits)
        names.push_back(hit.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Popup image", "Top", "OnBottom", "Bottom"}));
}

// The rank is overlay first, then sorting layer, then order, then the lower y, and last the canvas
// that came later. "Front" with order 0 therefore beats "Ordered" with 5, because its layer
// decides first.
TEST_F(PointerEventsTest, Raycast_WorldCanvasesByLayerOrderAndHeightBehindTheOverlays) {
    // Layers rank in the order they are listed, the later one in front.
    engine::SortingLayers::Define({"Default", "Front"});
    Object("Camera").AddComponent<engine::Camera>(); // 10 units across, the screen's middle at 0
    AddImage(*canvasObject, {0, 0, 128, 128}, WHITE, "Overlay");
    // Each world canvas is 5 units square around its object, wholly covered by its image.
    const auto world = [&](const char* name, const char* layer, int order, float y) -> engine::Canvas& {
        engine::SceneObject& object = Object(name);
        // Breaks ties between canvases of equal layer and order. At -0.5 a canvas still spans -3
        // to 2, so the screen's middle hits it too.
        object.Transform().SetLocalPosition({0.f, y, 0.f});
        object.Transform().SetLocalScale({0.05f, 0.05f, 1.f});
        auto& world = object.AddComponent<engine::Canvas>();
        world.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
        world.SetSortingLayer(engine::SortingLayer(layer));
        world.SetSortingOrder(order);
        object.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        AddImage(object, {0, 0, 100, 100}, WHITE, name);
        return world;
    };
    engine::Canvas& first = world("First", "Default", 0, 0.f);
    world("Front", "Front", 0, 0.f);
    world("Ordered", "Default", 5, 0.f);
    world("Ordered lower", "Default", 5, -0.5f);
    engine::Canvas& second = world("Second", "Default", 0, 0.f); // of equal rank, the later one is in front
    Frame();
    // Draws no frame on purpose, so every change below must show in the very next raycast.
    const auto hitsAtTheMiddle = [&] {
        PointerEventData data;
        data.position = {64, 64};
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.object->Name());
        return names;
    };
    EXPECT_EQ(hitsAtTheMiddle(),
              (std::vector<std::string>{"Overlay", "Front", "Ordered lower", "Ordered", "Second", "First"}));
    // The order follows a canvas whose sorting changes, with nothing else said.
    first.SetSortingOrder(9);
    EXPECT_EQ(hitsAtTheMiddle(),
              (std::vector<std::string>{"Overlay", "Front", "First", "Ordered lower", "Ordered", "Second"}));
    // A canvas enabled again is the later one, whether it was off for a frame or not at all.
    first.SetSortingOrder(0);
    first.SetEnabled(false);
    // Off and on again without a frame between still counts as coming anew, so "First" now leads
    // "Second".
    first.SetEnabled(true);
    EXPECT_EQ(hitsAtTheMiddle(),
              (std::vector<std::string>{"Overlay", "Front", "Ordered lower", "Ordered", "First", "Second"}));
    // While disabled the canvas is left out of the hits, and enabling it below puts it ahead of
    // "First" again.
    second.SetEnabled(false);
    EXPECT_EQ(hitsAtTheMiddle(),
              (std::vector<std::string>{"Overlay", "Front", "Ordered lower", "Ordered", "First"}));
    second.SetEnabled(true);
    EXPECT_EQ(hitsAtTheMiddle(),
              (std::vector<std::string>{"Overlay", "Front", "Ordered lower", "Ordered", "Second", "First"}));
}

// Each pair of steps gains or loses the popup's only target by another route: the target flag, the
// component, the object, the parent and a newly added image. Whatever tracks the targets has to
// notice all of them.
TEST_F(PointerEventsTest, Raycast_ACanvasIsHitOnceItHoldsATargetAgain) {
    // A canvas without an enabled target is passed over; each way of gaining or losing one counts.
    engine::SceneObject& popupObject = Object("Popup");
    auto& popup = popupObject.AddComponent<engine::Canvas>();
    auto& label = AddImage(popupObject, {0, 0, 128, 128}, WHITE, "Label");
    label.SetRaycastTarget(false);
    auto& loose = AddImage(Object("Loose"), {0, 0, 128, 128}, WHITE, "Moved in");
    // Runs a frame before asking, so each expectation sees the state after the change has been
    // taken in.
    const auto hits = [&] {
        Frame();
        PointerEventData data;
        data.position = {64, 64};
        std::vector<engine::RaycastResult> found;
        events->RaycastAll(data, found);
        std::vector<std::string> names;
        for (const auto& hit : found)
            names.push_back(hit.object->Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(hits(), Names{});
    EXPECT_FALSE(popup.HoldsRaycastTarget());
    label.SetRaycastTarget(true);
    EXPECT_EQ(hits(), Names{"Label"});
    label.SetEnabled(false);
    EXPECT_EQ(hits(), Names{});
    label.SetEnabled(true);
    // The component is enabled again but its object is not active, which also makes it no target.
    label.Object().SetActive(false);
    EXPECT_EQ(hits(), Names{});
    label.Object().SetActive(true);
    EXPECT_EQ(hits(), Names{"Label"});
    // Takes the label out of play, so that the next hits can only come from the image moved in.
    label.SetRaycastTarget(false);
    EXPECT_EQ(hits(), Names{});
    loose.Object().SetParent(&popupObject, false);
    EXPECT_EQ(hits(), Names{"Moved in"});
    // A null parent takes the image out of every canvas, and the popup is passed over again.
    loose.Object().SetParent(nullptr, false);
    EXPECT_EQ(hits(), Names{});
    AddImage(popupObject, {0, 0, 128, 128}, WHITE, "Added");
    EXPECT_EQ(hits(), Names{"Added"});
}

// Two ways for an image to let the pointer through to the one below: a mask that cuts it off at
// that point, and a group that does not block raycasts.
TEST_F(PointerEventsTest, Raycast_GroupsAndMasksLetPointersThrough) {
    auto& under = AddImage(*canvasObject, {0, 0, 128, 128}, WHITE, "Under");
    engine::RectTransform& masked = AddRect(*canvasObject, {0, 0, 40, 40}, "Mask");
    masked.Object().AddComponent<engine::RectMask>();
    // Reaches 128 while its mask ends at 40, so it would be hit at (60, 60) if masks did not
    // count.
    AddImage(masked.Object(), {0, 0, 128, 128}, WHITE, "Masked");
    auto& over = AddImage(*canvasObject, {80, 80, 40, 40}, WHITE, "Over");
    Frame();
    PointerEventData data;
    std::vector<engine::RaycastResult> hits;
    data.position = {60, 60}; // outside the mask: the masked image is not hit there
    events->RaycastAll(data, hits);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.TryGet(), &under.Object());
    over.Object().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    data.position = {90, 90};
    // The same list is used again, and one hit afterwards shows that the call replaces the earlier
    // results instead of adding to them.
    events->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.TryGet(), &under.Object());
}

// With game time stopped, frames must still deliver pointer events, as a menu shown during a pause
// needs.
TEST_F(PointerEventsTest, Pointer_WorksAtTimeScaleZero) {
    engine::Time::SetScale(0.f);
    auto& image = AddImage(*canvasObject, {10, 10, 40, 40}, WHITE);
    image.Object().AddComponent<Recorder>(&log, "a");
    Click({20, 20});
    EXPECT_NE(std::find(log.begin(), log.end(), "a:click:-1"), log.end());
    EXPECT_TRUE(events->IsPointerOverObject());
}

TEST_F(PointerEventsTest, Pointer_ScrollGoesToTheNearestScrollHandler) {
    auto& image = AddImage(*canvasObject, {10, 10, 40, 40}, WHITE);
    image.Object().AddComponent<Recorder>(&log, "a");
    // Hovers first, so that the scroll has an object under the pointer to go to. The log then
    // already holds the enter, and the scroll must be its last entry.
    Mouse({20, 20}, false);
    Input().Scroll(MOUSE, {0.f, 1.f});
    Frame();
    EXPECT_EQ(log.back(), "a:scroll:-1");
}

} // namespace

namespace {

/// Switches the interface's event system off from inside its own click.
class SwitchOffOnClick final : public engine::Component, public engine::IPointerClickHandler {
public:
    // Runs while the event system is still handing out this very click, so the system is
    // deactivated in the middle of its own work.
    void OnPointerClick(engine::PointerEventData& /*data*/) override { events->Object().SetActive(false); }
    // Must be set before the first click, as the handler does not check it.
    engine::EventSystem* events = nullptr;
};

// Handlers on one object are called in the order they were added, so the recorder gets its click
// after the system has been switched off.
TEST_F(PointerEventsTest, Pointer_AHandlerMaySwitchTheEventSystemOffMidPass) {
    auto& image = AddImage(*canvasObject, {10, 10, 40, 40}, WHITE);
    image.Object().AddComponent<SwitchOffOnClick>().events = events;
    image.Object().AddComponent<Recorder>(&log, "after");
    Mouse({20, 20}, false);
    Click({20, 20});
    EXPECT_FALSE(events->IsActiveAndEnabled());
    // The rest of the click still reaches the object; the pass ends without touching freed data.
    EXPECT_NE(std::find(log.begin(), log.end(), "after:click:-1"), log.end());
    // Switched on again, the system must handle a new click from the start.
    events->Object().SetActive(true);
    Click({20, 20});
    // Being off once more proves that the second click reached the handler.
    EXPECT_FALSE(events->IsActiveAndEnabled());
}

} // namespace
