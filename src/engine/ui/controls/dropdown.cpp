/*
 * Keeps a chosen index into a list of strings and, while open, two temporary objects under the
 * root canvas: the list and a blocker beneath it. Show builds both; an item's toggle, a click on
 * the blocker or a cancel leads to Hide, which destroys them. Choosing an item goes through Set,
 * which clamps the index, refreshes the caption and then notifies. The list reference alone
 * decides whether the dropdown counts as open.
 */
#include <algorithm>

#include <engine/content/instantiate.h>
#include <engine/core/log.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>

namespace engine {
namespace {

/// On each item of an open list: cancel there closes the list.
class DropdownItem final : public Component, public ICancelHandler {
public:
    explicit DropdownItem(Dropdown& dropdown)
        : _dropdown(dropdown) {}
    void OnCancel(BaseEventData&) override {
        if (Dropdown* dropdown = _dropdown.TryGet()) dropdown->Hide();
    }

private:
    // A Ref rather than a plain reference, because the item hangs under the canvas and not under
    // the dropdown, which may be gone first.
    Ref<Dropdown> _dropdown;
};

} // namespace

void Dropdown::Describe(Schema<Dropdown>& schema) {
    DescribeSelectable(schema);
    schema.Field("options", &Dropdown::_options);
    schema.Field("value", &Dropdown::_value).AtLeast(0);
    schema.Field("template", &Dropdown::_template);
    schema.Field("captionText", &Dropdown::_captionText);
    schema.Field("itemText", &Dropdown::_itemText);
    schema.Field("onValueChanged", &Dropdown::_onValueChanged);
    schema.Operation("SetValue", &Dropdown::SetValue);
    schema.Operation("Show", &Dropdown::Show);
    schema.Operation("Hide", &Dropdown::Hide);
}

void Dropdown::Set(std::int32_t value, bool notify) {
    const auto count = static_cast<std::int32_t>(_options.size());
    // With three options, 7 becomes 2 and -4 becomes 0. The comparison below uses the clamped
    // value, so asking for 7 while 2 is chosen changes nothing and notifies nobody. The empty case
    // is split off because clamp needs its upper bound not to be below the lower one.
    const std::int32_t clamped = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    if (notify) {
        OnValueChanged.Raise(_value);
        _onValueChanged.Invoke();
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // The value stays, but its text may only now exist: value 0 over no options showed an empty
    // caption.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.TryGet();
    if (!caption) return;
    const auto index = static_cast<std::size_t>(std::max(_value, 0));
    // The schema sets no upper bound on the value, so an index past the options shows an empty
    // caption instead of reading outside the list.
    caption->SetText(index < _options.size() ? _options[index] : std::string());
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (RectTransform* list = _template.TryGet()) list->Object().SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    const RectTransform* listTemplate = _template.TryGet();
    Canvas* root = Canvas::RootOf(Object());
    if (!listTemplate || !root) {
        Log::Warning("A dropdown without a list template or a canvas cannot open.", *this);
        return;
    }
    // Inactive objects are searched too, since OnEnable switches the template off.
    const Toggle* itemTemplate = listTemplate->Object().GetComponentInChildren<Toggle>(Include::Inactive);
    if (!itemTemplate) {
        Log::Warning("A dropdown's list template holds no Toggle for its items.", *this);
        return;
    }

    // The blocker covers the screen under the list; a press on it closes the list.
    SceneObject& blocker = SceneObject::Create("Blocker", &root->Object());
    auto& blockerRect = blocker.AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the blocker over the whole root
    // canvas, whatever its size.
    blockerRect.SetAnchorMin({0.f, 0.f});
    blockerRect.SetAnchorMax({1.f, 1.f});
    blockerRect.SetSizeDelta({0.f, 0.f});
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    auto& blockerButton = blocker.AddComponent<Button>();
    blockerButton.SetTransition(SelectableTransition::None);
    blockerButton.OnClick.Add(*this, [self = Ref<Dropdown>(this)] {
        if (Dropdown* dropdown = self.TryGet()) dropdown->Hide();
    });
    _blocker = blocker;

    // The list: a copy of the template, laid out where the template stands, then moved to the top
    // of the canvas at that place and size.
    SceneObject& list = Clone(listTemplate->Object(), Placement::Under(Object().Transform()));
    list.SetName("List");
    list.SetActive(true);
    _list = list;
    if (auto* listRect = list.GetComponent<RectTransform>()) {
        listRect->Apply();
        const Vector2 size = listRect->Size();
        const Vector3 at = list.Transform().Position();
        list.SetParent(&root->Object(), true);
        // With both anchors on one point the size delta is the size itself, so the list no longer
        // depends on its parent's rectangle. The position is restored last because changing
        // anchors and size can shift the list.
        listRect->SetAnchorMin({0.5f, 0.5f});
        listRect->SetAnchorMax({0.5f, 0.5f});
        listRect->SetSizeDelta(size);
        list.Transform().SetPosition(at);
    } else {
        list.SetParent(&root->Object(), true);
    }

    Toggle* item = list.GetComponentInChildren<Toggle>(Include::Inactive);
    if (!item) return;
    SceneObject* itemOriginal = &item->Object();
    // Finds the text's path relative to the item, to look it up again in each copy: A/Item and
    // A/Item/Label give Label. An empty path means no usable itemText below the item, and the loop
    // then takes the first Text it finds in the copy.
    const std::string itemTextPath = [&]() -> std::string {
        const Text* text = _itemText.TryGet();
        if (!text || !text->Object().IsChildOf(itemTemplate->Object())) return {};
        const std::string full = text->Object().Path(), base = itemTemplate->Object().Path();
        return full.substr(std::min(full.size(), base.size() + 1));
    }();
    Toggle* selected = nullptr;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        Toggle& toggle = Clone(*item, Placement::Under(*itemOriginal->Transform().Parent()));
        toggle.Object().SetName("Item " + std::to_string(i));
        toggle.Object().SetActive(true);
        // Taken out of any toggle group before being set, so that a group has no say in which
        // items are on. The state is set silently and before the listener below is added, so
        // building the list never chooses an item.
        toggle.SetGroup(nullptr);
        toggle.SetIsOnWithoutNotify(static_cast<std::int32_t>(i) == _value);
        SceneObject* textObject =
            itemTextPath.empty() ? &toggle.Object() : toggle.Object().FindChild(itemTextPath);
        if (Text* text = textObject ? textObject->GetComponentInChildren<Text>(Include::Inactive) : nullptr)
            text->SetText(_options[i]);
        toggle.Object().AddComponent<DropdownItem>(*this);
        const auto index = static_cast<std::int32_t>(i);
        toggle.OnValueChanged.Add(*this, [self = Ref<Dropdown>(this), index](bool on) {
            if (Dropdown* dropdown = self.TryGet()) dropdown->Choose(index, on);
        });
        if (static_cast<std::int32_t>(i) == _value) selected = &toggle;
    }
    // Switched off only after the loop, as it is the source of the copies; it stays in the list as
    // a hidden sibling.
    itemOriginal->SetActive(false);
    if (EventSystem* events = EventSystem::Current(); events && selected && !events->AlreadySelecting())
        events->SetSelectedObject(&selected->Object());
}

// The toggle's new state is ignored: pressing the item already chosen turns it off, yet must still
// close the list. SetValue then finds no change and stays silent. Listeners run before Hide, while
// the list is still open.
void Dropdown::Choose(std::int32_t index, bool) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    // Read before the references are reset, since IsExpanded looks at the list. Selection returns
    // to the dropdown only if a list was really closed, so a cancel on a closed dropdown does not
    // select it.
    const bool wasOpen = IsExpanded();
    if (SceneObject* list = _list.TryGet()) Destroy(*list);
    if (SceneObject* blocker = _blocker.TryGet()) Destroy(*blocker);
    _list.Reset();
    _blocker.Reset();
    if (wasOpen && IsActive()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) IsExpanded() ? Hide() : Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    IsExpanded() ? Hide() : Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

} // namespace engine
