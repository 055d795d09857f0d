// The tween types that content can author: the records TweenSettings and
// CurveKey, and the enums Ease, LoopType and TweenTime by their value names
// (each value's own name: "OutQuad", "PingPong", "BeforeLateUpdate"). The game
// registers them with its other types:
//
//   engine::ContentRegistry registry;
//   engine::RegisterTweenTypes(registry);
//   registry.AddComponent<Torch>("Torch");
//
// after which a component's TweenSettings field reads as a map, e.g.
//
//   Torch: { flicker: { duration: 0.4, ease: OutQuad, loops: -1, loopType: PingPong } }
//
// and a Curve field as a list of keys: `[{ time: 0, value: 0, outTangent: 2 }, { time: 1, value: 1 }]`.
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the tween records and enums; raises ArgumentError when one of them is registered already.
void RegisterTweenTypes(ContentRegistry& registry);

} // namespace engine
