// The tinted wood texture and the laminated wooden rails.

#include "styles/rs12/wood.h"

#include <GL/gl.h>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/color_ramp.h"

namespace rs12 {

using engine::Vector3;

// The texture is released and its file read again before tinting, then filters are set and it is
// uploaded. If the path cannot be formatted, no image is loaded, but the tint and the upload still
// run.
void reloadWoodTexture(const WoodTexture& block, TrackObject& track, bool setFilters) {
  engine::Texture& wood = engine::styleTexture(block.role);
  wood.releaseTexture();
  char path[engine::kPathBufferSize];
  if (engine::formatDataPath(path, block.pathFormat, engine::dataFolder())) wood.loadImage(path);
  // Without a track record, the texture is uploaded untinted.
  if (const engine::TrackRecord* record = track.track()) {
    wood.tintTexture(record->trackColor[0], record->trackColor[1], record->trackColor[2]);
  }
  if (setFilters) wood.setTextureFilters(block.minFilter, block.magFilter);
  wood.uploadTexture();
}

namespace {

// One ring of a rail: its six section points and four turned normals placed
// at a track point, and the shade it is coloured with.
struct Ring {
  Vector3 points[6];
  Vector3 normals[4];
  int shade;
};

// `side` multiplies the profile's x, so -1 mirrors the -x rail's section onto the +x rail.
Ring placeRing(const WoodRails& block, const TrackPoint& at, float side, int shade) {
  Ring ring;
  for (int k = 0; k < 6; ++k) {
    ring.points[k] = Vector3{side * block.profileX[k], block.profileY[k], 0.0f};
    engine::toWorldPoint(at, ring.points[k], at.position, at.bank);
  }
  // These four local normals (up, +x, down, -x) are the indices a face's `normal` pair names.
  const Vector3 local[4] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
  for (int k = 0; k < 4; ++k) {
    ring.normals[k] = local[k];
    engine::toWorldDirection(at, ring.normals[k], at.bank);
  }
  ring.shade = shade;
  return ring;
}

void emit(const TrackObject& track, const Ring& ring, int normal, float u, float v, int point) {
  const Vector3& n = ring.normals[normal];
  glNormal3f(n.x, n.y, n.z);
  const std::int8_t* c = track.colorRamp.byteShades[ring.shade];
  glColor3b(c[0], c[1], c[2]);
  glTexCoord2f(u, v);
  const Vector3& p = ring.points[point];
  glVertex3f(p.x, p.y, p.z);
}

// One rail: `side` -1 for the -x rail, +1 for the +x rail; `offset` and
// `repeat` its grain state (high list only).
void drawRail(const WoodRails& block, TrackObject& track, const TrackPoint* points, int count, bool plusX,
              float* offset, int* repeat) {
  // The +x rail takes -1, which negates the -x rail's profile.
  const float side = plusX ? -1.0f : 1.0f;
  Ring previous = placeRing(block, points[0], side, engine::kShadeStart);
  glEnable(GL_TEXTURE_2D);
  engine::styleTexture(block.texture).bindTexture();

  const int samples = engine::sampleCount(count, block.spacing);
  if (samples == 0) return;
  const float step = engine::sampleStep(count, block.spacing);
  for (float t = step; t < static_cast<float>(count + 20); t += step) {
    const int index = engine::snapToLastPoint(engine::sampleIndex(t), count, 20);
    const Ring current = placeRing(block, points[index], side, engine::shadeIndex(t, index, count));
    // Without grain, each piece spans v from 1 at the previous ring to 0 at the current one. With
    // grain and an offset of 0.5, the current ring takes 0.5 and the previous ring 0.75.
    const float vCurrent = offset ? *offset : 0.0f;
    const float vPrevious = offset ? *offset + block.grainStep : 1.0f;
    for (const WoodRailFace& face : block.faces) {
      const int normal = face.normal[plusX ? 1 : 0];
      glBegin(GL_TRIANGLE_STRIP);
      // Mirroring the profile reverses the winding, so the +x rail emits the current ring before
      // the previous one.
      if (!plusX) {
        emit(track, previous, normal, face.u[0], vPrevious, face.from);
        emit(track, current, normal, face.u[0], vCurrent, face.from);
        emit(track, previous, normal, face.u[1], vPrevious, face.to);
        emit(track, current, normal, face.u[1], vCurrent, face.to);
      } else {
        emit(track, current, normal, face.u[0], vCurrent, face.from);
        emit(track, previous, normal, face.u[0], vPrevious, face.from);
        emit(track, current, normal, face.u[1], vCurrent, face.to);
        emit(track, previous, normal, face.u[1], vPrevious, face.to);
      }
      glEnd();
    }
    // With grainStep 0.25 and shortRunEnd 0.6, the offset goes 0.25, 0.5, then 0.75, which is
    // reset to 0. So a short run covers three pieces. The long run reaches 1.0 ≥ 0.8 on its fourth
    // piece. kWoodRailStart sets the +x rail's repeat to 2, leaving it one short run before its
    // long one.
    if (offset) {
      *offset += block.grainStep;
      if (*repeat < block.shortRuns) {
        if (*offset >= block.shortRunEnd) {
          *offset = 0.0f;
          ++*repeat;
        }
      } else if (*offset >= block.longRunEnd) {
        *offset = 0.0f;
        *repeat = 0;
      }
    }
    previous = current;
  }
}

}  // namespace

// The ramp is set to white, so the shades carry only shading and the colour comes from the tinted
// texture.
void drawWoodRails(const WoodRails& block, TrackObject& track, const TrackPoint* points, int count) {
  const float white[3] = {1.0f, 1.0f, 1.0f};
  engine::setColorRamp(track, white);
  if (points == nullptr || count <= 0) return;
  engine::WoodRailState& grain = track.woodRails;
  // Each rail's grain state lives on the track object, so the high list carries it from one call
  // to the next. Lists that do not run the grain pass null.
  drawRail(block, track, points, count, false, block.runsGrain ? &grain.minusXOffset : nullptr,
           block.runsGrain ? &grain.minusXRepeat : nullptr);
  drawRail(block, track, points, count, true, block.runsGrain ? &grain.plusXOffset : nullptr,
           block.runsGrain ? &grain.plusXRepeat : nullptr);
}

}  // namespace rs12
