// Camera (`scalenest_7`): GameRoot's child `cam`; its child `main` is the world. Each frame its step
// `mainEngine` eases its own scale, its own position and the world's position inside it, so that the
// body stays in view; other clips frame shots by writing the target fields below. The step also keeps
// the scroll record for the perspective scenery and, as its last act, clears the world's `footlocker`
// (the landing handshake with the floors and the gravity loop).
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

namespace game {

class WorldAreas;

/// The camera's fields with the values its frame 1 gives them, written once here.
struct CameraFields {
    // Framing targets and their modifiers (values of the camera's frame 1).
    double SETSCALE = 100;       ///< zoom target in percent
    double SETSCALEADJUST = 1.2; ///< factor on the zoom target (the panels change it)
    int slowscale = 0;           ///< added to the zoom's easing divisor
    double SETVADJUST = 460;     ///< target of the camera's own y
    double slowmo = 1;           ///< slows the easing of the camera's own y
    double speed = 14;           ///< the follow divisor
    double startpush = 0;
    double pushdistance = 105;
    double pushdistanceright = 185;
    int endpush = 0;
    double push = 0;
    int VLOOK = 130;
    int Yoverride = 0;
    int lockjump = 0;
    // The scroll record read by the perspective scenery.
    int divvy = 15;
    double oldx = 0;
    double newx = 0;
};

class Camera : public engine::Clip, public CameraFields {
public:
    static constexpr const char* kSymbol = "scalenest_7";
    static constexpr double kStartScale = 1.6;
    static constexpr double kStartX = 405;
    static constexpr double kStartY = 830;
    /// The world follows the body sideways only strictly between these body x.
    static constexpr double kFollowLeft = -2900;
    static constexpr double kFollowRight = 5910;
    /// The look-ahead holds still beyond these body x (left end facing right, right end facing left).
    static constexpr double kLookLeft = -2930;
    static constexpr double kLookRight = 5910;

    /// The per-frame step.
    void mainEngine();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<WorldAreas> world_{"main"};
    engine::PathRef<> tint_{"deadtint"}; ///< below the root
};

} // namespace game
