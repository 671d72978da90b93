// Symbol: the timeline of one clip class, as the asset files describe it.
//
// A symbol is loaded once from `assets/timelines/<className>.json` and shared, read-only, by every clip
// of that class. It holds the frame count, the frame labels, the layers (each child instance with its
// frame span and keyframes), and the sounds placed on frames. Behaviour (frame scripts, handlers,
// fields) is not here: it comes from the C++ class registered under the same name (ClipRegistry.h).
//
// The file format (JSON, one object per file):
//
//     {
//       "symbol": "GameRoot",                 // must equal the file's stem
//       "frames": 30,                         // frame count, >= 1; frames count from 1
//       "labels": [["title", 5], ["play", 30]],   // [name, frame]; a name may appear once
//       "layers": [                           // bottom to top: later layers draw above earlier ones
//         { "kind": "clip", "symbol": "precache_1", "name": "precache", "from": 1, "to": 30,
//           "x": 0, "y": 0, "sx": 1, "sy": 1, "rot": 0, "alpha": 1, "visible": true,
//           "keys": [ { "frame": 12, "x": 40, "tween": true }, { "frame": 20, "x": 80 } ] },
//         { "kind": "art",  "art": "tutTitle", "from": 1, "to": 5, "x": 10, "y": 20 },
//         { "kind": "rect", "name": "butt", "w": 120, "h": 60, "left": 0, "top": 0, "color": "#ff8800" },
//         { "kind": "text", "name": "totalTrendles", "text": "0", "size": 24, "color": "#ffffff",
//           "w": 200, "h": 32, "align": "left" }
//       ],
//       "sounds": [ { "frame": 2, "file": "landing.mp3", "sync": "event" } ]
//     }
//
// Layers:
// - "kind": "clip" places an instance of another symbol; "art" a library bitmap (assets/art/<art>.svg,
//   top-left corner at the layer's origin); "rect" a filled rectangle from (left, top) to
//   (left + w, top + h) in the layer's own space (invisible zones and sensors use rects, often with
//   "visible": false or a colour with zero alpha); "text" a text field of that box size.
// - "name" is the instance name (optional; unnamed instances exist but cannot be found by path).
// - "from"/"to" is the frame span, inclusive; both default to the whole timeline.
// - The transform fields on the layer are its values on frame "from". Each entry of "keys" changes
//   the fields it names from its frame on; fields it leaves out keep their value. A key with
//   "tween": true moves every numeric field linearly towards the next key's values over the frames in
//   between. "rot" is in degrees, clockwise (y grows downward). Colours are "#rrggbb" or "#rrggbbaa".
// Sounds: "sync": "event" plays the file once when the frame is entered and lets it run on;
//   "stream" plays it too, but stops it when the clip leaves that sound's stretch of frames by a jump
//   or is destroyed. "loop": true (optional) loops it.
//
// Storage: a layer keeps only its keyframes, sorted by frame, so a symbol of thousands of frames costs
// a few bytes per key, and finding a layer's transform on any frame is a binary search.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A child's transform and visibility on one frame. Scale and rotation apply about the child's origin:
/// scale, then rotate, then translate to (x, y).
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    bool visible = true;
};

/// One keyframe of a layer: the transform from `frame` on, optionally tweened towards the next key.
struct Keyframe {
    int frame = 1;
    Transform transform;
    bool tween = false;
};

enum class LayerKind { Clip, Art, Rect, Text };
enum class TextAlign { Left, Center, Right };
enum class SoundSync { Event, Stream };

/// A colour as 8-bit straight (not premultiplied) RGBA.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

/// One child instance of a symbol's timeline, present from frame `from` to `to` (inclusive).
struct Layer {
    LayerKind kind = LayerKind::Clip;
    std::string symbol; ///< clip: the child's symbol (class name); art: the art class name
    std::string name;   ///< instance name, may be empty
    int from = 1;
    int to = 1;
    std::vector<Keyframe> keys; ///< sorted by frame; keys.front().frame == from
    // Rect and text content, in the layer's own space.
    double left = 0, top = 0, width = 0, height = 0;
    Color color;
    std::string text;
    double textSize = 16;
    TextAlign align = TextAlign::Left;

    bool spans(int frame) const { return frame >= from && frame <= to; }

    /// The transform on `frame` (which must lie in the span): the last key at or before it, tweened
    /// towards the next key when that key asks for it.
    Transform transformAt(int frame) const;
};

/// A sound placed on a frame of the timeline.
struct FrameSound {
    int frame = 1;
    std::string file;
    SoundSync sync = SoundSync::Event;
    bool loop = false;
    int until = 0; ///< stream sounds: the last frame of their stretch (the frame before the next sound
                   ///< of the symbol, or the last frame); 0 for event sounds
};

/// The timeline of one clip class. Immutable once loaded.
class Symbol {
public:
    std::string className;
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels; ///< in file order
    std::vector<Layer> layers;                       ///< bottom to top
    std::vector<FrameSound> sounds;                  ///< sorted by frame

    /// The frame of `label`, or nullopt when the symbol has no such label.
    std::optional<int> frameOf(std::string_view label) const;

    /// The label placed exactly on `frame`, or an empty view.
    std::string_view labelOn(int frame) const;

    /// The label in force on `frame`: the last label at or before it (an empty view if none).
    std::string_view currentLabel(int frame) const;
};

} // namespace engine
