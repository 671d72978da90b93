#include "app/DebugOutlines.h"

#include "body/CeilingBlocker.h"
#include "body/FloorCollider.h"
#include "body/HangPoint.h"
#include "body/Hotspot.h"
#include "body/SideWall.h"
#include "body/TriggerZone.h"
#include "engine/Clip.h"

#include <array>

namespace app {

namespace {

struct Kind {
    bool (*is)(const engine::Clip&);
    engine::Color colour;
};

template <class T> bool isA(const engine::Clip& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

constexpr std::array<Kind, 6> kKinds{{
    {&isA<game::FloorCollider>, {255, 214, 10, 255}}, // floors: yellow
    {&isA<game::SideWall>, {255, 96, 32, 255}},       // side walls: orange
    {&isA<game::CeilingBlocker>, {0, 224, 255, 255}}, // ceilings: cyan
    {&isA<game::HangPoint>, {64, 255, 96, 255}},      // hang points: green
    {&isA<game::TriggerZone>, {120, 120, 255, 255}},  // trigger zones: blue
    {&isA<game::Hotspot>, {255, 64, 200, 255}},       // hotspots: pink
}};
constexpr engine::Color kOther{160, 160, 160, 255};

} // namespace

engine::OutlineStyle debugOutlineStyle(const engine::Clip& box) {
    // A kind's box is its own content or a child box of its timeline.
    const std::array<const engine::Clip*, 2> owners{&box, box.parent()};
    for (const engine::Clip* owner : owners) {
        if (owner == nullptr) {
            continue;
        }
        for (const Kind& kind : kKinds) {
            if (kind.is(*owner)) {
                return {kind.colour, std::string(owner->name())};
            }
        }
    }
    return {kOther, {}};
}

} // namespace app
