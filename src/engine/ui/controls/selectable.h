// Selectable: the base of the interface's controls (button, toggle, slider,
// dropdown, scroll bars of game code). It tracks its state from the event
// system's pointer and selection events, shows it by tinting its target
// graphic (over fadeDuration seconds of real time), selects itself when
// pressed, and moves the selection when navigated:
//   - Automatic: to the nearest interactable control in the direction, among
//     every enabled control, placed freely (no grid needed): the one that lies
//     most squarely ahead, near before far;
//   - Horizontal or Vertical: the same, along that axis only;
//   - Explicit: to the authored neighbours; None: nowhere, and pressing it
//     does not select it.
// Interactable is its own flag and every CanvasGroup above it.
#pragma once

#include <cstdint>
#include <span>

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>
#include <engine/ui/graphics/graphic.h>

namespace engine {

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
enum class NavigationMode : std::uint8_t { None, Horizontal, Vertical, Automatic, Explicit };
enum class SelectableTransition : std::uint8_t { None, ColorTint };

class Selectable;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f; ///< Real seconds.

    static void Describe(Schema<ColorBlock>& schema);
};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static void Describe(Schema<Navigation>& schema);
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    /// Every enabled selectable, in the order they were enabled.
    static std::span<const Ref<Selectable>> AllSelectables();

    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and the groups above it allow interaction.
    bool IsInteractable() const;
    /// Active and enabled.
    bool IsActive() const { return IsActiveAndEnabled(); }

    const Navigation& GetNavigation() const noexcept { return _navigation; }
    void SetNavigation(const Navigation& navigation) { _navigation = navigation; }
    Graphic* TargetGraphic() const { return _targetGraphic.TryGet(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const noexcept { return _colors; }
    void SetColors(const ColorBlock& colors);
    SelectableTransition Transition() const noexcept { return _transition; }
    void SetTransition(SelectableTransition transition) { _transition = transition; }

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const noexcept { return _pointerInside; }
    bool IsPointerDown() const noexcept { return _pointerDown; }
    bool HasSelection() const noexcept { return _hasSelection; }

    /// Makes this the event system's selection.
    void Select();

    /// The control that navigation in a world direction reaches from here, or nullptr.
    Selectable* FindSelectable(Vector3 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    Selectable() = default;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Notices groups above turning interaction on or off.
    void OnUpdate() override;
    /// Shows the current state (instantly or faded).
    void UpdateState(bool instant = false);
    /// Selects `target` for a navigation event.
    static void Navigate(BaseEventData& data, Selectable* target);

    template <class T>
    static void DescribeSelectable(Schema<T>& schema) {
        schema.Field("interactable", &Selectable::_interactable);
        schema.Field("transition", &Selectable::_transition);
        schema.Field("targetGraphic", &Selectable::_targetGraphic);
        schema.Field("colors", &Selectable::_colors);
        schema.Field("navigation", &Selectable::_navigation);
    }

private:
    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    Navigation _navigation;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    bool _groupsAllowed = true;
};

} // namespace engine
