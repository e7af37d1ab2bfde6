#pragma once
// Tunnel enclosures, the last piece of every segment list: the built-in
// octagonal tube in the segment's tunnel colour (tunnel id 2), or one of the
// core's tunnel styles: a textured box when the style has a ceiling texture,
// else a textured octagonal tube. Both sides of every face are drawn; the
// inside takes the color ramp's shades, which darken toward a tunnel's middle.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

// The octagon ring: radius and the height of its centre above the track axis.
struct OctagonTunnelBlock {
  float radius;
  float centreY;
  int colorIndex;  // segment colour of the built-in tunnel
};

inline constexpr OctagonTunnelBlock kOctagonTunnel{9.0f, 2.0f, 5};

// The box section of a styled tunnel with a ceiling texture.
struct BoxTunnelBlock {
  float minX, maxX;
  float minY, maxY;
};

inline constexpr BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -4.0f, 12.0f};

// The tunnel id of the built-in tunnel; ids below kFirstStyledTunnelId other
// than it give no enclosure.
constexpr int kBuiltInTunnelId = 2;
constexpr int kFirstStyledTunnelId = 10;

// Picks and draws the current segment's enclosure (the box itself; the
// octagonal forms through the style's places).
void drawTunnel(const BoxTunnelBlock& block, TrackObject& track, const TrackPoint* points, int count);
void drawBuiltInTunnel(const OctagonTunnelBlock& block, TrackObject& track, const TrackPoint* points, int count);
// The style at TrackObject::tunnelStyleIndex: floor texture outside, wall
// texture inside.
void drawRoundStyledTunnel(const OctagonTunnelBlock& block, TrackObject& track, const TrackPoint* points,
                           int count);

// Binds a core texture object by the OpenGL name it holds; a null object or a
// name of 0 binds nothing.
void bindCoreTexture(const CoreTexture* texture);

}  // namespace engine
