/*
 * Scales the window's own object up when it is enabled and down when it is closed, and fills its
 * text from the lesson handed to SetView. CloseTutorial sets the dismissed flag before it starts
 * Close, which nobody awaits, so Dismissed is already true while the outro still plays; the
 * deactivation comes last.
 */
#include <engine/content/schema.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <foundation/tween/tween_extensions.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace game::ui {

void TutorialWindow::Describe(engine::Schema<TutorialWindow>& schema) {
    schema.Field("_descriptionText", &TutorialWindow::_descriptionText);
    schema.Field("_introDuration", &TutorialWindow::_introDuration).AtLeast(0.f);
    schema.Field("_outroDuration", &TutorialWindow::_outroDuration).AtLeast(0.f);
    schema.Field("_ease", &TutorialWindow::_ease);
    schema.Operation("CloseTutorial", &TutorialWindow::CloseTutorial);
}

void TutorialWindow::OnCreate() {
    if (engine::RectTransform* rect = Object().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.f, 0.f});
}

void TutorialWindow::OnEnable() {
    // A zero intro makes no tween, so the object keeps the scale it already has.
    if (_introDuration <= 0.f) return;
    foundation::TweenExtensions::BindToLocalScale(
        engine::Tween(0.f, 1.f, _introDuration).Ease(_ease).Time(engine::TweenTime::Real),
        engine::Ref<engine::SceneObject>(&Object()));
}

void TutorialWindow::SetView(const TutorialData* tutorial) {
    // Kept even when there is no text to fill; a null lesson leaves the old text standing.
    _tutorialData = engine::Ref<const TutorialData>(tutorial);
    if (engine::Text* text = _descriptionText.TryGet()) {
        if (tutorial) text->SetLocalized(tutorial->Description());
    }
}

void TutorialWindow::CloseTutorial() {
    // The close button and the pause input may both arrive while the outro plays.
    if (_dismissed) return;
    // Not reset when the window is enabled again, so one window instance closes only once.
    _dismissed = true;
    Close().Forget();
}

engine::Task<> TutorialWindow::Close() {
    if (_outroDuration > 0.f) {
        co_await foundation::TweenExtensions::BindToLocalScale(
            engine::Tween(1.f, 0.f, _outroDuration).Ease(_ease).Time(engine::TweenTime::Real),
            engine::Ref<engine::SceneObject>(&Object()))
            .Await();
    }
    Object().SetActive(false);
}

} // namespace game::ui
