// Hotspot: a hidden zone of the town that the action button tests the player against (`xglasses`,
// `xmoustache`, `xspraycan`, `xpabst01`, `xbillboard`, `xblackonblonde`, `xstrave`, `xmaiden`). It hides
// itself and rests on frame 1; the billboard's is stepped a frame per use and stays on its last, the
// remark's and the maiden's play through when used and come back to rest on frame 1.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class Hotspot : public engine::Clip {
public:
    struct Member {
        const char* symbol;
        bool playsThrough; ///< on its last frame it goes back to rest on frame 1
    };

    static constexpr std::array<Member, 8> kMembers{{
        {"hotspotglasses", false},
        {"hotspotmoustache", false},
        {"hotspotspraycan", false},
        {"hotspotpabst01", false},
        {"hotspotbillboard", false},
        {"hotspotblackonblonde", true},
        {"hotspotstrave", false},
        {"hotspotmaiden", true},
    }};

    explicit Hotspot(const Member& member) : member_(member) {}

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
};

} // namespace game
