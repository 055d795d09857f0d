// SnatcherPlantBehaviour's looks: the idle sway and charge pose of its head,
// the stem stretched between root and head, the mouth and the resting poses.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/transforms/transform_extensions.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>

namespace game::dungeon {

namespace {

// This is the smallest positive normal float, not the most negative one, so the stem's length test
// against it catches only spans that are zero or as good as zero.
constexpr float SMALLEST = std::numeric_limits<float>::min();
constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;

// Lands exactly on `target` once it is within `maxDelta`, so a blend cannot overshoot and swing
// around its goal: 0.95 towards 1 with a step of 0.1 gives 1, not 1.05.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace

// --- Looks ---

void SnatcherPlantBehaviour::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (_isDying)
        UpdateDeathMotion(dt);
    else
        UpdateVisualMotion(dt);
}

// Chooses goals for the idle weight and the visual charge, eases both towards them, then poses the
// head and stretches the stem. The stem comes last because its end point is read from the
// transform that ApplyPose has just written.
void SnatcherPlantBehaviour::UpdateVisualMotion(float dt) {
    if (!TelegraphVisual()) return;
    _hasTarget = static_cast<bool>(target);

    float chargeTarget = 0.f;
    float idleTarget = 0.f;
    // While the head is travelling both looks fade out, and `_idleTime` stands still, so the sway
    // later resumes where it paused instead of jumping.
    if (_isAttacking) {
        chargeTarget = 0.f;
        idleTarget = 0.f;
    } else {
        // With the cook in range the sway fades as the charge grows: at a charge of 0.07 and a
        // fade-out of 0.35 the goal is 1 - 0.2 = 0.8, and from 0.35 on it is 0. A fade-out of 0 or
        // less skips the division and stops the sway at once.
        if (_idleEnabled) {
            _idleTime += _idleSpeed * dt;
            if (_isAttackCommitted)
                idleTarget = 0.f;
            else if (_hasTarget)
                idleTarget = _idleFadeOutCharge <= 0.f
                                 ? 0.f
                                 : 1.f - std::clamp(_currentCharge / _idleFadeOutCharge, 0.f, 1.f);
            else
                idleTarget = 1.f;
        }
        // A committed snap holds the full charge pose even if the cook has left; without a
        // commitment, losing the cook lets the pose sink back to 0.
        chargeTarget = _hasTarget && !_isAttackCommitted ? _currentCharge : _isAttackCommitted ? 1.f : 0.f;
    }

    // Both weights run from 0 to 1, so a step of 1 means an instant change. At a speed of 6 a full
    // fade takes about a sixth of a second.
    const float step = _idleBlendSpeed <= 0.f ? 1.f : _idleBlendSpeed * dt;
    _visualCharge = MoveTowards(_visualCharge, chargeTarget, step);
    _idleWeight = MoveTowards(_idleWeight, idleTarget, step);
    // Going back to 0 makes the next shake start at the same phase. The clock runs on while a lost
    // charge is still fading, so the shake does not freeze midway.
    _telegraphTime = !_isAttacking && _visualCharge > 0.f ? _telegraphTime + dt : 0.f;

    ApplyPose(_idleWeight, _visualCharge);
    UpdateStem();
}

// Offsets are built from zero and applied to the stored base pose, never to the current one, so
// nothing adds up from frame to frame.
void SnatcherPlantBehaviour::ApplyPose(float idleWeight, float charge) {
    engine::Transform* visual = TelegraphVisual();
    if (!visual) return;
    float x = 0.f;
    float y = 0.f;
    float angle = 0.f;
    engine::Vector2 breath{1.f};
    if (idleWeight > 0.f) {
        // The four sines below run at slightly different rates and phases, which keeps bob, sway,
        // tilt and breath from moving in step.
        const float theta = _idleTime + _idlePhase;
        y += std::sin(theta) * _idleBobAmplitude * idleWeight;
        x += std::sin(0.82f * theta + 0.65f) * _idleSwayAmplitude * idleWeight;
        angle += std::sin(0.93f * theta + 1.1f) * _idleRotationAmplitude * idleWeight;
        // Maps the sine from -1..1 to 0..1, so breathing moves between the resting scale and
        // `_idleBreathScale` and never past either.
        const float k = std::clamp((std::sin(1.08f * theta + 0.3f) * 0.5f + 0.5f) * idleWeight, 0.f, 1.f);
        breath = {1.f + (_idleBreathScale.x - 1.f) * k, 1.f + (_idleBreathScale.y - 1.f) * k};
    }
    engine::Vector2 swell{1.f};
    // Rescales the charge above the threshold to 0..1: with a start of 0.45, a charge of 0.725
    // gives 0.275 / 0.55 = 0.5. A start of 1 or more turns the telegraph off and avoids dividing
    // by zero.
    const float g =
        _telegraphStartCharge >= 1.f
            ? 0.f
            : std::clamp((charge - _telegraphStartCharge) / (1.f - _telegraphStartCharge), 0.f, 1.f);
    if (g > 0.f) {
        const float phi = _telegraphTime * _telegraphShakeFrequency * TWO_PI;
        // The back offset is a steady pull and the shake swings around it: at full strength and
        // the default values x moves between -0.08 and -0.02.
        x += g * _telegraphLateralShake * std::sin(phi) - g * _telegraphBackOffset;
        y += g * _telegraphVerticalShake * std::sin(1.37f * phi + 0.6f);
        angle += g * _telegraphRotationShake * std::sin(1.81f * phi + 1.1f);
        swell = {1.f + (_telegraphMaxScale.x - 1.f) * g, 1.f + (_telegraphMaxScale.y - 1.f) * g};
    }
    visual->SetLocalPositionAndRotation(_telegraphBaseLocalPosition + engine::Vector3(x, y, 0.f),
                                        _telegraphBaseLocalRotation * engine::Rotation::AboutZ(angle));
    visual->SetLocalScale(_telegraphBaseLocalScale *
                          engine::Vector3(breath.x * swell.x, breath.y * swell.y, 1.f));
}

void SnatcherPlantBehaviour::UpdateStem() {
    engine::SceneObject* stem = _stemVisual.TryGet();
    const engine::Transform* visual = TelegraphVisual();
    if (!stem || !_stemSpriteRenderer || !visual) return;
    // The start is fixed to the plant's root and the end to the head's visual, so the stem's tip
    // follows the shake, swell and turn.
    const engine::Vector3 a = Transform().TransformPoint({_stemStartLocalOffset, 0.f});
    const engine::Vector3 b = visual->TransformPoint({_stemEndLocalOffset, 0.f});
    const engine::Vector2 span = engine::Vector2(b - a);
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    // A span without length gives no direction to look along, so the stem takes its resting pose
    // instead.
    if (length <= SMALLEST) {
        ResetStem();
        return;
    }
    engine::Transform& stemTransform = stem->Transform();
    const engine::Vector3 middle = (a + b) * 0.5f;
    // Keeps the stem's own z, so stretching it does not alter its depth.
    stemTransform.SetPosition({middle.x, middle.y, stemTransform.Position().z});
    foundation::TransformExtensions::LookAt2D(stemTransform, engine::Vector2(b));
    // The length is divided by the sprite's unscaled length: a span of 1.5 with a sprite 0.5 long
    // gives a scale of 3. Thickness starts from the base scale each time, so the factor does not
    // compound.
    stemTransform.SetLocalScale({length / std::max(_stemSpriteLength, 0.01f),
                                 _stemBaseLocalScale.y * _stemThicknessScale, _stemBaseLocalScale.z});
}

void SnatcherPlantBehaviour::ResetStem() {
    engine::SceneObject* stem = _stemVisual.TryGet();
    if (!stem) return;
    engine::Transform& stemTransform = stem->Transform();
    stemTransform.SetLocalPositionAndRotation(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    // A stored scale of zero would leave the stem invisible, so it is replaced by 1.
    const bool zero = _stemBaseLocalScale == engine::Vector3(0.f);
    stemTransform.SetLocalScale(zero ? engine::Vector3(1.f) : _stemBaseLocalScale);
}

// Read from the sprite on show rather than from a flag; without an open sprite the answer is
// false.
bool SnatcherPlantBehaviour::IsMouthOpen() const {
    const engine::SpriteRenderer* mouth = _mouthSpriteRenderer.TryGet();
    return mouth && _openMouthSprite && mouth->GetSprite() == _openMouthSprite;
}

void SnatcherPlantBehaviour::OpenMouth() {
    if (engine::SpriteRenderer* mouth = _mouthSpriteRenderer.TryGet(); mouth && _openMouthSprite)
        mouth->SetSprite(_openMouthSprite);
}

void SnatcherPlantBehaviour::CloseMouth() {
    if (engine::SpriteRenderer* mouth = _mouthSpriteRenderer.TryGet(); mouth && _closedMouthSprite)
        mouth->SetSprite(_closedMouthSprite);
}

void SnatcherPlantBehaviour::ResetHeadPose() {
    if (engine::Transform* head = Head())
        head->SetLocalPositionAndRotation(_hitBaseLocalPosition, _hitBaseLocalRotation);
}

void SnatcherPlantBehaviour::ResetVisualPose() {
    if (engine::Transform* visual = TelegraphVisual()) {
        visual->SetLocalPositionAndRotation(_telegraphBaseLocalPosition, _telegraphBaseLocalRotation);
        visual->SetLocalScale(_telegraphBaseLocalScale);
    }
}

// --- The head ---

engine::Transform* SnatcherPlantBehaviour::Head() const {
    engine::Collider* hit = _hitCollider.TryGet();
    return hit ? &hit->Transform() : nullptr;
}

engine::Transform* SnatcherPlantBehaviour::TelegraphVisual() const {
    engine::SceneObject* visual = _telegraphVisual.TryGet();
    return visual ? &visual->Transform() : nullptr;
}

// Without a hit collider the plant's own position stands in for the head's.
engine::Vector2 SnatcherPlantBehaviour::HeadPosition() const {
    const engine::Transform* head = Head();
    return head ? engine::Vector2(head->Position()) : engine::Vector2(Transform().Position());
}

// Takes a world position and puts the head at world z 0, whatever its depth was.
void SnatcherPlantBehaviour::SetHeadPosition(engine::Vector2 position) {
    if (engine::Transform* head = Head()) head->SetPosition({position.x, position.y, 0.f});
}

void SnatcherPlantBehaviour::TurnHeadTowards(engine::Vector2 direction) {
    engine::Transform* head = Head();
    // A zero direction has no angle, so the head keeps its present facing.
    if (!head || (direction.x == 0.f && direction.y == 0.f)) return;
    // LookAt2D wants a point, not a direction, hence the sum; the length of `direction` does not
    // affect the turn.
    foundation::TransformExtensions::LookAt2D(*head, engine::Vector2(head->Position()) + direction);
}

} // namespace game::dungeon
