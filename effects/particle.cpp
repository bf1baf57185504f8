#include "effects/particle.h"

#include <algorithm>
#include <cstdint>

#include "effects/curve.h"
#include "effects/particle_table.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/system.h"
#include "resources/rcm_file.h"

std::vector<gfx::ImagePtr> particleImages;
TParticleList particles;

namespace {

// Images 32 and 33 are drawn twice: a solid layer and a glow over it.
bool drawnTwice(int n) { return n == 32 || n == 33; }

const gfx::Image* imageFor(int n) {
  if (n < 0 || n >= static_cast<int>(particleImages.size())) return nullptr;
  return particleImages[static_cast<std::size_t>(n)].get();
}

}  // namespace

void TParticle::setup() {
  const std::vector<std::string> paths = readParticleImagePaths(*loadRCMFile(dataPrefix + "data/particles.dat"));
  particleImages.assign(paths.size(), nullptr);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string path = dataPrefix + paths[k];
    // Soft pictures drawn at their size or a little smaller: mipmaps change nothing a player
    // sees there, but cost the software driver a fifth of a busy frame.
    gfx::ImagePtr image = gfx::loadImage(files::resolve(path), gfx::IMAGE_FILTERED | gfx::IMAGE_OWN_TEXTURE);
    if (!image) {
      sys::messageBox("NO PARTICLE IMG: " + path);
      continue;
    }
    gfx::midHandle(*image);
    particleImages[k] = image;
  }
}

void loadParticles() { TParticle::setup(); }

void TParticle::update() { update(sys::millisecs()); }
void TParticle::draw() { draw(sys::millisecs()); }

void TParticle::update(int now) {
  if (now < startTime) return;
  _updateTime(now);
  _updateAlpha();
  _updateScale();
  _updateMove();
  _updatePosition();
}

void TParticle::_updateTime(int now) {
  if (bornTime == 0) bornTime = now;
  const int age = now - bornTime;
  lifePer = std::min(static_cast<float>(age) / static_cast<float>(lifeTime), 1.0f);
  // Still finishes this update and is drawn once more in the same pass.
  if (age > lifeTime) destroy();
}

void TParticle::_updateAlpha() {
  float t = lifePer;
  if (reverseAlpha == 1) {
    pomPer = t > 0.5f ? 1 - (t - 0.5f) / 0.5f : t / 0.5f;
    t = pomPer;
  }
  a = startA + (da - startA) * t;
}

void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }

void TParticle::_updateMove() {
  x = quadraticBezier(lifePer, x1, mx, x2);
  y = quadraticBezier(lifePer, y1, my, y2);
}

void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

void TParticle::Move(float dx, float dy) {
  x += dx;
  y += dy;
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
  mx += dx;
  my += dy;
}

void TParticle::draw(int now) {
  if (now < startTime) return;
  _updateMove();
  gfx::setRotation(r);
  gfx::setColor(static_cast<int>(rgb.r), static_cast<int>(rgb.g), static_cast<int>(rgb.b));
  gfx::setScale(s, s);
  const gfx::Image* image = imageFor(n);
  if (drawnTwice(n)) {
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setAlpha(a);
    if (image) gfx::drawImage(*image, x, y);
    gfx::setBlend(gfx::BLEND_LIGHT);
    gfx::setAlpha(0.5f * a);
  } else {
    gfx::setBlend(blend);
    gfx::setAlpha(a);
  }
  if (image) gfx::drawImage(*image, x, y);
}

void TParticle::destroy() {
  if (list) list->remove(this);
}

TParticlePtr emitParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TParticleRGB& rgb,
                          float startA, float endA, float startS, float endS, float startR, float endR, int blend,
                          int delay, int life, TParticleList* list) {
  if (x1 == 0 && y1 == 0) return nullptr;
  if (!list) list = &particles;
  auto p = std::make_shared<TParticle>();
  p->n = n;
  p->x1 = x1;
  p->y1 = y1;
  p->x2 = x2;
  p->y2 = y2;
  p->mx = mx;
  p->my = my;
  p->rgb = rgb;
  p->startA = p->a = startA;
  p->da = endA;
  p->startS = p->s = startS;
  p->ds = endS;
  p->startR = p->r = startR;
  p->dr = endR;
  p->blend = blend;
  p->startTime = delay + sys::millisecs();
  // A zero life would divide by zero; the shortest life is one millisecond.
  p->lifeTime = std::max(life, 1);
  p->list = list;
  list->add(p);
  return p;
}

void updateAndDrawParticles(TParticleList* list) {
  if (!list) list = &particles;
  const int now = sys::millisecs();

  // Particles that expire during the update stay alive until the walk ends, so they are
  // still drawn in this pass.
  TParticleList::Walk walk(*list);
  struct Queued {
    std::uint64_t key;  // blend mode, then image number, then list order
    TParticle* particle;
  };
  static std::vector<Queued> queue;
  queue.clear();
  std::uint32_t order = 0;
  list->each([&](TParticle& p) {
    p.update(now);
    if (now < p.startTime) return;
    const int blend = drawnTwice(p.n) ? 0 : p.blend;  // the two-layer images go first
    const auto group = static_cast<std::uint64_t>(static_cast<std::uint32_t>(blend)) << 16 |
                       static_cast<std::uint16_t>(p.n);
    queue.push_back({group << 32 | order++, &p});
  });
  std::sort(queue.begin(), queue.end(), [](const Queued& l, const Queued& r) { return l.key < r.key; });
  for (const Queued& q : queue) q.particle->draw(now);
  queue.clear();

  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setRotation(0);
}

void clearParticles(TParticleList* list) {
  if (!list) list = &particles;
  list->clear();
}
