#include "host/core/track_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace host {
namespace {

using engine::TrackPoint;
using engine::Vector3;

// Turns v about the unit axis by `degrees`, right-handed (Rodrigues).
Vector3 rotateAbout(const Vector3& v, const Vector3& axis, float degrees) {
  const double radians = degrees * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  Vector3 across;
  engine::crossProduct(across, axis, v);
  return v * c + across * s + axis * (engine::dotProduct(axis, v) * (1.0f - c));
}

// Keeps the frame orthonormal against rounding: forward first, then
// right = up x forward and up = forward x right.
void orthonormalize(TrackPoint& frame) {
  engine::normalizeVector(frame.forward);
  engine::crossProduct(frame.right, frame.up, frame.forward);
  engine::normalizeVector(frame.right);
  engine::crossProduct(frame.up, frame.forward, frame.right);
  engine::normalizeVector(frame.up);
}

float smoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

std::function<float(float)> level() {
  return [](float) { return 0.0f; };
}

// 0 to `bank` over the first fifth, `bank`, back to 0 over the last fifth.
std::function<float(float)> easedBank(float bank) {
  constexpr float kEase = 0.2f;
  return [bank](float t) { return bank * smoothStep(std::min(t, 1.0f - t) / kEase); };
}

float radiansOf(float degrees) { return degrees * static_cast<float>(M_PI) / 180.0f; }

// Steps per piece at the point spacing, scaled up when the whole element
// would have fewer than kMinSegmentSteps.
std::vector<int> stepsPerPiece(const std::vector<Piece>& pieces, float pointSpacing) {
  std::vector<int> steps;
  int total = 0;
  for (const Piece& piece : pieces) {
    steps.push_back(std::max(1, static_cast<int>(std::lround(piece.length / pointSpacing))));
    total += steps.back();
  }
  if (total > 0 && total < kMinSegmentSteps) {
    const double scale = static_cast<double>(kMinSegmentSteps) / total;
    total = 0;
    for (int& n : steps) {
      n = std::max(1, static_cast<int>(std::lround(n * scale)));
      total += n;
    }
    if (total < kMinSegmentSteps) steps.back() += kMinSegmentSteps - total;
  }
  return steps;
}

}  // namespace

SegmentStyle chainLiftStyle(std::uint8_t liftSpeedMph) {
  SegmentStyle style;
  style.type = 6;
  style.kind = 0;
  style.liftSpeed = liftSpeedMph;
  style.walkwaySides = 0;
  return style;
}

TrackBuilder::TrackBuilder(const Vector3& position, const Vector3& heading, float pointSpacing)
    : head_{}, pointSpacing_(pointSpacing) {
  engine::frameFromDirection(heading, head_, 0.0f, engine::kFrameWorldUp);
  head_.position = position;
}

void TrackBuilder::step(float length, float yaw, float pitch) {
  auto turn = [this](float yawPart, float pitchPart) {
    head_.forward = rotateAbout(head_.forward, head_.up, yawPart);
    head_.right = rotateAbout(head_.right, head_.up, yawPart);
    // Nose up is a negative turn about the right vector (right x up = forward).
    head_.forward = rotateAbout(head_.forward, head_.right, -pitchPart);
    head_.up = rotateAbout(head_.up, head_.right, -pitchPart);
  };
  // Half the turn before the advance and half after: the chord follows the arc.
  turn(yaw / 2, pitch / 2);
  head_.position = head_.position + head_.forward * length;
  turn(yaw / 2, pitch / 2);
  orthonormalize(head_);
}

TrackBuilder& TrackBuilder::element(const std::vector<Piece>& pieces, const SegmentStyle& style) {
  const std::vector<int> steps = stepsPerPiece(pieces, pointSpacing_);
  std::vector<TrackPoint> points{head_};
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    const int n = steps[p];
    for (int j = 1; j <= n; ++j) {
      step(piece.length / n, piece.yaw / n, piece.pitch / n);
      head_.bank = piece.bank ? piece.bank(static_cast<float>(j) / n) : 0.0f;
      points.push_back(head_);
    }
  }

  // Cut into segments of at most kMaxSegmentSteps steps that share end points.
  const int total = static_cast<int>(points.size()) - 1;
  if (total <= 0) return *this;
  const int count = (total + kMaxSegmentSteps - 1) / kMaxSegmentSteps;
  for (int i = 0; i < count; ++i) {
    const int from = static_cast<int>(std::lround(static_cast<double>(i) * total / count));
    const int to = static_cast<int>(std::lround(static_cast<double>(i + 1) * total / count));
    segments_.push_back(SegmentPlan{style, std::vector<TrackPoint>(points.begin() + from, points.begin() + to + 1)});
  }
  return *this;
}

TrackBuilder& TrackBuilder::straight(float length, const SegmentStyle& style) {
  return element({Piece{length, 0.0f, 0.0f, level()}}, style);
}

TrackBuilder& TrackBuilder::bankedTurn(float degrees, float radius, float bankDegrees, const SegmentStyle& style) {
  // Banking into a right turn lowers the right side: a negative bank.
  const float bank = degrees >= 0.0f ? -bankDegrees : bankDegrees;
  return element({Piece{radius * radiansOf(std::fabs(degrees)), degrees, 0.0f, easedBank(bank)}}, style);
}

TrackBuilder& TrackBuilder::slope(float rise, float angleDegrees, float radius, const SegmentStyle& style) {
  const float direction = rise >= 0.0f ? 1.0f : -1.0f;
  const float transitionRise = radius * (1.0f - std::cos(radiansOf(angleDegrees)));
  const float run = std::max(0.0f, (std::fabs(rise) - 2.0f * transitionRise) / std::sin(radiansOf(angleDegrees)));
  const float arc = radius * radiansOf(angleDegrees);
  std::vector<Piece> pieces{Piece{arc, 0.0f, direction * angleDegrees, level()}};
  if (run > 0.0f) pieces.push_back(Piece{run, 0.0f, 0.0f, level()});
  pieces.push_back(Piece{arc, 0.0f, -direction * angleDegrees, level()});
  return element(pieces, style);
}

TrackBuilder& TrackBuilder::verticalLoop(float radius, const SegmentStyle& style) {
  return element({Piece{2.0f * static_cast<float>(M_PI) * radius, 0.0f, 360.0f, level()}}, style);
}

std::vector<SegmentPlan> sampleLayout() {
  TrackBuilder builder({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  builder.straight(30.0f)
      .slope(24.0f, 30.0f, 16.0f, chainLiftStyle(6))
      .straight(10.0f)
      .slope(-24.0f, 40.0f, 16.0f)
      .bankedTurn(180.0f, 25.0f, 40.0f)
      .straight(20.0f)
      .verticalLoop(14.0f)
      .straight(30.0f);
  return builder.segments();
}

}  // namespace host
