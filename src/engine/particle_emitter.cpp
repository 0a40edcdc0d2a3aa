/*
 * Draws a burst whose random choices are all made at construction. From then on a timed animation
 * advances one age, and drawing computes where each living particle is at that age. The one thing
 * recorded along the way is the emitter's transform at a particle's birth, so the age must be
 * advanced before a particle can appear.
 */
#include "engine/particle_emitter.h"

#include "engine/painter.h"
#include "engine/stage.h"

namespace quarvel {
namespace {

Color mix(Color from, Color to, float share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

} // namespace

ParticleEmitter::ParticleEmitter(Stage& stage, const EmitterOptions& options, rules::Random& random)
    : DisplayObject(stage), options_(options), texture_(stage.picture(options.texture)) {
    // Uniform between mean - variance and mean + variance: mean 10 and variance 3 give 7 to 13.
    const auto vary = [&](Varied value) { return value.mean + value.variance * random.uniform(-1, 1); };
    for (int i = 0; i < options.particleCount; ++i) {
        const float angle = vary(options.angle);
        // Four particles over 2 s are born at 0, 0.5, 1 and 1.5 s; the end of the duration itself
        // has no birth.
        particles_.push_back({.birth = options.duration * i / options.particleCount,
                              .velocity = Vec2{vary(options.speed), 0}.rotated(angle),
                              .startSize = std::max(vary(options.startSize), 0.0f),
                              .endSize = std::max(vary(options.endSize), 0.0f),
                              .startRotation = vary(options.startRotation),
                              .endRotation = vary(options.endRotation)});
    }
    setBlendMode(options.blend);
    // The last birth comes before the duration is over, so this outlasts every particle.
    const Duration whole = options.duration + options.particleLife;
    animate().drive([this, whole](float t) { grow(whole * static_cast<double>(t)); }, whole).thenRemove();
}

void ParticleEmitter::grow(Duration age) {
    change(age_, age);
    for (Particle& particle : particles_) {
        // Taken once, at the first update that reaches the birth; later updates leave it alone, so
        // moving the emitter does not drag particles already flying.
        if (!particle.birthplace && particle.birth <= age_)
            particle.birthplace = stageTransform();
    }
}

// Beyond its place of birth, a particle's state follows from its age alone, so there is nothing to simulate.
void ParticleEmitter::draw(Painter& painter) const {
    for (const Particle& particle : particles_) {
        const auto seconds = static_cast<float>((age_ - particle.birth) / 1s);
        const auto spent = static_cast<float>((age_ - particle.birth) / options_.particleLife);
        if (!particle.birthplace || spent < 0 || spent >= 1)
            continue;
        // Velocity times time plus half of gravity times time squared: after 2 s, speed 100 to the
        // right and gravity (0, 50) give (200, 100).
        const Vec2 position = particle.velocity * seconds + options_.gravity * (seconds * seconds / 2);
        const float rotation = std::lerp(particle.startRotation, particle.endRotation, spent);
        const Size size = Size::square(std::lerp(particle.startSize, particle.endSize, spent));
        // Replaces the inherited transform instead of adding to it, because the birthplace already
        // leads all the way to the stage. Alpha, clip and the rest of the inherited state still
        // apply.
        painter.state.transform = *particle.birthplace * Transform::from(position, rotation, {1, 1});
        painter.quad(texture_.get(), Rect::around({}, size), Painter::wholePicture,
                     mix(options_.startColor, options_.endColor, spent));
    }
}

} // namespace quarvel
