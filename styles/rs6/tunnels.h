#pragma once
// rs6's tunnels: the engine's octagon and box centred below the track, where
// rs5's sit above it. The ring spans 11 below to 7 above the track axis.

#include "engine/style/style_table.h"
#include "engine/track/shadows.h"
#include "engine/track/tunnels.h"

namespace rs6 {

inline constexpr engine::OctagonTunnelBlock kOctagonTunnel{9.0f, -2.0f, 5};
inline constexpr engine::BoxTunnelBlock kBoxTunnel{-7.0f, 7.0f, -10.0f, 4.0f};

// Their shadows, with the same measures.
inline constexpr engine::RingShadow kRoundTunnelShadow = [] {
  engine::RingShadow block = engine::shadow::kRoundTunnel;
  block.centres[0] = engine::Vector3{0.0f, kOctagonTunnel.centreY, 0.0f};
  block.radius = kOctagonTunnel.radius;
  return block;
}();
inline constexpr engine::BoxShadow kBoxTunnelShadow{kBoxTunnel.minX, kBoxTunnel.maxX, kBoxTunnel.minY, kBoxTunnel.maxY,
                                                   engine::shadow::kBoxStations};

// rs6's places for the enclosures.
constexpr void bindTunnels(engine::StylePlaces& p) {
  using engine::bind;
  p.drawTunnel = bind<engine::drawTunnel>(kBoxTunnel);
  p.drawBuiltInTunnel = bind<engine::drawBuiltInTunnel>(kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<engine::drawRoundStyledTunnel>(kOctagonTunnel);
  p.drawRoundTunnelShadow = bind<engine::drawRingShadow>(kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<engine::drawBoxTunnelShadow>(kBoxTunnelShadow);
}

}  // namespace rs6
