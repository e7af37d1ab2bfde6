#pragma once
// Generates track the way the game core samples it: a chain of segments, each
// a run of track points (right, up and forward vectors, bank in degrees,
// position in world units) about one unit apart, consecutive segments sharing
// their end point.
//
// A track is laid element by element from a moving head frame. Every element
// is a list of pieces; a piece turns the head at a steady rate (yaw about its
// up vector, pitch about its right vector) over its length while the bank
// follows a profile. Elements with more than kMaxSegmentSteps steps are cut
// into several segments, and every element has at least kMinSegmentSteps, so a
// segment holds about 20 to 61 points. New elements (station, brakes, drops,
// helices...) are new element functions over the same pieces.
//
// The right and up vectors are the unbanked frame, right = up x forward; the
// bank turns local x and y in the right/up plane as the plug-in's
// toWorldPoint does (a positive bank raises the right side).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/abi/host_records.h"

namespace host {

constexpr int kMinSegmentSteps = 19;  // 20 points
constexpr int kMaxSegmentSteps = 60;  // 61 points
constexpr float kPointSpacing = 1.0f;  // world units between samples

// The segment record fields an element gives its segments (the core's
// SegmentRecord fields of the same names).
struct SegmentStyle {
  std::uint8_t type = 0;  // 6: lift
  std::uint8_t kind = 0;
  std::uint8_t liftSpeed = 0;  // miles per hour
  std::uint8_t chainDirection = 0;
  std::uint8_t walkwaySides = 3;  // none
  std::uint8_t structureStyle = 0;
  std::uint8_t stairsSide = 0;
  std::int32_t tunnelId = 0;
  float colors[engine::kSegmentColorCount][3] = {
      {0.80f, 0.10f, 0.10f},  // rails
      {0.90f, 0.80f, 0.20f},
      {0.55f, 0.55f, 0.60f},  // structure, supports, trackside models
      {0.20f, 0.30f, 0.80f},
      {0.45f, 0.45f, 0.50f},  // supports
      {0.35f, 0.35f, 0.35f},  // walkways, railings, tunnel, stairs
  };
};

// The segment style of a chain lift at the given speed.
SegmentStyle chainLiftStyle(std::uint8_t liftSpeedMph);

// One generated segment before it becomes a core record.
struct SegmentPlan {
  SegmentStyle style;
  std::vector<engine::TrackPoint> points;
};

// A stretch of steady turning: over `length` the head turns by `yaw` degrees
// (positive toward its right) and pitches by `pitch` degrees (positive nose
// up); bank(t) gives the bank in degrees at the fraction t (0..1) of the piece.
struct Piece {
  float length;
  float yaw;
  float pitch;
  std::function<float(float)> bank;
};

class TrackBuilder {
 public:
  // Starts at `position` heading along the horizontal `heading`, level, with
  // samples `pointSpacing` world units apart.
  TrackBuilder(const engine::Vector3& position, const engine::Vector3& heading, float pointSpacing = kPointSpacing);

  TrackBuilder& straight(float length, const SegmentStyle& style = {});
  // A level turn by `degrees` (positive to the right) on `radius`, banked into
  // the turn by up to `bankDegrees`, easing in and out over its first and last
  // fifth.
  TrackBuilder& bankedTurn(float degrees, float radius, float bankDegrees, const SegmentStyle& style = {});
  // Rises by `rise` (negative: falls) along a slope of `angleDegrees`, with
  // curved transitions of `radius` at both ends.
  TrackBuilder& slope(float rise, float angleDegrees, float radius, const SegmentStyle& style = {});
  // A full vertical loop of `radius`, leaving where it entered, heading on.
  TrackBuilder& verticalLoop(float radius, const SegmentStyle& style = {});
  // The general element: its pieces one after the other.
  TrackBuilder& element(const std::vector<Piece>& pieces, const SegmentStyle& style);

  // The frame at the end of the track laid so far.
  const engine::TrackPoint& head() const { return head_; }
  const std::vector<SegmentPlan>& segments() const { return segments_; }

 private:
  void step(float length, float yaw, float pitch);

  engine::TrackPoint head_;
  float pointSpacing_;
  std::vector<SegmentPlan> segments_;
};

// The sample layout: a straight, a chain-lift climb, a crest, a drop, a banked
// half turn, a straight, a vertical loop and a run-out straight.
std::vector<SegmentPlan> sampleLayout();

}  // namespace host
