#pragma once
// rs18's places: which function and which block stand in each place of its
// style table (table.cpp says why). Tests build rs18's lists from the same
// places.

#include "engine/style/engine_style.h"
#include "styles/rs1/fixed_structure.h"
#include "styles/rs15/station_body.h"
#include "styles/rs17/carried.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs17/tie_spine.h"
#include "styles/rs3/trackside_set.h"
#include "styles/rs6/rs6.h"
#include "styles/rs7/places.h"

namespace rs18 {

// The cars' wheel assemblies.
inline constexpr engine::WheelAssemblyFiles kWheelAssemblyFiles{ZR_MODEL_PATH("pipewa1"), ZR_MODEL_PATH("pipewa2")};

// rs3's trackside set with rs18's tyre offset, 2.425 below.
inline constexpr rs3::TracksideSet kTracksideSet = rs3::tracksideSet(rs3::kRs18Trackside.tyreOffset);

constexpr engine::StylePlaces places() {
  using namespace engine;
  namespace carried = rs17::carried;
  StylePlaces p = enginePlaces();
  p.rebuild = bind<rebuild>(rs6::kRebuild);
  p.renderTrack = bind<renderTrack>(kSingleTyreTrackBody);
  p.renderStation = bind<rs15::renderStation>(carried::kStationBodyPivot3);
  p.renderWheels = bind<renderWheels>(carried::kWheelSetRs18);
  p.changeColors = bind<changeColors>(kWheelAssemblyFiles);

  // Fixed structure: the tie spine 3.5 below in every list; rs2's rolling station.
  rs1::bindFixedStructure(p, {bind<rs17::drawTieSpineStructure>(rs17::kTieSpineHighRs18),
                              bind<rs17::drawTieSpineStructure>(rs17::kTieSpineMediumRs18),
                              bind<rs17::drawTubeSpineStructureLow>(rs17::kTubeSpineLowRs18)});
  rs7::bindRollingStation(p);

  // The engine's walkways beside the track (brackets with rs18's models).

  // Trackside pieces: rs3's set with rs18's tyre offset, rs6's medium drive
  // wheels; the engine's linear motors (rs18's models) and lift tyres.
  rs3::bindTracksideSet(p, kTracksideSet);
  p.drawDriveWheelsMedium = bind<drawTracksideRun>(rs6::kDriveWheelsMedium);

  // The lift chain mechanism 1.75 to 3.25 below; the low trough in float shades.
  p.drawChainStrip = bind<drawChainStrip>(carried::kChainStripRs18);
  p.drawLiftMechanismHigh = bind<drawLiftMechanism>(carried::kLiftTroughHighRs18);
  p.drawLiftMechanismLow = bind<drawLiftMechanism>(carried::kLiftTroughLowRs18);

  // Tunnels; the engine's spiral stairs.
  p.drawTunnel = bind<drawTunnel>(carried::kBoxTunnel);
  p.drawBuiltInTunnel = bind<drawBuiltInTunnel>(carried::kOctagonTunnel);
  p.drawRoundStyledTunnel = bind<drawRoundStyledTunnel>(carried::kOctagonTunnel);

  // The connector set with rs18's heights behind the five-way dispatch.
  rs17::connectors::bindConnectorSet(p, rs17::connectors::kRs18Set, true);

  // Shadow pass: the tunnels' shadows at their sizes.
  p.drawRoundTunnelShadow = bind<drawRingShadow>(carried::kRoundTunnelShadow);
  p.drawBoxTunnelShadow = bind<drawBoxTunnelShadow>(carried::kBoxTunnelShadow);
  return p;
}

}  // namespace rs18
